// Tests of the dictionary-bound control: the rules of Put_Mode and how the mode shows, forced
// modes, the return to the org mode, the widths of caption, name and edit parts, and what the
// control asks of the O_Form that holds it.
#include "ui/controls/custom_control.h"

#include <gtest/gtest.h>

#include <memory>

#include "data/table_registry.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// The form is a real O_Form whose master table is form_table, so a control can find its table
// through the form. other_table stands for a table the form does not have as its master. Both live
// in the fixture because the form and the controls are handed their addresses.
struct Custom_Control : test::Control_Fixture<O_Form> {
    O_Table_Info form_table, other_table;
    void SetUp() override {
        form_table.set_Name("FORM_TBL");
        other_table.set_Name("OTHER_TBL");
        form->set_Master_Table_Info(&form_table);
    }
};

TEST_F(Custom_Control, PutModeRules) {
    // no_dict leaves the control unbound. The other three bind a dictionary: segmented sets the
    // ftSegmented format, and forced_default gives it the default value "01" together with
    // F_Force_Default.
    enum Dict_Setup { no_dict, plain, segmented, forced_default };
    struct Case {
        const char* name;
        T_Control_Mode current;
        bool forced;
        Dict_Setup dict;
        T_Control_Mode dict_mode;
        bool form_key;
        bool same_master_table;
        // With this off the dictionary's mode has no say: a displayed dictionary then leaves an
        // asked edited mode edited, where the same row with it on would give displayed.
        T_Logic force_dict_default;
        T_Control_Mode asked, expected;
    };
    const auto E = CONTROL_IS_EDITED, D = CONTROL_IS_DISPLAYED, U = CONTROL_IS_UNKNOWN,
               NS = CONTROL_IS_DISPLAYED_NON_STOP, H = CONTROL_IS_HIDDEN,
               AD = CONTROL_IS_ALWAYS_DISPLAYED, AH = CONTROL_IS_ALWAYS_HIDDEN,
               AE = CONTROL_IS_ALWAYS_EDITED, P = CONTROL_IS_PASSWORD;
    const T_Logic on = Logic_True, off = Logic_False;
    // A current "always" mode outlasts whatever is asked, and a forced control takes the asked
    // mode past its dictionary. Otherwise the dictionary can override an asked edited mode: with
    // the dictionary displayed, asking E gives D. A dictionary in password mode overrides nothing,
    // so asking D still gives D. A segmented dictionary holds back only the form's key, and a
    // forced default only a control whose master table differs from the form's.
    const Case cases[] = {
        {"asked mode", E, false, no_dict, U, false, false, on, D, D},
        {"always displayed is final", AD, false, no_dict, U, false, false, on, E, AD},
        {"always hidden is final", AH, false, plain, D, false, false, on, E, AH},
        {"always edited is final", AE, false, no_dict, U, false, false, on, H, AE},
        {"forced mode", E, true, plain, D, false, false, on, P, P},
        {"form key on a segmented dictionary", E, false, segmented, U, true, false, on, E, D},
        {"segmented, not the form key", D, false, segmented, U, false, false, on, E, E},
        {"forced default, other master table", E, false, forced_default, U, false, false, on, E, D},
        {"forced default, same master table", D, false, forced_default, U, false, true, on, E, E},
        {"dictionary displayed", E, false, plain, D, false, false, on, E, D},
        {"dictionary non-stop", E, false, plain, NS, false, false, on, E, NS},
        {"dictionary hidden", E, false, plain, H, false, false, on, E, H},
        {"dictionary always displayed", E, false, plain, AD, false, false, on, E, AD},
        {"dictionary always hidden", E, false, plain, AH, false, false, on, E, AH},
        {"dictionary edited", D, false, plain, E, false, false, on, E, E},
        {"dictionary password", E, false, plain, P, false, false, on, D, D},
        {"no dictionary default forced", E, false, plain, D, false, false, off, E, E},
        {"a hidden mode skips the dictionary", E, false, plain, D, false, false, on, H, H},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each row needs a new control, since an "always" mode reached in one row is final and
        // would decide the rows after it.
        auto* c = add();
        std::unique_ptr<O_Dict> dict;
        if (k.dict != no_dict) {
            dict = New_Dict("MODES");
            dict->set_Ctrl_Mode(k.dict_mode);
            if (k.dict == segmented) dict->set_Format_Type(ftSegmented);
            if (k.dict == forced_default) {
                dict->Dict_Default_Value().set_Text("01");
                dict->F_Force_Default = Logic_True;
            }
            c->bind(dict.get());
        }
        // The rule for a forced default compares this table with the form's own master table,
        // which SetUp made form_table, so the choice here decides between E and D in the two
        // forced default rows.
        c->set_Master_Table_Info(k.same_master_table ? &form_table : &other_table);
        c->set_Tbl_Key_Order(k.form_key ? 1 : 0);
        c->set_Force_Dict_Default(k.force_dict_default);
        c->set_mode(k.current);
        // Forcing comes after the starting mode and before Put_Mode, so that the asked mode meets
        // a control already forced. In the forced row E is forced and P asked, and P wins although
        // the dictionary says displayed.
        if (k.forced) c->Force_Mode(k.current);
        c->Put_Mode(k.asked);
        EXPECT_EQ(c->Ctrl_Mode(), k.expected);
        // On a forced control the org mode has to follow the asked mode too, not just the current
        // one.
        if (k.forced) {
            EXPECT_EQ(c->Ctrl_Org_Mode(), k.expected);
        }
        // The dictionary is destroyed at the end of this pass while the control stays on the form,
        // so the control must let go of it first.
        c->bind(nullptr);
    }
}

