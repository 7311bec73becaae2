// The users, monthly sales and daily sales summary pairs' hooks.
#include "reports/catalogue/desktop/user_sales_summaries_hooks.h"

#include <memory>
#include <string>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/user_sales_summaries.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Supplies the computed figures of three sales summaries. The users summary reads the invoice kind
// once, points its columns at cash or credit fields, leaves out rows its amounts test rejects and
// works out net and total from the current row. The period summaries, by month or by day, start
// from an opening total, add each row before it prints and hand out the running totals. Both need
// Table_Events to have stored the table before columns are computed; without a table this helper
// reads zero.
long double summary_row_num(const o_rep_table* table, const char* name) {
    return table != nullptr ? Text_To_Num(table->Current_Field_Text(name)) : 0;
}

class User_Summary_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // An installation with its own service centre reports on that centre only.
        const std::string centre = Trim_Text(Get_SA_Params().Text("DEF_SL_LOC"));
        // With no centre set, the range stays open to the user.
        if (centre.empty()) return;
        for (const char* id : {"FROM_LOC_ID", "TO_LOC_ID"})
            if (O_Control* c = form.Criteria(id)) {
                c->set_AsText(centre);
                // Both ends hold the same centre and are locked, so the range cannot be widened on
                // the form.
                c->set_Enabled(false);
            }
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // The filter and the report's F_Credit both come from Credit, so the rows fetched and the
        // columns shown agree on the kind of invoice.
        form.Set_Fragment("USER_INV_FILTER", {User_Inv_Filter(Credit(form)), {}});
    }

    void Report_Start(TR_Declared_Pair& report) override {
        F_Credit = Credit(*report.Query_Form());
        o_rep_table* table = report.Table("REP_TABLE");
        if (table == nullptr) return;
        // Each report column with the field it reads for cash and for credit.
        const struct {
            const char* column;
            const char* cash;
            const char* credit;
        } fields[] = {{"INV_AMOUNT", "CASH_AMOUNT", "CREDIT_AMOUNT"},
                      {"RET_INV_AMOUNT", "RET_CASH_AMOUNT", "RET_CREDIT_AMOUNT"},
                      {"INV_COUNT", "CASH_INV_COUNT", "CREDIT_INV_COUNT"},
                      {"RET_INV_COUNT", "RET_CASH_INV_COUNT", "RET_CREDIT_INV_COUNT"}};
        for (const auto& f : fields)
            if (O_Rep_Column* c = table->Column(f.column))
                c->Fld_Name_Arab = c->Fld_Name_Latin = F_Credit ? f.credit : f.cash;
        // These columns have a part only in the cash figures, so they are hidden for credit and
        // shown again for cash.
        for (const char* id : {"BONUS_AMOUNT", "NET_INV_AMOUNT", "PAYMENT_AMOUNT"})
            if (O_Rep_Column* c = table->Column(id))
                c->set_Item_Mode(F_Credit ? imHidden : imVisible);
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        F_Table = &table;
        // Both kinds' amounts go to the test whatever F_Credit says; a row that fails it is not
        // printed.
        table.Before_Print_Row = [this](T_Logic& print) {
            const T_User_Summary_Amounts amounts = {summary_row_num(F_Table, "DISTR_PAID_AMOUNT"),
                                                    summary_row_num(F_Table, "CASH_AMOUNT"),
                                                    summary_row_num(F_Table, "CREDIT_AMOUNT"),
                                                    summary_row_num(F_Table, "RET_CASH_AMOUNT"),
                                                    summary_row_num(F_Table, "RET_CREDIT_AMOUNT"),
                                                    summary_row_num(F_Table, "PAYMENT_AMOUNT")};
            if (!User_Summary_Listed(amounts)) print = Logic_False;
        };
    }

    // Fills NET_INV_AMOUNT and TOTA_AMOUNT and returns false for other columns. Cash 1000 with a
    // bonus of 50 gives a net of 950; for credit the net is the credit amount itself.
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        // The bonus is deducted from cash invoices: the credit figures have no bonus part.
        const long double net = F_Credit ? summary_row_num(F_Table, "CREDIT_AMOUNT")
                                         : summary_row_num(F_Table, "CASH_AMOUNT") -
                                               summary_row_num(F_Table, "BONUS_AMOUNT");
        if (Same_Text(column.Id(), "NET_INV_AMOUNT")) {
            value.set_AsNum(net);
            return true;
        }
        // The id is matched as spelled here, so it must stay the same as the column's declaration.
        if (!Same_Text(column.Id(), "TOTA_AMOUNT")) return false;
        // Cash: a net of 950 less returns of 100 plus payments of 30 gives 880. Credit: a net of
        // 800 less returns of 100 gives 700, with no payments added.
        const long double total = F_Credit ? net - summary_row_num(F_Table, "RET_CREDIT_AMOUNT")
                                           : net - summary_row_num(F_Table, "RET_CASH_AMOUNT") +
                                                 summary_row_num(F_Table, "PAYMENT_AMOUNT");
        value.set_AsNum(total);
        return true;
    }

private:
    static bool Credit(const TQ_Declared_Pair& form) {
        return Trim_Text(form.Criteria_Text("INV_TYPE")) == "1";
    }

    // Set in Report_Start, before the columns and row figures that depend on it.
    bool F_Credit = false;
    const o_rep_table* F_Table = nullptr;
};

