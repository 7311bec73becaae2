// The user-permissions query form and the rules its report prints by.
#include "shell/desktop/user_perm_forms.h"

#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "shell/desktop/module_menus.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/run_menu_items.h"
#include "shell/desktop/trans_log_forms.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

// Builds the query form and the report that list menu permissions for a range of users or groups.
// Before the report is fired, the query form turns its choices into SQL fragments with bound
// values and a type letter. In the report, Rep_Query selects the users or groups for the page
// header, and Data_Query selects the permissions of the current one for the table. After a table
// header the related groups or members are printed once, tracked by F_user_Id and
// F_User_Data_Printed. Before each row the menu entry is found, and the column events print from
// the fields it fills.
T_Sql_Fragment User_Perm_Comp_Filter(const std::string& comp_id) {
    T_Sql_Fragment f;
    f.sql = "AND A.COMP_ID = " + f.params.Add_Named("PERM_COMP_ID", IS_TEXT, comp_id);
    return f;
}

T_Sql_Fragment User_Perm_Module_Filter(bool all_modules, const std::string& module_id) {
    T_Sql_Fragment f;
    // With all modules the SQL stays empty and adds no condition. Otherwise it is "AND A.MODULE_ID
    // = " and the placeholder from Add_Named, while the id itself travels in the parameters. Alias
    // A must be the permissions table, as it is in Data_Query.
    if (!all_modules)
        f.sql = "AND A.MODULE_ID = " + f.params.Add_Named("PERM_MODULE_ID", IS_TEXT, module_id);
    return f;
}

std::string User_Perm_Status_Text(T_Language side, std::string_view held) {
    // Spaces around the flag are ignored, so " 1 " counts as held; other text, empty included,
    // counts as active.
    const bool is_held = Trim_Text(held) == "1";
    if (side == ARABIC) return is_held ? "موقوف" : "يعمل";
    return is_held ? "Held" : "Active";
}

std::string User_Perm_Cell(T_Perm_Type type, std::string_view permission) {
    return Has_Perm_Letter(type, permission) == Logic_True ? "X" : "";
}

void TQ_SYS_USER_PERM::Design() {
    set_Name("Q_SYS_USER_PERM");
    SetBounds(0, 0, 520, 260);
    Title().Assign("تقرير صلاحيات المستخدم", "User Permissions Report");
    auto* prop = plat::Make<O_RQFrmProp>(this);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Q_SYS_USER_PERM");
    // The same id that TR_SYS_USER_PERM::Design gives its own properties, which ties this query
    // form to its report.
    prop->set_ROForm_Id("R_SYS_USER_PERM");
    prop->OnStartForm = [this](plat::Component*) { Init_Ctrl(); };
    prop->Before_Fire = [this](plat::Component* sender) { O_RQFrmProp1Before_Fire(sender); };

    USER_TYPE_CHOICE =
        Place_Data_Control<O_ComboBox>(this, "USER_TYPE_CHOICE", 20, 220, "النوع", "Type");
    // Groups_Chosen compares the chosen code with "1", so the codes here and that test must change
    // together.
    USER_TYPE_CHOICE->Add_Item("0", "0", "المستخدمين", "Users");
    USER_TYPE_CHOICE->Add_Item("1", "1", "مجموعة", "Group");
    USER_TYPE_CHOICE->set_OnChangeValue(
        [this](plat::Component* sender) { User_type_ChoiceChangeValue(sender); });
    // Makes one end of the range. The last argument tells whether the edit is checked as the first
    // or the last id.
    const auto range = [this](const char* id, int top, const char* a_caption, const char* l_caption,
                              bool first) {
        auto* edit = Place_Data_Control<O_EDIT>(this, id, top, 220, a_caption, l_caption);
        edit->set_Dict_ID("S_USER");
        // The edit and the flag are captured by value because the check runs long after this
        // helper has returned.
        edit->set_OnValidate([this, edit, first](O_Control*, T_Logic& ok) {
            const int error =
                first ? Valid_first_Id(edit, Logic_True) : Valid_last_Id(edit, Logic_True);
            Show_Error_Msg(Language(), error);
            ok = Bool_To_Logic(error == 0);
        });
        return edit;
    };
    FROM_USER = range("FROM_USER", 50, "من", "From", true);
    TO_USER = range("TO_USER", 76, "إلى", "To", false);
    ALL_MODULES =
        Place_Data_Control<O_CHECKBOX>(this, "ALL_MODULES", 110, 150, "كل الأنظمة", "All Modules");
    // These three controls hold values worked out from the choices, not typed by the user. Their
    // ids equal the markers in the report's SQL: ~COMP_FILTER, ~MODULE_FILTER and :USER_TYPE.
    COMP_FILTER = Place_Data_Control<O_Text_EDIT>(this, "COMP_FILTER", 0, 100, "", "");
    MODULE_FILTER = Place_Data_Control<O_Text_EDIT>(this, "MODULE_FILTER", 0, 100, "", "");
    USER_TYPE = Place_Data_Control<O_Text_EDIT>(this, "USER_TYPE", 0, 100, "", "");
    for (O_CustomControl* hidden :
         std::initializer_list<O_CustomControl*>{COMP_FILTER, MODULE_FILTER, USER_TYPE})
        hidden->Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN);
}

