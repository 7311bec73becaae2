// The invoice rule suites' fixture: the direct-selling world with stored invoices, their lines,
// items, stock voucher lines and sales orders written directly, parameters set on the shared
// parameter object, and the message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"

namespace qzv::test {

using T_Inv_Rules_Columns = std::initializer_list<std::pair<const char*, std::string>>;

class Inv_Rules_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Get_SA_Params();
        Set_Message_Presenter(&boxes_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }

    static void set_param(std::string_view name, std::string_view value) {
        Get_SA_Params().Param(name)->set_AsText(value);
    }
    // A shower row of the parameters: from the date on, the ratio and the minimum BP.
    static void shower_row(std::string_view from, long double ratio, long double min_bp) {
        O_Abs_Detail_Class* rows = Get_SA_Params().Detail_By_Id("DS_SHOWER_RATIO_GRID");
        const int row = rows->Add_Empty_Row() - 1;
        rows->Get_Col("DS_SHOWER_RATIO_DATE")->Set_AsText(row, from);
        rows->Get_Col("DS_SHOWER_RATIO")->Set_AsNum(row, ratio);
        rows->Get_Col("DS_SHOWER_MIN_BP")->Set_AsNum(row, min_bp);
    }

    // A stock item with its shower mark (IS_FIXED), share limit (MIN_PROFIT), weight and cost.
    void rule_item(const std::string& id, const std::string& shower, const std::string& limit,
                   const std::string& weight = "0", const std::string& cost = "0") {
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", id},
                                   {"ITEM_TYPE", "0"},
                                   {"IS_FIXED", shower},
                                   {"MIN_PROFIT", limit},
                                   {"ITEM_WEIGHT", weight},
                                   {"COST", cost},
                                   {"LNAME", "Item " + id}});
    }
    // An invoice header, resp. line; pairs override or add columns.
    void inv_header(const std::string& type, const std::string& id, const std::string& distr,
                    const std::string& date, T_Inv_Rules_Columns more = {}) {
        stored_row("AR_INV_TBL",
                   {{"FLAG_TYPE", type}, {"DOC_ID", id}, {"DISTR_ID", distr}, {"DOC_DATE", date}},
                   more);
    }
    void inv_line(const std::string& type, const std::string& id, const std::string& counter,
                  const std::string& item, T_Inv_Rules_Columns more = {}) {
        stored_row("SA_INVOICES_ITEMS_TBL",
                   {{"DOC_TYPE", type}, {"DOC_ID", id}, {"COUNTER", counter}, {"ITEM_ID", item}},
                   more);
    }
    void stored_row(const char* table, T_Inv_Rules_Columns keys, T_Inv_Rules_Columns more) {
        O_Flds flds;
        for (const auto& [name, value] : keys) flds.Add_Text_Fld(name, value);
        for (const auto& [name, value] : more) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), table, flds), 0) << table;
    }
    // One column of the rows matching the condition, in the order given, joined by blanks.
    std::string column(std::string_view table, const std::string& col, const std::string& where,
                       const std::string& order) {
        auto r = outside_.open_query("SELECT " + col + " AS V FROM " + phys(table) + " WHERE " +
                                     where + " ORDER BY " + order);
        std::string text;
        for (; !r->eof(); r->next()) text += (text.empty() ? "" : " ") + r->value("V").as_text();
        return text;
    }

    // Open orders of D02 in March 2026 with fee item FEE: SO1 (with the fee item, reservation
    // RS1), SO2 (RS2), SO5 (the fee item alone), O'1 (R'1); SO3 closed, SO4 in April. The
    // reservations RS1, RS2, RS9 and R'1, and an issue voucher numbered RS1.
    void open_orders_world() {
        set_param("DS_NEW_DISTR_FEES_ITEM", "FEE");
        order("SO1", "2026-03-05", "0", "RS1", {"I14", "FEE"});
        order("SO2", "2026-03-02", "0", "RS2", {"I14"});
        order("SO3", "2026-03-06", "1", "", {"I14"});
        order("SO4", "2026-04-01", "0", "", {"I14"});
        order("SO5", "2026-03-07", "0", "", {"FEE"});
        order("O'1", "2026-03-03", "0", "R'1", {"I105"});
        for (const char* vou : {"RS1", "RS2", "RS9", "R'1"}) voucher("ST_RS_RSO_O", vou);
        voucher("SL_IS_SLO_O", "RS1");
    }
    void order(const std::string& id, const std::string& date, const std::string& closed,
               const std::string& reserve, const std::vector<std::string>& items) {
        insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", id},
                                                 {"DOC_DATE", date},
                                                 {"CLOSEDFLAG", closed},
                                                 {"DISTR_ID", "D02"},
                                                 {"QUOT_ID", reserve},
                                                 {"LREMARKS", "Order " + id}});
        int counter = 0;
        for (const std::string& item : items)
            insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", id},
                                                    {"COUNTER", std::to_string(++counter)},
                                                    {"ITEM_ID", item},
                                                    {"QTY_REQ", "1"}});
    }
    void voucher(const std::string& type, const std::string& id) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", type}, {"VOU_ID", id}});
        insert_row("ST_TRANS_DETAILS_TBL",
                   {{"TRANS_TYPE", type}, {"VOU_ID", id}, {"COUNTER", "0001"}, {"ITEM_ID", "I14"}});
    }
    std::string orders_left() {
        return column("SA_SALES_ORDER_HEADER_TBL", "DOC_ID", "1=1", "DOC_ID") + " / " +
               column("SA_SALES_ORDER_TRANS_TBL", "DOC_ID", "1=1", "DOC_ID, COUNTER");
    }
    std::string vouchers_left(const char* table) {
        return column(table, "VOU_ID", "TRANS_TYPE='ST_RS_RSO_O'", "VOU_ID") + " / " +
               column(table, "VOU_ID", "TRANS_TYPE<>'ST_RS_RSO_O'", "VOU_ID");
    }

    Recorded_Messages boxes_;
};

}  // namespace qzv::test
