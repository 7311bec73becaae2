// The numbering and placement services on both databases over the kernel's fixture: counts of
// sons and of a downline (equal to the LIKE over the codes), the first free order among a
// sponsor's sons, a new son's code, the claim of a place under a locked sponsor (two programs,
// a tree too deep, codes of 500 levels), the next id of a prefix and its clash between two
// stations, the completion of a typed id, and the default service centre taken with the parameters.
#include "directsales/kernel/distr_numbering.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/message_table.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/shipment_caches.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// The code widths of a distributor id (8) and of a service centre id (2).
void Register_Code_Width(const char* dict_id, int width) {
    if (Get_Module_Dict_List().Get_By_Id(dict_id) != nullptr) return;
    auto dict = New_Dict(dict_id);
    dict->F_Module_Id = "DS";
    dict->Format().set_Length(width);
    Get_Module_Dict_List().Add(dict.release());
}

class Distr_Numbering_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_Code_Width("DS_DISTR", 8);
        Register_Code_Width("SA_SA_LOC", 2);
    }
    // A son of the sponsor in the centre at the order (no code: the services read orders only).
    void son(const std::string& id, const std::string& sponsor, const std::string& centre,
             int order) {
        distr(id, sponsor, centre, 2, order, "");
    }
    long long like_count(const std::string& code) {
        return count("DS_DISTR_TBL", "ICODE LIKE '" + code + "%' AND ICODE <> '" + code + "'");
    }
};

TEST_P(Distr_Numbering_Db, CountsOfSonsAndOfADownlineLeaveTheDistributorOut) {
    EXPECT_EQ(Count_Distr_Children(sid_, "D01"), 3);
    EXPECT_EQ(Count_Distr_Children(sid_, "D11"), 0);
    EXPECT_EQ(Count_Distr_Children(sid_, "NONE"), 0);
    EXPECT_EQ(Count_Distr_Downline(sid_, "0100101001"), 5);  // D02: D04, D05, D07, D10, D11
    EXPECT_EQ(Count_Distr_Downline(sid_, "0100101001140010100101002"), 0);  // a leaf
    // The range gives what the LIKE over the codes gives, for every code and for none.
    auto codes = outside_.open_query("SELECT ICODE FROM " + phys("DS_DISTR_TBL"));
    for (; !codes->eof(); codes->next()) {
        const std::string code = codes->value("ICODE").as_text();
        EXPECT_EQ(Count_Distr_Downline(sid_, code), like_count(code)) << code;
    }
    EXPECT_EQ(Count_Distr_Downline(sid_, ""), like_count(""));
}

TEST_P(Distr_Numbering_Db, TheFirstFreeOrderIsTheSmallestNoSonHolds) {
    const struct {
        const char* sponsor;
        std::vector<int> orders;
        int free;
    } cases[] = {
        {"S1", {1, 1, 2}, 3},  // a shared order is passed over, never answered
        {"S2", {1, 2, 4}, 3}, {"S3", {1, 2, 3}, 4},
        {"S4", {2, 3}, 1},    {"S5", {0, -1, 1}, 2},  // orders 0 and below ignored
        {"S6", {}, 1},
    };
    for (const auto& c : cases) {
        int n = 0;
        for (const int order : c.orders)
            son(std::string(c.sponsor) + "_" + std::to_string(++n), c.sponsor, "1", order);
        son(std::string(c.sponsor) + "_X", c.sponsor, "40", c.free);  // another centre's son
        EXPECT_EQ(First_Free_Distr_Order(sid_, c.sponsor, "1"), c.free) << c.sponsor;
    }
    EXPECT_EQ(First_Free_Distr_Order(sid_, "D02", "1"), 1);  // D04 at 1 is of centre 40
}

TEST_P(Distr_Numbering_Db, ANewCodeFollowsTheSponsorsCode) {
    EXPECT_EQ(Get_Distr_ICode(sid_, "D02"), "0100101001");
    EXPECT_EQ(Get_Distr_ICode(sid_, "NONE"), "");
    EXPECT_EQ(New_Distr_ICode(sid_, "D02", 2, "1"), "010010100101002");
    EXPECT_EQ(New_Distr_ICode(sid_, "NONE", 2, "40"), "14002");
}

