// Tests of the shift rules on both databases: the business date of an opening, the refusals of
// opening and closing, and the open shift documents take.
#include "directsales/kernel/ds_shifts.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "directsales/kernel/document_setup.h"
#include "tests/directsales/kernel/ds_shift_fixture.h"

namespace qzv {
namespace {

class DS_Shifts_Test : public test::DS_Shift_Test {
protected:
    // Opens the shift as the opening form does: its check, then the save.
    int open(const char* id, std::string& date) {
        const int check = Check_Shift_Opening(sid_, id, date);
        return check != 0 ? check : Save_Shift_Opened(sid_, id, date);
    }
    int close(const char* id) {
        const int check = Check_Shift_Closing(sid_, id);
        return check != 0 ? check : Save_Shift_Closed(sid_, id);
    }
    T_DS_Shift read(const char* id) {
        T_DS_Shift shift;
        EXPECT_EQ(Read_DS_Shift(sid_, id, shift), 0) << id;
        return shift;
    }
};

TEST(DS_Shifts_Date, NextOpeningIsTheDayAfterTheLastElseTheInitialDateElseToday) {
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "2024-01-01", "2024-01-10"}), "2024-01-11");
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "", "2024-02-29"}), "2024-03-01");
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "2024-01-10", ""}), "2024-01-10");
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "", ""}), Today_Date_Text());
    // The entry form saves an empty date as "0000-00-00".
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "2024-01-10", "0000-00-00"}), "2024-01-10");
    EXPECT_EQ(DS_Shift_Open_Date({"1", "0", "0000-00-00", "0000-00-00"}), Today_Date_Text());
}

TEST_P(DS_Shifts_Test, OpeningsAdvanceTheBusinessDateByOneDayWhateverTheCalendar) {
    shift_row("000001", "0", "2024-01-10");
    std::string date;
    ASSERT_EQ(open("000001", date), 0);
    EXPECT_EQ(date, "2024-01-10");
    EXPECT_TRUE(read("000001").Is_Open());
    EXPECT_EQ(read("000001").Last_Open_Date, "2024-01-10");

    ASSERT_EQ(close("000001"), 0);
    EXPECT_FALSE(read("000001").Is_Open());
    EXPECT_EQ(read("000001").Last_Open_Date, "2024-01-10");  // kept by the close
    ASSERT_EQ(open("000001", date), 0);                      // weeks later: still the next day
    EXPECT_EQ(read("000001").Last_Open_Date, "2024-01-11");
}

TEST_P(DS_Shifts_Test, AFirstOpeningWithoutInitialDateTakesToday) {
    shift_row("000003", "0");
    std::string date;
    ASSERT_EQ(open("000003", date), 0);
    EXPECT_EQ(read("000003").Last_Open_Date, Today_Date_Text());
}

TEST_P(DS_Shifts_Test, RefusalsLeaveTheShiftsUnchanged) {
    shift_row("000001", "1", "", "2024-01-10");
    shift_row("000002", "0", "2024-03-01");
    std::string date;
    EXPECT_EQ(open("000002", date), DS_Open_Shift_Exists);  // another shift is open
    EXPECT_EQ(open("000001", date), DS_Open_Shift_Exists);  // this one is
    EXPECT_TRUE(date.empty());
    EXPECT_EQ(open("000009", date), DS_Shift_Not_Found);
    EXPECT_EQ(close("000009"), DS_Shift_Not_Found);
    EXPECT_EQ(close("000002"), DS_Shift_Is_Closed);
    EXPECT_FALSE(read("000002").Is_Open());
    EXPECT_EQ(read("000002").Last_Open_Date, "");
    EXPECT_EQ(read("000001").Last_Open_Date, "2024-01-10");
}

TEST_P(DS_Shifts_Test, DocumentsTakeTheOpenShiftWithTheLatestDate) {
    shift_row("000001", "1", "", "2024-01-10");
    shift_row("000002", "1", "", "2024-01-12");
    shift_row("000003", "0", "", "2024-01-20");
    std::string id, date;
    ASSERT_EQ(Get_Open_Shift(sid_, "ADMIN", id, date), 0);
    EXPECT_EQ(id, "000002");
    EXPECT_EQ(date, "2024-01-12");
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Shifts_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
