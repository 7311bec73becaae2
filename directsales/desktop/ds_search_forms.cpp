// The direct-selling search forms: the members, their start and display rules.
#include "directsales/desktop/ds_search_forms.h"

#include <deque>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/params_table.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using Search_Values = std::vector<T_Search_Value>;

// The invoice columns of the three invoice searches; the id and the distributor are qualified
// by the invoice's letter so that filters stay unambiguous in the joined SQL.
std::vector<T_DS_Search_Column> Search_Invoice_Columns() {
    // Shared by the three invoice searches, so a change here reaches them together, and their
    // queries must supply each field named. The column called NET_VAL shows INV_NET_AFTER_TAX, not
    // the NET_VAL the queries also select. DISTR_ID carries the letter "A" because the distributor
    // table has a column of that name too. The names DISTR_ANAME and DISTR_LNAME are aliases made
    // in the SQL.
    return {
        {"INV_ID", "DOC_ID", "DOC_ID", "رقم المسـتند", "Documents Id."},
        {"INV_DATE", "DOC_DATE", "DOC_DATE", "تاريخ المسـتند", "Document Date", "", IS_DATE_EDIT},
        {"ACC_ID", "DISTR_ID", "DISTR_ID", "رقم الموزع", "Distr ID", "DS_DISTR", IS_EDIT, "A"},
        {"ACC_NAME", "DISTR_ANAME", "DISTR_LNAME", "إسم الموزع", "Distr Name"},
        {"NET_VAL", "INV_NET_AFTER_TAX", "INV_NET_AFTER_TAX", "صافى قيمة المستند",
         "Doc. Net Amount", "", IS_NUM_EDIT},
        {"DS_SHIPMENT", "DS_SHIPMENT", "DS_SHIPMENT", "رقم البوليصة", "Bill Of Leading",
         "DS_SHIPMENT"},
        {"TOTAL_BP", "TOTAL_BP", "TOTAL_BP", "النقاط", "Total BP", "", IS_NUM_EDIT},
        {"TOTAL_BV", "TOTAL_BV", "TOTAL_BV", "الحجم", "Total BV", "", IS_NUM_EDIT}};
}

// The outer join keeps invoices that have no shipment, while the comma join drops an invoice whose
// distributor is not found. The member table copies these lines when it is first built, so the
// first request for the members has to come after this file's global objects are initialised.
const std::vector<const char*> Search_Invoice_SQL = {
    "Select A.DOC_ID,A.DOC_DATE,A.DISTR_ID",
    "       ,A.NET_VAL,A.TOTAL_BP,A.TERM_ID,A.DS_SHIPMENT",
    "       ,A.TOTAL_BV,A.S_SERIAL,A.INV_NET_AFTER_TAX",
    "       ,B.ANAME As DISTR_ANAME,B.LNAME As DISTR_LNAME",
    "From &AR_INV_TBL A",
    "     left outer join &DS_SHIPMENT_TBL DS_SHIPMENT",
    "          on A.DS_SHIPMENT=DS_SHIPMENT.DS_SHIPMENT",
    "     ,&DS_DISTR_TBL B",
    "Where A.DISTR_ID = B.DISTR_ID"};

// The invoice id filters on "A.DOC_ID" in both languages.
void Search_Invoice_Rules(TDS_Search_Form& form) {
    // Runs at the end of Create, when the column already exists. In the search that also joins the
    // invoice lines, DOC_ID is a column of both "A" and "C", so the bare name would be ambiguous
    // in a condition. Both language names are set because the column keeps one for each language.
    O_Column* id = form.Column("INV_ID");
    id->set_Actual_AFld_Name("A.DOC_ID");
    id->set_Actual_LFld_Name("A.DOC_ID");
}

