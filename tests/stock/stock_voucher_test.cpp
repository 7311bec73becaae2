// Tests of the stock vouchers and the item set on SQLite and MariaDB: the signs of the
// transaction types, a sales voucher saved (numbered, lines with the header's sign, store, date
// and costs, each with its serial), loaded, rewritten and deleted, an empty voucher left unwritten,
// the return receipt's type following its dictionary, a voucher of every type numbered within
// its type with its sign and costs, a store's balance over receipts, issues and a reservation,
// the branch vouchers' mark, the store's branch, and an item set loaded with its components.
#include "stock/stock_voucher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/module_registration.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/kernel/stock_queries.h"
#include "stock/branch_voucher.h"
#include "stock/item_set.h"
#include "stock/reservation_voucher.h"
#include "stock/stock_sales_voucher.h"
#include "stock/stock_voucher_dicts.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

TEST(Stock_Trans_Types, NumbersAndSigns) {
    struct Case {
        const char* type;
        int no, sign;
    } cases[] = {
        {"ST_RC_STI_I", 1, 1},   {"SL_IS_SLO_O", 4, -1}, {"SL_RC_SLI_I", 3, 1},
        {"ST_RS_RSO_O", 7, 0},   {"ST_RS_DRI_I", 8, 0},  {"ST_DA_RMD_O", 11, 0},
        {"ST_DA_RTD_I", 10, 1},  {"ST_RECOST", 19, 1},   {"NV", 20, -1},
        {"ST_TR_TRO_O", 18, -1}, {"XX", 0, 0},           {"", 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Stock_Trans_Type_No(c.type), c.no) << c.type;
        EXPECT_EQ(Stock_Trans_Sign(c.type), c.sign) << c.type;
    }
    EXPECT_EQ(Stock_Trans_No_Sign(14), 0);  // unassigned
    EXPECT_EQ(Stock_Trans_Type_Of_Dict("ST_IN_SAL_VOU_ID"), "SL_RC_SLI_I");
    EXPECT_EQ(Stock_Trans_Type_Of_Dict(""), "");
}

class Sales_Voucher : public TC_ST_ABS_Stock_Sales_Vou {
public:
    Sales_Voucher(plat::Component* owner, std::string_view session_id, std::string_view module_id)
        : TC_ST_ABS_Stock_Sales_Vou(owner, session_id, module_id) {}
};

class Any_Voucher : public TC_ST_ABS_Stock_Vou {
public:
    Any_Voucher(plat::Component* owner, std::string_view session_id, std::string_view module_id)
        : TC_ST_ABS_Stock_Vou(owner, session_id, module_id) {}
};

class Reservation : public TC_ST_Reservation_Vou {
public:
    Reservation(plat::Component* owner, std::string_view session_id, std::string_view module_id)
        : TC_ST_Reservation_Vou(owner, session_id, module_id) {}
};

class Branch_Voucher : public TC_ST_Branch_Vou {
public:
    Branch_Voucher(plat::Component* owner, std::string_view session_id, std::string_view module_id)
        : TC_ST_Branch_Vou(owner, session_id, module_id) {}
};

// The stock vouchers' dictionaries and a cost format of two decimals, registered as the
// module's start registers its entries.
class Stock_Dicts_Module : public TDLLModule {
public:
    explicit Stock_Dicts_Module(plat::Component* owner) : TDLLModule(owner) {}

protected:
    void Design() override {
        Module_Id = "SA";
        Add_Stock_Voucher_Dicts(*this);
        auto* cost = plat::Make<O_Dict>(this);
        cost->set_Name("ST_COST");
        cost->Format().set_Dec(2);
    }
};

class Item_Set : public TC_ST_ITEM_SET {
public:
    Item_Set(plat::Component* owner, std::string_view session_id, std::string_view)
        : TC_ST_ITEM_SET(owner, session_id) {}
};

