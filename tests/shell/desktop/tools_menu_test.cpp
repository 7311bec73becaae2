// Tests of the Tools menu (its entries and their values, the site entry, one periods entry per
// module in use, the company's code-list dictionary types in the order they were added), of the
// active main menu's assembly at start, and of the program icon's file.
#include "shell/desktop/tools_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/client_sessions.h"
#include "data/companies.h"
#include "platform/gui/application.h"
#include "platform/gui/pictures.h"
#include "shell/desktop/module_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv::test {
namespace {

// Collects the ids of the direct sons, in menu order; grandsons are not visited. Each son has to
// be an O_Menu_Item, because the result of the cast is used at once.
std::vector<std::string> son_ids(const plat::Menu_Item& parent) {
    std::vector<std::string> out;
    for (int i = 0; i < parent.Count(); ++i)
        out.push_back(dynamic_cast<O_Menu_Item*>(parent.Items(i))->Id());
    return out;
}

// A database of company "001" with the modules 00, SA, ST and a consolidation module CN in use.
class Tools_Menu : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure has
        // to be asked for here before the session is used.
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        for (const char* id : {"00", "SA", "ST", "CN"}) {
            auto* module = new O_Module(sid_, id);
            // The Arabic name comes first here, while Add_Menu_Item below takes the Latin caption
            // before the Arabic one. The periods captions checked later are built from these two
            // names.
            module->Module_Name().Assign(std::string("ع") + id, std::string("Module ") + id);
            module->F_Periods_Form_Name = std::string(id) + "_PERIODS_FORM";
            // CN is in use like the others but marked as consolidation, which is what should keep
            // it out of the periods entries.
            module->F_Consolid_Module = Bool_To_Logic(std::string_view(id) == "CN");
            // Only SA is initialised: its menu stands alone in the active menu.
            module->F_Init_Flag = Bool_To_Logic(std::string_view(id) == "SA");
            Modules_List().Add(module);
            Add_Active_Module_Id(id);
        }
        // The parameter starts switched off, so a test that wants the user sites entry has to set
        // it before building the menu.
        Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_False);
        menu->f_session_id = sid_;
        // This id decides the form of the _PERIODS entry itself: with SA it is SA_PERIODS_FORM,
        // whatever other modules are in use.
        menu->FModule_Id = "SA";
        menu->Add_Menu_Item("SA_FILES", "", 0, "", "", "Files", "ملفات");
        // The son keeps SA_FILES from being an empty top entry, so it survives the removal of
        // empty tops when the start sequence is tested.
        menu->Add_Menu_Item("SA_ITEMS", "SA_FILES", 0, "", "SA_ITEMS_FORM", "Items", "أصناف");
    }
    // Undoes the state shared across tests. The active main menu is unset before the menu object
    // is destroyed, so the global setting never refers to a dead menu, and the database is closed
    // down last.
    void TearDown() override {
        Active_Module_Ids().clear();
        Set_Active_Main_Menu(nullptr);
        Loaded_Main_Menus().Clear();
        menu.reset();
        Db_Test::TearDown();
    }

    // Writes the row straight into the table, so it must be called before the menu is built. The
    // company defaults to the one whose menu is tested.
    void dict_type(const char* id, const char* data_type, const char* date, const char* time,
                   const char* comp = "001") {
        insert_row("S_DICT_TYPE_TBL", {{"COMP_ID", comp},
                                       {"DICT_TYPE_ID", id},
                                       {"DATA_TYPE", data_type},
                                       {"ADD_DATE", date},
                                       {"ADD_TIME", time}});
    }

    // An unknown id records a test failure and yields a shared blank entry instead of a null
    // reference, so the checks that follow still run and report. To assert that an entry is
    // absent, call Get_Menu_Item directly.
    const O_Menu_Item& item(std::string_view id) const {
        const O_Menu_Item* found = menu->Get_Menu_Item(id);
        EXPECT_NE(found, nullptr) << id;
        static const plat::Owned<O_Menu_Item> none{plat::Make<O_Menu_Item>(nullptr)};
        return found ? *found : *none;
    }

    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
};

