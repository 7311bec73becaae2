// Tests of choosing an entry of the active main menu (both databases, the rights read from the
// tables): the administrator-only forms refused to other users, also when opened by id; an
// entry with sub-items, the application's check and a named event; a new or the open form; the
// master dictionary's form; no permission flag; the rights, caption and parameter a form takes;
// the external module program found and started with its parameter file.
#include "shell/desktop/active_menu_items.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/class_registry.h"
#include "shell/admin_only_forms.h"
#include "shell/desktop/module_programs.h"
#include "shell/security_records.h"
#include "tests/program_folder_lock.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/timers.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_opening.h"

namespace qzv::test {
namespace {

namespace fs = std::filesystem;

// A data-entry form that counts its instances and notes the pauses it was made in.
class Menu_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Create() override {
        O_Form::Create();
        made.emplace_back(this, Alive_Token());
        timer_ran = Find_Timer("")->is_timer_running();
        mail_on = Main_Sys_Params().use_Bareed();
    }
    static inline std::vector<std::pair<Menu_Form*, std::weak_ptr<const int>>> made;
    static inline bool timer_ran = false;
    static inline T_Logic mail_on = Logic_False;
};

class Active_Menu_Items : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().main_module_id = "SA";
        Set_Message_Presenter(&shown);
        Menu_Form::made.clear();
        for (const char* id : {"SECURITY_FORM", "B_ITEMS", "B_PRICES"})
            plat::Class_Registry::Global().Register(
                std::string("T") + id, [id](plat::Component* owner) -> plat::Component* {
                    auto* form = plat::Make<Menu_Form>(owner);
                    form->set_Name(id);
                    return form;
                });
        insert_row("S_USER_TBL", {{"OBJ_TYPE", "U"}, {"USER_ID", "CLERK"}, {"USER_TYPE", "N"}});
        for (const char* module : {"SA", "GL"}) {
            const std::string user = std::string(module) + "_SUPER";
            insert_row("S_USER_TBL", {{"OBJ_TYPE", "U"}, {"USER_ID", user}, {"USER_TYPE", "N"}});
            insert_row("S_MODULE_USER_TBL", {{"MODULE_ID", module},
                                             {"COMP_ID", "NO"},
                                             {"OBJ_TYPE", "U"},
                                             {"USER_ID", user},
                                             {"USER_TYPE", "M"}});
        }
        add_dict("ITEMS")->Add_Module_Form("SA", "B_ITEMS");
        add_dict("ITEMS_COPY")->F_Master_Dict_Id = "ITEMS";
        add_dict("LEDGER");
        // The session's entry takes its module from its stored row, which the test leaves out.
        Get_Dict_By_Id(sid_, "LEDGER")->F_Module_Id = "GL";
        menu = Make_Active_Main_Menu();
        menu->FModule_Id = "SA";
        menu->F_Comp_Id = "001";
        menu->f_session_id = sid_;
        menu->set_Language(LATIN);
        login_as("CLERK");
    }
    void TearDown() override {
        for (auto& [form, alive] : Menu_Form::made)
            if (!alive.expired()) form->Free();
        Menu_Form::made.clear();
        Free_Active_Main_Menu();
        for (const char* id : {"TSECURITY_FORM", "TB_ITEMS", "TB_PRICES"})
            plat::Class_Registry::Global().Unregister(id);
        Get_Module_Dict_List().clear_data();
        Set_Message_Presenter(nullptr);
        Main_Data().main_module_id.clear();
        Current_User().SetId("");
        Current_User().F_Local_User_Type = utNORMAL_USER;
        Current_User().F_Security_Groups.clear_data();
        Current_User().F_Modules_Security.clear_data();
        Db_Test::TearDown();
    }

    O_Dict* add_dict(const char* id) {
        auto dict = New_Dict(id);
        O_Dict* kept = dict.get();
        Get_Module_Dict_List().Add(dict.release());
        return kept;
    }
    void login_as(const char* user) {
        Set_Session_User_Id(sid_, user);
        ASSERT_EQ(Login_Session_User(sid_), 0) << user;
    }
    // An entry of the menu opening the form, with the permission letters.
    O_Menu_Item* entry(const char* id, const char* form_id, const char* letters = "AUDVP",
                       const char* father = "") {
        O_Menu_Item* item = menu->Add_Menu_Item(id, father, 0, "", form_id, std::string("L ") + id,
                                                std::string("A ") + id);
        item->Perm().set_astext(letters);
        return item;
    }
    // The live forms of the test's classes.
    static std::vector<Menu_Form*> live_forms() {
        std::vector<Menu_Form*> forms;
        for (auto& [form, alive] : Menu_Form::made)
            if (!alive.expired()) forms.push_back(form);
        return forms;
    }
    bool last_message_is(int number) { return shown.last_holds(std::to_string(number)); }

    O_Active_Main_Menu* menu = nullptr;
    Recorded_Messages shown;
};