// The form starts with all modules; clearing the box limits the report to the owner module.
void TQ_SYS_USER_PERM::Init_Ctrl() { ALL_MODULES->set_Checked(true); }

bool TQ_SYS_USER_PERM::Groups_Chosen() const {
    return Trim_Text(USER_TYPE_CHOICE->AsText()) == "1";
}

void TQ_SYS_USER_PERM::User_type_ChoiceChangeValue(plat::Component*) {
    const std::string dict = Groups_Chosen() ? "S_GROUP" : "S_USER";
    // Choosing the same kind again returns here, so a range already entered is not lost.
    if (FROM_USER->Dict_ID() == dict) return;
    for (O_EDIT* edit : {FROM_USER, TO_USER}) {
        edit->Caption().Assign("", "");
        edit->set_Dict_ID(dict);
        edit->Load_From_Dict();
        // Ids entered from the old dictionary do not belong to the new one, so both ends start
        // afresh.
        edit->Init_Data();
    }
}

// The fragments stay in the members because assign_open_query_params_flds reads them later, when
// the report's queries are opened.
void TQ_SYS_USER_PERM::O_RQFrmProp1Before_Fire(plat::Component*) {
    Comp_Filter = User_Perm_Comp_Filter(Comp_Id());
    Module_Filter = User_Perm_Module_Filter(ALL_MODULES->Checked(), Owner_Module_Id());
    // Only the SQL text goes to the hidden control; the bound value stays in Comp_Filter.
    COMP_FILTER->set_AsText(Comp_Filter.sql);
    MODULE_FILTER->set_AsText(Module_Filter.sql);
    // O_ROFrmProp1StartForm derives F_Obj_Type from the same choice. The letters must agree, or
    // the header and the table would select different kinds of object.
    USER_TYPE->set_AsText(Groups_Chosen() ? "G" : "U");
}

// ---- TR_SYS_USER_PERM

