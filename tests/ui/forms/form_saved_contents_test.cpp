// Tests of a form's contents saved under a name and restored, on SQLite and MariaDB: a form with
// a two-language control, single-valued controls, a grid and a list box; a second save under the
// same name replacing the first; a failing insert keeping the set saved before; no name, no
// save. Without a database: the list box's OR condition.
#include "ui/forms/form_saved_contents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "tests/data/refused_insert.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/list_box_values.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// Builds a form of five components (three controls, a grid and a list box), saves its contents
// under a key and compares the rows of S_FORM_VALUES_TBL and the restored components with what was
// put in. The tests save and load through the form, whose session is sid_, and read the table
// through outside_. A save takes its name from the caller or a dialog hook, a load asks a chooser
// hook; SetUp empties both hooks and TearDown puts the earlier ones back. A last test, without a
// database, checks the OR condition made from a list box's items.
class Saved_Contents : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        previous_ = Set_Saved_Contents_Dialogs({});
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Name("Cust_Form");
        names_ = control("NAMES", 1);
        // Two texts are kept once the single value is off; the controls left alone store one text
        // in both columns, as CODE|0000|C1|C1 shows below.
        names_->set_Single_Value(Logic_False);
        names_->set_AText("أحمد");
        names_->set_LText("Ahmed");
        code_ = control("CODE", 0);
        code_->set_AsText("C1");
        lines_ = plat::Make<O_Grid>(form_.get());
        lines_->set_Parent(form_.get());
        lines_->set_Name("Lines");
        lines_->SetBounds(10, 100, 300, 100);
        test::Add_Test_Column(lines_, form_.get(), "ITEM");
        lines_->Init_Data();
        lines_->Set_astext("ITEM", 1, "BOLT");
        zones_ = plat::Make<O_ListBox>(form_.get());
        zones_->set_Parent(form_.get());
        zones_->set_Name("Zones");
        zones_->SetBounds(10, 210, 100, 100);
        for (const char* zone : {"Z1", "Z2", "Z3"})
            zones_->Add_Item(std::string("منطقة ") + zone, std::string("Zone ") + zone, zone,
                             std::string(zone) + "L");
        note_ = control("NOTE", 4);
        note_->set_AsText("first");
        // Made out of tab order: the save walks them by tab order.
        std::int16_t order = 0;
        // Gives CODE 0, NAMES 1, the grid 2, the list box 3 and NOTE 4; REC_ORDER in the saved
        // rows is this position.
        for (plat::WinControl* c :
             std::initializer_list<plat::WinControl*>{code_, names_, lines_, zones_, note_})
            c->set_TabOrder(order++);
    }
    void TearDown() override {
        // The form goes first, while the session it was given is still there; the raw control
        // pointers must not be used afterwards.
        form_.reset();
        // The chooser from choose() captures this fixture, so it has to be uninstalled before the
        // fixture is destroyed.
        Set_Saved_Contents_Dialogs(previous_);
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        Db_Test::TearDown();
    }

    test::Counted_Test_Control* control(const char* name, int row) {
        auto* c = plat::Make<test::Counted_Test_Control>(form_.get());
        c->set_Parent(form_.get());
        c->set_Name(name);
        c->SetBounds(10, 10 + 30 * row, 200, 24);
        return c;
    }
    // The saved control rows in REC_ORDER: name, order, first and second value.
    std::vector<std::string> saved_rows(const char* key = "K1") {
        std::vector<std::string> rows;
        // REC_OWNER='C' leaves out the grid and list box rows. The key goes into the SQL text as
        // it is, so it must not hold a quote.
        auto r = outside_.open_query(
            "SELECT CTRL_NAME, REC_ORDER, CTRL_AVAL, CTRL_LVAL, FORM_NAME, ROW_NO FROM " +
            phys("S_FORM_VALUES_TBL") + " WHERE REC_OWNER='C' AND KEY_VAL='" + key +
            "' ORDER BY REC_ORDER");
        for (; !r->eof(); r->next()) {
            EXPECT_EQ(r->value("FORM_NAME").as_text(), "CUST_FORM");
            EXPECT_EQ(r->value("ROW_NO").as_text(), "0000");
            rows.push_back(r->value("CTRL_NAME").as_text() + "|" + r->value("REC_ORDER").as_text() +
                           "|" + r->value("CTRL_AVAL").as_text() + "|" +
                           r->value("CTRL_LVAL").as_text());
        }
        return rows;
    }
    std::vector<std::string> list_items() {
        std::vector<std::string> items;
        for (int i = 0; i < zones_->Items_Count(); ++i)
            items.push_back(zones_->Get_Buffer_Item(i) + "," + zones_->Get_Buffer_Latin_Item(i) +
                            "," + zones_->Get_AItem(i) + "," + zones_->Get_LItem(i));
        return items;
    }
    void choose(const std::string& name) {
        Set_Saved_Contents_Dialogs(
            {nullptr, [this, name](std::string_view, std::string_view form_name, T_Language) {
                 asked_form_ = std::string(form_name);
                 return name;
             }});
    }

    T_Saved_Contents_Dialogs previous_;
    plat::Owned<O_Form> form_;
    test::Counted_Test_Control *names_ = nullptr, *code_ = nullptr, *note_ = nullptr;
    O_Grid* lines_ = nullptr;
    O_ListBox* zones_ = nullptr;
    std::string asked_form_;
};

