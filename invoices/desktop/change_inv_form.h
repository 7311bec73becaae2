// The invoice exchange document "T_DS_CHANGE_INV": a distributor gives back goods of a cash (CA)
// or credit (CR) invoice and takes others in one operation. The operator chooses the source
// invoice, picks what comes back on a hidden return form (Return) and enters what goes out on a
// hidden invoice form (New); confirming either copies its lines into the exchange's grids. The
// save writes the return invoice (RC/RD) with its receipt voucher and the new invoice with its
// issue voucher, then the exchange header and its returned and new lines. A stored exchange is
// only shown, printed or deleted.
//
// The layout is shared with the gift exchange: the header controls on DS_CHANGE_INV_TBL, the
// returned and new invoice grids (DS_CHANGE_INV_RET_ITEMS_TBL, DS_CHANGE_INV_NEW_ITEMS_TBL), the
// two stock grids and the New, Return and Shipment form buttons are built by Design() through
// Add_Change_Header, Add_Change_Grids and Add_Change_Buttons; a sibling class derives from this
// one, keeps the layout, the totals, Post_To_Shipment_Form and Print_Change_Doc, and binds its
// own handlers over Bind_Change_Events.
//
// The hidden forms: the four accessors make their form on first use with no owner, named after
// its class with "_1", in exchange mode, started, kept alive on close, under the ids
// "Ret_Cash_Inv", "Ret_Credit_Inv", "New_Cash_Inv", "New_Credit_Inv". This form holds them and
// frees them with itself. Lines are built in change_inv_lines.cpp, the save and delete in
// change_inv_save.cpp.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "invoices/change_inv_rules.h"
#include "platform/component/component.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_CustomControl;
class O_DEFrmProp;
class O_Flds;
class O_Grid;
class TC_SA_Params;
class TD_E_ABS_INV;
class TD_E_Abs_Ret_Inv;
class o_button;
class O_PageControl;
namespace plat {
class Tab_Sheet;
}

class TT_DS_CHANGE_INV : public O_DEForm {
protected:
    explicit TT_DS_CHANGE_INV(plat::Component* owner, std::string_view form_id = "T_DS_CHANGE_INV");

public:
    ~TT_DS_CHANGE_INV() override;
    // Its own parameters, the open shift (today and no shift without one), the numbering set-up,
    // then the data-entry form.
    void Create() override;
    // The properties on DS_CHANGE_INV_TBL, the layout and this form's events.
    void Design() override;

    // ---- Layout (shared with the gift exchange).
    void Add_Change_Header();
    void Add_Change_Grids();
    void Add_Change_Buttons();
    O_CustomControl* Ctrl(std::string_view id) const;
    std::string Ctrl_Text(std::string_view id) const;
    void set_Ctrl_Text(std::string_view id, std::string_view text);
    o_button* Button(std::string_view id) const;
    O_Grid* Ret_Grid() const { return f_ret_grid; }
    O_Grid* New_Grid() const { return f_new_grid; }
    O_Grid* St_Ret_Grid() const { return f_st_ret_grid; }
    O_Grid* St_New_Grid() const { return f_st_new_grid; }
    // The tab pages: invoice lines, stock lines, and any page a sibling adds.
    O_PageControl* Pages() const { return f_pages; }
    plat::Tab_Sheet* Add_Change_Page(const char* a_caption, const char* l_caption);
    plat::Tab_Sheet* Page(int index) const;
    // An item name column of a grid: the item's short name in the form's language.
    static void Item_Name_Column(O_Column& column);
    // The form's parameter as text.
    std::string DS_Param(std::string_view key);
    // The distributor typed before the source invoice; empty when none is (the source invoice
    // then names him).
    std::string Chosen_Distr_Id() const;

    // ---- Codes of the source type.
    std::string Org_Type() const { return Ctrl_Text("ORG_INV_TYPE"); }
    std::string Get_Ret_Inv_Type() const;

    // ---- The hidden forms.
    TD_E_Abs_Ret_Inv& Get_Ret_Cash_Inv_Form();
    TD_E_Abs_Ret_Inv& Get_Ret_Credit_Inv_Form();
    TD_E_ABS_INV& Get_New_Cash_Inv_Form();
    TD_E_ABS_INV& Get_New_Credit_Inv_Form();
    // The return (new-invoice) form of the source type becomes the one in use, set up from the
    // header.
    void Prepare_Ret_Inv_Form();
    void Prepare_New_Inv_Form();
    // Every hidden form made is cleared and none is in use.
    void Clear_Hidden_Forms();
    // The forms in use; none before a source invoice was chosen.
    TD_E_Abs_Ret_Inv* F_Ret_Inv = nullptr;
    TD_E_ABS_INV* F_New_Inv = nullptr;
    // Shows a hidden form modally; tests put their own operator here.
    std::function<void(TD_E_ABS_INV& form)> Show_Hidden_Form;

    // ---- Buttons.
    void Return_BtnClick();
    void New_BtnClick();

