// The shipment enquiries' shared hooks and those of the invoice and stock-issue checks.
#include "reports/catalogue/desktop/shipment_enquiry_hooks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/status_list_choice.h"
#include "reports/catalogue/shipment_status_text.h"
#include "reports/catalogue/status_filter.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_lookups.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

// Supplies the behaviour of a family of shipment enquiries: preset criteria, SQL fragments built
// from them, and row values the queries do not deliver directly. The base class presets the
// service centre and words the status columns; derived classes that extend those two steps call
// the base first. On the form side Query_Start fills the criteria and Before_Fire turns them into
// fragments; on the report side Report_Start reads report-wide values and Table_Events attaches
// callbacks. Several classes compute a row's values in Before_Print_Row, keep them in fields and
// hand them out in Column_Value, so those fields describe the row last prepared.
void T_Shipment_Enquiry_Hooks::Query_Start(TQ_Declared_Pair& form) {
    if (O_Control* centre = form.Criteria("SERVICE_CENTER"))
        centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
}

void T_Shipment_Enquiry_Hooks::Table_Events(TR_Declared_Pair&, o_rep_table& table) {
    for (const T_Shipment_Status_Column& s : F_Status_Columns) {
        O_Rep_Column* column = table.Column(s.Column_Id);
        // A table that lacks the column is passed over, so one description can serve reports whose
        // tables do not all carry it.
        if (column == nullptr) continue;
        // The description is captured by copy and the table by reference: the callbacks run after
        // this loop has ended and read whichever row is current then, so the table must outlive
        // them.
        const auto words = [&table, s](T_Language side, O_Value& value) {
            value.set_AsText(
                Shipment_Status_Text(side, table.Current_Field_Text(s.Status_Field),
                                     Text_To_Num(table.Current_Field_Text(s.Amount_Field)),
                                     Text_To_Num(table.Current_Field_Text(s.Paid_Field))));
        };
        column->Col_Value_Arabic_Event = [words](O_Rep_Column&, int, O_Value& value) {
            words(ARABIC, value);
        };
        column->Col_Value_Latin_Event = [words](O_Rep_Column&, int, O_Value& value) {
            words(LATIN, value);
        };
    }
}

namespace {

// The column to fill comes first, then the fields holding the status, the shipment amount and the
// paid amount from which its words are made.
const T_Shipment_Status_Column Shipment_Status = {"SHIPMENT_STATUS", "SHIPMENT_STATUS",
                                                  "SHIPMENT_AMOUNT", "PAID_AMOUNT"};

// The delivered items per shipping company: before each row, what the invoice's sales-issue
// vouchers issued of the line's item beyond its invoice stock quantity.
class Company_Delivered_Items_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    Company_Delivered_Items_Hooks() : T_Shipment_Enquiry_Hooks({Shipment_Status}) {}

    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        // The session is copied into the callback because the callback runs row by row, after this
        // method has returned.
        const std::string session = form.session_id();
        table.Before_Print_Row = [this, &table, session](T_Logic&) {
            // Kept in a field as well, because TOTAL_RCV_QTY adds it back in Column_Value.
            F_Inv_St_Qty = Text_To_Num(table.Current_Field_Text("ST_QTY"));
            const long double issued = Get_Inv_Item_Issued_Qty(
                session, table.Current_Field_Text("FLAG_TYPE"), table.Current_Field_Text("DOC_ID"),
                table.Current_Field_Text("ITEM_ID"));
            // With an invoice stock quantity of 10, 12 issued gives 2 and 7 issued gives 0; the
            // floor keeps a partly issued line from showing a negative delivery.
            F_Stock_Qty = std::max(issued - F_Inv_St_Qty, 0.0L);
        };
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (Same_Text(column.Id(), "STOCK_DLV_QTY")) {
            value.set_AsNum(F_Stock_Qty);
            return true;
        }
        if (Same_Text(column.Id(), "TOTAL_RCV_QTY")) {
            // The sum equals the larger of the issued and the invoice stock quantity: 2 + 10 = 12
            // when 12 were issued, 0 + 10 = 10 when only 7 were.
            value.set_AsNum(F_Stock_Qty + F_Inv_St_Qty);
            return true;
        }
        return false;
    }

