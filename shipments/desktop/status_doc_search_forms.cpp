// The search forms of the status-change documents.
#include "shipments/desktop/status_doc_search_forms.h"

#include <vector>

#include "ui/grids/column_kinds.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The documents with their receiver's names; the delivery's search keeps its own kind.
std::vector<const char*> Status_Doc_Search_Sql(bool delivery_only) {
    // The left outer join keeps a document in the result when its receiver is empty or has no row
    // in the receiver table. The document's own ANAME and LNAME come in through A.*, so the
    // receiver's names need aliases of their own.
    std::vector<const char*> sql = {
        "Select A.*, B.ANAME AS RECEIVER_ANAME, B.LNAME AS RECEIVER_LNAME",
        "From &DS_SHIPMENT_TRANS_TBL A",
        "     left outer join &DS_SHIPMENT_RECEIVER_TBL B on B.RECEIVER = A.RECEIVER"};
    // Appended last because the Where clause has to follow the From and join lines. Without it the
    // same select covers documents of every type.
    if (delivery_only) sql.push_back("Where A.TRANS_TYPE = \"DLV\"");
    return sql;
}

// Each entry pairs an Arabic and a Latin field with their captions, and ends with the alias of the
// table the field belongs to. DESRC therefore shows the document's own ANAME or LNAME from A,
// while RECEIVER_NAME shows the aliased names joined from B.
std::vector<T_DS_Search_Column> Status_Doc_Search_Columns() {
    return {{"TRANS_DATE", "TRANS_DATE", "TRANS_DATE", "التاريخ", "Date", "", IS_DATE_EDIT, "A"},
            {"RECEIVER", "RECEIVER", "RECEIVER", "المستلم", "Receiver", "DS_SHIPMENT_RECEIVER",
             IS_EDIT, "A"},
            {"RECEIVER_NAME", "RECEIVER_ANAME", "RECEIVER_LNAME", "إسم المستلم", "Receiver Name",
             "", IS_TEXT_EDIT, "B"},
            {"DS_SHIPMENT_DLV", "DS_SHIPMENT_TRANS", "DS_SHIPMENT_TRANS", "رقم المستند", "Doc No",
             "", IS_EDIT, "A"},
            {"DESRC", "ANAME", "LNAME", "الوصف", "Descr.", "", IS_TEXT_EDIT, "A"}};
}

// The receiver's name is searched by the receiver table's own name columns.
void Status_Doc_Search_Rules(TDS_Search_Form& form) {
    // RECEIVER_ANAME and RECEIVER_LNAME exist only as aliases in the select list, and standard SQL
    // does not let a Where condition use such an alias. The conditions therefore need the real
    // columns, and the B here must stay the join's alias.
    O_Column* name = form.Column("RECEIVER_NAME");
    name->set_Actual_AFld_Name("B.ANAME");
    name->set_Actual_LFld_Name("B.LNAME");
}

}  // namespace

const T_DS_Search_Member& Delivery_Doc_Search_Member() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid for each form constructed from it.
    static const T_DS_Search_Member member = {"TS_DS_SHIPMENT_DLV",
                                              "S_DS_SHIPMENT_DLV",
                                              "البحث عن مستندات التسليم",
                                              "Delivery Documents Search",
                                              "",
                                              "DS_SHIPMENT_TRANS_TBL",
                                              Status_Doc_Search_Sql(true),
                                              Status_Doc_Search_Columns(),
                                              "A.DS_SHIPMENT_TRANS",
                                              Status_Doc_Search_Rules};
    return member;
}

const T_DS_Search_Member& Ret_Delivery_Doc_Search_Member() {
    // Differs from the delivery's member in its names, its titles and the missing type condition.
    // The columns are shared, so the document number keeps the column id DS_SHIPMENT_DLV here too,
    // although the rows are of every type.
    static const T_DS_Search_Member member = {"TS_DS_SHIPMENT_RET_DLV",
                                              "S_DS_SHIPMENT_RET_DLV",
                                              "البحث عن المستندات",
                                              "Documents Search",
                                              "",
                                              "DS_SHIPMENT_TRANS_TBL",
                                              Status_Doc_Search_Sql(false),
                                              Status_Doc_Search_Columns(),
                                              "A.DS_SHIPMENT_TRANS",
                                              Status_Doc_Search_Rules};
    return member;
}

const T_DS_Search_Member& Shipment_Trans_Search_Member() {
    // Reads the documents alone, without the receiver join, so no column here may use the alias B
    // and no name rule is needed.
    static const T_DS_Search_Member member = {
        "TS_DS_Shipment_TRANS",
        "S_DS_Shipment_TRANS",
        "شاشة البحث عن المسـتندات",
        "Documents Search Form",
        "",
        "DS_SHIPMENT_TRANS_TBL",
        {"Select A.* From &DS_SHIPMENT_TRANS_TBL A"},
        {{"TRANS_DATE", "TRANS_DATE", "TRANS_DATE", "التاريخ", "Date", "", IS_DATE_EDIT, "A"},
         {"NOTES", "ANAME", "LNAME", "الملاحظات", "Notes", "", IS_TEXT_EDIT, "A"},
         {"DS_SHIPMENT_TRANS", "DS_SHIPMENT_TRANS", "DS_SHIPMENT_TRANS", "رقم الحركة", "Doc No", "",
          IS_EDIT, "A"},
         {"TRANS_TYPE", "TRANS_TYPE", "TRANS_TYPE", "", "", "", IS_TEXT_EDIT, "A"}},
        "A.DS_SHIPMENT_TRANS",
        [](TDS_Search_Form& form) {
            // The type has no caption in either language. It stays among the columns but is never
            // shown to the user.
            form.Column("TRANS_TYPE")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        }};
    return member;
}

TS_DS_SHIPMENT_DLV::TS_DS_SHIPMENT_DLV(plat::Component* owner)
    : TDS_Search_Form(owner, Delivery_Doc_Search_Member()) {}

TS_DS_SHIPMENT_RET_DLV::TS_DS_SHIPMENT_RET_DLV(plat::Component* owner)
    : TDS_Search_Form(owner, Ret_Delivery_Doc_Search_Member()) {}

TS_DS_Shipment_TRANS::TS_DS_Shipment_TRANS(plat::Component* owner)
    : TDS_Search_Form(owner, Shipment_Trans_Search_Member()) {}

}  // namespace qzv