TEST_P(Saved_Contents, ControlsGridAndListBoxRoundTrip) {
    auto* gone = control("GONE", 5);
    gone->set_AsText("lost");
    ASSERT_EQ(form_->Save_Form_Contents("K1"), 0);
    // Positions 0002 and 0003 are missing because the grid and the list box hold them and are
    // saved in rows of their own kind.
    EXPECT_EQ(saved_rows(),
              (std::vector<std::string>{"CODE|0000|C1|C1", "NAMES|0001|أحمد|Ahmed",
                                        "NOTE|0004|first|first", "GONE|0005|lost|lost"}));
    // The list stays in tab order after the save.
    EXPECT_EQ(form_->Form_Controls().Get_Index(0), code_);
    EXPECT_EQ(form_->Form_Controls().Get_Index(2), lines_);
    // Grid and list box rows go under the form's name: "_BUFFER" before "_TEXT" per item.
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "GRID_NAME='LINES' AND CTRL_AVAL='BOLT'"), 1);
    // Ordering by S_SERIAL shows the order of writing: three items with two rows each give six
    // rows, numbered from 0000.
    auto r = outside_.open_query("SELECT CTRL_NAME, ROW_NO FROM " + phys("S_FORM_VALUES_TBL") +
                                 " WHERE GRID_NAME='ZONES' ORDER BY S_SERIAL");
    std::vector<std::string> list_rows;
    for (; !r->eof(); r->next())
        list_rows.push_back(r->value("ROW_NO").as_text() + r->value("CTRL_NAME").as_text());
    EXPECT_EQ(list_rows, (std::vector<std::string>{"0000_BUFFER", "0000_TEXT", "0001_BUFFER",
                                                   "0001_TEXT", "0002_BUFFER", "0002_TEXT"}));

    names_->set_AText("x");
    names_->set_LText("y");
    code_->set_AsText("C9");
    lines_->Set_astext("ITEM", 1, "NUT");
    // Seven items against three saved: the load has to replace the list, since adding to it or
    // overwriting by position would leave extra items.
    for (const char* extra : {"Z4", "Z5", "Z6", "Z7"}) zones_->Add_Item(extra, extra, extra, extra);
    // Its saved row now has no control to go to, and the load must pass over it.
    gone->Free();
    for (auto* c : {names_, code_, note_}) c->validations = 0;
    form_->Load_Saved_Form_Contents("ignored");
    EXPECT_EQ(asked_form_, "");  // no chooser installed: nothing restored
    EXPECT_EQ(code_->AsText(), "C9");

    choose("K1");
    form_->Load_Saved_Form_Contents("");
    EXPECT_EQ(asked_form_, "CUST_FORM");
    EXPECT_EQ(names_->AText(), "أحمد");
    EXPECT_EQ(names_->LText(), "Ahmed");
    EXPECT_EQ(code_->AsText(), "C1");
    for (auto* c : {names_, code_, note_}) EXPECT_EQ(c->validations, 1) << c->Name();
    EXPECT_EQ(lines_->Row_Count(), 1);
    EXPECT_EQ(lines_->Get_astext("ITEM", 1), "BOLT");
    EXPECT_EQ(list_items(),
              (std::vector<std::string>{"Z1,Z1L,منطقة Z1,Zone Z1", "Z2,Z2L,منطقة Z2,Zone Z2",
                                        "Z3,Z3L,منطقة Z3,Zone Z3"}));
}