    // ---- Lines and totals (change_inv_lines.cpp).
    // The returned grid and its stock grid from the return form's marked rows.
    void Load_Return_Lines();
    // The new grid, one row per item, and its stock grid from the new form's rows.
    void Load_New_Lines();
    // The bag lines of the new part removed (also from the new form).
    void Remove_Bag_Lines();
    // The bag lines removed, then the bags the new part's stock BP asks for added.
    void Add_Bag_Line();
    void Calc_Return_Totals();
    void Calc_New_Totals();
    // REST_QTY := QTY - ST_QTY on every row of both invoice grids.
    void Calc_Change_Rest_Qty();
    // A cell of the grid.
    static long double Grid_Num(O_Grid& grid, std::string_view column, int row);
    static std::string Grid_Text(O_Grid& grid, std::string_view column, int row);

    // ---- Events.
    // The source invoice chosen: refusals, locks, the hidden forms prepared, the distributor.
    void ORG_INV_IDValidate(O_Control* sender, T_Logic& ok);
    // The document id: the buttons, a stored exchange read-only, the totals.
    void Valid_Key(O_Control* sender, T_Logic& ok);

    // ---- Save and delete (change_inv_save.cpp).
    void O_DEFrmProp1Before_Save(T_Logic& result);
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1After_Delete(T_Logic& result);
    void O_DEFrmProp1After_Commit(plat::Component* sender);
    void O_DEFrmProp1After_Rollback(plat::Component* sender);
    // 0, or -1176 (after the quantity text when asked) for a returned line above what is
    // returnable.
    int Check_Return_Qty(bool with_text = true);
    // The parts written from the hidden forms' grids: 0 or the first failure.
    int Save_Return_Part();
    int Save_New_Part();
    // The stored exchange's invoices and vouchers as the header names them.
    T_Change_Inv_Doc Change_Doc() const;

    // ---- After the commit of a new exchange (change_inv_print.cpp).
    // The returned and new invoice layouts on the invoice printer, the stock layouts (stock
    // grids sorted by shelf and bin) on the stock printer, each when its print parameter is "1"
    // and its printer is installed; the program's printer is restored.
    void Print_Change_Doc();
    // With a shipment and its form of the source type open: the new and return invoice numbers
    // posted into its grid, the form saved without messages and shown, this form hidden.
    void Post_To_Shipment_Form();
    // Shows the open shipment form of the source type.
    void Shipment_form_BtnClick();
    // Prints a layout of this form; tests put their own printer here.
    std::function<void(std::string_view layout)> Print_Layout;

protected:
    // The events of the header, grids and buttons.
    virtual void Bind_Change_Events();
    O_DEFrmProp* Change_Prop() const { return f_prop; }
    // The source invoice's header read by Read_Change_Org_Inv into the header controls.
    void Take_Org_Inv_Row(const O_Flds& row);
    // A stored exchange shown: the distributor's name and the source invoice's header.
    void Show_Stored_Source();
    // A save starts: whether the document was new, so that a rollback can forget its numbers.
    void Start_Change_Save();
    void Start_Change_Form(plat::Component* sender);
    void Clear_Change_Form(plat::Component* sender);

    // The header values both parts take from this form.
    void Fill_Change_Part_Header(T_Change_Inv_Part& part);
    // The returned (new) part with its type, the numbers the header names, its dates and the
    // header values.
    T_Change_Inv_Part Change_Part(bool returned);
    // The part written with its side's weights and its numbers put back into the header: 0 or
    // the failure.
    int Write_Change_Part(T_Change_Inv_Part& part, bool returned);

private:
    // A hidden form of the class under the id, made on first use.
    TD_E_ABS_INV& Hidden_Form(plat::Owned<TD_E_ABS_INV>& slot, const char* class_name,
                              const char* form_id);
    // Shows the hidden form with its data-entry buttons off and its clear button hidden: '1'
    // when the operator confirmed it.
    bool Show_Hidden(TD_E_ABS_INV& form);
    // The hidden form's header values from this form's.
    void Copy_Header_To(TD_E_ABS_INV& form, std::string_view doc_date, std::string_view offer_date);

    std::string f_form_id;
    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Grid* f_ret_grid = nullptr;
    O_Grid* f_new_grid = nullptr;
    O_Grid* f_st_ret_grid = nullptr;
    O_Grid* f_st_new_grid = nullptr;
    O_PageControl* f_pages = nullptr;
    plat::Owned<TD_E_ABS_INV> F_Ret_Cash_Inv, F_Ret_Credit_Inv, F_New_Cash_Inv, F_New_Credit_Inv;
    plat::Owned<TC_SA_Params> ds_Params;
    std::string F_Shift_Id, F_Shift_Date;
    // The numbers the save wrote, cleared again when it rolls back.
    bool f_in_save = false;
    bool f_was_new = false;
    // The stored return invoice's value on the source when the save started.
    long double f_saved_ret_value = 0;
};

}  // namespace qzv