// One class serves both period reports; the unit changes only how the opening totals are found.
class DS_Period_Sales_Hooks : public T_Pair_Hooks {
public:
    explicit DS_Period_Sales_Hooks(T_Sales_Summary_Unit unit) : F_Unit(unit) {}

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Periods = Get_Comp_Periods(report.session_id(), "SA");
        // Totals and row data are reset before the opening is read, so a second start does not add
        // to the first one's totals.
        F_Totals = {};
        F_Data = {};
        // Without the periods there is no opening: the running totals begin at zero and MONTH
        // stays blank.
        if (F_Periods != nullptr) Open_Totals(report.session_id(), form);
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        F_Table = &table;
        // The query is remembered when it opens, because the row handler reads the whole row from
        // it and not field by field from the table.
        table.AfterOpenQuery = [this](O_Query& query) { F_Query = &query; };
        table.Before_Print_Row = [this](T_Logic&) {
            // Cleared first, so a row that cannot be read adds empty figures instead of repeating
            // the previous row's.
            F_Data = {};
            if (F_Query != nullptr)
                if (const std::unique_ptr<O_Flds> row = F_Query->Row_To_Flds())
                    Flds_To_Sales_Data(F_Data, *row);
            // Added before the row prints, so the running columns include the row they stand on:
            // an opening of 1000 and rows of 200 and 300 show 1200 and 1500.
            Add_Sales_Summary_Row(F_Data, F_Totals);
        };
        if (O_Rep_Column* average = table.Column("RECRUIT_AVERAGE")) {
            average->Prn_Rep_Sum = Logic_True;
            average->Footer_Draw = Logic_True;
            // The footer average is worked out from the two column totals, since averaging or
            // adding the rows' averages would give another figure. It stays blank if either column
            // is missing or no average can be formed.
            const auto total = [this](O_Value& value) {
                const O_Rep_Column* starts = F_Table->Column("NEW_START");
                const O_Rep_Column* recruits = F_Table->Column("NEW_RECRUITS");
                long double number = 0;
                if (starts != nullptr && recruits != nullptr &&
                    Recruit_Average_Total(starts->Report_Total(), recruits->Report_Total(), number))
                    value.set_AsNum(number);
                else
                    value.set_AsText("");
            };
            average->Rep_Footer_Arabic_Data_Event = total;
            average->Rep_Footer_Latin_Data_Event = total;
        }
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = column.Id();
        if (Same_Text(id, "MONTH")) {
            // The caption comes from the end date of the row's period, so the period number itself
            // is not shown.
            const int period = Text_To_Int(F_Table->Current_Field_Text("PERIOD_NO"));
            value.set_AsText(F_Periods != nullptr ? Sales_Summary_Month_Text(
                                                        F_Periods->End_Date_Of_Period(period), side)
                                                  : std::string());
            return true;
        }
        long double number = 0;
        if (Same_Text(id, "ACCUM_SALES"))
            number = F_Totals.Net_Sales;
        else if (Same_Text(id, "ACCUM_TOTAL"))
            number = F_Totals.Total_Sales;
        else if (Same_Text(id, "ACUUM_COUNT"))
            number = F_Totals.Inv_Count;
        else if (!Sales_Summary_Figure(F_Data, id, number))
            return false;
        value.set_AsNum(number);
        return true;
    }

private:
    // The totals of the unit's rows before the report's first one within its year (monthly)
    // or its period (daily).
    void Open_Totals(const std::string& session, const TQ_Declared_Pair& form) {
        if (F_Unit == ssuMonth) {
            const int from = Text_To_Int(form.Criteria_Text("FROM_PERIOD_NO"));
            const int first = F_Periods->First_Period_Of_The_Year(from);
            // With the year's first period 13 and a start at 16, the opening covers 13 to 15. A
            // start at 13 has nothing before it, so the totals stay at zero.
            if (first < from)
                Sales_Summary_Opening(session, F_Totals, ssuMonth, Format_Period_No(first),
                                      Format_Period_No(from - 1));
            return;
        }
        const std::string from = Trim_Text(form.Criteria_Text("FROM_DATE"));
        const std::string start = F_Periods->Start_Date_Of_Period(F_Periods->Period_Num(from));
        // The dates are compared as text, which relies on texts that sort in date order. For a
        // period starting on 1 March and a report from 10 March, the opening covers 1 to 9 March.
        if (!start.empty() && start < from)
            Sales_Summary_Opening(session, F_Totals, ssuDay, start, Add_Days_To_Date(from, -1));
    }

    T_Sales_Summary_Unit F_Unit;
    // May be null; Open_Totals uses it unchecked, so its caller tests it first.
    const o_periods_basic* F_Periods = nullptr;
    const o_rep_table* F_Table = nullptr;
    const O_Query* F_Query = nullptr;
    T_DS_Sales_Data F_Data;
    // The opening plus the rows printed so far.
    T_Sales_Summary_Totals F_Totals;
};

}  // namespace

void Register_User_Sales_Summaries_Hooks() {
    Register_Pair_Hooks("Q_DS_USER_SUMMARY", [] { return std::make_unique<User_Summary_Hooks>(); });
    // The two sales summaries share the class and differ only in the unit passed here.
    Register_Pair_Hooks("Q_DS_SALES_SUMMARY",
                        [] { return std::make_unique<DS_Period_Sales_Hooks>(ssuMonth); });
    Register_Pair_Hooks("Q_DS_DAILY_SALES_SUMMARY",
                        [] { return std::make_unique<DS_Period_Sales_Hooks>(ssuDay); });
}

}  // namespace qzv
