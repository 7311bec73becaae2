// The shipment search form.
#include "shipments/desktop/shipment_search_form.h"

#include <string>
#include <tuple>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/shipment_codes.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The status column lists the statuses and the partly-paid one, and shows each row's raw status
// (the hidden column) as its list text, "5" for a paid shipment whose amount is above its paid
// amount.
void Shipment_Search_Rules(TDS_Search_Form& form) {
    // The cast gives null unless the column really is a combo column, and the next line
    // dereferences it. SHIPMENT_STATUS_COL must therefore stay IS_COMBO_COLUMN in the member table
    // below.
    auto* status = dynamic_cast<O_Combo_Column*>(form.Column("SHIPMENT_STATUS_COL"));
    Fill_Shipment_Status_Column(*status);
    // Added after the ordinary statuses because the display handler looks its text up in this same
    // list; without the item a partly paid shipment would find no match.
    status->Add_Item(Shipment_Partly_Paid_Text.Code, Shipment_Partly_Paid_Text.Code,
                     Shipment_Partly_Paid_Text.AText, Shipment_Partly_Paid_Text.LText);
    // The handler keeps a reference to the form and a pointer to the column. It is stored in that
    // form's own column, so it must not be handed to anything that outlives the form.
    status->On_Display = [&form, status](O_Column*, int row, O_Value& value) {
        // For a paid shipment with amount 500 and paid amount 300 this gives "5"; with 500 paid it
        // gives the raw status. The amounts come from the row's own cells, so both columns have to
        // stay in the search.
        const std::string shown =
            Shipment_Shown_Status(form.Column("SHIPMENT_STATUS")->Get_AsText(row),
                                  Str_To_Num(form.Column("SHIPMENT_AMOUNT")->Get_AsText(row)),
                                  Str_To_Num(form.Column("PAID_AMOUNT")->Get_AsText(row)));
        const int item = status->Get_Value_Index(form.Language(), shown);
        // A status that is not in the list leaves the value as it came in, and a negative index
        // never reaches the item lists.
        if (item < 0) return;
        value.set_Text(form.Language() == ARABIC ? status->Items_Arabic()[item]
                                                 : status->Items_Latin()[item]);
    };
    // Hidden but not removed: the display handler above reads the raw status from this column for
    // each row.
    form.Column("SHIPMENT_STATUS")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // Searches by the joined tables' own columns.
    const struct {
        const char* column;
        const char* a_field;
        const char* l_field;
    } actual[] = {{"DS_SHIPMENT", "A.DS_SHIPMENT", "A.DS_SHIPMENT"},
                  {"DISTR_NAME", "B.ANAME", "B.LNAME"},
                  {"PLACE_NAME", "PLACE.ANAME", "PLACE.LNAME"},
                  {"COMP_NAME", "COMP.ANAME", "COMP.LNAME"},
                  {"STATE_NAME", "STATE.ANAME", "STATE.LNAME"}};
    // The columns show select aliases such as DISTR_ANAME, and SQL does not accept a select alias
    // in a Where condition. Plain ANAME would not do either, as several joined tables have it. So
    // a search on DISTR_NAME uses B.ANAME or B.LNAME, according to the language.
    for (const auto& a : actual) {
        O_Column* column = form.Column(a.column);
        column->set_Actual_AFld_Name(a.a_field);
        column->set_Actual_LFld_Name(a.l_field);
    }
}

}  // namespace

