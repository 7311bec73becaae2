// The invoice form's construction, its virtual operations and the services other forms call.
#include "invoices/desktop/abs_inv_form.h"

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/users_groups.h"
#include "directsales/kernel/bonus_levels.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/offer_for_item.h"
#include "directsales/kernel/offer_slice.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_line_kinds.h"
#include "ui/controls/buttons.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Only the owner and the form id are stored here. The working fields and the lists get their
// values in Create.
TD_E_ABS_INV::TD_E_ABS_INV(plat::Component* owner, std::string_view form_id)
    : O_DEForm(owner), f_form_id(form_id) {}

// Defined here because the header only forward-declares the list classes its unique_ptr members
// own, and destroying those needs the full types. The test covers a form destroyed before Create
// made the list.
TD_E_ABS_INV::~TD_E_ABS_INV() {
    if (F_DS_program_Offer_List) F_DS_program_Offer_List->Clear();
}

void TD_E_ABS_INV::Create() {
    f_check_balance = true;
    IS_CHANGE_Inv = Logic_False;
    F_Check_Duplicate = Logic_True;
    F_Sort_Items = Logic_False;
    force_print = false;
    F_Shift_Date = DS_Shift_Date();
    F_Shift_Id = DS_Shift_Id();
    Set_DS_Dicts_Numbering(session_id());
    // The flags and shift values above are set before the base form's creation runs, so code it
    // calls can already read them. The lists and the programme hook come after it, so such code
    // can't count on them.
    O_DEForm::Create();
    f_shipment_form = nullptr;
    F_Dont_Chek_Duplication = 0;
    F_Internal_Process = Logic_False;
    Org_Inv_Discount_Ratio = 0;
    F_DS_program_Offer_List = std::make_unique<C_DS_Program_Offer_List>();
    F_DS_Offer_for_item_list = std::make_unique<C_DS_Offer_for_item_List>();
    Choose_Programs_Hook = Run_Programme_Choice;
}

void TD_E_ABS_INV::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                plat::Shift_State shift) {
    O_DEForm::KeysHandling(sender, key, shift);
}

// ---- Virtual operations ---------------------------------------------------------------------

void TD_E_ABS_INV::Get_Rule_Date(std::string& date) { date = Ctrl_Text("DOC_DATE"); }

// Fill_Distr_Header and Close_Sales_Order are in abs_inv_orders.cpp.

void TD_E_ABS_INV::Get_Rule_Inv_Id(std::string& id) { id = Ctrl_Text("DOC_ID"); }

void TD_E_ABS_INV::Get_Offer_Date(std::string& date) {
    T_Offer_Date_Facts facts;
    facts.Doc_Date = Ctrl_Text("DOC_DATE");
    facts.Offer_Calc_Date = Ctrl_Text("OFFER_CALC_DATE");
    facts.Use_Order_Date = DS_Param("DS_USE_ORDER_DATE_WITH_PROGRAMS") == "1";
    facts.Return_Invoice = Is_Return_Invoice(Inv_Type());
    // Both tests are needed: F_Order_Date may still hold a date after SO_ID was emptied, and that
    // date must not count as a loaded order.
    facts.Order_Loaded = !Is_Empty_Text(Ctrl_Text("SO_ID")) && !F_Order_Date.empty();
    facts.Order_Date = F_Order_Date;
    date = Offer_Date(facts);
}

void TD_E_ABS_INV::Set_OFFER_CALC_DATE() {
    if (IS_CHANGE_Inv == Logic_True) return;
    set_Ctrl_Text("OFFER_CALC_DATE", Ctrl_Text("DOC_DATE"));
}

T_Logic TD_E_ABS_INV::Check_Payments() { return Logic_True; }

// ---- Services ----------------------------------------------------------------------------------

void TD_E_ABS_INV::disable_modify_delete() {
    // An administrator returns early with rights and buttons untouched. For others the rights are
    // only taken away, and nothing here gives them back.
    if (Current_User().Is_Admin() == Logic_True) return;
    set_perm_item(ptUPD_PERM, Logic_False);
    set_perm_item(ptDEL_PERM, Logic_False);
    Set_Buttons_By_Perms();
}

// Rows count from 1, so -1 can't be mistaken for a row. The kind is tested before the id, so a
// line of another kind with the same id is passed over.
int TD_E_ABS_INV::Find_Prize_Row(std::string_view id) {
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        const int kind = Gift_Type(row);
        if ((kind == ilkBP_Offer || kind == ilkSlice || kind == ilkSelected_Items) &&
            Cell_Text("DS_PRIZE_ROW_ID", row) == id)
            return row;
    }
    return -1;
}