private:
    long double F_Inv_St_Qty = 0;
    long double F_Stock_Qty = 0;
};

// Deliveries per distributor: the rows of shipments delivered fewer times within the dates than
// the criterion asks are not printed.
class Distributor_Deliveries_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    // The dates start at this month's first day and end today.
    void Query_Start(TQ_Declared_Pair& form) override {
        T_Shipment_Enquiry_Hooks::Query_Start(form);
        const std::string today = Today_Date_Text();
        if (O_Control* from = form.Criteria("From_Date"))
            from->set_AsText(today.substr(0, 8) + "01");
        if (O_Control* to = form.Criteria("To_Date")) to->set_AsText(today);
    }
    void Report_Start(TR_Declared_Pair& form) override {
        // The row callback reads this field through the object while printing, so it has to be set
        // before the first row is prepared.
        F_Dlv_Count = Text_To_Num(form.Query_Form()->Criteria_Text("DLV_COUNT"));
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        table.Before_Print_Row = [this, &table](T_Logic& printed) {
            // The count itself is still accepted: with 3 asked for, rows with 1 or 2 deliveries
            // are dropped and a row with 3 prints.
            if (Text_To_Num(table.Current_Field_Text("DLV_TIMES")) < F_Dlv_Count)
                printed = Logic_False;
        };
    }

private:
    long double F_Dlv_Count = 0;
};

// An enquiry over the receivers' documents: the rows ordered by the given order, after the
// receiver when the check box asks for grouping, and the receivers' group shown only then.
class Receiver_Grouped_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    // Both order texts enter the SQL as they stand, unbound, so pass only fixed column lists and
    // never text typed by a user.
    Receiver_Grouped_Hooks(std::string check_id, std::string receiver_order, std::string order,
                           std::vector<T_Shipment_Status_Column> status_columns = {})
        : T_Shipment_Enquiry_Hooks(std::move(status_columns)),
          F_Check_Id(std::move(check_id)),
          F_Receiver_Order(std::move(receiver_order)),
          F_Order(std::move(order)) {}

    void Before_Fire(TQ_Declared_Pair& form) override {
        T_Sql_Fragment order;
        // The receiver has to lead, or the rows of one receiver would not be adjacent for the
        // group. With "A.RECEIVER" and "A.TRANS_DATE", a ticked box gives
        // "A.RECEIVER,A.TRANS_DATE" and an unticked one "A.TRANS_DATE".
        order.sql = (Grouped(form) ? F_Receiver_Order + "," : std::string()) + F_Order;
        form.Set_Fragment("ORDER_BY", std::move(order));
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        // The same test decides the ordering in Before_Fire, so the group is shown just when the
        // rows were sorted for it.
        const bool grouped = Grouped(*form.Query_Form());
        for (int i = 0; i < table.Group_Count(); ++i) {
            O_Rep_Group* group = table.Get_Group(i);
            if (!Same_Text(group->Id(), "RECEIVER_GRP")) continue;
            // Both cases are set explicitly, so the outcome does not depend on whether the group
            // was declared visible.
            if (grouped)
                group->Show_Item();
            else
                group->Hide_Item();
        }
    }

private:
    bool Grouped(const TQ_Declared_Pair& form) const {
        return Trim_Text(form.Criteria_Text(F_Check_Id)) == "1";
    }
    std::string F_Check_Id;
    std::string F_Receiver_Order;
    std::string F_Order;
};

// Cash counts of shipment payments: each payment document's paid amount is the sum of its
// shipments' amounts, read once when the report starts; 0 for a document without shipments.
class Payment_Money_Hooks : public Receiver_Grouped_Hooks {
public:
    Payment_Money_Hooks()
        : Receiver_Grouped_Hooks("GROUP_BY_RECEIVER", "DS_TRANS.RECEIVER",
                                 "DS_TRANS.TRANS_DATE,MONEY.DS_SHIPMENT_TRANS") {}

