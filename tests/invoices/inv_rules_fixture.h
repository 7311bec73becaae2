// The invoice rule suites' fixture: the direct-selling world with stored invoices, their lines,
// items, stock voucher lines and sales orders written directly, parameters set on the shared
// parameter object, and the message boxes recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/message_boxes.h"
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {

// Records the message boxes instead of showing them.
struct Inv_Rules_Boxes : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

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
    // An invoice header; pairs override or add columns.
    void inv_header(const std::string& type, const std::string& id, const std::string& distr,
                    const std::string& date,
                    std::initializer_list<std::pair<const char*, std::string>> more = {}) {
        O_Flds flds;
        flds.Add_Text_Fld("FLAG_TYPE", type);
        flds.Add_Text_Fld("DOC_ID", id);
        flds.Add_Text_Fld("DISTR_ID", distr);
        flds.Add_Text_Fld("DOC_DATE", date);
        for (const auto& [name, value] : more) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "AR_INV_TBL", flds), 0);
    }
    // An invoice line; pairs override or add columns.
    void inv_line(const std::string& type, const std::string& id, const std::string& counter,
                  const std::string& item,
                  std::initializer_list<std::pair<const char*, std::string>> more = {}) {
        O_Flds flds;
        flds.Add_Text_Fld("DOC_TYPE", type);
        flds.Add_Text_Fld("DOC_ID", id);
        flds.Add_Text_Fld("COUNTER", counter);
        flds.Add_Text_Fld("ITEM_ID", item);
        for (const auto& [name, value] : more) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "SA_INVOICES_ITEMS_TBL", flds),
                  0);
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

    Inv_Rules_Boxes boxes_;
};

}  // namespace qzv::test
