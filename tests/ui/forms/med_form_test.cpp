// Tests of the middle form layer and of the dictionary-driven form's creation: what each takes
// from the properties components, the construction values, and the control attributes applied to
// buttons, pages, popup items and data controls.
#include "ui/forms/med_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db_test_backends.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using test::Add_Attr_Row;
using test::Item_Form;

// The middle layer alone.
class Med_Only_Form : public O_MedForm {
protected:
    using O_MedForm::O_MedForm;

public:
    // The two components differ in both values the test reads, first_dict with Use_Distr true and
    // second_dict with false, so either value tells which component was taken.
    void Design() override {
        for (const char* dict : {"first_dict", "second_dict"}) {
            auto* prop = plat::Make<O_DEFrmProp>(this);
            prop->set_Parent(this);
            prop->set_Dict_ID(dict);
            prop->set_Use_Distr(dict[0] == 'f' ? Logic_True : Logic_False);
        }
    }
};

struct Med_Form : ::testing::Test {
    // The hook is static and outlives the test, while the lambdas put in it may capture the test's
    // locals by reference; left set, it would run on dead variables at the next form made.
    void TearDown() override { Item_Form::extra_design() = nullptr; }
    // The design runs while the form is made, so extra_design has to be set before this call;
    // afterwards the form's control pointers are filled.
    plat::Owned<Item_Form> make() { return plat::Owned<Item_Form>{plat::Make<Item_Form>(nullptr)}; }
};

TEST_F(Med_Form, TheMiddleLayerTakesTheFirstComponent) {
    plat::Owned<Med_Only_Form> form{plat::Make<Med_Only_Form>(nullptr)};
    // The id was given in small letters and comes back in capitals.
    EXPECT_EQ(form->Dict_ID(), "FIRST_DICT");
    EXPECT_EQ(form->Use_Distr(), Logic_True);
    EXPECT_EQ(form->Save_changes(), ctNone);
    EXPECT_EQ(form->internal_process(), Logic_False);
    // No attributes table exists until something makes one, which is why Item_Form::attr_table
    // creates it on demand.
    EXPECT_EQ(form->Ctrls_Attr_Table(), nullptr);
    ASSERT_NE(form->footer_panel(), nullptr);
    EXPECT_EQ(form->footer_panel()->Height(), 30);
}

TEST_F(Med_Form, TheFormTakesEveryComponentButOnlyTheMenuIdThatIsGivenAndThePrintHooks) {
    // Declared before the form and so destroyed after it: the form keeps this address, not a copy.
    O_Table_Info table;
    table.set_Name("ds_item_tbl");
    int prints = 0, cleared = 0;
    Item_Form::extra_design() = [&](Item_Form& form) {
        form.prop->set_Main_Menu_Id("MENU_ITEMS");
        form.prop->set_Use_Distr(Logic_True);
        // Set on the component only to show below that the form at this layer does not take it
        // over.
        form.prop->OnClear = [&](plat::Component*) { ++cleared; };
        form.prop->before_db_trans = [&](plat::Component*) { ++cleared; };
        // A second component: its empty menu id leaves the first one's; its table, dictionary
        // and print hooks come last.
        auto* second = plat::Make<O_DEFrmProp>(&form);
        second->set_Dict_ID("ds_other");
        second->set_Master_Table_Info(&table);
        second->OnPrint = [&](plat::Component*) { ++prints; };
        second->before_Print_event = [](T_Logic& go) { go = Logic_False; };
        second->after_Print_event = [&](plat::Component*) { ++prints; };
    };
    plat::Owned<Item_Form> form = make();
    EXPECT_EQ(form->Menu_Id(), "MENU_ITEMS");
    // The design gave ds_item to the first component; the later component's id replaces it.
    EXPECT_EQ(form->Dict_ID(), "DS_OTHER");
    EXPECT_EQ(form->Master_Table_Info(), &table);
    EXPECT_EQ(form->Master_Table_Info_name(), "DS_ITEM_TBL");
    EXPECT_EQ(form->Use_Distr(), Logic_False);  // the data-entry kind reads it again
    // Fatal, because calling an empty std::function below would throw.
    ASSERT_TRUE(form->OnPrint && form->before_Print_event && form->after_Print_event);
    form->OnPrint(form.get());
    form->after_Print_event(form.get());
    T_Logic go = Logic_True;
    form->before_Print_event(go);
    // One from OnPrint and one from after_Print_event; before_Print_event answers through its flag
    // instead.
    EXPECT_EQ(prints, 2);
    EXPECT_EQ(go, Logic_False);
    // The other hooks are the form kinds' to copy.
    EXPECT_FALSE(form->OnClear);
    EXPECT_FALSE(form->before_db_trans);
}