// The columns of a document's item search: the item's of table "A", the document line's of "B".
std::vector<T_DS_Search_Column> Search_Doc_Item_Columns(const char* gift_field, bool stock_qty) {
    // Builds the list in display order, since Create numbers the columns as they come. The
    // gift_field argument is the real field behind the Gift Type column: GIFT_TYPE for invoice
    // lines, RATIO for voucher lines. The column's own id stays GIFT_TYPE in both cases.
    std::vector<T_DS_Search_Column> columns = {
        {"ITEM_ID", "ITEM_ID", "ITEM_ID", "رقم الصنف", "Item No.", "ST_ITEM", IS_EDIT, "A"},
        {"NAME_COL", "ANAME", "LNAME", "إسم الصنف", "Item Name", "", IS_TEXT_EDIT, "A"},
        {"ITEM_TYPE", "ITEM_TYPE", "ITEM_TYPE", "نوع الصنف", "Item Type", "", IS_TEXT_EDIT, "A"}};
    // Must agree with the member's query: the invoice lines select B.ST_QTY and pass true, the
    // voucher query selects no such field and passes false.
    if (stock_qty)
        columns.push_back(
            {"ST_QTY", "ST_QTY", "ST_QTY", "كمية المخزن", "Stock QTY", "", IS_NUM_EDIT, "B"});
    columns.push_back({"QTY", "QTY", "QTY", "الكمية", "QTY", "", IS_NUM_EDIT, "B"});
    columns.push_back(
        {"GIFT_TYPE", gift_field, gift_field, "نوع الهدية", "Gift Type", "", IS_TEXT_EDIT, "B"});
    return columns;
}

// Replaces the stored type code by its text when a cell is displayed. The members using this rule
// give ITEM_TYPE no list of values, so Create has not set a display handler on that column and
// nothing is overwritten. The handler holds a reference to the form and relies on the form
// outliving its grid.
void Search_Gift_Item_Rules(TDS_Search_Form& form) {
    form.Column("ITEM_TYPE")->On_Display = [&form](O_Column*, int, O_Value& value) {
        // Trimming comes first because the text function compares exactly: a stored "1 " would
        // otherwise be taken for a stock item.
        value.set_Text(Gift_Item_Type_Text(form.Language(), Trim_Text(value.Text())));
    };
}

// The reference number is shown only where accounts use one.
void Search_GL_Account_Rules(TDS_Search_Form& form) {
    // Queued as a start step instead of run at once, so the parameter is read when the form is
    // activated and not while it is being created.
    form.Start_Steps.push_back([&form] {
        // Any answer other than Logic_True goes on to hide the column, so the reference number has
        // to be switched on explicitly.
        if (Get_Param_Logic(form.session_id(), "", "GL_USE_AC_REF_NO") == Logic_True) return;
        form.Column("GL_AC_REF_NO")->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
        form.Search_grid().Adjust_Grid();
    });
}

// The minimum weight has no field in the query; its cell is computed from the two charge cells of
// the same row. Those columns must therefore stay in the member's list under these ids, even if
// their captions or fields change.
void Search_Ship_Comp_Rules(TDS_Search_Form& form) {
    form.Column("MIN_WEIGHT")->On_Display = [&form](O_Column*, int row, O_Value& value) {
        const double charge =
            static_cast<double>(Text_To_Num(form.Column("FIX_CHARGE_COL")->Get_AsText(row)));
        const double per_kg =
            static_cast<double>(Text_To_Num(form.Column("KG_CHARGE_COL")->Get_AsText(row)));
        // With a fixed charge of 50 and 5 per kilogram the cell shows 10, the weight at which the
        // price by kilogram reaches the fixed charge.
        value.set_AsNum(Shipment_Min_Weight(charge, per_kg));
    };
}

