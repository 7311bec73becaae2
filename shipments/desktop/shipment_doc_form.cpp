// The shipment document form.
#include "shipments/desktop/shipment_doc_form.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/desktop/ship_doc_forms.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/shipment_charges.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_doc_rules.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_reads.h"
#include "shipments/shipment_totals.h"
#include "shipments/shipment_weights.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using SK = T_Master_Ctrl;

// The header controls in four columns: the shipment and its distributor, where it goes and who
// carries it, its statuses and amounts, its weights and charge.
const std::vector<T_Ship_Header_Field>& Ship_Doc_Fields() {
    // A value counts as saved exactly when a field name is given. DOC_DATE has one, so it is
    // written with the header although the keyboard passes over it; DISTR_NAME_DISPLAY has an
    // empty one and lives on the form alone. Giving a calculated control a field name therefore
    // also makes it part of the saved record.
    auto shown = [](const char* id, const char* field, SK kind, const char* a, const char* l,
                    int decimals = 0) {
        return T_Master_Field{.Id = id,
                              .Field = field,
                              .Kind = kind,
                              .ACaption = a,
                              .LCaption = l,
                              .Decimals = decimals,
                              .Saved = *field != '\0',
                              .Display = true};
    };
    // A name or remark loaded or filled for display only.
    auto name = [](const char* id, const char* field = "", const char* field_latin = "") {
        return T_Master_Field{.Id = id,
                              .Field = field,
                              .Kind = SK::Edit,
                              .ACaption = "",
                              .LCaption = "",
                              .Saved = false,
                              .Display = true,
                              .Field_Latin = field_latin};
    };
    // These controls hold the chosen shipment type's rules between two steps: Read_Type fills them
    // from the type's row, and Calc_Weight_Price and Update_Charge_Invoice read them back as text.
    // They have no field, so they are not saved with the shipment, and being hidden they take no
    // row in the header.
    auto hidden = [](const char* id) {
        return T_Master_Field{.Id = id,
                              .Field = "",
                              .Kind = SK::Edit,
                              .ACaption = "",
                              .LCaption = "",
                              .Saved = false,
                              .Hidden = true};
    };
    // A saved edit typed and searched by its dictionary.
    auto dict_edit = [](const char* id, const char* field, const char* a, const char* l,
                        const char* dict) {
        return T_Master_Field{.Id = id,
                              .Field = field,
                              .Kind = SK::Edit,
                              .ACaption = a,
                              .LCaption = l,
                              .Dict_Id = dict};
    };
    // The order of the entries is the order of the rows within a column. The number after the
    // field is the column, 0 to 3, and Add_Header uses it unchecked as an index. A final true puts
    // the control beside the one before it in the same column, so a name must directly follow its
    // code: LOC_NAME_DISPLAY after LOC_ID, for instance.
    static const std::vector<T_Ship_Header_Field> fields = {
        {{.Id = "DS_SHIPMENT",
          .Field = "DS_SHIPMENT",
          .Kind = SK::Edit,
          .ACaption = "رقم البوليصة",
          .LCaption = "Shipment No",
          .Dict_Id = "DS_SHIPMENT",
          .Key_Order = 1},
         0},
        {shown("DOC_DATE", "DOC_DATE", SK::Date, "التاريخ", "Date"), 0},
        {dict_edit("DISTR_ID", "DISTR_ID", "رقم العضو", "Distr Id", "DS_DISTR"), 0},
        {shown("DISTR_NAME_DISPLAY", "", SK::Edit, "اسم العضو", "Distr Name"), 0},
        {{.Id = "LOC_ID",
          .Field = "SL_LOC_ID",
          .Kind = SK::Edit,
          .ACaption = "مركز الخدمة",
          .LCaption = "Service Center",
          .Dict_Id = "SA_SA_LOC",
          .Display = true},
         0},
        {name("LOC_NAME_DISPLAY"), 0, "", true},
        {shown("STORE_ID", "STORE_ID", SK::Edit, "المخزن", "Store"), 0},
        {{.Id = "REMARKS",
          .Field = "ANAME",
          .Kind = SK::Edit,
          .ACaption = "ملاحظات",
          .LCaption = "Remarks",
          .Field_Latin = "LNAME"},
         0},
        {dict_edit("DS_SHIPMENT_TYPE", "DS_SHIPMENT_TYPE", "نوع الشحن", "Shipment Type",
                   "DS_SHIPMENT_TYPE"),
         0},
        {dict_edit("DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", "مكان الشحن", "Shipment Place",
                   "DS_SHIPMENT_PLACE"),
         0},
        // The place and company typed and searched by dictionary, used in place of the pair
        // above where the country is "IND" (Arrange_Place_Company).
        {dict_edit("DS_SHIPMENT_PLACE_2", "DS_SHIPMENT_PLACE", "مكان الشحن", "Shipment Place",
                   "DS_SHIPMENT_PLACE"),
         0},
        {dict_edit("DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", "شركة الشحن", "Shipment Comp.",
                   "DS_SHIPMENT_COMP"),
         0},
        {dict_edit("DS_SHIPMENT_COMP_2", "DS_SHIPMENT_COMP", "شركة الشحن", "Shipment Comp.",
                   "DS_SHIPMENT_COMP"),
         0},
        {shown("DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE", SK::Edit, "المنطقة", "Zone"), 0},
        {shown("DS_STATE", "DS_STATE", SK::Edit, "المحافظة", "State"), 0},
        {shown("ADDRESS", "", SK::Edit, "عنوان العضو", "Distr Address"), 1},
        {shown("TELEPHONE", "", SK::Edit, "تليفون العضو", "Distr Phone"), 1},
        {{.Id = "ADDRESS_NOTES",
          .Field = "ADDRESS_NOTES",
          .Kind = SK::Edit,
          .ACaption = "العنوان",
          .LCaption = "Address Notes"},
         1},
        {{.Id = "PHONE_NOTES",
          .Field = "PHONE_NOTES",
          .Kind = SK::Edit,
          .ACaption = "التليفون",
          .LCaption = "Phone Notes"},
         1},
        {{.Id = "REQUESTER_PHONE",
          .Field = "REQUESTER_PHONE",
          .Kind = SK::Edit,
          .ACaption = "تليفون الطالب",
          .LCaption = "Requester Phone"},
         1},
        {shown("AREA_NOTES", "AREA_NOTES", SK::Edit, "المنطقة الفرعية", "Area Notes"), 1},
        {{.Id = "OLD_DS_SHIPMENT",
          .Field = "REF_NO",
          .Kind = SK::Edit,
          .ACaption = "الرقم المرجعي",
          .LCaption = "Ref No"},
         1},
        {shown("RECEIVER", "RECEIVER", SK::Edit, "المندوب", "Receiver"), 1},
        {name("RECEIVER_NAME"), 1, "", true},
        {shown("DS_SM", "DS_SM", SK::Edit, "المندوب المسئول", "Courier"), 1},
        {name("DS_SM_NAME"), 1, "", true},
        {shown("DLV_DATE", "DLV_DATE", SK::Date, "تاريخ التسليم", "Dlv Date"), 1},
        {{.Id = "DLV_REMARKS",
          .Field = "DLV_AREMARKS",
          .Kind = SK::Edit,
          .ACaption = "ملاحظات التسليم",
          .LCaption = "Dlv Remarks",
          .Saved = false,
          .Display = true,
          .Field_Latin = "DLV_LREMARKS"},
         1},
        {shown("BR_RECEIVER", "BR_RECEIVER", SK::Edit, "مندوب الفرع", "Branch Receiver"), 1},
        {name("BR_RECEIVER_NAME"), 1, "", true},
        {{.Id = "BR_DLV_REMARKS",
          .Field = "BR_DLV_AREMARKS",
          .Kind = SK::Edit,
          .ACaption = "ملاحظات الفرع",
          .LCaption = "Branch Remarks",
          .Saved = false,
          .Display = true},
         1},
        {shown("SHIPMENT_STATUS", "SHIPMENT_STATUS", SK::Combo, "الحالة", "Status"), 2},
        {shown("ACTUAL_STATUS", "", SK::Combo, "الحالة النهائية", "Final Status"), 2},
        {{.Id = "PREPARE_STATUS",
          .Field = "PREPARE_STATUS",
          .Kind = SK::Combo,
          .ACaption = "حالة التحضير",
          .LCaption = "Prepare Status"},
         2},
        {shown("VOID", "VOID", SK::Check, "ملغاة", "Void"), 2},
        {shown("HELD", "HELD", SK::Check, "موقوفة", "Held"), 2, "", true},
        {shown("INVOICES_TOTAL", "INVOICES_TOTAL", SK::Number, "إجمالي الفواتير", "Invoices Total",
               2),
         2},
        {shown("RETURN_TOTAL", "RETURN_TOTAL", SK::Number, "إجمالي المرتجعات", "Return Total", 2),
         2},
        {shown("DEDUCT_TOTAL", "DEDUCT_TOTAL", SK::Number, "الخصومات", "Deduct Total", 2), 2},
        {shown("SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", SK::Number, "قيمة البوليصة", "Shipment Amount",
               2),
         2},
        {shown("PAID_AMOUNT", "PAID_AMOUNT", SK::Number, "المسدد", "Paid Amount", 2), 2},
        {shown("PAY_DATE", "", SK::Date, "تاريخ السداد", "Pay Date"), 2},
        {shown("PERSONAL_BP", "", SK::Number, "نقاط العضو", "Personal BP"), 2},
        {shown("TOTAL_DISTR_BP", "", SK::Number, "نقاط المجموعة", "Group BP"), 2},
        {shown("SHIP_TOTAL_WEIGHT", "SHIP_TOTAL_WEIGHT", SK::Number, "الوزن", "Total Weight", 3),
         3},
        {shown("ACTUAL_WEIGHT", "ACTUAL_WEIGHT", SK::Number, "الوزن الفعلي", "Actual Weight", 3),
         3},
        {shown("NO_OF_PACKING", "NO_OF_PACKING", SK::Number, "عدد الطرود", "No. Of Packing"), 3},
        {{.Id = "GUID_WEIGHT",
          .Field = "GUID_WEIGHT",
          .Kind = SK::Number,
          .ACaption = "وزن الميزان",
          .LCaption = "Balance Weight",
          .Decimals = 3},
         3},
        {shown("WEIGHT_DIFF", "", SK::Number, "فرق الوزن", "Weight Diff", 3), 3},
        {shown("WEIGHT_PRICE", "WEIGHT_PRICE", SK::Number, "مصاريف الشحن", "Shipping Charge", 2),
         3},
        {shown("SHIP_DISC_RATIO", "", SK::Number, "نسبة خصم الشحن", "Ship Disc. %", 2), 3},
        {shown("SHIP_DISC_AMOUNT", "", SK::Number, "خصم الشحن", "Ship Disc.", 2), 3},
        {shown("SHIP_AMOUNT_INV_ID", "SHIP_AMOUNT_INV_ID", SK::Edit, "فاتورة الشحن",
               "Charge Invoice"),
         3},
        {shown("SHIP_AMOUNT_RET_INV_ID", "SHIP_AMOUNT_RET_INV_ID", SK::Edit, "مرتجع الشحن",
               "Charge Return"),
         3},
        {shown("WEIGHT_INV_AMOUNT", "", SK::Number, "قيمة فاتورة الشحن", "Charge Inv. Amount", 2),
         3},
        {hidden("SHIPMENT_CATEGORY"), 0},
        {hidden("SHIPPING_AMOUNT"), 0},
        {hidden("IS_SUPPLEMENT"), 0},
        {hidden("NO_SHIPPING_CHARGE"), 0},
    };
    return fields;
}

