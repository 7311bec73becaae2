// The receipt of another branch's issue.
#include "stock/desktop/branch_receipt_form.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "stock/branch_voucher.h"
#include "stock/stock_voucher.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using RC = T_Master_Ctrl;

// Receives goods into this branch's store as a stock voucher carrying the same mark as the branch
// issues. Most of the work is done by the base voucher form; this one supplies two extra fields,
// the mark for voucher and lines, and the checks around a save. Design sets the mark and then
// hangs the handlers, and before each save the mark and the costs are set again.
constexpr std::string_view Rcv_Branch_Type = "ST_RC_STI_I";
constexpr int Rcv_Branch_Empty_Grid = 1018;

// The invoice number is saved into ORG_VOU as typed; no handler here looks it up. The mark travels
// in a hidden control, which is how it reaches the voucher's SENT column.
const std::vector<T_Master_Field>& Rcv_Branch_Fields() {
    static const std::vector<T_Master_Field> fields =
        Stock_Voucher_Fields("ST_IN_ST_VOU_ID", {{.Id = "BR_INV_ID",
                                                  .Field = "ORG_VOU",
                                                  .Kind = RC::Edit,
                                                  .ACaption = "رقم الفاتورة",
                                                  .LCaption = "Invoice Id"},
                                                 {.Id = "SENT_CTRL",
                                                  .Field = "SENT",
                                                  .Kind = RC::Edit,
                                                  .ACaption = "",
                                                  .LCaption = "",
                                                  .Hidden = true}});
    return fields;
}

}  // namespace

TT_DS_ST_Rcv_Other_branch::TT_DS_ST_Rcv_Other_branch(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, Rcv_Branch_Type, "T_DS_ST_RCV_OTHER_BRANCH", "ST_IN_ST_VOU_ID") {}

void TT_DS_ST_Rcv_Other_branch::Design() {
    Design_Voucher(Rcv_Branch_Fields(), " إستلام فك الحجز تم في فرع آخر",
                   "Receive stock for issue in other branch");
    Ctrl("SENT_CTRL")->Init_Value().set_AsText(Branch_Voucher_Mark);
    Ctrl("SENT_CTRL")->Init_Data();
    Bind_Events();
}

void TT_DS_ST_Rcv_Other_branch::Bind_Events() {
    Properties()->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    Properties()->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    Limit_To_Branch_Vouchers();
    Ctrl("VOU_ID")->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Load_Voucher_Of_Key(sender, ok); });
    Keep_Saved_Lines();
}

void TT_DS_ST_Rcv_Other_branch::Add_Line_Flds(O_Flds& flds) {
    // The lines have a SENT field of their own, so the mark in the voucher's control does not
    // cover them.
    flds.Add_Text_Fld("SENT", Branch_Voucher_Mark);
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1Before_Save(T_Logic& result) {
    // Only an empty grid is refused; as goods come in, no quantity is held against a balance.
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Rcv_Branch_Empty_Grid);
        result = Logic_False;
        return;
    }
    // Set again at each save, so the voucher is marked whatever the control held since its
    // starting value.
    Ctrl("SENT_CTRL")->set_AsText(Branch_Voucher_Mark);
    Update_Items_Cost();
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1After_Save(T_Logic& result) {
    // The save succeeds only if the prefix check does; its answer becomes the result.
    result = Check_Number_Prefix();
}

}  // namespace qzv
