// The record load, clear and moves of the dictionary-driven form on SQLite and MariaDB, with a
// form built in code over a master table of items keyed by a type and an id: the load of an
// existing record and of a new code after it, secured, posted and system-owned records, a
// hand-typed automatic number, the clear from a control on, moves that compare only the last
// key, the tool bar's move buttons, keys and filters holding quotes and semicolons, and the
// template dialog: its start, the search and check of the code to load from, and a template
// loaded as a new record.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/permissions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/page_control.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/template_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// A form that records the state its tool-bar buttons were given.
class Button_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    using O_Form::set_Panel;
    void Set_Button_Status(std::string_view button_id, T_Logic on) override {
        buttons[std::string(button_id)] = on;
    }
    // "1" when each of save, modify and delete was last switched on ("" when never).
    std::string data_buttons() const {
        std::string out;
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"}) {
            const auto at = buttons.find(id);
            out += at == buttons.end() ? '-' : at->second;
        }
        return out;
    }
    std::map<std::string, T_Logic> buttons;
};

class Form_Records : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        make_module_tables(module_, "TR", {&items_table});
        if (HasFatalFailure()) return;
        auto dict = New_Dict("T_ITEM");
        dict->set_Fld_Names_Arab("ITEM_ID");
        dict->set_master_Table_Info_Name("T_ITEMS_TBL");
        Get_Module_Dict_List().Add(dict.release());

        form_.reset(plat::Make<Button_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->SetBounds(0, 0, 600, 400);
        form_->set_Dict_ID("T_ITEM");
        form_->set_Master_Table_Info(Table_Info_By_Name("T_ITEMS_TBL"));
        type_ = control("ITEM_TYPE", 0);
        type_->set_Tbl_Key_Order(1);
        key_ = control("ITEM_ID", 1);
        key_->set_Tbl_Key_Order(2);
        key_->set_Dict_ID("T_ITEM");
        key_->Load_From_Dict();
        key_->set_Validate_key(Logic_True);
        name_ = control("ANAME", 2);
        name_->set_Saved2Disk(true);
        slave_ = control("LNAME", 3);
        // Its master holds no value: initialising it empties it.
        control("MASTER_ID", 4);
        slave_->set_Master_Ctrl_ID("MASTER_ID");
        // Every right: the record buttons follow the record state alone.
        O_Perms perms;
        perms.Set_Full_Permission();
        form_->assign_perm(perms);
    }
    void TearDown() override {
        form_.reset();
        Get_Module_Dict_List().clear_data();
        Main_Data().User_Dict_Security.clear();
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys("T_ITEMS_TBL"));
        module_.reset();
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Db_Test::TearDown();
    }

    test::Test_Control* control(const char* field, int tab_order) {
        auto* c = plat::Make<test::Test_Control>(form_.get());
        c->set_Parent(form_.get());
        c->SetBounds(10, 10 + 30 * tab_order, 200, 24);
        c->set_Name(std::string("C_") + field);
        c->set_ID(field);
        c->set_Fld_Name(field);
        c->set_TabOrder(static_cast<std::int16_t>(tab_order));
        return c;
    }
    void item(const std::string& type, const std::string& id, const std::string& name,
              const std::string& owner = "", const std::string& posted = "0") {
        insert_row("T_ITEMS_TBL", {{"ITEM_TYPE", type},
                                   {"ITEM_ID", id},
                                   {"ANAME", name},
                                   {"LNAME", "L" + name},
                                   {"REC_OWNER", owner},
                                   {"POSTED", posted}});
    }
    // The key typed and validated through the form's key path.
    int load(const std::string& type, const std::string& id) {
        type_->set_AsText(type);
        key_->set_AsText(id);
        return form_->Valid_Id(key_);
    }
    bool shown(int number) const {
        for (const std::string& text : presenter_.shown)
            if (text.find(std::to_string(-number)) != std::string::npos) return true;
        return false;
    }

    static inline const T_System_Table items_table{
        "T_ITEMS_TBL",
        SYS_DB_TYPE,
        "TI",
        {"ITEM_TYPE;C;10", "ITEM_ID;C;20", "ANAME;C;50", "LNAME;C;50", "REC_OWNER;C;1",
         "POSTED;C;1", "CLOSE_LEVEL;N", "IS_TEMPLATE;C;1", "HELD;C;1", "VOID;C;1"},
        {"ITEM_TYPE;ITEM_ID"}};

    std::unique_ptr<O_Table_Module> module_;
    test::Recording_Presenter presenter_;
    plat::Owned<Button_Form> form_;
    test::Test_Control* type_ = nullptr;
    test::Test_Control* key_ = nullptr;
    test::Test_Control* name_ = nullptr;
    test::Test_Control* slave_ = nullptr;
};