// The form is made but not activated, so these values come from construction and design alone.
TEST_F(Med_Form, ConstructionValuesOfTheForm) {
    plat::Owned<Item_Form> form = make();
    EXPECT_EQ(form->Form_Type(), ftO_Form);
    EXPECT_EQ(form->Not_Main_Dict_Form(), Logic_False);
    EXPECT_EQ(form->Navigate_with_Posted(), Logic_True);
    EXPECT_EQ(form->Check_System_Rec(), Logic_True);
    EXPECT_EQ(form->edit_with_Posted(), Logic_False);
    EXPECT_EQ(form->Load_From_Template(), Logic_False);
    EXPECT_EQ(form->Disp_Key_On_Save(), Logic_True);
    EXPECT_EQ(form->save_astext(), Logic_False);
    EXPECT_EQ(form->Save_Try_Times(), 1);
    EXPECT_TRUE(form->Menu_Active());
    EXPECT_EQ(form->RecExist(), Logic_False);
    EXPECT_EQ(form->Has_Transaction(), Logic_False);
    EXPECT_EQ(form->Distr_Btn(), nullptr);
    EXPECT_NE(form->PopMenu_Forms_List(), nullptr);
    EXPECT_EQ(form->Menu_Id(), "");  // no menu id given: none taken
    EXPECT_EQ(form->BorderStyle(), plat::Border_Style::sizeable);
    EXPECT_EQ(form->BorderIcons(), plat::border_icon::system_menu);
}

TEST_F(Med_Form, TheActivationClearsAssignsTheParametersAndSetsTheButtonsUnderStart) {
    plat::Owned<Item_Form> form = make();
    auto* bar = plat::Make<O_Basic_ToolBar>(form.get());
    bar->set_Parent(form.get());
    form->set_tool_bar(bar);
    bar->Add_Btn("SYS_BTN_SAVE", "", "", "", "", {});
    form->set_full_permission();
    std::vector<std::string> steps;
    // Records, at the moment of the clear, whether the start operation is running and what the
    // name control holds.
    form->OnClear = [&](plat::Component*) {
        steps.push_back(std::string("clear ") + form->Running_State(foStart) + " " +
                        form->name->AsText());
    };
    // The parameter is a field and its value; the form holds it until the activation assigns it.
    form->set_Form_Param("ITEM_NAME;Bolt");
    // Switched off first, so that an enabled save button afterwards can only be the work of the
    // activation.
    bar->Set_Buttons_Status(false);
    EXPECT_EQ(form->Activate_Form(), 0);
    // The 1 is the running start state and nothing follows the blank: the name was still empty, so
    // the clear came before "Bolt" was assigned. In the other order the clear would wipe the
    // parameter.
    EXPECT_EQ(steps, std::vector<std::string>{"clear 1 "});
    EXPECT_EQ(form->name->AsText(), "Bolt");
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_SAVE"));
    // The start state lasts only as long as the activation.
    EXPECT_EQ(form->Running_State(foStart), Logic_False);
}

// A session holding the item dictionary.
struct Med_Form_Dict : Med_Form {
    void SetUp() override {
        // The forms in these tests are given no session id of their own; the default one leads
        // them to this session and its dictionary.
        Default_Session_Id() = "MF";
        Open_Basic_Session("MF")->Comp_Id = "01";
        table.set_Name("ds_item_tbl");
        table.set_Module_Id("05");
        // Ownership goes to the session's list a few lines below; the member stays as a plain
        // pointer for the tests to change the entry and must not be used after TearDown.
        dict = New_Dict("DS_ITEM").release();
        dict->Obj_Name().Assign("صنف", "Item");
        Add_Session_Dict("MF", dict);
    }
    void TearDown() override {
        Free_Session_Dict_Lists("MF");
        // Repeated until the call no longer answers 0, so an opening left over from a test does
        // not carry into the next one.
        while (Close_Basic_Session("MF") == 0) {
        }
        Default_Session_Id().clear();
        // The override replaces the base version, so without this call the static design hook
        // would not be reset.
        Med_Form::TearDown();
    }
    O_Table_Info table;
    O_Dict* dict = nullptr;
};