    void Report_Start(TR_Declared_Pair& form) override {
        // Emptied before the read, so that a failed read leaves no sums of an earlier run behind.
        F_Paid.clear();
        // Grouping by payment document fetches all the sums of the period in one query, instead of
        // one query for each printed row. Both dates are inclusive and go in as parameters.
        const Text_Lines sql{
            "select A.DS_SHIPMENT_TRANS,SUM(SHIPMENT.SHIPMENT_AMOUNT) as SHIPMENT_AMOUNT",
            "From &DS_SHIPMENT_TRANS_DETAIL_TBL A, &DS_SHIPMENT_TBL SHIPMENT",
            "Where A.DS_SHIPMENT=SHIPMENT.DS_SHIPMENT",
            "  And A.TRANS_DATE >= :FROM_DATE And A.TRANS_DATE <= :TO_DATE",
            "  And A.TRANS_TYPE =\"DS_SHIPMENT_PAYMENT\"",
            "Group By A.DS_SHIPMENT_TRANS Order By A.DS_SHIPMENT_TRANS"};
        O_Flds params;
        params.Add_Text_Fld("FROM_DATE", form.Query_Form()->Criteria_Text("FROM_DATE"));
        params.Add_Text_Fld("TO_DATE", form.Query_Form()->Criteria_Text("TO_DATE"));
        O_Data_Table rows;
        // A result other than 0 means the read failed; the map then stays empty and each document
        // prints 0.
        if (Fast_Sql_To_Data_Table_Params(form.session_id(), sql, &params, rows) != 0) return;
        // The document number is trimmed here and again at the lookup; trimming on one side only
        // would make padded numbers miss their sum.
        for (int row = 0; row < rows.Rows_Count(); ++row)
            F_Paid[Trim_Text(rows.Get_Cell_AsText("DS_SHIPMENT_TRANS", row))] =
                Text_To_Num(rows.Get_Cell_AsText("SHIPMENT_AMOUNT", row));
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        Receiver_Grouped_Hooks::Table_Events(form, table);
        table.Before_Print_Row = [this, &table](T_Logic&) {
            const auto it = F_Paid.find(Trim_Text(table.Current_Field_Text("DS_SHIPMENT_TRANS")));
            // Assigned for a missing document too, otherwise the row would repeat the amount of
            // the row before it.
            F_Row_Paid = it != F_Paid.end() ? it->second : 0;
        };
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (!Same_Text(column.Id(), "SHIPMENT_AMOUNT")) return false;
        value.set_AsNum(F_Row_Paid);
        return true;
    }

private:
    std::map<std::string, long double> F_Paid;  // by payment document
    long double F_Row_Paid = 0;
};

// Zone summary: the ticked status boxes choose the statuses counted, each bound; none ticked
// counts nothing.
class Zone_Summary_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    // The dates start at this month's first day.
    void Query_Start(TQ_Declared_Pair& form) override {
        T_Shipment_Enquiry_Hooks::Query_Start(form);
        if (O_Control* from = form.Criteria("FROM_DATE"))
            from->set_AsText(Today_Date_Text().substr(0, 8) + "01");
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        T_Sql_Fragment filter;
        std::string any;
        // Each pair joins a check box to the status code it stands for; a further status needs a
        // box on the form and a pair here.
        for (const auto& [box, status] :
             {std::pair{"SHIPMENT_STATUS_DISCOUNT", "1"}, std::pair{"SHIPMENT_STATUS_COUNTED", "2"},
              std::pair{"SHIPMENT_STATUS_RETURN", "6"}}) {
            if (Trim_Text(form.Criteria_Text(box)) != "1") continue;
            if (!any.empty()) any += " OR ";
            // Add binds the code and returns the text that refers to it in the SQL. With the first
            // two boxes ticked the filter reads "and ((status = first) OR (status = second))", and
            // the outer brackets keep the OR from loosening the query's other conditions.
            any += "(DS_SHIPMENT.SHIPMENT_STATUS =" + filter.params.Add(IS_TEXT, status) + ")";
        }
        // With no box ticked an empty fragment would count every status, so the filter asks for a
        // code that no shipment is expected to carry.
        filter.sql = any.empty()
                         ? "and DS_SHIPMENT.SHIPMENT_STATUS =" + filter.params.Add(IS_TEXT, "XXXX")
                         : "and (" + any + ")";
        form.Set_Fragment("STATUS_FILTER", std::move(filter));
    }
};

