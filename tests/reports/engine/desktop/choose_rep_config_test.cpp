// The choice of a saved report configuration on SQLite: the module's and form's configurations
// that are not the default; OK, a double click and Enter choose the highlighted entry (the first
// when none is); Cancel chooses none; without entries nothing is shown.
#include "reports/engine/desktop/choose_rep_config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/record_writes.h"
#include "platform/gui/keys.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

// Stores report configurations in a fresh database and drives the modal choice dialog over them.
// The test first asks with no rows, then adds five and leaves the dialog in different ways,
// comparing the returned id each time. Module ST, form SALES_REP and LATIN are fixed in choose(),
// so the rows given to config() decide what is offered.
class Choose_Rep_Config_Db : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // Set before the database is made and before any dialog is asked for.
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(make_new_database(), 0);
    }
    // Returns void because ASSERT_EQ can only be used in such a function; a failed insert leaves
    // config() but not the calling test.
    void config(const char* id, const char* module, const char* form, const char* is_default) {
        O_Flds row;
        row.put_text("REP_ID", id);
        row.put_text("MODULE_ID", module);
        row.put_text("REP_FORM_NAME", form);
        row.put_text("DEFAULT_REP", is_default);
        row.put_text("REP_ACAPTION", std::string("ع") + id);
        row.put_text("REP_LCAPTION", std::string("L") + id);
        ASSERT_EQ(Insert_Std_Rec(sid_, module, "S_REP_CONFIG_HEADER_TBL", row), 0);
    }
    // Whether the dialog appeared goes out through shown instead of being expected here, since the
    // first call of the test must find it not shown.
    std::string choose(const std::function<void(TChoose_Rep_Config&)>& act, bool& shown) {
        test::Modal_Watch<TChoose_Rep_Config> watch(act);
        std::string chosen = Choose_Rep_Config(sid_, "ST", "SALES_REP", LATIN);
        shown = watch.Seen();
        return chosen;
    }
};

TEST_P(Choose_Rep_Config_Db, TheFormsOtherConfigurationsAndTheChoice) {
    // Runs before any config() call, while the header table offers nothing; the cancel act is then
    // never needed.
    bool shown = false;
    const auto cancel = [](TChoose_Rep_Config& d) { d.O_UserBtn1->Click(); };
    EXPECT_EQ(choose(cancel, shown), "");
    EXPECT_FALSE(shown);  // nothing to choose: not shown

    config("1", "ST", "SALES_REP", "0");
    config("2", "ST", "SALES_REP", "1");  // the default
    config("3", "ST", "SALES_REP", "0");
    config("4", "SA", "SALES_REP", "0");  // another module
    config("5", "ST", "OTHER_REP", "0");  // another form
    std::vector<std::string> offered;
    // Collects the offered ids before choosing, as the click on OK ends the dialog.
    const auto pick_second = [&](TChoose_Rep_Config& d) {
        for (int i = 0; i < d.ITEMS_LIST->Items_Count(); ++i)
            offered.push_back(d.ITEMS_LIST->Get_Buffer_Item(i));
        d.ITEMS_LIST->set_Selected_Item(1);
        d.OK_Btn->Click();
    };
    // Index 1 gives "3", not "2": row 2 is the default and is left out, so the list holds 1 and 3.
    EXPECT_EQ(choose(pick_second, shown), "3");
    EXPECT_TRUE(shown);
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "3"}));

    const struct Case {
        const char* name;
        std::function<void(TChoose_Rep_Config&)> act;
        const char* chosen;
    } cases[] = {
        {"OK without a highlight takes the first", [](auto& d) { d.OK_Btn->Click(); }, "1"},
        {"a double click",
         [](auto& d) {
             d.ITEMS_LIST->set_Selected_Item(1);
             d.ITEMS_LIST->ListBox()->DblClick();
         },
         "3"},
        {"Enter",
         [](auto& d) {
             // Index 1 is highlighted so that the expected "3" differs from the "1" that OK gives
             // without a highlight.
             d.ITEMS_LIST->set_Selected_Item(1);
             plat::Key_Code key = plat::vk::enter;
             d.FormKeyUp(&d, key, {});
         },
         "3"},
        {"Cancel", cancel, ""},
    };
    // The cases share the five rows, and each call opens the dialog anew, so no highlight may
    // carry over from the case before.
    for (const Case& c : cases) {
        EXPECT_EQ(choose(c.act, shown), c.chosen) << c.name;
        EXPECT_TRUE(shown) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Choose_Rep_Config_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
