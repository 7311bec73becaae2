// Tests of a form's controls reached by name (set, clear, validate, read into fields), the form
// as the editor of a grid row (hidden columns added once, the row copied in and back, a
// single-valued column by its second-language cell only) and the open form of a name.
#include "ui/forms/form_control_access.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_records.h"
#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/forms/judged_control.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

// Each control made by named() carries one text as both its name and its ID, and starts with a
// validation that passes. A test sets answer to Logic_False when it wants a refusal, and reads
// validations to count how often the form asked.
struct Control_Access : test::Control_Fixture<O_Form> {
    test::Judged_Control* named(const char* name) {
        auto* c = add<test::Judged_Control>();
        c->answer = Logic_True;
        c->set_Name(name);
        c->set_ID(name);
        return c;
    }
};

TEST_F(Control_Access, ControlsSetClearedAndValidatedByName) {
    auto* qty = named("Qty");
    // A name that matches no control counts as success: the calls return 0, so a caller can't tell
    // it from a value that was set.
    EXPECT_EQ(form->set_ctrl_value("NO_SUCH", "5", false), 0);
    EXPECT_EQ(form->valid_ctrl_by_name("NO_SUCH"), 0);
    form->clear_ctrl_by_name("NO_SUCH");

    // The lookup ignores case, so "qty" finds "Qty". Setting a value also validates the control,
    // which makes this the first of the two validations counted below.
    EXPECT_EQ(form->set_ctrl_value("qty", "5", false), 0);
    EXPECT_EQ(qty->AsText(), "5");
    // Assigned only when empty: the value stays, the validation still decides.
    qty->answer = Logic_False;
    // The control already holds "5", so "7" is not written; the -1 comes from the refused
    // validation alone.
    EXPECT_EQ(form->set_ctrl_value("QTY", "7", true), -1);
    EXPECT_EQ(qty->AsText(), "5");
    EXPECT_EQ(qty->validations, 2);
    EXPECT_EQ(form->valid_ctrl_by_name("qty"), -1);
    form->clear_ctrl_by_name("qty");
    EXPECT_EQ(qty->AsText(), "");

    // Another form's control: an empty one does nothing, not even a validation.
    plat::Owned<plat::Form> other{plat::Make<plat::Form>(nullptr)};
    auto* source = plat::Make<test::Test_Control>(other.get());
    source->set_Parent(other.get());
    qty->validations = 0;
    // The answer is still Logic_False here, so a validation would show twice: as -1 in the result
    // and as 1 in the count.
    EXPECT_EQ(form->set_form_ctrl_value("QTY", source, false), 0);
    EXPECT_EQ(qty->validations, 0);
    source->set_AsText("9");
    qty->answer = Logic_True;
    // The assign-only-when-empty flag is on, and "9" gets in because qty was cleared by name
    // above.
    EXPECT_EQ(form->set_form_ctrl_value("QTY", source, true), 0);
    EXPECT_EQ(qty->AsText(), "9");
    EXPECT_EQ(qty->validations, 1);
}

TEST_F(Control_Access, NamedControlsReadIntoFieldsInTheListsOrder) {
    named("A")->set_AsText("x1");
    // No control is named B, yet it gets a field with empty text. The fields follow the list
    // "B;A", so B has index 0.
    const std::unique_ptr<O_Flds> flds = form->Get_Controls_as_Flds("B;A");
    ASSERT_EQ(flds->count(), 2);
    EXPECT_EQ(flds->Get(0)->Fld_Name(), "B");
    EXPECT_EQ(flds->AsText("B"), "");
    EXPECT_EQ(flds->AsText("A"), "x1");
}