// Each column ends 4 short of the next one's left edge when a row is shared: column 2 runs from
// 675 to 951. The last column has no neighbour and is bounded by the width below, ending at 955 +
// 320 = 1275 on a form 1310 wide.
constexpr int Ship_Doc_Col_Left[] = {0, 340, 675, 955};
// The widest control of the last column, so that it stays on the form.
constexpr int Ship_Doc_Last_Col_Width = 320;
// Controls are 22 high: fourteen rows fit above the grids.
constexpr int Ship_Doc_Row_Height = 23;
// These values hang together. Fourteen rows of 23 from 40 end at 362, which leaves 10 before the
// grids at 372. A fifteenth row in one column would end at 385 and run under the invoice grid.
constexpr int Ship_Doc_Header_Top = 40;
constexpr int Ship_Doc_Grid_Top = 372;
// Two rows of grids of this height stand one above the other with 6 between them: 372 + 96 + 6 =
// 474 for the second, which ends at 570 on a form 610 high.
constexpr int Ship_Doc_Grid_Height = 96;

// The grids' columns; a column with a field is read from the grid's table.
constexpr T_Cash_Grid_Column Ship_Inv_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DOC_ID", IS_EDIT_COLUMN, "DOC_ID", "الفاتورة", "Invoice", CONTROL_IS_DISPLAYED_NON_STOP,
     0, false, true, "AR_CREDIT_INV"},
    {"INV_DOC_DATE", IS_DATE_COLUMN, "DOC_DATE", "التاريخ", "Date", CONTROL_IS_DISPLAYED_NON_STOP},
    {"INV_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "العضو", "Distr", CONTROL_IS_DISPLAYED_NON_STOP},
    {"TOTAL_INVOICE", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "القيمة", "Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"INV_TOTAL_BP", IS_NUM_EDIT, "TOTAL_BP", "النقاط", "BP", CONTROL_IS_DISPLAYED_NON_STOP, 2},
    {"INV_WEIGHT", IS_NUM_EDIT, "", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"INV_ACTUAL_WEIGHT", IS_NUM_EDIT, "INST_AMOUNT", "الوزن الفعلي", "Actual Weight",
     CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"INV_SO_ID", IS_EDIT_COLUMN, "SO_ID", "أمر البيع", "Sales Order",
     CONTROL_IS_DISPLAYED_NON_STOP},
    // The sales order's stamp text, filled by the sales-order rules.
    {"INV_SO_ORDER_REF", IS_EDIT_COLUMN, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};
// RET_INV_WEIGHT has no field, so reading the grid leaves it blank until Load_Document_Weights
// fills it. INST_AMOUNT gives the actual weight as stored, which the same routine may replace and
// Return_Actual_Weight may set to 0.
constexpr T_Cash_Grid_Column Ship_Ret_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_ID", IS_EDIT_COLUMN, "DOC_ID", "المرتجع", "Return", CONTROL_IS_DISPLAYED_NON_STOP, 0,
     false, false, "AR_RET_CREDIT"},
    {"RET_INV_DOC_DATE", IS_DATE_COLUMN, "DOC_DATE", "التاريخ", "Date",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_DISTR_ID", IS_EDIT_COLUMN, "DISTR_ID", "العضو", "Distr", CONTROL_IS_DISPLAYED_NON_STOP},
    {"RET_INV_NET_VAL", IS_NUM_EDIT, "INV_NET_AFTER_TAX", "القيمة", "Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 2, true},
    {"RET_INV_WEIGHT", IS_NUM_EDIT, "", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"RET_INV_ACTUAL_WEIGHT", IS_NUM_EDIT, "INST_AMOUNT", "الوزن الفعلي", "Actual Weight",
     CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"RET_ORG_INV_ID", IS_EDIT_COLUMN, "ORG_INV_ID", "الفاتورة الأصلية", "Org. Invoice",
     CONTROL_IS_DISPLAYED_NON_STOP},
};
// LABOR supplies the weight when the grid is read. Load_Stock_Weights then overwrites it for the
// vouchers found among the shipment's issue weights; the others keep the value read here.
constexpr T_Cash_Grid_Column Ship_Stock_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DOC_ID", IS_EDIT_COLUMN, "VOU_ID", "سند الصرف", "Issue Voucher",
     CONTROL_IS_DISPLAYED_NON_STOP, 0, false, false, "ST_OUT_SAL_VOU_ID"},
    {"ORG_VOU", IS_EDIT_COLUMN, "ORG_VOU", "رقم الفاتورة", "Invoice No",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"ST_DISTR_ID", IS_EDIT_COLUMN, "CUS_VEN_ID", "العضو", "Distr", CONTROL_IS_DISPLAYED_NON_STOP},
    {"STOCK_WEIGHT", IS_NUM_EDIT, "LABOR", "الوزن", "Weight", CONTROL_IS_DISPLAYED_NON_STOP, 3},
};

// Pairs of a grid column and the invoice field that fills it when an invoice is handed over by
// code instead of read with the grid. They repeat the field names of Ship_Inv_Columns, so a change
// there belongs here too, or the same invoice would show differently before and after the shipment
// is loaded again. INV_WEIGHT is left out because the weights are filled in a later step.
constexpr T_Ship_Doc_Cell Ship_Inv_Cells[] = {
    {"INV_DOC_DATE", "DOC_DATE", true},     {"INV_DISTR_ID", "DISTR_ID"},
    {"TOTAL_INVOICE", "INV_NET_AFTER_TAX"}, {"INV_TOTAL_BP", "TOTAL_BP"},
    {"INV_ACTUAL_WEIGHT", "INST_AMOUNT"},   {"INV_SO_ID", "SO_ID"},
};
// The same arrangement for the returns. RET_ORG_INV_ID has to be among them: Return_Actual_Weight
// compares it with the invoice grid, and a row without it loses its actual weight.
constexpr T_Ship_Doc_Cell Ship_Ret_Cells[] = {
    {"RET_INV_DOC_DATE", "DOC_DATE", true},   {"RET_DISTR_ID", "DISTR_ID"},
    {"RET_INV_NET_VAL", "INV_NET_AFTER_TAX"}, {"RET_INV_ACTUAL_WEIGHT", "INST_AMOUNT"},
    {"RET_ORG_INV_ID", "ORG_INV_ID"},
};