TEST_F(Med_Form_Dict, TheDictionaryEntryGivesTheTableTheModuleAndTheEmptyCaptions) {
    plat::Owned<Item_Form> form = make();
    EXPECT_EQ(form->Master_Table_Info(), nullptr);  // the entry has no table
    // The form has already answered null once; that the table is found now shows a missing table
    // is looked up again, not remembered.
    dict->set_Master_Table_Info(&table);
    dict->F_Module_Id = "07";
    EXPECT_EQ(form->Master_Table_Info(), &table);
    EXPECT_EQ(form->Master_Table_Info_name(), "DS_ITEM_TBL");
    EXPECT_EQ(form->Module_Id(), "07");  // the entry's before the table's, then kept
    dict->F_Module_Id = "08";
    EXPECT_EQ(form->Module_Id(), "07");

    form->Title().set_LText("Own title");
    // The activation fills each language apart: the empty Arabic title comes from the entry, while
    // the Latin one already set is kept.
    EXPECT_EQ(form->Activate_Form(), 0);
    EXPECT_EQ(form->Title().AText(), "صنف");
    EXPECT_EQ(form->Title().LText(), "Own title");

    // Without an id of its own the form takes its key control's, and its dictionary.
    form->set_Dict_ID("");
    form->key->set_Dict_ID("ds_item");
    form->key->bind(dict);
    EXPECT_EQ(form->Dict_ID(), "DS_ITEM");
    EXPECT_EQ(form->form_dict(), dict);
    // The table is a member of the fixture, so the entry stops pointing at it before TearDown
    // releases the dictionaries.
    dict->set_Master_Table_Info(nullptr);
}

// What one attributes row does to the item form.
struct Attr_Case {
    const char* what;
    // Matched without regard to case: btn_post reaches BTN_POST.
    const char* name;
    // H hides the element and D disables it; for a data control D means display only.
    const char* mode;
    // Says what kind of element the name is looked for among; empty stands for a data control.
    const char* type;
    // Run after the row was applied, on a form made for this case alone.
    std::function<void(Item_Form&)> check;
};

// The definition file is read at activation, and the user's control attributes go on again
// afterwards, so that they reach the controls the file made.
TEST_F(Med_Form_Dict, TheActivationLoadsTheDefinitionFileAndAppliesTheAttributesAgain) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path folder =
        test::temp_folder() / ("med_form_defs_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "INI");
    // The design has NOTE1 and NOTE2 but no NOTE, so a control of that name can only come from
    // this file.
    std::ofstream(folder / "INI" / "ITEM_FORM_01.FRM") << "[NOTE]\nCTRL_TYPE=TEXT\n";
    Set_Session_Path("MF", folder.string() + "/");
    plat::Owned<Item_Form> form = make();
    form->set_System_Form(Logic_True);  // the rows given here are not read anew
    // The row is there before its control is. A single pass ahead of the file would find nothing
    // to put the caption on, so "Remark" shows that a pass follows the loading.
    Add_Attr_Row(form->attr_table(), "NOTE", "", "", "Remark");
    EXPECT_EQ(form->Activate_Form(), 0);
    O_Control* note = form->Get_Control("NOTE");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Ctrl_Caption(LATIN), "Remark");
    // The form goes before the folder it read from is removed.
    form.reset();
    std::filesystem::remove_all(folder);
}

