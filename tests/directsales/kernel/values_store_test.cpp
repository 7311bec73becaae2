// Tests of the key-value store over S_VALUES_TBL on a new system database: whole tables saved
// and loaded back in their order, the audit fields, the unique blank key, a failing row and the
// missing table.
#include "directsales/kernel/values_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "data/table_registry.h"
#include "tests/data/refused_insert.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Saves small discount tables and single records as key-value rows, then checks both the raw rows
// over outside_ and the table that loading builds from them. Each source row becomes one record,
// whose key is the key fields' text plus a running counter, with one stored row per column.
// Loading gathers the rows of a record back into one table row. The later tests cover how keys are
// built and matched, and what each call returns when there is nothing to work on.
class DS_Values_Store : public test::DS_Db_Test {
protected:
    // Slices n = 1 .. rows: FROM_BP n, TO_BP 10 n, DISC_RATIO n / 2.
    static void fill_slices(O_Data_Table& table, int rows) {
        table.Add_num_Column("FROM_BP");
        table.Add_num_Column("TO_BP");
        table.Add_num_Column("DISC_RATIO");
        for (int n = 1; n <= rows; ++n) {
            // Add_Empty_Row gives the new number of rows, so the index of the added row is one
            // less.
            const int row = table.Add_Empty_Row() - 1;
            table.Set_Cell_AsNum("FROM_BP", row, n);
            table.Set_Cell_AsNum("TO_BP", row, 10 * n);
            table.Set_Cell_AsNum("DISC_RATIO", row, n / 2.0L);
        }
    }
    // Builds a new list on each call, because a save adds COUNTER to the list it is given and a
    // reused one would no longer be the plain key.
    static std::unique_ptr<O_Flds> fees_key() {
        auto keys = std::make_unique<O_Flds>();
        keys->Add_Text_Fld("DS_SHIP_FEES_DISC", "DS_SHIP_FEES_DISC");
        return keys;
    }
    // The temporary key list lives until the call returns, so passing it by reference is fine; the
    // COUNTER added to it is lost with it.
    int save(int rows, T_Logic no_audit = Logic_True) {
        O_Data_Table source;
        fill_slices(source, rows);
        return Save_Values_Table(sid_, "DS_SHIP_FEES_DISC", *fees_key(), no_audit, source);
    }
    // The condition is appended after AND without brackets, so pass only conditions joined by AND;
    // an OR would reach the rows of other tables.
    long long stored(const std::string& where = "1=1") {
        return count("S_VALUES_TBL", "DICT_ID='DS_SHIP_FEES_DISC' AND " + where);
    }
};

TEST_P(DS_Values_Store, ThreeRowsAreStoredAsTypedValueRowsAndLoadBack) {
    O_Data_Table source;
    fill_slices(source, 3);
    auto keys = fees_key();
    ASSERT_EQ(Save_Values_Table(sid_, "DS_SHIP_FEES_DISC", *keys, Logic_True, source), 0);
    EXPECT_NE(keys->Fld_Is_Exist("COUNTER"), nullptr);  // the caller's list gains the counter
    // Three records of three columns each.
    EXPECT_EQ(stored(), 9);
    for (const char* key : {"DS_SHIP_FEES_DISC;1", "DS_SHIP_FEES_DISC;2", "DS_SHIP_FEES_DISC;3"})
        EXPECT_EQ(stored("DICT_VAL='" + std::string(key) + "' AND MODULE_ID='N'"), 3) << key;
    // The counter is part of the key text only and is not stored as a value of the record.
    EXPECT_EQ(stored("FLD_NAME='COUNTER'"), 0);
    // Exactly the six columns: no serial or audit column is written.
    EXPECT_EQ(stored("S_SERIAL IS NULL AND ADD_DATE IS NULL AND USER_ID IS NULL"), 9);
    // The second row's ratio is 2 / 2, stored as the text 1 without decimals.
    EXPECT_EQ(stored("DICT_VAL='DS_SHIP_FEES_DISC;2' AND FLD_NAME='DISC_RATIO' AND FLD_VAL='1'"),
              1);

    O_Data_Table loaded;
    ASSERT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", fees_key().get(), loaded), 0);
    ASSERT_EQ(loaded.Rows_Count(), 3);
    ASSERT_EQ(loaded.Columns_Count(), 3);
    EXPECT_EQ(loaded.Column("TO_BP")->F_Data_Type, IS_NUMBER);
    EXPECT_EQ(loaded.Get_Cell_AsNum("TO_BP", 2), 30);
    EXPECT_EQ(loaded.Get_Cell_AsNum("DISC_RATIO", 0), 0.5L);

    // Saving again replaces the records; an empty source leaves none and loads as nothing.
    ASSERT_EQ(save(2), 0);
    // Two records of three values: the rows of the former third record are gone as well, so a
    // shorter table leaves no tail behind.
    EXPECT_EQ(stored(), 6);
    ASSERT_EQ(save(0), 0);
    EXPECT_EQ(stored(), 0);
    O_Data_Table empty;
    // Loading nothing still succeeds. The columns come from the stored rows, so without rows there
    // are none.
    ASSERT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", fees_key().get(), empty), 0);
    EXPECT_EQ(empty.Rows_Count(), 0);
    EXPECT_EQ(empty.Columns_Count(), 0);
}