// Describes the search as data: form ids, titles, statement, columns, order and the rules
// function. The outer joins keep a shipment in the result even when its distributor, type, company
// or place is not found. The state is reached through the place, so a shipment without a place has
// no state either. SHIPMENT_STATUS is selected twice, once raw and once under the name the combo
// column shows. DLV_COUNT counts the shipment's detail rows of type "DLV".
const T_DS_Search_Member& Shipment_Search_Member() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for the forms constructed from it. The values are matched by position, so a new one
    // must go in at the place its member has in T_DS_Search_Member.
    static const T_DS_Search_Member member = {
        "TS_DS_SHIPMENT",
        "S_DS_SHIPMENT",
        "شاشة البحث عن المسـتندات",
        "Documents Search Form",
        "",
        "DS_SHIPMENT_TBL",
        {"Select A.DS_SHIPMENT, A.DOC_DATE, A.DISTR_ID, A.SHIPMENT_AMOUNT, A.PAID_AMOUNT",
         "       ,A.SHIPMENT_STATUS, A.SHIPMENT_STATUS AS SHIPMENT_STATUS_COL",
         "       ,A.ANAME, A.LNAME, A.REF_NO, A.AREA_NOTES",
         "       ,B.ANAME AS DISTR_ANAME, B.LNAME AS DISTR_LNAME",
         "       ,SHIP_TYPE.ID_LEVEL AS SHIPMENT_CATEGORY",
         "       ,COMP.ANAME AS COMP_ANAME, COMP.LNAME AS COMP_LNAME",
         "       ,PLACE.ANAME AS PLACE_ANAME, PLACE.LNAME AS PLACE_LNAME",
         "       ,STATE.ANAME AS STATE_ANAME, STATE.LNAME AS STATE_LNAME",
         "       ,(Select COUNT(*) From &DS_SHIPMENT_TRANS_DETAIL_TBL DLV",
         "         Where DLV.DS_SHIPMENT = A.DS_SHIPMENT And DLV.TRANS_TYPE = \"DLV\") AS "
         "DLV_COUNT",
         "From &DS_SHIPMENT_TBL A",
         "     left outer join &DS_DISTR_TBL B on B.DISTR_ID = A.DISTR_ID",
         "     left outer join &DS_SHIPMENT_TYPE_TBL SHIP_TYPE",
         "          on SHIP_TYPE.DS_SHIPMENT_TYPE = A.DS_SHIPMENT_TYPE",
         "     left outer join &DS_SHIPMENT_COMP_TBL COMP",
         "          on COMP.DS_SHIPMENT_COMP = A.DS_SHIPMENT_COMP",
         "     left outer join &DS_SHIPMENT_PLACE_TBL PLACE",
         "          on PLACE.DS_SHIPMENT_PLACE = A.DS_SHIPMENT_PLACE",
         "     left outer join &DS_STATE_TBL STATE on STATE.DS_STATE = PLACE.DS_STATE"},
        {{"DS_SHIPMENT", "DS_SHIPMENT", "DS_SHIPMENT", "رقم البوليصة", "Bill Of Leading",
          "DS_SHIPMENT", IS_EDIT},
         {"DOC_DATE", "DOC_DATE", "DOC_DATE", "التاريخ", "Date", "", IS_DATE_EDIT, "A"},
         {"DISTR_ID", "DISTR_ID", "DISTR_ID", "رقم الموزع", "Distr ID", "DS_DISTR", IS_EDIT, "A"},
         {"DISTR_NAME", "DISTR_ANAME", "DISTR_LNAME", "إسم الموزع", "Distr Name"},
         {"SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", "قيمة البوليصة", "Amount", "",
          IS_NUM_EDIT, "A"},
         {"PAID_AMOUNT", "PAID_AMOUNT", "PAID_AMOUNT", "المسدد", "Paid", "", IS_NUM_EDIT, "A"},
         {"SHIPMENT_STATUS_COL", "SHIPMENT_STATUS_COL", "SHIPMENT_STATUS_COL", "الحالة", "Status",
          "", IS_COMBO_COLUMN},
         {"SHIPMENT_STATUS", "SHIPMENT_STATUS", "SHIPMENT_STATUS", "", "", "", IS_TEXT_EDIT, "A"},
         {"NAME", "ANAME", "LNAME", "ملاحظات", "Remarks", "", IS_TEXT_EDIT, "A"},
         {"REF_NO", "REF_NO", "REF_NO", "الرقم المرجعي", "Ref. No.", "", IS_TEXT_EDIT, "A"},
         {"PLACE_NAME", "PLACE_ANAME", "PLACE_LNAME", "المكان", "Place"},
         {"COMP_NAME", "COMP_ANAME", "COMP_LNAME", "شركة الشحن", "Company"},
         {"STATE_NAME", "STATE_ANAME", "STATE_LNAME", "المحافظة", "State"},
         {"AREA_NOTES", "AREA_NOTES", "AREA_NOTES", "المنطقة", "Area", "", IS_TEXT_EDIT, "A"},
         {"DLV_COUNT", "DLV_COUNT", "DLV_COUNT", "مرات التسليم", "Dlv. Count", "", IS_NUM_EDIT}},
        "A.DS_SHIPMENT",
        Shipment_Search_Rules};
    return member;
}

