// The hooks of the reports shaped by code.
#include "reports/catalogue/desktop/coded_reports_hooks.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/distr_activity.h"
#include "reports/catalogue/item_group_sales.h"
#include "reports/catalogue/money_sets_summary.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// "Invalid Data in The Current Field".
constexpr int Msg_Invalid_Procedure = -1108;

// Removes the table's columns but the kept ones.
void remove_coded_columns(o_rep_table& table, std::initializer_list<const char*> kept) {
    // Runs from the last index down, so that removing a column shifts only those already visited.
    // With USER_NO, X and USER_NAME and the first and last kept, index 2 stays, index 1 goes and
    // index 0 still finds USER_NO. An empty kept list removes every column.
    for (int i = table.Column_Count() - 1; i >= 0; --i) {
        bool keep = false;
        for (const char* id : kept) keep = keep || Same_Text(table.Get_Column(i)->Id(), id);
        if (!keep) table.remove_Column_by_index(i);
    }
}

// The money sets summary: the cashiers' rows of the cross table, a column per money set and the
// total last.
class Money_Sets_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // The control is tested first, so a declaration without SL_LOC_ID simply gets no preset.
        if (O_Control* centre = form.Criteria("SL_LOC_ID"))
            centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
    }
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair& q = *form.Query_Form();
        // The same flag goes to Money_Sets_Summary and picks the field name given to
        // Add_Num_Columns_From_Data_Table below, so the figures read and the columns built agree.
        // Text other than "1", an empty one included, gives false.
        const bool counts = Trim_Text(q.Criteria_Text("MONEY_TYPE")) == "1";
        F_Data.Clear();
        Money_Sets_Summary(form.session_id(), q.Criteria_Text("FROM_DATE"),
                           q.Criteria_Text("TO_DATE"), q.Criteria_Text("SL_LOC_ID"), counts,
                           F_Data);
        o_rep_table* table = form.Table("REP_TABLE");
        if (table == nullptr) return;
        // Leaves only the two fixed columns, so the money set columns of an earlier run are gone
        // before new ones are added; otherwise a second run would repeat them.
        remove_coded_columns(*table, {"USER_NO", "USER_NAME"});
        if (O_Rep_Column* name = table->Column("USER_NAME"))
            name->Footer_Caption.Assign("الجماليات", "Totals");
        F_Data.First();
        table->Data_Table = &F_Data;
        table->Footer_Draw = Logic_True;
        table->Add_Num_Columns_From_Data_Table(F_Data, counts ? "" : "S_LOCAL_AMOUNT");
        // Must follow the adding of the money set columns, or the new ones would be missed when
        // the footers of the summed columns are switched on.
        for (O_Rep_Column* column : table->Columns())
            if (column->Summed == Logic_True) column->Footer_Draw = Logic_True;
    }

private:
    // The table keeps this object's address after Report_Start has returned, so the data has to
    // live as long as the hooks and cannot be a local.
    O_Data_Table F_Data;
};

// The distributor activity: the procedure the operator names runs with the criteria as its
// arguments, and its result's fields become the table's columns.
class Distr_Activity_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        if (O_Control* name = form.Criteria("STORED_PROCEDURE_NAME"))
            name->set_AsText("POSTARGETR");
    }
    void Report_Start(TR_Declared_Pair& form) override {
        // The procedure runs before the report does, and its outcome waits in F_Ok. The handler
        // reads the member when the event comes, so a refused or failed call reaches the engine as
        // a false ok.
        F_Ok = Run(form);
        form.Form_Report()->Before_Event = [this](T_Logic& ok) { ok = Bool_To_Logic(F_Ok); };
    }

