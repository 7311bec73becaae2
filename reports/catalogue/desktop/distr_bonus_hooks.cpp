// The distributor bonus pair's hooks.
#include "reports/catalogue/desktop/distr_bonus_hooks.h"

#include <memory>
#include <string>

#include "bonus/bonus_buffers.h"
#include "bonus/calc_bonus.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/kernel/bonus_levels.h"
#include "directsales/kernel/distr_buffers.h"
#include "directsales/kernel/distr_status.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/distr_bonus_report.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Links the distributor bonus query form and its report to SQL fragments, an optional in-memory
// calculation of the month and computed figure columns. The form side reacts to period and
// distributor input and sets the fragments before a run. Report_Start then builds the state of the
// run, which has to exist before rows arrive: Row_Prints finds the row's calculation record and
// asks F_Rows whether the row prints, and Column_Value reads its figures from that record or from
// the query row. Rows that F_Rows kept back may be printed after the table data. Free_Run ends the
// run.
bool bonus_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The fields carry one run from Report_Start to Free_Run. The table, query and record pointers are
// borrowed, while F_Rows is owned.
class Distr_Bonus_Hooks : public T_Pair_Hooks {
public:
    // Releases the shared calculation lists also when the report's close event did not run. After
    // a normal close the flag is already cleared and the lists are not freed a second time.
    ~Distr_Bonus_Hooks() override { Free_Run(); }

    void Query_Start(TQ_Declared_Pair& form) override {
        // The handlers hold the form by reference, so they must not run after the form is gone. A
        // form without the control simply gets no handler.
        if (O_Control* period = form.Criteria("PERIOD_NO"))
            period->set_OnChangeValue([&form](plat::Component*) { Check_Stored_Month(form); });
        if (O_Control* distr = form.Criteria("DISTR_ID"))
            distr->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
                // The firm's own distributor has no business report.
                if (!Get_SA_Params().is_porla_distr(Trim_Text(sender->AsText()))) {
                    // An empty text comes here too; Load_Distr then blanks the dependent controls.
                    Load_Distr(form, Trim_Text(sender->AsText()));
                    return;
                }
                // The refusal leaves the name, notes, level and tree code controls as they were,
                // because Load_Distr is not reached.
                Show_Info_Msg(form.Language(), "هذا العضو هو Porla", "This Distr is Porla");
                ok = Logic_False;
            });
    }

    // Relies on DISTR_ICODE and DISTR_LEVEL, which Load_Distr fills when the distributor is
    // validated. The fragments are set anew at each run, so they follow the present choices.
    void Before_Fire(TQ_Declared_Pair& form) override {
        const bool root_given = !Root_Distr(form).empty();
        if (O_Control* icode = form.Criteria("ICODE"))
            icode->set_AsText(
                Distr_Bonus_ICode_Like(form.Criteria_Text("DISTR_ICODE"), root_given));
        form.Set_Fragment("CHECK_LEVEL",
                          Distr_Bonus_Check_Level(Category(form),
                                                  Text_To_Int(form.Criteria_Text("DISTR_LEVEL"))));
        form.Set_Fragment("ORDER_BY",
                          {Distr_Bonus_Order_By(bonus_checked(form, "ORDER_BY_LEVEL")), {}});
    }

    // Reads what the rows will need from the query form once, then prepares the calculation. The
    // order matters: the lists are initialised and cleared before the calculation fills them, and
    // F_Rows must be there before the first row is tested.
    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        const std::string session = report.session_id();
        F_Table = report.Table("REP_TABLE");
        // The tax column is switched on for this one country code; elsewhere it keeps the mode it
        // was declared with.
        if (F_Table != nullptr && Trim_Text(DS_Country()) == "IND")
            if (O_Rep_Column* tax = F_Table->Column("TAX_AMOUNT")) tax->Show_Item();
        F_Period = Trim_Text(form.Criteria_Text("PERIOD_NO"));
        // The header shows the texts of the chosen period item instead of its code, which needs
        // the control to be a combo box.
        if (const auto* period = dynamic_cast<const O_ComboBox*>(form.Criteria("PERIOD_NO"))) {
            const int item = period->Selected_Item();
            if (O_Rep_Label_Item* date = report.Header_Item("DATE_CTRL"))
                date->Caption.Assign("التاريخ : " + period->get_items_atext(item),
                                     "Date : " + period->get_items_ltext(item));
        }
        // Kept for the whole run: it tells Row_Prints where to find the figures and Free_Run
        // whether there is a calculation to free.
        F_Calc_In_Buffer = bonus_checked(form, "CALC_IN_BUFFER");
        F_Rows = std::make_unique<T_Distr_Bonus_Rows>(Category(form), Max_PD_Bonus_Ratio(session),
                                                      Trim_Text(form.Criteria_Text("DISTR_ID")),
                                                      bonus_checked(form, "IGNORE_ZERO_DATA"));
        Init_DS_Calc_Lists();
        Clear_DS_Calc_Lists();
        if (F_Calc_In_Buffer)
            Calc_Distr_Month_In_Buffer(session, Root_Distr(form), F_Period, *DS_Distr_Buffer_List(),
                                       '0');
        // Closing the report frees the kept rows and the calculation.
        report.OnCloseForm = [this](plat::Component*) { Free_Run(); };
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // The query is noted when it opens, so that Row_Prints can copy its current row when there
        // is no calculation record.
        table.AfterOpenQuery = [this](O_Query& query) { F_Query = &query; };
        // The handler can only turn printing off; for a row that prints it leaves the flag as it
        // received it.
        table.Before_Print_Row = [this](T_Logic& print) {
            if (!Row_Prints()) print = Logic_False;
        };
        table.After_Print_Table_Data = [this, &table] { Print_Kept_Rows(table); };
    }

    // Answers from the kept row while one is printing and otherwise from the current table row.
    // False means that the hooks have no value for the column.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Kept != nullptr) return Kept_Value(column.Id(), value);
        // The status is a text, so it is settled before Figure, which deals in numbers.
        if (Same_Text(column.Id(), "DISTR_STATUS")) {
            std::string status = Field_Text("DISTR_STATUS");
            if (F_Record != nullptr && side == ARABIC)
                status = std::string(1, Distr_Status_Char(F_Record->Distr_Current_Status));
            value.set_AsText(status);
            return true;
        }
        long double number = 0;
        if (!Figure(column.Id(), number)) return false;
        value.set_AsNum(number);
        return true;
    }

