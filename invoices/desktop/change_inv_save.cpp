// The exchange form's save and delete: the checks before the header is written, the return and
// new parts written from the hidden forms' grids, the source invoice's bookings after the save,
// and the undoing of a stored exchange on delete. A rolled-back save forgets the numbers of what
// it wrote, so that saving again writes them anew.
#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_locks.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_codes.h"
#include "invoices/ar_doc_types.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/desktop/change_inv_form.h"
#include "invoices/inv_return_rules.h"
#include "invoices/inv_shower_rules.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/grid_data_helpers.h"

namespace qzv {

namespace {

// The header controls the save fills with the numbers it wrote.
constexpr const char* Change_Written_Ids[] = {"INV_RET_INV_ID", "NEW_INV_ID", "RET_ST_DOC_ID",
                                              "NEW_ST_DOC_ID"};

// A line of a hidden form's grid as a part takes it.
T_Change_Inv_Line Change_Part_Line(TD_E_ABS_INV& form, int row) {
    // Only the item code is trimmed. The gift type comes from the form's own Gift_Type instead of
    // a cell read here.
    T_Change_Inv_Line line;
    line.Item_Id = Trim_Text(form.Cell_Text("ITEM_ID", row));
    line.Prize_Row_Id = form.Cell_Text("DS_PRIZE_ROW_ID", row);
    line.Item_Type = form.Cell_Text("ITEM_TYPE", row);
    line.Offer_Item_Id = form.Cell_Text("OFFER_ITEM_ID", row);
    line.Offer2_Item_Id = form.Cell_Text("OFFER_ITEM_ID2", row);
    line.Rel_Id = form.Cell_Text("ITEMSET_ROW_COL", row);
    line.Gift_Type = form.Gift_Type(row);
    line.St_Qty = form.Cell_Num("ST_QTY", row);
    line.Qty = form.Cell_Num("QTY", row);
    line.Item_Bp = form.Cell_Num("ITEM_BP", row);
    line.Item_Bv = form.Cell_Num("ITEM_BV", row);
    line.Cost = form.Cell_Num("ITEM_COST", row);
    line.Price = form.Cell_Num("UNIT_PRICE", row);
    line.Disc_Val = form.Cell_Num("DISC_VALUE", row);
    line.Disc_Rat = form.Cell_Num("DISC_RATIO", row);
    line.Net_Value = form.Cell_Num("NET_PRICE", row);
    return line;
}

// A hidden form's grid as the exchange rule reads it: the marked rows of a return form only.
void Change_Rule_Table(TD_E_ABS_INV* form, O_Data_Table& table) {
    // With no form the table stays as the caller made it, so the rule check sees no lines for that
    // side.
    if (form != nullptr) Copy_Grid_To_Data_Table(*form->Items_Grid(), table);
}

}  // namespace

// The values are matched by position, so their order must follow the members of T_Change_Inv_Doc:
// swapping two of the texts would still compile and would mix up the documents.
T_Change_Inv_Doc TT_DS_CHANGE_INV::Change_Doc() const {
    return {Org_Type(),
            Ctrl_Text("ORG_INV_ID"),
            Ctrl_Text("INV_RET_INV_ID"),
            Ctrl_Text("NEW_INV_ID"),
            Ctrl_Text("RET_ST_DOC_ID"),
            Ctrl_Text("NEW_ST_DOC_ID")};
}

// Copies the return grid into plain lines and has them checked for the source invoice. Any refusal
// is shown here, so the caller only has to stop when the result is not 0.
int TT_DS_CHANGE_INV::Check_Return_Qty(bool with_text) {
    std::vector<T_Change_Ret_Qty_Line> lines;
    O_Grid& grid = *Ret_Grid();
    for (int row = 1; row <= grid.Row_Count(); ++row)
        lines.push_back({Grid_Text(grid, "ITEM_ID", row), Grid_Text(grid, "REL_ID", row),
                         static_cast<int>(Grid_Num(grid, "GIFT_TYPE", row)),
                         Grid_Num(grid, "QTY", row)});
    T_Change_Qty_Refusal refusal;
    const int result =
        Check_Change_Return_Qty(session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"), lines, refusal);
    if (result == Change_Msg_Return_Qty && with_text) {
        // The detailed text is built in both languages from what the check put in refusal. Other
        // errors, and this one when with_text is false, get the plain message of their number.
        Show_Error_Msg_Ext(Language(), result, Change_Return_Qty_Text(ARABIC, refusal),
                           Change_Return_Qty_Text(LATIN, refusal), Logic_True);
    } else if (result != 0) {
        Show_Error_Msg(Language(), result);
    }
    return result;
}

void TT_DS_CHANGE_INV::Start_Change_Save() {
    // The two flags bridge the save and its end: After_Commit and After_Rollback read them and
    // clear them. Whether the exchange is new has to be noted now, before the save can change the
    // answer.
    f_in_save = true;
    f_was_new = RecExist() != Logic_True;
    // What the stored return invoice counted on the source before this save rewrites it.
    f_saved_ret_value =
        Change_Ret_Inv_Value(session_id(), Get_Ret_Inv_Type(), Ctrl_Text("INV_RET_INV_ID"));
}

// The result is False from the start and becomes True only on the last line, so each early return
// refuses the save. The checks come first and the parts are written last, so a failed check leaves
// no part written.
void TT_DS_CHANGE_INV::O_DEFrmProp1Before_Save(T_Logic& result) {
    result = Logic_False;
    Start_Change_Save();
    auto refuse = [&](int error) { Show_Error_Msg(Language(), error); };
    if (Is_Credit_Inv_Type(Org_Type()) == Logic_True && Ctrl_Text("DS_SHIPMENT").empty())
        return refuse(Change_Msg_Empty_Shipment);
    if (Ret_Grid()->Empty_Data() == Logic_True) return refuse(Change_Msg_Empty_Grid);
    Calc_Return_Totals();
    Calc_New_Totals();
    // Both totals were recalculated just above. New goods of 80 BP against returned goods of 100
    // give -20 and are refused; equal totals give 0 and pass.
    if (Str_To_Num(Ctrl_Text("INV_ISSUE_TOTAL_BP")) - Str_To_Num(Ctrl_Text("INV_RET_TOTAL_BP")) < 0)
        return refuse(Change_Msg_Negative_Total);
    if (Ctrl_Text("STORE_ID").empty()) set_Ctrl_Text("STORE_ID", DS_Param("SA_DEF_ST"));
    // This refusal returns without a message because Check_Return_Qty has already shown one.
    if (Check_Return_Qty() != 0) return;
    O_Data_Table returned, issued;
    Change_Rule_Table(F_Ret_Inv, returned);
    Change_Rule_Table(F_New_Inv, issued);
    if (const int rules = Check_Change_Rules(session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"),
                                             returned, issued, Ctrl_Text("ORG_DOC_DATE"));
        rules != 0)
        return refuse(rules);
    // The totals are calculated again after the rest quantities, because the parts written below
    // take their weights and header totals from the controls.
    Calc_Change_Rest_Qty();
    Calc_New_Totals();
    Calc_Return_Totals();
    // Each step runs only when the one before returned 0, and the first error is the one shown. A
    // number already put into a header control by a part is taken back in After_Rollback when the
    // exchange is new.
    int saved = Save_Return_Part();
    if (saved == 0) saved = Save_New_Part();
    if (saved == 0) saved = Hold_Org_Inv_Pay(session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"));
    if (saved != 0) return refuse(saved);
    result = Logic_True;
}

int TT_DS_CHANGE_INV::Save_Return_Part() {
    // A missing return form is an error, unlike a missing new form in Save_New_Part: an exchange
    // must return something but need not issue anything.
    if (F_Ret_Inv == nullptr) return Change_Msg_Empty_Grid;
    TD_E_Abs_Ret_Inv& form = *F_Ret_Inv;
    T_Change_Inv_Part part = Change_Part(true);
    part.Branch_Id = form.Ctrl_Text("BRANCH_ID");
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        if (form.Row_Marked(row) && !Is_Empty_Text(form.Cell_Text("ITEM_ID", row)))
            part.Lines.push_back(Change_Part_Line(form, row));
    return Write_Change_Part(part, true);
}

int TT_DS_CHANGE_INV::Save_New_Part() {
    if (F_New_Inv == nullptr) return 0;
    TD_E_ABS_INV& form = *F_New_Inv;
    T_Change_Inv_Part part = Change_Part(false);
    // Only this part carries header totals, read from the hidden form's own controls. The return
    // part leaves Header_Totals and the three values as T_Change_Inv_Part sets them.
    part.Branch_Id = form.Ctrl_Text("BRANCH_ID");
    part.Header_Totals = true;
    part.Net_Val = Str_To_Num(form.Ctrl_Text("NET_VAL"));
    part.Total_Bp = Str_To_Num(form.Ctrl_Text("TOTAL_BP"));
    part.Total_Bv = Str_To_Num(form.Ctrl_Text("TOTAL_BV"));
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        if (!Is_Empty_Text(form.Cell_Text("ITEM_ID", row)))
            part.Lines.push_back(Change_Part_Line(form, row));
    return Write_Change_Part(part, false);
}

// Fills what both parts share. The document numbers come from the header controls: empty ones mean
// a part not yet written, filled ones the documents of an earlier save.
T_Change_Inv_Part TT_DS_CHANGE_INV::Change_Part(bool returned) {
    T_Change_Inv_Part part;
    part.Inv_Type = returned ? Get_Ret_Inv_Type() : Org_Type();
    part.Inv_Id = Ctrl_Text(returned ? "INV_RET_INV_ID" : "NEW_INV_ID");
    part.Voucher_Id = Ctrl_Text(returned ? "RET_ST_DOC_ID" : "NEW_ST_DOC_ID");
    part.Doc_Date = Ctrl_Text("DOC_DATE");
    // The return takes the exchange's own date for its offers, while the new part keeps the offer
    // date of the source invoice.
    part.Offer_Calc_Date = Ctrl_Text(returned ? "DOC_DATE" : "ORG_OFFER_CALC_DATE");
    // Can be true for the return only. With INV_DS_SHIPMENT 7 and DS_SHIPMENT 9 it is true; with 9
    // in both it is false.
    part.Void_Pay = returned && Ctrl_Text("INV_DS_SHIPMENT") != Ctrl_Text("DS_SHIPMENT");
    Fill_Change_Part_Header(part);
    return part;
}

int TT_DS_CHANGE_INV::Write_Change_Part(T_Change_Inv_Part& part, bool returned) {
    // The control ids are spelt differently for the two parts, WEIGTH for the return and WEIGHT
    // for the issue, and must match the form's controls exactly.
    part.Weight =
        Str_To_Num(Ctrl_Text(returned ? "INV_RET_TOTAL_WEIGTH" : "INV_ISSUE_TOTAL_WEIGHT"));
    part.Actual_Weight =
        Str_To_Num(Ctrl_Text(returned ? "INV_RET_ACTUAL_WEIGTH" : "INV_ISSUE_ACTUAL_WEIGHT"));
    const int result = Save_Change_Inv_Part(session_id(), part);
    // The part is passed by reference, and its numbers go back to the controls even when the
    // result is an error. Change_Doc, After_Save and the shipment posting all read them from
    // there.
    set_Ctrl_Text(returned ? "INV_RET_INV_ID" : "NEW_INV_ID", part.Inv_Id);
    set_Ctrl_Text(returned ? "RET_ST_DOC_ID" : "NEW_ST_DOC_ID", part.Voucher_Id);
    return result;
}

// Both parts take these fields from the same controls, so the return and the new invoice agree on
// store, distributor, source invoice and shipment.
void TT_DS_CHANGE_INV::Fill_Change_Part_Header(T_Change_Inv_Part& part) {
    part.Store_Id = Ctrl_Text("STORE_ID");
    part.Distr_Id = Ctrl_Text("DISTR_ID");
    part.Org_Inv_Id = Ctrl_Text("ORG_INV_ID");
    part.Loc_Id = Ctrl_Text("LOC_ID");
    part.Shipment = Ctrl_Text("DS_SHIPMENT");
    part.Shipment_Comp = Ctrl_Text("DS_SHIPMENT_COMP");
    part.Shipment_Place = Ctrl_Text("DS_SHIPMENT_PLACE");
    part.Distr_Requester = Ctrl_Text("DISTR_REQUESTER");
    part.Show_Tax = DS_Param("DS_SHOW_TAX_IN_INVOICE") == "1";
}

// The source is booked with the difference between the return's value now and the value noted in
// Start_Change_Save, so saving again does not count it twice. A return stored at 300 and now worth
// 450 books 150; one lowered from 450 to 300 books -150. After an error the remaining steps are
// skipped and the result is False.
void TT_DS_CHANGE_INV::O_DEFrmProp1After_Save(T_Logic& result) {
    int error = Check_Branch_Prefix(Ctrl_Text("DS_CHANGE_INV"));
    if (error == 0) error = Update_Change_Shipment_Totals(session_id(), Ctrl_Text("DS_SHIPMENT"));
    // The return invoice counts on the source's returned value as a return form's does.
    if (error == 0)
        error = Book_Ret_On_Source(
            session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"),
            Change_Ret_Inv_Value(session_id(), Get_Ret_Inv_Type(), Ctrl_Text("INV_RET_INV_ID")) -
                f_saved_ret_value);
    if (error != 0) Show_Error_Msg(Language(), error);
    result = Bool_To_Logic(error == 0);
}

void TT_DS_CHANGE_INV::O_DEFrmProp1After_Delete(T_Logic& result) {
    // The header controls still hold the deleted exchange's numbers, and Change_Doc takes them
    // from there to find the parts.
    int error = Delete_Change_Inv_Parts(session_id(), Change_Doc());
    // The shipment counted the two invoices just deleted: its totals follow as after a save.
    if (error == 0) error = Update_Change_Shipment_Totals(session_id(), Ctrl_Text("DS_SHIPMENT"));
    if (error != 0) Show_Error_Msg(Language(), error);
    result = Bool_To_Logic(error == 0);
}

void TT_DS_CHANGE_INV::O_DEFrmProp1After_Commit(plat::Component*) {
    // Only a save of a new exchange prints and posts; a delete's commit does neither.
    const bool saved_new = f_in_save && f_was_new;
    // The flags are cleared before printing and posting, so a later commit, such as that of a
    // delete, does not find them still set.
    f_in_save = false;
    f_was_new = false;
    if (!saved_new) return;
    // A session error holds back the printing only; the posting to the shipment form goes ahead.
    if (Get_Session_Error_No(session_id()) == 0) Print_Change_Doc();
    Post_To_Shipment_Form();
    if (!Ctrl_Text("DS_SHIPMENT").empty()) Clear_Open_Stock_Forms(f_form_id);
}

// An exchange that existed before keeps its numbers, since its documents are still stored after
// the rollback. Both flags are cleared in either case, so the next save starts afresh.
void TT_DS_CHANGE_INV::O_DEFrmProp1After_Rollback(plat::Component*) {
    // What the save wrote is gone with the rollback: a new exchange forgets its numbers.
    if (f_in_save && f_was_new)
        for (const char* id : Change_Written_Ids) set_Ctrl_Text(id, "");
    f_in_save = false;
    f_was_new = false;
}

}  // namespace qzv
