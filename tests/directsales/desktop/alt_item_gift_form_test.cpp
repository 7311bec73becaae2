// Tests of the process form "Items Gifts Alternatives" on both engines: a new group of a base
// item entered, its alternatives checked row by row, saved with the process and loaded again;
// an alternative refused as base item; the form registered under its class name.
#include "directsales/desktop/alt_item_gift_form.h"

#include <gtest/gtest.h>

#include <string>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

class Alt_Item_Gift_Form_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* id : {"B", "A1", "A2"})
            item_row(id, "0", "LSHORT", std::string("S ") + id);
        item_row("N", "1", "LSHORT", "S N");
    }
    plat::Owned<TP_ST_ALTERNATIVE_ITEM_GIFT> open_gift_form(T_Language language = LATIN) {
        auto form = open_form<TP_ST_ALTERNATIVE_ITEM_GIFT>();
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->set_Language(language);
        form->Start_Form(form.get());
        return form;
    }
    // The item typed on a new row and validated: whether it was taken.
    static bool add_alternative(TP_ST_ALTERNATIVE_ITEM_GIFT& form, const char* item) {
        const int row = form.ITEM_GRID->Add_Empty_Row();
        form.ITEM_GRID->get_column_by_id("ITEM_ID_COL")->Set_AsText(row, item);
        T_Logic ok = Logic_True;
        form.ITEM_ID_COLValidate(form.ITEM_GRID->get_column_by_id("ITEM_ID_COL"), row, ok);
        if (ok != Logic_True) form.ITEM_GRID->get_column_by_id("ITEM_ID_COL")->Set_AsText(row, "");
        return ok == Logic_True;
    }
    std::string stored_group() {
        auto r = outside_.open_query("SELECT ITEM_ID, SENT FROM " + phys("ST_ALT_ITEM_TBL") +
                                     " ORDER BY ITEM_ID");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("ITEM_ID").as_text() + ":" + r->value("SENT").as_text() + ";";
        return text;
    }
};

TEST_P(Alt_Item_Gift_Form_Test, AGroupIsEnteredCheckedSavedAndLoaded) {
    auto form = open_gift_form();
    ASSERT_EQ(enter(form->ITEM_ID, "B"), Logic_True);
    EXPECT_EQ(form->ITEM_NAME->AsText(), "S B");
    EXPECT_FALSE(form->ITEM_ALT_ID->AsText().empty());
    EXPECT_TRUE(add_alternative(*form, "A1"));
    EXPECT_EQ(
        form->ITEM_GRID->get_column_by_id("NAME_COL")->Get_AsText(form->ITEM_GRID->Row_Count()),
        "S A1");
    messages_.texts.clear();
    EXPECT_FALSE(add_alternative(*form, "B"));   // the base itself
    EXPECT_FALSE(add_alternative(*form, "A1"));  // twice
    EXPECT_FALSE(add_alternative(*form, "N"));   // a non-stock item for a stock base
    EXPECT_EQ(messages_.texts.size(), 3u);
    EXPECT_TRUE(add_alternative(*form, "A2"));

    form->Do_Process(nullptr);
    EXPECT_EQ(stored_group(), "A1:G;A2:G;B:O;");
    EXPECT_EQ(form->ITEM_ID->AsText(), "");

    // An alternative is no base; the base loads its group again.
    EXPECT_EQ(enter(form->ITEM_ID, "A2"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("the item is used as gift alt."));
    ASSERT_EQ(enter(form->ITEM_ID, "B"), Logic_True);
    EXPECT_EQ(form->Alternatives(), (std::vector<std::string>{"A1", "A2"}));
}

// The grid's names are shown and its group id hidden. The items have a Latin short name only: in
// Arabic the base and its alternatives show their full Arabic names, not an empty name.
TEST_P(Alt_Item_Gift_Form_Test, ItemsWithoutAShortNameShowTheirFullName) {
    auto form = open_gift_form(ARABIC);
    // The names are shown, not typed into; the group id is hidden.
    O_Grid* grid = form->ITEM_GRID;
    EXPECT_EQ(Control_Mode_Is_Edited(grid->get_column_by_id("ITEM_ID_COL")->Ctrl_Mode()),
              Logic_True);
    EXPECT_EQ(Control_Mode_Is_Edited(grid->get_column_by_id("NAME_COL")->Ctrl_Mode()), Logic_False);
    EXPECT_TRUE(Mode_Is_Hidden(grid->get_column_by_id("ALT_COL")->Ctrl_Mode()));
    ASSERT_EQ(enter(form->ITEM_ID, "B"), Logic_True);
    EXPECT_EQ(form->ITEM_NAME->AsText(), "صنف B");
    EXPECT_TRUE(add_alternative(*form, "A1"));
    EXPECT_EQ(
        form->ITEM_GRID->get_column_by_id("NAME_COL")->Get_AsText(form->ITEM_GRID->Row_Count()),
        "صنف A1");
}

TEST_P(Alt_Item_Gift_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_ST_ALTERNATIVE_ITEM_GIFT", nullptr)};
    EXPECT_NE(dynamic_cast<TP_ST_ALTERNATIVE_ITEM_GIFT*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Alt_Item_Gift_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