TEST_F(Custom_Control, TheModeShows) {
    struct Case {
        T_Control_Mode mode;
        bool visible, enabled;
    };
    // Visible and enabled are separate: the two hidden modes clear only the first, and the
    // non-stop display clears only the second. A plain displayed mode leaves the control enabled,
    // so being disabled is no test for being displayed.
    const Case cases[] = {
        {CONTROL_IS_DISPLAYED_NON_STOP, true, false},
        {CONTROL_IS_HIDDEN, false, true},
        {CONTROL_IS_ALWAYS_HIDDEN, false, true},
        {CONTROL_IS_EDITED, true, true},
        {CONTROL_IS_PASSWORD, true, true},
        {CONTROL_IS_DISPLAYED, true, true},
        {CONTROL_IS_ALWAYS_EDITED, true, true},
        {CONTROL_IS_ALWAYS_DISPLAYED, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        auto* c = add();
        c->Put_Mode(k.mode);
        EXPECT_EQ(c->Visible(), k.visible);
        EXPECT_EQ(c->Enabled(), k.enabled);
    }
    // UNKNOWN leaves the control as it was, hidden or disabled.
    auto* hidden = add();
    hidden->Put_Mode(CONTROL_IS_HIDDEN);
    hidden->Put_Mode(CONTROL_IS_UNKNOWN);
    EXPECT_FALSE(hidden->Visible());
    // A hidden control is still enabled, so keeping the disabled state needs a second control that
    // starts from the non-stop display.
    auto* disabled = add();
    disabled->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    disabled->Put_Mode(CONTROL_IS_UNKNOWN);
    EXPECT_TRUE(disabled->Visible());
    EXPECT_FALSE(disabled->Enabled());
}

TEST_F(Custom_Control, TheCurrentModeWithoutDictionaryChangesNothing) {
    auto* c = add();
    // The count is compared with this starting point and not with zero, because the control may
    // have applied its defaults while it was being set up.
    const int before = c->defaults_applied;
    c->Put_Mode(CONTROL_IS_EDITED);
    EXPECT_EQ(c->defaults_applied, before);
    auto dict = New_Dict("ANY");
    c->bind(dict.get());
    c->Put_Mode(CONTROL_IS_EDITED);  // with a dictionary the rules run again
    EXPECT_EQ(c->defaults_applied, before + 1);
    // The dictionary is a local and goes before the fixture's form and its controls, hence the
    // unbinding.
    c->bind(nullptr);
}

// A control that notes its client control while its mode is put.
class Noting_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    void Put_Mode(T_Control_Mode mode) override {
        // The client is read before the base method runs, so the note shows the link as it stood
        // when Put_Mode was entered.
        client_during_put = Client_Control();
        test::Test_Control::Put_Mode(mode);
    }
    O_CustomControl* client_during_put = nullptr;
};