// A control that is missing or is no combo box is passed over, since the cast gives null in both
// cases. The code itself is given for both of an item's first two texts, so what the control holds
// is the code and not its description.
void Fill_Ship_Doc_Combo(O_Control* control, std::span<const T_Shipment_Code_Text> codes) {
    auto* combo = dynamic_cast<O_ComboBox*>(control);
    if (combo == nullptr) return;
    for (const T_Shipment_Code_Text& code : codes)
        combo->Add_Item(std::string(code.Code), std::string(code.Code), std::string(code.AText),
                        std::string(code.LText));
}

}  // namespace

// Nothing is built here. The controls and grids exist only after Design has run, and the other
// methods use INV_GRID and its fellows without testing them.
TT_DS_Abs_Shipment::TT_DS_Abs_Shipment(plat::Component* owner) : O_DEForm(owner) {}

// Builds the form in a fixed order: the choice between the two place and company pairs, the form
// properties and their events, the header, then the grids. The header depends on the choice, and
// Add_Grids ends by handing the finished form to Add_Ship_Deduct_Grids.
void TT_DS_Abs_Shipment::Design() {
    // Made once and first, because Add_Header, Place_Id and Company_Id all go by it. For the
    // country "IND" it is false and the controls ending in _2 are used; for another country it is
    // true and the first pair is used.
    f_use_ds_comp_combo = Trim_Text(DS_Country()) != "IND";
    set_Name("T_DS_SHIPMENT");
    SetBounds(0, 0, 1310, 610);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id("T_DS_SHIPMENT");
    f_prop->set_Dict_ID("DS_SHIPMENT");
    f_prop->set_Master_Table_Info_name("DS_SHIPMENT_TBL");
    f_prop->set_Date_ctrl_Id("DOC_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign("البوليصة", "Shipment");
    f_prop->Before_Save = [this](T_Logic& result) { Before_Save(result); };
    f_prop->After_Save = [this](T_Logic& result) { After_Save(result); };
    f_prop->Before_Delete = [this](T_Logic& result) { Before_Delete(result); };
    // Both values are read when the form starts and kept for its calculations: the packing weight
    // for Calc_Weight_Diff, the discount table for Calc_Weight_Price. The table is emptied first,
    // so that no rows of an earlier start can remain in it.
    f_prop->OnStartForm = [this](plat::Component*) {
        f_packing_unit_weight = Get_Packing_Weight();
        f_ship_fees_disc_table.Clear();
        Load_Ship_Fees_Disc(session_id(), f_ship_fees_disc_table);
    };
    Add_Header();
    Add_Grids();
}

// The column must be 0 to 3; the index is not checked.
int TT_DS_Abs_Shipment::Header_Column_Left(int column) { return Ship_Doc_Col_Left[column]; }

// Merges the form's own fields with those of Added_Header_Fields, switches off the place and
// company pair not in use, lays the controls out column by column and then attaches their
// handlers. The later part calls Ctrl(id)-> without a test for null, so an id named there has to
// stay in Ship_Doc_Fields.
void TT_DS_Abs_Shipment::Add_Header() {
    // The form's own controls, each followed by the added controls that go after it; added
    // controls that follow none end their columns.
    const std::vector<T_Ship_Header_Field> added = Added_Header_Fields();
    std::vector<T_Ship_Header_Field> fields;
    for (const T_Ship_Header_Field& entry : Ship_Doc_Fields()) {
        fields.push_back(entry);
        // After must name one of the form's own controls or be empty; an added control that names
        // another added one matches neither loop and is not created. An added control with its own
        // row placed after RECEIVER in that column would come between it and RECEIVER_NAME, which
        // would then share the added control's row.
        for (const T_Ship_Header_Field& extra : added)
            if (std::string_view(extra.After) == entry.Field.Id) fields.push_back(extra);
    }
    for (const T_Ship_Header_Field& extra : added)
        if (*extra.After == '\0') fields.push_back(extra);
    // The pair not in use is neither saved nor shown, and takes no row.
    for (T_Ship_Header_Field& entry : fields) {
        const std::string_view id = entry.Field.Id;
        const bool first = id == "DS_SHIPMENT_PLACE" || id == "DS_SHIPMENT_COMP";
        const bool second = id == "DS_SHIPMENT_PLACE_2" || id == "DS_SHIPMENT_COMP_2";
        // Both controls of a pair name the same stored field, so only one of them may be saved.
        // With "IND" the flag is false: DS_SHIPMENT_PLACE and DS_SHIPMENT_COMP are hidden here and
        // the two ending in _2 stay. Otherwise it is the other way round.
        if ((first && !f_use_ds_comp_combo) || (second && f_use_ds_comp_combo)) {
            entry.Field.Saved = false;
            entry.Field.Hidden = true;
        }
    }
    // Each entry is the top of the next free row of its column. It starts at 40 and grows by 23
    // with every control that takes a row, so a column's third row stands at 86.
    std::fill(std::begin(f_column_bottoms), std::end(f_column_bottoms), Ship_Doc_Header_Top);
    // The control that began the latest row of each column, which a control marked Beside shares.
    // While a column is still empty it is null, and such a control gets a row of its own instead.
    O_Control* last[4] = {};
    for (const T_Ship_Header_Field& entry : fields) {
        const T_Master_Field& field = entry.Field;
        int& bottom = f_column_bottoms[entry.Column];
        O_Control* before = last[entry.Column];
        const bool beside = entry.Beside && before != nullptr;
        O_Control* control =
            Make_Master_Field_Ctrl(*this, this, field, beside ? before->Top() : bottom);
        if (beside) {
            // The row's input part is shared: the first control keeps its caption and half. A
            // control without a caption part (a check box) shares the whole row.
            const bool captioned = before->Caption_Width() > 0;
            // The shared row is split in two with a gap of 2. If the input part is 181 wide, the
            // first control keeps 90 of it after its caption, and the second starts 92 in and gets
            // 181 - 90 - 2 = 89.
            const int input_left = captioned ? before->Left() + before->Caption_Width()
                                             : Ship_Doc_Col_Left[entry.Column] + 8;
            const int column_right = entry.Column < 3
                                         ? Ship_Doc_Col_Left[entry.Column + 1] - 4
                                         : Ship_Doc_Col_Left[3] + Ship_Doc_Last_Col_Width;
            // The row is cut at the column's right edge before it is halved. Without that, the
            // second control of a wide row would reach into the next column.
            const int input_width =
                std::min(before->Left() + before->Width(), column_right) - input_left;
            // A control without a caption part, such as VOID with HELD beside it, is moved to the
            // start of the shared row as well: 675 + 8 = 683 in column 2. One with a caption keeps
            // its left edge.
            before->SetBounds(captioned ? before->Left() : input_left, before->Top(),
                              before->Caption_Width() + input_width / 2, before->Height());
            control->set_Caption_Width(0);
            control->SetBounds(input_left + input_width / 2 + 2, before->Top(),
                               input_width - input_width / 2 - 2, control->Height());
        } else {
            const int width = entry.Column == 3
                                  ? std::min(control->Width(), Ship_Doc_Last_Col_Width)
                                  : control->Width();
            // The control was made as if it stood in the first column, so the column's left edge
            // is added to its own: 675 more for column 2, nothing for column 0.
            control->SetBounds(control->Left() + Ship_Doc_Col_Left[entry.Column], control->Top(),
                               width, control->Height());
        }
        // A shown value is passed over by the keyboard.
        if (field.Display) control->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        // A forced mode leaves a combo's list open to the keyboard: a shown one is switched off.
        if (field.Display && field.Kind == SK::Combo) control->set_Enabled(false);
        // Ctrl finds the controls through this map. emplace keeps the entry already there, so an
        // added control that repeats an id of the form's own would be drawn but not found under
        // that id.
        f_ctrls.emplace(field.Id, control);
        // A hidden control leaves no gap, and one standing beside another uses up no further row.
        // Neither becomes the row's first control, so two Beside controls in succession would both
        // take the second half of the same row.
        if (!field.Hidden && !beside) {
            bottom += Ship_Doc_Row_Height;
            last[entry.Column] = control;
        }
    }
    Fill_Ship_Doc_Combo(Ctrl("SHIPMENT_STATUS"), Shipment_Status_List());
    Fill_Ship_Doc_Combo(Ctrl("ACTUAL_STATUS"), Shipment_Status_List());
    Fill_Ship_Doc_Combo(Ctrl("PREPARE_STATUS"), Shipment_Prepare_List());
    // A new shipment starts at the centre of the parameters and the date of the user's shift.
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) {
        // Without the parameter the centre starts empty and is left to be typed or searched.
        const O_Abs_Property* centre = Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC");
        c->set_AsText(centre != nullptr ? Trim_Text(centre->AsText()) : std::string());
    });
    Ctrl("DOC_DATE")->set_OnInitData([this](O_Control* c) {
        // With no open shift the date is today's. A shift date is cut to its first ten characters,
        // so that a time of day behind it does not get into the control.
        std::string shift_id, shift_date;
        Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date);
        c->set_AsText(Is_Empty_Value(shift_date) ? Today_Date_Text() : shift_date.substr(0, 10));
    });
    Ctrl("PREPARE_STATUS")->set_OnInitData([](O_Control* c) { c->set_AsText("10"); });
    // Run once here because the handlers have only just been attached; the blank form then starts
    // with the same values as later new shipments.
    for (const char* id : {"LOC_ID", "DOC_DATE", "PREPARE_STATUS"}) Ctrl(id)->Init_Data();
    Ctrl("DS_SHIPMENT")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_SHIPMENT_Validate(sender, ok);
    });
    // The search leaves out void shipments. The test for Null is needed beside the comparison,
    // because in SQL a Null VOID is not less than anything and such shipments would be missing
    // from the list. A is the alias of the shipment table in the search query.
    Ctrl("DS_SHIPMENT")->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("(A.VOID < " + Sql_Text_Literal("1") + " Or A.VOID Is Null)");
    });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_ID_Validate(sender, ok);
    });
    Ctrl("DS_SHIPMENT_TYPE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_SHIPMENT_TYPE_Validate(sender, ok);
    });
    // Both place controls get the handler, and DS_SHIPMENT_PLACE_Validate itself ignores the one
    // not in use. The company handler below makes the same test before it calculates the price
    // again.
    for (const char* id : {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_2"})
        Ctrl(id)->set_OnValidate(
            [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENT_PLACE_Validate(sender, ok); });
    for (const char* id : {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_2"})
        Ctrl(id)->set_OnValidate([this](O_Control* sender, T_Logic&) {
            if (sender == Company_Control()) Recalc_Shipment();
        });
    Arrange_Place_Company();
    Ctrl("GUID_WEIGHT")->set_OnValidate([this](O_Control*, T_Logic&) { Calc_Weight_Diff(); });
    // The reference number of another shipment loads that shipment; a number of no shipment
    // changes nothing.
    Ctrl("OLD_DS_SHIPMENT")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        // The current number is given only for a stored shipment; on a new one it is empty. An
        // error refuses the reference. A number found that differs from the current one is put
        // into DS_SHIPMENT and validated, which loads that shipment in place of the one shown. The
        // outcome of that validation becomes the reference's own, so a shipment that cannot be
        // loaded refuses the reference too.
        const std::string ref = Ctrl_Text("OLD_DS_SHIPMENT");
        const std::string current = Shipment_Loaded() ? Ctrl_Text("DS_SHIPMENT") : std::string();
        std::string found = current;
        if (const int used = Find_Shipment_By_Ref_No(session_id(), ref, current, found);
            used != 0) {
            Show_Error_Msg(Language(), used);
            ok = Logic_False;
            return;
        }
        if (found.empty() || found == current) return;
        Ctrl("DS_SHIPMENT")->set_AsText(found);
        ok = Ctrl("DS_SHIPMENT")->DoValidate();
    });
}

// Switches off whichever pair is not in use, and for the typed pair adds the dictionary checks and
// the fields that depend on the place. It is called from Add_Header once both pairs exist.
void TT_DS_Abs_Shipment::Arrange_Place_Company() {
    for (const char* id :
         {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE_2", "DS_SHIPMENT_COMP_2"})
        if (O_Control* control = Ctrl(id);
            control != Place_Control() && control != Company_Control())
            control->set_Enabled(false);
    if (f_use_ds_comp_combo) return;
    // The typed codes must be codes of their dictionaries; the place's row gives the store,
    // state and zone.
    Place_Control()->set_Validate_Foreign(Logic_True);
    Company_Control()->set_Validate_Foreign(Logic_True);
    // The slaves read their own fields from the place's row (a master field name would store
    // them as parameters instead).
    auto* place = dynamic_cast<O_Basic_Control*>(Place_Control());
    // The id is added to the place's list only if it is not there yet, so a field is not listed
    // twice.
    for (const char* id : {"STORE_ID", "DS_STATE", "DS_SHIPMENT_ZONE"}) {
        Ctrl(id)->set_Master_Ctrl_ID(Place_Id());
        if (place != nullptr && place->Slave_Ctrls().index_of(id) < 0) place->Slave_Ctrls().add(id);
    }
    // The company search offers the companies with prices to the chosen place.
    Company_Control()->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("B.DS_SHIPMENT_PLACE = " + Sql_Text_Literal(Ctrl_Text(Place_Id())));
    });
}

// Both ids exist on the form in every country, but only one of them is saved and used. Code that
// reads the place or company goes through Place_Id and Company_Id; naming DS_SHIPMENT_PLACE
// directly would read an unused control where the country is "IND".
const char* TT_DS_Abs_Shipment::Place_Id() const {
    return f_use_ds_comp_combo ? "DS_SHIPMENT_PLACE" : "DS_SHIPMENT_PLACE_2";
}

const char* TT_DS_Abs_Shipment::Company_Id() const {
    return f_use_ds_comp_combo ? "DS_SHIPMENT_COMP" : "DS_SHIPMENT_COMP_2";
}

// The two switches stop the user from adding or removing rows. The code still does both, with
// Get_New_Row and Force_Delete_Row.
O_Grid* TT_DS_Abs_Shipment::Add_Doc_Grid(const char* id, int left, int top, int width, int height) {
    auto* grid = plat::Make<O_Grid>(this);
    grid->set_Name(id);
    grid->set_Parent(this);
    grid->set_ID(id);
    grid->SetBounds(left, top, width, height);
    // Rows come from loading and from the code, never from typing.
    grid->Set_Insert_Row(Logic_False);
    grid->Set_Delete_Row(Logic_False);
    return grid;
}

// Each document grid reads its rows by the shipment's number and has an On_Valid handler on its
// document number column. That handler is the way in for a document added by code: the number is
// set in a row and force_Validate_Cell runs it, as in Add_Return_Row. The deduction grids are made
// last, since Add_Ship_Deduct_Grids needs them on the form.
void TT_DS_Abs_Shipment::Add_Grids() {
    INV_GRID = Add_Doc_Grid("INV_GRID", 8, Ship_Doc_Grid_Top, 1290, Ship_Doc_Grid_Height);
    Add_Cash_Grid_Columns(*INV_GRID, Ship_Inv_Columns);
    INV_GRID->set_Table_Info_Name("AR_INV_TBL");
    // Invoices and returns lie in the same table, and FLAG_TYPE separates them: "CR" here, "RD" in
    // the returns grid. Without it each grid would list both kinds.
    INV_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", "CR");
        keys.Add_Text_Fld("DS_SHIPMENT", Ctrl_Text("DS_SHIPMENT"));
    };
    // A written invoice row carries the shipment's company and place; nothing else of the
    // invoice is written (only the number's column is saved).
    INV_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Text_Fld("DS_SHIPMENT_COMP", Ctrl_Text(Company_Id()));
        flds.Add_Text_Fld("DS_SHIPMENT_PLACE", Ctrl_Text(Place_Id()));
    };
    // Deleting the shipment never deletes its invoices.
    INV_GRID->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    // An invoice handed over by the invoice form: its stored row, then the totals.
    INV_GRID->get_column_by_id("INV_DOC_ID")->On_Valid = [this](O_Column* column, int row,
                                                                T_Logic& ok) {
        // The order matters. The row is filled first, because the weights and totals are taken
        // from the grid's cells; the stored totals are taken over last. An invoice whose row
        // cannot be filled is refused before the totals are touched, and an emptied number changes
        // nothing.
        const std::string id = Trim_Text(column->Get_AsText(row));
        if (id.empty()) return;
        if (!Fill_Ship_Doc_Row(session_id(), *INV_GRID, row, "CR", id, Ship_Inv_Cells)) {
            ok = Logic_False;
            return;
        }
        Load_Document_Weights();
        Recalc_Shipment();
        Take_Stored_Totals();
    };
    INV_GRID->After_Delete_Row = [this](O_Custom_Grid*) { Recalc_Shipment(); };

    RET_INV_GRID = Add_Doc_Grid("RET_INV_GRID", 8, Ship_Doc_Grid_Top + Ship_Doc_Grid_Height + 6,
                                730, Ship_Doc_Grid_Height);
    Add_Cash_Grid_Columns(*RET_INV_GRID, Ship_Ret_Columns);
    RET_INV_GRID->set_Table_Info_Name("AR_INV_TBL");
    RET_INV_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", "RD");
        keys.Add_Text_Fld("DS_SHIPMENT", Ctrl_Text("DS_SHIPMENT"));
    };
    // A credit return handed over by the return form: its stored row, its weights (an actual
    // weight only for a return of one of the shipment's invoices), then the totals.
    RET_INV_GRID->get_column_by_id("RET_INV_ID")->On_Valid = [this](O_Column* column, int row,
                                                                    T_Logic& ok) {
        // The row must be filled before the weights are loaded: Load_Document_Weights ends with
        // Check_Return_Weights, which needs the original invoice's number from that row.
        const std::string id = Trim_Text(column->Get_AsText(row));
        if (id.empty()) return;
        if (!Fill_Ship_Doc_Row(session_id(), *RET_INV_GRID, row, "RD", id, Ship_Ret_Cells)) {
            ok = Logic_False;
            return;
        }
        Load_Document_Weights();
        Recalc_Shipment();
        Take_Stored_Totals();
    };
    ST_DOC_GRID = Add_Doc_Grid("ST_DOC_GRID", 746, Ship_Doc_Grid_Top + Ship_Doc_Grid_Height + 6,
                               552, Ship_Doc_Grid_Height);
    Add_Cash_Grid_Columns(*ST_DOC_GRID, Ship_Stock_Columns);
    ST_DOC_GRID->set_Table_Info_Name("ST_TRANS_HEADERS_TBL");
    ST_DOC_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", "SL_IS_SLO_O");
        // On a new shipment the number is still empty. The text "XXX" stands in for it, so that
        // the grid does not ask for the vouchers whose own shipment number is empty.
        const std::string shipment = Ctrl_Text("DS_SHIPMENT");
        keys.Add_Text_Fld("DS_SHIPMENT", shipment.empty() ? "XXX" : shipment);
    };
    // A voucher handed over by an issue form: its weight, then the totals.
    ST_DOC_GRID->get_column_by_id("ST_DOC_ID")->On_Valid = [this](O_Column* column, int row,
                                                                  T_Logic&) {
        // Only the rows of this voucher are weighed. A voucher without a known weight is not
        // refused; it keeps the weight its row already has.
        const std::string id = Trim_Text(column->Get_AsText(row));
        if (id.empty()) return;
        Load_Stock_Weights(id);
        Recalc_Totals();
    };
    // The returns and vouchers are only listed: their grids write and delete nothing.
    for (O_Grid* listed : {RET_INV_GRID, ST_DOC_GRID}) {
        listed->On_Save = [](O_Custom_Grid*, T_Logic&) {};
        listed->On_Delete = [](O_Custom_Grid*, T_Logic&) {};
    }
    // The bonus payments and deductions set against the shipment, on a page of their own.
    DISTR_BONUS_DEDUCT_GRID = Add_Doc_Grid("DISTR_BONUS_DEDUCT_GRID", 8, 0, 300, 60);
    DISTR_DEDUCT_GRID = Add_Doc_Grid("DISTR_DEDUCT_GRID", 320, 0, 300, 60);
    Add_Ship_Deduct_Grids(*this);
}

