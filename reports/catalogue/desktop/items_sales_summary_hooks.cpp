// The items sales summary's hooks.
#include "reports/catalogue/desktop/items_sales_summary_hooks.h"

#include <memory>
#include <string>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/sales_obj_figures.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Only a trimmed "1" counts as checked; anything else, empty included, is off.
bool items_sum_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The list query supplies only the items. Report_Start stores the choices, the row event computes
// the item's figures into F_Data_Record, and Column_Value then reads them from there, so the three
// depend on running in that order.
class Items_Sales_Summary_Hooks : public T_Sales_Enquiry_Base_Hooks {
public:
    // The base class prepares its part first, then the date filter is added.
    void Before_Fire(TQ_Declared_Pair& form) override {
        T_Sales_Enquiry_Base_Hooks::Before_Fire(form);
        // With sales only, the items sold in the date range; the dates bound. The alias is
        // written as the list query spells it: MariaDB tells aliases apart by case.
        T_Sql_Fragment filter;
        // Unchecked, the filter stays empty and items without sales in the range are listed as
        // well.
        if (items_sum_checked(form, "Sales_Flag"))
            filter.sql =
                "And INV.DOC_DATE >= " +
                filter.params.Add_Named("DF_FROM", IS_DATE, form.Criteria_Text("FROM_DATE")) +
                " And INV.DOC_DATE <= " +
                filter.params.Add_Named("DF_TO", IS_DATE, form.Criteria_Text("TO_DATE"));
        // Set even when empty, so that clearing the box also removes the filter left by an earlier
        // run.
        form.Set_Fragment("DATE_FILTER", std::move(filter));
    }

    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        F_Session = form.session_id();
        F_Sales_Only = items_sum_checked(*q, "Sales_Flag");
        // The two options are kept as the characters '1' and '0', the form in which they are
        // passed to Calc_Sales_Summary.
        F_Qty_Flag = items_sum_checked(*q, "Use_Qty2") ? '1' : '0';
        F_Price_After_Tax = items_sum_checked(*q, "PRICE_AFTER_TAX") ? '1' : '0';
        F_From_Date = q->Criteria_Text("FROM_DATE");
        F_To_Date = q->Criteria_Text("TO_DATE");
        // The enquiry's extra conditions are kept so that each item's figures are computed under
        // them too.
        F_Extra_Where = form.Extra_Where();
        if (o_rep_table* table = form.Table("Data_Table"))
            if (O_Rep_Column* free_qty = table->Column("FREE_QTY")) free_qty->Hide_Item();
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        table.Before_Print_Row = [this, &table](T_Logic& print) {
            // A fresh copy for each row. Adding to the stored lines would pile up one ITEM_ID
            // condition per row, and from the second item on they would contradict each other.
            Text_Lines conditions = F_Extra_Where;
            conditions.add("INV_IT.ITEM_ID=" +
                           Sql_Text_Literal(Trim_Text(table.Current_Field_Text("ITEM_ID"))));
            Calc_Sales_Summary(F_Session, F_From_Date, F_To_Date, F_Data_Record, F_Price_After_Tax,
                               F_Qty_Flag, 0, &conditions);
            // Both figures must be zero for the row to be dropped; zero quantity with a sales
            // amount left over still prints.
            if (F_Sales_Only && F_Data_Record.Quantity == 0 && F_Data_Record.Total_Sales == 0)
                print = Logic_False;
        };
    }

    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        long double number = 0;
        // Tells whether the id is a known figure with a value, and puts that value in number. The
        // average discount needs both answers, so the call comes before its case.
        const bool has_value = Sales_Figure_Column_Value(F_Data_Record, id, number);
        // The average discount is a text: it has no value without sales.
        if (id == "AVARAGE_DIS") {
            // With a value of 12.34567 the column shows it rounded to three decimals, 12.346.
            // Without one it is a blank text, and the column still counts as answered.
            value.set_AsText(has_value ? Format_Num_Decimals(3, false, Round_Num(3, number))
                                       : std::string());
            return true;
        }
        if (!has_value) return false;
        value.set_AsNum(number);
        return true;
    }

protected:
    // The order is the list query's own; the run only passes the extra lines on.
    void Prepare_Order_Options(TQ_Declared_Pair&) override {}

private:
    std::string F_Session, F_From_Date, F_To_Date;
    bool F_Sales_Only = true;
    char F_Qty_Flag = '0';
    char F_Price_After_Tax = '0';
    Text_Lines F_Extra_Where;
    // The figures of the current row only, computed again for the next one.
    SA_Sales_Info F_Data_Record;
};

}  // namespace

// Registered through a factory, so each object made starts with its own figures and choices.
void Register_Items_Sales_Summary_Hooks() {
    Register_Pair_Hooks("Q_SALES_ITEMS_SUM",
                        [] { return std::make_unique<Items_Sales_Summary_Hooks>(); });
}

}  // namespace qzv