TEST_P(Form_Records, AnExistingRecordLoadsAndANewCodeAfterItClearsWhatFollowsTheKey) {
    item("T", "A1", "first");
    EXPECT_EQ(form_->Valid_Id(key_), 0);  // an empty key that is not numbered: nothing read
    EXPECT_EQ(form_->RecExist(), Logic_False);

    ASSERT_EQ(load("T", "A1"), 0);
    EXPECT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(name_->AsText(), "first");
    EXPECT_FALSE(Is_Empty_Text(form_->Record_Key()));
    EXPECT_EQ(form_->Current_Flds().get_text("ANAME"), "first");
    EXPECT_EQ(form_->form_param_list().get_param_text("S_SERIAL"), form_->Record_Key());
    EXPECT_EQ(form_->data_buttons(), "011");  // an existing record: modify and delete

    // From the existing record to a new code: the controls after the key and those with a
    // master control are initialised; the type before the key stays.
    slave_->set_AsText("kept?");
    ASSERT_EQ(load("T", "NEW1"), 0);
    EXPECT_EQ(form_->RecExist(), Logic_False);
    EXPECT_EQ(type_->AsText(), "T");
    EXPECT_EQ(name_->AsText(), "");
    EXPECT_EQ(slave_->AsText(), "");
    // From one new code to another nothing is cleared.
    name_->set_AsText("typed");
    ASSERT_EQ(load("T", "NEW2"), 0);
    EXPECT_EQ(name_->AsText(), "typed");
}

TEST_P(Form_Records, SystemOwnedRecordsAreShownWithTheirDataButtonsOff) {
    struct Case {
        const char* owner;
        int error;
    };
    for (const Case& k : {Case{"S", -1164}, Case{"O", -1167}, Case{"C", -1161}, Case{"U", 0}}) {
        SCOPED_TRACE(k.owner);
        item("T", std::string("R") + k.owner, "owned", k.owner);
        form_->buttons.clear();
        presenter_.shown.clear();
        EXPECT_EQ(load("T", std::string("R") + k.owner), 0);
        EXPECT_EQ(form_->RecExist(), Logic_True);
        EXPECT_EQ(name_->AsText(), "owned");
        EXPECT_EQ(form_->data_buttons(), k.error ? "000" : "011");
        EXPECT_EQ(presenter_.shown.size(), k.error ? 1u : 0u);
        if (k.error) {
            EXPECT_TRUE(shown(k.error));
        }
    }
    // Unless the form checks no system records.
    form_->set_Check_System_Rec(Logic_False);
    form_->buttons.clear();
    presenter_.shown.clear();
    EXPECT_EQ(load("T", "RS"), 0);
    EXPECT_EQ(form_->data_buttons(), "011");
    EXPECT_TRUE(presenter_.shown.empty());
}

TEST_P(Form_Records, APostedRecordIsShownReadOnlyOrRefused) {
    item("T", "P1", "posted", "", "1");
    // Posted records may be shown: the message is shown and the load succeeds.
    EXPECT_EQ(load("T", "P1"), 0);
    EXPECT_EQ(form_->data_buttons(), "000");
    EXPECT_TRUE(shown(-1125));
    EXPECT_EQ(name_->AsText(), "posted");
    // They may not: the error is answered, not shown.
    form_->set_Navigate_with_Posted(Logic_False);
    form_->buttons.clear();
    presenter_.shown.clear();
    EXPECT_EQ(load("T", "P1"), -1125);
    EXPECT_EQ(form_->data_buttons(), "000");
    EXPECT_TRUE(presenter_.shown.empty());
    // A form that edits posted records leaves its buttons as the record state sets them.
    form_->set_edit_with_Posted(Logic_True);
    form_->buttons.clear();
    EXPECT_EQ(load("T", "P1"), 0);
    EXPECT_EQ(form_->data_buttons(), "011");
}