// An id that is not on the form gives null. Most callers use the result directly, which holds for
// ids of Ship_Doc_Fields; for others the result has to be tested, as Ctrl_Text does.
O_Control* TT_DS_Abs_Shipment::Ctrl(std::string_view id) const {
    const auto found = f_ctrls.find(id);
    return found != f_ctrls.end() ? found->second : nullptr;
}

// An unknown control and an empty one both give an empty text, so a misspelt id shows up as a
// missing value and not as an error.
std::string TT_DS_Abs_Shipment::Ctrl_Text(std::string_view id) const {
    O_Control* control = Ctrl(id);
    if (control == nullptr || control->Empty_Data() == Logic_True) return std::string();
    return Trim_Text(control->AsText());
}

long double TT_DS_Abs_Shipment::Num(std::string_view id) const { return Str_To_Num(Ctrl_Text(id)); }

bool TT_DS_Abs_Shipment::Shipment_Loaded() const { return RecExist() == Logic_True; }

// Grid rows count from 1. Rows without a document number are added too, unlike in
// Sum_Return_Actual_Weights, which leaves them out.
long double TT_DS_Abs_Shipment::Column_Sum(O_Grid& grid, const char* column_id) const {
    long double sum = 0;
    for (int row = 1; row <= grid.Row_Count(); ++row)
        sum += Str_To_Num(Trim_Text(grid.Get_astext(column_id, row)));
    return sum;
}