// The form adds no behaviour here; what sets it apart is the member handed to the base, including
// Shipment_Search_Rules.
TS_DS_SHIPMENT::TS_DS_SHIPMENT(plat::Component* owner)
    : TDS_Search_Form(owner, Shipment_Search_Member()) {}

// A smaller search on the same shipment table, joined to the distributor alone. It has no status
// column, so its rules set nothing but the search fields. The first column is called DS_CASH_SHIP
// but takes its value from the result's DS_SHIPMENT.
const T_DS_Search_Member& Cash_Ship_Search_Member() {
    static const T_DS_Search_Member member = {
        "TS_DS_CASH_SHIP",
        "S_DS_CASH_SHIP",
        "شاشة البحث عن المسـتندات",
        "Documents Search Form",
        "",
        "DS_SHIPMENT_TBL",
        {"Select A.DS_SHIPMENT, A.DOC_DATE, A.DISTR_ID, A.SHIPMENT_AMOUNT, A.ANAME, A.LNAME,",
         "       A.REF_NO, A.S_SERIAL, B.ANAME AS DISTR_ANAME, B.LNAME AS DISTR_LNAME",
         "From &DS_SHIPMENT_TBL A",
         "     left outer join &DS_DISTR_TBL B on B.DISTR_ID = A.DISTR_ID"},
        {{"DS_CASH_SHIP", "DS_SHIPMENT", "DS_SHIPMENT", "رقم البوليصة", "Shipment No",
          "DS_CASH_SHIP", IS_EDIT},
         {"DOC_DATE", "DOC_DATE", "DOC_DATE", "التاريخ", "Date", "", IS_DATE_EDIT, "A"},
         {"DISTR_ID", "DISTR_ID", "DISTR_ID", "رقم الموزع", "Distr ID", "DS_DISTR", IS_EDIT, "A"},
         {"DISTR_NAME", "DISTR_ANAME", "DISTR_LNAME", "إسم الموزع", "Distr Name"},
         {"SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", "قيمة الشحنة", "Shipment Amount",
          "", IS_NUM_EDIT, "A"},
         {"Remarks", "ANAME", "LNAME", "الملاحظات", "Remarks", "", IS_TEXT_EDIT, "A"}},
        "A.DS_SHIPMENT",
        [](TDS_Search_Form& form) {
            // The tuples must have the same types for the braced list to compile; here each holds
            // three plain character pointers.
            for (const auto& [column, a_field, l_field] :
                 {std::tuple{"DS_CASH_SHIP", "A.DS_SHIPMENT", "A.DS_SHIPMENT"},
                  std::tuple{"DISTR_NAME", "B.ANAME", "B.LNAME"}}) {
                // These two columns need it because their names are not fields of the shipment
                // table: DS_CASH_SHIP is searched as A.DS_SHIPMENT, and DISTR_NAME by the
                // distributor's own names and not by the select's aliases.
                form.Column(column)->set_Actual_AFld_Name(a_field);
                form.Column(column)->set_Actual_LFld_Name(l_field);
            }
        }};
    return member;
}

// As with TS_DS_SHIPMENT, the static member supplies the whole difference, and it exists by the
// time the base constructor receives it because the call builds it.
TS_DS_CASH_SHIP::TS_DS_CASH_SHIP(plat::Component* owner)
    : TDS_Search_Form(owner, Cash_Ship_Search_Member()) {}

}  // namespace qzv
