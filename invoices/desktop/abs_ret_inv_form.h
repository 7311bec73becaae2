// The return invoice form base: the invoice form that returns lines of a source invoice of the
// same distributor. The operator chooses the source invoice (ORG_INV_ID), the form loads its lines
// with the quantities that may still be returned, the operator marks the rows to return and may
// lower their quantities, and after the save the returned value and quantities are booked on the
// source invoice. The cash return (RC of CA) and the credit return (RD of CR) are its leaves.
// The source choice and the loading are in abs_ret_inv_form.cpp, the marking, quantities, totals
// and the record cycle in abs_ret_inv_rows.cpp.
#pragma once

#include <string>
#include <string_view>

#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_return_offer_rules.h"
#include "invoices/inv_return_rules.h"

namespace qzv {

class TD_E_Abs_Ret_Inv : public TD_E_ABS_INV {
protected:
    // A leaf names its form id and the type of its source invoices ("CA" or "CR").
    explicit TD_E_Abs_Ret_Inv(plat::Component* owner, std::string_view form_id = "D_E_ABS_RET_INV",
                              std::string_view org_inv_type = "CA");

public:
    // The invoice form's design, then the source invoice's controls, the two buttons, the
    // RETURN_ROW column and their events.
    void Design() override;

    // ---- Virtual operations of the invoice form.
    // The source invoice's limits, then the invoice form's check.
    void Qty_Valid(O_Column* column, int row, T_Logic& ok) override;
    // The source invoice's date.
    void Get_Rule_Date(std::string& date) override;
    // BP, BV and value totals over the marked rows only.
    void Calc_Grid_Totals() override;
    // The invoice form's totals, then the value totals and tax over the marked rows again.
    T_Logic Calc_Totals() override;
    // The minimum BP per unit on what stays with the distributor: the returnable quantity less
    // the returned one, covered by the other items that stay. 0 or 20075.
    int Check_Row_Min_BP(int row) override;
    // The source invoice's number.
    void Get_Rule_Inv_Id(std::string& id) override;
    // OFFER_CALC_DATE := the source invoice's offer date, else its date.
    void Set_OFFER_CALC_DATE() override;

    // ---- The source invoice.
    // Validation of ORG_INV_ID: days, found, held, dated after; loads the header and the lines.
    // A leaf adds its own refusals around it.
    virtual void Org_Inv_Validate(O_Control* sender, T_Logic& ok);
    // The search list's and the validation's conditions for the return's type, date and
    // distributor.
    void Set_Org_Inv_Filters();
    // The source invoice's AR_AC_ID, discount and distributor in the header.
    void Fill_INV_Header_Data();
    // The grid from the source invoice's lines with their returnable quantities.
    void Fill_Grid_From_Invoice();
    // Marks every non-empty row but the bag rows: the whole invoice is returned.
    void Ret_INV_BtnClick();
    // A row's RETURN_ROW may be toggled.
    bool Can_Mark_Row(int row);
    // The mark changed: quantities restored when cleared, copied to the prize and set rows.
    void Return_Row_Changed(int row);
    // The row is marked to be returned.
    bool Row_Marked(int row);

    // ---- Record cycle.
    T_Logic Ret_Before_Save();
    T_Logic Ret_After_Save();
    T_Logic Ret_After_Delete();

    // ---- Fields.
    T_Ret_Source Org_Inv_Class;   // the source invoice's header
    std::string f_save_doc_date;  // the return date to save
    bool f_ret_all_inv = false;   // the whole invoice is being returned
    std::string F_Org_Inv_Flag_Type;
    std::string f_change_inv_date;  // the exchange document's date

private:
    void Add_Ret_Controls();
    void Bind_Ret_Events();
    // The value totals (TOTAL_VAL, DISC_VAL, NET_VAL) and tax over the marked rows.
    void Calc_Marked_Value_Totals();
    // The mark and the quantities of a row: a cleared row gets its returnable maxima back.
    void Set_Row_Mark(int row, bool marked);
    // Books the return's value change and the quantities on the source invoice; the error shown.
    T_Logic Book_On_Source(std::string_view org_id, long double value_change);
    // Removes the rows that are not marked.
    void Remove_Unmarked_Rows();
    // An earlier non-void return of the same type names the source invoice.
    bool Has_Earlier_Return();
    // The value and void mark of the return as loaded, for the booking after an edit or delete.
    std::string f_loaded_org_inv;
    long double f_loaded_net = 0;
    bool f_loaded_void = false;
    // A mark being spread: the marks it sets do not spread again.
    bool f_in_marking = false;
    // ---- The offers after the return and the exchange check (abs_ret_inv_offers.cpp).
public:
    // The return's offer button: the minimum BP and item-set offer checks, then outside exchange
    // mode the whole-invoice prizes and the programme, invoice-offer and selected-items checks;
    // a failure takes the data-entry buttons away and ends there. Then the unmarked rows go, the
    // data counts as checked and the grid is closed.
    void Ret_Offer_BP_BtnClick();
    // The prize rows of the whole-invoice BP offers returned by what the BP that stays still
    // earns.
    void Ret_BP_Offer_Prizes();
    // The distributor's programmes, invoice offers and selected-items offers still covered by
    // what stays: 0, or 20035 shown with its numbers.
    int Ret_Programs_Check();
    int Ret_Inv_Offers_Check();
    int Ret_Item_Offers_Check();
    // The offer-for-item prize rows follow the marked rows they belong to.
    void Ret_Mark_Item_Offer_Prizes();
    // The exchange check of a row being marked: 0, or 20077 or 20085 shown.
    int Ret_Change_Check(int row);

private:
    void Bind_Ret_Offer_Events();
    // The return's TOTAL_BP as loaded (0 for a new return).
    long double Ret_Loaded_BP();
    // Shows 20035 with the numbers of the check; 20035.
    int Ret_Offers_BP_Error(T_Ret_Offer_Check check, long double first, long double second,
                            long double third);
};

}  // namespace qzv