class Stock_Voucher_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        module_ = plat::Make<Stock_Dicts_Module>(nullptr);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
    }
    void TearDown() override {
        for (plat::Component* object : objects_) object->Free();
        Free_Session_Dict_Lists(sid_);
        Clear_Dict_Module_Rows();
        Get_Module_Dict_List().clear_data();
        if (module_ != nullptr) module_->Free();
        Db_Test::TearDown();
    }
    template <class T>
    T* make() {
        T* object = plat::Make<T>(nullptr, sid_, "SA");
        objects_.push_back(object);
        return object;
    }

    // The stored lines of a voucher: "counter item qty sign store date total pack;" in order.
    std::string stored_lines(const std::string& type, const std::string& id) {
        auto r = outside_.open_query("SELECT * FROM " + phys("ST_TRANS_DETAILS_TBL") +
                                         " WHERE TRANS_TYPE = :T AND VOU_ID = :V ORDER BY COUNTER",
                                     {{"T", type}, {"V", id}});
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("COUNTER").as_text() + " " + r->value("ITEM_ID").as_text() + " " +
                    std::to_string(r->value("QTY").as_integer()) + " " +
                    std::to_string(r->value("VOU_SIGN").as_integer()) + " " +
                    r->value("STORE_ID").as_text() + " " + r->value("VOU_DATE").as_text() + " " +
                    r->value("TOTAL_COST").as_text() + " " +
                    std::to_string(r->value("PACK_UNITS").as_integer()) + " " +
                    r->value("RATIO").as_text() + ";";
        return text;
    }

    std::vector<plat::Component*> objects_;
    Stock_Dicts_Module* module_ = nullptr;
};

TEST_P(Stock_Voucher_Db, SalesVoucherSavedLoadedAndDeleted) {
    auto* voucher = make<Sales_Voucher>();
    // Nothing is written for a voucher without lines.
    voucher->Store_Id->set_AsText("S1");
    EXPECT_EQ(voucher->Save2Disk(), 0);
    EXPECT_EQ(voucher->Voucher_Id->Empty_Data(), Logic_True);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);

    voucher->Transaction_Type->set_AsText("ST_RC_STI_I");  // the dictionary's type wins
    voucher->set_prop_astext("Voucher_Date", "2026-03-14");
    voucher->set_prop_astext("Invoice_Id", "0100007");
    voucher->set_prop_astext("Invoice_Type", "CA");
    voucher->set_prop_astext("DISTR_ID", "D1");
    voucher->VOUCHER_WEIGHT().set_AsNum(2.5);
    voucher->Add_Line("IT1", 3, 1.5);
    const int second = voucher->Add_Line("IT2", 2, 4);
    voucher->Lines().Get_Col("Packing_Units")->Set_AsNum(second, 0);
    voucher->Lines().Get_Col("GIFT_TYPE")->Set_AsNum(second, 7);
    ASSERT_EQ(voucher->Save2Disk(), 0);
    const std::string id = voucher->Voucher_Id->AsText();
    EXPECT_EQ(id, "00000001");
    EXPECT_EQ(voucher->Transaction_Type->AsText(), "SL_IS_SLO_O");
    EXPECT_EQ(stored_lines("SL_IS_SLO_O", id),
              "0001 IT1 3 -1 S1 2026-03-14 4.5 1 0;0002 IT2 2 -1 S1 2026-03-14 8 1 7;");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "TRANS_TYPE='SL_IS_SLO_O' AND ORG_VOU='0100007' AND TRNSF_TYPE='CA' AND "
                    "CUS_VEN_ID='D1' AND TOTAL_COST=12.5 AND LABOR=2.5 AND USER_ID='ADMIN' AND "
                    "STORE_ID='S1'"),
              1);
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(count("ST_TRANS_DETAILS_TBL",
                        "S_SERIAL='" + voucher->Lines().Get_Row_Info(row)->FRow_Key + "'"),
                  1);

    // Loaded by key into another object, then deleted with its lines.
    auto* loaded = make<Sales_Voucher>();
    loaded->Transaction_Type->set_AsText("SL_IS_SLO_O");
    loaded->Voucher_Id->set_AsText(id);
    ASSERT_EQ(loaded->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(loaded->get_prop_astext("Invoice_Id"), "0100007");
    EXPECT_EQ(loaded->LABOR().AsNum(), 2.5L);
    ASSERT_EQ(loaded->Lines().Rows_Count(), 2);
    EXPECT_EQ(loaded->Lines().Get_Col("Item_Id")->Get_AsText(1), "IT2");
    EXPECT_EQ(loaded->Del_From_Disk(), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL"), 0);

    // A return receipt bound to its dictionary takes its type and sign.
    auto* receipt = make<Sales_Voucher>();
    receipt->set_voucher_dict("ST_IN_SAL_VOU_ID");
    receipt->Store_Id->set_AsText("S1");
    receipt->set_prop_astext("Voucher_Date", "2026-03-15");
    receipt->Add_Line("IT1", 1, 0);
    ASSERT_EQ(receipt->Save2Disk(), 0);
    EXPECT_EQ(stored_lines("SL_RC_SLI_I", receipt->Voucher_Id->AsText()),
              "0001 IT1 1 1 S1 2026-03-15 0 1 0;");
}

// Each type with a dictionary numbers its first voucher 00000001 within the type and writes its
// lines with its sign; the costs ignore the packing units, and packing units 0 are stored as 1.
TEST_P(Stock_Voucher_Db, EveryTypeIsNumberedWithinItselfAndSignsItsLines) {
    int kinds = 0;
    for (const T_Stock_Voucher_Kind& kind : Stock_Voucher_Kinds()) {
        if (kind.Dict_Id.empty()) continue;
        ++kinds;
        const O_Dict* dict = Get_Dict_By_Id(sid_, kind.Dict_Id);
        ASSERT_NE(dict, nullptr) << kind.Dict_Id;
        EXPECT_EQ(dict->FSearch, "S_ST_VOUCH") << kind.Dict_Id;
        EXPECT_EQ(dict->FForm_Id, kind.Form_Id) << kind.Dict_Id;
        auto* voucher = make<Any_Voucher>();
        voucher->set_voucher_dict(kind.Dict_Id);
        EXPECT_EQ(voucher->Transaction_Type->AsText(), kind.Type);
        voucher->Store_Id->set_AsText("S1");
        voucher->set_prop_astext("Voucher_Date", "2026-04-02");
        voucher->Add_Line("IT1", 4, 1.1875L);  // exact in the float columns of MariaDB
        const int packed = voucher->Add_Line("IT2", 2, 4);
        voucher->Lines().Get_Col("Packing_Units")->Set_AsNum(0, 0);
        voucher->Lines().Get_Col("Packing_Units")->Set_AsNum(packed, 6);
        ASSERT_EQ(voucher->Save2Disk(), 0) << kind.Type;
        EXPECT_EQ(voucher->Voucher_Id->AsText(), "00000001") << kind.Type;
        const std::string sign = std::to_string(Stock_Trans_No_Sign(kind.No));
        EXPECT_EQ(stored_lines(std::string(kind.Type), "00000001"),
                  "0001 IT1 4 " + sign + " S1 2026-04-02 4.75 1 0;0002 IT2 2 " + sign +
                      " S1 2026-04-02 8 6 0;")
            << kind.Type;
        EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='" + std::string(kind.Type) +
                                                    "' AND ITEM_ID='IT1' AND NEW_COST > 1.1899 AND "
                                                    "NEW_COST < 1.1901"),
                  1)
            << kind.Type;
        EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                        "TRANS_TYPE='" + std::string(kind.Type) + "' AND TOTAL_COST=12.75"),
                  1)
            << kind.Type;
    }
    EXPECT_EQ(kinds, 18);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 18);
    // The multi-invoice issue numbers TO_PRJ_ID among the sales issues.
    const O_Dict* multi = Get_Dict_By_Id(sid_, "DS_STOCK_ISSUE_MULTI");
    ASSERT_NE(multi, nullptr);
    EXPECT_EQ(multi->Init_Value().AsText(), "SL_IS_SLO_O");
    EXPECT_EQ(multi->FSearch, "S_DS_STOCK_ISSUE_MULTI");
}