// ---- Loading -----------------------------------------------------------------------------------

void TT_DS_Abs_Shipment::DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok) {
    // Leaving the number unchanged does not load the shipment again, which would replace values
    // typed since. A number that is accepted but has no stored record passes without loading
    // anything.
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("DS_SHIPMENT").empty()) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    if (Shipment_Loaded()) Load_Shipment();
}

// Brings the whole form in step with the record just read. The deductions, the removal of double
// invoices, the weights and the type come first because Recalc_Shipment builds on them; the final
// status and weight difference follow because they use the new totals. Changed totals are stored
// before the rights are set by the shipment's status.
void TT_DS_Abs_Shipment::Load_Shipment() {
    const std::string shipment = Ctrl_Text("DS_SHIPMENT");
    // Taken before anything is calculated, so it is the amount as stored. If 500 was stored and
    // the grids now give 450, Store_Totals_If_Changed writes the totals at the end of loading; if
    // they still give 500 it writes nothing.
    f_org_amount = Num("SHIPMENT_AMOUNT");
    Relink_Ship_Deduct_Grids(*this);
    Remove_Duplicate_Invoices();
    Load_Document_Weights();
    // An empty voucher number means all the rows of the voucher grid.
    Load_Stock_Weights("");
    Read_Type();
    // The handler's verdict goes into a local variable: a distributor that cannot be shown brings
    // its message, but the loading goes on.
    T_Logic distr_ok = Logic_True;
    DISTR_ID_Validate(Ctrl("DISTR_ID"), distr_ok);
    Show_Ship_Code_Names(session_id(), Language(),
                         [this](std::string_view id) { return Ctrl(id); });
    // The charge invoice's value as stored: the charge is rewritten only when it differs.
    O_Flds keys, charge;
    keys.Add_Text_Fld("DOC_ID", Ctrl_Text("SHIP_AMOUNT_INV_ID"));
    // Set to 0 before the read, so that the amount of the shipment shown before does not remain
    // when this one has no charge invoice or its row is not found.
    Ctrl("WEIGHT_INV_AMOUNT")->set_AsNum(0);
    if (!Ctrl_Text("SHIP_AMOUNT_INV_ID").empty() &&
        Get_Sql_Rec(session_id(),
                    {"Select INV_NET_AFTER_TAX From &AR_INV_TBL",
                     "Where FLAG_TYPE = " + Sql_Text_Literal("CR") + " And DOC_ID = :DOC_ID"},
                    &keys, charge) == 0)
        Ctrl("WEIGHT_INV_AMOUNT")->set_AsNum(charge.Name_AsNum("INV_NET_AFTER_TAX"));
    Recalc_Shipment();
    Show_Final_Status();
    Calc_Weight_Diff();
    std::string pay_date;
    Get_Shipment_Last_Pay_Date(session_id(), shipment, pay_date);
    Ctrl("PAY_DATE")->set_AsText(Is_Empty_Value(pay_date) ? std::string() : pay_date);
    // Set both ways on each load: a shipment at "30" locks the control, and the next one with
    // another status has to open it again.
    Ctrl("PREPARE_STATUS")->set_Enabled(Ctrl_Text("PREPARE_STATUS") != "30");
    if (const int error = Store_Totals_If_Changed(); error != 0) Show_Error_Msg(Language(), error);
    // A void shipment, or one past the open statuses, is shown only: the rights to change and
    // delete are taken for as long as it is shown.
    if (!f_rights_kept) {
        // Taken only on the first load. By a later one the two rights may already have been set to
        // false for a closed shipment, and keeping those would lose the user's real rights. They
        // are put back below before each decision, so an open shipment shown after a void one can
        // be changed again.
        f_upd_right = get_perm_item(ptUPD_PERM);
        f_del_right = get_perm_item(ptDEL_PERM);
        f_rights_kept = true;
    }
    set_perm_item(ptUPD_PERM, f_upd_right);
    set_perm_item(ptDEL_PERM, f_del_right);
    const std::string status = Ctrl_Text("SHIPMENT_STATUS");
    const bool editable = Ctrl_Text("VOID") != "1" && Is_Shipment_Status_Before_Delivered(status);
    if (!editable) {
        set_perm_item(ptUPD_PERM, Logic_False);
        set_perm_item(ptDEL_PERM, Logic_False);
    }
    // The buttons follow the rights, so this comes after both have been given their values for
    // this shipment.
    Set_Buttons_By_Perms();
    if (!editable) {
        if (const int message = Shipment_Status_Message(static_cast<int>(Str_To_Num(status)));
            message != 0)
            Show_Error_Msg(Language(), message);
    }
}