TEST_P(Tools_Menu, EntriesComeInTheirOrderWithTheirValues) {
    // The rows go in out of date order: SIZE (15 January) should come first, then SHAPE and COLOR,
    // which share 1 March and differ only by time, 08:30 before 09:00. WEIGHT has another data
    // type and OTHER another company; both carry the earliest date, so they would head the list if
    // they were not filtered out.
    dict_type("COLOR", "C", "2026-03-01", "09:00:00");
    dict_type("SIZE", "C", "2026-01-15", "10:00:00");
    dict_type("SHAPE", "C", "2026-03-01", "08:30:00");
    dict_type("WEIGHT", "N", "2026-01-01", "08:00:00");
    dict_type("OTHER", "C", "2026-01-01", "08:00:00", "002");
    Build_Tools_Menu(*menu);

    EXPECT_EQ(son_ids(menu->Items()), (std::vector<std::string>{"SA_FILES", "_TOOLS_DEF"}));
    const O_Menu_Item& tools = item("_TOOLS_DEF");
    EXPECT_EQ(tools.F_Order, 9000);
    // List_order matches the place among the top entries counted from one: SA_FILES is first, this
    // one second. It is separate from the F_Order of 9000.
    EXPECT_EQ(tools.List_order, 2);
    EXPECT_EQ(tools.Access_Type(), ALL_ACCESS);
    EXPECT_EQ(tools.Raw_LCaption(), Get_LCaption_Text("S_SM_TOOLS", ""));
    // The sons do not follow F_Order: _SYS_ABOUT has order 100 and still stands first, ahead of
    // _SEP_LINE_1 with 4.
    EXPECT_EQ(son_ids(tools),
              (std::vector<std::string>{"_SYS_ABOUT", "_GEN_SYS_CONFIG", "_GEN_SECURITY",
                                        "_SEP_LINE_1", "_PERIODS", "_GEN_FORMAT", "_REPORTS",
                                        "_TRANS_LOG", "_REC_APPROVAL", "_MENU_GRP_DEF"}));
    // Without the site parameter there is no user sites entry.
    EXPECT_EQ(son_ids(item("_GEN_SECURITY")),
              (std::vector<std::string>{"_SECURITY", "_USER_MODULES_SECURITY", "_GROUP_SECURITY",
                                        "_GROUP_MODULES_SECURITY", "_USER_PASSWORD",
                                        "_DICT_DATA_SECURITY", "_DICT_DATA_USER_SECURITY",
                                        "_LOC_PASSWORD", "_Q_USER_PERM"}));
    EXPECT_EQ(
        son_ids(item("_GEN_FORMAT")),
        (std::vector<std::string>{"_ID_FORMAT", "_VOUCHERS_FORMAT", "_DICT_PROP", "_DICT_TYPE",
                                  "_DICT_VAL", "_EXTRA_DATA_DEF", "_DICT_OBJ_GRP"}));
    EXPECT_EQ(son_ids(item("_REC_APPROVAL")),
              (std::vector<std::string>{"_APPROVE_GRP", "_DICT_USERS_LEVEL", "_DICT_GRP_LEVEL",
                                        "_CLOSE_REC", "_REC_APPROVAL_LEVEL_REP",
                                        "_REC_APPROVAL_USER_LEVEL_REP"}));

    struct Case {
        const char* id;
        const char* father;
        int order;
        const char* form_id;
        const char* caption_id;
        T_Access_Type access;
    };
    // A sample across the groups and access types. An empty caption_id means the entry carries no
    // caption id. The separator has no form and NO_ACCESS, yet is still expected to be enabled.
    const Case cases[] = {
        {"_SYS_ABOUT", "_TOOLS_DEF", 100, "ABOUT_FORM", "S_SM_ABOUT", ALL_ACCESS},
        {"_USER_MODULES_SECURITY", "_GEN_SECURITY", 2, "User_Modules_Perm", "S_SM_USER_MODULES_SEC",
         PROCESS_ACCESS},
        {"_Q_USER_PERM", "_GEN_SECURITY", 8, "Q_SYS_USER_PERM", "S_SM_USER_PERM_REP",
         REPORT_ACCESS},
        {"_SEP_LINE_1", "_TOOLS_DEF", 4, "", "", NO_ACCESS},
        {"_PERIODS", "_TOOLS_DEF", 5, "SA_PERIODS_FORM", "S_SM_PERIODS", PROCESS_ACCESS},
        {"_DICT_VAL", "_GEN_FORMAT", 10, "O_DICT_VAL_FORM", "S_SM_DICT_CODES", READ_WRITE_ACCESS},
        {"_TRANS_LOG_SUMMARY_REP", "_TRANS_LOG", 8, "Q_TRANS_Log_SUMMARY", "", REPORT_ACCESS},
        {"_MENU_GRP_DEF", "_TOOLS_DEF", 20, "Menu_Group_DEF_Form", "", PROCESS_ACCESS},
    };
    for (const Case& c : cases) {
        const O_Menu_Item& entry = item(c.id);
        EXPECT_EQ(entry.FFather_Id, c.father) << c.id;
        // The father is checked twice, as a stored id and as a link in the tree, since the two
        // could disagree.
        EXPECT_EQ(entry.Father_Menu(), menu->Get_Menu_Item(c.father)) << c.id;
        EXPECT_EQ(entry.F_Order, c.order) << c.id;
        EXPECT_EQ(entry.f_form_id, c.form_id) << c.id;
        EXPECT_EQ(entry.FCaption_Id, c.caption_id) << c.id;
        EXPECT_EQ(entry.Access_Type(), c.access) << c.id;
        EXPECT_TRUE(entry.Enabled()) << c.id;
    }
    EXPECT_EQ(item("_SYS_ABOUT").Raw_LCaption(), Get_LCaption_Text("S_SM_ABOUT", ""));
    // Pins the caption to a literal; the check above only compares the entry with the same lookup.
    EXPECT_EQ(Get_Caption_Text(LATIN, "S_SM_ABOUT", "x"), "About");
    EXPECT_TRUE(item("_SEP_LINE_1").Is_Separator());
    // The trailing space belongs to the caption.
    EXPECT_EQ(item("_TRANS_LOG_REMOVE").Raw_LCaption(), "Delete Transaction Log ");
    EXPECT_EQ(item("_Saved_Report").FDict_Id, "S_SAVED_REP");

    // One periods entry per module in use: not "00", not the consolidation module.
    EXPECT_EQ(son_ids(item("_PERIODS")), (std::vector<std::string>{"_PERIODS_SA", "_PERIODS_ST"}));
    const O_Menu_Item& st = item("_PERIODS_ST");
    EXPECT_EQ(st.f_form_id, "ST_PERIODS_FORM");
    // The entry runs under its own module, although the menu belongs to SA.
    EXPECT_EQ(st.FRunning_Module_Id, "ST");
    EXPECT_EQ(st.Access_Type(), PROCESS_ACCESS);
    // A fixed text followed by the module's name in the same language; the leading and inner
    // spaces count.
    EXPECT_EQ(st.LCaption(), "  Working Periods -  Module ST");
    EXPECT_EQ(st.ACaption(), "  فترات  -  عST");

    // The company's code-list types, by the date and time they were added.
    EXPECT_EQ(son_ids(item("_DICT_VAL")),
              (std::vector<std::string>{"DICT_SIZE", "DICT_SHAPE", "DICT_COLOR"}));
    // The entry id is the type id behind "DICT_", while the form parameter keeps the bare id as a
    // name;value pair: SHAPE gives DICT_SHAPE and DICT_TYPE_ID;SHAPE.
    const O_Menu_Item& shape = item("DICT_SHAPE");
    EXPECT_EQ(shape.FDict_Id, "DICT_SHAPE");
    EXPECT_EQ(shape.F_Form_Param, "DICT_TYPE_ID;SHAPE");
    EXPECT_EQ(shape.Access_Type(), READ_WRITE_ACCESS);
    EXPECT_EQ(shape.FFather_Id, "_DICT_VAL");
}

