// The shipment process suites' fixture: the shipment world with invoice numbering under the
// branch prefix "B1", local amounts of two decimals, the fees item FEE, a shipping tax of 14 %,
// the voiding documents' numbering, and readers of a stored invoice.
#pragma once

#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/ds_abs_inv.h"
#include "shipments/shipment_charges.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {

// Extends the shipment fixture with what invoices made from shipments need: dictionaries that
// number the documents, parameters for fees and tax, and ready-made writer and document values.
// SetUp fills the module dictionary list and the branch prefix before numbering is set for the
// session, and TearDown ends a transaction left open before it frees the dictionaries. Tests can
// add discount slices with fee_slices and read a stored invoice back as one line of text with
// invoice.
class Shipment_Process_Test : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        if (HasFatalFailure()) return;
        // One numbering dictionary per invoice type, so that an invoice of each of the four can
        // get its number.
        for (std::string_view type : {"CA", "CR", "RC", "RD"}) {
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        // Local amounts have two decimals.
        auto amounts = New_Dict();
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        Get_Module_Dict_List().Add(amounts.release());
        DS_Branch_Prefix() = "B1";
        // Only the session is passed, so the prefix and the invoice dictionaries have to be in
        // place before this call. The voiding dictionary is added afterwards and sets its own
        // numbering.
        Set_DS_Dicts_Numbering(sid_);
        // The voiding documents, numbered within their kind.
        auto voids = New_Dict("DS_SHIP_VOID");
        voids->set_Fld_Names_Arab("TRANS_TYPE;DS_SHIPMENT_TRANS");
        voids->set_Auto_Type(atContinous);
        voids->Init_Value().set_AsText("DS_SHIP_VOID");
        voids->Format().set_Length(8);
        voids->Format().set_Pad_Zero(Logic_True);
        // The levels are cleared first so that a single one of width 8 remains, equal to the
        // format's length; a number then looks like 00000001.
        voids->Format().Levels().Clear();
        voids->Format().Levels().Put(1, 8);
        voids->set_master_Table_Info_Name("DS_SHIPMENT_TRANS_TBL");
        Get_Module_Dict_List().Add(voids.release());
        set_param("DS_SHIPMENT_FEES_ITEM", "FEE");
        set_param("DS_SHIP_INV_TAX_PERCENT", "14");
        // The parameter DS_SHIPMENT_FEES_ITEM above names FEE, so the item itself must exist too.
        rule_item("FEE", "0", "0");
    }
    void TearDown() override {
        // A test that stopped at a failed ASSERT may leave its transaction open; it has to end
        // before the session's dictionaries and the base fixture go.
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        Shipment_Test::TearDown();
    }

    // The point slices of the fee discount: 0-300 at 10 %, 301-1000 at 20 %.
    void fee_slices() {
        const char* slices[][3] = {{"0", "300", "10"}, {"301", "1000", "20"}};
        // A slice is stored as three rows that share a DICT_VAL: the first as
        // "DS_SHIP_FEES_DISC;1" with FROM_BP 0, TO_BP 300 and DISC_RATIO 10, the second with the
        // ending 2.
        for (int n = 0; n < 2; ++n)
            for (int f = 0; f < 3; ++f)
                insert_row("S_VALUES_TBL",
                           {{"COMP_NO", "001"},
                            {"DICT_ID", "DS_SHIP_FEES_DISC"},
                            {"DICT_VAL", "DS_SHIP_FEES_DISC;" + std::to_string(n + 1)},
                            {"FLD_NAME", std::string(f == 0   ? "FROM_BP"
                                                     : f == 1 ? "TO_BP"
                                                              : "DISC_RATIO")},
                            {"FLD_VAL", slices[n][f]},
                            {"MODULE_ID", "N"}});
    }
    // The invoice's amounts and its lines: "NET_VAL TAX AFTER_TAX / ITEM QTY PRICE GIFT_TYPE;".
    std::string invoice(const std::string& type, const std::string& id) {
        const std::string where = "FLAG_TYPE='" + type + "' AND DOC_ID='" + id + "'";
        auto head = outside_.open_query(
            "SELECT NET_VAL, INV_ADD_TAX, INV_NET_AFTER_TAX, DS_SHIPMENT, REC_OWNER FROM " +
            phys("AR_INV_TBL") + " WHERE " + where);
        // A missing invoice gives "(none)", so a test can also expect that none was written.
        if (head->eof()) return "(none)";
        std::string text;
        // Shipment and owner follow the three amounts before the slash: net 100 with tax 14 on SH1
        // for owner 1 starts "100 14 114 SH1 1 /". Rounding to four decimals keeps binary noise
        // out of the comparison.
        for (const char* col : {"NET_VAL", "INV_ADD_TAX", "INV_NET_AFTER_TAX"})
            text += Num_To_Text(Round_Num(4, head->value(col).as_number())) + " ";
        text +=
            head->value("DS_SHIPMENT").as_text() + " " + head->value("REC_OWNER").as_text() + " /";
        // Sorted by COUNTER, because the expected text depends on the order of the lines; the
        // price shown is the line's NET_TOTAL.
        auto lines = outside_.open_query("SELECT ITEM_ID, QTY, NET_TOTAL, GIFT_TYPE FROM " +
                                         phys("SA_INVOICES_ITEMS_TBL") + " WHERE DOC_TYPE='" +
                                         type + "' AND DOC_ID='" + id + "' ORDER BY COUNTER");
        for (; !lines->eof(); lines->next())
            text += " " + lines->value("ITEM_ID").as_text() + " " +
                    Num_To_Text(lines->value("QTY").as_number()) + " " +
                    Num_To_Text(Round_Num(4, lines->value("NET_TOTAL").as_number())) + " " +
                    lines->value("GIFT_TYPE").as_text() + ";";
        return text;
    }

    // writer_ and doc_ both name SH1, so a test that uses another shipment has to change the two
    // together.
    T_Charge_Writer writer_{nullptr, "SH1", foSave};
    T_Charge_Doc doc_{"D02", "", "2026-03-10", "SH1", "1", ""};
};

}  // namespace qzv::test