TEST_P(Form_Records, SecuredCodesAndHandTypedNumbersThatDoNotExistAreRefused) {
    item("T", "S1", "secret");
    O_Dict* dict = key_->Dictionary();
    ASSERT_NE(dict, nullptr);
    Main_Data().User_Dict_Security.add("T_ITEM");
    dict->add_user_secured_code("S1");
    EXPECT_EQ(load("T", "S1"), -1110);
    EXPECT_EQ(form_->RecExist(), Logic_False);  // as it was before
    Main_Data().User_Dict_Security.clear();

    ASSERT_EQ(load("T", "S1"), 0);
    dict->set_Auto_Type(atContinous);
    ASSERT_EQ(key_->Auto_Number(), Logic_True);
    EXPECT_EQ(load("T", "S9"), -1106);
    EXPECT_EQ(form_->RecExist(), Logic_True);  // kept
    // A form whose key is not its own dictionary takes the typed number as a new one.
    form_->set_Not_Main_Dict_Form(Logic_True);
    EXPECT_EQ(load("T", "S9"), 0);
    EXPECT_EQ(form_->RecExist(), Logic_False);
}

TEST_P(Form_Records, MovesCompareOnlyTheLastKeyAndOrderByAllKeys) {
    item("X", "2", "x2");
    item("Y", "1", "y1");
    item("Y", "3", "y3");
    ASSERT_EQ(form_->First_Record(""), 0);
    EXPECT_EQ(type_->AsText() + key_->AsText() + name_->AsText(), "X2x2");
    // (Y, 1) comes after (X, 2) in key order but its id is not after 2.
    ASSERT_EQ(form_->Next_Record(""), 0);
    EXPECT_EQ(type_->AsText() + key_->AsText() + name_->AsText(), "Y3y3");
    EXPECT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(form_->Next_Record(""), -1103);
    EXPECT_EQ(type_->AsText() + key_->AsText(), "Y3");  // the form as it was
    ASSERT_EQ(form_->Prev_Record(""), 0);
    EXPECT_EQ(type_->AsText() + key_->AsText() + name_->AsText(), "Y1y1");
    EXPECT_EQ(form_->Prev_Record("ITEM_TYPE = " + Sql_Text_Literal("Z")), -1104);
    ASSERT_EQ(form_->Last_Record(""), 0);
    EXPECT_EQ(type_->AsText() + key_->AsText(), "Y3");
}