private:
    // The root distributor; empty for every distributor (a code edit shows an empty code as
    // its fillers).
    static std::string Root_Distr(const TQ_Declared_Pair& form) {
        const std::string distr = Trim_Text(form.Criteria_Text("DISTR_ID"));
        return Is_Empty_Value(distr) ? std::string() : distr;
    }
    static T_Distr_Bonus_Category Category(const TQ_Declared_Pair& form) {
        // The number behind REP_STATUS is used directly as the enum value, so the choice's codes
        // and the enum must stay in step.
        return static_cast<T_Distr_Bonus_Category>(Text_To_Int(form.Criteria_Text("REP_STATUS")));
    }

    // The distributor's name, notes, level and tree code into their controls (empty for an
    // unknown one).
    static void Load_Distr(TQ_Declared_Pair& form, const std::string& distr) {
        T_Sql_Params params;
        const Text_Lines lines{
            "Select ANAME,LNAME,NOTES,DISTR_LEVEL,ICODE From &DS_DISTR_TBL",
            "Where DISTR_ID = " + params.Add_Named("LOAD_DISTR", IS_TEXT, distr)};
        O_Query query;
        // The tests run from left to right: an empty code opens no query, and Eof is asked only
        // after the open has returned 0.
        const bool found = !distr.empty() &&
                           Open_Sql_Lines(form.session_id(), lines, nullptr, query, &params) == 0 &&
                           !query.Eof();
        // With nothing found the controls are blanked, so the values of a previously entered
        // distributor do not stay on the form and reach Before_Fire.
        const auto put = [&form, &query, found](const char* id, const char* field) {
            if (O_Control* c = form.Criteria(id))
                c->set_AsText(found ? query.AsText_trim(field) : std::string());
        };
        put("DISTR_NOTES", "NOTES");
        put("DISTR_LEVEL", "DISTR_LEVEL");
        put("DISTR_ICODE", "ICODE");
        if (O_Control* name = form.Criteria("DISTR_NAME")) {
            name->Get_Buffer(ARABIC)->set_AsText(found ? query.AsText_trim("ANAME") : "");
            name->Get_Buffer(LATIN)->set_AsText(found ? query.AsText_trim("LNAME") : "");
        }
    }

    // A period without a stored month (of the distributor, when one is given) is calculated in
    // memory unless the operator says otherwise.
    static void Check_Stored_Month(TQ_Declared_Pair& form) {
        // Runs at each change of the period and overwrites the check box; what the operator ticks
        // afterwards stands until the period changes again.
        O_Control* calc = form.Criteria("CALC_IN_BUFFER");
        const std::string period = Trim_Text(form.Criteria_Text("PERIOD_NO"));
        if (calc == nullptr || period.empty()) return;
        const std::string distr = Root_Distr(form);
        T_Sql_Params params;
        Text_Lines lines{"Select Count(*) As ROW_COUNT From &DS_MONTH_CALC_DISTR_TBL",
                         "Where PERIOD_NO = " + params.Add_Named("CHECK_PERIOD", IS_TEXT, period)};
        if (!distr.empty())
            lines.add("And DISTR_ID = " + params.Add_Named("CHECK_DISTR", IS_TEXT, distr));
        O_Query query;
        // A count query gives a row even when nothing matches, so the count itself decides. A
        // query that fails to open counts as not stored, which ticks the in-memory calculation.
        const bool stored =
            Open_Sql_Lines(form.session_id(), lines, nullptr, query, &params) == 0 &&
            !query.Eof() && query.AsInt("ROW_COUNT") > 0;
        calc->set_AsText(stored ? "0" : "1");
    }

    std::string Field_Text(std::string_view name) const {
        return F_Table != nullptr ? F_Table->Current_Field_Text(name) : std::string();
    }
    // Offers both sources to the helper: the calculation record, null when there is none, and a
    // reader of the current row's fields.
    bool Figure(std::string_view id, long double& number) const {
        return Distr_Bonus_Figure(
            id, F_Record, [this](std::string_view field) { return Text_To_Num(Field_Text(field)); },
            number);
    }

    // Runs before a row prints and sets F_Record, which Figure uses here and Column_Value uses
    // afterwards for the same row. It is reset first so that no row shows the record of the one
    // before it.
    bool Row_Prints() {
        F_Record = nullptr;
        const std::string distr = Trim_Text(Field_Text("DISTR_ID"));
        if (F_Calc_In_Buffer) {
            // A distributor the calculation did not reach has no figures of the month.
            F_Record = Find_Distr_Buffer(distr, DS_Distr_Buffer_List());
            if (F_Record == nullptr) return false;
        }
        T_Distr_Bonus_Row row;
        row.Distr_Id = distr;
        row.ICode = Field_Text("ICODE");
        Figure("PD_BONUS_RATIO", row.Ratio);
        // Starts true and is cleared by the first figure that is not zero. With 0, 0, 40, 0, 0 the
        // third figure clears it and the later zeros cannot set it again; a negative figure clears
        // it as well.
        row.Zero_Data = true;
        for (const char* id : {"PERSONAL_BP", "PERSONAL_BV", "GRP_BP", "TOTAL_BP", "TOTAL_BV"}) {
            long double number = 0;
            Figure(id, number);
            row.Zero_Data = row.Zero_Data && number == 0;
        }
        const C_Distr_Buffer* record = F_Record;
        // The callback supplies the row's fields when F_Rows asks for them: from the calculation
        // record if there is one, else from the current query row. With neither, the fields are
        // left untouched.
        return F_Rows->Row_Prints(row, [this, record](O_Flds& flds) {
            if (record != nullptr)
                Distr_Month_Report_Flds(F_Period, *record, flds);
            else if (F_Query != nullptr)
                if (const std::unique_ptr<O_Flds> fields = F_Query->Row_To_Flds())
                    flds.Assign(*fields);
        });
    }

    // Category 1: four lines, then the kept rows from their figures.
    void Print_Kept_Rows(o_rep_table& table) {
        // F_Rows is null once Free_Run has ended the run, so a late call prints nothing.
        if (F_Rows == nullptr || !F_Rows->Kept_Print_At_End()) return;
        for (int i = 0; i < 4; ++i) table.Add_Table_Line();
        for (const std::unique_ptr<C_Rep_Data>& kept : F_Rows->Kept()) {
            // Set before the row is printed, so that Column_Value answers from this kept row and
            // not from the table's current one.
            F_Kept = kept.get();
            table.Print_User_Row([&kept](O_Flds& arabic, O_Flds& latin) {
                const O_Flds& figures = kept->Flds;
                // A figure is stored under its field name but printed under the column id, so each
                // id is translated before the lookup. The name is handled apart because its two
                // languages come from different fields.
                for (const std::string& id : Distr_Bonus_Kept_Text_Columns()) {
                    const std::string text = figures.get_text(Distr_Bonus_Column_Field(id));
                    arabic.put_text(id, text);
                    latin.put_text(id, text);
                }
                for (const std::string& id : Distr_Bonus_Kept_Number_Columns()) {
                    const long double number = figures.get_num(Distr_Bonus_Column_Field(id));
                    arabic.put_num(id, number);
                    latin.put_num(id, number);
                }
                arabic.put_text("DISTR_NAME", figures.get_text("ANAME"));
                latin.put_text("DISTR_NAME", figures.get_text("LNAME"));
            });
        }
        // Sends Column_Value back to the current row and leaves no pointer to a kept row behind.
        F_Kept = nullptr;
    }
    // A kept row's value of a column the hooks give: its figure by the column's field, when the
    // column is among those the kept rows print; else nothing.
    bool Kept_Value(const std::string& id, O_Value& value) const {
        const auto listed = [&id](const std::vector<std::string>& ids) {
            for (const std::string& i : ids)
                if (Same_Text(i, id)) return true;
            return false;
        };
        const std::string field = Distr_Bonus_Column_Field(id);
        if (listed(Distr_Bonus_Kept_Number_Columns()))
            value.set_AsNum(F_Kept->Flds.get_num(field));
        else if (listed(Distr_Bonus_Kept_Text_Columns()))
            value.set_AsText(F_Kept->Flds.get_text(field));
        else
            value.set_AsText("");
        // True even for an unlisted column: its blank is the answer, and the value of the table's
        // current row must not take its place.
        return true;
    }

    // The kept rows and the shared calculation of the last run.
    void Free_Run() {
        F_Rows.reset();
        // The record lies in the shared lists, so the pointer is dropped before they are freed.
        F_Record = nullptr;
        // Lists are freed only by a run that calculated; clearing the flag next makes a repeated
        // call harmless.
        if (F_Calc_In_Buffer) Free_DS_Calc_Lists();
        F_Calc_In_Buffer = false;
    }

    o_rep_table* F_Table = nullptr;
    const O_Query* F_Query = nullptr;
    std::string F_Period;
    bool F_Calc_In_Buffer = false;
    // Null before Report_Start and after Free_Run.
    std::unique_ptr<T_Distr_Bonus_Rows> F_Rows;
    const C_Distr_Buffer* F_Record = nullptr;  // the current row's record of the calculation
    const C_Rep_Data* F_Kept = nullptr;        // the kept row printing after the report
};

}  // namespace

// The id has to match the one the query form is declared under; the factory makes a new hooks
// object at each call.
void Register_Distr_Bonus_Hooks() {
    Register_Pair_Hooks("Q_DS_DISTR_BONUS", [] { return std::make_unique<Distr_Bonus_Hooks>(); });
}

}  // namespace qzv