TEST_P(Active_Menu_Items, AdministratorOnlyFormsNeedAnAdministratorOrASuperUserOfTheProgram) {
    EXPECT_TRUE(Is_Admin_Only_Form(" security_form "));
    EXPECT_TRUE(Is_Admin_Only_Form("Change_Loc_Password_Form"));
    EXPECT_FALSE(Is_Admin_Only_Form("B_ITEMS"));
    EXPECT_NE(dynamic_cast<O_Active_Menu_Item*>(entry("SECURITY", "security_form")), nullptr);
    // Nothing tells the rights of a form opened by id: past the check it answers -1123.
    const T_Form_Perms_Source kept = Set_Form_Perms_Source(nullptr);
    const struct {
        const char* user;
        bool allowed;
    } cases[] = {{"CLERK", false}, {"GL_SUPER", false}, {"SA_SUPER", true}, {"ADMIN", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        login_as(c.user);
        Menu_Form::made.clear();
        menu->Get_Menu_Item("SECURITY")->Click();
        EXPECT_EQ(live_forms().size(), c.allowed ? 1U : 0U);
        EXPECT_EQ(last_message_is(-1101), !c.allowed);
        for (Menu_Form* form : live_forms()) form->Free();
        std::string key;
        EXPECT_EQ(
            Open_Form_By_Form_Id(sid_, LATIN, "SA", key, "", "", "security_form", "001", "SA"),
            c.allowed ? -1123 : -1101);
        EXPECT_EQ(last_message_is(-1101), !c.allowed);
        EXPECT_EQ(Check_Admin_Only_Form(sid_, "B_ITEMS"), Logic_True);
    }
    Set_Form_Perms_Source(kept);
}

TEST_P(Active_Menu_Items, AClickRunsOnlyWhatTheCheckTheSubItemsAndTheNamedEventLet) {
    O_Menu_Item* files = entry("FILES", "B_ITEMS");
    O_Menu_Item* prices = entry("PRICES", "B_PRICES", "AUDVP", "FILES");
    files->Click();  // a section does nothing, even with a form id
    EXPECT_TRUE(live_forms().empty());

    std::vector<std::string> asked;
    const T_Process_Menu_Handler kept = Set_Process_Menu_Handler([&](O_Menu_Item& item) {
        asked.push_back(item.Id());
        return Logic_False;
    });
    prices->Click();
    EXPECT_EQ(asked, std::vector<std::string>{"PRICES"});
    EXPECT_TRUE(live_forms().empty());
    Set_Process_Menu_Handler(kept);

    int event_result = 0;
    int events = 0;
    Get_Event_List().add_obj_err_event("b_prices", [&](plat::Component* sender, int& error) {
        EXPECT_EQ(sender, prices);
        ++events;
        error = event_result;
    });
    prices->Click();  // the event answers 0: no form
    EXPECT_TRUE(live_forms().empty());
    event_result = 5;  // a failing event lets the form be tried
    prices->Click();
    EXPECT_EQ(events, 2);
    EXPECT_EQ(live_forms().size(), 1U);
}

TEST_P(Active_Menu_Items, ANewFormEachTimeOrTheOpenOneWithTimersAndMailPaused) {
    Get_Default_Timer();
    Main_Sys_Params().set_use_Bareed(Logic_True);
    O_Menu_Item* items = entry("ITEMS", "b_items");
    items->Click();
    items->Click();
    EXPECT_EQ(live_forms().size(), 1U);  // the open one is brought
    EXPECT_FALSE(Menu_Form::timer_ran);
    EXPECT_EQ(Menu_Form::mail_on, Logic_False);
    EXPECT_TRUE(Get_Default_Timer()->is_timer_running());
    EXPECT_EQ(Main_Sys_Params().use_Bareed(), Logic_True);
    EXPECT_NE(Trace_List().text().find("fire form b_items"), std::string::npos);
    EXPECT_NE(Trace_List().text().find("form is showed  b_items"), std::string::npos);
    items->f_new_from = Logic_True;
    items->Click();
    items->Click();
    EXPECT_EQ(live_forms().size(), 3U);
    for (Menu_Form* form : live_forms()) EXPECT_TRUE(form->Visible());
    Main_Sys_Params().set_use_Bareed(Logic_False);
}

TEST_P(Active_Menu_Items, WithoutItsOwnFormTheMasterDictionarysFormForTheModuleOpens) {
    O_Menu_Item* copy = entry("COPY", "B_MISSING");
    copy->FDict_Id = "ITEMS_COPY";
    EXPECT_EQ(copy->Fire_Form(), 0);
    ASSERT_EQ(live_forms().size(), 1U);
    EXPECT_EQ(live_forms()[0]->Name(), "B_ITEMS");
    O_Menu_Item* none = entry("NONE", "B_MISSING");
    none->FDict_Id = "LEDGER";  // no master entry
    EXPECT_EQ(none->Fire_Form(), 1456);
    none->Click();  // nor a program: no form, and the operator is told it is not there yet
    EXPECT_EQ(live_forms().size(), 1U);
    EXPECT_EQ(shown.texts.size(), 1U);
    EXPECT_TRUE(last_message_is(-1242));
}

TEST_P(Active_Menu_Items, AnEntryWithoutAnyPermissionFlagShowsNoFormAndNoProgram) {
    O_Menu_Item* items = entry("ITEMS", "B_ITEMS", "");
    EXPECT_EQ(items->Fire_Form(), 0);
    EXPECT_TRUE(last_message_is(-1088));
    EXPECT_TRUE(live_forms().empty());  // the form made for it is freed
    EXPECT_EQ(Menu_Form::made.size(), 1U);
}

TEST_P(Active_Menu_Items, TheFormTakesTheEntrysRightsValuesCaptionAndParameter) {
    O_Menu_Item* items = entry("ITEMS", "B_ITEMS", "V");
    items->FGroup_Id = "G7";
    items->set_HelpContext(42);
    items->F_Form_Param = "STORE=S1";
    const struct {
        const char* user;
        bool full;
    } cases[] = {{"CLERK", false}, {"GL_SUPER", false}, {"SA_SUPER", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        login_as(c.user);
        for (Menu_Form* form : live_forms()) form->Free();
        items->Click();
        ASSERT_EQ(live_forms().size(), 1U);
        Menu_Form& form = *live_forms()[0];
        EXPECT_EQ(form.get_perm_item(ptDISP_PERM), Logic_True);
        EXPECT_EQ(form.get_perm_item(ptDEL_PERM), Bool_To_Logic(c.full));
        EXPECT_EQ(form.Owner_Module_Id(), "SA");
        EXPECT_EQ(form.Module_Id(), "SA");
        EXPECT_EQ(form.Group_Id(), "G7");
        EXPECT_EQ(form.HelpContext(), 42);
        EXPECT_EQ(form.Language(), LATIN);
        EXPECT_EQ(form.Title().AText(), "A ITEMS");
        EXPECT_EQ(form.Title().LText(), "L ITEMS");
        EXPECT_EQ(form.Form_Param(), "STORE=S1");
        EXPECT_EQ(form.session_id(), sid_);
        EXPECT_TRUE(form.release_On_Close());
    }
    // A form with a parameter of its own keeps it.
    live_forms()[0]->set_Form_Param("STORE=S2");
    items->Click();
    EXPECT_EQ(live_forms()[0]->Form_Param(), "STORE=S2");
}

// The external programs: scripts in the forms folder, each writing its argument to a file.
class Module_Programs : public Active_Menu_Items {
protected:
    void SetUp() override {
        Active_Menu_Items::SetUp();
        fs::create_directories(Module_Forms_Folder());
    }
    void TearDown() override {
        for (const std::string& file : made_files) fs::remove(file);
        Active_Menu_Items::TearDown();
    }
    // An executable script of the name in the forms folder.
    std::string program(const std::string& name) {
        const std::string file = Module_Forms_Folder() + name;
        std::ofstream(file) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << folder_ << name << ".arg'\n";
        fs::permissions(file, fs::perms::owner_all);
        made_files.push_back(file);
        return file;
    }
    // What the script of the name was given; empty when it did not run within five seconds.
    std::string argument_of(const std::string& name) const {
        const std::string file = folder_ + name + ".arg";
        for (int i = 0; i < 500 && !fs::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text;
        for (int i = 0; i < 100 && text.empty(); ++i) {
            std::ifstream in(file);
            std::getline(in, text);
            if (text.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }
    std::vector<std::string> made_files;
    // The forms folder is the program's, shared by the test program's shards.
    test::Program_Folder_Lock folder_lock_;
};

TEST_P(Module_Programs, TheProgramIsLookedForInItsOrder) {
    O_Menu_Item* item = entry("EXT", "P_EXT");
    item->FDict_Id = "LEDGER";
    const std::string by_form = program("p_ext"), by_dict = program("LEDGER.exe"),
                      by_module = program("SAModule"), by_dict_module = program("GLModule.exe");
    const std::string ledger_module = program("LEDGER_MOD");
    const std::pair<std::string, std::string> steps[] = {
        {by_form, ""}, {by_dict, by_form}, {by_module, by_dict}, {by_dict_module, by_module}};
    for (const auto& [expected, removed] : steps) {
        if (!removed.empty()) fs::remove(removed);
        EXPECT_EQ(Find_Module_Program(*item), expected);
    }
    fs::remove(by_dict_module);
    EXPECT_EQ(Find_Module_Program(*item), "");
    // A named program only, in the forms folder when the name has no folder.
    program("p_ext");
    item->F_Exe_Name = "LEDGER_MOD.EXE";
    EXPECT_EQ(Find_Module_Program(*item), ledger_module);
    item->F_Exe_Name = "MISSING.EXE";
    EXPECT_EQ(Find_Module_Program(*item), "");
    item->F_Exe_Name = Module_Forms_Folder() + "p_ext";
    EXPECT_EQ(Find_Module_Program(*item), by_form);
}

TEST_P(Module_Programs, TheProgramStartsWithItsParameterFile) {
    O_Menu_Item* item = entry("EXT", "P_EXT", "VP");
    item->FDict_Id = "LEDGER";  // an entry of module GL under a menu of module SA
    item->F_Form_Param = "MODE=1";
    program("P_EXT");
    item->Click();
    const std::string param_file = argument_of("P_EXT");
    ASSERT_FALSE(param_file.empty());
    made_files.push_back(param_file);
    EXPECT_EQ(fs::path(param_file).parent_path(), fs::path(Module_Forms_Folder() + "TMP"));
    EXPECT_EQ(fs::path(param_file).filename().string().substr(0, 3), "Tmp");
    struct stat info {};
    ASSERT_EQ(stat(param_file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    std::ifstream in(param_file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "MODULE_ID=GL\nOWNER_MODULE_ID=SA\nCOMP_ID=001\nUSER_ID=CLERK\nPATH=" +
                  Get_Session_Path(sid_) + "\nLANGUAGE=1\nLANG_MODE=2\n" +
                  "FORM_PARAM=MODE=1\nDICT_ID=LEDGER\nFORM_ID=P_EXT\nPERM=VP" +
                  "\nUSER_TYPE=N\nCONSOLED_COMP_ID=" + Get_Session_Consolid_Comp_Id(sid_) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Backends, Active_Menu_Items, ::testing::Values("sqlite", "mariadb"));
INSTANTIATE_TEST_SUITE_P(Backends, Module_Programs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
