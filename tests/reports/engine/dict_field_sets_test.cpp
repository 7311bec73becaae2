// Dictionary field sets of a report query form: the texts of the sets, the limits of a choice,
// and the choice saved and restored beside the form's other saved contents.
#include "reports/engine/dict_field_sets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_fields.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// An empty grid alias is written as NO, and the logic value becomes a closing 1 or 0. The key
// takes only the first two parts, in upper case and joined by an underscore, so dist;NO;B;1 gives
// DIST_NO.
TEST(Dict_Field_Sets, SetTextsAndTheLimitsOfAChoice) {
    EXPECT_EQ(Dict_Field_Set_Text("DIST", "", Logic_True, "B"), "DIST;NO;B;1");
    EXPECT_EQ(Dict_Field_Set_Text("ITEM", "G2", Logic_False, "C"), "ITEM;G2;C;0");
    EXPECT_EQ(Dict_Field_Set_Key("dist;NO;B;1"), "DIST_NO");

    // Ten different fields fit. Each is offered again right after it is added, so the refusal of a
    // duplicate is checked at every length of the list.
    std::vector<std::string> keys;
    for (int i = 1; i <= 10; ++i) {
        const std::string key = "D;NO;A;F" + std::to_string(i);
        ASSERT_TRUE(Can_Add_Selected_Field(keys, key));
        keys.push_back(key);
        EXPECT_FALSE(Can_Add_Selected_Field(keys, key)) << "the same field twice";
    }
    // F11 is not in the list yet, so only the limit of ten can refuse it.
    EXPECT_FALSE(Can_Add_Selected_Field(keys, "D;NO;A;F11")) << "an eleventh field";
}

// Fixture with two dictionaries, their field descriptions and some saved form contents in a new
// database. Tests build a choice with choose(), save it, and read it back through restored(),
// while the two row counters tell selection rows from grid contents in the same table.
class Dict_Field_Sets_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // The dictionaries go into the module list, which is reached without a session, so
        // TearDown has to empty it or they would still be there for the next test.
        for (const char* id : {"DIST", "ITEM"}) {
            auto dict = New_Dict(id);
            dict->F_Module_Id = "ST";
            Get_Module_Dict_List().Add(dict.release());
        }
        // Each row holds dictionary, grid alias, field name and caption. ANAME occurs in both DIST
        // and ITEM with different captions, so a caption taken from the wrong dictionary shows up.
        const std::vector<std::vector<std::string>> fields = {
            {"DIST", "NO", "ANAME", "Distributor name"},
            {"DIST", "NO", "PHONE", "Phone"},
            {"DIST", "G2", "EMAIL", "Mail"},
            {"ITEM", "NO", "ANAME", "Item name"}};
        for (const auto& f : fields)
            insert_row("S_DICT_TABLE_FIELDS_TBL", {{"DICT_ID", f[0]},
                                                   {"CTRL_NAME", f[2]},
                                                   {"GRID_ALIAS", f[1]},
                                                   {"AFLD_NAME", f[2]},
                                                   {"LFLD_NAME", f[2]},
                                                   {"LNAME", f[3]},
                                                   {"DATA_TYPE", "C"},
                                                   {"WIDTH", "40"}});
        // Saved form contents of the same form: one under a field set's key, but in a grid.
        for (const char* key : {"DEFAULT", "DIST_NO"})
            insert_row("S_FORM_VALUES_TBL", {{"COMP_NO", "001"},
                                             {"FORM_NAME", "REP_Q"},
                                             {"KEY_VAL", key},
                                             {"GRID_NAME", "GRID1"},
                                             {"ROW_NO", "0001"},
                                             {"CTRL_NAME", "X"},
                                             {"CTRL_AVAL", "kept"}});
    }
    // The session's lists are freed by sid_ before the base class tears down its own part.
    // GoogleTest also calls this when SetUp stopped early on a fatal failure.
    void TearDown() override {
        Clear_Form_Registries();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    // Dictionary and alias are set on the selection, not on the field, so they are set again
    // before each Add when a choice alternates between dictionaries.
    void choose(O_Dict_Selected_Fields& selection, const char* dict, const char* afld) {
        selection.Dict_Id = dict;
        selection.Grid_Alias = "NO";
        auto field = std::make_unique<O_Dict_Field>();
        field->AFld = afld;
        selection.Add(std::move(field));
    }
    // Starts from an empty selection on every call, so what it returns comes from the stored rows
    // and not from the object that was saved. The form name is passed in lower case although the
    // rows hold REP_Q.
    std::vector<std::string> restored() {
        O_Dict_Selected_Fields selection;
        Restore_Dict_Selection(sid_, "rep_q", sets_, selection);
        std::vector<std::string> seen;
        for (int i = 0; i < selection.count(); ++i) {
            const O_Dict_Field& f = *selection.Get_Index(i);
            seen.push_back(f.Dict_Id + "." + f.AFld + ":" + f.LCaption);
        }
        return seen;
    }
    // Selection rows have no grid name, whether that is stored as NULL or as empty text. AND binds
    // tighter than OR, so the form name is repeated in both halves.
    long long selection_rows() {
        return count("S_FORM_VALUES_TBL",
                     "FORM_NAME='REP_Q' AND GRID_NAME IS NULL OR "
                     "FORM_NAME='REP_Q' AND GRID_NAME=''");
    }
    // Counts the two rows from SetUp, which saving a choice must leave alone, even the one whose
    // key DIST_NO equals a field set's key.
    long long contents_rows() {
        return count("S_FORM_VALUES_TBL", "FORM_NAME='REP_Q' AND GRID_NAME='GRID1'");
    }

    // The grid alias G2 is never loaded: its set finds no list and is skipped.
    Text_Lines sets_{"DIST;NO;B;0", "ITEM;NO;C;0", "DIST;G2;D;0", "NOPE;NO;E;0"};
};

