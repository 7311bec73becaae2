// Tests of the invoice save rules that need no form: the voucher kind of each invoice type, the
// printer chosen by name with and without the fallback, the stock layouts and the log line; on
// both engines, the distributor's hold read and released for the typed id only, and the stock
// voucher of an invoice's lines written and rewritten with every column as the voucher object
// writes rows filled line by line, through the detail when a line column's values are recorded in
// the dictionary transactions, and nothing left when its lines cannot be written.
#include "invoices/inv_save_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "stock/stock_sales_voucher.h"
#include "tests/invoices/inv_rules_fixture.h"
#include "tests/stock/voucher_dict_support.h"

namespace qzv::test {
namespace {

TEST(Inv_Save_Rules_Test, VoucherKindsAndStockLayouts) {
    struct Case {
        const char* type;
        const char* trans_type;
        const char* dict;
        const char* layout;
    };
    for (const Case& c : {Case{"CA", "SL_IS_SLO_O", "ST_OUT_SAL_VOU_ID", "CA_STK_INV"},
                          Case{"CR", "SL_IS_SLO_O", "ST_OUT_SAL_VOU_ID", "CR_STK_INV"},
                          Case{"RC", "SL_RC_SLI_I", "ST_IN_SAL_VOU_ID", "RET_CA_STK_INV"},
                          Case{"RD", "SL_RC_SLI_I", "ST_IN_SAL_VOU_ID", ""}}) {
        const T_Inv_Voucher_Kind kind = Inv_Voucher_Kind(c.type);
        EXPECT_EQ(kind.Trans_Type, c.trans_type) << c.type;
        EXPECT_EQ(kind.Dict_Id, c.dict) << c.type;
        EXPECT_EQ(Inv_Stock_Layout(c.type), c.layout) << c.type;
    }
}

TEST(Inv_Save_Rules_Test, PrinterChoices) {
    const std::vector<std::string> printers = {"Front", "Store", "PDF file"};
    EXPECT_EQ(Choose_Inv_Printer(printers, "Store", false), "Store");
    // A credit invoice's printer falls back to the first; the others' do not.
    EXPECT_EQ(Choose_Inv_Printer(printers, "Gone", true), "Front");
    EXPECT_EQ(Choose_Inv_Printer(printers, "Gone", false), "");
    EXPECT_EQ(Choose_Inv_Printer({}, "Gone", true), "");
}

TEST(Inv_Save_Rules_Test, TheLogLineAsWritten) {
    T_Inv_Log_Facts facts{false,   "0100007", "2026-03-14", "D02",
                          "103.4", "ADMIN",   "2026-03-15", "09:05:01"};
    EXPECT_EQ(Inv_Log_Line(facts),
              "not printed -- inv no 0100007- inv date 2026-03-14- distr D02 amount 103.4- User "
              "Id : <ADMIN>  Date :<2026-03-15>  Time :<09:05:01> ");
    facts.Printed = true;
    EXPECT_EQ(Inv_Log_Line(facts).substr(0, 20), "is  printed -- inv n");
}

class Inv_Save_Rules_Db : public Inv_Rules_Test {};

// An id with quotes is a value: it finds its own row, and one written to widen the condition
// finds and releases nothing.
TEST_P(Inv_Save_Rules_Db, TheHoldIsReadAndReleasedForTheTypedIdOnly) {
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "O'Brien"}, {"HOLD_CRE", "1"}});
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "D2"}, {"HOLD_CRE", "1"}});
    for (const char* id : {"' OR '1'='1", "x\" OR \"1\"=\"1"}) {
        EXPECT_FALSE(Distr_Is_Held(sid_, id)) << id;
        EXPECT_EQ(Release_Distr_Hold(sid_, id), 0) << id;
    }
    EXPECT_EQ(count("DS_DISTR_TBL", "HOLD_CRE='1'"), 2);
    EXPECT_TRUE(Distr_Is_Held(sid_, "O'Brien"));
    EXPECT_EQ(Release_Distr_Hold(sid_, "O'Brien"), 0);
    EXPECT_FALSE(Distr_Is_Held(sid_, "O'Brien"));
    EXPECT_EQ(count("DS_DISTR_TBL", "HOLD_CRE='1'"), 1);
}

