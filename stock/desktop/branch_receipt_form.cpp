// The receipt of another branch's issue.
#include "stock/desktop/branch_receipt_form.h"

#include <vector>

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

struct Rcv_Branch_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not saved
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id;
    T_Control_Mode Mode;
};

constexpr T_Control_Mode Rcv_Edited = CONTROL_IS_EDITED;
constexpr T_Control_Mode Rcv_Shown = CONTROL_IS_DISPLAYED_NON_STOP;
constexpr T_Control_Mode Rcv_Hidden = CONTROL_IS_ALWAYS_HIDDEN;

constexpr Rcv_Branch_Column Rcv_Branch_Columns[] = {
    {"COUNTER_COL", IS_COUNTER_COLUMN, "COUNTER", "م.", "Ser.", "", Rcv_Shown},
    {"ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", "ST_ITEM", Rcv_Edited},
    {"NAME_COL", IS_TEXT_COLUMN, "", "اسم الصنف", "Item Name", "", Rcv_Shown},
    {"QTY_COL", IS_NUM_EDIT, "QTY", "الكمية", "Qty", "", Rcv_Edited},
    {"GIFT_TYPE", IS_EDIT, "RATIO", "", "", "", Rcv_Hidden},
    {"BATCH_COL", IS_EDIT, "BATCH_ID", "", "", "", Rcv_Hidden},
    {"P_UNITS_COL", IS_NUM_EDIT, "PACK_UNITS", "", "", "", Rcv_Hidden},
    {"EXP_DATE", IS_EDIT, "EXP_DATE", "", "", "", Rcv_Hidden},
    {"UNIT_COST_COL", IS_NUM_EDIT, "ITEM_COST", "", "", "", Rcv_Hidden},
    {"NEW_COST_COL", IS_NUM_EDIT, "NEW_COST", "", "", "", Rcv_Hidden},
    {"TOTAL_COST_COL", IS_NUM_EDIT, "TOTAL_COST", "", "", "", Rcv_Hidden},
    {"ITEM_GROUP_ID", IS_EDIT, "", "", "", "", Rcv_Hidden},
    {"ITEM_WEIGHT", IS_NUM_EDIT, "", "", "", "", Rcv_Hidden},
    {"ITEM_BP", IS_NUM_EDIT, "", "", "", "", Rcv_Hidden},
};

long double Rcv_Branch_Num(O_Grid& grid, const char* column, int row) {
    return Str_To_Num(Trim_Text(grid.Get_astext(column, row)));
}

// The decimals of the stock costs: the cost dictionary's format.
int Rcv_Branch_Cost_Decimals(std::string_view session_id) {
    const O_Dict* cost = Get_Dict_By_Id(session_id, "ST_COST");
    return cost != nullptr ? cost->Format().Dec() : 3;
}

}  // namespace

TT_DS_ST_Rcv_Other_branch::TT_DS_ST_Rcv_Other_branch(plat::Component* owner) : O_DEForm(owner) {}

void TT_DS_ST_Rcv_Other_branch::Design() {
    set_Name("T_DS_ST_RCV_OTHER_BRANCH");
    SetBounds(0, 0, 900, 640);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_ST_RCV_OTHER_BRANCH");
    f_prop->set_Dict_ID("ST_IN_ST_VOU_ID");
    f_prop->set_Master_Table_Info_name("ST_TRANS_HEADERS_TBL");
    f_prop->set_Date_ctrl_Id("VOU_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign(" إستلام فك الحجز تم في فرع آخر",
                             "Receive stock for issue in other branch");
    Add_Header();
    Add_Lines_Grid();
    Bind_Events();
}