TEST_P(Tools_Menu, TheSiteParameterAddsTheUserSitesEntry) {
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_True);
    Build_Tools_Menu(*menu);
    const O_Menu_Item& sites = item("_USER_SITES");
    EXPECT_EQ(sites.Father_Menu(), &item("_GEN_SECURITY"));
    EXPECT_EQ(sites.f_form_id, "O_USER_SITES");
    EXPECT_EQ(sites.Access_Type(), PROCESS_ACCESS);
    // A condition that matches no type returns 0 and leaves _DICT_VAL without sons.
    EXPECT_EQ(Add_Dict_Type_Menus(*menu, "_DICT_VAL", "DICT_TYPE_ID='NONE'"), 0);
    EXPECT_EQ(item("_DICT_VAL").Count(), 0);
}

TEST_P(Tools_Menu, StartLoadsModuleMenusThenToolsThenTheSystemRows) {
    // Drops the four modules registered by SetUp, so that only 00 and SA take part in the start.
    Active_Module_Ids().clear();
    Add_Active_Module_Id("00");
    Add_Active_Module_Id("SA");
    // The loaded menu of SA: a section with an entry and an empty one.
    auto* sa_menu = plat::Make<o_main_menu>(nullptr);
    sa_menu->FId = "SA";
    sa_menu->FModule_Id = "SA";
    sa_menu->F_Comp_Id = "001";
    sa_menu->f_session_id = sid_;
    sa_menu->Add_Menu_Item("SA_SALES", "", 0, "", "", "Sales", "مبيعات");
    sa_menu->Add_Menu_Item("SA_INVOICE", "SA_SALES", 0, "", "SA_INV", "Invoice", "فاتورة");
    sa_menu->Add_Menu_Item("SA_EMPTY", "", 0, "", "", "Empty", "فارغ");
    // The list takes the raw pointer; the test does not delete the menu, and TearDown clears the
    // list.
    Loaded_Main_Menus().Add(sa_menu);
    // Rows of module "00": one hides a Tools entry, one renames another.
    O_Flds hide;
    hide.Add_Text_Fld("MENU_ID", "_MENU_GRP_DEF");
    hide.Add_Logic_Fld("VISIBLE", Logic_False);
    // Both rows must be stored before Load_Module_Menus runs. They name entries of the Tools menu,
    // so they can only take effect once Tools has been added.
    ASSERT_EQ(Save_Menu_Row(sid_, "00", "SA", hide), 0);
    O_Flds rename;
    rename.Add_Text_Fld("MENU_ID", "_TRANS_LOG");
    rename.Add_Text_Fld("LCAPTION", "User Log");
    rename.Add_Logic_Fld("VISIBLE", Logic_True);
    ASSERT_EQ(Save_Menu_Row(sid_, "00", "SA", rename), 0);

    // Clears the id set by SetUp, so that finding SA afterwards proves the load filled it in. FId
    // and F_Comp_Id were never set on this menu.
    menu->FModule_Id.clear();
    // The load call receives no menu, so the one to fill has to be made active first.
    Set_Active_Main_Menu(menu.get());
    ASSERT_EQ(Load_Module_Menus(sid_, ""), 0);
    EXPECT_EQ(menu->FId, "SA");
    EXPECT_EQ(menu->FModule_Id, "SA");
    EXPECT_EQ(menu->F_Comp_Id, "001");
    // The empty tops (the menu's own and the module's) are gone before Tools was added.
    EXPECT_EQ(son_ids(menu->Items()),
              (std::vector<std::string>{"SA_FILES", "SA_SALES", "_TOOLS_DEF"}));
    // Asked of the menu directly, because item() would count the missing entry as a failure.
    EXPECT_EQ(menu->Get_Menu_Item("_MENU_GRP_DEF"), nullptr);
    EXPECT_EQ(item("_TRANS_LOG").LCaption(), "User Log");
    EXPECT_EQ(item("_PERIODS").f_form_id, "SA_PERIODS_FORM");
}