// Receipts add to the store, issues take from it and a reservation moves nothing: it is held
// for its distributor against what the others can take. Vouchers of another store or of the
// branch kind's mark count as their types say.
TEST_P(Stock_Voucher_Db, StoreBalanceOverReceiptsIssuesAndAReservation) {
    const auto save = [this](const char* dict_id, const char* store, long double qty) {
        auto* voucher = make<Any_Voucher>();
        voucher->set_voucher_dict(dict_id);
        voucher->Store_Id->set_AsText(store);
        voucher->set_prop_astext("Voucher_Date", "2026-04-03");
        voucher->Add_Line("IT1", qty, 2);
        EXPECT_EQ(voucher->Save2Disk(), 0) << dict_id;
    };
    save("ST_IN_ST_VOU_ID", "S1", 10);
    save("ST_IN_PUR_VOU_ID", "S1", 5);
    save("ST_OUT_ST_VOU_ID", "S1", 3);
    save("ST_DAM_VOU_ID", "S1", 1);
    save("ST_IN_ST_VOU_ID", "S2", 7);
    auto* sale = make<Sales_Voucher>();
    sale->Store_Id->set_AsText("S1");
    sale->set_prop_astext("Voucher_Date", "2026-04-03");
    sale->Add_Line("IT1", 2, 2);
    ASSERT_EQ(sale->Save2Disk(), 0);

    auto* reservation = make<Reservation>();
    EXPECT_EQ(reservation->Transaction_Type->AsText(), "ST_RS_RSO_O");
    reservation->Store_Id->set_AsText("S1");
    reservation->set_prop_astext("Voucher_Date", "2026-04-03");
    reservation->set_prop_astext("DISTR_ID", "D1");
    reservation->set_prop_astext("TRNSF_TYPE", "CR");
    reservation->Add_Line("IT1", 4, 0);
    EXPECT_EQ(reservation->Has_Dlv_Qty(), Logic_False);
    ASSERT_EQ(reservation->Save2Disk(), 0);
    EXPECT_EQ(reservation->Voucher_Id->AsText(), "00000001");
    EXPECT_EQ(stored_lines("ST_RS_RSO_O", "00000001"), "0001 IT1 4 0 S1 2026-04-03 0 1 0;");
    reservation->Lines().Get_Col("DLV_QTY")->Set_AsNum(0, 1);
    EXPECT_EQ(reservation->Has_Dlv_Qty(), Logic_True);
    // Emptied for another voucher, the object keeps its type.
    reservation->Init_Data();
    EXPECT_EQ(reservation->Transaction_Type->AsText(), "ST_RS_RSO_O");

    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", "IT1"), 9);  // 10 + 5 - 3 - 1 - 2
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S2", "IT1"), 7);
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D2", "S1", "IT1"), 4);
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D1", "S1", "IT1"), 0);
}

