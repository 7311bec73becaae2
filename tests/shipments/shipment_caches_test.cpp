// Tests of the shipment look-up tables in memory on both databases: the caches stay empty while
// their tables are missing, places follow the name in the session's language and each cache is
// read once; the sales locations are read in id order while they have no rows.
#include "shipments/shipment_caches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

class Shipment_Caches : public test::DS_Db_Test {};

TEST_P(Shipment_Caches, LookupTablesStayEmptyWhileTheirTablesAreMissing) {
    EXPECT_EQ(Get_Shipment_Lookup_Cache("DS_STATE"), nullptr);  // not loaded yet
    Load_DS_Lookup_Tables(sid_);
    for (const char* id :
         {"DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE", "DS_STATE", "DS_SHIPMENT_ZONE"}) {
        const O_Data_Table* cache = Get_Shipment_Lookup_Cache(id);
        ASSERT_NE(cache, nullptr) << id;
        EXPECT_EQ(cache->Rows_Count(), 0) << id;
    }
    EXPECT_EQ(Get_Shipment_Lookup_Cache("ds_state"), nullptr);  // exact ids only
    EXPECT_EQ(Get_Shipment_Lookup_Cache("SL_LOC_ID"), nullptr);
    EXPECT_EQ(DS_Sales_Locations().Rows_Count(), 0);
}

TEST_P(Shipment_Caches, PlacesAreOrderedByTheNameInTheSessionsLanguageAndLoadedOnce) {
    std::unique_ptr<O_Table_Module> module;
    const std::string places = make_outside_table(module, "SA", "DS_SHIPMENT_PLACE_TBL", "SHP",
                                                  " (PLACE_ID VARCHAR(4), ANAME VARCHAR(20), "
                                                  "LNAME VARCHAR(20))");
    outside_.execute("INSERT INTO " + places +
                     " VALUES ('P1','B','Y'),('P2','A','Z'),"
                     "('P3','C','X')");
    Get_Basic_Session(sid_)->language = LATIN;
    Load_DS_Lookup_Tables(sid_);
    const O_Data_Table* cache = Get_Shipment_Lookup_Cache("DS_SHIPMENT_PLACE");
    ASSERT_NE(cache, nullptr);
    ASSERT_EQ(cache->Rows_Count(), 3);
    EXPECT_EQ(cache->Get_Cell_AsText("PLACE_ID", 0), "P3");
    EXPECT_EQ(cache->Get_Cell_AsText("PLACE_ID", 2), "P2");

    // Made once: a later change of the table is not read.
    outside_.execute("DELETE FROM " + places);
    Load_DS_Lookup_Tables(sid_);
    EXPECT_EQ(Get_Shipment_Lookup_Cache("DS_SHIPMENT_PLACE")->Rows_Count(), 3);
    DS_Module_State_End();
    outside_.execute("DROP TABLE " + places);
}

TEST_P(Shipment_Caches, SalesLocationsAreReadInIdOrderWhileEmpty) {
    for (const char* id : {"S2", "S1", "S3"})
        insert_row("SA_SALES_LOCATIONS_TBL",
                   {{"SL_LOC_ID", id}, {"ANAME", std::string("A") + id}, {"BRANCH_ID", "B"}});
    Load_Sales_Locations(sid_);
    O_Data_Table& rows = DS_Sales_Locations();
    ASSERT_EQ(rows.Rows_Count(), 3);
    EXPECT_EQ(rows.Get_Cell_AsText("SL_LOC_ID", 0), "S1");
    EXPECT_EQ(rows.Get_Cell_AsText("SL_LOC_ID", 2), "S3");
    EXPECT_EQ(rows.Get_Cell_AsText("ANAME", 1), "AS2");

    // Not read again while it has rows; the module state's end empties it.
    insert_row("SA_SALES_LOCATIONS_TBL", {{"SL_LOC_ID", "S4"}});
    Load_DS_Lookup_Tables(sid_);
    EXPECT_EQ(DS_Sales_Locations().Rows_Count(), 3);
    DS_Module_State_End();
    EXPECT_EQ(DS_Sales_Locations().Rows_Count(), 0);
    EXPECT_EQ(Get_Shipment_Lookup_Cache("DS_STATE"), nullptr);
    Load_Sales_Locations(sid_);
    EXPECT_EQ(DS_Sales_Locations().Rows_Count(), 4);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Caches, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