// Shipments delivered more than once: paid shipments are left out.
class Multi_Delivered_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    Multi_Delivered_Hooks() : T_Shipment_Enquiry_Hooks({Shipment_Status}) {}

    void Before_Fire(TQ_Declared_Pair& form) override {
        T_Sql_Fragment filter;
        // In SQL a comparison with NULL is not true, so shipments without a status are left out
        // along with the paid ones.
        filter.sql = "and A.SHIPMENT_STATUS <> " + filter.params.Add(IS_TEXT, "4");
        form.Set_Fragment("STATUS_FILTER", std::move(filter));
    }
};

// The list box criterion of the id; none when absent.
O_PreListBox* List(TQ_Declared_Pair& form, const std::string& id) {
    // A criterion that exists but is another kind of control gives null too, so callers test the
    // result before using it.
    return dynamic_cast<O_PreListBox*>(form.Criteria(id));
}
// Shipment list: statuses and preparation states chosen by moving them between lists, the
// order given by the order of a list, and the print state by two boxes; every chosen code goes
// in bound.
class Shipment_List_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        T_Shipment_Enquiry_Hooks::Query_Start(form);
        // Each entry holds the code and then its Arabic and English captions; the codes are what
        // Before_Fire compares with A.SHIPMENT_STATUS, so they must match the stored values.
        Start_Status_List_Choice(form,
                                 {{"0", {"بدون", "Normal"}},
                                  {"1", {"تم حساب الخصم", "Calc Discount"}},
                                  {"2", {"تم عد الطرود", "Count the packages"}},
                                  {"3", {"تم التسليم", "Deleived"}},
                                  {"4", {"تم السداد", "Paid"}}},
                                 Moving_Choice("STATUS_LIST", "STATUS_SELECTED_LIST", "status"));
        Start_Status_List_Choice(form,
                                 {{"10", {"جديدة", "New"}},
                                  {"20", {"جاهز للمراجعة", "ready to review"}},
                                  {"30", {"جاهز للتحضير", "ready to prepare"}}},
                                 Moving_Choice("PREPARE_LIST", "PREPARE_SELECTED_LIST", "prepare"));
        if (O_PreListBox* order = List(form, "ORDER_BY_LIST")) {
            // Cleared first, so that items already in the list are not doubled by the filling
            // below.
            order->Clear_list();
            // Each code is the SQL column itself, stored with the item and read back in
            // Before_Fire. A column added here must also be added to Is_Order_Column, or choosing
            // it has no effect on the order.
            for (const auto& [code, a, l] :
                 {std::tuple{"A.DS_SHIPMENT", "رقم الشحنة", "Shipment ID"},
                  {"A.DOC_DATE", "التاريخ", "Date"},
                  {"A.SHIPMENT_STATUS", "الحالة", "Status"},
                  {"A.PREPARE_STATUS", "حالة التحضير", "Prepare Status"}})
                order->Add_Item(a, l, code, code);
        }
        // The dates start at today.
        for (const char* id : {"FROM_DATE", "TO_DATE"})
            if (O_Control* date = form.Criteria(id)) date->set_AsText(Today_Date_Text());
    }
    void Button_Click(TQ_Declared_Pair& form, std::string_view id) override {
        O_PreListBox* order = List(form, "ORDER_BY_LIST");
        if (order == nullptr) return;
        // The position is read before the move, because the new highlight is worked out from it.
        const int at = order->Selected_Item();
        const bool up = Same_Text(id, "Up_Btn");
        if (!up && !Same_Text(id, "Down_Btn")) return;
        // Nothing happens without a selection, for the first item going up or for the last going
        // down. In a list of four, position 3 going down stops here since 3 + 1 >= 4.
        if (at < 0 || (up && at == 0) || (!up && at + 1 >= order->Items_Count())) return;
        // The moved item stays highlighted.
        Move_Selected_List_Item(*order, up ? '1' : '0');
        order->set_Selected_Item(up ? at - 1 : at + 1);
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        T_Sql_Fragment order;
        std::string captions;
        if (O_PreListBox* list = List(form, "ORDER_BY_LIST")) {
            // The list is read from top to bottom, so its first item becomes the leading sort
            // column. The captions are gathered in the same pass and describe the same order.
            for (int i = 0; i < list->Items_Count(); ++i) {
                const std::string code = list->Get_Buffer_Item(i);
                // Only the fixed columns of the list order the rows.
                if (!Is_Order_Column(code)) continue;
                if (!order.sql.empty()) order.sql += ",";
                order.sql += code;
                if (!captions.empty()) captions += ", ";
                captions += list->Language() == ARABIC ? list->Get_AItem(i) : list->Get_LItem(i);
            }
        }
        // An absent list, or one without a usable column, would leave ORDER BY with nothing after
        // it, so the shipment number steps in; the captions then stay empty.
        if (order.sql.empty()) order.sql = "A.DS_SHIPMENT";
        form.Set_Fragment("ORDER_BY", std::move(order));
        if (O_Control* shown = form.Criteria("ORDERED_BY_TEXT")) shown->set_AsText(captions);
        form.Set_Fragment(
            "STATUS_FILTER",
            Status_List_Filter("A.SHIPMENT_STATUS", Chosen_Statuses(form, "STATUS_SELECTED_LIST")));
        form.Set_Fragment(
            "PREPARE_FILTER",
            Status_List_Filter("A.PREPARE_STATUS", Chosen_Statuses(form, "PREPARE_SELECTED_LIST")));
        T_Sql_Fragment print;
        // With neither box ticked the fragment stays empty and the print state does not limit the
        // rows.
        if (Trim_Text(form.Criteria_Text("PRINTED")) == "1")
            print.sql = "and ( A.DETAILED=" + print.params.Add(IS_TEXT, "P") + " )";
        // NULL has to be named separately, because "<>" is not true for NULL and shipments never
        // marked would otherwise be missing from the unprinted ones.
        if (Trim_Text(form.Criteria_Text("NOT_PRINTED")) == "1")
            print.sql += " and (A.DETAILED <> " + print.params.Add(IS_TEXT, "P") +
                         " OR A.DETAILED  IS NULL)";
        form.Set_Fragment("PRINT_FILTER", std::move(print));
    }
    // The rows are numbered from 1; the status group is hidden.
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        // The callback adds one before the row prints, so starting from 0 gives the first row
        // number 1.
        F_Row_No = 0;
        table.Before_Print_Row = [this](T_Logic&) { ++F_Row_No; };
        for (int i = 0; i < table.Group_Count(); ++i)
            if (O_Rep_Group* group = table.Get_Group(i); Same_Text(group->Id(), "STATUS_GROUP"))
                group->Hide_Item();
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (!Same_Text(column.Id(), "ROW_NO")) return false;
        value.set_AsNum(F_Row_No);
        return true;
    }