// Each TEST_P above runs once per backend, so the order and filtering of the types are checked on
// both.
INSTANTIATE_TEST_SUITE_P(Backends, Tools_Menu, ::testing::Values("sqlite", "mariadb"));

// The icon file of a module under the working folder's pictures.
class Program_Icon : public ::testing::Test {
protected:
    void SetUp() override {
        // Removes what an earlier run with the same process id may have left; a leftover icon
        // would break the missing-file check.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Set_Session_Path(Default_Session_Id(), folder_);
    }
    void TearDown() override {
        // The application object outlives the test, so its icon is emptied again.
        plat::Application::Instance()->set_Icon(plat::Picture());
        std::filesystem::remove_all(folder_);
    }

    Startup startup_;
    // The process id keeps parallel runs apart. The closing slash is needed because file names are
    // appended directly to this path.
    const std::string folder_ =
        (std::filesystem::temp_directory_path() / ("icon_" + std::to_string(getpid()))).string() +
        "/";
};

TEST_F(Program_Icon, AMissingFileLeavesTheIconAndASavedOneIsLoaded) {
    const std::string sid = Default_Session_Id();
    EXPECT_EQ(Program_Icon_File_Name(sid, "SA"), folder_ + "IMAGES/PROG/SA.ico");
    plat::Application& app = *plat::Application::Instance();
    EXPECT_EQ(Load_Program_Icon(sid, "SA"), -1179);
    EXPECT_TRUE(app.Icon().Empty());

    plat::Bitmap bitmap(16, 16);
    plat::Picture icon;
    ASSERT_TRUE(icon.Assign_Icon(bitmap, plat::Color(0)));
    app.set_Icon(icon);
    // SetUp creates only the top folder, so saving has to create IMAGES/PROG as well for the file
    // to exist.
    ASSERT_EQ(Save_Program_Icon(sid, "SA"), 0);
    ASSERT_TRUE(std::filesystem::exists(folder_ + "IMAGES/PROG/SA.ico"));
    // Emptying the icon first means the width of 16 can only come from the saved file.
    app.set_Icon(plat::Picture());
    EXPECT_EQ(Load_Program_Icon(sid, "SA"), 0);
    EXPECT_EQ(app.Icon().Width(), 16);
}

}  // namespace
}  // namespace qzv::test
