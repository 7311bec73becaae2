// The sales voucher base form through a pair derived from it: the derived pair inherits the
// base's controls and code; the date / voucher number switch empties the range not in use and
// lets only the other be edited; empty voucher edits take the first and last voucher numbers,
// a number that is not there is refused; the report picture names the range in use.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/ro_form.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/radio_group.h"

namespace qzv {
namespace {

// A pair on the base whose voucher edits read the cash invoices.
constexpr const char* Cash_Vouchers = R"({
  "Query": {"Id": "Q_TEST_CASH_VOUCHERS", "ROForm_Id": "R_TEST_CASH_VOUCHERS",
            "Extends": "TEMPLET_QUERY_FORM",
            "Controls": [{"Id": "FROM_VOUCHER_NO", "Kind": "code", "Dict_Id": "AR_CASH_INV",
                          "Mode": "displayed"},
                         {"Id": "TO_VOUCHER_NO", "Kind": "code", "Dict_Id": "AR_CASH_INV",
                          "Mode": "displayed"}]},
  "Report": {"Tables": [{"Id": "T", "SQL": ["SELECT 1 AS N"],
                         "Columns": [{"Id": "N", "Kind": "number", "Field": "N"}]}]}})";

class Sales_Voucher_Base : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    // The sales module's invoice dictionaries; the form opens in the session's language.
    Sales_Voucher_Base() {
        dicts_ = test::Pair_Dicts::Invoices;
        open_latin_ = false;
    }
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        std::vector<std::string_view> texts = Pair_Declaration_Texts();
        texts.push_back(Cash_Vouchers);
        Register_Declared_Pair(Read_Pair_Declarations(texts).back());
    }
    TQ_Declared_Pair& open() { return Pair_Run_Test::open("Q_TEST_CASH_VOUCHERS"); }
    static T_Control_Mode mode(const TQ_Declared_Pair& form, const char* id) {
        return form.Criteria(id)->Ctrl_Mode();
    }
    static const O_Label* label(const TQ_Declared_Pair& form, const char* id) {
        return dynamic_cast<const O_Label*>(form.Part(id));
    }
    static T_Logic validate(TQ_Declared_Pair& form, const char* id) {
        O_Control* control = form.Criteria(id);
        T_Logic ok = Logic_False;
        if (control->OnValidate()) control->OnValidate()(control, ok);
        return ok;
    }
};

TEST_P(Sales_Voucher_Base, TheSwitchKeepsOneRangeAndEmptyVoucherEditsTakeTheEnds) {
    invoice("CA", "CA3", Day_1, {{"I14", "10"}});
    invoice("CA", "CA1", Day_1, {{"I14", "10"}});
    invoice("CA", "CA7", Day_2, {{"I14", "10"}});
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    ASSERT_NE(form.Criteria("SELECTION_OPTION"), nullptr) << "inherited from the base";
    EXPECT_EQ(form.Criteria("FROM_VOUCHER_NO")->Dict_ID(), "AR_CASH_INV");

    // At start the date range is in use.
    EXPECT_EQ(mode(form, "FROM_DATE"), CONTROL_IS_EDITED);
    EXPECT_EQ(mode(form, "FROM_VOUCHER_NO"), CONTROL_IS_DISPLAYED_NON_STOP);

    auto* radio = dynamic_cast<o_radiogroupbox*>(form.Criteria("SELECTION_OPTION"));
    ASSERT_NE(radio, nullptr);
    // The picture's title is the form's caption.
    ASSERT_NE(label(form, "Rep_Title_In_Rep_Image"), nullptr);
    EXPECT_EQ(label(form, "Rep_Title_In_Rep_Image")->Caption().LText(), "Report Query Form");
    struct Step {
        int radio = 0;
        const char* in_use = "";
        const char* cleared = "";
    };
    for (const Step& s :
         {Step{1, "FROM_VOUCHER_NO", "FROM_DATE"}, Step{0, "FROM_DATE", "FROM_VOUCHER_NO"},
          Step{1, "TO_VOUCHER_NO", "TO_DATE"}}) {
        SCOPED_TRACE(s.in_use);
        form.Criteria("FROM_DATE")->set_AsText(Day_1);
        form.Criteria("TO_DATE")->set_AsText(Day_2);
        form.Criteria("FROM_VOUCHER_NO")->set_AsText("CA1");
        form.Criteria("TO_VOUCHER_NO")->set_AsText("CA7");
        radio->set_RadioChecked(s.radio);
        EXPECT_EQ(mode(form, s.in_use), CONTROL_IS_EDITED);
        EXPECT_EQ(mode(form, s.cleared), CONTROL_IS_DISPLAYED_NON_STOP);
        EXPECT_EQ(form.Criteria_Text(s.cleared), "");
        EXPECT_NE(form.Criteria_Text(s.in_use), "");
        for (const char* id : {"From_Object_In_Rep_Image", "To_Object_In_Rep_Image"})
            EXPECT_EQ(label(form, id)->Visible(), s.radio == 1) << id;
        for (const char* id : {"From_Date_In_Rep_Image", "To_Date_In_Rep_Image"})
            EXPECT_EQ(label(form, id)->Visible(), s.radio == 0) << id;
    }
    EXPECT_EQ(mode(form, "REPORT_DATE"), CONTROL_IS_DISPLAYED_NON_STOP);

    // Empty voucher edits take the first and last numbers; an unknown number is refused.
    form.Criteria("FROM_VOUCHER_NO")->set_AsText("");
    form.Criteria("TO_VOUCHER_NO")->set_AsText("");
    EXPECT_EQ(validate(form, "FROM_VOUCHER_NO"), Logic_True);
    EXPECT_EQ(validate(form, "TO_VOUCHER_NO"), Logic_True);
    EXPECT_EQ(Trim_Text(form.Criteria_Text("FROM_VOUCHER_NO")), "CA1");
    EXPECT_EQ(Trim_Text(form.Criteria_Text("TO_VOUCHER_NO")), "CA7");
    boxes_.texts.clear();
    form.Criteria("TO_VOUCHER_NO")->set_AsText("CA9");
    EXPECT_EQ(validate(form, "TO_VOUCHER_NO"), Logic_False);
    EXPECT_EQ(boxes_.texts.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Voucher_Base, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