// The branch vouchers carry their mark on the header and every line; the receipt is the same
// kind bound to the receipt's dictionary. A store's branch follows the store, a blank one
// leaves the voucher's branch alone.
TEST_P(Stock_Voucher_Db, BranchVouchersAreMarkedAndTheStoreGivesItsBranch) {
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S1"}, {"BRANCH_ID", "BR1"}});
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S2"}, {"BRANCH_ID", " "}});
    for (const char* dict_id : {"ST_OUT_ST_VOU_ID", "ST_IN_ST_VOU_ID"}) {
        auto* voucher = make<Branch_Voucher>();
        if (std::string_view(dict_id) == "ST_IN_ST_VOU_ID") voucher->set_voucher_dict(dict_id);
        voucher->Branch_Id->set_AsText("BR0");
        voucher->Store_Id->set_AsText("S2");
        EXPECT_EQ(voucher->Branch_Id->AsText(), "BR0") << dict_id;
        voucher->Store_Id->set_AsText("S1");
        EXPECT_EQ(voucher->Branch_Id->AsText(), "BR1") << dict_id;
        voucher->set_prop_astext("Voucher_Date", "2026-04-04");
        voucher->set_prop_astext("Invoice_Type", "CR");
        voucher->set_prop_astext("Invoice_Id", "0200001");
        voucher->Add_Line("IT1", 2, 1);
        voucher->Add_Line("IT2", 1, 1);
        ASSERT_EQ(voucher->Save2Disk(), 0) << dict_id;
    }
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "SENT='B' AND BRANCH_ID='BR1' AND ORG_VOU='0200001' "
                    "AND TRNSF_TYPE='CR' AND TRANS_TYPE IN "
                    "('ST_IS_STO_O', 'ST_RC_STI_I')"),
              2);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "SENT='B'"), 4);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='ST_RC_STI_I' AND VOU_SIGN=1"), 2);
    // The issue and its receipt balance out in the branch's store.
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", "IT1"), 0);
}

TEST_P(Stock_Voucher_Db, ItemSetLoadsItsComponents) {
    insert_row("ST_ITEM_TBL", {{"ITEM_ID", "SET1"}, {"IT_GRP_ID", "G1"}, {"MAX_DISC", "5"}});
    for (const auto& [item, qty] : {std::pair{"IT1", "2"}, {"IT2", "1"}})
        insert_row("ST_ITEM_SET_TBL", {{"ITEM_ID", "SET1"},
                                       {"REL_IT_ID", item},
                                       {"ITEM_QTY", qty},
                                       {"PACKING_ID", "BOX"},
                                       {"PACK_UNITS", "6"}});
    insert_row("ST_ITEM_SET_TBL", {{"ITEM_ID", "SET2"}, {"REL_IT_ID", "IT3"}, {"ITEM_QTY", "1"}});
    auto* set = make<Item_Set>();
    set->ID_Prop->set_AsText("SET1");
    ASSERT_EQ(set->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(set->get_prop_astext("GR_ID"), "G1");
    O_Abs_Detail_Class& lines = set->Components_Lines();
    ASSERT_EQ(lines.Rows_Count(), 2);
    EXPECT_EQ(lines.Get_Col("REL_IT_ID")->cells2stringlist().text(), "IT1\r\nIT2\r\n");
    EXPECT_EQ(lines.Get_Col("QTY_COL")->Get_AsNum(0), 2);
    EXPECT_EQ(lines.Get_Col("REL_P_UNITS_COL")->Get_AsNum(1), 6);
    EXPECT_EQ(lines.Get_Col("PACKING_ID")->Get_AsText(1), "BOX");
}

INSTANTIATE_TEST_SUITE_P(Backends, Stock_Voucher_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
