// The rules of saving, deleting and printing an invoice that need no form.
#include "invoices/inv_save_rules.h"

#include <algorithm>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "invoices/inv_line_kinds.h"
#include "stock/stock_sales_voucher.h"

namespace qzv {

namespace {

// A sales voucher of the invoice type's kind, bound to its numbering dictionary.
plat::Owned<TC_ST_ABS_Stock_Sales_Vou> inv_save_voucher(std::string_view session_id,
                                                        std::string_view inv_type) {
    plat::Owned<TC_ST_ABS_Stock_Sales_Vou> voucher(
        plat::Make<TC_ST_ABS_Stock_Sales_Vou>(nullptr, session_id, "SA"));
    // The kind must come from the invoice type before the voucher is read, saved or deleted, since
    // it sets both the numbering dictionary and the transaction type the object works with.
    const T_Inv_Voucher_Kind kind = Inv_Voucher_Kind(inv_type);
    voucher->set_voucher_dict(kind.Dict_Id);
    voucher->Transaction_Type->set_AsText(kind.Trans_Type);
    return voucher;
}

}  // namespace

T_Inv_Voucher_Kind Inv_Voucher_Kind(std::string_view inv_type) {
    return {Stock_Trans_Type(inv_type),
            Is_Return_Invoice(inv_type) ? "ST_IN_SAL_VOU_ID" : "ST_OUT_SAL_VOU_ID"};
}

int Write_Inv_Stock_Voucher(std::string_view session_id, T_Inv_Voucher& voucher) {
    // What an earlier save left is cleared first, so that a return without a save does not hand
    // back old keys.
    voucher.Record_Key.clear();
    voucher.Line_Keys.clear();
    auto object = inv_save_voucher(session_id, voucher.Inv_Type);
    if (!voucher.Voucher_Id.empty()) {
        // The voucher of a modified invoice is rewritten under its number with the new lines:
        // its header is read, its old lines deleted unread.
        object->Voucher_Id->set_AsText(voucher.Voucher_Id);
        // Only a header that was found has old lines to delete. Otherwise the save below goes on
        // with the number already set, and a failed deletion stops before anything new is written.
        if (object->Disk2Header_Class_By_Key() == Logic_True)
            if (const int deleted = object->Lines().Del_From_Disk(); deleted != 0) return deleted;
    }
    // The header values are set after the read above, so that the invoice's present values replace
    // those that came from disk.
    object->set_prop_astext("Voucher_Date", voucher.Doc_Date);
    object->Store_Id->set_AsText(voucher.Store_Id);
    object->set_prop_astext("DISTR_ID", voucher.Distr_Id);
    object->set_prop_astext("Invoice_Id", voucher.Doc_Id);
    object->set_prop_astext("Invoice_Type", voucher.Inv_Type);
    object->Get_Prop("No_Modify")->set_AsLogic(Logic_True);
    // The lines go to the voucher by their values: it numbers them and works out their costs.
    std::vector<T_Stock_Vou_Line> lines;
    lines.reserve(voucher.Lines.size());
    long double weight = 0;
    for (const T_Inv_Voucher_Line& line : voucher.Lines) {
        // A line is skipped when its store quantity is zero or negative, when it is a non-stock
        // item or when it has no item number. Skipped lines add no weight either.
        if (line.St_Qty <= 0 || line.Non_Stock || Is_Empty_Text(line.Item_Id)) continue;
        lines.push_back(
            {line.Item_Id, line.Gift_Type, line.Pack_Units, line.St_Qty, line.Item_Cost});
        // Weight follows the store quantity, not the packing units: 3 of 0.5 and 2 of 1.25 make
        // 1.5 + 2.5 = 4.
        weight += line.St_Qty * line.Item_Weight;
    }
    if (lines.empty()) return 0;
    object->VOUCHER_WEIGHT().set_AsNum(weight);
    if (const int saved = object->Save_With_Lines(lines, voucher.Line_Keys); saved != 0)
        return saved;
    // Read back after the save because a new voucher has no number until then.
    voucher.Voucher_Id = object->Voucher_Id->AsText();
    voucher.Record_Key = object->Record_Key;
    return 0;
}

// The invoice type must be the one the voucher was written for, as it decides the kind of voucher
// looked for. A voucher that cannot be read counts as already gone and gives 0.
int Delete_Inv_Voucher_By_Id(std::string_view session_id, std::string_view inv_type,
                             std::string_view voucher_id) {
    if (Is_Empty_Text(voucher_id)) return 0;
    auto object = inv_save_voucher(session_id, inv_type);
    object->Voucher_Id->set_AsText(voucher_id);
    // Unlike the rewrite above, which reads only the header, this loads the whole voucher before
    // deleting it.
    if (object->Disk2Class_By_Key() != Logic_True) return 0;
    return object->Del_From_Disk();
}

// A failed read, or a distributor without a row, answers false, the same as not held.
bool Distr_Is_Held(std::string_view session_id, std::string_view distr_id) {
    const Text_Lines lines{"select HOLD_CRE from &DS_DISTR_TBL",
                           "where DISTR_ID = " + Sql_Text_Literal(distr_id)};
    O_Flds row;
    return Get_Sql_Rec(session_id, lines, nullptr, row) == 0 &&
           Trim_Text(row.AsText("HOLD_CRE")) == "1";
}

int Release_Distr_Hold(std::string_view session_id, std::string_view distr_id) {
    return Exec_Sql_Lines(session_id,
                          {"update &DS_DISTR_TBL set HOLD_CRE = " + Sql_Text_Literal("0"),
                           "where DISTR_ID = " + Sql_Text_Literal(distr_id)},
                          nullptr);
}

std::string Choose_Inv_Printer(const std::vector<std::string>& printers, std::string_view name,
                               bool first_when_missing) {
    // The name must match exactly, letter case included. With "A" and "B" installed, asking for
    // "b" gives "A" or nothing, depending on the flag.
    if (std::find(printers.begin(), printers.end(), name) != printers.end())
        return std::string(name);
    if (first_when_missing && !printers.empty()) return printers.front();
    return {};
}

// The views returned point to literals, so they stay valid after the call.
std::string_view Inv_Stock_Layout(std::string_view inv_type) {
    if (inv_type == "CA") return "CA_STK_INV";
    if (inv_type == "CR") return "CR_STK_INV";
    if (inv_type == "RC") return "RET_CA_STK_INV";
    return {};
}

std::string Inv_Log_Line(const T_Inv_Log_Facts& facts) {
    // The double space in "is  printed" makes both openings equally long, so the invoice numbers
    // line up in the log.
    return std::string(facts.Printed ? "is  printed -- " : "not printed -- ") + "inv no " +
           facts.Doc_Id + "- inv date " + facts.Doc_Date + "- distr " + facts.Distr_Id +
           " amount " + facts.Taxed_Net + "- User Id : <" + facts.User_Id + ">  Date :<" +
           facts.Today + ">  Time :<" + facts.Time + "> ";
}

}  // namespace qzv