T_Logic TD_E_ABS_INV::Item_Multi_Flag(int row) {
    return Bool_To_Logic(Cell_Text("ITEM_FIELD_MULTI", row).find('R') != std::string::npos);
}

T_Logic TD_E_ABS_INV::Can_Change_Distr() {
    if (!Is_Empty_Text(Ctrl_Text("SO_ID"))) return Logic_False;
    // Lines without an item are skipped, so the empty entry row at the end of the grid doesn't
    // block the change.
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (!Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Gift_Type(row) != ilkDefault_Item)
            return Logic_False;
    return Logic_True;
}

void TD_E_ABS_INV::Set_Period_No() {
    const o_periods_basic* periods = Get_Comp_Periods(session_id(), "SA");
    if (periods == nullptr) return;
    // PERIOD_NO is padded on the left: period 7 becomes "007" and period 12 becomes "012". Without
    // a period table the return above leaves the old text in place.
    set_Ctrl_Text("PERIOD_NO",
                  Pad_Left(std::to_string(periods->Period_Num(Ctrl_Text("DOC_DATE"))), "0", 3));
}

void TD_E_ABS_INV::Show_Distr_Period_BP() {
    // Must come first, because the period is read back from the PERIOD_NO control on the next
    // line. The own figure is then looked up by DISTR_ID, the subtree's by ICODE.
    Set_Period_No();
    const int period = static_cast<int>(Str_To_Num(Ctrl_Text("PERIOD_NO")));
    T_DS_Net_BP_BV own, group;
    Calc_Distr_Period_BP_BV(session_id(), Ctrl_Text("DISTR_ID"), period, own);
    Calc_Subtree_Period_BP_BV(session_id(), Ctrl_Text("ICODE"), period, "", group);
    set_Ctrl_Text("PERSONAL_BP", Num_To_Str(own.BP));
    set_Ctrl_Text("TOTAL_DISTR_BP", Num_To_Str(group.BP));
}

TC_SA_Params& TD_E_ABS_INV::Get_DS_Params() {
    // Later calls return the same object without loading again, so the parameters stay as they
    // were at first use.
    if (!F_ds_Params) {
        F_ds_Params.reset(plat::Make<TC_SA_Params>(nullptr, session_id()));
        F_ds_Params->Load_Parameters();
    }
    return *F_ds_Params;
}

std::string TD_E_ABS_INV::DS_Param(std::string_view key) {
    O_Abs_Property* param = Get_DS_Params().Param_By_Key(key);
    // An unknown key reads as empty text, so a test such as == "1" in Get_Offer_Date takes it as
    // off.
    return param != nullptr ? param->AsText() : std::string();
}

void TD_E_ABS_INV::Color_Row_Kind(int row) {
    f_grid->Set_Cell_Color(f_grid->get_column_by_id("COUNTER"), row,
                           Line_Kind_Color(Gift_Type(row), Is_Return_Invoice(Inv_Type())));
}

O_CustomControl* TD_E_ABS_INV::Ctrl(std::string_view id) const {
    return dynamic_cast<O_CustomControl*>(Find_Component(std::string(id)));
}

o_button* TD_E_ABS_INV::Button(std::string_view id) const {
    return dynamic_cast<o_button*>(Find_Component(std::string(id)));
}

std::string TD_E_ABS_INV::Ctrl_Text(std::string_view id) const {
    // An absent id, or a component of another class, ends as null through both casts and reads as
    // empty text. Callers can't tell that from an empty control.
    auto* control = dynamic_cast<O_Control*>(Ctrl(id));
    return control != nullptr ? control->AsText() : std::string();
}

void TD_E_ABS_INV::set_Ctrl_Text(std::string_view id, std::string_view text) {
    // Text for a control the form doesn't have is dropped silently, so shared code can set it
    // without checking first.
    if (auto* control = dynamic_cast<O_Control*>(Ctrl(id))) control->set_AsText(text);
}

int TD_E_ABS_INV::Gift_Type(int row) {
    // The grid must already have its GIFT_TYPE column, as the lookup's result is used directly.
    // The cast drops any fraction.
    return static_cast<int>(f_grid->get_column_by_id("GIFT_TYPE")->Get_AsNum(row));
}

std::string TD_E_ABS_INV::Cell_Text(std::string_view column, int row) {
    return f_grid->get_column_by_id(column)->Get_AsText(row);
}

}  // namespace qzv
