// Tests of what follows the record state on the dictionary-driven form (the record buttons and
// the footer), the form parameters, the module and company of the form, the slave form's clear
// button, and the item form started and shown in both writing directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/permissions.h"
#include "data/table_registry.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/forms/process_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using test::Item_Form;

// A data control that notes its validations in a shared list.
class Noting_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    // Notes the value held at the time of validation, for example SECOND_F=22, and always passes.
    // With no list attached it notes nothing.
    T_Logic DoValidate() override {
        if (notes != nullptr) notes->push_back(Name() + "=" + AsText());
        return Logic_True;
    }
    // Not owned: the list has to outlive the control. The test declares it before the form that
    // owns the controls, so it is destroyed after them.
    std::vector<std::string>* notes = nullptr;
};

class Bare_Process_Form : public O_PForm {
protected:
    using O_PForm::O_PForm;
};

struct Record_Status : ::testing::Test {
    void SetUp() override {
        bar = plat::Make<O_Basic_ToolBar>(form.get());
        bar->set_Parent(form.get());
        form->set_tool_bar(bar);
        for (const char* id :
             {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE", "SYS_BTN_CLEAR_FORM"})
            bar->Add_Btn(id, "", "", "", "", {});
    }
    // The hook is static and captures a test's local list; left set, it would run for the next
    // item form made.
    void TearDown() override { Item_Form::extra_design() = nullptr; }
    // Sets single permission items; the tests call set_RecExist afterwards, before they read the
    // buttons.
    void set_perms(bool add, bool update, bool del) {
        form->set_perm_item(ptADD_PERM, Bool_To_Logic(add));
        form->set_perm_item(ptUPD_PERM, Bool_To_Logic(update));
        form->set_perm_item(ptDEL_PERM, Bool_To_Logic(del));
    }
    std::string footer() const {
        return form->footer_panel_label_ltext() + "|" + form->footer_panel_label_atext();
    }

    plat::Owned<Item_Form> form{plat::Make<Item_Form>(nullptr)};
    O_Basic_ToolBar* bar = nullptr;
};

TEST_F(Record_Status, TheRecordButtonsFollowThePermissionsAndWhetherTheRecordExists) {
    // Save needs the add permission and a new record; modify and delete need their own permission
    // and an existing one. With all three permissions a new record gives only save, an existing
    // one modify and delete.
    struct Case {
        bool add, update, del;
        T_Logic exists;
        bool save, modify, deleting;
    };
    const Case cases[] = {
        {true, true, true, Logic_False, true, false, false},
        {false, true, true, Logic_False, false, false, false},
        {true, true, true, Logic_True, false, true, true},
        // Without the update permission an existing record has neither save nor modify.
        {true, false, true, Logic_True, false, false, true},
        {true, true, false, Logic_True, false, true, false},
        {false, false, false, Logic_True, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.add) + std::to_string(c.update) + std::to_string(c.del) +
                     c.exists);
        set_perms(c.add, c.update, c.del);
        form->set_RecExist(c.exists);
        EXPECT_EQ(form->RecExist(), c.exists);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_SAVE"), c.save);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_MODIFY"), c.modify);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_DELETE"), c.deleting);
    }
    // A display-only form keeps them all off.
    set_perms(true, true, true);
    form->set_Displayed_Only(Logic_True);
    for (T_Logic exists : {Logic_False, Logic_True}) {
        form->set_RecExist(exists);
        EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE") || bar->btn_enable("SYS_BTN_MODIFY") ||
                     bar->btn_enable("SYS_BTN_DELETE"));
    }
}

TEST_F(Record_Status, NewPermissionsAreFollowedAndANewRecordHasNoKey) {
    set_perms(true, true, true);
    // The key survives the change to an existing record and is cleared by the change back to a new
    // one at the end of the test.
    form->set_Record_Key("K-100");
    form->set_RecExist(Logic_True);
    EXPECT_EQ(form->Record_Key(), "K-100");
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_DELETE"));
    O_Perms perms;
    perms.Set_Full_Permission();
    perms.Put(ptDEL_PERM, Logic_False);
    // Assigning a whole permission set refreshes the buttons without another set_RecExist, and the
    // record state stays as it was.
    form->assign_perm(perms);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_DELETE"));
    EXPECT_EQ(form->RecExist(), Logic_True);
    form->set_RecExist(Logic_False);
    EXPECT_EQ(form->Record_Key(), "");
}

