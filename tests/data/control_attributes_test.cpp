// Tests of the control attributes of a form on every backend: the user's own row over the
// all-users row, duplicates deleted, rows not in use ignored.
#include "data/control_attributes.h"

#include "db/new_database.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

using Control_Attributes = Db_Test;

TEST_P(Control_Attributes, Users_Row_Wins_And_Duplicates_Go) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    struct Row {
        const char* form;
        const char* control;
        const char* user;
        const char* changed;
    };
    const Row rows[] = {{"INVOICE", "C1", "U1", "1"}, {"INVOICE", "C1", "U1", "1"},
                        {"INVOICE", "C1", "NO", "1"}, {"INVOICE", "C2", "NO", "1"},
                        {"INVOICE", "C3", "U1", "0"}, {"OTHER", "C4", "U1", "1"},
                        {"INVOICE", "C5", "U2", "1"}};
    for (const Row& r : rows) {
        O_Flds flds;
        flds.Add_Text_Fld("FORM_NAME", r.form);
        flds.Add_Text_Fld("CTRL_NAME", r.control);
        flds.Add_Text_Fld("USER_ID", r.user);
        flds.Add_Text_Fld("CHANGED", r.changed);
        ASSERT_EQ(Insert_System_Row(sid_, db, "S_CTRL_ATTR_TBL", flds), 0);
    }
    O_Data_Table table;
    EXPECT_EQ(Load_Ctrl_Attrs(sid_, "invoice", "U1", table), 0);
    ASSERT_EQ(table.Rows_Count(), 2);
    EXPECT_EQ(table.Get_Cell_AsText("CTRL_NAME", 0), "C1");
    EXPECT_EQ(table.Get_Cell_AsText("USER_ID", 0), "U1");
    EXPECT_EQ(table.Get_Cell_AsText("CTRL_NAME", 1), "C2");
    EXPECT_EQ(table.Get_Cell_AsText("USER_ID", 1), "NO");
    // One of the two identical rows is gone from the database; the all-users row stays.
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "CTRL_NAME='C1' AND USER_ID='U1'"), 1);
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "CTRL_NAME='C1' AND USER_ID='NO'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Control_Attributes, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
