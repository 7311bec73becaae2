// The sales order enquiries' hooks.
#include "reports/catalogue/desktop/sales_orders_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/sales_orders.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Turns the chosen ORDER_STATUS into condition text just before the query fires; it keeps no state
// of its own.
class Order_Items_Summary_Hooks : public T_Pair_Hooks {
public:
    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("STATUS_FILTER",
                          {Order_Items_Status_Filter(form.Criteria_Text("ORDER_STATUS")), {}});
    }
};

// F_Lists holds the "for" choice and the grouping order. Before_Fire turns them, with the status,
// type, dates and advanced conditions, into fragments of the query; Report_Start then builds the
// groups from the same order, and Column_Value works out the tax, status and bulk columns from the
// current row.
class Order_Trans_Hooks : public T_Pair_Hooks {
public:
    // F_Lists is the first member, so Settings runs before the other members are initialised. It
    // may store this in its callback but must not read those members.
    Order_Trans_Hooks() : F_Lists(Settings()) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // Set before the lists start, so that a change they report while starting already finds
        // the form whose title it sets.
        F_Form = &form;
        F_Lists.Start(form);
        Bind_Adv_Selection(
            form, Text_Lines({"SA_SA_ORDER;SA_SA_ORDER.DOC_ID", "DS_DISTR;SA_SA_ORDER.DISTR_ID",
                              "DS_SHIPMENT_COMP;SA_SA_ORDER.DS_SHIPMENT_COMP",
                              "DS_SHIPMENT_PLACE;SA_SA_ORDER.DS_SHIPMENT_PLACE",
                              "DS_SHIPMENT_RECEIVER;DS_SHIPMENT.RECEIVER",
                              "DS_SHIPMENT;DS_SHIPMENT.DS_SHIPMENT"}));
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("FIELD_FILTER", F_Lists.Chosen_Range_Filter(form));
        // Status and order type are combined into one condition, so both choices share this single
        // fragment.
        form.Set_Fragment("STATUS_FILTER",
                          {Order_Trans_Status_Filter(form.Criteria_Text("ORDER_STATUS"),
                                                     form.Criteria_Text("ORDER_TYPE")),
                           {}});
        // The rows are sorted by the same entries that Report_Start groups by. If the two
        // differed, a group's rows would no longer stand together and its heading would repeat.
        form.Set_Fragment("ORDER_BY", {Order_Trans_Order_By(F_Lists.Order_Entries()), {}});
        form.Set_Fragment("EXTRA_FILTER", {Adv_Selection_Filter(form), {}});
        form.Set_Fragment("DATE_FILTER", Order_Trans_Date_Filter(form.Criteria_Text("FROM_DATE"),
                                                                 form.Criteria_Text("TO_DATE")));
    }

    void Report_Start(TR_Declared_Pair& report) override {
        // Dereferenced without a test: the report must have its query form.
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        F_Order = F_Lists.Order_Entries();
        // Read once per report, so all rows are taxed at the same percentage; zero hides both tax
        // columns below.
        F_Tax_Percent = Get_SA_Params().Num("DS_INV_TAX_PERCENT");
        // The advanced conditions stand in EXTRA_FILTER already.
        Start_For_Report(report, form);
        // Kept for Column_Value and the group captions. When the report has no such table it
        // becomes null, and Column_Value then declines every column.
        F_Table = report.Table("DATA_TABLE");
        if (F_Table == nullptr) return;
        F_Table->disable_prefix = Logic_True;
        for (const char* id : {"TAX_AMOUNT", "TOTAL_AFTER_TAX"})
            if (O_Rep_Column* c = F_Table->Column(id))
                F_Tax_Percent == 0 ? c->Hide_Item() : c->Show_Item();
        // Both callbacks index F_Order by group number and read the table's current row, so
        // F_Order must stay unchanged while the report prints.
        Bind_Entry_Groups(
            *F_Table, "", F_Order,
            [this](int i) { return F_Table->Current_Field_Text(F_Order[i].Field); },
            [this](int i, T_Language side) { return Group_Caption(i, side); });
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Table == nullptr) return false;
        const std::string id = Upper_Text(column.Id());
        if (id == "TAX_AMOUNT" || id == "TOTAL_AFTER_TAX") {
            // Tax and total come from one calculation on the row's NET_TOTAL; each column passes
            // its own number of decimals.
            const T_Order_Tax tax = Order_Tax(Text_To_Num(F_Table->Current_Field_Text("NET_TOTAL")),
                                              F_Tax_Percent, column.Decimals);
            value.set_AsNum(id == "TAX_AMOUNT" ? tax.Tax : tax.Total);
        } else if (id == "ORDER_STATUS") {
            // The text is derived from the row's CLOSEDFLAG, not from the status chosen on the
            // form.
            const T_Pair_Text text = Order_Status_Text(F_Table->Current_Field_Text("CLOSEDFLAG"));
            value.set_AsText(side == ARABIC ? text.A : text.L);
        } else if (id == "IS_BULK") {
            const std::string mark = Order_Bulk_Mark(F_Table->Current_Field_Text("ADELIVERY"));
            // An order without a mark is declined here rather than given an empty text.
            if (mark.empty()) return false;
            value.set_AsText(mark);
        } else
            return false;
        return true;
    }

private:
    T_For_Order_Settings Settings() {
        T_For_Order_Settings s;
        s.Dicts = Order_Trans_For_Dicts();
        s.Obj_Dicts = Order_Trans_Obj_Dicts();
        s.None_Entry = true;
        // F_Form is null until Query_Start, so a change reported earlier leaves the title alone.
        s.On_For_Change = [this](const T_Order_Entry& chosen) {
            if (F_Form != nullptr) Set_Report_Title(*F_Form, Order_Trans_Title(chosen.Text));
        };
        return s;
    }

    // The entry's caption, the row's code and the name the query gives it; none without the
    // dictionary.
    std::string Group_Caption(int i, T_Language side) const {
        const T_Order_Entry& e = F_Order[i];
        const O_Dict* dict = Get_Dict_By_Id(F_Session, e.Dict_Id);
        if (dict == nullptr) return {};
        // The names are read from columns called after the dictionary: an entry with Dict_Id
        // DS_DISTR needs DS_DISTR_ANAME and DS_DISTR_LNAME in the query. The result reads like
        // "Caption : 15   Name".
        return (side == ARABIC ? e.Text.A : e.Text.L) + " : " +
               F_Table->Current_Field_Text(dict->AFld_Name()) + "   " +
               F_Table->Current_Field_Text(e.Dict_Id + (side == ARABIC ? "_ANAME" : "_LNAME"));
    }

    T_For_Order_Lists F_Lists;
    TQ_Declared_Pair* F_Form = nullptr;
    // Borrowed from the report and set anew by each Report_Start.
    o_rep_table* F_Table = nullptr;
    std::string F_Session;
    std::vector<T_Order_Entry> F_Order;
    long double F_Tax_Percent = 0;
};

}  // namespace

void Register_Sales_Orders_Hooks() {
    // Each query has its own hooks class, registered under the query's id and created anew on each
    // call of its factory.
    Register_Pair_Hooks("Q_DS_SALES_ORDER_ITEMS_SUMMARY",
                        [] { return std::make_unique<Order_Items_Summary_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SALES_ORDER_TRANS",
                        [] { return std::make_unique<Order_Trans_Hooks>(); });
}

}  // namespace qzv
