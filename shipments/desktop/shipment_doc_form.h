// The shipment document form: one shipment's header with the credit invoices, returns and sales
// issue vouchers it carries; it recomputes the totals, weights and shipping charge from them,
// keeps the charge invoice in step and saves or deletes the shipment. Its rules that write or
// refuse are shipments/shipment_doc_rules.h and shipments/shipment_charges.h. The form id
// "T_DS_SHIPMENT" opens the derived shipment form (shipment_form.h); the invoice, exchange and
// distributor forms hand their documents to it by the names of its grids and controls.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_table.h"
#include "directsales/desktop/ds_master_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;

// A header control of the shipment form: its field and the column (0 to 3) it stands in. A
// control a derived form adds follows the control `After` of its column (none: the column's
// end); a control `Beside` shares the row of the control before it (a code's name, a second
// check box).
struct T_Ship_Header_Field {
    T_Master_Field Field;
    int Column = 0;
    const char* After = "";
    bool Beside = false;
};

class TT_DS_Abs_Shipment : public O_DEForm {
protected:
    explicit TT_DS_Abs_Shipment(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    std::string Ctrl_Text(std::string_view id) const;
    O_DEFrmProp* Properties() const { return f_prop; }

    // Owned as components.
    O_Grid* INV_GRID = nullptr;
    O_Grid* RET_INV_GRID = nullptr;
    O_Grid* ST_DOC_GRID = nullptr;
    O_Grid* DISTR_BONUS_DEDUCT_GRID = nullptr;
    O_Grid* DISTR_DEDUCT_GRID = nullptr;

    // ---- Handlers.
    // A changed number loads the shipment and refreshes what it shows (see Load_Shipment).
    void DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok);
    // The distributor's name and his own and his subtree's net points of the date's month.
    void DISTR_ID_Validate(O_Control* sender, T_Logic& ok);
    // The type's charge settings and category, then Recalc_Shipment.
    void DS_SHIPMENT_TYPE_Validate(O_Control* sender, T_Logic& ok);
    // The place's zone and state, then Recalc_Shipment; nothing from the control not in use.
    void DS_SHIPMENT_PLACE_Validate(O_Control* sender, T_Logic& ok);

    // The place and company controls in use: DS_SHIPMENT_PLACE and DS_SHIPMENT_COMP, or where
    // the country is "IND" the typed DS_SHIPMENT_PLACE_2 and DS_SHIPMENT_COMP_2 (the other
    // pair is switched off, hidden and not saved).
    const char* Place_Id() const;
    const char* Company_Id() const;
    O_Control* Place_Control() const { return Ctrl(Place_Id()); }
    O_Control* Company_Control() const { return Ctrl(Company_Id()); }
    void Before_Save(T_Logic& result);
    void After_Save(T_Logic& result);
    void Before_Delete(T_Logic& result);

    // ---- Named routines.
    void Recalc_Shipment();
    void Recalc_Totals();
    void Calc_Weight_Price();
    void Calc_Weight_Diff();
    void Show_Final_Status();
    void Remove_Duplicate_Invoices();
    void Load_Document_Weights();
    void Load_Stock_Weights(std::string_view vou_id);
    void Check_Return_Weights();
    void Return_Actual_Weight(int row);
    long double Sum_Return_Actual_Weights() const;
    // The totals stored at once when the amount differs from the one loaded: 0 or the error.
    int Store_Totals_If_Changed();
    int Store_Shipment_Totals();
    // A document handed over has stored the shipment's totals with its own save: the form takes
    // those columns of the stored row as read, so that its save does not take them for another
    // user's change of the shipment. Nothing for a shipment not loaded.
    void Take_Stored_Totals();
    // The charge invoice kept in step with WEIGHT_PRICE (its row put into or taken out of the
    // invoice grid); 0 or the error.
    int Update_Charge_Invoice();
    // The invoice rows other than the charge invoice and its return (duplicates dropped first).
    int Count_Shipment_Invoices();
    // The credit returns of the shipment's invoices, then those of its invoices' distributors
    // dated after the shipment's date less a month and taken by no shipment, each one not yet
    // listed put into the return grid; then Recalc_Shipment.
    void Fill_Returns();
    // With a distributor: Recalc_Shipment and Update_Charge_Invoice; else 0.
    int Recalc_And_Charge();
    // A change of company, place or deduction stored at once for a saved shipment of a
    // distributor not yet delivered: Recalc_And_Charge and the header alone, in one session
    // transaction with the messages suppressed; a failure is shown ("the shipment must be saved
    // to keep the changes"). 0 (also when nothing is stored) or the error.
    int Save_Shipment_Changes();

protected:
    // The shipment's record was loaded: the steps after the framework's load.
    virtual void Load_Shipment();
    bool Shipment_Loaded() const;
    // The header controls a derived form adds to the layout (placed by Design).
    virtual std::vector<T_Ship_Header_Field> Added_Header_Fields() const { return {}; }
    // The header's first row free below the controls of the column (0 to 3).
    int Header_Column_Bottom(int column) const { return f_column_bottoms[column]; }
    static int Header_Column_Left(int column);
    // The row of the document buttons, below the page of the lower document grids (placed at
    // 474, its grids grow to whole rows past its designed height of 104).
    static constexpr int Doc_Buttons_Top = 598;

private:
    void Add_Header();
    // The pair not in use switched off; under "IND" the typed pair validated by dictionary, the
    // store, state and zone filled from the place, the company search limited to the place.
    void Arrange_Place_Company();
    // The return's number into the return grid when not listed yet (its last row when empty,
    // else a new row), its cell validated.
    void Add_Return_Row(const std::string& id);
    void Add_Grids();
    O_Grid* Add_Doc_Grid(const char* id, int left, int top, int width, int height);
    long double Column_Sum(O_Grid& grid, const char* column_id) const;
    long double Num(std::string_view id) const;
    void Read_Type();

    O_DEFrmProp* f_prop = nullptr;
    int f_column_bottoms[4] = {};
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
    O_Data_Table f_ship_fees_disc_table;
    long double f_packing_unit_weight = 0.5;
    // Set at design from DS_COUNTRY: anything but "IND" uses the first pair.
    bool f_use_ds_comp_combo = true;
    // The amount as loaded.
    long double f_org_amount = 0;
    // The rights to change and delete as given, kept while a shown-only shipment takes them.
    bool f_rights_kept = false;
    T_Logic f_upd_right = Logic_False, f_del_right = Logic_False;
};

}  // namespace qzv