// With no type, or one that is not found, the four hidden controls are emptied, so the rules of
// the type before it cannot go on affecting the price. It has to run before Recalc_Shipment, which
// does not read the type itself.
void TT_DS_Abs_Shipment::Read_Type() {
    O_Flds keys, type;
    keys.Add_Text_Fld("DS_SHIPMENT_TYPE", Ctrl_Text("DS_SHIPMENT_TYPE"));
    const bool found =
        !Ctrl_Text("DS_SHIPMENT_TYPE").empty() &&
        Get_Sql_Rec(session_id(),
                    {"Select ID_LEVEL, SHIPPING_AMOUNT, IS_SUPPLEMENT, NO_SHIPPING_CHARGE",
                     "From &DS_SHIPMENT_TYPE_TBL Where DS_SHIPMENT_TYPE = :DS_SHIPMENT_TYPE"},
                    &keys, type) == 0;
    Ctrl("SHIPMENT_CATEGORY")
        ->set_AsText(found ? Shipment_Category(type.AsText("ID_LEVEL")) : std::string());
    Ctrl("SHIPPING_AMOUNT")->set_AsText(found ? type.AsText("SHIPPING_AMOUNT") : std::string());
    Ctrl("IS_SUPPLEMENT")
        ->set_AsText(found ? Trim_Text(type.AsText("IS_SUPPLEMENT")) : std::string());
    Ctrl("NO_SHIPPING_CHARGE")
        ->set_AsText(found ? Trim_Text(type.AsText("NO_SHIPPING_CHARGE")) : std::string());
}

// The distributor is read from the controls and not from the sender, so Load_Shipment can call
// this as well as the control itself. The function passed in lets the shared routine reach the
// form's controls by id.
void TT_DS_Abs_Shipment::DISTR_ID_Validate(O_Control*, T_Logic& ok) {
    if (const int error = Show_Ship_Distributor(session_id(), Language(),
                                                [this](std::string_view id) { return Ctrl(id); });
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
    }
}

void TT_DS_Abs_Shipment::DS_SHIPMENT_TYPE_Validate(O_Control*, T_Logic&) {
    Read_Type();
    Recalc_Shipment();
}

// A place that is not found is refused with -1106 before the price is calculated again. An emptied
// place leaves zone and state as they were and only brings the price up to date. The store is not
// set here; for the typed pair it comes through the controls tied to the place in
// Arrange_Place_Company.
void TT_DS_Abs_Shipment::DS_SHIPMENT_PLACE_Validate(O_Control* sender, T_Logic& ok) {
    if (sender != Place_Control()) return;
    const std::string place = Ctrl_Text(Place_Id());
    if (!place.empty()) {
        O_Flds keys, row;
        keys.Add_Text_Fld("DS_SHIPMENT_PLACE", place);
        if (Get_Sql_Rec(session_id(),
                        {"Select DS_SHIPMENT_ZONE, DS_STATE From &DS_SHIPMENT_PLACE_TBL",
                         "Where DS_SHIPMENT_PLACE = :DS_SHIPMENT_PLACE"},
                        &keys, row) != 0) {
            Show_Error_Msg(Language(), -1106);
            ok = Logic_False;
            return;
        }
        Ctrl("DS_SHIPMENT_ZONE")->set_AsText(Trim_Text(row.AsText("DS_SHIPMENT_ZONE")));
        Ctrl("DS_STATE")->set_AsText(Trim_Text(row.AsText("DS_STATE")));
    }
    Recalc_Shipment();
}

// ---- Named routines ----------------------------------------------------------------------------

void TT_DS_Abs_Shipment::Remove_Duplicate_Invoices() {
    // The position in this list is the grid row less one, and blank rows are kept in it so that
    // the two stay in step.
    std::vector<std::string> ids;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        ids.push_back(Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)));
    const std::vector<int> rows = Duplicate_Invoice_Rows(ids);
    // With nothing double the grid stays as it is, its buffer of deleted rows included. This makes
    // the frequent calls from the calculations harmless to other pending deletions.
    if (rows.empty()) return;
    const std::string shipment = Ctrl_Text("DS_SHIPMENT");
    // The indexes count from 0, the grid's rows from 1; they come last to first.
    for (const int index : rows) {
        // Going from the last to the first keeps the remaining indexes right: deleting index 3,
        // which is row 4, does not move row 3. The number is taken from the list, which does not
        // change while the grid shrinks.
        Log_Duplicate_Invoice(session_id(), shipment, ids[static_cast<size_t>(index)]);
        INV_GRID->Force_Delete_Row(index + 1);
    }
    // The dropped rows are the same invoices as the rows kept: their deletion is not saved.
    INV_GRID->Clear_Deleted_Buffer();
}

// The returns are weighed only if the invoices were weighed without an error. The check of the
// returns runs in either case, because a return may have brought an actual weight from its stored
// row.
void TT_DS_Abs_Shipment::Load_Document_Weights() {
    const std::string shipment = Ctrl_Text("DS_SHIPMENT");
    if (Fill_Grid_Doc_Weights(session_id(), shipment, "CR",
                              *INV_GRID->get_column_by_id("INV_ACTUAL_WEIGHT"),
                              *INV_GRID->get_column_by_id("INV_WEIGHT"),
                              *INV_GRID->get_column_by_id("INV_DOC_ID")) == 0)
        Fill_Grid_Doc_Weights(session_id(), shipment, "RD",
                              *RET_INV_GRID->get_column_by_id("RET_INV_ACTUAL_WEIGHT"),
                              *RET_INV_GRID->get_column_by_id("RET_INV_WEIGHT"),
                              *RET_INV_GRID->get_column_by_id("RET_INV_ID"));
    Check_Return_Weights();
}

void TT_DS_Abs_Shipment::Check_Return_Weights() {
    for (int row = 1; row <= RET_INV_GRID->Row_Count(); ++row)
        if (!Trim_Text(RET_INV_GRID->Get_astext("RET_INV_ID", row)).empty() &&
            Str_To_Num(RET_INV_GRID->Get_astext("RET_INV_ACTUAL_WEIGHT", row)) > 0)
            Return_Actual_Weight(row);
}

