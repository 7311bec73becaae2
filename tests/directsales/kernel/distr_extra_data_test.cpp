// Tests of the distributor's extra data on SQLite and MariaDB: a new row takes the "REG" status
// and the normal tax kind when the fields lack them, a later save updates only the given fields,
// the invoice's mark makes it "ACTIVE"; without the table every routine answers 0 and writes
// nothing.
#include "directsales/kernel/distr_extra_data.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_records.h"
#include "data/table_registry.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv::test {
namespace {

class Distr_Extra : public DS_Db_Test {
protected:
    void TearDown() override {
        remember_existence(ltNon);
        DS_Db_Test::TearDown();
    }
    // The registry remembers whether the table exists; a test that drops it tells it so.
    void remember_existence(T_Logic_Type state) {
        if (O_Table_Info* info = Get_Table_Info(sid_, Distr_Extra_Table))
            info->set_Table_Is_Exist(state);
    }
    std::string column(const char* distr, const char* name) {
        auto r = outside_.open_query("SELECT " + std::string(name) + " AS V FROM " +
                                     phys(Distr_Extra_Table) + " WHERE DISTR_ID='" + distr + "'");
        return r->eof() ? "(none)" : r->value("V").as_text();
    }
};

TEST_P(Distr_Extra, ANewRowIsRegisteredAndLaterSavesUpdateTheGivenFields) {
    ASSERT_EQ(Distr_Extra_Table_Exists(sid_), 0);
    O_Flds bank;
    bank.Add_Text_Fld("BANK_AC", "123-456");
    bank.Add_Text_Fld("DS_BANK", "NBE");
    ASSERT_EQ(Save_Distr_Extra(sid_, "01000001", bank), 0);
    EXPECT_EQ(column("01000001", "DISTR_EXTRA_STATUS"), "REG");
    EXPECT_EQ(column("01000001", "TAX_STATUS"), "");
    EXPECT_EQ(column("01000001", "BANK_AC"), "123-456");

    // A status given with the new row is kept.
    O_Flds merchant;
    merchant.Add_Text_Fld("TAX_STATUS", "MERCHANT");
    merchant.Add_Text_Fld("DISTR_EXTRA_STATUS", "");
    ASSERT_EQ(Save_Distr_Extra(sid_, "01000002", merchant), 0);
    EXPECT_EQ(column("01000002", "TAX_STATUS"), "MERCHANT");
    EXPECT_EQ(column("01000002", "DISTR_EXTRA_STATUS"), "");

    // The stored row: only the given field changes; no fields write nothing.
    O_Flds tax;
    tax.Add_Text_Fld("TAX_IDENT", "T-9");
    ASSERT_EQ(Save_Distr_Extra(sid_, "01000001", tax), 0);
    EXPECT_EQ(column("01000001", "TAX_IDENT"), "T-9");
    EXPECT_EQ(column("01000001", "BANK_AC"), "123-456");
    EXPECT_EQ(column("01000001", "DISTR_EXTRA_STATUS"), "REG");
    EXPECT_EQ(Save_Distr_Extra(sid_, "01000001", O_Flds{}), 0);

    ASSERT_EQ(Set_Distr_Extra_Active(sid_, "01000001"), 0);
    EXPECT_EQ(column("01000001", "DISTR_EXTRA_STATUS"), "ACTIVE");
    EXPECT_EQ(count(Distr_Extra_Table), 2);

    O_Flds read;
    ASSERT_EQ(Get_Distr_Extra_Flds(sid_, "01000001", read), 0);
    EXPECT_EQ(read.get_text("TAX_IDENT"), "T-9");
    EXPECT_EQ(read.get_text("DISTR_EXTRA_STATUS"), "ACTIVE");
    O_Flds none;
    EXPECT_EQ(Get_Distr_Extra_Flds(sid_, "09999999", none), -1225);
}

TEST_P(Distr_Extra, WithoutTheTableEveryRoutineAnswersZeroAndWritesNothing) {
    outside_.execute("DROP TABLE " + phys(Distr_Extra_Table));
    remember_existence(ltOff);
    EXPECT_EQ(Distr_Extra_Table_Exists(sid_), -1173);
    O_Flds bank;
    bank.Add_Text_Fld("BANK_AC", "123-456");
    EXPECT_EQ(Save_Distr_Extra(sid_, "01000001", bank), 0);
    EXPECT_EQ(Set_Distr_Extra_Active(sid_, "01000001"), 0);
    O_Flds read;
    EXPECT_EQ(Get_Distr_Extra_Flds(sid_, "01000001", read), 0);
    EXPECT_EQ(read.count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Extra, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