// One row describes one search form, by position: class name, search id, two captions, dictionary,
// table, SQL lines, columns, order and an optional rule. A member names either a dictionary, and
// leaves the SQL empty, or a table together with its own SQL. The first column serves as the row
// key. The table is static because forms, class factories and lookups refer to its elements long
// after the call.
const std::vector<T_DS_Search_Member>& Search_Members() {
    static const std::vector<T_DS_Search_Member> members = {
        {"TS_DS_DISTR",
         "S_DS_DISTR",
         "بحث عن الموزعين",
         "Distributors Search Form",
         "DS_DISTR",
         "",
         {},
         {{"DISTR_ID", "DISTR_ID", "DISTR_ID", "رقم الموزع", "Distributor ID", "DS_DISTR", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "الإسم", "NAME"},
          // Distributors keep no balance column: the balance is shown empty.
          {"BALANCE", "", "", "الرصـــيد", "BALANCE", "", IS_NUM_EDIT},
          {"HELD", "HELD", "HELD", "موقوف", "Held", "", IS_CHECK_COLUMN},
          {"DISTR_LEVEL", "DISTR_LEVEL", "DISTR_LEVEL", "المستوى", "Level", "", IS_NUM_EDIT},
          {"SPONSOR_ID", "SPONSOR_ID", "SPONSOR_ID", "رقم الراعي", "Sponsor ID", "AR_ACC"},
          {"DISTR_IDENT", "DISTR_IDENT", "DISTR_IDENT", "رقم البطاقة", "Ident. ID"},
          {"TELEPHONE", "TELEPHONE", "TELEPHONE", "رقم التيليفون", "Phone NO"}},
         "DISTR_ID"},
        {"TS_ST_ITEM",
         "ITEM_SEARCH",
         "شاشة البحث عن الاصناف",
         "Items Search Form",
         "ST_ITEM",
         "",
         {},
         {{"ITEM_ID", "ITEM_ID", "ITEM_ID", "رقم الصنف", "Item No.", "ST_ITEM", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "إسم الصنف", "Item Name"},
          {"P_P_NO", "P_P_NO", "P_P_NO", "رقم القطعة الرئيسى", "Primary Part No."},
          {"IT_GRP_ID", "IT_GRP_ID", "IT_GRP_ID", "المجموعة", "Group", "ST_GROUP"},
          {"V_PART_NO", "V_PART_NO", "V_PART_NO", "رقم قطعة المورد", "Vendor Part No."},
          {"ITEM_TYPE", "ITEM_TYPE", "ITEM_TYPE", "النوع", "Type", "", IS_TEXT_EDIT, "",
           Search_Values{{"0", "مخزني", "  Stock"},
                         {"1", "غير مخزني", "  Non Stock"},
                         {"2", "صنف مركب", "  Item Set"}}},
          {"COSTING", "COSTING", "COSTING", "التكلفة", "Costing", "", IS_TEXT_EDIT, "",
           Search_Values{{"0", "  المتوسط", "  Average"},
                         {"1", "  شحنات", "  Batches"},
                         {"2", " تكلفة ثابتة", "  Fixed Cost"}}}},
         "ITEM_ID"},
        {"TS_DS_GIFT_ITEM_INV",
         "S_ST_ITEM_INV",
         "شاشة البحث عن الاصناف",
         "Items Search Form",
         "",
         "ST_ITEM_TBL",
         // The item type is selected too, else every item would show as "Stock".
         {"Select A.ITEM_ID,MAX(A.ANAME) as ANAME,MAX(A.LNAME) as LNAME,MAX(A.S_SERIAL) as "
          "S_SERIAL",
          "       ,MAX(A.ITEM_TYPE) as ITEM_TYPE", "From &ST_ITEM_TBL A",
          "     ,&ST_Alt_Item_Tbl ALT", "Where A.ITEM_ID = ALT.ITEM_ID", "GROUP BY A.ITEM_ID"},
         {{"ITEM_ID", "ITEM_ID", "ITEM_ID", "رقم الصنف", "Item No.", "ST_ITEM", IS_EDIT, "A"},
          {"NAME", "ANAME", "LNAME", "إسم الصنف", "Item Name", "", IS_TEXT_EDIT, "A"},
          {"ITEM_TYPE", "ITEM_TYPE", "ITEM_TYPE", "نوع الصنف", "Item Type", "", IS_TEXT_EDIT, "A"},
          // The query selects no gift type and joins no table "B": the column stays
          // unqualified and empty.
          {"GIFT_TYPE", "GIFT_TYPE", "GIFT_TYPE", "نوع الهدية", "Gift Type"}},
         "A.ITEM_ID",
         Search_Gift_Item_Rules},
        // The items of one invoice or of one sales issue voucher, the caller's filter naming
        // the document ("B.DOC_ID = ...", "B.VOU_ID = ..."). They take the search id
        // "S_ST_ITEM_INV" over the items with alternatives, which keep their class name.
        {"TS_ST_ITEM_INV",
         "S_ST_ITEM_INV",
         "شاشة البحث عن الاصناف",
         "Items Search Form",
         "",
         "ST_ITEM_TBL",
         {"Select A.ITEM_ID,A.ANAME,A.LNAME,A.ITEM_TYPE,A.S_SERIAL",
          "       ,B.QTY,B.ST_QTY,B.GIFT_TYPE", "From &ST_ITEM_TBL A",
          "     ,&SA_Invoices_Items_Tbl B", "Where A.ITEM_ID = B.ITEM_ID"},
         Search_Doc_Item_Columns("GIFT_TYPE", true),
         "A.ITEM_ID",
         Search_Gift_Item_Rules},
        // The voucher's gift type is its RATIO: selected under that name too, so that a filter
        // on the column addresses a column the voucher lines have.
        {"TS_ST_ITEM_ST_VOU",
         "S_ST_ITEM_ST_VOU",
         "شاشة البحث عن الاصناف",
         "Items Search Form",
         "",
         "ST_ITEM_TBL",
         {"Select A.ITEM_ID,A.ANAME,A.LNAME,A.ITEM_TYPE,A.S_SERIAL",
          "       ,B.QTY,B.RATIO as GIFT_TYPE,B.RATIO", "From &ST_ITEM_TBL A",
          "     ,&ST_trans_details_Tbl B", "Where A.ITEM_ID = B.ITEM_ID"},
         Search_Doc_Item_Columns("RATIO", false),
         "A.ITEM_ID",
         Search_Gift_Item_Rules},
        {"TS_GL_AC",
         "",
         "بحث عن الحسابات",
         "Accounts Search Form",
         "ACC",
         "",
         {},
         {{"GL_AC_ID", "GL_AC_ID", "GL_AC_ID", "رقم الحساب", "Account id", "ACC", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "إسم الحساب", "Account Name"},
          {"AC_GRP", "AC_GRP", "AC_GRP", "مجموعة الحساب", "Account Group", "", IS_TEXT_EDIT, "",
           Search_Values{{"", "", ""},
                         {"0", "أصول", "Assets"},
                         {"1", "خصوم", "Liabilities"},
                         {"2", "إيرادات", "Revenues"},
                         {"3", "مصروفات", "Expenses"}}},
          {"DETAILED", "DETAILED", "DETAILED", "نوع الحساب", "Account Type", "", IS_TEXT_EDIT, "",
           Search_Values{{"0", "إجمالي", "Summary"}, {"1", "تفصيلي", "Detailed"}}},
          {"CURR_ID", "CURR_ID", "CURR_ID", "رقم العملة", "Curr. ID"},
          {"LNK2WHL_NO", "LNK2WHL_NO", "LNK2WHL_NO", "له رقم تحليلى", "Has Analytical No", "",
           IS_CHECK_COLUMN},
          {"GL_AC_REF_NO", "GL_AC_REF_NO", "GL_AC_REF_NO", "الرقم المرجعي", "Ref. No"}},
         "GL_AC_ID",
         Search_GL_Account_Rules},
        {"TS_ST_ITEM_GROUP",
         "GROUP_SEARCH",
         "بحث عن المجموعات",
         "Groups Search Form",
         "ST_GROUP",
         "",
         {},
         {{"IT_GRP_ID", "GROUP_ID", "GROUP_ID", "رقم المجموعة", "Group Id", "ST_GROUP", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "إسم المجموعة", "Group Name"}},
         ""},
        {"TS_AR_INV", "S_AR_INV", "شاشة البحث عن المسـتندات", "Documents Search Form", "",
         "AR_INV_TBL", Search_Invoice_SQL, Search_Invoice_Columns(), "A.DOC_ID",
         Search_Invoice_Rules},
        {"TS_SA_AR_INV", "S_DS_INV", "شاشة البحث عن المسـتندات", "Documents Search Form", "",
         "AR_INV_TBL", Search_Invoice_SQL, Search_Invoice_Columns(), "A.DOC_ID",
         Search_Invoice_Rules},
        {"TS_DS_INV",
         "S_DS_INV",
         "شاشة البحث عن المسـتندات",
         "Documents Search Form",
         "",
         "AR_INV_TBL",
         {"Select A.DOC_ID,MAX(A.DOC_DATE) As DOC_DATE,MAX(A.DISTR_ID) As "
          "DISTR_ID,MAX(A.DS_SHIPMENT) As DS_SHIPMENT",
          "       ,MAX(A.NET_VAL) As NET_VAL,MAX(TOTAL_BP) As TOTAL_BP,MAX(A.TERM_ID) As TERM_ID",
          "       ,MAX(A.INV_NET_AFTER_TAX) As INV_NET_AFTER_TAX",
          "       ,MAX(A.TOTAL_BV) As TOTAL_BV,MAX(A.S_SERIAL) As S_SERIAL",
          "       ,MAX(B.ANAME) As DISTR_ANAME,MAX(B.LNAME) As DISTR_LNAME", "From &AR_INV_TBL A",
          "     left outer join &DS_SHIPMENT_TBL DS_SHIPMENT",
          "          on A.DS_SHIPMENT=DS_SHIPMENT.DS_SHIPMENT", "     ,&DS_DISTR_TBL B",
          "     ,&SA_Invoices_Items_Tbl C", "Where A.DISTR_ID = B.DISTR_ID",
          "      And A.FLAG_TYPE = C.DOC_TYPE", "      And A.DOC_ID = C.DOC_ID",
          "Group By A.DOC_ID", "Having SUM(C.QTY) > SUM(C.ST_QTY)"},
         Search_Invoice_Columns(),
         "A.DOC_ID",
         Search_Invoice_Rules},
        {"TS_DS_SHIPMENT_COMP",
         "S_DS_SHIPMENT_COMP",
         "بحث عن شركات الشحن",
         "Shipping Companies Search Form",
         "",
         "DS_SHIPMENT_COMP_TBL",
         {"select A.DS_SHIPMENT_COMP,MAX(A.ANAME) as ANAME,MAX(A.LNAME) as LNAME,MAX(A.S_SERIAL) "
          "as S_SERIAL",
          "        ,MAX(B.MIN_CHARGE) as MIN_CHARGE ,MAX(B.SHIPMENT_VALUE) as SHIPMENT_VALUE",
          "from &DS_SHIPMENT_COMP_TBL A", "     left outer join &DS_SHIPMENT_PRICES_TBL B",
          "        on A.DS_SHIPMENT_COMP = B.DS_SHIPMENT_COMP",
          "where A.DS_SHIPMENT_COMP = A.DS_SHIPMENT_COMP", "group by A.DS_SHIPMENT_COMP"},
         {{"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", "رقم المجموعة", "Group Id.",
           "DS_SHIPMENT_COMP", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "الإسم", "Name"},
          {"FIX_CHARGE_COL", "MIN_CHARGE", "MIN_CHARGE", "قيمة ثابتة", "Fixed Charge", "",
           IS_NUM_EDIT},
          {"KG_CHARGE_COL", "SHIPMENT_VALUE", "SHIPMENT_VALUE", "قيمة ال كج", "KG Charge", "",
           IS_NUM_EDIT},
          {"MIN_WEIGHT", "", "", "أقل وزن", "Min Weight", "", IS_NUM_EDIT}},
         "A.DS_SHIPMENT_COMP",
         Search_Ship_Comp_Rules},
        {"TS_DS_OFFER_BP",
         "S_DS_OFFER_BP",
         "بحث عن عروض النقاط",
         "BP Offers Search Form",
         "DS_OFFER_BP",
         "",
         {},
         {{"DS_OFFER_BP", "DS_OFFER_BP", "DS_OFFER_BP", "رقم العرض", "Offer ID", "DS_OFFER_BP",
           IS_EDIT},
          {"NAME", "ANAME", "LNAME", "الإسم", "Name"},
          {"FROM_DATE", "FROM_DATE", "FROM_DATE", "من تاريخ", "From Date", "", IS_DATE_EDIT},
          {"TO_DATE", "TO_DATE", "TO_DATE", "إلى تاريخ", "To Date", "", IS_DATE_EDIT}},
         "DS_OFFER_BP"},
        // Cheque titles: the title search.
        {"TS_DS_CHIQUE_TITLE",
         "S_DS_CHIQUE_TITLE",
         "بحث عن ألقاب الشيكات",
         "Chique Titles Search Form",
         "DS_CHIQUE_TITLE",
         "",
         {},
         {{"DS_CHIQUE_TITLE", "DS_CHIQUE_TITLE", "DS_CHIQUE_TITLE", "رقم اللقب", "Title ID",
           "DS_CHIQUE_TITLE", IS_EDIT},
          {"NAME", "ANAME", "LNAME", "الإسم", "Name"},
          {"HELD", "HELD", "HELD", "موقوف", "Held", "", IS_CHECK_COLUMN},
          {"GRP_COUNT", "GRP_COUNT", "GRP_COUNT", "عدد المجموعة", "Group Count", "", IS_NUM_EDIT},
          {"GRP_BP", "GRP_BP", "GRP_BP", "نقاط المجموعة", "Group BP", "", IS_NUM_EDIT},
          {"YEAR_TIMES", "YEAR_TIMES", "YEAR_TIMES", "مرات في السنة", "Times in Year", "",
           IS_NUM_EDIT},
          {"CHIQUE_AMOUNT", "CHIQUE_AMOUNT", "CHIQUE_AMOUNT", "قيمة الشيك", "Chique Amount", "",
           IS_NUM_EDIT}},
         "DS_CHIQUE_TITLE"},
    };
    return members;
}

}  // namespace

