// Tests of the date controls on a form of a SQLite database: the date combo's fixed items and its
// linked range edits filled from the company's periods or from the calendar, a typed date
// turning the combo to "Custom date", the month edit's stored, shown and typed forms, and the
// period combo's items built from the periods at each activation.
#include "ui/controls/date_controls.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/date_ranges.h"
#include "ui/controls/mask_edit_adapter.h"
#include "ui/controls/mask_edit_engine.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

class Date_Controls : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->form_data().set_Module_Id("SA");
    }
    void TearDown() override {
        form_.reset();
        Db_Test::TearDown();
    }
    template <class T>
    T* make(const char* name, T_Language language = LATIN) {
        T* c = plat::Make<T>(form_.get());
        c->set_Parent(form_.get());
        c->set_Name(name);
        c->set_Language(language);
        return c;
    }
    // The company's periods of the form's module, set to twelve-period years starting on the
    // 15th of January of last year, all open: a date combo then reads periods, not months.
    o_periods_basic* fiscal_periods() {
        o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
        const int year = Date_Year_Num(Today_Date_Text()) - 1;
        periods->set_Year_Start(Make_Date_Text(year, 1, 15));
        periods->set_Periods_per_Year(12);
        periods->set_Start_Open(1);
        periods->set_First_Open(1);
        periods->set_Last_Open(36);
        return periods;
    }

    // The form's module becomes one whose periods are not set up.
    void without_periods() {
        form_->form_data().set_Module_Id("ZZ");
        Get_Comp_Periods(sid_, "ZZ")->set_Year_Start("");
    }

    plat::Owned<O_Form> form_;
};

TEST_P(Date_Controls, DateComboKeepsItsTenItemsAndLinksItsEdits) {
    auto* combo = make<O_Date_Combo>("DATE_TYPE");
    combo->Loaded();
    EXPECT_EQ(combo->Caption().AText(), "نوع التاريخ");
    EXPECT_EQ(combo->Caption().LText(), "Date Type");
    ASSERT_EQ(combo->Items_Count(), 10);
    EXPECT_EQ(combo->get_items_ltext(0), "Custom date");
    EXPECT_EQ(combo->get_buffer_ltext(9), "Last Year");
    EXPECT_EQ(combo->get_items_atext(4), "الشهر حتى تاريخ اليوم");
    // What a form file stores cannot change the items.
    combo->set_Items_Count(3);
    combo->set_Items_Latin(Text_Lines{"x", "y", "z"});
    combo->set_Items_Buffer_Arabic(Text_Lines{"x"});
    EXPECT_EQ(combo->Items_Count(), 10);
    EXPECT_EQ(combo->get_items_ltext(0), "Custom date");
    EXPECT_EQ(combo->get_buffer_atext(0), "تعـــريف التاريــــــــخ");

    auto* from = make<O_Date_Range_Edit>("FROM_DATE");
    auto* to = make<O_Date_Range_Edit>("TO_DATE");
    to->Caption().Assign("", "Until");
    combo->set_FromDateEdit(from);
    combo->set_ToDateEdit(from);  // the other role's edit: refused
    EXPECT_EQ(combo->ToDateEdit(), nullptr);
    combo->set_ToDateEdit(to);
    EXPECT_EQ(from->FDateCombo(), combo);
    EXPECT_EQ(from->Caption().AText(), "من تاريخ");
    EXPECT_EQ(from->Caption().LText(), "From Date");
    EXPECT_EQ(to->Caption().AText(), "إلى تاريخ");
    EXPECT_EQ(to->Caption().LText(), "Until");  // a caption of its own stays
    EXPECT_TRUE(from->Init_Today());

    to->Free();  // freeing either side unlinks it
    EXPECT_EQ(combo->ToDateEdit(), nullptr);
    combo->Free();
    EXPECT_EQ(from->FDateCombo(), nullptr);
}

TEST_P(Date_Controls, DateComboFillsTheEditsFromThePeriodsOrTheCalendar) {
    auto* combo = make<O_Date_Combo>("DATE_TYPE");
    auto* from = make<O_Date_Range_Edit>("FROM_DATE");
    auto* to = make<O_Date_Range_Edit>("TO_DATE");
    combo->set_FromDateEdit(from);
    combo->set_ToDateEdit(to);
    const std::string today = Today_Date_Text();

    // Without periods of the module: the calendar.
    without_periods();
    ASSERT_FALSE(Periods_Loaded(Get_Comp_Periods(sid_, "ZZ")));
    for (int item = 1; item < 10; ++item) {
        SCOPED_TRACE(item);
        combo->set_Selected_Item(item);
        const T_Date_Range expected = Calendar_Date_Range(item, today);
        EXPECT_EQ(from->AsDate(), expected.From);
        EXPECT_EQ(to->AsDate(), expected.To);
        EXPECT_EQ(combo->Selected_Item(), item);  // writing the edits is no typed change
    }
    combo->set_Selected_Item(1);
    EXPECT_EQ(from->AsDate().substr(8), "01");

    // With loaded periods: periods, quarters and years of periods.
    form_->form_data().set_Module_Id("SA");
    const o_periods_basic* periods = fiscal_periods();
    ASSERT_TRUE(Periods_Loaded(periods));
    combo->set_Selected_Item(0);
    for (int item = 1; item < 10; ++item) {
        SCOPED_TRACE(item);
        combo->set_Selected_Item(item);
        const T_Date_Range expected = Period_Date_Range(*periods, item, today);
        EXPECT_EQ(from->AsDate(), expected.From);
        EXPECT_EQ(to->AsDate(), expected.To);
    }
    combo->set_Selected_Item(1);
    EXPECT_EQ(from->AsDate().substr(8), "15");  // a period, not a calendar month

    // "Custom date" writes nothing.
    const std::string kept_from = from->AsDate(), kept_to = to->AsDate();
    combo->set_Selected_Item(0);
    EXPECT_EQ(from->AsDate(), kept_from);
    EXPECT_EQ(to->AsDate(), kept_to);
}

