// Tests of the dictionary-driven form's operations over all its controls, on forms built in
// code without a database: the modes (displayed, hidden, original), the undo after a loaded
// record was edited, the clear of the embedded sub-forms, the focus by name and the control list
// put in tab order.
#include "ui/forms/form_control_modes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/field_records.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// A form that records the state its tool-bar buttons were given.
class Modes_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Set_Button_Status(std::string_view button_id, T_Logic on) override {
        buttons[std::string(button_id)] = on;
    }
    std::map<std::string, T_Logic> buttons;
};

class Form_Control_Modes : public test::Control_Fixture<Modes_Form> {
protected:
    test::Test_Control* field(const char* name, int tab_order, plat::WinControl* parent = nullptr) {
        auto* c = place<test::Test_Control>(parent ? parent : form.get(), 10, 10 + 30 * tab_order,
                                            200, 24);
        c->set_Name(name);
        c->set_ID(name);
        c->set_Fld_Name(name);
        c->set_TabOrder(static_cast<std::int16_t>(tab_order));
        return c;
    }
};

TEST_F(Form_Control_Modes, ModesOfEveryControl) {
    auto* edit = field("EDIT", 0);
    auto* hidden = field("HIDDEN", 1);
    hidden->Put_Org_Mode(CONTROL_IS_HIDDEN);
    auto* grid = place<O_Grid>(form.get(), 10, 100, 300, 100);
    struct Case {
        const char* name;
        std::function<void(O_Form&)> run;
        T_Control_Mode edit, hidden, grid;
        // Back to the original modes afterwards (Init_Form_Mode).
        T_Control_Mode edit_after, hidden_after, grid_after;
    };
    const std::vector<Case> cases{
        {"displayed: the hidden one stays hidden, a grid is displayed, the rest disabled",
         [](O_Form& f) { f.Make_Form_Displayed(); }, CONTROL_IS_DISPLAYED_NON_STOP,
         CONTROL_IS_HIDDEN, CONTROL_IS_DISPLAYED, CONTROL_IS_EDITED, CONTROL_IS_HIDDEN,
         CONTROL_IS_EDITED},
        {"hidden", [](O_Form& f) { f.Hide_Controls(); }, CONTROL_IS_HIDDEN, CONTROL_IS_HIDDEN,
         CONTROL_IS_HIDDEN, CONTROL_IS_EDITED, CONTROL_IS_HIDDEN, CONTROL_IS_EDITED},
        {"a mode for now", [](O_Form& f) { f.set_Controls_mode(CONTROL_IS_DISPLAYED); },
         CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED, CONTROL_IS_EDITED,
         CONTROL_IS_HIDDEN, CONTROL_IS_EDITED},
        {"a mode for good", [](O_Form& f) { f.set_Controls_org_mode(CONTROL_IS_DISPLAYED); },
         CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED,
         CONTROL_IS_DISPLAYED, CONTROL_IS_DISPLAYED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run(*form);
        EXPECT_EQ(edit->Ctrl_Mode(), c.edit);
        EXPECT_EQ(hidden->Ctrl_Mode(), c.hidden);
        EXPECT_EQ(grid->Ctrl_Mode(), c.grid);
        form->Init_Form_Mode();
        EXPECT_EQ(edit->Ctrl_Mode(), c.edit_after);
        EXPECT_EQ(hidden->Ctrl_Mode(), c.hidden_after);
        EXPECT_EQ(grid->Ctrl_Mode(), c.grid_after);
    }
}

TEST_F(Form_Control_Modes, ADisplayedFormSwitchesItsEditButtonsOff) {
    field("EDIT", 0);
    form->Make_Form_Displayed();
    for (const char* id :
         {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE", "SYS_BTN_CLEAR_FORM"})
        EXPECT_EQ(form->buttons[id], Logic_False) << id;
    show();
    form->Make_Form_Hidden();
    EXPECT_FALSE(form->Visible());
}

TEST_F(Form_Control_Modes, UndoGivesBackTheLoadedRecord) {
    auto* name = field("NAME", 0);
    auto* note = field("NOTE", 1);
    auto* code = field("CODE", 2);
    show();
    O_Flds row;
    row.put_text("NAME", "loaded name");
    row.put_text("NOTE", "loaded note");
    row.put_text("CODE", "loaded code");
    ASSERT_EQ(form->Copy_Flds2Form(row), 0);
    // NAME entered and typed into, NOTE typed into from the code, CODE left as loaded.
    name->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return name->Focused(); }, 500));
    name->set_AsText("typed name");
    note->set_AsText("typed note");
    form->UnDo_Form();
    EXPECT_EQ(name->AsText(), "loaded name");
    EXPECT_EQ(note->AsText(), "loaded note");
    EXPECT_EQ(code->AsText(), "loaded code");
    // A validated change is the control's value from then on: it stays.
    note->set_AsText("kept note");
    ASSERT_EQ(note->DoValidate(), Logic_True);
    form->UnDo_Form();
    EXPECT_EQ(note->AsText(), "kept note");
}

TEST_F(Form_Control_Modes, ClearSubFormsEmptiesTheEmbeddedForms) {
    auto* own = field("OWN", 0);
    own->set_AsText("mine");
    plat::Owned<O_Form> sub{plat::Make<O_Form>(nullptr)};
    auto* inner = plat::Make<test::Test_Control>(sub.get());
    inner->set_Parent(sub.get());
    inner->set_Name("INNER");
    int cleared = 0;
    sub->OnClear = [&](plat::Component*) { ++cleared; };
    form->Add_Sub_Form(sub.get());
    inner->set_AsText("theirs");
    form->Clear_Sub_Forms();
    EXPECT_EQ(inner->AsText(), "");
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(own->AsText(), "mine");  // the host's own controls are not its sub-forms'
    form->Remove_Sub_Form(sub.get());
}

TEST_F(Form_Control_Modes, FocusGoesToTheNamedControlThatCanTakeIt) {
    auto* first = field("FIRST", 0);
    auto* second = field("SECOND", 1);
    auto* hidden = field("HIDDEN", 2);
    hidden->Put_Org_Mode(CONTROL_IS_HIDDEN);
    show();
    form->Go_Control_Id("second");
    EXPECT_TRUE(test::Pump_Until([&] { return second->Focused(); }, 500));
    form->Go_TO_Control(first);
    EXPECT_TRUE(test::Pump_Until([&] { return first->Focused(); }, 500));
    form->Go_Control_Id("HIDDEN");  // cannot take the focus: it stays
    form->Go_Control_Id("MISSING");
    test::Pump_Until([] { return false; }, 50);
    EXPECT_TRUE(first->Focused());
}

TEST_F(Form_Control_Modes, TheControlListIsPutInTabOrder) {
    auto* panel = place<plat::Panel>(form.get(), 0, 200, 300, 100);
    field("LATE", 2);
    field("INNER", 0, panel);
    field("EARLY", 0);
    field("MIDDLE", 1);
    // The panel's control counts by its own tab order, whatever its parent.
    Sort_Controls_By_Tab_Order(*form);
    std::vector<std::string> order;
    for (int i = 0; i < form->Form_Controls().count(); ++i)
        order.push_back(form->Form_Controls().Get_Index(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"INNER", "EARLY", "MIDDLE", "LATE"}));
}

}  // namespace
}  // namespace qzv
