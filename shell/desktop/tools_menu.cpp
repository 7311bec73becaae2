// The Tools menu from its table of entries, the user-defined dictionary types under the codes
// entry, the assembly of the active main menu at start, and the program icon.
#include "shell/desktop/tools_menu.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dir_files.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "dictionary/session_dictionaries.h"
#include "platform/gui/application.h"
#include "shell/desktop/module_menus.h"

namespace qzv {

namespace {

// Fills a menu from a fixed table and assembles the application's main menu around it.
// Load_Module_Menus stamps the session, company and sub-menu on the active menu, attaches the
// module menus, calls Build_Tools_Menu and then applies the rows of module "00"; Build_Tools_Menu
// depends on that stamp, because it reads the session id and module id from the menu. Each table
// row becomes an item through make_tools_item and is hung under its father by place_tools_item,
// except two kinds of row that expand into one item per module or per dictionary type. The program
// icon functions at the end share only the path built by Program_Icon_File_Name.
constexpr std::string_view tools_id = "_TOOLS_DEF";
constexpr std::string_view dict_type_table = "S_DICT_TYPE_TBL";
constexpr std::string_view system_module_id = "00";

// What an entry of the table is besides a plain entry.
enum class Tools_Kind {
    plain,
    site_only,       // only with the session's site-field parameter '1'
    separator,       // a line: no access type, no dictionary properties
    periods,         // the periods form of the menu's module
    module_periods,  // stands for one entry per module in use
    dict_types       // stands for the entries of the dictionary types
};

// One row of the table. The text members are views, so a row built at run time must not outlive
// the strings it points to; add_module_periods relies on this when it fills a copy with local
// strings.
struct Tools_Entry {
    std::string_view id, father;
    int order;
    std::string_view form_id, dict_id, caption_id, acaption, lcaption;
    T_Access_Type access;
    // A row that leaves the kind out is plain, so only the special rows name one.
    Tools_Kind kind = Tools_Kind::plain;
};

// The entries in the order of their creation.
constexpr Tools_Entry tools_entries[] = {
    {"_TOOLS_DEF", "", 9000, "", "", "S_SM_TOOLS", "وسائل النظام", "System Tools", ALL_ACCESS},
    {"_SYS_ABOUT", "_TOOLS_DEF", 100, "ABOUT_FORM", "", "S_SM_ABOUT", "ماذا عن ", "About",
     ALL_ACCESS},
    {"_GEN_SYS_CONFIG", "_TOOLS_DEF", 1, "", "", "", "المواصفات العامة ", "General Configuration",
     ALL_ACCESS},
    {"_SYS_CONFIG", "_GEN_SYS_CONFIG", 1, "SYS_CONFIG_FORM", "", "S_SM_GEN_CONF",
     "المواصفات العامة للنظام", "General System Configuration", ALL_ACCESS},
    {"_USER_CONFIG", "_GEN_SYS_CONFIG", 2, "CONFIG_FORM", "", "S_SM_USER_CONF",
     "المواصفات العامة للمستخدم", "General User Configuration", ALL_ACCESS},
    {"_GEN_SECURITY", "_TOOLS_DEF", 3, "", "", "", "سرية النظام", "System Security",
     READ_WRITE_ACCESS},
    {"_SECURITY", "_GEN_SECURITY", 1, "SECURITY_FORM", "", "S_SM_USER_SEC",
     "سرية النظام للمستخدمين", "Users System Security", READ_WRITE_ACCESS},
    {"_USER_MODULES_SECURITY", "_GEN_SECURITY", 2, "User_Modules_Perm", "", "S_SM_USER_MODULES_SEC",
     "سماحيات المستخدم", "User Permission", PROCESS_ACCESS},
    {"_GROUP_SECURITY", "_GEN_SECURITY", 3, "GROUP_SECURITY_FORM", "", "S_SM_GRP_SEC",
     "سرية النظام للمجموعات", "Groups System Security", READ_WRITE_ACCESS},
    {"_GROUP_MODULES_SECURITY", "_GEN_SECURITY", 4, "Group_Modules_Perm", "",
     "S_SM_GRP_MODULES_SEC", "سماحيات المجموعات", "Groups Permission", PROCESS_ACCESS},
    {"_USER_PASSWORD", "_GEN_SECURITY", 5, "CHANGE_PASSWORD_FORM", "", "S_SM_CHANGE_PASS",
     "تغيير كلمة السر", "Change User Password", PROCESS_ACCESS},
    {"_DICT_DATA_SECURITY", "_GEN_SECURITY", 6, "Dict_Data_Security_Form", "", "S_SM_DICT_SEC",
     "سرية البيانات للعناصر", "Dict. Data Security", PROCESS_ACCESS},
    {"_DICT_DATA_USER_SECURITY", "_GEN_SECURITY", 7, "Dict_Data_User_Security_Form", "", "",
     "سرية عناصر البيانات للمستخدم", "Objects Data Security For User", PROCESS_ACCESS},
    {"_LOC_PASSWORD", "_GEN_SECURITY", 7, "CHANGE_LOC_PASSWORD_FORM", "", "S_SM_LOC_SEC",
     "تغيير كلمة سر الموقع", "Change Loc. Password", PROCESS_ACCESS},
    {"_Q_USER_PERM", "_GEN_SECURITY", 8, "Q_SYS_USER_PERM", "", "S_SM_USER_PERM_REP",
     "تقرير صلاحيات المستخدم", "User Permissions Report", REPORT_ACCESS},
    {"_USER_SITES", "_GEN_SECURITY", 8, "O_USER_SITES", "", "S_SM_USER_SITE", "مواقع المستخدمين",
     "User Sites", PROCESS_ACCESS, Tools_Kind::site_only},
    {"_SEP_LINE_1", "_TOOLS_DEF", 4, "", "", "", "-", "-", NO_ACCESS, Tools_Kind::separator},
    {"_PERIODS", "_TOOLS_DEF", 5, "", "", "S_SM_PERIODS", "الفترات", "Working Periods",
     PROCESS_ACCESS, Tools_Kind::periods},
    {"_PERIODS_", "_PERIODS", 5, "", "", "", "  فترات  - ", "  Working Periods - ", PROCESS_ACCESS,
     Tools_Kind::module_periods},
    {"_GEN_FORMAT", "_TOOLS_DEF", 5, "", "", "S_SM_DICT_STTING", "عناصر النظام",
     "Dictionary Settings", PROCESS_ACCESS},
    {"_ID_FORMAT", "_GEN_FORMAT", 6, "Abs_ID_DEF_FORM", "", "S_SM_ID_FORMAT", "مستويات الأكواد",
     "Id Format", PROCESS_ACCESS},
    {"_VOUCHERS_FORMAT", "_GEN_FORMAT", 7, "Abs_ID_Vouchers", "", "S_SM_VOU_FORMAT",
     "أشكال أرقام المستندات", "Vouchers Format", PROCESS_ACCESS},
    {"_DICT_PROP", "_GEN_FORMAT", 8, "O_DICT_PROP_FORM", "", "S_SM_DICT_ATTR", "مواصفات العناصر",
     "Dictionary Properties", PROCESS_ACCESS},
    {"_DICT_TYPE", "_GEN_FORMAT", 9, "O_DICT_TYPE_FORM", "", "S_SM_DICT_DEF", "تعريف العناصر ",
     "Dictionary Definition", READ_WRITE_ACCESS},
    {"_DICT_VAL", "_GEN_FORMAT", 10, "O_DICT_VAL_FORM", "", "S_SM_DICT_CODES",
     "تعريف أرقام العناصر ", "Dictionary Codes Definition", READ_WRITE_ACCESS},
    {"_DICT_VAL", "", 0, "", "", "", "", "", READ_WRITE_ACCESS, Tools_Kind::dict_types},
    {"_EXTRA_DATA_DEF", "_GEN_FORMAT", 11, "Extra_Def_Form", "", "S_SM_ADD_DATA",
     "تعريف البيانات الإضافية", "Additional Data Defination", PROCESS_ACCESS},
    {"_DICT_OBJ_GRP", "_GEN_FORMAT", 10, "", "S_DICT_OBJ_GRP", "", "", "", READ_WRITE_ACCESS},
    {"_REPORTS", "_TOOLS_DEF", 10, "", "", "S_SM_REP", "التقارير", "Reports", PROCESS_ACCESS},
    {"_Saved_Report", "_REPORTS", 10, "Saved_Report_Form", "S_SAVED_REP", "S_SM_PRN_SAVE_REP",
     "طباعة التقارير المحفوظة", "Printing Saved Reports", PROCESS_ACCESS},
    {"_TRANS_LOG", "_TOOLS_DEF", 8, "", "", "", "حركة المستخدمين", "Transaction Log ",
     PROCESS_ACCESS},
    {"_TRANS_LOG_REP", "_TRANS_LOG", 8, "Q_SYS_TRANS_LOG", "", "", "طباعة حركة المستخدمين",
     "Printing Transaction Log ", PROCESS_ACCESS},
    {"_TRANS_LOG_SUMMARY_REP", "_TRANS_LOG", 8, "Q_TRANS_Log_SUMMARY", "", "",
     "تقرير ملخص حركة المستخدمين", "Trans Log Summary Rep.", REPORT_ACCESS},
    {"_TRANS_LOG_REMOVE", "_TRANS_LOG", 8, "P_SYS_TRANS_LOG_REMOVE", "", "", "حذف حركة المستخدمين",
     "Delete Transaction Log ", PROCESS_ACCESS},
    {"_DICT_TRANS_REP", "_TRANS_LOG", 8, "O_Q_DICT_TRANS", "", "", "طباعة حركة العناصر",
     "Obj. Transaction Report", REPORT_ACCESS},
    {"_REC_APPROVAL", "_TOOLS_DEF", 10, "", "", "", "إعتماد البيانات", "Data Approval", ALL_ACCESS},
    {"_APPROVE_GRP", "_REC_APPROVAL", 10, "", "S_APPROVE_GRP", "", "", "", READ_WRITE_ACCESS},
    {"_DICT_USERS_LEVEL", "_REC_APPROVAL", 10, "DICT_USERS_LEVEL_FORM", "", "",
     "تعريف مستويات الإعتماد", "Dict Users Approve Levels", PROCESS_ACCESS},
    {"_DICT_GRP_LEVEL", "_REC_APPROVAL", 11, "O_DICT_GRP_LEVEL_FORM", "", "",
     "مستويات إعتماد المجموعات", "Dict Grp Approve Levels", PROCESS_ACCESS},
    {"_CLOSE_REC", "_REC_APPROVAL", 10, "O_POST_DICT_DATA", "", "", "إعتماد المستندات",
     "Approve Documents", PROCESS_ACCESS},
    {"_REC_APPROVAL_LEVEL_REP", "_REC_APPROVAL", 12, "O_Q_REC_APPROVAL_LEVEL", "", "",
     "تقرير مستويات إعتماد المستندات", "Documents Approve Levels Report", REPORT_ACCESS},
    {"_REC_APPROVAL_USER_LEVEL_REP", "_REC_APPROVAL", 13, "O_Q_REC_APPROVAL_USER_LEVEL", "", "",
     "تقرير مستويات إعتماد المستخدمين", "Doc. Approve Users Levels Report", REPORT_ACCESS},
    {"_MENU_GRP_DEF", "_TOOLS_DEF", 20, "Menu_Group_DEF_Form", "", "", "مجموعات القوائم",
     "Def. Menu Groups", PROCESS_ACCESS},
};

// A new entry of the menu with the entry's values: its form, dictionary entry, captions (the
// caption id's texts, the table's captions registered as their defaults), access type.
O_Menu_Item* make_tools_item(o_main_menu& menu, const Tools_Entry& entry) {
    // The menu makes the item but does not yet show it under a father; the caller must pass it to
    // place_tools_item, which either hangs it in the menu or frees it.
    O_Menu_Item* item = menu.Create_Menu_Item();
    item->set_Id(entry.id);
    item->FFather_Id = std::string(entry.father);
    item->F_Order = entry.order;
    item->f_form_id = std::string(entry.form_id);
    item->FDict_Id = std::string(entry.dict_id);
    // Only rows with a dictionary id get a dictionary entry, for example _APPROVE_GRP with
    // "S_APPROVE_GRP". This comes before Set_Dict_Prop further down, so the entry is already
    // attached when the properties are set.
    if (!entry.dict_id.empty()) item->set_Dict(Get_Session_Dict(menu.f_session_id, entry.dict_id));
    // The caption id comes after the captions: a caption refreshed under the id would register
    // an empty default for it first.
    if (entry.caption_id.empty()) {
        // Without a caption id the table's texts are used directly. They may be empty, as for
        // _DICT_OBJ_GRP.
        item->set_ACaption(entry.acaption);
        item->set_LCaption(entry.lcaption);
    } else {
        // The table's text goes along as the default for the caption id, so S_SM_ABOUT falls back
        // on "About" on the Latin side.
        item->set_ACaption(Get_ACaption_Text(entry.caption_id, entry.acaption));
        item->set_LCaption(Get_LCaption_Text(entry.caption_id, entry.lcaption));
        item->FCaption_Id = std::string(entry.caption_id);
    }
    item->set_Enabled(true);
    // A separator keeps the access type it was created with: the NO_ACCESS in its table row is not
    // applied.
    if (entry.kind != Tools_Kind::separator) {
        item->set_Access_Type(entry.access);
        item->Set_Dict_Prop();
    }
    return item;
}

// The item placed by the menu; an item whose father is missing goes.
void place_tools_item(o_main_menu& menu, O_Menu_Item* item) {
    // After a failed Add_Menu the item is freed here, so the pointer may be used afterwards only
    // when the placement is known to have worked.
    if (menu.Add_Menu(item) != Logic_True) item->Free();
}

// An unknown module gives an empty form name instead of an error, so the periods entry is then
// created without a form.
std::string periods_form_of(std::string_view session_id, std::string_view module_id) {
    const O_Module* module = Get_Module(session_id, module_id);
    return module ? module->F_Periods_Form_Name : std::string();
}

// One periods entry per module in use that has a module object and is no consolidation
// module, "00" apart, its captions ending with the module's name.
void add_module_periods(o_main_menu& menu, const Tools_Entry& entry) {
    // Runs when the table reaches the _PERIODS_ row. The father _PERIODS stands just before it in
    // the table, so it has already been placed when these items look for it.
    for (const Text_Line& line : Active_Module_Ids()) {
        const std::string module_id = line.text;
        if (Same_Text(module_id, system_module_id)) continue;
        const O_Module* module = Get_Module(menu.f_session_id, module_id);
        if (!module || module->F_Consolid_Module == Logic_True) continue;
        // The module id keeps the ids apart: the row id "_PERIODS_" and a module "05" give
        // "_PERIODS_05".
        const std::string id = std::string(entry.id) + module->Module_Id();
        const std::string acaption =
            std::string(entry.acaption) + " " + module->Module_Name().AText();
        const std::string lcaption =
            std::string(entry.lcaption) + " " + module->Module_Name().LText();
        // The row is copied because the table is constant. The copy's views point to the three
        // strings above, which live until the end of this loop pass and so past the call of
        // make_tools_item.
        Tools_Entry own = entry;
        own.id = id;
        own.acaption = acaption;
        own.lcaption = lcaption;
        O_Menu_Item* item = make_tools_item(menu, own);
        // The row has no form of its own, so the module's periods form is filled in after the item
        // is made. The running module id on the next line ties the item to that module rather than
        // to the module of the menu.
        item->f_form_id = module->F_Periods_Form_Name;
        item->FRunning_Module_Id = module->Module_Id();
        place_tools_item(menu, item);
    }
}

}  // namespace

// The table order matters: each item is placed as soon as its row is read, so a father's row must
// come before the rows of its children. A new child put above its father would be freed by
// place_tools_item. The menu needs its session id and, for the periods form, its FModule_Id set
// beforehand.
void Build_Tools_Menu(o_main_menu& menu) {
    const bool sites = Get_Session_Main_Params(menu.f_session_id).Add_Site_Field() == Logic_True;
    for (const Tools_Entry& entry : tools_entries) {
        switch (entry.kind) {
            case Tools_Kind::site_only:
                // A continue inside the switch acts on the for loop, so the row is skipped
                // altogether; the break below leaves only the switch and goes on to create the
                // item.
                if (!sites) continue;
                break;
            case Tools_Kind::module_periods:
                add_module_periods(menu, entry);
                continue;
            case Tools_Kind::dict_types:
                // The row repeats the id "_DICT_VAL" to name the father, which the row before it
                // has just created. The result is not looked at, so a failing query leaves that
                // father without type entries and the rest of the menu is still built.
                Add_Dict_Type_Menus(menu, entry.id, "");
                continue;
            default:
                break;
        }
        O_Menu_Item* item = make_tools_item(menu, entry);
        // The form depends on the menu's module and so cannot stand in the constant table.
        if (entry.kind == Tools_Kind::periods)
            item->f_form_id = periods_form_of(menu.f_session_id, menu.FModule_Id);
        // Counted before the placement, so that for the Tools item it gives the number of entries
        // already there: with 3 entries its List_order becomes 3, behind positions 0 to 2.
        const int top_before = menu.Count();
        place_tools_item(menu, item);
        // Only the root of the Tools menu gets its list position and caption here; the renumbering
        // after the loop deals with its sub-items.
        if (entry.id == tools_id) {
            item->List_order = top_before;
            item->Assign_Caption();
        }
    }
    // Renumbering waits until the loop has finished, since module periods and dictionary types add
    // a number of items that the table does not tell. The root is looked up again by its id, and
    // nothing is renumbered under it when it is not in the menu.
    if (O_Menu_Item* tools = menu.Get_Menu_Item(tools_id)) tools->Adjust_Order_List();
    menu.Adjust_menus_Order_List();
}

int Add_Dict_Type_Menus(o_main_menu& menu, std::string_view father_id,
                        std::string_view extra_condition) {
    const std::string& session_id = menu.f_session_id;
    // Table_Exist answers 0 when the table is there, so any other value ends the call with no
    // entries and no error.
    if (Table_Exist(session_id, dict_type_table) != 0) return 0;
    O_Menu_Item* father = menu.Get_Menu_Item(father_id);
    if (!father) return 0;
    // The company id is turned into an SQL literal, but the extra condition is appended as it
    // stands. It must be complete SQL, and an Or in it needs its own brackets, because And binds
    // more tightly.
    std::string where =
        "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)) + " And DATA_TYPE='C'";
    if (!Is_Empty_Text(extra_condition)) where += " And " + std::string(extra_condition);
    O_Data_Table rows;
    const int r =
        Select_All_To_Data_Table(session_id, dict_type_table, "ADD_DATE,ADD_TIME", rows, where);
    // The query's result is part of the loop condition: after an error no row is read and the
    // error is returned below.
    for (int i = 0; r == 0 && i < rows.Rows_Count(); ++i) {
        const std::unique_ptr<O_Flds> row = rows.Row_As_Flds(i);
        // The id is trimmed because it is joined into other texts: "CUST  " must give "DICT_CUST"
        // and the parameter "DICT_TYPE_ID;CUST", without trailing blanks.
        const std::string type_id = Trim_Text(row->get_text("DICT_TYPE_ID"));
        O_Menu_Item* item = menu.Create_Menu_Item();
        item->set_Id("DICT_" + type_id);
        item->set_Access_Type(READ_WRITE_ACCESS);
        item->FDict_Id = item->Id();
        item->set_Dict(Get_Session_Dict(session_id, item->FDict_Id));
        item->FFather_Id = father->Id();
        item->F_Form_Param = "DICT_TYPE_ID;" + type_id;
        item->set_Enabled(true);
        // The father is already at hand, so the item goes straight under it instead of through
        // place_tools_item. Properties and caption follow once the item has its dictionary entry
        // and its place.
        father->Insert_Menu(item);
        item->Set_Dict_Prop();
        item->Assign_Caption();
    }
    return r;
}

int Load_Module_Menus(std::string_view session_id, std::string_view sub_menu_id) {
    // Without an active main menu there is nothing to fill, and the call still reports 0.
    o_main_menu* active = Active_Main_Menu();
    if (!active) return 0;
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    active->F_Comp_Id = comp_id;
    active->f_session_id = std::string(session_id);
    active->F_sub_menu_id = std::string(sub_menu_id);
    // The modules are counted in a pass of their own because the loop below must know from its
    // first module whether it is the only one.
    int in_use = 0;
    for (const Text_Line& line : Active_Module_Ids())
        if (!Same_Text(line.text, system_module_id)) ++in_use;
    for (const Text_Line& line : Active_Module_Ids()) {
        const std::string module_id = line.text;
        if (Same_Text(module_id, system_module_id)) continue;
        Ensure_Module_Main_Menu(session_id, module_id, comp_id, sub_menu_id);
        // With one module in use the main menu takes on that module's identity: for "00" and "05"
        // the count is 1 and FModule_Id becomes "05", which later gives the _PERIODS entry its
        // form. With two or more modules both ids stay as they were.
        if (in_use == 1) {
            active->FId = module_id;
            active->FModule_Id = module_id;
            if (!Is_Empty_Text(sub_menu_id)) active->F_sub_menu_id = std::string(sub_menu_id);
        }
        // The lookup uses the same module, company and sub-menu as the Ensure call above, which
        // has to run first. A module whose menu is still not found is passed over and the others
        // are attached.
        if (const o_main_menu* loaded =
                Loaded_Main_Menus().Get_Module_Comp_Menu(module_id, comp_id, sub_menu_id))
            Attach_Module_Menu(*loaded);
    }
    // The order of these three steps counts. Empty top items go before the Tools menu is built, so
    // the clearing concerns only what the modules brought, and the rows of module "00" come last,
    // when the Tools entries they may refer to exist.
    Remove_Empty_Top_Items(*active);
    Build_Tools_Menu(*active);
    Load_Module_Menu_Rows(system_module_id, comp_id, *active);
    return 0;
}

// ---- The program icon

std::string Program_Icon_File_Name(std::string_view session_id, std::string_view module_id) {
    // Load and save both take the name from here, so they agree on the place: module "05" gives
    // "/PROG/05.ico" below the session's images path.
    return Get_Session_Images_Path(session_id) + "/PROG/" + std::string(module_id) + ".ico";
}

int Load_Program_Icon(std::string_view session_id, std::string_view module_id) {
    // The search ignores case, so a file stored as "05.ICO" is found too on a file system that
    // tells cases apart.
    const std::string file = Find_File_Ignore_Case(Program_Icon_File_Name(session_id, module_id));
    if (file.empty()) return -1179;
    // Without an application object nothing is loaded, yet the result is 0, since the file itself
    // was found.
    if (plat::Application* app = plat::Application::Instance()) app->Load_Icon(file);
    return 0;
}

int Save_Program_Icon(std::string_view session_id, std::string_view module_id) {
    std::string file = Program_Icon_File_Name(session_id, module_id);
    // An existing file whose name differs only in case is written over, so that no second icon
    // appears beside it.
    if (const std::string existing = Find_File_Ignore_Case(file); !existing.empty())
        file = existing;
    // With an error code argument create_directories reports a file system failure without
    // throwing, and a folder that already exists is no error. The result is ignored and the
    // function goes on to the save.
    std::error_code ignored;
    std::filesystem::create_directories(Get_File_Dir(file), ignored);
    if (plat::Application* app = plat::Application::Instance()) app->Save_Icon(file);
    return 0;
}

}  // namespace qzv
