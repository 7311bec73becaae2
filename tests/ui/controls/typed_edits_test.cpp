// Tests of the text, number and date edits: a text per language and the case only left to right,
// a typed number rounded to the decimals, the date masks, the screen text in each date format
// and back, and the date checks (an invalid date, a blank one, the company's periods and close
// date on a SQLite database) with the initial dates of the open periods.
#include "ui/controls/typed_edits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Answers every box with OK and keeps its text.
class Kept_Messages : public Message_Presenter {
public:
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    bool last_names(const std::string& number) const {
        return !texts.empty() && texts.back().find(number) != std::string::npos;
    }
    std::vector<std::string> texts;
};

struct Typed_Edits : test::Control_Fixture<> {
    void SetUp() override { previous_ = Set_Message_Presenter(&messages); }
    void TearDown() override { Set_Message_Presenter(previous_); }
    Kept_Messages messages;

private:
    Message_Presenter* previous_ = nullptr;
};

TEST_F(Typed_Edits, TextEditKeepsATextPerLanguageAndCasesOnlyLatin) {
    auto* edit = add<O_Text_EDIT>();
    EXPECT_EQ(edit->Single_Value(), Logic_False);
    EXPECT_EQ(edit->SizeInChar(), 100);
    edit->set_Language(Get_Lang2());
    edit->set_CharCase(plat::Char_Case::upper);
    EXPECT_EQ(edit->EDIT()->CharCase(), plat::Char_Case::upper);

    edit->EDIT()->Engine().set_Text("main road");
    edit->Read_Screen();
    // The form shows the buffer of the new language after a switch.
    edit->set_Language(Get_Lang1());
    edit->Show_Buffer(Get_Lang1());
    EXPECT_EQ(edit->EDIT()->CharCase(), plat::Char_Case::normal);
    EXPECT_EQ(edit->EDIT()->Engine().Text(), "");
    edit->EDIT()->Engine().set_Text("شارع");
    edit->Read_Screen();

    EXPECT_EQ(edit->LText(), "main road");
    EXPECT_EQ(edit->AText(), "شارع");
    edit->set_Language(Get_Lang2());
    edit->Show_Buffer(Get_Lang2());
    EXPECT_EQ(edit->EDIT()->CharCase(), plat::Char_Case::upper);
    EXPECT_EQ(edit->EDIT()->Engine().Text(), "main road");
}

TEST_F(Typed_Edits, ALanguageSwitchShowsTheOtherTextAndChangesNothing) {
    auto* edit = add<O_Text_EDIT>();
    edit->set_Language(Get_Lang2());
    edit->LValue()->set_AsText("BP offer one");
    edit->assign_Old_Value();  // as the control is entered
    edit->set_Language(Get_Lang1());
    EXPECT_EQ(edit->EDIT()->Engine().Text(), "") << "the Arabic text, empty, is shown";
    EXPECT_EQ(edit->Is_Value_Changed(), Logic_False);
    edit->DoScreen2Buffer();
    EXPECT_EQ(edit->AText(), "");
    EXPECT_EQ(edit->LText(), "BP offer one");

    // A text changed before the switch still counts as changed after it.
    edit->set_Language(Get_Lang2());
    EXPECT_EQ(edit->EDIT()->Engine().Text(), "BP offer one");
    edit->LValue()->set_AsText("renamed");
    edit->set_Language(Get_Lang1());
    EXPECT_EQ(edit->Is_Value_Changed(), Logic_True);
}

TEST_F(Typed_Edits, NumberEditRoundsTheTypedNumberToItsDecimals) {
    struct Case {
        int decimals;
        const char* typed;
        long double stored;
    };
    const Case cases[] = {{2, "1.235", 1.24L}, {2, "-1.235", -1.24L}, {0, "2.5", 3}, {3, "7", 7}};
    auto* edit = add<O_Num_EDIT>();
    EXPECT_TRUE(edit->Button_Visible());
    EXPECT_EQ(edit->Calculated(), Logic_False);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        edit->set_Decimals(k.decimals);
        edit->EDIT()->Engine().set_Text(k.typed);
        edit->Read_Screen();
        EXPECT_NEAR(static_cast<double>(edit->LNum()), static_cast<double>(k.stored), 1e-9);
    }
}

TEST_F(Typed_Edits, DateEditMasksAndScreenTextsFollowTheFormat) {
    struct Case {
        T_Input_Date_Format format;
        bool century;
        const char* mask;
        const char* shown;
    };
    const Case cases[] = {
        {YY_MM_DD, true, "9999-99-99", "2026-06-15"}, {MM_DD_YY, true, "99-99-9999", "06-15-2026"},
        {DD_MM_YY, true, "99-99-9999", "15-06-2026"}, {YY_MM_DD, false, "99-99-99", "26-06-15"},
        {DD_MM_YY, false, "99-99-99", "15-06-26"},
    };
    auto* edit = add<O_Date_EDIT>();
    edit->set_Language(Get_Lang2());
    EXPECT_EQ(edit->Date_Format(), DD_MM_YY);
    EXPECT_TRUE(edit->Century_On());
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shown);
        edit->set_Date_Format(k.format);
        edit->set_Century_On(k.century);
        EXPECT_EQ(edit->SizeInChar(), k.century ? 10 : 8);
        edit->set_AsDate("2026-06-15");
        edit->Set_Format();
        EXPECT_EQ(edit->EDIT()->Engine().EditMask(), k.mask);
        EXPECT_EQ(edit->EDIT()->Engine().Mask_Blank(), U'0');
        EXPECT_EQ(edit->EDIT()->Engine().Text(), k.shown);

        // The screen text read back gives the same date.
        edit->set_AsDate("0000-00-00");
        edit->EDIT()->Engine().set_Text(k.shown);
        edit->Read_Screen();
        EXPECT_EQ(edit->AsDate(), "2026-06-15");
    }
}