void TT_DS_ST_Rcv_Other_branch::Add_Header() {
    int top = 40;
    for (const T_Master_Field& field : Rcv_Branch_Fields()) {
        f_ctrls.emplace(field.Id, Make_Master_Field_Ctrl(*this, this, field, top));
        if (!field.Hidden) top += 26;
    }
    Ctrl("TRANS_TYPE")->Init_Value().set_AsText(Rcv_Branch_Type);
    Ctrl("SENT_CTRL")->Init_Value().set_AsText(Branch_Voucher_Mark);
    Ctrl("NO_MODIFY")->Init_Value().set_AsText("0");
    Ctrl("POSTED")->Init_Value().set_AsText("0");
    Ctrl("VOU_DATE")->set_OnInitData([this](O_Control* c) { c->set_AsDate(Voucher_Start_Date()); });
    Ctrl("STORE_ID")->set_OnInitData([](O_Control* c) {
        const O_Abs_Property* store = Get_SA_Params().Param_By_Key("SA_DEF_ST");
        c->set_AsText(store != nullptr ? Trim_Text(store->AsText()) : std::string());
    });
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    Ctrl("BRANCH_ID")->set_OnInitData([this](O_Control* c) {
        c->set_AsText(Store_Branch(Ctrl_Text("STORE_ID")));
    });
    for (const char* id : {"TRANS_TYPE", "SENT_CTRL", "NO_MODIFY", "POSTED", "VOU_DATE", "STORE_ID",
                           "LOC_ID", "BRANCH_ID"})
        Ctrl(id)->Init_Data();
}

void TT_DS_ST_Rcv_Other_branch::Add_Lines_Grid() {
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_Parent(this);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->SetBounds(10, 360, 870, 260);
    for (const Rcv_Branch_Column& c : Rcv_Branch_Columns) {
        O_Column* column = ITEMS_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        column->set_Saved(*c.Field != '\0');
        if (*c.Dict_Id != '\0') column->set_Dict_ID(c.Dict_Id);
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            // The costs come rounded to the cost decimals already: the column keeps them.
            column->set_Decimals(
                std::string_view(c.Field).find("COST") != std::string_view::npos ? 6 : 3);
        }
        column->set_Ctrl_Org_Mode(c.Mode);
        if (c.Mode != Rcv_Edited) column->Force_Mode(c.Mode);
    }
    ITEMS_GRID->get_column_by_id("QTY_COL")->set_Summed(Logic_True);
    ITEMS_GRID->set_Row_Key_Col_Id("ID_COL");
    ITEMS_GRID->set_Table_Info_Name("ST_TRANS_DETAILS_TBL");
}

void TT_DS_ST_Rcv_Other_branch::Bind_Events() {
    f_prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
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
    ITEMS_GRID->get_column_by_id("ID_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { ID_COL_Valid(column, row, ok); };
    // The lines of a saved voucher stay.
    ITEMS_GRID->On_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
        if (RecExist() == Logic_True) ok = Logic_False;
    };
    ITEMS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", Rcv_Branch_Type);
        keys.Add_Text_Fld("VOU_ID", Ctrl_Text("VOU_ID"));
    };
    // Every line carries what a stock balance needs, with the branch mark.
    ITEMS_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Num_Fld("PERIOD_NO", Str_To_Num(Ctrl_Text("PERIOD_NO")));
        flds.Add_Text_Fld("BRANCH_ID", Ctrl_Text("BRANCH_ID"));
        flds.Add_Text_Fld("STORE_ID", Ctrl_Text("STORE_ID"));
        flds.Add_Date_Fld("VOU_DATE", Ctrl("VOU_DATE")->AsDate());
        flds.Add_Num_Fld("VOU_SIGN", Stock_Trans_Sign(Rcv_Branch_Type));
        for (const char* empty : {"PRJ_ID", "C_C_ID", "V_DISTR_ID"}) flds.Add_Text_Fld(empty, "");
        flds.Add_Text_Fld("SENT", Branch_Voucher_Mark);
    };
}

O_Control* TT_DS_ST_Rcv_Other_branch::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

std::string TT_DS_ST_Rcv_Other_branch::Ctrl_Text(std::string_view id) const {
    O_Control* control = Ctrl(id);
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

std::string TT_DS_ST_Rcv_Other_branch::Voucher_Start_Date() {
    std::string shift_id, shift_date;
    if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date) !=
            0 ||
        Trim_Text(shift_date).empty() || Has_No_Nonzero_Digit(shift_date))
        return Today_Date_Text();
    return shift_date;
}