namespace {

// The permission columns and the permission each shows.
struct T_Perm_Column {
    const char* id;
    T_Perm_Type type;
    const char* a_caption;
    const char* l_caption;
};
// The type decides which permission a column shows, not its id: MOD_PERM, for example, tests
// ptUPD_PERM. The order here is the order of the columns in the table.
constexpr T_Perm_Column Perm_Columns[] = {
    {"ADD_PERM", ptADD_PERM, "إضافة", "Add"},
    {"MOD_PERM", ptUPD_PERM, "تعديل", "Modify"},
    {"DEL_PERM", ptDEL_PERM, "حذف", "Delete"},
    {"PRN_PERM", ptPRN_PERM, "طباعة", "Print"},
    {"ACCESS_PERM", ptACCESS_PERM, "دخول", "Access"},
    {"DISP_PERM", ptDISP_PERM, "عرض", "Display"},
    {"CUSTOMIZE_PERM", ptCustomize_Report_Perm, "تخصيص", "Customize"},
};

O_Rep_Label_Item* header_item(O_PageHeader& header, const char* id, int left, int top, int width) {
    auto* item = plat::Make<O_Rep_Label_Item>(&header);
    item->set_Name(id);
    item->set_Id(id);
    item->Set_Bounds(left, top, width, 20);
    return item;
}

// The same value for both languages from one routine of the language.
void both_sides(O_Rep_Custom_Item& item, const std::function<std::string(T_Language)>& text) {
    // The events run after this function has returned, so each keeps its own copy of the routine.
    item.Get_Data_Arab_Event = [text](O_Value& value) { value.set_AsText(text(ARABIC)); };
    item.Get_Data_Latin_Event = [text](O_Value& value) { value.set_AsText(text(LATIN)); };
}

}  // namespace