private:
    // True only when the table exists, the call could be built and the query gave no error. The
    // old columns and data are dropped before the later checks, so a failed run shows nothing of
    // the run before.
    bool Run(TR_Declared_Pair& form) {
        TQ_Declared_Pair& q = *form.Query_Form();
        o_rep_table* table = form.Table("REP_TABLE");
        if (table == nullptr) return false;
        remove_coded_columns(*table, {});
        // Detached before F_Result is cleared, as the table may still point at it from the last
        // run. It is attached again only when the new columns stand.
        table->Data_Table = nullptr;
        F_Result.Clear();
        O_Report* report = form.Form_Report();
        // Goes back to the declared width, because the loop below adds to the current one; without
        // this each further run would widen the report again.
        report->set_ReportWidth(form.Pair().Report.Width);

        // Only criteria present on the form become arguments, in the order of this list. A
        // criterion that is present but empty is still passed, as empty text.
        std::vector<T_Procedure_Arg> args;
        for (const auto& [id, type] : {std::pair<const char*, T_Data_Type>{"ITEM_ID", IS_TEXT},
                                       {"DISTR_ID", IS_TEXT},
                                       {"FROM_DATE", IS_DATE},
                                       {"TO_DATE", IS_DATE}})
            if (q.Criteria(id) != nullptr)
                args.push_back({id, type, Trim_Text(q.Criteria_Text(id))});
        O_DB_Info* db = Get_Module_DB_Info(form.session_id(), "SA",
                                           Get_Session_Comp_Id(form.session_id()), DATA_DB_TYPE);
        T_Sql_Text call;
        // Fills call with the SQL and its parameters, or refuses. Any result but pceNone ends the
        // run before the SQL is executed: pceBadName reports the procedure's name, another refusal
        // the lack of stored procedures. A database that was not found is passed as an empty
        // driver name.
        const T_Procedure_Call_Error refused =
            Procedure_Call_Sql(db != nullptr ? db->Driver_Name() : std::string(),
                               Trim_Text(q.Criteria_Text("STORED_PROCEDURE_NAME")), args, call);
        if (refused != pceNone) {
            Show_Error_Msg_Text(q.Language(), Msg_Invalid_Procedure,
                                refused == pceBadName ? " إسم إجراء قاعدة البيانات"
                                                      : " لا توجد إجراءات في قاعدة البيانات",
                                refused == pceBadName ? " Stored Procedure Name"
                                                      : " The database has no stored procedures");
            return false;
        }
        O_Flds values;
        // The criteria travel as named values beside the SQL. Dates go in as date fields and the
        // rest as text, following the type each argument was given above.
        for (const T_Sql_Param& p : call.params.items())
            p.data_type == IS_DATE ? values.Add_Date_Fld(p.name, p.text)
                                   : values.Add_Text_Fld(p.name, p.text);
        if (const int error =
                Fast_Sql_To_Data_Table(form.session_id(), call.sql, db, F_Result, &values);
            error != 0) {
            Show_Error_Msg(q.Language(), error);
            return false;
        }
        for (int i = 0; i < F_Result.Columns_Count(); ++i) {
            const O_Data_Column* field = F_Result.Get_Column_Item(i);
            O_Rep_Column* column = nullptr;
            if (field->F_Data_Type == IS_NUMBER)
                column = plat::Make<O_Rep_Num_Column>(table);
            else if (field->F_Data_Type == IS_DATE)
                column = plat::Make<O_Rep_Date_Column>(table);
            else
                column = plat::Make<O_Rep_ID_Column>(table);
            // A result field QTY becomes the column COL_QTY, which reads the field QTY and shows
            // that name as its caption in both languages.
            column->set_Id("COL_" + field->F_Id);
            column->set_Name("COL_" + field->F_Id);
            column->Caption.Assign(field->F_Id, field->F_Id);
            column->set_Width(100);
            column->Fld_Name_Arab = column->Fld_Name_Latin = field->F_Id;
            // Taken before Add_Column: the table was emptied above, so the first field gets 0, the
            // second 1, and the columns keep the order of the result.
            column->order = table->Column_Count();
            if (field->F_Data_Type == IS_NUMBER) {
                column->Summed = column->Prn_Page_Sum = column->Prn_Rep_Sum = Logic_True;
                column->Footer_Draw = Logic_True;
            }
            table->Add_Column(column);
            // Each column adds its width and 5 more. From a declared width of 200, two columns of
            // 100 give 200 + 105 + 105 = 410.
            report->set_ReportWidth(report->ReportWidth() + column->Width() + 5);
        }
        F_Result.First();
        table->Data_Table = &F_Result;
        return true;
    }

    bool F_Ok = false;
    O_Data_Table F_Result;
};