// A son's place is claimed under a lock of his sponsor's row: an order another son holds is not
// kept (the distributor himself left out). Another program that has locked the sponsor (read
// his sons, about to save its own son) keeps the claim waiting instead of letting it take the
// same order; once that program saved, the claim takes the next one. (SQLite's transactions
// take the database's write lock at their start: two claims never overlap there.)
TEST_P(Distr_Numbering_Db, TwoProgramsClaimingUnderOneSponsorTakeDifferentPlaces) {
    auto claim = [this](const std::string& self, int& order, std::string& icode) {
        return Claim_Distr_Place(sid_, self, "D02", "1", order, icode);
    };
    int order = 0;
    std::string icode;
    ASSERT_EQ(claim("", order, icode), 0);  // D05 holds 3 in centre 1, D04 1 in centre 40
    EXPECT_EQ(order, 1);
    EXPECT_EQ(icode, "010010100101001");
    order = 3;
    ASSERT_EQ(claim("D05", order, icode), 0);
    EXPECT_EQ(order, 3);
    ASSERT_EQ(claim("D99", order, icode), 0);
    EXPECT_EQ(order, 1);
    if (GetParam() != "mariadb") return;

    // The other program on a connection of its own.
    plat::Db_Connection other;
    other.open(connect_);
    other.begin();
    other.open_query("SELECT ICODE FROM " + phys("DS_DISTR_TBL") +
                     " WHERE DISTR_ID = 'D02' FOR UPDATE");
    Start_Session_Transaction(sid_);
    Get_Sys_DB_Info(sid_)->connection()->execute("SET SESSION innodb_lock_wait_timeout = 1");
    order = 0;
    icode.clear();
    EXPECT_NE(claim("", order, icode), 0);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(icode, "");
    Set_Session_Error_No(sid_, -1057);
    End_Session_Transaction(sid_);
    Set_Session_Error_No(sid_, 0);
    other.execute("INSERT INTO " + phys("DS_DISTR_TBL") +
                  " (DISTR_ID, SPONSOR_ID, SERVICE_CENTER, DISTR_ORDER, ICODE, S_SERIAL)"
                  " VALUES ('D20', 'D02', '1', 1, '010010100101001', 'OTHER1')");
    other.commit();
    Start_Session_Transaction(sid_);
    EXPECT_EQ(claim("", order, icode), 0);
    EXPECT_EQ(End_Session_Transaction(sid_), 0);
    EXPECT_EQ(order, 2);
    EXPECT_EQ(icode, "010010100101002");
}

// Codes of 500 levels are kept whole and read by their index range; a son one level deeper is
// refused with the message of a tree too deep, never given a cut code; a code is stored once.
TEST_P(Distr_Numbering_Db, ACodeOf500LevelsIsKeptAndADeeperOneRefused) {
    std::string top;
    for (int level = 1; level < 500; ++level) top += "01001";
    distr("DEEP", "", "1", 499, 1, top);
    int order = 0;
    std::string icode;
    ASSERT_EQ(Claim_Distr_Place(sid_, "", "DEEP", "1", order, icode), 0);
    ASSERT_EQ(icode.size(), ICode_Max_Length);
    distr("LAST", "DEEP", "1", 500, order, icode);
    EXPECT_EQ(Get_Distr_ICode(sid_, "LAST"), icode);
    EXPECT_EQ(Count_Distr_Downline(sid_, top), 1);

    order = 0;
    std::string deeper;
    EXPECT_EQ(Claim_Distr_Place(sid_, "", "LAST", "1", order, deeper), ICode_Too_Deep_Msg);
    EXPECT_EQ(order, 0);
    EXPECT_EQ(deeper, "");
    EXPECT_FALSE(Get_Message_AText(ICode_Too_Deep_Msg).empty());
    EXPECT_FALSE(Get_Message_LText(ICode_Too_Deep_Msg).empty());

    O_Flds twin;
    twin.Add_Text_Fld("DISTR_ID", "TWIN");
    twin.Add_Text_Fld("ICODE", icode);
    EXPECT_NE(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "DS_DISTR_TBL", twin), 0);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID = 'TWIN'"), 0);
}

// The column holds the longest code the claims give.
TEST(Distr_Code_Width, TheCodeColumnHoldsTheLongestCode) {
    const T_System_Table* table = Find_System_Table("DS_DISTR_TBL");
    ASSERT_NE(table, nullptr);
    const auto line = std::find_if(table->Columns.begin(), table->Columns.end(),
                                   [](std::string_view c) { return c.starts_with("ICODE;"); });
    ASSERT_NE(line, table->Columns.end());
    EXPECT_EQ(*line, "ICODE;A;" + std::to_string(ICode_Max_Length));
}