std::span<const T_DS_Search_Member> DS_Search_Members() { return Search_Members(); }

// Searches by class name alone. Search ids would not do as a key: S_DS_INV and S_ST_ITEM_INV each
// belong to two members. An unknown name gives null.
const T_DS_Search_Member* DS_Search_Member(std::string_view class_name) {
    for (const T_DS_Search_Member& member : Search_Members())
        if (Same_Text(member.Class_Name, class_name)) return &member;
    return nullptr;
}

// Keeps the member and nothing more; the title, grid and columns come with Create, so the form is
// not usable before that call.
TDS_Search_Form::TDS_Search_Form(plat::Component* owner, const T_DS_Search_Member& member)
    : O_Query_Search_Form(owner), f_member(member) {}

// Turns the member's description into a working form. The base class creates its parts first, then
// come the name, title and sizes, the columns, the query, and last the member's rule, which looks
// up columns by id and so needs them in place.
void TDS_Search_Form::Create() {
    O_Query_Search_Form::Create();
    // The name falls back to the class name when the search id is empty, as for TS_GL_AC.
    set_Name(*f_member.Search_Id != '\0' ? f_member.Search_Id : f_member.Class_Name);
    Title().Assign(f_member.ACaption, f_member.LCaption);
    set_ClientWidth(760);
    set_Designed_ClientHeight(520);
    // A grid of 740 in a form of 760 leaves 10 pixels on either side; from top 80 it ends at 500,
    // 20 above the designed bottom.
    Search_grid().SetBounds(10, 80, 740, 420);
    int order = 0;
    for (const T_DS_Search_Column& c : f_member.Columns) {
        O_Search_Column design;
        design.Name = c.Id;
        design.Dict_ID = c.Dict_Id;
        design.Fld_Name_Arab = c.AField;
        design.Fld_Name_Latin = c.LField;
        design.Header_AText = c.ACaption;
        design.Header_LText = c.LCaption;
        design.Col_Width = c.Kind == IS_EDIT || c.Kind == IS_TEXT_EDIT ? 140 : 90;
        design.Order = order++;
        design.Kind = c.Kind;
        O_Column* column = Search_grid().Add_Column(design);
        column->set_Saved(false);
        column->set_Table_Letter(c.Table_Letter);
        // Columns without a value list are left without a display handler, which leaves the place
        // free for a rule to set one.
        if (c.Values.empty()) continue;
        // Translates stored codes into captions as cells are displayed, asking for the language
        // each time so that the text follows a change. The handler refers to the column's
        // description by reference, so the member must stay unchanged while the grid exists. A
        // code that is not in the list stays visible as stored. For the items search a stored "2"
        // becomes "Item Set", the caption's leading spaces being trimmed off.
        column->On_Display = [this, &c](O_Column*, int, O_Value& value) {
            const std::string stored = Trim_Text(value.Text());
            for (const T_Search_Value& v : c.Values)
                if (stored == v.Value)
                    value.set_Text(Trim_Text(Language() == ARABIC ? v.ACaption : v.LCaption));
        };
    }
    // The first column identifies the row, so it must be the key field, and a member needs at
    // least one column: taking the front of an empty list is undefined.
    Search_grid().set_Row_Key_Col_Id(f_member.Columns.front().Id);
    // Members with their own SQL hand over the complete text and switch off the grid's building of
    // a query. The others skip this block and leave the grid its default way, based on the master
    // table set on activation.
    if (!f_member.SQL.empty()) {
        Text_Lines sql;
        for (const char* line : f_member.SQL) sql.add(line);
        Search_grid().set_SQL_Main(sql);
        Search_grid().set_Build_SQL(Logic_False);
    }
    Search_grid().set_SQL_Order(f_member.Order);
    if (f_member.Rules) f_member.Rules(*this);
}

