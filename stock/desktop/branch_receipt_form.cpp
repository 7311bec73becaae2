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

constexpr std::string_view Rcv_Branch_Type = "ST_RC_STI_I";
constexpr int Rcv_Branch_Empty_Grid = 1018;

const std::vector<T_Master_Field>& Rcv_Branch_Fields() {
    static const std::vector<T_Master_Field> fields = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = RC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "VOU_ID",
         .Field = "VOU_ID",
         .Kind = RC::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Voucher No",
         .Dict_Id = "ST_IN_ST_VOU_ID",
         .Key_Order = 2},
        {.Id = "VOU_DATE",
         .Field = "VOU_DATE",
         .Kind = RC::Date,
         .ACaption = "تاريخ السند",
         .LCaption = "Voucher Date",
         .Display = true},
        {.Id = "STORE_ID",
         .Field = "STORE_ID",
         .Kind = RC::Edit,
         .ACaption = "المخزن",
         .LCaption = "Store",
         .Dict_Id = "ST_STORE",
         .Display = true},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = RC::Edit,
         .ACaption = "الفرع",
         .LCaption = "Branch",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "",
         .Kind = RC::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Saved = false,
         .Display = true},
        {.Id = "DISTR_ID",
         .Field = "CUS_VEN_ID",
         .Kind = RC::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr ID",
         .Dict_Id = "DS_DISTR"},
        {.Id = "BR_INV_ID",
         .Field = "ORG_VOU",
         .Kind = RC::Edit,
         .ACaption = "رقم الفاتورة",
         .LCaption = "Invoice Id"},
        {.Id = "REMARKS",
         .Field = "ADESCR",
         .Kind = RC::Edit,
         .ACaption = "بيان السند",
         .LCaption = "Voucher Descr.",
         .Field_Latin = "LDESCR"},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = RC::Number,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "TOTAL_COST",
         .Field = "TOTAL_COST",
         .Kind = RC::Number,
         .ACaption = "إجمالي التكلفة",
         .LCaption = "Total Cost",
         .Decimals = 3,
         .Hidden = true},
        {.Id = "NO_MODIFY",
         .Field = "NO_MODIFY",
         .Kind = RC::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "POSTED",
         .Field = "POSTED",
         .Kind = RC::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "SENT_CTRL",
         .Field = "SENT",
         .Kind = RC::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
    };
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
    // Only the branch vouchers are found by their number.
    O_Control* number = Ctrl("VOU_ID");
    number->set_Valid_Filter("SENT = " + Sql_Text_Literal(Branch_Voucher_Mark));
    // A changed or blank number loads its voucher or prepares a new one (numbered at save).
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("VOU_ID").empty()) return;
        if (const int error = Valid_Id(sender); error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    });
    number->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.SENT=" + Sql_Text_Literal(Branch_Voucher_Mark));
    });
    // The lines of a saved voucher stay.
    ITEMS_GRID->On_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
        if (RecExist() == Logic_True) ok = Logic_False;
    };
}

void TT_DS_ST_Rcv_Other_branch::Add_Line_Flds(O_Flds& flds) {
    flds.Add_Text_Fld("SENT", Branch_Voucher_Mark);
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1Before_Save(T_Logic& result) {
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Rcv_Branch_Empty_Grid);
        result = Logic_False;
        return;
    }
    Ctrl("SENT_CTRL")->set_AsText(Branch_Voucher_Mark);
    Update_Items_Cost();
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1After_Save(T_Logic& result) {
    result = Check_Number_Prefix();
}

}  // namespace qzv