// The item-group sales summary: each group's figures from the sales summary of its lines.
class Item_Group_Sales_Hooks : public T_Pair_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        // Presets the range from the start of the first open period to the end of the last open
        // one. Without periods the dates stay as they are.
        if (const TO_Periods* periods = form.periods()) {
            if (O_Control* from = form.Criteria("FROM_DATE"))
                from->set_AsText(periods->Start_Date_Of_Period(periods->First_Open()));
            if (O_Control* to = form.Criteria("TO_DATE"))
                to->set_AsText(periods->End_Date_Of_Period(periods->Last_Open()));
        }
        // Works out the next group only when the value has passed validation so far. Before_Fire
        // does it again, so a run never depends on this event having come.
        if (O_Control* to = form.Criteria("TO_GROUP"))
            to->set_OnValidate([&form](O_Control*, T_Logic& ok) {
                if (ok == Logic_True) Set_Next_Group(form);
            });
    }
    void Before_Fire(TQ_Declared_Pair& form) override { Set_Next_Group(form); }
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair& q = *form.Query_Form();
        F_Session = form.session_id();
        // Only "1" turns the option on; an empty or other text counts as '0'.
        F_Price_After_Tax = Trim_Text(q.Criteria_Text("PRICE_AFTER_TAX")) == "1" ? '1' : '0';
        F_From_Date = q.Criteria_Text("FROM_DATE");
        F_To_Date = q.Criteria_Text("TO_DATE");
        F_From_Store = q.Criteria_Text("FROM_STORE");
        F_To_Store = q.Criteria_Text("TO_STORE");
    }
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // Set before the handlers below can run: Read_Row and the margin total both go through
        // F_Table. Read_Row fills F_Figures ahead of each row, and Column_Value then answers that
        // row's columns from it.
        F_Table = &table;
        table.Before_Print_Row = [this](T_Logic&) { Read_Row(); };
        if (O_Rep_Column* margin = table.Column("PROFIT_MARGIN")) {
            margin->Prn_Rep_Sum = Logic_True;
            // The report's margin is worked out from the report totals of net sales and cost,
            // since the margins of single groups cannot be added up to a meaningful total. When a
            // column is absent or Item_Group_Margin_Total returns false, the value is left alone.
            margin->Rep_Footer_Arabic_Data_Event = [this](O_Value& value) {
                const O_Rep_Column* net = F_Table->Column("NET_SALES");
                const O_Rep_Column* cost = F_Table->Column("TOTAL_COST");
                long double total = 0;
                if (net != nullptr && cost != nullptr &&
                    Item_Group_Margin_Total(net->Report_Total(), cost->Report_Total(), total))
                    value.set_AsNum(total);
            };
        }
    }
    bool Column_Value(const O_Rep_Column& column, T_Language, O_Value& value) override {
        long double number = 0;
        // An id the figures do not know returns false with the value untouched, which tells the
        // caller that these hooks do not supply that column.
        if (!F_Figures.Column_Value(column.Id(), number)) return false;
        value.set_AsNum(number);
        return true;
    }

private:
    // The code after the To group at its level: the exclusive upper bound of the groups.
    static void Set_Next_Group(TQ_Declared_Pair& form) {
        const std::string to = Trim_Text(form.Criteria_Text("TO_GROUP"));
        const O_Dict* dict = Get_Dict_By_Id(form.session_id(), "ST_GROUP");
        // Without the ST_GROUP dictionary, or with no To group entered, the control receives the
        // trimmed To text itself.
        if (O_Control* next = form.Criteria("NEXT_IT_GRP"))
            next->set_AsText(
                dict != nullptr && !to.empty() ? dict->Format().Next_ID_At_Same_Level(to) : to);
    }
    void Read_Row() {
        O_Flds values;
        // The condition and values belong together: the call fills values with what the
        // condition's text refers to, so both must go to Calc_Sales_Summary. They are locals,
        // needed only while that call runs.
        const Text_Lines condition = Item_Group_Condition(F_Table->Field_Text("IT_GRP_ID"),
                                                          F_From_Store, F_To_Store, values);
        SA_Sales_Info info;
        Calc_Sales_Summary(F_Session, F_From_Date, F_To_Date, info, F_Price_After_Tax, '0', 0,
                           &condition, &values);
        F_Figures = Item_Group_Figures(info);
    }

    std::string F_Session;
    char F_Price_After_Tax = '0';
    std::string F_From_Date, F_To_Date, F_From_Store, F_To_Store;
    const o_rep_table* F_Table = nullptr;
    T_Item_Group_Figures F_Figures;
};

}  // namespace

void Register_Coded_Reports_Hooks() {
    // Each factory call makes a new object, so two open forms do not share result tables, figures
    // or table pointers.
    Register_Pair_Hooks("Q_DS_Money_sets_summary",
                        [] { return std::make_unique<Money_Sets_Hooks>(); });
    Register_Pair_Hooks("Q_DS_DISTR_ACTIVITY",
                        [] { return std::make_unique<Distr_Activity_Hooks>(); });
    Register_Pair_Hooks("ITEM_GRP_SALES_SUMMARY",
                        [] { return std::make_unique<Item_Group_Sales_Hooks>(); });
}

}  // namespace qzv
