// The sales transactions' fixture: documents of three distributors (one whose code holds a
// quote) over two days, in two currencies, with an invoice discount, a return, a void sale and
// one out of the range; a salesman and a branch with their names, and added tax rows.
#pragma once

#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Sales_Trans_Test : public Catalogue_Test {
protected:
    static constexpr const char* Quoted_Distr = "D1'X";

    // The module's dictionaries (distributors, items, sales locations ...) as the program has
    // them.
    void SetUp() override {
        Catalogue_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        // The fixture's distributor codes mix letters and digits: kept as typed, not padded.
        if (O_Dict* distr = Get_Dict_By_Id(sid_, "DS_DISTR"))
            distr->Format().set_Pad_Zero(Logic_False);
    }
    void TearDown() override {
        DS_Master_Dicts_End();
        Catalogue_Test::TearDown();
    }

    // A document with its lines (item, quantity, price, net total, BP per unit).
    struct Line {
        const char* item = "";
        const char* qty = "1";
        const char* price = "0";
        const char* total = "0";
        const char* bp = "0";
    };
    // A document saved without an invoice discount keeps a ratio of 0.
    void document(const std::string& type, const std::string& id, const std::string& distr,
                  const std::string& date, std::initializer_list<Line> lines,
                  T_Inv_Rules_Columns more = {}, const char* disc_ratio = "0") {
        stored_row("AR_INV_TBL",
                   {{"FLAG_TYPE", type},
                    {"DOC_ID", id},
                    {"DISTR_ID", distr},
                    {"DOC_DATE", date},
                    {"DISC_RATIO", disc_ratio}},
                   more);
        int counter = 0;
        for (const Line& l : lines)
            inv_line(type, id, std::to_string(++counter), l.item,
                     {{"QTY", l.qty},
                      {"PRICE", l.price},
                      {"NET_TOTAL", l.total},
                      {"ITEM_BP", l.bp},
                      {"IT_GRP_ID", "G1"}});
    }

    // D02: a credit sale of day 1 at rate 2 with 10% invoice discount (gross 150, net 135 in
    // its currency) and its return of day 2 (50); D05: a cash sale of day 1 (40), a void one and
    // a credit sale of day 3; D1'X: a cash return of day 2 (20).
    void sales_trans_world() {
        distr(Quoted_Distr, "D01", "1", 2, 4, "0100101004");
        insert_row("SALESMEN_TBL", {{"SM_ID", "S1"}, {"ANAME", "سالم"}, {"LNAME", "Salem"}});
        insert_row("BRANCH_TBL", {{"BRANCH_ID", "B1"}, {"ANAME", "فرع"}, {"LNAME", "Branch One"}});
        document("CR", "T1", "D02", Day_1,
                 {{"I14", "2", "50", "100", "3"}, {"INS", "1", "50", "50", "0"}},
                 {{"CURR_RATE", "2"}, {"REF_NO", "R1"}, {"SM_ID", "S1"}, {"BRANCH_ID", "B1"}},
                 "10");
        document("RD", "T2", "D02", Day_2, {{"I14", "1", "50", "50", "3"}},
                 {{"ORG_INV_ID", "T1"}, {"SM_ID", "S1"}});
        document("CA", "T3", "D05", Day_1, {{"I2", "1", "40", "40", "1"}});
        document("CA", "T4", "D05", Day_1, {{"I2", "1", "900", "900", "0"}}, {{"VOID", "1"}});
        document("CR", "T6", "D05", Day_3, {{"I2", "1", "70", "70", "0"}});
        document("RC", "T5", Quoted_Distr, Day_2, {{"I2", "1", "20", "20", "0"}});
        insert_row("TX_SALES_INVOICES_TAXES_TBL", {{"FLAG_TYPE", "CR"},
                                                   {"DOC_ID", "T1"},
                                                   {"COUNTER", "1"},
                                                   {"ADDED_TAX", "7"},
                                                   {"SUBTRACT_TAX", "1"}});
        insert_row("TX_SALES_INVOICES_TAXES_TBL", {{"FLAG_TYPE", "CR"},
                                                   {"DOC_ID", "T1"},
                                                   {"COUNTER", "2"},
                                                   {"ADDED_TAX", "3"},
                                                   {"SUBTRACT_TAX", "0"}});
    }
};

}  // namespace qzv::test