TEST_P(Date_Controls, ATypedDateTurnsTheComboToCustomDate) {
    auto* combo = make<O_Date_Combo>("DATE_TYPE");
    auto* from = make<O_Date_Range_Edit>("FROM_DATE");
    auto* to = make<O_Date_Range_Edit>("TO_DATE");
    combo->set_FromDateEdit(from);
    combo->set_ToDateEdit(to);
    combo->set_Selected_Item(3);
    const std::string kept_to = to->AsDate();
    char32_t key = U'2';
    from->EDIT()->KeyPress(key);
    EXPECT_EQ(combo->Selected_Item(), 0);
    EXPECT_EQ(to->AsDate(), kept_to);
}

TEST_P(Date_Controls, MonthEditStoresYearMonthAndShowsMonthYear) {
    auto* month = make<O_Month_EDIT>("MONTH");
    month->set_AsDate("2024-03-17");
    month->Set_Format();
    EXPECT_EQ(month->EDIT()->Engine().EditMask(), "99-9999");
    EXPECT_EQ(month->EDIT()->Engine().Mask_Blank(), U'0');
    EXPECT_EQ(month->LValue()->AsDate(), "2024-03");
    EXPECT_EQ(month->EDIT()->Engine().Text(), "03-2024");
    EXPECT_EQ(month->AsDate(), "2024-03-01");
    EXPECT_EQ(month->AsMonth(), "2024-03");
    EXPECT_EQ(month->First_Date_In_Month(), "2024-03-01");
    EXPECT_EQ(month->Last_Date_In_Month(), "2024-03-31");

    month->EDIT()->Engine().set_Text("11-2025");
    month->Read_Screen();
    EXPECT_EQ(month->LValue()->AsDate(), "2025-11");
    EXPECT_EQ(month->DoValidate(), Logic_True);

    month->LValue()->set_AsDate("2025-13");
    EXPECT_EQ(month->DoValidate(), Logic_False);
    month->LValue()->set_AsDate("");
    EXPECT_EQ(month->DoValidate(), Logic_True);  // blank: no month
    EXPECT_EQ(month->LValue()->AsDate(), "0000-00");
    EXPECT_EQ(month->AsDate(), "0000-00-00");

    month->set_Init_Today(true);
    month->Init_Data();
    EXPECT_EQ(month->LValue()->AsDate(), Year_Month_Text(Today_Date_Text()));
}

TEST_P(Date_Controls, PeriodComboListsThePeriodsAtEachActivation) {
    auto* combo = make<O_Period_Combo>("PERIOD");
    EXPECT_EQ(combo->Caption().LText(), "Period");
    EXPECT_EQ(combo->Caption_Width(), 60);
    EXPECT_EQ(combo->Open_Periods_Only(), Logic_True);

    o_periods_basic* periods = fiscal_periods();
    periods->set_First_Open(2);
    periods->set_Last_Open(4);
    combo->on_activate_form();
    const int year = Date_Year_Num(Today_Date_Text()) - 1;
    ASSERT_EQ(combo->Items_Count(), 3);
    EXPECT_EQ(combo->get_buffer_atext(0), "002");
    EXPECT_EQ(combo->get_buffer_ltext(0), "002");
    // The fiscal year starts on the 15th: two month names.
    EXPECT_EQ(combo->get_items_ltext(0), "002-" + std::to_string(year) + " " + Month_Name_Latin(2) +
                                             " / " + Month_Name_Latin(3));
    EXPECT_EQ(combo->get_items_atext(2), "004-" + std::to_string(year) + " " +
                                             Month_Name_Arabic(4) + " / " + Month_Name_Arabic(5));

    combo->Init_Data();
    EXPECT_EQ(combo->Selected_Item(), 2);
    EXPECT_EQ(combo->Period_Start_Date(), std::to_string(year) + "-04-15");
    EXPECT_EQ(combo->Period_End_Date(), std::to_string(year) + "-05-14");

    // Rebuilt at the next activation, every period from 1.
    combo->set_Open_Periods_Only(Logic_False);
    periods->set_Last_Open(5);
    combo->on_activate_form();
    EXPECT_EQ(combo->Items_Count(), 5);
    EXPECT_EQ(combo->get_buffer_ltext(0), "001");

    without_periods();  // no periods: empty
    combo->on_activate_form();
    EXPECT_EQ(combo->Items_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Date_Controls, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