void TR_SYS_USER_PERM::Design() {
    set_Name("R_SYS_USER_PERM");
    set_WindowState(plat::Window_State::maximized);
    auto* prop = plat::Make<O_ROFrmProp>(this);
    prop->set_Name("O_ROFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("R_SYS_USER_PERM");
    prop->OnStartForm = [this](plat::Component* sender) { O_ROFrmProp1StartForm(sender); };
    Form_Report = plat::Make<O_Report>(this);
    Form_Report->set_Name("Form_Report");
    Form_Report->set_ReportWidth(900);
    Form_Report->set_ReportHeight(1100);
    // Both ends of the range are included. The type condition keeps users out of a report on
    // groups and the reverse.
    Rep_Query.set_SQL(
        Text_Lines({"Select A.*", "from &S_User_Tbl A", "WHERE  A.USER_ID >= :FROM_USER",
                    "AND A.USER_ID <= :TO_USER", "AND A.OBJ_TYPE =:USER_TYPE", "~COMP_FILTER",
                    "Order By A.USER_ID"}));
    // The user table is joined on id and type, so a user and a group with the same id are not
    // mixed. A permission whose module has no row in the configuration table is left out. Ordering
    // by module keeps the rows of each Module_GRP group together.
    Data_Query.set_SQL(
        Text_Lines({"Select A.* ,B.MODU_ANAME,B.MODU_LNAME",
                    ",C.ANAME As USER_ANAME,C.LNAME As USER_LNAME", "from &S_User_Tbl C",
                    ",&S_User_Perm_Tbl A", ",&S_Config_Tbl B", "WHERE  A.USER_ID = :USER_ID",
                    "AND A.OBJ_TYPE =:OBJ_TYPE", "AND A.MODULE_ID = B.MODULE_ID",
                    "And  A.USER_ID = C.USER_ID", "AND A.OBJ_TYPE = C.OBJ_TYPE", "~COMP_FILTER",
                    "~MODULE_FILTER", "Order By A.USER_ID,A.MODULE_ID,A.ADD_DATE,A.ADD_TIME"}));
    Form_Report->Query = &Rep_Query;

    Page_Header = plat::Make<O_PageHeader>(Form_Report);
    Page_Header->set_Name("Rep_Header");
    Page_Header->set_Height(80);
    auto* title = header_item(*Page_Header, "Rep_Title", 250, 5, 400);
    title->Report_Title = true;
    title->Alignment = haCenter;
    USER_ID = header_item(*Page_Header, "USER_ID", 20, 30, 120);
    USER_ID->Caption.Assign("رقم", "ID");
    both_sides(*USER_ID, [this](T_Language) {
        const std::string id = Rep_Query.AsText_trim("USER_ID");
        // A new user: its group section is still to print.
        if (id != F_user_Id) {
            // When the header moves from user A to user B, the id becomes B and the flag goes
            // down, so the next table header prints B's section. When the second language asks for
            // the same id, nothing changes.
            F_user_Id = id;
            F_User_Data_Printed = false;
        }
        return id;
    });
    User_Type = header_item(*Page_Header, "User_Type", 160, 30, 160);
    User_Type->Caption.Assign("النوع", "Type");
    both_sides(*User_Type, [this](T_Language side) {
        // This USER_TYPE is a field of the user's row. The :USER_TYPE parameter of Rep_Query is
        // another value, the "U" or "G" compared with OBJ_TYPE.
        return User_Type_Caption(side, Text_To_User_Type(Rep_Query.AsText_trim("USER_TYPE")));
    });
    USER_NAME = header_item(*Page_Header, "USER_NAME", 340, 30, 300);
    USER_NAME->Caption.Assign("الاسم", "Name");
    both_sides(*USER_NAME, [this](T_Language side) {
        return Rep_Query.AsText_trim(side == ARABIC ? "ANAME" : "LNAME");
    });
    HELD = header_item(*Page_Header, "HELD", 660, 30, 120);
    HELD->Caption.Assign("الحالة", "Status");
    both_sides(*HELD, [this](T_Language side) {
        return User_Perm_Status_Text(side, Rep_Query.AsText_trim("HELD"));
    });

    REP_TABLE = plat::Make<o_rep_table>(Form_Report);
    REP_TABLE->set_Name("REP_TABLE");
    REP_TABLE->set_Id("REP_TABLE");
    REP_TABLE->Query = &Data_Query;
    REP_TABLE->Language_Mode = BILENGUAL;
    REP_TABLE->Header_Draw = Logic_True;
    REP_TABLE->Header_Height = 35;
    REP_TABLE->set_Row_Height(18);
    // Ties the table to the page header: Data_Query gets the id of Rep_Query's current row, so the
    // table lists that user or group alone.
    REP_TABLE->OnAssign_Query_Flds = [this](o_rep_table&, O_Flds& params) {
        params.put_text("USER_ID", Rep_Query.AsText_trim("USER_ID"));
        params.put_text("OBJ_TYPE", F_Obj_Type);
    };
    REP_TABLE->After_Print_Header = [this] { REP_TABLEAfter_Print_Header(); };
    REP_TABLE->Before_Print_Row = [this](T_Logic& result) { REP_TABLEBefore_Print_Row(result); };

    Module_GRP = plat::Make<O_Rep_Group>(REP_TABLE);
    Module_GRP->set_Name("Module_GRP");
    Module_GRP->set_Id("Module_GRP");
    Module_GRP->Group_Level = 1;
    Module_GRP->Fld_Name_Arab = "MODULE_ID";
    Module_GRP->Fld_Name_Latin = "MODULE_ID";
    Module_GRP->Header_Draw = Logic_True;
    Module_GRP->Footer_Draw = Logic_False;
    Module_GRP->New_Page = Logic_False;
    Module_GRP->Caption.Assign("النظام", "Module");
    Module_GRP->Group_Print_Event = [this](O_Flds& keys) {
        keys.put_text("MODULE_ID", REP_TABLE->Field_Text("MODULE_ID"));
    };
    both_sides(*Module_GRP, [this](T_Language side) {
        return Module_Name_Or_Id(REP_TABLE->Field_Text("MODULE_ID"), side);
    });

    // Counts the column positions: MENU_ID gets 0, MENU_NAME 1 and the seven permission columns 2
    // to 8. The helper holds it by reference, which is valid because it is called only inside
    // Design.
    int order = 0;
    const auto column = [this, &order](const char* id, const char* field, const char* a_caption,
                                       const char* l_caption, int width,
                                       T_Control_Type type = IS_EDIT) {
        O_Rep_Column* c =
            REP_TABLE->Create_Data_Column(id, a_caption, order++, type, field, l_caption);
        c->Fld_Name_Arab = field;
        c->Fld_Name_Latin = field;
        c->set_Width(width);
        return c;
    };
    column("MENU_ID", "MENU_ID", "رقم القائمة", "Menu ID", 110);
    // A text column: each language shows its own caption of the entry and of the section lines.
    O_Rep_Column* menu_name =
        column("MENU_NAME", "MENU_ID", "اسم القائمة", "Menu Name", 300, IS_TEXT_EDIT);
    // The section lines print their own texts in this column.
    menu_name->Col_Value_Arabic_Event = [this](O_Rep_Column&, int, O_Value& value) {
        // On a section line the value is left alone, so the text given through Print_User_Row
        // stays.
        if (!F_Printing_Section)
            value.set_AsText(F_Menu_AName.empty() ? F_Menu_Item_Id : F_Menu_AName);
    };
    menu_name->Col_Value_Latin_Event = [this](O_Rep_Column&, int, O_Value& value) {
        // An entry that was not found has an empty caption, and then the menu id is printed so the
        // row can still be recognised.
        if (!F_Printing_Section)
            value.set_AsText(F_Menu_LName.empty() ? F_Menu_Item_Id : F_Menu_LName);
    };
    for (const T_Perm_Column& p : Perm_Columns) {
        // The permission columns all read the one PERMISSION field; each cell tests F_Text_Perm
        // for its own type. The mark is the same in both languages, so one routine serves both
        // events.
        O_Rep_Column* c = column(p.id, "PERMISSION", p.a_caption, p.l_caption, 60);
        const auto cell = [this, type = p.type](O_Rep_Column&, int, O_Value& value) {
            value.set_AsText(User_Perm_Cell(type, F_Text_Perm));
        };
        c->Col_Value_Arabic_Event = cell;
        c->Col_Value_Latin_Event = cell;
    }
    REP_TABLE->Sort_Columns();
}

void TR_SYS_USER_PERM::O_ROFrmProp1StartForm(plat::Component*) {
    auto* q = dynamic_cast<TQ_SYS_USER_PERM*>(RQForm);
    // Without a query form of the expected class the report falls back to users.
    F_Obj_Type = q != nullptr && q->Groups_Chosen() ? "G" : "U";
    // Cleared at each start; otherwise a second run that begins with the last user printed would
    // skip that user's section.
    F_user_Id.clear();
    F_User_Data_Printed = false;
    if (q != nullptr) USER_ID->Dict_Id = q->FROM_USER->Dict_ID();
}

void TR_SYS_USER_PERM::assign_open_query_params_flds(O_Flds& params) {
    Rep_Query.set_db_info(Get_Sys_DB_Info(session_id()));
    Data_Query.set_db_info(Get_Sys_DB_Info(session_id()));
    auto* q = dynamic_cast<TQ_SYS_USER_PERM*>(RQForm);
    if (q == nullptr) return;
    // The whole fragment is passed, SQL and values together, under the name of its marker.
    // ~COMP_FILTER stands in both queries, ~MODULE_FILTER in Data_Query only.
    params.Put_Sql_Fragment_Fld("COMP_FILTER", q->Comp_Filter);
    params.Put_Sql_Fragment_Fld("MODULE_FILTER", q->Module_Filter);
}

void TR_SYS_USER_PERM::REP_TABLEAfter_Print_Header() {
    const std::string id = Rep_Query.AsText_trim("USER_ID");
    // A further table header for the same user, such as one for a continued table, must not repeat
    // the section.
    if (F_User_Data_Printed && id == F_user_Id) return;
    F_user_Id = id;
    // Marked as printed before the lines are output, so a table header drawn while they print
    // returns at the check above.
    F_User_Data_Printed = true;
    const bool group = F_Obj_Type == "G";
    // Tells the menu name events to leave the section texts alone. It must be lowered again before
    // the permission rows.
    F_Printing_Section = true;
    // Prints one section line in both languages. With Arabic as the first system language the
    // first list gets a_text and the second l_text; otherwise they are swapped.
    const auto line = [this](const std::string& a_text, const std::string& l_text) {
        // The row's first list is the first system language's side.
        const bool arabic_first = Get_Lang1() == ARABIC;
        REP_TABLE->Print_User_Row([&](O_Flds& first, O_Flds& second) {
            first.put_text("MENU_NAME", arabic_first ? a_text : l_text);
            second.put_text("MENU_NAME", arabic_first ? l_text : a_text);
        });
    };
    if (group)
        line(" مستخدمو المجموعة  ", " Users of Group  ");
    else
        line(" مجموعات المستخدم  ", " User Groups  ");
    O_Query related;
    related.set_db_info(Get_Sys_DB_Info(session_id()));
    // A group's members are users; a user's groups are groups.
    Text_Lines sql({"Select U.USER_ID As REL_ID, U.ANAME, U.LNAME, U.USER_TYPE",
                    "from &S_USER_GRP_TBL G, &S_USER_TBL U"});
    // The link table is read from either end. For group G1 it matches GROUP_ID and joins the users
    // on USER_ID; for user U7 it matches USER_ID and joins the groups on GROUP_ID. The OBJ_TYPE
    // condition excludes a record of the other kind with the same id.
    if (group) {
        sql.add("WHERE G.GROUP_ID = :OBJ_ID");
        sql.add("AND U.USER_ID = G.USER_ID AND U.OBJ_TYPE = 'U'");
    } else {
        sql.add("WHERE G.USER_ID = :OBJ_ID");
        sql.add("AND U.USER_ID = G.GROUP_ID AND U.OBJ_TYPE = 'G'");
    }
    sql.add("Order By U.USER_ID");
    related.set_SQL(sql);
    related.Params().Add_Named("OBJ_ID", IS_TEXT, id);
    // If the query cannot be opened, the related lines are left out and the report goes on with
    // the permissions title.
    if (related.Open_Query(session_id()) == 0) {
        for (related.First(); related.not_eof(); related.Next()) {
            const std::string rel = related.AsText_trim("REL_ID");
            const T_User_Type type = Text_To_User_Type(related.AsText_trim("USER_TYPE"));
            // A related group G1 with the Latin name Sales gives "Group :G1 Sales " followed by
            // the caption of its type.
            line((group ? "المستخدم :" : "المجموعة :") + rel + " " + related.AsText_trim("ANAME") +
                     " " + User_Type_Caption(ARABIC, type),
                 (group ? "User :" : "Group :") + rel + " " + related.AsText_trim("LNAME") + " " +
                     User_Type_Caption(LATIN, type));
        }
    }
    line(" صلاحيات القوائم  ", " Menu Permissions  ");
    // Left raised, this flag would keep the menu names from being filled in on the rows that
    // follow.
    F_Printing_Section = false;
    REP_TABLE->Add_Table_Line();
    REP_TABLE->Add_Table_Line();
}

// Fills the fields the column events read, so it has to run before the cells of the row are
// printed. The result is always true: no row is dropped here.
void TR_SYS_USER_PERM::REP_TABLEBefore_Print_Row(T_Logic& result) {
    result = Logic_True;
    F_Menu_Item_Id = REP_TABLE->Field_Text("MENU_ID");
    F_Text_Perm = REP_TABLE->Field_Text("PERMISSION");
    const std::string module_id = REP_TABLE->Field_Text("MODULE_ID");
    O_Menu_Item* item = nullptr;
    // The active menu is tried first. Only when it is absent or lacks the entry is the row's own
    // module menu used.
    if (o_main_menu* active = Active_Main_Menu()) item = active->Get_Menu_Item(F_Menu_Item_Id);
    if (item == nullptr) {
        const std::string comp = Comp_Id();
        const std::string& sub_menu = Main_Data().sub_menu_id;
        // The module's menu has to be loaded before Loaded_Main_Menus can be searched for it, with
        // the same company and sub-menu in both calls.
        Ensure_Module_Main_Menu(session_id(), module_id, comp, sub_menu);
        item = Loaded_Main_Menus().Get_Menu_Item(module_id, comp, F_Menu_Item_Id, sub_menu);
    }
    // Set to empty when no entry is found, so the previous row's caption is not printed again.
    F_Menu_AName = item != nullptr ? item->ACaption() : std::string();
    F_Menu_LName = item != nullptr ? item->LCaption() : std::string();
}

}  // namespace qzv
