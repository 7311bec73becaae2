// Tests of a form's control list: lookups by name and id, the record image of bilingual and
// parameter controls, sub-form controls joining and leaving the host, and the extra values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/pre_form.h"

namespace qzv {
namespace {

// The cases build bare forms in memory, never showing them, and drive o_preForm through its public
// calls. A control gets onto a form's list through its parent, and lookups, record images, action
// lists and grid activation then work from that list. Embedding a sub-form lends its controls to
// the host until it is removed, while the extra values are a separate store of names and texts.
// Names and ids are matched without regard to case, so the cases mix upper and lower case on
// purpose.
class Plain_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;
};

// Controls are made with a form as their owner, so the cases hold them by plain pointers and free
// one by hand only when its removal is what they test.
struct Form_Controls_Test : ::testing::Test {
    plat::Owned<Plain_Form> form{plat::Make<Plain_Form>(nullptr)};

    test::Test_Control* control(Plain_Form* on, const std::string& name) {
        auto* c = plat::Make<test::Test_Control>(on);
        c->set_Parent(on);
        c->set_Name(name);
        return c;
    }
};

// "edcode" matches by name and "cust_code" by id. The second control gets no id, so a lookup that
// compared "" with blank ids would return it instead of nullptr.
TEST_F(Form_Controls_Test, FindsControlsByNameOrIdAndNoneForEmptyId) {
    auto* code = control(form.get(), "edCode");
    code->set_ID("CUST_CODE");
    auto* name = control(form.get(), "edName");

    EXPECT_EQ(form->Get_Control("edcode"), code);
    EXPECT_EQ(form->Get_Control("cust_code"), code);
    EXPECT_EQ(form->Get_Control("EDNAME"), name);
    EXPECT_EQ(form->Get_Control("NOTHING"), nullptr);
    EXPECT_EQ(form->Get_Control(""), nullptr);

    // Freeing must take the control off the list at once, or the next lookup would read a dead
    // object. Of the two controls, only edName is left.
    code->Free();
    EXPECT_EQ(form->Get_Control("CUST_CODE"), nullptr);
    EXPECT_EQ(form->Form_Controls().count(), 1);
}

TEST_F(Form_Controls_Test, RecordImageHoldsEachFieldOnceWithParametersInSParam) {
    auto* bilingual = control(form.get(), "edName");
    // With Single_Value off, the control carries two texts, and each goes to the field named for
    // its language.
    bilingual->set_Single_Value(Logic_False);
    bilingual->set_Saved2Disk(true);
    bilingual->set_Fld_Name_Arab("NAME_A");
    bilingual->set_Fld_Name_Latin("NAME_L");
    bilingual->set_AText("arabic");
    bilingual->set_LText("latin");

    // Both languages name the same field here, so only one text can be stored: the one in the
    // form's language. The field must also appear once, not twice.
    auto* shared = control(form.get(), "edNote");
    shared->set_Single_Value(Logic_False);
    shared->set_Saved2Disk(true);
    shared->set_Fld_Name_Arab("NOTE");
    shared->set_Fld_Name_Latin("NOTE");
    shared->set_AText("arabic note");
    shared->set_LText("latin note");

    // A control whose field is S_PARAM gets no field of its own. Its value is kept inside S_PARAM
    // under its master field name, so "5" is read back as parameter X.
    auto* param = control(form.get(), "edQty");
    param->set_Saved2Disk(true);
    param->set_Fld_Name("S_PARAM");
    param->set_Master_FldName("X");
    param->set_AsText("5");

    // Saved2Disk stays at its default, off, which alone keeps SKIPPED out of the image.
    auto* unsaved = control(form.get(), "edSkip");
    unsaved->set_Fld_Name("SKIPPED");

    O_Flds flds;
    // A field planted beforehand shows that Form2Flds replaces the list's content and does not add
    // to it.
    flds.Add_Text_Fld("OLD", "gone");
    form->Form2Flds(flds);

    EXPECT_EQ(flds.Fld_By_Name("OLD"), nullptr);
    EXPECT_EQ(flds.Name_AsText("NAME_A"), "arabic");
    EXPECT_EQ(flds.Name_AsText("NAME_L"), "latin");
    const std::string note = Get_Lang1() == form->Language() ? "arabic note" : "latin note";
    EXPECT_EQ(flds.Name_AsText("NOTE"), note);
    EXPECT_EQ(flds.get_text_param("S_PARAM", "X"), "5");
    EXPECT_EQ(flds.Fld_By_Name("SKIPPED"), nullptr);
    EXPECT_EQ(flds.count(), 4);  // NAME_A, NAME_L, NOTE, S_PARAM
}

TEST_F(Form_Controls_Test, SubFormControlsJoinAndLeaveTheHost) {
    plat::Owned<Plain_Form> sub{plat::Make<Plain_Form>(nullptr)};
    auto* inner = control(sub.get(), "edInner");
    // The module id is set before the embedding, because the sub-form takes it over when it is
    // added.
    form->set_Module_Id("SALES");

    // The second call with the same sub-form must change nothing: the host still lists it once.
    form->Add_Sub_Form(sub.get());
    form->Add_Sub_Form(sub.get());
    EXPECT_EQ(form->Sub_Forms_List().size(), 1u);
    EXPECT_EQ(sub->Sub_Form_Parent(), form.get());
    EXPECT_EQ(form->Get_Control("EDINNER"), inner);
    EXPECT_EQ(sub->Module_Id(), "SALES");

    // Removal undoes the link from both sides, yet the sub-form keeps its own control and still
    // finds it.
    form->Remove_Sub_Form(sub.get());
    EXPECT_EQ(form->Get_Control("EDINNER"), nullptr);
    EXPECT_EQ(sub->Sub_Form_Parent(), nullptr);
    EXPECT_EQ(sub->Get_Control("EDINNER"), inner);

    // A control freed while embedded leaves the host's list as well.
    form->Add_Sub_Form(sub.get());
    // The host has no control of its own in this case, so a count of 0 proves that the freed one
    // is gone.
    inner->Free();
    EXPECT_EQ(form->Form_Controls().count(), 0);
}

// QTY_2 is stored first, so a search by prefix would answer "7" for QTY. Numbers and texts share
// one store: 3 set as a number reads back as "3", and a name never set gives "" or 0.
TEST_F(Form_Controls_Test, ExtraValuesCompareWholeNames) {
    form->set_extra_value("QTY_2", "7");
    form->set_extra_asnum("QTY", 3);
    EXPECT_EQ(form->get_extra_value("QTY"), "3");
    EXPECT_EQ(form->get_extra_value("qty_2"), "7");
    EXPECT_EQ(form->get_extra_asnum("QTY"), 3);
    EXPECT_EQ(form->get_extra_value("QT"), "");
    EXPECT_EQ(form->get_extra_asnum("NEVER"), 0);
}

using Form_Grid_Controls = test::Grid_Fixture<>;

// A column is reached by its own name through Get_Column as well as Get_CustomControl. The filled
// list keeps an order: the grid, then its columns as they were made.
TEST_F(Form_Grid_Controls, ColumnsAreFoundThroughTheirGridAndListedAfterIt) {
    grid->set_Name("grdLines");
    auto* code = column("CODE");
    auto* qty = column("QTY");

    EXPECT_EQ(form->Get_Column("qty"), qty);
    EXPECT_EQ(form->Get_CustomControl("QTY"), qty);
    EXPECT_EQ(form->Get_CustomControl("GRDLINES"), grid);
    EXPECT_EQ(form->Get_Column("NONE"), nullptr);

    O_CustomControl_List all;
    EXPECT_EQ(form->fill_custom_controls(all), 0);
    ASSERT_EQ(all.count(), 3);
    EXPECT_EQ(all.Get_Index(0), grid);
    EXPECT_EQ(all.Get_Index(1), code);
    EXPECT_EQ(all.Get_Index(2), qty);
}

// Neither control is marked as saved, yet both are in the list: this copy goes by component name,
// not by the rules of the record image. The data type travels with the value.
TEST_F(Form_Controls_Test, ControlValuesRoundTripThroughFieldsByComponentName) {
    auto* qty = control(form.get(), "QTY");
    qty->set_Data_Type(IS_NUMBER);
    qty->set_AsNum(12);
    auto* note = control(form.get(), "NOTE");
    note->set_AsText("first");

    auto flds = form->Controls_As_Flds();
    ASSERT_EQ(flds->count(), 2);
    EXPECT_EQ(flds->Fld_By_Name("QTY")->Data_Type(), IS_NUMBER);
    EXPECT_EQ(flds->Fld_By_Name("QTY")->AsNum(), 12);

    flds->Fld_By_Name("QTY")->set_AsNum(3);
    flds->Fld_By_Name("NOTE")->set_AsText("second");
    // A field that no control answers to is passed over, and the copy still reports 0.
    flds->Add_Text_Fld("NO_CONTROL", "skipped");
    EXPECT_EQ(form->copy_flds2Controls_data(*flds), 0);
    EXPECT_EQ(qty->AsNum(), 3);
    EXPECT_EQ(note->AsText(), "second");
}

// MISSING names no control and is skipped without stopping the work on EDA. edB is not named in
// the first call, so it stays off.
TEST_F(Form_Controls_Test, ActionListSwitchesOnlyTheNamedControls) {
    auto* a = control(form.get(), "edA");
    auto* b = control(form.get(), "edB");
    form->set_action_ctrl_list({"EDA", "MISSING"}, catSaved, Logic_True);
    EXPECT_TRUE(a->Saved2Disk());
    EXPECT_FALSE(b->Saved2Disk());
    form->set_action_ctrl_list({"EDA", "EDB"}, catSaved, Logic_False);
    EXPECT_FALSE(a->Saved2Disk());
}

TEST_F(Form_Controls_Test, ActivatingTheGridsStartsEveryGridOfTheControlListOnce) {
    auto* panel = plat::Make<plat::Panel>(form.get());
    panel->set_Parent(form.get());
    std::vector<std::string> started;
    // One grid sits on the form and one inside a panel, so a walk over the form's direct children
    // alone would miss the second. A grid started twice would show up as a third entry.
    for (plat::WinControl* parent :
         {static_cast<plat::WinControl*>(form.get()), static_cast<plat::WinControl*>(panel)}) {
        auto* grid = plat::Make<O_Custom_Grid>(form.get());
        grid->set_Parent(parent);
        grid->set_Name(parent == panel ? "Inner" : "Outer");
        grid->OnStart = [&](O_Custom_Grid* g) { started.push_back(g->Name()); };
    }
    // A control that is not a grid is on the list too, and the activation has to pass over it.
    control(form.get(), "edCode");
    form->Activate_Grids();
    // The order of starting is not part of the test, so the names are sorted; they read back in
    // upper case.
    std::sort(started.begin(), started.end());
    EXPECT_EQ(started, (std::vector<std::string>{"INNER", "OUTER"}));
}

}  // namespace
}  // namespace qzv