TEST_P(Form_Records, TheToolBarsMoveButtonsStepThroughTheRecords) {
    item("T", "A1", "one");
    item("T", "A2", "two");
    item("T", "A3", "three");
    auto* bar = plat::Make<O_Navigation_ToolBar>(form_.get());
    bar->set_Parent(form_.get());
    form_->set_Panel(bar);
    form_->Assign_Navigation_Events();
    const auto click = [&](const char* id) { bar->Button(id)->Click_Button(); };
    // Without the default events and hooks the buttons do nothing.
    ASSERT_EQ(load("T", "A2"), 0);
    click("SYS_BTN_NEXT");
    EXPECT_EQ(key_->AsText(), "A2");

    form_->set_Default_Events(Logic_True);
    struct Case {
        const char* button;
        const char* key;
        int shown;  // the message of a move that found nothing, 0 for none
    };
    const Case cases[] = {
        {"SYS_BTN_FIRST", "A1", 0}, {"SYS_BTN_PREV", "A1", -1104}, {"SYS_BTN_NEXT", "A2", 0},
        {"SYS_BTN_LAST", "A3", 0},  {"SYS_BTN_NEXT", "A3", -1103}, {"SYS_BTN_PREV", "A2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        presenter_.shown.clear();
        click(c.button);
        EXPECT_EQ(key_->AsText(), c.key);
        EXPECT_EQ(name_->AsText(), c.key == std::string("A1")   ? "one"
                                   : c.key == std::string("A2") ? "two"
                                                                : "three");
        EXPECT_EQ(form_->RecExist(), Logic_True);
        if (c.shown != 0)
            EXPECT_TRUE(shown(c.shown));
        else
            EXPECT_TRUE(presenter_.shown.empty());
    }
    // The form's own hook takes the place of the move.
    int hooked = 0;
    form_->OnNext = [&](plat::Component* sender) {
        EXPECT_EQ(sender, form_.get());
        ++hooked;
    };
    click("SYS_BTN_NEXT");
    EXPECT_EQ(hooked, 1);
    EXPECT_EQ(key_->AsText(), "A2");
}

TEST_P(Form_Records, KeysAndFiltersHoldingQuotesAndSemicolonsStayOneValue) {
    const std::string odd = "A\"1;B";
    const std::string name = "n\"x;y";
    item("T", "A", "plain");
    item("T", odd, name);
    item("T", "A\"1", "short");
    // The filter a control's event builds writes its value as a literal.
    std::string wanted = name;
    key_->set_valid_Filter_Event([&](O_CustomControl* sender) {
        sender->set_Valid_Filter("ANAME = " + Sql_Text_Literal(wanted));
    });
    ASSERT_EQ(load("T", odd), 0);
    EXPECT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(name_->AsText(), name);
    wanted = "n\"x";
    EXPECT_EQ(load("T", odd), 0);
    EXPECT_EQ(form_->RecExist(), Logic_False);
    key_->set_valid_Filter_Event(nullptr);
    key_->set_Valid_Filter("");

    // The key as condition lines of the form's own filter.
    type_->set_AsText("T");
    key_->set_AsText(odd);
    ASSERT_EQ(form_->Valid_Form_Key(""), 0);
    EXPECT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(name_->AsText(), name);
    // A move compares with the whole value: after "A"1;B" comes no "A"1".
    ASSERT_EQ(load("T", "A"), 0);
    ASSERT_EQ(form_->Next_Record(""), 0);
    EXPECT_EQ(key_->AsText(), "A\"1");
    ASSERT_EQ(form_->Next_Record(""), 0);
    EXPECT_EQ(key_->AsText(), odd);
    EXPECT_EQ(form_->Next_Record(""), -1103);
}

TEST_P(Form_Records, TheClearKeepsControlsBeforeTheOrderOnTheirPage) {
    auto* pages = plat::Make<plat::Page_Control>(form_.get());
    pages->set_Parent(form_.get());
    pages->SetBounds(0, 200, 500, 150);
    std::vector<plat::Tab_Sheet*> sheets;
    std::vector<test::Test_Control*> on;
    for (int page = 0; page < 3; ++page) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(form_.get());
        sheet->set_PageControl(pages);
        sheets.push_back(sheet);
        for (int order = 0; order < 2; ++order) {
            auto* c = plat::Make<test::Test_Control>(form_.get());
            c->set_Parent(sheet);
            c->set_TabOrder(static_cast<std::int16_t>(order));
            on.push_back(c);
        }
    }
    auto all = [&] {
        std::vector<test::Test_Control*> controls{type_, key_, name_, slave_};
        controls.insert(controls.end(), on.begin(), on.end());
        return controls;
    };
    auto fill_and_clear = [&](int order, plat::Control* page) {
        for (test::Test_Control* c : all()) c->set_AsText("v");
        form_->Clear_From_Control(order, page);
        std::string kept;
        for (test::Test_Control* c : all()) kept += c->AsText().empty() ? '0' : '1';
        return kept;
    };
    // Off the sheets by tab order; on the sheets all initialised.
    EXPECT_EQ(fill_and_clear(2, nullptr),
              "1100"
              "000000");
    // With the middle page: the controls off the sheets and on earlier pages kept, on the page
    // those below the order.
    EXPECT_EQ(fill_and_clear(1, sheets[1]),
              "1111"
              "111000");
    EXPECT_EQ(fill_and_clear(-1, nullptr),
              "0000"
              "000000");
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Records, ::testing::Values("sqlite", "mariadb"));

// The template dialog over the form, with the record-state controls a copy leaves empty.
class Template_Form : public Form_Records {
protected:
    void SetUp() override {
        Form_Records::SetUp();
        if (HasFatalFailure()) return;
        for (const char* field : {"POSTED", "HELD", "VOID"})
            control(field, 5)->set_Saved2Disk(true);
        template_item("TPL1", "from template", "1", "0");
        template_item("PLAIN", "plain record", "0", "0");
        // A held code is refused by the code's check, not by the load itself.
        template_item("TPLH", "held template", "1", "1");
        type_->set_AsText("T");
        dialog_->set_session_id(sid_);
        dialog_->set_Parent_Form(form_.get());
        dialog_->Start_Form(dialog_.get());
    }
    void TearDown() override {
        dialog_.reset();
        Form_Records::TearDown();
    }
    void template_item(const std::string& id, const std::string& name,
                       const std::string& is_template, const std::string& held) {
        insert_row("T_ITEMS_TBL", {{"ITEM_TYPE", "T"},
                                   {"ITEM_ID", id},
                                   {"ANAME", name},
                                   {"IS_TEMPLATE", is_template},
                                   {"POSTED", "1"},
                                   {"HELD", held},
                                   {"VOID", "1"}});
    }
    std::string text(const char* field) const { return form_->Get_Control(field)->AsText(); }
    void choose(int choice) {
        dialog_->TEMPLATE_TYPE->set_RadioChecked(choice);
        dialog_->Set_Id_Mode();
    }