private:
    // The order codes are joined into the SQL text and cannot be bound, so only an exact match,
    // including letter case, with one of these columns is let through.
    static bool Is_Order_Column(const std::string& code) {
        for (const char* c :
             {"A.DS_SHIPMENT", "A.DOC_DATE", "A.SHIPMENT_STATUS", "A.PREPARE_STATUS"})
            if (code == c) return true;
        return false;
    }
    // A choice whose items move between the lists, its buttons named after the prefix.
    static T_Status_Choice_Ids Moving_Choice(const char* offered, const char* chosen,
                                             const std::string& prefix) {
        // The closing true makes the items move between the lists; the weight review passes false
        // there and copies them instead.
        return {offered,
                chosen,
                prefix + "_Sel_Btn",
                prefix + "_Sel_All_Btn",
                prefix + "_Un_Sel_Btn",
                "",
                prefix + "_Un_Sel_All_Btn",
                true};
    }
    int F_Row_No = 0;
};

// Weight review: statuses chosen by copying them into the chosen list (each bound); rows whose
// weight difference lies outside the bounds (0 not limiting) are not printed; the last weighing
// and items review of each shipment give its weighing time and users.
class Weight_Review_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    Weight_Review_Hooks() : T_Shipment_Enquiry_Hooks({Shipment_Status}) {}

    // The statuses offered leave out the first one and "1" (no shipment is weighed before);
    // "Cancel" takes a chosen one back.
    void Query_Start(TQ_Declared_Pair& form) override {
        T_Shipment_Enquiry_Hooks::Query_Start(form);
        std::vector<T_Status_Entry> statuses;
        for (const T_Shipment_Code_Text& status : Shipment_Status_List())
            statuses.push_back(
                {std::string(status.Code), {std::string(status.AText), std::string(status.LText)}});
        // Erasing the first element of an empty vector is undefined behaviour, hence the test.
        if (!statuses.empty()) statuses.erase(statuses.begin());
        std::erase_if(statuses, [](const T_Status_Entry& s) { return s.Code == "1"; });
        Start_Status_List_Choice(form, statuses,
                                 {"status_List", "status_Selected_List", "status_Sel_Btn",
                                  "status_Sel_All_Btn", "O_UserBtn1", "", "", false});
    }
    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("STATUS_FILTER",
                          Status_List_Filter("DS_SHIPMENT.SHIPMENT_STATUS",
                                             Chosen_Statuses(form, "status_Selected_List")));
    }
    void Report_Start(TR_Declared_Pair& form) override {
        // A bound of 0 counts as not set. With 0 and 2, for example, a difference of -5 still
        // prints because only the upper bound is applied.
        F_From_Diff = Text_To_Num(form.Query_Form()->Criteria_Text("FROM_DIFF"));
        F_To_Diff = Text_To_Num(form.Query_Form()->Criteria_Text("TO_DIFF"));
        // Read once for the whole report; it replaces the field's starting 0.5 before the rows use
        // it.
        F_Packing_Unit_Weight = Get_Packing_Weight();
        // The review's many columns print across the page.
        if (TRep_Config* config = form.Rep_Config_Class())
            config->set_Page_Orientation(poLandscape);
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        const std::string session = form.session_id();
        table.Before_Print_Row = [this, &table, session](T_Logic& printed) {
            // Cleared for each row, so a shipment without a weighing or review does not show the
            // time and users of the shipment before it.
            F_Weight_Time.clear();
            F_Weight_User_Name.clear();
            F_Rev_User_Name.clear();
            // The packing is taken off as well as the actual weight: 12 against 10 with 2 packings
            // of 0.5 gives 12 - 10 - 1 = 1.
            F_Diff = Text_To_Num(table.Current_Field_Text("GUID_WEIGHT")) -
                     Text_To_Num(table.Current_Field_Text("ACTUAL_WEIGHT")) -
                     Text_To_Num(table.Current_Field_Text("NO_OF_PACKING")) * F_Packing_Unit_Weight;
            // The bounds themselves are accepted: with 0.5 and 3, differences of 0.5 and 3 print,
            // while 0.4 and 3.2 do not.
            if ((F_From_Diff != 0 && F_Diff < F_From_Diff) ||
                (F_To_Diff != 0 && F_Diff > F_To_Diff)) {
                printed = Logic_False;
                // Leaving here spares a row that will not print the weighing, review and user
                // reads below.
                return;
            }
            const std::string shipment = table.Current_Field_Text("DS_SHIPMENT");
            O_Flds weighing;
            // A result of 0 means the record was read; otherwise the time and the user stay empty
            // and the row still prints.
            if (Get_Shipment_Last_Weighing(session, shipment, weighing) == 0) {
                F_Weight_Time = weighing.get_text("ADD_TIME");
                F_Weight_User_Name = User_Name(session, weighing.get_text("USER_ID"));
            }
            O_Flds review;
            if (Get_Shipment_Item_Review(session, shipment, review) == 0)
                F_Rev_User_Name = User_Name(session, review.get_text("USER_ID"));
        };
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (Same_Text(column.Id(), "DIFF_WEIGHT"))
            value.set_AsNum(F_Diff);
        else if (Same_Text(column.Id(), "ADD_TIME"))
            value.set_AsText(F_Weight_Time);
        else if (Same_Text(column.Id(), "WEIGHT_USER"))
            value.set_AsText(F_Weight_User_Name);
        else if (Same_Text(column.Id(), "REV_ITEMS_USER"))
            value.set_AsText(F_Rev_User_Name);
        else
            return false;
        return true;
    }