class Inv_Stock_Voucher_Db : public Inv_Rules_Test {
protected:
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        // Costs of two decimals: NEW_COST is the cost rounded to them.
        auto cost = New_Dict("ST_COST");
        cost->Format().set_Dec(2);
        Get_Module_Dict_List().Add(cost.release());
    }
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Inv_Rules_Test::TearDown();
    }

    // A sale of D02 on 14 March: sold lines, a gift, a set component in packs of 6 and one of
    // packs 0 (stored as 1), costs to round, a line of cost 0; then lines the voucher leaves
    // out: no store quantity, a non-stock item, no item.
    static T_Inv_Voucher Sale() {
        T_Inv_Voucher voucher;
        voucher.Inv_Type = "CA";
        voucher.Doc_Id = "0100007";
        voucher.Doc_Date = "2026-03-14";
        voucher.Store_Id = Store_Id;
        voucher.Distr_Id = "D02";
        voucher.Lines = {
            {.Item_Id = "I14", .St_Qty = 3, .Item_Cost = 1.375L, .Item_Weight = 0.5L},
            {.Item_Id = "I105", .Gift_Type = 7, .St_Qty = 1, .Item_Cost = 2.25L},
            {.Item_Id = "C1", .Gift_Type = 20, .Pack_Units = 6, .St_Qty = 2, .Item_Cost = 0.125L},
            {.Item_Id = "C2", .Gift_Type = 20, .Pack_Units = 0, .St_Qty = 4, .Item_Cost = 4.0625L},
            {.Item_Id = "I14", .Gift_Type = 3, .St_Qty = 1},
            {.Item_Id = "I105", .St_Qty = 0, .Item_Cost = 9},
            {.Item_Id = "INS", .St_Qty = 2, .Item_Cost = 9, .Non_Stock = true},
            {.Item_Id = "", .St_Qty = 2, .Item_Cost = 9},
        };
        return voucher;
    }

    // The reference: the voucher object filled line by line and saved, as a stock form does.
    int Write_Through_Object(T_Inv_Voucher& voucher) {
        plat::Owned<TC_ST_ABS_Stock_Sales_Vou> object(
            plat::Make<TC_ST_ABS_Stock_Sales_Vou>(nullptr, sid_, "SA"));
        object->set_voucher_dict("ST_OUT_SAL_VOU_ID");
        if (!voucher.Voucher_Id.empty()) {
            object->Voucher_Id->set_AsText(voucher.Voucher_Id);
            if (object->Disk2Class_By_Key() == Logic_True) {
                if (const int deleted = object->Lines().Del_From_Disk(); deleted != 0)
                    return deleted;
                object->Lines().Init_Data();
            }
        }
        object->set_prop_astext("Voucher_Date", voucher.Doc_Date);
        object->Store_Id->set_AsText(voucher.Store_Id);
        object->set_prop_astext("DISTR_ID", voucher.Distr_Id);
        object->set_prop_astext("Invoice_Id", voucher.Doc_Id);
        object->set_prop_astext("Invoice_Type", voucher.Inv_Type);
        object->Get_Prop("No_Modify")->set_AsLogic(Logic_True);
        long double weight = 0;
        for (const T_Inv_Voucher_Line& line : voucher.Lines) {
            if (line.St_Qty <= 0 || line.Non_Stock || line.Item_Id.empty()) continue;
            const int row = object->Add_Line(line.Item_Id, line.St_Qty, line.Item_Cost);
            object->Lines().Get_Col("GIFT_TYPE")->Set_AsNum(row, line.Gift_Type);
            object->Lines().Get_Col("Packing_Units")->Set_AsNum(row, line.Pack_Units);
            weight += line.St_Qty * line.Item_Weight;
        }
        object->VOUCHER_WEIGHT().set_AsNum(weight);
        if (const int saved = object->Save2Disk(); saved != 0) return saved;
        voucher.Voucher_Id = object->Voucher_Id->AsText();
        voucher.Record_Key = object->Record_Key;
        voucher.Line_Keys = object->Lines().Get_Rows_Row_Key_List();
        return 0;
    }

    // Every column of the rows of a table, but the serial and the insert's clock, as
    // "NAME=value|" (null as "~"), a row a line, in the order given.
    std::string rows(std::string_view table, const std::string& order) {
        auto r = outside_.open_query("SELECT * FROM " + phys(table) + " ORDER BY " + order);
        std::string text;
        for (; !r->eof(); r->next()) {
            for (std::size_t c = 0; c < r->columns().size(); ++c) {
                const std::string& name = r->columns()[c].name;
                if (name == "S_SERIAL" || name == "ADD_TIME" || name == "ADD_DATE" ||
                    name == "LAST_DATE")
                    continue;
                const plat::Db_Value& value = r->value(c);
                text += name + "=" + (value.is_null() ? "~" : value.as_text()) + "|";
            }
            text += "\n";
        }
        return text;
    }
    std::string voucher_rows() {
        return rows("ST_TRANS_HEADERS_TBL", "TRANS_TYPE, VOU_ID") + "--\n" +
               rows("ST_TRANS_DETAILS_TBL", "TRANS_TYPE, VOU_ID, COUNTER");
    }
    // The lines' serials in counter order, joined by blanks.
    std::string line_serials() {
        return column("ST_TRANS_DETAILS_TBL", "S_SERIAL", "1=1", "COUNTER");
    }
    static std::string Joined(const Text_Lines& lines) {
        std::string text;
        for (int i = 0; i < lines.count(); ++i) text += (i == 0 ? "" : " ") + lines[i];
        return text;
    }
    void remove_vouchers() {
        outside_.execute("DELETE FROM " + phys("ST_TRANS_DETAILS_TBL"));
        outside_.execute("DELETE FROM " + phys("ST_TRANS_HEADERS_TBL"));
    }
};