    plat::Owned<TO_Template_Form> dialog_{plat::Make<TO_Template_Form>(nullptr)};
};

TEST_P(Template_Form, ItStartsOnTheRecordsTemplateStateAndTypesACodeOnlyToLoad) {
    EXPECT_EQ(dialog_->Chosen(), TO_Template_Form::Unsave_Template);
    EXPECT_EQ(dialog_->Parent_Key_Control(), key_);
    EXPECT_EQ(dialog_->ID->Dict_ID(), "T_ITEM");
    EXPECT_NE(dialog_->ID->Ctrl_Mode(), CONTROL_IS_EDITED);
    form_->set_Is_Template(Logic_True);
    dialog_->FormStart(dialog_.get());
    EXPECT_EQ(dialog_->Chosen(), TO_Template_Form::Save_As_Template);
    choose(TO_Template_Form::Load_General);
    EXPECT_EQ(dialog_->ID->Ctrl_Mode(), CONTROL_IS_EDITED);

    // The two marks change the record's template state alone.
    choose(TO_Template_Form::Unsave_Template);
    dialog_->OK_BtnClick(nullptr);
    EXPECT_EQ(form_->Is_Template(), Logic_False);
    choose(TO_Template_Form::Save_As_Template);
    dialog_->OK_BtnClick(nullptr);
    EXPECT_EQ(form_->Is_Template(), Logic_True);
}

TEST_P(Template_Form, LoadFromTemplateSearchesAndAcceptsTemplatesOnly) {
    choose(TO_Template_Form::Load_General);
    EXPECT_EQ(dialog_->Id_Search_Condition(), "");
    choose(TO_Template_Form::Load_Template);
    EXPECT_EQ(dialog_->Id_Search_Condition(), "IS_TEMPLATE = " + Sql_Text_Literal("1"));
    form_->set_Template_Alias("A");
    EXPECT_EQ(dialog_->Id_Search_Condition(), "A.IS_TEMPLATE = " + Sql_Text_Literal("1"));

    dialog_->ID->set_AsText("PLAIN");
    EXPECT_EQ(dialog_->Valid_Template_Id(), -1106);
    dialog_->ID->set_AsText("TPL1");
    EXPECT_EQ(dialog_->Valid_Template_Id(), 0);
    dialog_->ID->set_AsText("NONE");
    EXPECT_NE(dialog_->Valid_Template_Id(), 0);
    // Any record will do for Load General.
    choose(TO_Template_Form::Load_General);
    dialog_->ID->set_AsText("PLAIN");
    EXPECT_EQ(dialog_->Valid_Template_Id(), 0);
}

TEST_P(Template_Form, ALoadedTemplateBecomesANewRecordThatIsNoTemplate) {
    int after_load = 0;
    form_->After_Template_Load = [&](plat::Component* sender) {
        EXPECT_EQ(sender, form_.get());
        EXPECT_EQ(form_->Load_From_Template(), Logic_True);
        ++after_load;
    };
    choose(TO_Template_Form::Load_Template);
    dialog_->ID->set_AsText("TPLH");
    dialog_->OK_BtnClick(nullptr);

    EXPECT_EQ(after_load, 1);
    EXPECT_EQ(key_->AsText(), "");
    EXPECT_EQ(name_->AsText(), "held template");
    for (const char* field : {"POSTED", "HELD", "VOID"}) EXPECT_EQ(text(field), "") << field;
    EXPECT_EQ(form_->RecExist(), Logic_False);
    EXPECT_EQ(form_->Record_Key(), "");
    EXPECT_EQ(form_->Is_Template(), Logic_False);
    // The form's later loads are ordinary ones again.
    EXPECT_EQ(form_->Load_From_Template(), Logic_False);
    ASSERT_EQ(load("T", "PLAIN"), 0);
    EXPECT_EQ(form_->RecExist(), Logic_True);
    EXPECT_FALSE(form_->Record_Key().empty());
    EXPECT_EQ(text("POSTED"), "1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Template_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