// Looks for the return's original invoice among the shipment's invoices and leaves the weight
// alone if it is there. A return of invoice 1001 keeps its weight while 1001 is in INV_GRID and is
// set to 0 otherwise. A return without an original invoice matches nothing, so it is set to 0 too.
void TT_DS_Abs_Shipment::Return_Actual_Weight(int row) {
    const std::string original = Trim_Text(RET_INV_GRID->Get_astext("RET_ORG_INV_ID", row));
    for (int inv = 1; inv <= INV_GRID->Row_Count(); ++inv)
        if (!original.empty() && Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", inv)) == original)
            return;
    // A return of an invoice another shipment carries adds no actual weight here.
    RET_INV_GRID->Set_astext("RET_INV_ACTUAL_WEIGHT", row, "0");
}

// Rows without a return number and weights of 0 or less are left out: 2.5, 0 and -1 give 2.5.
long double TT_DS_Abs_Shipment::Sum_Return_Actual_Weights() const {
    long double sum = 0;
    for (int row = 1; row <= RET_INV_GRID->Row_Count(); ++row) {
        const long double weight =
            Str_To_Num(RET_INV_GRID->Get_astext("RET_INV_ACTUAL_WEIGHT", row));
        if (!Trim_Text(RET_INV_GRID->Get_astext("RET_INV_ID", row)).empty() && weight > 0)
            sum += weight;
    }
    return sum;
}

// An empty number stands for all vouchers. If the weights cannot be read, the rows keep what they
// show, and so does a voucher that is not among them. The weights table counts its rows from 0,
// the grid from 1.
void TT_DS_Abs_Shipment::Load_Stock_Weights(std::string_view vou_id) {
    O_Data_Table weights;
    if (Get_Shipment_Issue_Weights(session_id(), Ctrl_Text("DS_SHIPMENT"), weights) != 0) return;
    for (int row = 1; row <= ST_DOC_GRID->Row_Count(); ++row) {
        const std::string id = Trim_Text(ST_DOC_GRID->Get_astext("ST_DOC_ID", row));
        if (id.empty() || (!vou_id.empty() && id != Trim_Text(vou_id))) continue;
        for (int v = 0; v < weights.Rows_Count(); ++v)
            if (Trim_Text(weights.Get_Cell_AsText("VOU_ID", v)) == id)
                ST_DOC_GRID->Set_astext("STOCK_WEIGHT", row,
                                        Num_To_Str(weights.Get_Cell_AsNum("TOTAL_WEIGHT", v)));
    }
}

// The totals come before the price, because Calc_Weight_Price reads the weight from
// SHIP_TOTAL_WEIGHT, which Recalc_Totals has just written. Nothing is stored here except the log
// entry of an invoice that was there twice.
void TT_DS_Abs_Shipment::Recalc_Shipment() {
    // A row handed over twice would count twice in the totals: it goes first.
    Remove_Duplicate_Invoices();
    Recalc_Totals();
    Calc_Weight_Price();
}

// Adds up the grids' columns and leaves it to Shipment_Grid_Totals to combine them. The six
// results go to the header controls that Store_Shipment_Totals writes, so a new total has to be
// added in both places. The shipping price is not touched.
void TT_DS_Abs_Shipment::Recalc_Totals() {
    T_Shipment_Grid_Sums sums;
    sums.Inv_Actual_Weight = Column_Sum(*INV_GRID, "INV_ACTUAL_WEIGHT");
    sums.Ret_Actual_Weight = Sum_Return_Actual_Weights();
    sums.Stock_Weight = Column_Sum(*ST_DOC_GRID, "STOCK_WEIGHT");
    sums.Inv_Weight = Column_Sum(*INV_GRID, "INV_WEIGHT");
    sums.Ret_Weight = Column_Sum(*RET_INV_GRID, "RET_INV_WEIGHT");
    sums.Invoices = Column_Sum(*INV_GRID, "TOTAL_INVOICE");
    sums.Returns = Column_Sum(*RET_INV_GRID, "RET_INV_NET_VAL");
    sums.Deduct_Deserved = Column_Sum(*DISTR_BONUS_DEDUCT_GRID, "DEDUCT_DESERV_COMM");
    sums.Deduct_Calculated = Column_Sum(*DISTR_DEDUCT_GRID, "DEDUCT_CALC_COMM");
    const T_Shipment_Totals totals = Shipment_Grid_Totals(sums);
    Ctrl("ACTUAL_WEIGHT")->set_AsNum(totals.Actual_Weight);
    Ctrl("SHIP_TOTAL_WEIGHT")->set_AsNum(totals.Total_Weight);
    Ctrl("INVOICES_TOTAL")->set_AsNum(totals.Invoices_Total);
    Ctrl("RETURN_TOTAL")->set_AsNum(totals.Return_Total);
    Ctrl("DEDUCT_TOTAL")->set_AsNum(totals.Deduct_Total);
    Ctrl("SHIPMENT_AMOUNT")->set_AsNum(totals.Shipment_Amount);
}

// Collects the type's rules, the weight, the route and the invoices' points from the form and
// shows the price with its discount. Read_Type and Recalc_Totals must have run before it, since it
// takes their results from the controls. Double invoices are removed here again, as they would
// raise the points.
void TT_DS_Abs_Shipment::Calc_Weight_Price() {
    Remove_Duplicate_Invoices();
    T_Weight_Price_Input input;
    input.No_Charge = Ctrl_Text("NO_SHIPPING_CHARGE") == "1";
    input.Fixed_Amount = Num("SHIPPING_AMOUNT");
    input.Supplement = Ctrl_Text("IS_SUPPLEMENT") == "1" ? Logic_True : Logic_False;
    input.Weight = Num("SHIP_TOTAL_WEIGHT");
    input.Loc_Id = Ctrl_Text("LOC_ID");
    input.Place = Ctrl_Text(Place_Id());
    input.Company = Ctrl_Text(Company_Id());
    input.Total_BP = Column_Sum(*INV_GRID, "INV_TOTAL_BP");
    // The qualified name is needed: inside the class the plain one means this method, not the
    // function that finds the price.
    const T_Weight_Price price =
        ::qzv::Calc_Weight_Price(session_id(), input, f_ship_fees_disc_table);
    Ctrl("WEIGHT_PRICE")->set_AsNum(price.Price);
    Ctrl("SHIP_DISC_RATIO")->set_AsNum(price.Disc_Ratio);
    Ctrl("SHIP_DISC_AMOUNT")->set_AsNum(price.Disc_Amount);
}

// Uses the packing weight read when the form started and the status as shown. It is run on loading
// and when GUID_WEIGHT is validated, and its result has no field and is not saved.
void TT_DS_Abs_Shipment::Calc_Weight_Diff() {
    Ctrl("WEIGHT_DIFF")
        ->set_AsNum(Shipment_Weight_Diff(Ctrl_Text("SHIPMENT_STATUS"), Num("GUID_WEIGHT"),
                                         Num("ACTUAL_WEIGHT"), Num("NO_OF_PACKING"),
                                         f_packing_unit_weight));
}

// The shown status is worked out from the stored one and the two amounts, so the totals must be up
// to date first. SHIPMENT_STATUS itself is not changed.
void TT_DS_Abs_Shipment::Show_Final_Status() {
    Ctrl("ACTUAL_STATUS")
        ->set_AsText(Shipment_Shown_Status(Ctrl_Text("SHIPMENT_STATUS"), Num("SHIPMENT_AMOUNT"),
                                           Num("PAID_AMOUNT")));
}

// The stored totals may have been changed since the record was read, for example by the document
// just handed over. Copying them into the record as read keeps a later save from taking them for a
// difference. Only the total columns are copied, so changes to other columns still show. A new
// shipment, or one that cannot be read again, is left alone.
void TT_DS_Abs_Shipment::Take_Stored_Totals() {
    O_Flds stored;
    if (!Shipment_Loaded() || Current_Flds().count() == 0 || Read_Shown_Record(stored) != 0) return;
    for (std::string_view column : Shipment_Total_Columns) {
        O_Fld* read = Current_Flds().Fld_Is_Exist(column);
        const O_Fld* now = stored.Fld_Is_Exist(column);
        if (read != nullptr && now != nullptr) read->Assign(now);
    }
}

// The shipment's amount alone decides: if only weights changed, nothing is written here. The
// remembered amount moves on only after a successful write, so after an error the next call finds
// the difference again and retries.
int TT_DS_Abs_Shipment::Store_Totals_If_Changed() {
    Recalc_Totals();
    if (Num("SHIPMENT_AMOUNT") == f_org_amount) return 0;
    const int result = Store_Shipment_Totals();
    if (result != 0) return result;
    f_org_amount = Num("SHIPMENT_AMOUNT");
    // The stored row is the form's own again: a later save compares with it.
    Keep_Saved_Record();
    return 0;
}

// The ids serve as the column names of the update, so they have to be the same in the header and
// in the table. The caller must then refresh f_org_amount and the kept record, as
// Store_Totals_If_Changed does.
int TT_DS_Abs_Shipment::Store_Shipment_Totals() {
    O_Flds fields;
    for (const char* id : {"ACTUAL_WEIGHT", "SHIP_TOTAL_WEIGHT", "INVOICES_TOTAL", "RETURN_TOTAL",
                           "DEDUCT_TOTAL", "SHIPMENT_AMOUNT"})
        fields.Add_Num_Fld(id, Num(id));
    return Update_Shipment_Fields(session_id(), Ctrl_Text("DS_SHIPMENT"), fields);
}

// Passes the form's values to the shared routine, which returns the charge invoice's number in the
// state and, in step, what the invoice grid has to do. The header and grid change only after
// success. The price must be calculated beforehand, since WEIGHT_PRICE is taken as it stands.
int TT_DS_Abs_Shipment::Update_Charge_Invoice() {
    T_Charge_State state;
    state.Distr_Id = Ctrl_Text("DISTR_ID");
    state.Date = Ctrl("DOC_DATE")->AsDate();
    state.Shipment = Ctrl_Text("DS_SHIPMENT");
    state.Loc_Id = Ctrl_Text("LOC_ID");
    state.No_Charge = Ctrl_Text("NO_SHIPPING_CHARGE") == "1";
    state.Charge_Inv_Id = Ctrl_Text("SHIP_AMOUNT_INV_ID");
    state.Weight_Price = Num("WEIGHT_PRICE");
    state.Weight_Inv_Amount = Num("WEIGHT_INV_AMOUNT");
    // Kept because the routine may change the number in the state, while the row to be removed
    // still carries the old one.
    const std::string old_id = state.Charge_Inv_Id;
    const T_Charge_Writer writer{this, state.Shipment, foSave};
    T_Charge_Grid_Step step = T_Charge_Grid_Step::None;
    if (const int result = ::qzv::Update_Charge_Invoice(session_id(), writer, state, step);
        result != 0)
        return result;
    Ctrl("SHIP_AMOUNT_INV_ID")->set_AsText(state.Charge_Inv_Id);
    O_Column* invoice = INV_GRID->get_column_by_id("INV_DOC_ID");
    if (step == T_Charge_Grid_Step::Remove_Row) {
        // From the last row up, so that a deletion does not move the rows still to be looked at.
        for (int row = INV_GRID->Row_Count(); row >= 1; --row)
            if (Trim_Text(invoice->Get_AsText(row)) == old_id) INV_GRID->Force_Delete_Row(row);
        // The invoice itself is gone: its row has nothing left to delete.
        INV_GRID->Clear_Deleted_Buffer();
    } else if (step == T_Charge_Grid_Step::Put_Row) {
        // An existing row of the charge invoice is used again, so it does not appear twice.
        // Validating the cell runs the grid's On_Valid handler, which fills the row from the
        // stored invoice and brings weights and totals up to date with the charge.
        int row = 0;
        for (int r = 1; r <= INV_GRID->Row_Count() && row == 0; ++r)
            if (Trim_Text(invoice->Get_AsText(r)) == state.Charge_Inv_Id) row = r;
        if (row == 0) row = INV_GRID->Get_New_Row();
        invoice->Set_AsText(row, state.Charge_Inv_Id);
        invoice->force_Validate_Cell(row);
    }
    return 0;
}

// Counts the invoices of goods: the charge invoice and its return are left out. With rows 501, 502
// and 900 and 900 as the charge invoice, the result is 2. An empty charge number excludes nothing,
// since blank rows have already been skipped.
int TT_DS_Abs_Shipment::Count_Shipment_Invoices() {
    Remove_Duplicate_Invoices();
    const std::string charge = Ctrl_Text("SHIP_AMOUNT_INV_ID");
    const std::string charge_return = Ctrl_Text("SHIP_AMOUNT_RET_INV_ID");
    int count = 0;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row) {
        const std::string id = Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row));
        if (!id.empty() && id != charge && id != charge_return) ++count;
    }
    return count;
}

