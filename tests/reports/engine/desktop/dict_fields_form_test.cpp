// The dictionary-fields form: the sets of known dictionaries, the fields of a set that may be
// shown, at most ten distinct fields in the operator's order, and the choice saved on accepting.
#include "reports/engine/desktop/dict_fields_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_fields.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/form_registries.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/lists.h"
#include "reports/engine/dict_field_sets.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/modal_run_support.h"

namespace qzv {
namespace {

// Registers one dictionary, DIST, with twelve field rows and drives the modal field chooser over
// it. The test selects, reorders and deletes fields and accepts, then opens the form a second time
// with an empty selection to see what was saved. The dictionary list is shared by the whole
// process, so TearDown has to empty it for the next test.
class Dict_Fields_Form_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        auto dict = New_Dict("DIST");
        dict->F_Module_Id = "ST";
        dict->Caption().Assign("موزع", "Distributor");
        // release() hands the dictionary over to the module list, which TearDown clears.
        Get_Module_Dict_List().Add(dict.release());
        // Eleven shown fields and a hidden one.
        for (int i = 1; i <= 12; ++i) {
            // Pads to two digits, F01 to F12, so that sorting by name and by number give the same
            // order.
            const std::string name = "F" + std::string(i < 10 ? "0" : "") + std::to_string(i);
            insert_row("S_DICT_TABLE_FIELDS_TBL",
                       {{"DICT_ID", "DIST"},
                        {"CTRL_NAME", name},
                        {"GRID_ALIAS", "NO"},
                        {"AFLD_NAME", name},
                        {"LFLD_NAME", name},
                        {"LNAME", "Field " + name},
                        {"CTRL_MODE", i == 12 ? Control_Mode_To_Text(CONTROL_IS_HIDDEN) : ""}});
        }
    }
    void TearDown() override {
        // The session's lists are freed by sid_, so this is done before the base class tears down.
        Clear_Form_Registries();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    // The module and form names are the same in each call, which lets a second call find the
    // choice saved by the first.
    T_Logic choose(O_Dict_Selected_Fields& selection,
                   const std::function<void(TO_Dict_Fields_Form&)>& act) {
        test::Modal_Watch<TO_Dict_Fields_Form> watch(act);
        const T_Logic ok = Choose_Dict_Fields(sid_, "ST", "REP_Q", sets_, selection, LATIN);
        EXPECT_TRUE(watch.Seen());
        return ok;
    }
    static std::vector<std::string> fields(const O_Dict_Selected_Fields& selection) {
        std::vector<std::string> names;
        for (int i = 0; i < selection.count(); ++i) names.push_back(selection.Get_Index(i)->AFld);
        return names;
    }
    // Two sets, but only DIST is registered; UNKNOWN must be skipped, which leaves one entry in
    // DICT_LIST.
    Text_Lines sets_{"DIST;NO;B;0", "UNKNOWN;NO;C;0"};
};

TEST_P(Dict_Fields_Form_Db, TenDistinctFieldsInTheOperatorsOrderAreSaved) {
    O_Dict_Selected_Fields selection;
    EXPECT_EQ(choose(selection,
                     [](TO_Dict_Fields_Form& f) {
                         // An ASSERT in this lambda leaves only the lambda, not the test.
                         ASSERT_EQ(f.DICT_LIST->ItemCount(), 1) << "an unknown dictionary";
                         EXPECT_EQ(f.DICT_LIST->Items()[0], "Distributor");
                         f.DICT_LIST->set_ItemIndex(0);
                         f.Dict_Changed();
                         ASSERT_EQ(f.OBJ_LIST->ItemCount(), 11) << "the hidden field stays out";
                         EXPECT_EQ(f.OBJ_LIST->Item(0), "Distributor-Field F01");
                         f.OBJ_LIST->set_ItemIndex(0);
                         f.Sel_Btn->Click();
                         // Highlights F01 again, so the second click offers a field that is
                         // already selected and the count must stay 1.
                         f.OBJ_LIST->set_ItemIndex(0);
                         f.Sel_Btn->Click();  // the same field again
                         EXPECT_EQ(f.SELECTED_LIST->ItemCount(), 1);
                         // The highlight is not set in this loop, so it relies on Sel_Btn moving
                         // on to the next field. Eleven clicks are more than enough to reach the
                         // limit: F01 to F10 are in and F11 stays out.
                         for (int i = 0; i < 11; ++i) f.Sel_Btn->Click();
                         EXPECT_EQ(f.SELECTED_LIST->ItemCount(), 10) << "no eleventh field";
                         // F02 up before F01, F03 deleted.
                         f.SELECTED_LIST->set_ItemIndex(1);
                         f.Up_Btn->Click();
                         // Moving F02 up swaps it with F01 and leaves F03 at index 2. Deleting it
                         // brings ten fields down to nine.
                         f.SELECTED_LIST->set_ItemIndex(2);
                         f.Del_Selected_btn->Click();
                         f.Process_Btn->Click();
                     }),
              Logic_True);
    const std::vector<std::string> chosen{"F02", "F01", "F04", "F05", "F06",
                                          "F07", "F08", "F09", "F10"};
    EXPECT_EQ(fields(selection), chosen);

    // Started again the form shows the saved choice; closing it without OK changes nothing.
    O_Dict_Selected_Fields again;
    // The selection passed in is empty, so the nine fields shown can only come from what the first
    // call saved.
    EXPECT_EQ(choose(again,
                     [](TO_Dict_Fields_Form& f) {
                         EXPECT_EQ(f.SELECTED_LIST->ItemCount(), 9);
                         EXPECT_EQ(f.SELECTED_LIST->Item(0), "Distributor-Field F02");
                         f.SELECTED_LIST->set_ItemIndex(0);
                         // Deletes F02 in the form only; as Close() does not accept, the selection
                         // must still hold all nine fields.
                         f.Del_Selected_btn->Click();
                         f.Close();
                     }),
              Logic_False);
    EXPECT_EQ(fields(again), chosen);
}

// Runs the test once for each named backend.
INSTANTIATE_TEST_SUITE_P(Backends, Dict_Fields_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