private:
    // Turns a user id into the ANAME text, whichever language is printed. The names and the values
    // of the condition are parallel lists split by semicolons, so "U" goes with OBJ_TYPE and the
    // id with USER_ID. A blank id gives an empty name without a read.
    static std::string User_Name(const std::string& session, const std::string& user) {
        std::string name;
        if (!Trim_Text(user).empty())
            Get_Fld_Text(session, "S_USER_TBL", "OBJ_TYPE;USER_ID", name, "ANAME", "U;" + user);
        return name;
    }
    long double F_From_Diff = 0;
    long double F_To_Diff = 0;
    long double F_Packing_Unit_Weight = 0.5;
    long double F_Diff = 0;
    std::string F_Weight_Time;
    std::string F_Weight_User_Name;
    std::string F_Rev_User_Name;
};

// Shipment payment receipts: the difference of paid and shipments' amounts per document, and
// the money counted in the payments of the dates, one row per face value.
class Payment_Receipts_Hooks : public T_Shipment_Enquiry_Hooks {
public:
    void Report_Start(TR_Declared_Pair& form) override {
        // Each start builds a new table and frees the former one, so Table_Events must take its
        // pointer after this has run.
        F_Money = std::make_unique<O_Data_Table>();
        F_Money->Add_Column("SET_NAME", IS_TEXT, "SET_NAME");
        F_Money->Add_Column("SET", IS_NUMBER, "SET");
        F_Money->Add_Column("COUNT", IS_NUMBER, "COUNT");
        F_Money->Add_Column("TOTAL", IS_NUMBER, "TOTAL");
        // Each field is paired with the value of one piece, and the rows print in this order.
        // VISA_AMOUNT is already an amount, so its value of 1 makes the total equal the sum: 350 *
        // 1 = 350.
        static constexpr std::pair<const char*, long double> sets[] = {
            {"VISA_AMOUNT", 1},        {"POUNDS_200", 200}, {"POUNDS_100", 100},
            {"POUNDS_50", 50},         {"POUNDS_20", 20},   {"POUNDS_10", 10},
            {"POUNDS_5", 5},           {"POUNDS_1", 1},     {"POUNDS_HALF", 0.5L},
            {"POUNDS_QUARTER", 0.25L}, {"CENTS", 0.01L}};
        Text_Lines sql;
        std::string select = "select ";
        for (const auto& [field, face] : sets) {
            (void)face;
            // "select " is 7 characters long, so a longer text already holds a field and needs a
            // comma before the next.
            if (select.size() > 7) select += ", ";
            select += std::string("SUM(A.") + field + ") as " + field;
        }
        sql.add(select);
        sql.add("From &DS_PAYMENT_MONEY_TBL A, &DS_SHIPMENT_TRANS_TBL B");
        // The money rows are joined to their payment documents because the date condition is on
        // the document; type and number together identify it.
        sql.add("Where A.TRANS_TYPE=B.TRANS_TYPE And A.DS_SHIPMENT_TRANS=B.DS_SHIPMENT_TRANS");
        sql.add("  And A.TRANS_TYPE=\"DS_SHIPMENT_PAYMENT\"");
        sql.add("  And B.TRANS_DATE >= :FROM_DATE And B.TRANS_DATE <= :TO_DATE");
        O_Flds params;
        params.Add_Text_Fld("FROM_DATE", form.Query_Form()->Criteria_Text("FROM_DATE"));
        params.Add_Text_Fld("TO_DATE", form.Query_Form()->Criteria_Text("TO_DATE"));
        O_Flds sums;
        // Without payments the sums are NULL, and a failed read leaves them out: every count
        // then prints as 0.
        Get_Sql_Rec(form.session_id(), sql, &params, sums);
        for (const auto& [field, face] : sets) {
            // The call's result less one is used as the index of the row just added.
            const int row = F_Money->Add_Empty_Row() - 1;
            const long double count = Text_To_Num(sums.get_text(field));
            F_Money->Set_Cell_AsText("SET_NAME", row,
                                     Same_Text(field, "VISA_AMOUNT") ? "فيزا" : Num_To_Text(face));
            F_Money->Set_Cell_AsNum("SET", row, face);
            F_Money->Set_Cell_AsNum("COUNT", row, count);
            // Three notes of 200 give 600, and a CENTS count of 25 gives 0.25.
            F_Money->Set_Cell_AsNum("TOTAL", row, face * count);
        }
    }
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override {
        T_Shipment_Enquiry_Hooks::Table_Events(form, table);
        // The table only borrows the rows: F_Money keeps owning them and must live until the
        // report has printed.
        if (Same_Text(table.Id(), "SETS_Table")) table.Data_Table = F_Money.get();
        // Column_Value is not told which table it serves, so the receipts table is remembered here
        // for reading its current row.
        if (Same_Text(table.Id(), "DATA_TABLE")) F_Receipts = &table;
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        if (!Same_Text(column.Id(), "DIFFERENCE_AMOUNT")) return false;
        if (F_Receipts == nullptr) return false;
        // Paid less owed: 480 paid for shipments of 500 gives -20, and an overpayment comes out
        // positive.
        value.set_AsNum(Text_To_Num(F_Receipts->Current_Field_Text("PAID_AMOUNT")) -
                        Text_To_Num(F_Receipts->Current_Field_Text("SHIPMENTS_AMOUNT")));
        return true;
    }

private:
    std::unique_ptr<O_Data_Table> F_Money;  // the money rows the sets table prints
    o_rep_table* F_Receipts = nullptr;
};

}  // namespace