TEST_P(Saved_Contents, ASecondSaveReplacesTheFirstAndAFailingOneKeepsIt) {
    ASSERT_EQ(form_->Save_Form_Contents("K1"), 0);
    ASSERT_EQ(form_->Save_Form_Contents("K2"), 0);
    code_->set_AsText("C2");
    // Items count from 0, so Z3 goes; the two left make the four rows counted after the save.
    zones_->Delete_Item(2);
    // Its old row must vanish with the next save under K1, which replaces the whole set and does
    // not merge into it. note_ dangles from here on.
    note_->Free();
    ASSERT_EQ(form_->Save_Form_Contents("K1"), 0);
    EXPECT_EQ(saved_rows(), (std::vector<std::string>{"CODE|0000|C2|C2", "NAMES|0001|أحمد|Ahmed"}));
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "GRID_NAME='ZONES' AND KEY_VAL='K1'"), 4);
    EXPECT_EQ(saved_rows("K2").size(), 3u);  // another name stays

    const std::string table = phys("S_FORM_VALUES_TBL");
    // Makes the database refuse a row whose CTRL_AVAL is FAIL, through a trigger named FV_FAIL
    // that is dropped further down.
    test::Refuse_Inserts_Of(GetParam(), outside_, "FV_FAIL", table, "CTRL_AVAL", "FAIL");
    // The grid and the list box (before the failing control in tab order) were rewritten: all of
    // it is rolled back.
    code_->set_AsText("C3");
    lines_->Set_astext("ITEM", 1, "NUT");
    zones_->Add_Item("Z9", "Z9", "Z9", "Z9");
    auto* failing = control("LAST", 9);
    failing->set_AsText("FAIL");
    EXPECT_NE(form_->Save_Form_Contents("K1"), 0);
    // The failed save has to end its own transaction and clear the error, so that the session is
    // ready for another save.
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    // A list box whose insert fails rolls the save back too.
    failing->Free();
    zones_->Add_Item("FAIL", "FAIL", "FAIL", "FAIL");
    EXPECT_NE(form_->Save_Form_Contents("K1"), 0);
    // Has to go before the last save, because the list box still holds the item FAIL.
    outside_.execute("DROP TRIGGER FV_FAIL");
    EXPECT_EQ(saved_rows(), (std::vector<std::string>{"CODE|0000|C2|C2", "NAMES|0001|أحمد|Ahmed"}));
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "GRID_NAME='LINES' AND KEY_VAL='K1' AND CTRL_AVAL='BOLT'"),
              1);
    // Still Z1 and Z2 with two rows each; Z9 and FAIL are not in the saved set.
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "GRID_NAME='ZONES' AND KEY_VAL='K1'"), 4);
    // The next save runs as usual.
    ASSERT_EQ(form_->Save_Form_Contents("K1"), 0);
    // C3 was set before the failed saves: a rollback undoes the table rows and leaves the
    // controls' texts alone.
    EXPECT_EQ(saved_rows(), (std::vector<std::string>{"CODE|0000|C3|C3", "NAMES|0001|أحمد|Ahmed"}));
}

TEST_P(Saved_Contents, WithoutANameNothingIsSaved) {
    EXPECT_EQ(form_->Save_Form_Contents(""), 0);  // no dialog installed
    std::string asked;
    // A name of blanks counts as none: the dialog is asked, yet the save returns 0 and writes
    // nothing.
    Set_Saved_Contents_Dialogs({[&](std::string_view, T_Language) {
                                    asked = "asked";
                                    return std::string("  ");
                                },
                                nullptr});
    EXPECT_EQ(form_->Save_Form_Contents(""), 0);
    EXPECT_EQ(asked, "asked");
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 0);
    Set_Saved_Contents_Dialogs(
        {[](std::string_view, T_Language) { return std::string("TYPED"); }, nullptr});
    EXPECT_EQ(form_->Save_Form_Contents(""), 0);
    EXPECT_EQ(saved_rows("TYPED").size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Saved_Contents, ::testing::Values("sqlite", "mariadb"));

// ---- The list box's OR condition

using List_Box_Condition = test::Control_Fixture<>;

TEST_F(List_Box_Condition, OneTermPerItemJoinedByOrAndWrapped) {
    auto* list = add<O_ListBox>();
    // An empty list gives an empty text rather than empty brackets, so a caller can tell that
    // there is no condition.
    EXPECT_EQ(List_Box_Or_Condition(*list, "A.", "DS_SHIPMENT_ZONE"), "");
    list->Add_Item("a", "b", "Z1", "L1");
    // The quote inside the value is doubled, so Z"2 is written as "Z""2"; the term uses the buffer
    // value, neither the captions nor L2.
    list->Add_Item("c", "d", "Z\"2", "L2");
    EXPECT_EQ(List_Box_Or_Condition(*list, "A.", "DS_SHIPMENT_ZONE"),
              "((A.DS_SHIPMENT_ZONE= \"Z1\") OR (A.DS_SHIPMENT_ZONE= \"Z\"\"2\"))");
}

}  // namespace
}  // namespace qzv