// Keys ";10" .. ";12" sort before ";2" as text; the records still load in the order saved.
TEST_P(DS_Values_Store, TwelveRowsLoadBackInTheirSavedOrder) {
    ASSERT_EQ(save(12), 0);
    O_Data_Table loaded;
    ASSERT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", fees_key().get(), loaded), 0);
    ASSERT_EQ(loaded.Rows_Count(), 12);
    // In text order the second row would be record 10, with FROM_BP 10 instead of 2.
    for (int row = 0; row < 12; ++row) {
        EXPECT_EQ(loaded.Get_Cell_AsNum("FROM_BP", row), row + 1) << row;
        EXPECT_EQ(loaded.Get_Cell_AsNum("TO_BP", row), 10 * (row + 1)) << row;
    }
    // Without key fields every record of the stored table loads, in the same order.
    O_Data_Table all;
    ASSERT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", nullptr, all), 0);
    ASSERT_EQ(all.Rows_Count(), 12);
    EXPECT_EQ(all.Get_Cell_AsNum("FROM_BP", 11), 12);
}

TEST_P(DS_Values_Store, WithoutTheSwitchAuditFieldsAndASerialAreStoredAndLoaded) {
    ASSERT_EQ(save(2, Logic_False), 0);
    O_Data_Table loaded;
    ASSERT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", fees_key().get(), loaded), 0);
    ASSERT_EQ(loaded.Rows_Count(), 2);
    // With the switch on, the same load gave just the three slice columns; these nine come on top
    // of them.
    for (const char* column : {"MODULE_ID", "COMP_ID", "LAST_DATE", "USER_ID", "LAST_USER", "SENT",
                               "ADD_TIME", "ADD_DATE", "S_SERIAL"})
        EXPECT_NE(loaded.Column(column), nullptr) << column;
    EXPECT_EQ(loaded.Get_Cell_AsText("USER_ID", 0), "ADMIN");
    EXPECT_FALSE(loaded.Get_Cell_AsText("S_SERIAL", 0).empty());
    // The serial belongs to the record, so two records of one save must differ in it.
    EXPECT_NE(loaded.Get_Cell_AsText("S_SERIAL", 0), loaded.Get_Cell_AsText("S_SERIAL", 1));
    EXPECT_EQ(loaded.Get_Cell_AsNum("FROM_BP", 1), 2);
}

// A refused value row ends the save with its error: the rows after it are not written.
TEST_P(DS_Values_Store, AFailingThirdRowFailsTheSave) {
    test::Refuse_Inserts_Of(GetParam(), outside_, "VALUES_FAIL", phys("S_VALUES_TBL"), "DICT_VAL",
                            "DS_SHIP_FEES_DISC;3");
    EXPECT_NE(save(4), 0);
    EXPECT_EQ(stored("DICT_VAL='DS_SHIP_FEES_DISC;4'"), 0);
    // The records written before the refused one stay, so a failed save can leave part of the
    // table stored.
    EXPECT_EQ(stored("DICT_VAL='DS_SHIP_FEES_DISC;2'"), 3);
    outside_.execute("DROP TRIGGER VALUES_FAIL");
}