TEST_P(Dict_Field_Sets_Db, TheChoiceIsSavedAndRestoredInItsOrderBesideTheFormContents) {
    // The DIST_NO row in GRID1 already exists here and must not be taken for a saved choice.
    EXPECT_TRUE(restored().empty());

    // The DIST fields stand on both sides of the ITEM field, so restoring set by set would give a
    // different order and fail.
    O_Dict_Selected_Fields chosen;
    chosen.Form_Id = "REP_Q";
    choose(chosen, "DIST", "PHONE");
    choose(chosen, "ITEM", "ANAME");
    choose(chosen, "DIST", "ANAME");
    ASSERT_EQ(Save_Dict_Selected_Fields(sid_, "ST", "rep_q", sets_, chosen), 0);
    EXPECT_EQ(selection_rows(), 3);
    EXPECT_EQ(contents_rows(), 2);
    // Each field takes the captions of its own dictionary, in the order chosen.
    EXPECT_EQ(restored(), (std::vector<std::string>{"DIST.PHONE:Phone", "ITEM.ANAME:Item name",
                                                    "DIST.ANAME:Distributor name"}));

    // Saving again replaces the choice; an empty choice leaves no selection rows.
    O_Dict_Selected_Fields one;
    // One field after three: a save that only added or overwrote rows would leave some of the
    // earlier choice behind.
    one.Form_Id = "REP_Q";
    choose(one, "DIST", "ANAME");
    ASSERT_EQ(Save_Dict_Selected_Fields(sid_, "ST", "rep_q", sets_, one), 0);
    EXPECT_EQ(restored(), (std::vector<std::string>{"DIST.ANAME:Distributor name"}));
    // No Form_Id is set on this selection, so the rows to remove are found by the form name passed
    // to the call.
    O_Dict_Selected_Fields none;
    ASSERT_EQ(Save_Dict_Selected_Fields(sid_, "ST", "rep_q", sets_, none), 0);
    EXPECT_EQ(selection_rows(), 0);
    EXPECT_EQ(contents_rows(), 2);
    EXPECT_TRUE(restored().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Field_Sets_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