// Finds the master table, runs the start steps, activates the base form and finally repairs the
// widths. The table is looked up only while none is set, so a table assigned beforehand, or found
// by an earlier activation, is kept.
int TDS_Search_Form::Activate_Form() {
    if (Master_Table_Info() == nullptr) {
        // A named table takes precedence over the dictionary. If the dictionary is not found
        // either, the table stays unset and activation still goes on.
        if (*f_member.Table != '\0') {
            set_Master_Table_Info(Table_Info_By_Name(f_member.Table));
        } else if (O_Dict* dict = Get_Dict_By_Id(session_id(), f_member.Dict_Id)) {
            set_Master_Table_Info(dict->Master_Table_Info());
        }
    }
    // These run before the base activation and again on each later activation, so a step must
    // tolerate being repeated.
    for (const auto& step : Start_Steps) step();
    const int answer = O_Query_Search_Form::Activate_Form();
    // Activation gives the form the width of its tool bar: the form is widened again to hold
    // its grid, else the grid's first columns would stand outside it.
    O_Query_Search_Grid& grid = Search_grid();
    // For a grid of 740 the form needs 760; if activation left it at 600 it grows to 760, while a
    // wider form is not made narrower.
    if (ClientWidth() < grid.Width() + 20) set_ClientWidth(grid.Width() + 20);
    // The grid then fills the form between margins of 10: a client width of 900 gives it 880.
    // Setting the bounds also puts its left edge back at 10.
    grid.SetBounds(10, grid.Top(), ClientWidth() - 20, grid.Height());
    return answer;
}