// The grid stands on a form of its own and starts with a CODE column only. The edited form has
// CODE and NAMES controls, so NAMES is the one without a column. It is two-valued, with a field
// name for each language.
struct Grid_Row_Form : Control_Access {
    void SetUp() override {
        owner->set_Name("Grid_Owner");
        grid = plat::Make<O_Grid>(owner.get());
        grid->set_Parent(owner.get());
        grid->SetBounds(0, 0, 300, 100);
        single = test::Add_Test_Column(grid, owner.get(), "CODE");
        grid->Init_Data();
        code = named("CODE");
        names = named("NAMES");
        names->set_Single_Value(Logic_False);
        names->set_Fld_Name_Arab("ANAME");
        names->set_Fld_Name_Latin("LNAME");
        names->set_Saved2Disk(true);
    }
    plat::Owned<plat::Form> owner{plat::Make<plat::Form>(nullptr)};
    O_Grid* grid = nullptr;
    test::Test_Column* single = nullptr;
    test::Judged_Control *code = nullptr, *names = nullptr;
};

TEST_F(Grid_Row_Form, MissingControlsBecomeHiddenColumnsOnce) {
    form->Add_Form2Grid_Columns(grid);
    form->Add_Form2Grid_Columns(grid);
    // Two columns are the original CODE plus one added for NAMES; the second call finds both
    // present and adds nothing.
    ASSERT_EQ(grid->columncount(), 2);
    O_Column* col = grid->get_column_by_id("NAMES");
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Start_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(col->Single_Value(), Logic_False);
    EXPECT_TRUE(col->Saved2Disk());
    EXPECT_EQ(col->Fld_Name_Arab(), "ANAME");
    EXPECT_EQ(col->Fld_Name_Latin(), "LNAME");
}

TEST_F(Grid_Row_Form, TheRowIsEditedInTheFormAndGoesBackUnsaved) {
    form->Add_Form2Grid_Columns(grid);
    // SetUp initialised the grid before the NAMES column existed, so this is done again before
    // cells are written.
    grid->Init_Data();
    O_Column* names_col = grid->get_column_by_id("NAMES");
    single->Set_LText(1, "K1");
    names_col->Set_AText(1, "اسم");
    names_col->Set_LText(1, "Name");
    std::string shown_code, shown_names;
    {
        // The watch must exist before Fire_Grid_Form, since its callback acts while the form runs
        // modally. The shown texts are copied out first because the callback then overwrites the
        // controls.
        test::Modal_Watch<O_Form> watch([&](O_Form& f) {
            shown_code = code->AsText();
            shown_names = names->AText() + "|" + names->LText();
            code->set_AsText("K2");
            names->set_LText("Other");
            f.Close();  // closed without saving
        });
        form->Fire_Grid_Form(grid, 1);
        // Without this check, a callback that never ran would show up only as empty texts and
        // unchanged cells.
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(shown_code, "K1");
    EXPECT_EQ(shown_names, "اسم|Name");
    EXPECT_EQ(single->Get_LText(1), "K2");
    EXPECT_EQ(names_col->Get_LText(1), "Other");
    // The callback changed only the second-language text, so the first-language text must survive
    // the trip into the form and back.
    EXPECT_EQ(names_col->Get_AText(1), "اسم");
}

TEST_F(Control_Access, TheFirstOpenFormOfTheNameDecides) {
    form->set_Name("Orders");
    // A name of nothing but white space finds no form, while white space around a real name is
    // dropped and case is ignored.
    EXPECT_EQ(Find_Open_O_Form(" \t\r\n"), nullptr);
    EXPECT_EQ(Find_Open_O_Form(" orders\r\n"), form.get());
    // A plain form of the name listed before a later O_Form of the same name: none.
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    plain->set_Name("Returns");
    plat::Owned<O_Form> later{plat::Make<O_Form>(nullptr)};
    later->set_Name("Returns");
    // The search ends at the first form with the name, even one of the wrong type, so creating
    // plain before later is what gives nullptr. Once plain is renamed, later is the first match.
    EXPECT_EQ(Find_Open_O_Form("RETURNS"), nullptr);
    plain->set_Name("Other");
    EXPECT_EQ(Find_Open_O_Form("RETURNS"), later.get());
    EXPECT_EQ(Find_Open_O_Form("NOT_OPEN"), nullptr);
}

}  // namespace
}  // namespace qzv
