// Tests of the password rules on both databases: the policy (lengths in characters, compound,
// earlier passwords), the expiry test and the renewed date, the stored hashes of a user and of a
// location, and the log row of a change.
#include "shell/password_policy.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/digests.h"
#include "core/text_search.h"
#include "data/params_table.h"
#include "tests/shell/password_test_support.h"

namespace qzv {
namespace {

class Password_Policy_Db : public test::Password_Db_Test {
protected:
    std::string stored_date(const char* user) {
        std::string date;
        Get_Password_Date(sid_, user, date);
        return date;
    }
};

TEST_P(Password_Policy_Db, PolicyLengthsCompoundAndEarlierPasswords) {
    EXPECT_EQ(Check_Policy_Password(sid_, "U1", Read_Password_Policy(sid_), "a"), 0);  // unset

    param("S_PASSWORD_LEN", "6");
    param("S_PASSWORD_COMPOUND", "1");
    param("S_OLD_PASSWORD_TIMES", "3");
    // Four earlier passwords are stored; only the last three asked for count.
    ASSERT_EQ(Save_Old_Passwords(
                  sid_, "U1", 4,
                  Text_Lines{Hash_Login_Password("first#1"), Hash_Login_Password("second#2"),
                             Hash_Login_Password("third#3"), Hash_Login_Password("fourth#4")}),
              0);
    const T_Password_Policy policy = Read_Password_Policy(sid_);
    EXPECT_EQ(policy.Min_Length, 6);
    EXPECT_EQ(policy.Compound, Logic_True);
    EXPECT_EQ(policy.Old_Times, 3);
    struct Case {
        const char* password;
        int result;
    } cases[] = {
        {"ab1#e", -1076},     // five characters
        {"ab1#ef", 0},        // six
        {"كلمة1#", 0},        // six Arabic-script characters (more bytes), an Arabic letter
        {"كلم1#", -1076},     // five
        {"abc123", -1077},    // letters and digits only
        {"abcdef!", -1077},   // no digit
        {"  ab12  ", -1077},  // the blanks around count for no class
        {"third#3", -1074},   // the third earlier password
        {"fourth#4", 0},      // the fourth is past the three asked for
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_Policy_Password(sid_, "U1", policy, c.password), c.result) << c.password;
    EXPECT_EQ(Check_Policy_Password(sid_, "U2", policy, "third#3"), 0);  // another user's
}

TEST(Password_Policy, NewPasswordAndConfirmation) {
    struct Case {
        const char* old_password;
        const char* password;
        const char* confirm;
        int result;
    } cases[] = {
        {"old", "New#1", "New#1", 0}, {"old", "New#1", "new#1", -1084},
        {"old", "old", "old", -1084}, {"old", "  ", "  ", -1084},
        {"old", "", "", -1084},       {"Old", "old", "old", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Check_New_Password(c.old_password, c.password, c.confirm), c.result)
            << c.old_password << "/" << c.password << "/" << c.confirm;
}

TEST_P(Password_Policy_Db, ExpiryAndTheRenewedDate) {
    const std::string today = Today_Date_Text();
    // No days: nothing expires and nothing is written.
    EXPECT_EQ(Test_Password_Expiry(sid_, "U1", Logic_True), 0);
    EXPECT_EQ(Renew_Password_Date(sid_, "U1", Read_Password_Policy(sid_)), 0);
    EXPECT_EQ(stored_date("U1"), "");

    param("S_PASSWORD_DAYS", "30");
    struct Case {
        const char* user;
        int age;  // days before today of the stored date; -1 for none
        T_Logic flag;
        int result;
        const char* date_after;  // "today", "" or "kept"
    } cases[] = {
        {"A1", -1, Logic_True, 0, "today"},  // first login of a flagged user
        {"A2", -1, Logic_False, 0, ""},      // no flag: never tested
        {"A3", 30, Logic_True, 0, "kept"},   // the last valid day
        {"A4", 31, Logic_True, -1075, "kept"},
        {"A5", 400, Logic_False, 0, "kept"},  // no flag, even long expired
    };
    for (const Case& c : cases) {
        const std::string date = Add_Days_To_Date(today, -c.age);
        if (c.age >= 0) {
            ASSERT_EQ(Save_Password_Date(sid_, c.user, date), 0);
        }
        EXPECT_EQ(Test_Password_Expiry(sid_, c.user, c.flag), c.result) << c.user;
        const std::string expected = std::string(c.date_after) == "today"  ? today
                                     : std::string(c.date_after) == "kept" ? date
                                                                           : "";
        EXPECT_EQ(stored_date(c.user), expected) << c.user;
    }

    // A changed password starts its validity today, so it lasts the days and no more.
    ASSERT_EQ(Renew_Password_Date(sid_, "A4", Read_Password_Policy(sid_)), 0);
    EXPECT_EQ(stored_date("A4"), today);
    EXPECT_EQ(Test_Password_Expiry(sid_, "A4", Logic_True), 0);
    ASSERT_EQ(Save_Password_Date(sid_, "A4", Add_Days_To_Date(today, -31)), 0);
    EXPECT_EQ(Test_Password_Expiry(sid_, "A4", Logic_True), -1075);
}

TEST_P(Password_Policy_Db, UserPasswordIsStoredAsAHashAndVerified) {
    EXPECT_EQ(Verify_User_Password(sid_, "ADMIN", seed().Admin_Password), 0);
    EXPECT_EQ(Verify_User_Password(sid_, "admin", seed().Admin_Password), -1084);
    ASSERT_EQ(Save_User_Password(sid_, "ADMIN", "Ne;w'Pass\"1"), 0);
    auto r = outside_.open_query("SELECT USER_WORD FROM " + phys("S_USER_TBL") +
                                 " WHERE USER_ID='ADMIN'");
    const std::string stored = r->value("USER_WORD").as_text();
    r.reset();
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    EXPECT_EQ(Verify_User_Password(sid_, "ADMIN", "Ne;w'Pass\"1"), 0);
    EXPECT_EQ(Verify_User_Password(sid_, "ADMIN", "ne;w'pass\"1"), -1084);  // case counts
    EXPECT_EQ(Verify_User_Password(sid_, "ADMIN", seed().Admin_Password), -1084);
    EXPECT_EQ(Verify_User_Password(sid_, "ADMIN", stored), -1084);  // the hash is no password
    EXPECT_EQ(Save_User_Password(sid_, "NOBODY", "x"), -1176);
}

TEST_P(Password_Policy_Db, LocationPasswordIsStoredAsAHash) {
    insert_row("S_LOC_TBL", {{"PATH_CODE", "P1"}, {"PATH_ID", "P1"}, {"PATH_PASS", ""}});
    std::string stored;
    EXPECT_EQ(Read_Loc_Password(sid_, "P9", stored), -1225);
    ASSERT_EQ(Read_Loc_Password(sid_, "P1", stored), 0);
    // A location without a password takes a blank old one only.
    EXPECT_EQ(Verify_Loc_Password(stored, ""), 0);
    EXPECT_EQ(Verify_Loc_Password(stored, "x"), -1084);

    ASSERT_EQ(Save_Loc_Password(sid_, "P1", "ab"), 0);  // no policy for locations
    ASSERT_EQ(Read_Loc_Password(sid_, "P1", stored), 0);
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    EXPECT_EQ(Verify_Loc_Password(stored, "ab"), 0);
    EXPECT_EQ(Verify_Loc_Password(stored, "AB"), -1084);
    EXPECT_EQ(Verify_Loc_Password(stored, ""), -1084);
    EXPECT_EQ(Verify_Loc_Password(stored, stored), -1084);

    // A blank new password leaves the location without one.
    ASSERT_EQ(Save_Loc_Password(sid_, "P1", ""), 0);
    ASSERT_EQ(Read_Loc_Password(sid_, "P1", stored), 0);
    EXPECT_EQ(Trim_Text(stored), "");
}

TEST_P(Password_Policy_Db, ChangeLogRows) {
    ASSERT_EQ(Log_Password_Change(sid_, "ST", "نموذج", "Password Form", Logic_True), 0);
    ASSERT_EQ(Log_Password_Change(sid_, "ST", "نموذج", "Password Form", Logic_False), 0);
    auto r = outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL") + " ORDER BY OP_TYPE");
    EXPECT_EQ(r->value("OP_TYPE").as_text(), "06");
    EXPECT_EQ(r->value("OP_LNAME").as_text(), "Change Password Successfull");
    EXPECT_EQ(r->value("OP_CATEGORY").as_text(), "0");
    EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Password Form");
    EXPECT_EQ(r->value("FORM_ANAME").as_text(), "نموذج");
    r->next();
    ASSERT_FALSE(r->eof());
    EXPECT_EQ(r->value("OP_TYPE").as_text(), "07");
    EXPECT_EQ(r->value("OP_LNAME").as_text(), "Change Password - Failed");
    r->next();
    EXPECT_TRUE(r->eof());
}

INSTANTIATE_TEST_SUITE_P(Backends, Password_Policy_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