TEST_P(DS_Values_Store, ABlankKeyIsUniqueAndKeysJoinWithSemicolons) {
    O_Flds keys;
    // Only the values go into the key, not the field names, and the number is written without
    // decimals.
    keys.Add_Text_Fld("A", "x");
    keys.Add_Num_Fld("B", 7);
    EXPECT_EQ(Values_Key_Text(sid_, &keys), "x;7");
    O_Flds blank;
    // Spaces alone count as blank. The text made up instead must differ on each call, here from
    // the one for no list at all.
    blank.Add_Text_Fld("A", "  ");
    const std::string first = Values_Key_Text(sid_, &blank);
    EXPECT_FALSE(first.empty());
    EXPECT_NE(first, Values_Key_Text(sid_, nullptr));

    for (int i = 0; i < 2; ++i) {
        // Both records are saved without key fields. If they shared a key they could not be told
        // apart, and the load below would not give two rows.
        O_Flds record;
        record.Add_Text_Fld("NOTE", "n" + std::to_string(i));
        ASSERT_EQ(Save_Values_Record(sid_, "", "DS_NOTES", nullptr, record, Logic_True), 0);
    }
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID='DS_NOTES'"), 2);
    O_Data_Table loaded;
    ASSERT_EQ(Load_Values_Table(sid_, "DS_NOTES", nullptr, loaded), 0);
    EXPECT_EQ(loaded.Rows_Count(), 2);
}

// A key's "_" and "%" match only themselves: another record's rows stay.
TEST_P(DS_Values_Store, TheKeyPrefixIsMatchedLiterally) {
    O_Flds record;
    record.Add_Text_Fld("NOTE", "kept");
    O_Flds other_key;
    // The stored key is AB1. As LIKE patterns, both "A_1" and "%" would match it, so the two
    // deletes below would remove the record if the signs were not escaped.
    other_key.Add_Text_Fld("K", "AB1");
    ASSERT_EQ(Save_Values_Record(sid_, "", "DS_NOTES", &other_key, record, Logic_True), 0);
    ASSERT_EQ(Delete_Values(sid_, "DS_NOTES", "A_1"), 0);
    ASSERT_EQ(Delete_Values(sid_, "DS_NOTES", "%"), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID='DS_NOTES'"), 1);
    // A plain beginning of the key is enough to delete the record, so a prefix ending in ";1"
    // would also take in ";10".
    ASSERT_EQ(Delete_Values(sid_, "DS_NOTES", "AB"), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID='DS_NOTES'"), 0);
}

TEST_P(DS_Values_Store, BlankNameOrMissingTableSelectsNothingAndWritesNothing) {
    O_Data_Table rows;
    EXPECT_EQ(Select_Values(sid_, " ", "", rows), -1235);
    O_Flds record;
    record.Add_Text_Fld("NOTE", "n");
    // A blank table name is no error for a save: it returns 0 and writes nothing, while the select
    // above reports -1235.
    EXPECT_EQ(Save_Values_Record(sid_, "", "", nullptr, record, Logic_True), 0);
    EXPECT_EQ(count("S_VALUES_TBL"), 0);

    outside_.execute("DROP TABLE " + phys("S_VALUES_TBL"));
    // The table is dropped over outside_, so its entry in the registry is switched off by hand to
    // agree with the database.
    Table_Info_By_Name("S_VALUES_TBL")->set_Table_Is_Exist(ltOff);
    EXPECT_EQ(Select_Values(sid_, "DS_SHIP_FEES_DISC", "", rows), -1235);
    EXPECT_EQ(Load_Values_Table(sid_, "DS_SHIP_FEES_DISC", nullptr, rows), -1235);
    // With the table gone, deletes and saves return 0 and do nothing; only the reading calls
    // report -1235.
    EXPECT_EQ(Delete_Values(sid_, "DS_SHIP_FEES_DISC", "K"), 0);
    EXPECT_EQ(Insert_Value(sid_, "DS_SHIP_FEES_DISC", "K", *record.Get(0)), 0);
    EXPECT_EQ(save(3), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Values_Store, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