std::string TT_DS_ST_Rcv_Other_branch::Store_Branch(std::string_view store) {
    if (!store.empty()) {
        O_Flds keys, row;
        keys.Add_Text_Fld("STORE_ID", store);
        if (Get_Rec(session_id(), "ST_STORES_TBL", &keys, "BRANCH_ID", "", row) == 0)
            if (std::string branch = Trim_Text(row.get_text("BRANCH_ID")); !branch.empty())
                return branch;
    }
    return DS_Srv_Center_Branch();
}

void TT_DS_ST_Rcv_Other_branch::ID_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string item_id = Trim_Text(column->Get_AsText(row));
    if (item_id.empty()) return;
    O_Flds keys, item;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    if (Get_Rec(session_id(), "ST_ITEM_TBL", &keys, "ASHORT,LSHORT,IT_GRP_ID,ITEM_WEIGHT,VOLUM", "",
                item) != 0) {
        Show_Error_Msg(Language(), -1225);
        ok = Logic_False;
        return;
    }
    ITEMS_GRID->Set_astext("NAME_COL", row,
                           Trim_Text(item.get_text(Language() == ARABIC ? "ASHORT" : "LSHORT")));
    ITEMS_GRID->Set_astext("ITEM_GROUP_ID", row, Trim_Text(item.get_text("IT_GRP_ID")));
    ITEMS_GRID->Set_astext("ITEM_WEIGHT", row, Num_To_Str(item.get_num("ITEM_WEIGHT")));
    ITEMS_GRID->Set_astext("ITEM_BP", row, Num_To_Str(item.get_num("VOLUM")));
}

void TT_DS_ST_Rcv_Other_branch::Get_Item_Cost(int row) {
    const long double cost =
        Get_ST_Item_Cost(session_id(), Trim_Text(ITEMS_GRID->Get_astext("ID_COL", row)));
    const int decimals = Rcv_Branch_Cost_Decimals(session_id());
    const std::string rounded = Num_To_Str(Round_Num(decimals, cost));
    ITEMS_GRID->Set_astext("P_UNITS_COL", row, "1");
    ITEMS_GRID->Set_astext("UNIT_COST_COL", row, rounded);
    ITEMS_GRID->Set_astext("NEW_COST_COL", row, rounded);
    ITEMS_GRID->Set_astext(
        "TOTAL_COST_COL", row,
        Num_To_Str(Round_Num(decimals, cost * Rcv_Branch_Num(*ITEMS_GRID, "QTY_COL", row))));
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1Before_Save(T_Logic& result) {
    std::vector<int> lines;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        if (!Trim_Text(ITEMS_GRID->Get_astext("ID_COL", row)).empty()) lines.push_back(row);
    if (lines.empty()) {
        Show_Error_Msg(Language(), Rcv_Branch_Empty_Grid);
        result = Logic_False;
        return;
    }
    Ctrl("SENT_CTRL")->set_AsText(Branch_Voucher_Mark);
    o_periods_basic* periods = Get_Periods(session_id(), "SA", Get_Session_Comp_Id(session_id()));
    Ctrl("PERIOD_NO")
        ->set_AsText(std::to_string(periods ? periods->Period_Num(Ctrl("VOU_DATE")->AsDate()) : 0));
    long double total = 0;
    for (int row : lines) {
        Get_Item_Cost(row);
        total += Rcv_Branch_Num(*ITEMS_GRID, "TOTAL_COST_COL", row);
    }
    Ctrl("TOTAL_COST")->set_AsText(Num_To_Str(total));
}

void TT_DS_ST_Rcv_Other_branch::O_DEFrmProp1After_Save(T_Logic& result) {
    if (const int error = Check_Branch_Prefix(Ctrl_Text("VOU_ID")); error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

}  // namespace qzv