// Each query form id is tied to a factory that makes a new hooks object, so row numbers, sums and
// bounds kept in fields are not shared between objects. An enquiry with its own behaviour needs
// its class and an entry here.
void Register_Shipment_Enquiry_Hooks() {
    const auto plain = [] { return std::make_unique<T_Shipment_Enquiry_Hooks>(); };
    for (const char* id : {"Q_DS_INV_WITH_NO_SHIPMENT", "Q_DS_INV_NOT_IN_SHIPMENT_MONTH",
                           "Q_DS_SHIPMENT_COMP_ITEMS"})
        Register_Pair_Hooks(id, plain);
    // The column has the usual id, but this query delivers the status and the amounts in fields
    // with the INV_ prefix, so the shared Shipment_Status description does not fit.
    Register_Pair_Hooks("Q_DS_ST_ISSUE_SHIPMENT", [] {
        return std::make_unique<T_Shipment_Enquiry_Hooks>(std::vector<T_Shipment_Status_Column>{
            {"SHIPMENT_STATUS", "INV_SHIPMENT_STATUS", "INV_SHIPMENT_AMOUNT",
             "INV_SHIPMENT_PAID_AMOUNT"}});
    });
    Register_Pair_Hooks("Q_DS_SHIPMENT_COMP_RSV_ITEMS", [] {
        return std::make_unique<T_Shipment_Enquiry_Hooks>(
            std::vector<T_Shipment_Status_Column>{Shipment_Status});
    });
    Register_Pair_Hooks("Q_DS_SHIPMENT_DISTR_DLV",
                        [] { return std::make_unique<Distributor_Deliveries_Hooks>(); });
    // No class of its own is needed here: the check box, the two order texts and the status column
    // are all that set this enquiry apart.
    Register_Pair_Hooks("Q_DS_SHIPMENT_RCV_TRANS", [] {
        return std::make_unique<Receiver_Grouped_Hooks>(
            "Group_by_receiver", "A.RECEIVER", "A.TRANS_DATE",
            std::vector<T_Shipment_Status_Column>{Shipment_Status});
    });
    Register_Pair_Hooks("Q_DS_SHIPMENT_MONEY",
                        [] { return std::make_unique<Payment_Money_Hooks>(); });
    Register_Pair_Hooks("Q_DS_ZONE_SUMMARY", [] { return std::make_unique<Zone_Summary_Hooks>(); });
    Register_Pair_Hooks("Q_DS_MULTI_DLV_SHIPMENT",
                        [] { return std::make_unique<Multi_Delivered_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_COMP_DLV_ITEMS",
                        [] { return std::make_unique<Company_Delivered_Items_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_ITEMS_REVIEW",
                        [] { return std::make_unique<Weight_Review_Hooks>(); });
    Register_Pair_Hooks("Q_DS_Shipment_Payment",
                        [] { return std::make_unique<Payment_Receipts_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_LIST",
                        [] { return std::make_unique<Shipment_List_Hooks>(); });
}

}  // namespace qzv