TEST_F(Custom_Control, InitModeSetsTheClientControlAside) {
    auto* main = add<Noting_Control>();
    auto* client = add();
    client->set_Main_Control(main);
    EXPECT_EQ(main->Client_Control(), client);
    // This direct call shows that the note does get filled. Without it, the null expected after
    // Init_Mode could just be the field's initial value. It also moves the mode away from edited,
    // so that the return to edited can be seen.
    main->Put_Mode(CONTROL_IS_DISPLAYED);
    EXPECT_EQ(main->client_during_put, client);
    // Init_Mode reaches the override above, which must find no client at that moment; the link has
    // to be back once Init_Mode returns.
    main->Init_Mode();
    EXPECT_EQ(main->Ctrl_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(main->client_during_put, nullptr);
    EXPECT_EQ(main->Client_Control(), client);
}

TEST_F(Custom_Control, OrgModeOperations) {
    auto* c = add();
    struct Step {
        void (O_CustomControl::*op)();
        T_Control_Mode org, mode;
        bool visible, enabled;
    };
    // The steps run in order on one control, each starting from the state the one before left. The
    // last step depends on this: enabling works in the third step but no longer changes the mode
    // after Always_Hide_Org_Ctrl.
    const Step steps[] = {
        {&O_CustomControl::Hide_Org_Ctrl, CONTROL_IS_HIDDEN, CONTROL_IS_HIDDEN, false, true},
        {&O_CustomControl::Disable_Org_Ctrl, CONTROL_IS_DISPLAYED_NON_STOP,
         CONTROL_IS_DISPLAYED_NON_STOP, true, false},
        {&O_CustomControl::Enable_Org_Ctrl, CONTROL_IS_EDITED, CONTROL_IS_EDITED, true, true},
        {&O_CustomControl::Always_Hide_Org_Ctrl, CONTROL_IS_ALWAYS_HIDDEN, CONTROL_IS_ALWAYS_HIDDEN,
         false, true},
        // Final: the org mode changes, the mode stays.
        {&O_CustomControl::Enable_Org_Ctrl, CONTROL_IS_EDITED, CONTROL_IS_ALWAYS_HIDDEN, false,
         true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.org);
        (c->*s.op)();
        EXPECT_EQ(c->Ctrl_Org_Mode(), s.org);
        EXPECT_EQ(c->Ctrl_Mode(), s.mode);
        EXPECT_EQ(c->Visible(), s.visible);
        EXPECT_EQ(c->Enabled(), s.enabled);
    }
    // The first control is now hidden for good, so it could not show what this call does to the
    // mode.
    auto* d = add();
    d->discard_hide_ctrl();
    EXPECT_FALSE(d->Saved2Disk());
    EXPECT_EQ(d->Ctrl_Mode(), CONTROL_IS_HIDDEN);
}

TEST_F(Custom_Control, Widths) {
    auto* c = add(0, 0, 300, 24);
    struct Step {
        const char* name;
        void (*apply)(O_CustomControl&);
        int caption, edit;
    };
    // The steps add up on one control, and caption, name and edit widths together always fill the
    // control. With a width of 300 and a name width of 20, an edit width of 150 leaves 300 - 20 -
    // 150 = 130 for the caption. A negative width counts as 0, so the other part gets 280.
    // Widening to 400 keeps the caption at 80 and gives the rest, 400 - 20 - 80 = 300, to the
    // edit.
    const Step steps[] = {
        {"placed", [](O_CustomControl&) {}, 100, 200},
        {"name width", [](O_CustomControl& x) { x.Put_Name_Width(20); }, 100, 180},
        {"edit width", [](O_CustomControl& x) { x.set_Edit_Width(150); }, 130, 150},
        {"negative edit width", [](O_CustomControl& x) { x.set_Edit_Width(-3); }, 280, 0},
        {"negative caption width", [](O_CustomControl& x) { x.set_Caption_Width(-5); }, 0, 280},
        {"caption width", [](O_CustomControl& x) { x.set_Caption_Width(80); }, 80, 200},
        {"wider", [](O_CustomControl& x) { x.set_Width(400); }, 80, 300},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.apply(*c);
        EXPECT_EQ(c->Caption_Width(), s.caption);
        EXPECT_EQ(c->Edit_Width(), s.edit);
    }
}

TEST_F(Custom_Control, PreValidationRefusesACodeWithTransactions) {
    struct Case {
        T_Logic disable, exists, has_trans, expected;
    };
    const T_Logic y = Logic_True, n = Logic_False;
    // The first case has all three conditions and is refused; each of the others drops one
    // condition and passes, which shows that all three are needed.
    for (const Case& k : {Case{y, y, y, n}, Case{n, y, y, y}, Case{y, n, y, y}, Case{y, y, n, y}}) {
        auto* c = add();
        c->set_Disable_On_Has_Trans(k.disable);
        form->set_RecExist(k.exists);
        form->Set_Has_Transaction(k.has_trans);
        EXPECT_EQ(c->DoPreValidate(), k.expected);
    }
    // A plain platform form is no O_Form and has no record or transactions to ask about, so the
    // setting alone must not refuse.
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* off_form = plat::Make<test::Test_Control>(plain.get());
    off_form->set_Parent(plain.get());
    off_form->set_Disable_On_Has_Trans(Logic_True);
    EXPECT_EQ(off_form->DoPreValidate(), Logic_True);
}

TEST_F(Custom_Control, CalculatedControlsFollowThroughTheForm) {
    auto* qty = add();
    qty->set_ID("QTY");
    auto* total = add();
    total->set_ID("TOTAL");
    EXPECT_EQ(qty->Calc_Expression(0), -1);  // nothing depends on it
    // The IDs were set in capitals and are given here in small letters, and still match. No
    // control has the ID "price", which does not keep qty from being found as an operand.
    form->Add_Calc_Operand_List("total", Text_Lines{"qty", "price"});
    EXPECT_EQ(qty->Calc_Expression(0), 0);
    // The total is the result of the calculation and not one of its operands, so nothing depends
    // on it.
    EXPECT_EQ(total->Calc_Expression(0), -1);

    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* off_form = plat::Make<test::Test_Control>(plain.get());
    off_form->set_Parent(plain.get());
    // Without an O_Form to ask, the answer is 0 and not the -1 that means no dependent control.
    EXPECT_EQ(off_form->Calc_Expression(0), 0);
}

TEST_F(Custom_Control, SettingsThatFollowEachOther) {
    auto* c = add();
    c->set_External_Ctrl(true);
    EXPECT_EQ(c->External_Ctrl_Type(), ectFld);
    c->set_External_Ctrl(false);
    EXPECT_EQ(c->External_Ctrl_Type(), ectNone);
    c->set_Dict_ID("items");
    EXPECT_EQ(c->Dict_ID(), "ITEMS");
    c->set_Decimals(3);
    c->set_SizeInChar(2);
    EXPECT_EQ(c->SizeInChar(), 4);  // below the decimals: decimals + 1
    c->set_SizeInChar(10);
    // The rule holds from this side too: raising the decimals to 12 pushes the size from 10 to 12
    // + 1 = 13.
    c->set_Decimals(12);
    EXPECT_EQ(c->SizeInChar(), 13);
    EXPECT_EQ(c->Table_Info(), &form_table);  // the form's master table
    // Naming a master control turns this one into a slave, which takes the form's table only while
    // it is saved with the record.
    c->set_Master_Ctrl_ID("other");
    EXPECT_EQ(c->Table_Info(), nullptr);  // a slave not saved with the record has none
    c->set_Saved2Disk(true);
    EXPECT_EQ(c->Table_Info(), &form_table);
}

TEST_F(Custom_Control, TableInfoNameStoresTheNameItFinds) {
    auto* c = add();
    EXPECT_EQ(c->Table_Info_Name(), "FORM_TBL");  // the form's master table
    form->set_Master_Table_Info(&other_table);
    EXPECT_EQ(c->Table_Info_Name(), "FORM_TBL");  // the name found first was stored
    auto* unbound = add();
    unbound->set_Master_Ctrl_ID("other");  // no table: nothing stored, found later
    EXPECT_EQ(unbound->Table_Info_Name(), "");
    // Once saved with the record the control can find a table. The form's master table was changed
    // above, so this first successful lookup gives OTHER_TBL.
    unbound->set_Saved2Disk(true);
    EXPECT_EQ(unbound->Table_Info_Name(), "OTHER_TBL");
}

}  // namespace
}  // namespace qzv