// Anything but "1" and "2" counts as a stock item, including "0", an empty text and an unknown
// code. The comparison is exact, so the caller trims first. A language other than Arabic gets the
// Latin text.
std::string Gift_Item_Type_Text(T_Language language, std::string_view type) {
    const bool arabic = language == ARABIC;
    if (type == "1") return arabic ? "غير مخزني" : "NonStock";
    if (type == "2") return arabic ? "مجموعة أصناف" : "Item Set";
    return arabic ? "مخزني" : "Stock";
}

// The zero test avoids a division by zero for a company without a charge per kilogram, which then
// shows 0. The quotient is not rounded: 30 at 4 per kilogram gives 7.5.
double Shipment_Min_Weight(double min_charge, double kg_charge) {
    return kg_charge == 0 ? 0 : min_charge / kg_charge;
}

// Lists the form classes for the registry. Each member is entered under its class name, and also
// under "T" plus its search id where that name is still free. With the present table this adds
// TITEM_SEARCH and TGROUP_SEARCH.
std::vector<T_Form_Class> DS_Search_Form_Classes() {
    // Made once: the registry keeps views of the names by search id.
    static const std::deque<std::string> by_id = [] {
        std::deque<std::string> names;
        for (const T_DS_Search_Member& member : Search_Members()) {
            const std::string name =
                *member.Search_Id != '\0' ? "T" + std::string(member.Search_Id) : "";
            // A name is refused if the id is empty, if it equals a class name, the member's own
            // included, or if another member has the same search id. TS_DS_DISTR is an example of
            // the second case: "T" plus S_DS_DISTR is its own class name and would be entered
            // twice. With a shared id neither member gets the extra name, so the result does not
            // depend on their order.
            bool taken = name.empty();
            for (const T_DS_Search_Member& other : Search_Members())
                taken = taken || Same_Text(other.Class_Name, name) ||
                        (&other != &member && Same_Text(other.Search_Id, member.Search_Id));
            // A refused name is stored as an empty text instead of being left out, so that index i
            // here still matches member i in the loop below.
            names.push_back(taken ? "" : name);
        }
        return names;
    }();
    std::vector<T_Form_Class> classes;
    auto add = [&classes](std::string_view name, const T_DS_Search_Member& member) {
        // The factory holds a reference to the member, which is sound because the member table is
        // static. The form is made when the registry calls the factory, with the owner passed at
        // that time.
        classes.push_back({name, [&member](plat::Component* owner) -> plat::Component* {
                               return plat::Make<TDS_Search_Form>(owner, member);
                           }});
    };
    for (size_t i = 0; i < Search_Members().size(); ++i) {
        add(Search_Members()[i].Class_Name, Search_Members()[i]);
        if (!by_id[i].empty()) add(by_id[i], Search_Members()[i]);
    }
    return classes;
}

}  // namespace qzv