TEST_F(Record_Status, TheFooterShowsTheRecordStateOnADataEntryFormOnly) {
    form->set_RecExist(Logic_False);
    EXPECT_EQ(footer(), "|");  // not a data-entry form
    form->set_type(ftDE_Form);
    // The suffix is the record's level over the highest one, with On- or Off- in front for the two
    // datTrans types: level 1 of 3 with datTransOn gives On-1/3. A highest level of 0 gives no
    // suffix, even with datTransOn. An existing record at level 1 loses the prefix, while at level
    // 0 it keeps it, as in Off-0/3.
    struct Case {
        int max_level, record_level;
        t_dict_approve_type type;
        T_Logic exists;
        const char* suffix;
    };
    const Case cases[] = {
        {0, 0, datNone, Logic_False, ""},
        {0, 0, datTransOn, Logic_False, ""},
        {3, 1, datApprove, Logic_False, "1/3"},
        {3, 1, datTransOn, Logic_False, "On-1/3"},
        {3, 1, datTransOff, Logic_False, "Off-1/3"},
        {0, 0, datNone, Logic_True, ""},
        {3, 1, datTransOn, Logic_True, "1/3"},  // a closed record: no prefix
        {3, 0, datTransOff, Logic_True, "Off-0/3"},
        {3, 0, datApprove, Logic_True, "0/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " " + c.exists);
        form->set_Max_Close_Level(c.max_level);
        form->set_record_Close_Level(c.record_level);
        form->set_trans_dict_approve_type(c.type);
        form->set_RecExist(c.exists);
        const std::string suffix = c.suffix;
        // The blank after the word Record stays when the suffix is empty, so both texts then end
        // in a blank.
        EXPECT_EQ(footer(), c.exists == Logic_True
                                ? "Exist Record " + suffix + "|سجل موجود " + suffix
                                : "New Record " + suffix + "|سجل جديد " + suffix);
    }

    plat::Owned<Bare_Process_Form> process{plat::Make<Bare_Process_Form>(nullptr)};
    process->set_RecExist(Logic_True);
    EXPECT_EQ(process->footer_panel_label_ltext(), "");
    EXPECT_EQ(process->footer_panel_label_atext(), "");
}

TEST_F(Record_Status, FormParametersArePairsOfFieldNameAndValue) {
    std::vector<std::string> notes;
    // The hook has to be set before the form is made, because it places the two controls while the
    // form is built. The fixture's own form is older and does not have them.
    Item_Form::extra_design() = [&](Item_Form& f) {
        for (const char* name : {"FIRST_F", "SECOND_F"}) {
            auto* c = plat::Make<Noting_Control>(&f);
            c->set_Name(name);
            c->set_Parent(&f);
            c->set_Fld_Name(name);
            c->notes = &notes;
        }
    };
    plat::Owned<Item_Form> f{plat::Make<Item_Form>(nullptr)};
    // Three items: the second is the first one's value, the odd third is ignored.
    f->set_Form_Param("SECOND_F;22;FIRST_F");
    // The items are read in twos: SECOND_F takes 22, and FIRST_F, left without a value, is neither
    // changed nor validated.
    f->Assign_Form_Params();
    EXPECT_EQ(f->Get_Control("SECOND_F")->AsText(), "22");
    EXPECT_EQ(f->Get_Control("FIRST_F")->AsText(), "");
    EXPECT_EQ(notes, std::vector<std::string>{"SECOND_F=22"});
    // Validated after all pairs, in the order they were set; unknown names are skipped.
    notes.clear();
    // Control names match here whatever their case, since first_f sets FIRST_F; the lookup by
    // Get_Value_From_Param below does tell a from A.
    f->Assign_Data_From_Text("SECOND_F;2;NO_SUCH;9;first_f;1");
    EXPECT_EQ(notes, (std::vector<std::string>{"SECOND_F=2", "FIRST_F=1"}));

    // For a repeated name the first pair counts, so A gives 1 and not 3. Only the first item of a
    // pair is a name: 1 is a value, and odd has no value, so both give an empty text.
    f->set_Form_Param("A;1;b;2;A;3;odd");
    struct Case {
        const char* name;
        const char* value;
    };
    for (const Case& c : {Case{"A", "1"}, Case{"b", "2"}, Case{"a", ""}, Case{"B", ""},
                          Case{"odd", ""}, Case{"1", ""}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f->Get_Value_From_Param(c.name), c.value);
    }
    // The whole parameter text goes into the one named control, without being split into pairs.
    f->Assign_Form_Param("ITEM_NAME");
    EXPECT_EQ(f->name->AsText(), "A;1;b;2;A;3;odd");
    // Each line is an id and a caption; with only one of the two captions given, that one is used,
    // whichever language it is.
    f->Add_Form2Forms_List("T_ITEMS", "أصناف", "");
    f->Add_Form2Forms_List("T_UNITS", "", "Units");
    EXPECT_EQ(f->Forms_list().text(), Text_Lines({"T_ITEMS;أصناف", "T_UNITS;Units"}).text());
    f->Clear_Forms_List();
    EXPECT_EQ(f->Forms_list().count(), 0);
}

TEST_F(Record_Status, ASlaveFormHidesItsClearButton) {
    form->set_Fire_Mode(ffmMaster);
    EXPECT_TRUE(bar->btn_visible("SYS_BTN_CLEAR_FORM"));
    form->set_Fire_Mode(ffmSlave);
    EXPECT_EQ(form->Fire_Mode(), ffmSlave);
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_CLEAR_FORM"));
}

TEST_F(Record_Status, ModuleAndCompanyOfTheForm) {
    O_Table_Info table;
    table.set_Name("ds_item_tbl");
    table.set_Module_Id("07");
    table.SetDB_Type(SYS_DB_TYPE);
    // Reading the module before there is a master table gives an empty text that is not kept; the
    // table's 07, once read, is.
    EXPECT_EQ(form->Module_Id(), "");
    form->set_Master_Table_Info(&table);
    EXPECT_EQ(form->Module_Id(), "07");  // the master table's, then kept
    table.set_Module_Id("09");
    EXPECT_EQ(form->Module_Id(), "07");

    const std::string sid = form->session_id();
    Basic_Session_Hold session(sid);
    // The company ids belong to the session, not to the form, so the old one is saved here and put
    // back at the end.
    const std::string kept_comp = Get_Session_Comp_Id(sid);
    Set_Session_Comp_Id(sid, "003");
    Set_Session_Consolid_Comp_Id(sid, "900");
    // With the table marked as consolidated, the two different companies of the session show which
    // one the form takes: 003 for the system table, 900 for the data table.
    table.Is_Consolid = Logic_True;
    EXPECT_EQ(form->Comp_Id(), "003");  // a system table: the root form's company
    table.SetDB_Type(DATA_DB_TYPE);
    EXPECT_EQ(form->Comp_Id(), "900");  // a data table: the table's company
    Set_Session_Consolid_Comp_Id(sid, "");
    Set_Session_Comp_Id(sid, kept_comp);
    // The table is a local of this test and the form a fixture member that outlives it, so the
    // pointer is taken back first.
    form->set_Master_Table_Info(nullptr);
}

TEST_F(Record_Status, TheFormStartsAndShowsInBothWritingDirections) {
    for (T_Language language : {ARABIC, LATIN}) {
        SCOPED_TRACE(language);
        plat::Owned<Item_Form> f{plat::Make<Item_Form>(nullptr)};
        f->set_type(ftDE_Form);
        f->set_Language(language);
        f->Start_Form(f.get());
        EXPECT_EQ(f->Form_Active(), Logic_True);
        EXPECT_EQ(f->Running_State(foStart), Logic_False);
        EXPECT_EQ(f->Position(), plat::Form_Position::screen_center);
        EXPECT_EQ(f->right2left(), Bool_To_Logic(language == ARABIC));
        // Starting leaves the form on a new record; no closing levels are set, so nothing follows
        // the blank.
        EXPECT_EQ(f->footer_panel_label_ltext(), "New Record ");
        f->Show();
        // Messages are pumped until the form reports itself visible, with a limit on the wait, so
        // the check does not depend on Show finishing the work itself.
        EXPECT_TRUE(test::Pump_Until([&] { return f->Visible(); }, 500));
        EXPECT_TRUE(f->footer_panel()->Visible());
        f->Hide();
    }
}

}  // namespace
}  // namespace qzv