// A return already in the grid is not added again. A blank last row is filled before a new one is
// made. The validation then fills the row and brings the totals up to date; it may refuse the
// return, and the caller is not told.
void TT_DS_Abs_Shipment::Add_Return_Row(const std::string& id) {
    O_Column* column = RET_INV_GRID->get_column_by_id("RET_INV_ID");
    for (int row = 1; row <= RET_INV_GRID->Row_Count(); ++row)
        if (Trim_Text(column->Get_AsText(row)) == id) return;
    int row = RET_INV_GRID->Row_Count();
    if (row < 1 || !Trim_Text(column->Get_AsText(row)).empty()) row = RET_INV_GRID->Get_New_Row();
    column->Set_AsText(row, id);
    column->force_Validate_Cell(row);
}

// Looks for returns by the shipment's invoices and their distributors, with a date one month
// before the shipment's as the limit passed on. A distributor is listed once however many invoices
// he has. Without a shipment date an empty limit is passed.
void TT_DS_Abs_Shipment::Fill_Returns() {
    Text_Lines invoices, distributors;
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row) {
        const std::string id = Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row));
        const std::string distr = Trim_Text(INV_GRID->Get_astext("INV_DISTR_ID", row));
        if (!id.empty()) invoices.add(id);
        if (!distr.empty() && distributors.index_of(distr) < 0) distributors.add(distr);
    }
    const std::string date = Ctrl("DOC_DATE")->AsDate();
    Text_Lines returns;
    Get_Shipment_Fill_Returns(session_id(), invoices, distributors,
                              Is_Empty_Value(date) ? std::string() : Add_Months_To_Date(date, -1),
                              returns);
    for (int i = 0; i < returns.count(); ++i) Add_Return_Row(returns[i]);
    Recalc_Shipment();
}

// A shipment without a distributor is left as it is and counts as done. Otherwise the price is
// calculated first, because the charge invoice takes its amount from it.
int TT_DS_Abs_Shipment::Recalc_And_Charge() {
    if (Ctrl_Text("DISTR_ID").empty()) return 0;
    Recalc_Shipment();
    return Update_Charge_Invoice();
}

// Stores changes made outside the ordinary save. A shipment without a distributor, one not yet
// stored, or one past the open statuses returns 0 with nothing written, so 0 does not prove that a
// save took place.
int TT_DS_Abs_Shipment::Save_Shipment_Changes() {
    if (Ctrl_Text("DISTR_ID").empty() || !Shipment_Loaded() ||
        !Is_Shipment_Status_Before_Delivered(Ctrl_Text("SHIPMENT_STATUS")))
        return 0;
    int result = 0;
    {
        // The messages are quiet only inside this block. It ends before the message box below, so
        // the user sees that one message and not those of the single steps.
        const Quiet_Messages quiet;
        // The charge invoice comes before the header, because the header saves its number in
        // SHIP_AMOUNT_INV_ID. An error from the charge skips the header and is returned as the
        // transaction's result.
        result = Write_In_Session_Transaction(session_id(), [this] {
            const int charged = Recalc_And_Charge();
            return charged != 0 ? charged : Save_Header_Data();
        });
    }
    if (result != 0) {
        Show_Message_Box(Language(), "خطأ في تغيير البيانات - يجب حفظ البوليصة للإحتفاظ بالتغييرات",
                         "Error in saving changes- shipment must be saved to keep changes", 3);
        return result;
    }
    // The stored amount and row are the form's again: a later save compares with them.
    f_org_amount = Num("SHIPMENT_AMOUNT");
    Keep_Saved_Record();
    return 0;
}

// ---- Save and delete ---------------------------------------------------------------------------

void TT_DS_Abs_Shipment::Before_Save(T_Logic& result) {
    // Setting the result to false is what stops the save; the message alone would not.
    const auto refuse = [&](int error) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    };
    const auto empty = [](O_Grid& grid, const char* column) {
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Trim_Text(grid.Get_astext(column, row)).empty()) return false;
        return true;
    };
    // Blank rows do not count as documents, so a grid holding a single empty row is still empty.
    // Only the three document grids are looked at, not the deductions.
    const bool documents_empty = empty(*INV_GRID, "INV_DOC_ID") &&
                                 empty(*RET_INV_GRID, "RET_INV_ID") &&
                                 empty(*ST_DOC_GRID, "ST_DOC_ID");
    if (const int refused = Check_Shipment_Before_Save(Shipment_Loaded(), documents_empty,
                                                       Ctrl_Text("DS_SHIPMENT"));
        refused != 0)
        return refuse(refused);
    // Rows taken out of the grid are not to be handled as deleted invoices when the grid is saved.
    INV_GRID->Clear_Deleted_Buffer();
    Ctrl("SHIPMENT_STATUS")
        ->set_AsText(
            Shipment_Save_Status(Ctrl_Text("PREPARE_STATUS"), Ctrl_Text("SHIPMENT_STATUS")));
    // The price has to be current before the charge invoice is written from it. That step may add
    // a row to the invoice grid, so the rows are marked as changed only afterwards and the charge
    // invoice gets the company and place as well.
    Recalc_Shipment();
    if (const int error = Update_Charge_Invoice(); error != 0) return refuse(error);
    // Every invoice of the shipment is written with the shipment's company and place.
    for (int row = 1; row <= INV_GRID->Row_Count(); ++row)
        if (!Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row)).empty())
            INV_GRID->Set_Row_Changed(row, Logic_True);
}

// Clears blank rows from the invoice grid and has the remaining numbers checked against the saved
// shipment. A failed check shows its error and turns the save's result to false.
void TT_DS_Abs_Shipment::After_Save(T_Logic& result) {
    std::vector<std::string> ids;
    // Goes from the last row up because rows are deleted on the way, and inserts at the front so
    // that the numbers keep the grid's order. Rows 501, blank, 502 become the list 501, 502 and a
    // grid of two rows. A blank row that is the only one stays.
    for (int row = INV_GRID->Row_Count(); row >= 1; --row) {
        const std::string id = Trim_Text(INV_GRID->Get_astext("INV_DOC_ID", row));
        if (id.empty() && INV_GRID->Row_Count() > 1) INV_GRID->Force_Delete_Row(row);
        if (!id.empty()) ids.insert(ids.begin(), id);
    }
    INV_GRID->Clear_Deleted_Buffer();
    if (const int error = Check_Shipment_After_Save(session_id(), Ctrl_Text("DS_SHIPMENT"), ids);
        error != 0) {
        Show_Error_Msg(Language(), error);
        result = Logic_False;
    }
}

// The check runs before anything is deleted, and a refusal leaves the shipment as it was. The
// form's invoice, return and voucher grids have delete handlers that do nothing, so those
// documents remain after a permitted delete.
void TT_DS_Abs_Shipment::Before_Delete(T_Logic& result) {
    if (const int refused = Check_Shipment_Delete(session_id(), Ctrl_Text("DS_SHIPMENT"));
        refused != 0) {
        Show_Error_Msg(Language(), refused);
        result = Logic_False;
    }
}

}  // namespace qzv