TEST_F(Typed_Edits, DateEditRefusesAnInvalidDateAndTakesABlankOne) {
    auto* edit = add<O_Date_EDIT>();
    edit->set_Language(Get_Lang2());

    edit->set_AsText("");
    EXPECT_EQ(edit->DoValidate(), Logic_True);
    EXPECT_EQ(edit->AsDate(), "0000-00-00");
    EXPECT_TRUE(messages.texts.empty());

    edit->set_AsDate("2026-02-29");
    EXPECT_EQ(edit->DoValidate(), Logic_False);
    EXPECT_TRUE(messages.last_names("1115"));
    // The refused day stays on the screen as typed, for the operator to mend.
    edit->EDIT()->Engine().set_Text("31-02-2026");
    edit->Read_Screen();
    edit->Set_Format();
    EXPECT_EQ(edit->EDIT()->Engine().Text(), "31-02-2026");
    EXPECT_EQ(edit->AsDate(), "2026-02-31");

    edit->set_AsDate("2028-02-29");
    const std::size_t shown = messages.texts.size();
    EXPECT_EQ(edit->DoValidate(), Logic_True);
    EXPECT_EQ(messages.texts.size(), shown);
}

// ---- The company's periods on a SQLite database
// ----------------------------------------------------

class Date_Edit_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
        previous_ = Set_Message_Presenter(&messages_);
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->form_data().set_Module_Id("SA");
        edit_ = plat::Make<O_Date_EDIT>(form_.get());
        edit_->set_Parent(form_.get());
        edit_->set_Name("DOC_DATE");
        edit_->set_Language(Get_Lang2());
        company_ = Company_List().Get(sid_, "SA", "001");
        ASSERT_NE(company_, nullptr);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    // The answer of the validation and the number of the message it showed ("" for none).
    std::pair<T_Logic, std::string> validate(const char* date) {
        edit_->set_AsDate(date);
        messages_.texts.clear();
        const T_Logic answer = edit_->DoValidate();
        std::string shown;
        for (const char* number : {"1152", "1185", "1115"})
            if (messages_.last_names(number)) shown = number;
        return {answer, shown};
    }

    plat::Owned<O_Form> form_;
    O_Date_EDIT* edit_ = nullptr;
    O_Company* company_ = nullptr;
    Kept_Messages messages_;
    Message_Presenter* previous_ = nullptr;
};

TEST_P(Date_Edit_Db, PeriodAndCloseDateChecks) {
    company_->set_Close_date("2026-03-31");
    struct Case {
        bool validate_period;
        const char* date_ctrl_id;
        const char* date;
        T_Logic answer;
        const char* message;
    };
    const Case cases[] = {
        // The period check: open, outside the open periods, on or before the close date.
        {true, "", "2026-06-15", Logic_True, ""},
        {true, "", "2027-01-01", Logic_False, "1152"},
        {true, "", "2026-02-01", Logic_False, "1185"},
        // A blank date is still checked; an invalid one in an open period stays refused.
        {true, "", "", Logic_False, "1152"},
        {true, "", "2026-06-31", Logic_False, "1115"},
        // The form's date control checks the close date only.
        {false, "doc_date", "2027-01-01", Logic_True, ""},
        {false, "doc_date", "2026-03-31", Logic_False, "1185"},
        // Any other date edit checks neither.
        {false, "OTHER_DATE", "2026-02-01", Logic_True, ""},
        {false, "", "2026-02-01", Logic_True, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.date) + (k.validate_period ? " with periods" : " ") +
                     k.date_ctrl_id);
        edit_->set_Validate_Period(k.validate_period);
        form_->set_Date_Ctrl_Id(k.date_ctrl_id);
        const auto [answer, message] = validate(k.date);
        EXPECT_EQ(answer, k.answer);
        EXPECT_EQ(message, k.message);
    }
}

TEST_P(Date_Edit_Db, InitialDatesComeFromTheOpenPeriods) {
    edit_->set_init_date_type(idfirstPeriod);
    edit_->Init_Data();
    EXPECT_EQ(edit_->AsDate(), "2026-01-01");
    edit_->set_init_date_type(idlastPeriod);
    edit_->Init_Data();
    EXPECT_EQ(edit_->AsDate(), "2026-12-31");
    edit_->set_init_date_type(idtoday);
    edit_->Init_Data();
    EXPECT_EQ(edit_->AsDate(), Today_Date_Text());
}

INSTANTIATE_TEST_SUITE_P(Backends, Date_Edit_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