// A new voucher and its rewrite under the same number store the rows the object filled line by
// line stores, column for column, with the lines' keys in their order.
TEST_P(Inv_Stock_Voucher_Db, LinesAreStoredAsTheObjectStoresThem) {
    std::string written[2], expected[2];
    for (const bool reference : {false, true}) {
        T_Inv_Voucher sale = Sale();
        const auto write = [&](T_Inv_Voucher& voucher) {
            return reference ? Write_Through_Object(voucher)
                             : Write_Inv_Stock_Voucher(sid_, voucher);
        };
        ASSERT_EQ(write(sale), 0);
        EXPECT_EQ(sale.Voucher_Id, "00000001");
        EXPECT_FALSE(sale.Record_Key.empty());
        EXPECT_EQ(Joined(sale.Line_Keys), line_serials());
        (reference ? expected : written)[0] = voucher_rows();
        // The invoice modified: the same number with the new lines only.
        sale.Lines.erase(sale.Lines.begin(), sale.Lines.begin() + 2);
        sale.Lines[0].St_Qty = 5;
        ASSERT_EQ(write(sale), 0);
        EXPECT_EQ(sale.Voucher_Id, "00000001");
        EXPECT_EQ(Joined(sale.Line_Keys), line_serials());
        (reference ? expected : written)[1] = voucher_rows();
        remove_vouchers();
    }
    EXPECT_EQ(written[0], expected[0]);
    EXPECT_EQ(written[1], expected[1]);
    // What the rows say: the counters, kinds, packing units and the costs the voucher works out
    // (cost x quantity; NEW_COST the cost at two decimals), the header's sum and weight.
    T_Inv_Voucher sale = Sale();
    ASSERT_EQ(Write_Inv_Stock_Voucher(sid_, sale), 0);
    const auto lines = [this](const char* col) {
        return column("ST_TRANS_DETAILS_TBL", col, "1=1", "COUNTER");
    };
    EXPECT_EQ(lines("COUNTER"), "0001 0002 0003 0004 0005");
    EXPECT_EQ(lines("ITEM_ID"), "I14 I105 C1 C2 I14");
    EXPECT_EQ(lines("RATIO"), "0 7 20 20 3");
    EXPECT_EQ(lines("PACK_UNITS"), "1 1 6 1 1");
    EXPECT_EQ(lines("QTY"), "3 1 2 4 1");
    EXPECT_EQ(lines("TOTAL_COST"), "4.125 2.25 0.25 16.25 0");
    EXPECT_EQ(lines("NEW_COST"), "1.38 2.25 0.13 4.06 0");
    EXPECT_EQ(lines("VOU_SIGN"), "-1 -1 -1 -1 -1");
    EXPECT_EQ(column("ST_TRANS_HEADERS_TBL", "TOTAL_COST", "1=1", "VOU_ID"), "22.875");
    EXPECT_EQ(column("ST_TRANS_HEADERS_TBL", "LABOR", "1=1", "VOU_ID"), "1.5");
}

// A line column whose values go into the dictionary transactions takes the lines through the
// detail's rows, which record them.
TEST_P(Inv_Stock_Voucher_Db, RecordedItemValuesGoThroughTheDetail) {
    auto items = New_Dict("ST_ITEM");
    items->F_Save_Dict_Trans = Logic_True;
    Get_Module_Dict_List().Add(items.release());
    T_Inv_Voucher sale = Sale();
    ASSERT_EQ(Write_Inv_Stock_Voucher(sid_, sale), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL"), 5);
    EXPECT_EQ(Joined(sale.Line_Keys), line_serials());
    EXPECT_EQ(column("S_DICT_TRANS_TBL", "DICT_VAL", "DICT_ID='ST_ITEM'", "DICT_VAL"),
              "C1 C2 I105 I14");
}

// Lines that cannot be stored fail the save with their error, and the header goes with them.
TEST_P(Inv_Stock_Voucher_Db, UnwritableLinesLeaveNothing) {
    outside_.execute("DROP TABLE " + phys("ST_TRANS_DETAILS_TBL"));
    T_Inv_Voucher sale = Sale();
    EXPECT_NE(Write_Inv_Stock_Voucher(sid_, sale), 0);
    EXPECT_EQ(sale.Line_Keys.count(), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Stock_Voucher_Db, ::testing::Values("sqlite", "mariadb"));

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Save_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
