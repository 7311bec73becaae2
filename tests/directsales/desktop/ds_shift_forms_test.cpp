// Offscreen tests of the shift process forms on SQLite and MariaDB: a shift opened on its
// business date and closed again, and the refusals with their messages.
#include "directsales/desktop/ds_shift_forms.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/kernel/ds_shifts.h"
#include "tests/directsales/kernel/ds_shift_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"

namespace qzv::test {
namespace {

class DS_Shift_Forms_Test : public DS_Shift_Test {
protected:
    void SetUp() override {
        DS_Shift_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Shift_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        return form;
    }
    static T_Logic enter(TP_DS_OPEN_SHIFT& form, const char* id) {
        form.SHIFT_ID->set_AsText(id);
        return form.SHIFT_ID->DoValidate();
    }
    T_DS_Shift shift(const char* id) {
        T_DS_Shift row;
        Read_DS_Shift(sid_, id, row);
        return row;
    }

    Recorded_Messages messages_;
};

TEST_P(DS_Shift_Forms_Test, AShiftIsOpenedOnItsBusinessDateAndClosedAgain) {
    shift_row("000001", "0", "2024-01-10");
    auto opening = open<TP_DS_OPEN_SHIFT>();
    ASSERT_EQ(enter(*opening, "000001"), Logic_True);
    EXPECT_EQ(opening->OPEN_DATE->AsText(), "2024-01-10");
    opening->Do_Process(nullptr);
    EXPECT_TRUE(shift("000001").Is_Open());
    EXPECT_EQ(shift("000001").Last_Open_Date, "2024-01-10");
    EXPECT_EQ(enter(*opening, "000001"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("20009"));

    auto closing = open<TP_DS_CLOSE_SHIFT>();
    ASSERT_EQ(enter(*closing, "000001"), Logic_True);
    closing->Do_Process(nullptr);
    EXPECT_FALSE(shift("000001").Is_Open());
    EXPECT_EQ(enter(*closing, "000001"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("20010"));
    EXPECT_EQ(enter(*closing, "000009"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist"));
}

// The empty id, as the form shows it after a process or when it closes, passes its
// validation without a message; the process refuses it and changes no shift.
TEST_P(DS_Shift_Forms_Test, AnEmptyShiftIdIsLeftQuietlyAndNotProcessed) {
    shift_row("000001", "0", "2024-01-10");
    const auto check = [this](TP_DS_OPEN_SHIFT& form) {
        const std::size_t shown = messages_.texts.size();
        EXPECT_EQ(enter(form, "000000"), Logic_True) << form.Name();
        EXPECT_EQ(messages_.texts.size(), shown) << form.Name();
        form.Do_Process(nullptr);
        EXPECT_FALSE(shift("000001").Is_Open());
    };
    check(*open<TP_DS_OPEN_SHIFT>());
    check(*open<TP_DS_CLOSE_SHIFT>());
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Shift_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