TEST_P(Distr_Numbering_Db, TheNextIdFollowsTheGreatestOfThePrefixElseTheCentre) {
    EXPECT_EQ(Next_Distr_Id(sid_, "01"), "01000001");
    EXPECT_EQ(Next_Distr_Id(sid_, "7"), "70000001");
    son("01000009", "D01", "1", 4);
    son("01000041", "D01", "1", 5);
    EXPECT_EQ(Next_Distr_Id(sid_, "01"), "01000042");
    EXPECT_EQ(Next_Distr_Id(sid_, "010"), "01000042");
    EXPECT_EQ(Next_Distr_Id(sid_, "0100005"), "01000051");  // none: the prefix padded
    EXPECT_NE(Next_Distr_Id(sid_, "0_"), "01000042");       // "_" is no wildcard

    insert_row("SA_SALES_LOCATIONS_TBL", {{"SL_LOC_ID", "05"}, {"FROM_DISTR_ID", "05000500"}});
    insert_row("SA_SALES_LOCATIONS_TBL", {{"SL_LOC_ID", "06"}});
    Load_Sales_Locations(sid_);
    EXPECT_EQ(Next_Distr_Id(sid_, "05"), "05000501");
    son("05000600", "D01", "1", 6);  // the centre's own ids come first
    EXPECT_EQ(Next_Distr_Id(sid_, "05"), "05000601");
    EXPECT_EQ(Next_Distr_Id(sid_, "06"), "06000001");  // a centre without a starting id
}

TEST_P(Distr_Numbering_Db, OfTwoStationsSavingOneNextIdTheSecondFailsAndSavesTheNextAgain) {
    auto save = [this](const std::string& id, const std::string& doc) {
        return Write_In_Session_Transaction(sid_, [&] {
            O_Flds invoice, row;
            invoice.Add_Text_Fld("FLAG_TYPE", "CA");
            invoice.Add_Text_Fld("DOC_ID", doc);
            invoice.Add_Text_Fld("DISTR_ID", id);
            if (const int r = Insert_Flds(sid_, "AR_INV_TBL", invoice); r != 0) return r;
            row.Add_Text_Fld("DISTR_ID", id);
            row.Add_Text_Fld("SPONSOR_ID", "D01");
            return Insert_Flds(sid_, "DS_DISTR_TBL", row);
        });
    };
    const std::string first = Next_Distr_Id(sid_, "01");
    const std::string second = Next_Distr_Id(sid_, "01");  // before the first one is saved
    ASSERT_EQ(first, "01000001");
    ASSERT_EQ(second, first);
    EXPECT_EQ(save(first, "A1"), 0);
    EXPECT_NE(save(second, "B1"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID = 'B1'"), 0);  // rolled back whole
    const std::string again = Next_Distr_Id(sid_, "01");
    EXPECT_EQ(again, "01000002");
    EXPECT_EQ(save(again, "B1"), 0);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID LIKE '0100000%'"), 2);
}

TEST_P(Distr_Numbering_Db, ATypedIdIsCompletedToFullWidth) {
    const struct {
        const char* typed;
        const char* full;
    } cases[] = {
        {"015", "01000005"}, {"01", "01000000"}, {"1", "1000000"}, {"0112345678", "0112345678"}};
    for (const auto& c : cases) EXPECT_EQ(Complete_Distr_Id(sid_, c.typed), c.full) << c.typed;
    EXPECT_EQ(Complete_Distr_Id("0123", 1, 4), "0123");
    // Characters, not bytes: an Arabic letter is one place of the centre part and of the width.
    EXPECT_EQ(Complete_Distr_Id("ع5", 1, 4), "ع005");
    EXPECT_EQ(Complete_Distr_Id("عب", 2, 5), "عب000");
}

TEST_P(Distr_Numbering_Db, TheParametersLoadTakesTheDefaultCentresNameAndBranch) {
    insert_row("SA_SALES_LOCATIONS_TBL",
               {{"SL_LOC_ID", "07"}, {"ANAME", "مركز"}, {"BRANCH_ID", "B7"}});
    Load_Sales_Locations(sid_);
    O_Flds centre;
    EXPECT_EQ(Get_Sales_Location("07", centre), 0);
    EXPECT_EQ(centre.Name_AsText("BRANCH_ID"), "B7");
    EXPECT_EQ(Get_Sales_Location("08", centre), -1225);

    param("SA_DEF_SL_LOC", "NO", "08");  // no such centre: both kept
    DS_Srv_Center_Name() = "kept";
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(DS_Def_Srv_Center(), "08");
    EXPECT_EQ(DS_Srv_Center_Name(), "kept");

    outside_.execute("UPDATE " + phys("S_PARAM_TBL") + " SET PARAM_VAL = '07'");
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(DS_Srv_Center_Name(), "مركز");
    EXPECT_EQ(DS_Srv_Center_Branch(), "B7");
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Numbering_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
