// Tests of the choice and deletion of a form's saved contents on SQLite: each saved id offered
// once, only the contents the user saved of the form and company; a single one chosen without
// the dialog; none shows "Data is empty"; a deletion removes exactly the rows of the id chosen.
#include "ui/forms/choose_save_id.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/record_writes.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/form_saved_contents.h"

namespace qzv {
namespace {

struct Saved_Id_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> shown;
};

class Choose_Save_Id : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&presenter_);
        comp_ = Get_Session_Comp_Id(sid_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    void save(const char* form, const char* key, const char* control, const char* owner = "C",
              std::string comp = {}) {
        O_Flds row;
        row.put_text("FORM_NAME", form);
        row.put_text("COMP_NO", comp.empty() ? comp_ : comp);
        row.put_text("KEY_VAL", key);
        row.put_text("CTRL_NAME", control);
        row.put_text("REC_OWNER", owner);
        ASSERT_EQ(Insert_Std_Rec(sid_, "SA", "S_FORM_VALUES_TBL", row), 0);
    }
    // The saved keys of the table's rows in order, one per row.
    std::vector<std::string> saved_keys() {
        std::vector<std::string> keys;
        auto r = outside_.open_query("SELECT KEY_VAL FROM " + phys("S_FORM_VALUES_TBL") +
                                     " ORDER BY KEY_VAL, CTRL_NAME");
        for (; !r->eof(); r->next()) keys.push_back(r->value("KEY_VAL").as_text());
        return keys;
    }
    // Choosing with the dialog's actions when it shows; whether it showed.
    std::string choose(const std::function<void(TChoose_Save_ID&)>& act, bool& shown) {
        test::Modal_Watch<TChoose_Save_ID> watch(act);
        std::string chosen = Choose_Saved_Form_Contents(sid_, "CUST_FORM", LATIN);
        shown = watch.Seen();
        return chosen;
    }

    Saved_Id_Presenter presenter_;
    std::string comp_;
};

TEST_P(Choose_Save_Id, EachSavedIdOnceAndASingleOneWithoutTheDialog) {
    bool shown = false;
    const auto none = [](TChoose_Save_ID& d) { d.O_UserBtn1->Click(); };
    EXPECT_EQ(choose(none, shown), "");
    EXPECT_FALSE(shown);
    EXPECT_EQ(presenter_.shown, (std::vector<std::string>{Get_LMessage_Text(-1235)}));

    save("CUST_FORM", "MARCH", "CODE");
    save("CUST_FORM", "MARCH", "NAME");
    save("OTHER_FORM", "APRIL", "CODE");            // another form
    save("CUST_FORM", "MAY", "CODE", "S");          // not saved by the user
    save("CUST_FORM", "JUNE", "CODE", "C", "999");  // another company
    EXPECT_EQ(choose(none, shown), "MARCH");
    EXPECT_FALSE(shown);

    save("CUST_FORM", "APRIL", "CODE");
    std::vector<std::string> offered;
    const std::string chosen = choose(
        [&](TChoose_Save_ID& d) {
            for (int i = 0; i < d.ITEMS_LIST->Items_Count(); ++i)
                offered.push_back(d.ITEMS_LIST->Get_Buffer_Item(i));
            d.ITEMS_LIST->set_Selected_Item(1);
            d.OK_Btn->Click();
        },
        shown);
    EXPECT_TRUE(shown);
    EXPECT_EQ(offered, (std::vector<std::string>{"APRIL", "MARCH"}));
    EXPECT_EQ(chosen, "MARCH");
    EXPECT_EQ(choose(none, shown), "");  // cancelled
    EXPECT_TRUE(shown);
    // OK without a selection takes the first item.
    EXPECT_EQ(choose([](TChoose_Save_ID& d) { d.OK_Btn->Click(); }, shown), "APRIL");
}

TEST_P(Choose_Save_Id, ADeletionRemovesTheRowsOfTheChosenId) {
    EXPECT_EQ(Delete_Saved_Form_Contents(sid_, "CUST_FORM", LATIN), 0);
    EXPECT_EQ(presenter_.shown.size(), 1u);
    save("CUST_FORM", "MARCH", "CODE");
    save("CUST_FORM", "MARCH", "NAME");
    save("OTHER_FORM", "MARCH", "CODE");
    {
        // A single saved content is asked all the same.
        test::Modal_Watch<TChoose_Save_ID> watch([](TChoose_Save_ID& d) { d.O_UserBtn1->Click(); });
        EXPECT_EQ(Delete_Saved_Form_Contents(sid_, "CUST_FORM", LATIN), 0);
        EXPECT_TRUE(watch.Seen());
    }
    save("CUST_FORM", "APRIL", "CODE");
    {
        test::Modal_Watch<TChoose_Save_ID> watch([](TChoose_Save_ID& d) {
            d.ITEMS_LIST->set_Selected_Item(1);
            d.OK_Btn->Click();
        });
        EXPECT_EQ(Delete_Saved_Form_Contents(sid_, "CUST_FORM", LATIN), 0);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(saved_keys(), (std::vector<std::string>{"APRIL", "MARCH"}));  // OTHER_FORM's
}

TEST(Saved_Contents_Dialogs, InstalledForTheSavedContents) {
    const T_Saved_Contents_Dialogs previous = Set_Saved_Contents_Dialogs({});
    Install_Saved_Contents_Dialogs();
    const T_Saved_Contents_Dialogs installed = Set_Saved_Contents_Dialogs(previous);
    EXPECT_TRUE(installed.ask_name);
    EXPECT_TRUE(installed.choose_name);
}

INSTANTIATE_TEST_SUITE_P(Backends, Choose_Save_Id, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