TEST_F(Med_Form, OneRowHidesOrDisablesItsElement) {
    const Attr_Case cases[] = {
        {"button hidden", "btn_post", "H", "IS_BUTTON",
         [](Item_Form& f) {
             // Visibility and the enabled state are separate: hiding leaves the button enabled,
             // and disabling leaves it visible.
             EXPECT_FALSE(f.button->Visible());
             EXPECT_TRUE(f.button->Enabled());
         }},
        {"button disabled", "BTN_POST", "D", "IS_BUTTON",
         [](Item_Form& f) {
             EXPECT_TRUE(f.button->Visible());
             EXPECT_FALSE(f.button->Enabled());
         }},
        {"page hidden", "PAGE_NOTES", "H", "IS_PAGE",
         [](Item_Form& f) {
             EXPECT_FALSE(f.sheet->TabVisible());
             // Hiding a page also reaches the controls on it; the name edit, which lies on the
             // form itself, is not affected.
             EXPECT_EQ(f.note1->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
             EXPECT_EQ(f.note2->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
             EXPECT_EQ(f.name->Is_Editable(), Logic_True);
         }},
        {"page disabled", "page_notes", "D", "IS_PAGE",
         [](Item_Form& f) {
             EXPECT_TRUE(f.sheet->TabVisible());
             // A disabled page keeps its tab, and its controls can be seen but not edited.
             EXPECT_EQ(f.note1->Is_Editable(), Logic_False);
             EXPECT_EQ(f.note2->Is_Editable(), Logic_False);
             EXPECT_EQ(f.note1->Is_Hidden(), Logic_False);
         }},
        {"popup item hidden", "ITEM_EXTRA", "H", "IS_MENU",
         [](Item_Form& f) {
             o_popup_menu_item* item = f.APopupMenu()->Get_Menu_By_Name("ITEM_EXTRA");
             // A popup item gets the plain hidden mode, not the always hidden one that data
             // controls get.
             EXPECT_EQ(item->mode(), CONTROL_IS_HIDDEN);
             EXPECT_TRUE(item->Enabled());
             EXPECT_FALSE(item->Visible());
         }},
        {"popup item disabled", "ITEM_EXTRA", "D", "IS_MENU",
         [](Item_Form& f) {
             o_popup_menu_item* item = f.APopupMenu()->Get_Menu_By_Name("ITEM_EXTRA");
             EXPECT_FALSE(item->menu_enable());
             EXPECT_TRUE(item->Visible());
         }},
        {"data control hidden", "ITEM_NAME", "H", "",
         [](Item_Form& f) { EXPECT_EQ(f.name->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN); }},
        {"data control displayed", "ITEM_NAME", "D", "",
         [](Item_Form& f) {
             EXPECT_EQ(f.name->Ctrl_Mode(), CONTROL_IS_ALWAYS_DISPLAYED);
             // The row touches only the control it names.
             EXPECT_EQ(f.key->Is_Editable(), Logic_True);
         }},
        // A button row of another mode goes to the data control of the name: none here.
        {"button of another mode", "BTN_POST", "E", "IS_BUTTON",
         [](Item_Form& f) { EXPECT_TRUE(f.button->Visible() && f.button->Enabled()); }},
        {"missing element", "NO_SUCH", "H", "IS_PAGE",
         [](Item_Form& f) { EXPECT_TRUE(f.sheet->TabVisible()); }},
        {"missing data control", "NO_SUCH", "H", "",
         [](Item_Form& f) { EXPECT_EQ(f.name->Is_Hidden(), Logic_False); }},
    };
    for (const Attr_Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form for each case, so what one row hides or disables cannot influence the next
        // check.
        plat::Owned<Item_Form> form = make();
        form->add_item("ITEM_EXTRA");
        Add_Attr_Row(form->attr_table(), c.name, c.mode, c.type);
        form->Apply_Ctrl_Attrs();
        c.check(*form);
    }
}

TEST_F(Med_Form, RowsApplyInTableOrderAndMenuRowsAgainAfterThePopupIsBuilt) {
    plat::Owned<Item_Form> form = make();
    O_Data_Table& table = form->attr_table();
    Add_Attr_Row(table, "ITEM_NAME", "", "", "First");
    Add_Attr_Row(table, "ITEM_NAME", "", "", "Second");
    Add_Attr_Row(table, "LINE_QTY", "", "", "Quantity");  // a grid column
    // No such item exists yet; the pass below skips the row without failing, and it stays in the
    // table for later.
    Add_Attr_Row(table, "LATE_ITEM", "D", "IS_MENU");
    form->Apply_Ctrl_Attrs();
    EXPECT_EQ(form->name->Ctrl_Caption(LATIN), "Second");  // the later row wins
    EXPECT_EQ(form->column->Ctrl_Caption(LATIN), "Quantity");
    // None of the rows so far asks for a change log, so the form is not marked.
    EXPECT_EQ(form->Save_changes(), ctNone);

    // The item made after the rows were applied takes its row when the popup is built.
    o_popup_menu_item* late = form->add_item("LATE_ITEM");
    EXPECT_TRUE(late->menu_enable());
    // Goes through the menu rows once more, which is what reaches an item added after
    // Apply_Ctrl_Attrs.
    form->Build_Popup_Menu();
    EXPECT_FALSE(late->menu_enable());
    EXPECT_EQ(form->name->Ctrl_Caption(LATIN), "Second");

    // The first row of a control alone; a control that logs its changes marks the form.
    table.Set_Text("S_PARAM", 0, "S_SAVE_TRANS_LOG=1");
    // Unlike the full pass, which goes on to the later row, this stops at the first row of the
    // control's name, so the caption goes back from "Second" to "First".
    form->Load_ACtrl_Attr(form->name);
    EXPECT_EQ(form->name->Ctrl_Caption(LATIN), "First");
    EXPECT_EQ(form->Save_changes(), ctSelected);
}

TEST_F(Med_Form, NoAttributesWhenTheFormSkipsThem) {
    plat::Owned<Item_Form> form = make();
    form->add_item("ITEM_EXTRA");
    Add_Attr_Row(form->attr_table(), "ITEM_EXTRA", "D", "IS_MENU");
    // Set before both calls, since applying the attributes and building the popup each go through
    // the rows. The same kind of row disables this item when the flag is off.
    form->set_no_ctrl_attr(true);
    form->Apply_Ctrl_Attrs();
    form->Build_Popup_Menu();
    EXPECT_TRUE(form->APopupMenu()->Get_Menu_By_Name("ITEM_EXTRA")->menu_enable());
}

}  // namespace
}  // namespace qzv
