// The items additional data analysis pair's hooks.
#include "reports/catalogue/desktop/sales_obj_analysis_hooks.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/sales_obj_balances_hooks.h"
#include "reports/catalogue/sales_obj_analysis.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/list_fillers.h"

namespace qzv {

namespace {

// Builds a cross table of sales: the rows are codes of a level or of the conditions' fields, the
// columns are entities the operator moved into REQ_ENTITIES, and a chosen measure fills the cells.
// The query side fills and exchanges the two lists and writes the fragments. Report_Start then
// fixes the row fields and gives each requested code a column. Before a row prints, Row computes
// the figures of all its entities at once, and Column_Value only reads them, so the order of these
// steps matters.
O_ListBox* analysis_list(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ListBox*>(form.Criteria(id));
}

// The text of a combo's chosen item in the language; empty without a choice.
std::string chosen_text(const O_ComboBox* combo, T_Language side) {
    // No combo, no choice or an index beyond the text list gives an empty text, so a caption
    // simply ends after its colon.
    const int index = combo != nullptr ? combo->Selected_Item() : -1;
    if (index < 0) return {};
    const Text_Lines& texts = side == LATIN ? combo->Items_Latin() : combo->Items_Arabic();
    return index < texts.count() ? texts[index] : std::string();
}

// One object carries a run from the query form to the report: the conditions and the level come
// from the base class, the fields below hold what the report side worked out. It adds the choice
// of entities and computes the cells itself, row by row, instead of reading them from the row
// query.
class Sales_Obj_Analysis_Hooks : public T_Sales_Obj_Query_Hooks {
public:
    Sales_Obj_Analysis_Hooks() : T_Sales_Obj_Query_Hooks(false) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        T_Sales_Obj_Query_Hooks::Query_Start(form);
        if (auto* analysis = dynamic_cast<O_ComboBox*>(form.Criteria("ANALYSIS_TYPE"))) {
            // Dictionaries the session does not know are skipped, so the combo may stay empty; -1
            // is then selected and Refill_Entities leaves both lists empty. The item's value is
            // the dictionary id, read back later through Items_Buffer_Arabic.
            analysis->set_Items_Count(0);
            for (const std::string& id : Sales_Obj_Analysis_Dicts())
                if (const O_Dict* dict = Get_Dict_By_Id(form.session_id(), id))
                    analysis->Add_item_row(id, dict->Obj_Name().AText(), dict->Obj_Name().LText());
            analysis->set_Selected_Item(analysis->Items_Count() > 0 ? 0 : -1);
            analysis->set_OnChangeValue([this, &form](plat::Component*) { Refill_Entities(form); });
        }
        if (auto* result = dynamic_cast<O_ComboBox*>(form.Criteria("RESULT_TYPE"))) {
            result->set_Items_Count(0);
            // The position in this list is the measure's number: Report_Start takes the selected
            // index as F_Measure. Reordering the list without the functions that take the measure
            // would mix up the figures.
            const std::vector<T_Pair_Text>& measures = Sales_Obj_Analysis_Measures();
            for (std::size_t i = 0; i < measures.size(); ++i)
                result->Add_item_row(std::to_string(i), measures[i].A, measures[i].L);
            result->set_Selected_Item(0);
        }
        // Runs after the analysis combo has its selection, because that selection decides which
        // codes are offered.
        Refill_Entities(form);
    }

    void Button_Click(TQ_Declared_Pair& form, std::string_view button_id) override {
        O_ListBox* entities = analysis_list(form, "ENTITIES");
        O_ListBox* requested = analysis_list(form, "REQ_ENTITIES");
        if (entities == nullptr || requested == nullptr) return;
        if (Same_Text(button_id, "Sel_Btn")) {
            // The limit is the one Report_Start applies to the columns, so a code accepted here is
            // not dropped there for being one too many.
            if (requested->Items_Count() < Analysis_Max_Entities && entities->Selected_Item() >= 0)
                Move_List_Item_To(*entities, *requested);
        } else if (Same_Text(button_id, "Sel_All_Btn")) {
            // The first item is selected because the moves start from the selected one. The loop
            // stops when the source is empty or the limit is reached, so surplus codes remain in
            // ENTITIES.
            entities->set_Selected_Item(0);
            while (entities->Items_Count() > 0 && requested->Items_Count() < Analysis_Max_Entities)
                Move_List_Item_To(*entities, *requested);
        } else if (Same_Text(button_id, "Un_Sel_Btn")) {
            if (requested->Selected_Item() >= 0) Move_List_Item_To(*requested, *entities);
        } else if (Same_Text(button_id, "Un_Sel_All_Btn")) {
            // Taking back needs no limit, and the loop runs until the requested list is empty.
            requested->set_Selected_Item(0);
            while (requested->Items_Count() > 0) Move_List_Item_To(*requested, *entities);
        } else {
            // Buttons other than the four that move codes belong to the base form.
            T_Sales_Obj_Query_Hooks::Button_Click(form, button_id);
        }
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        const T_Order_Entry* level = Level(form);
        // Without a level there is nothing to build, and the fragments are left untouched.
        if (level == nullptr) return;
        // With conditions the rows are the values of the conditions' fields; without them they are
        // the codes of the level. Report_Start makes the same distinction, and the two must agree.
        const bool by_values = !Conditions().empty();
        const T_Obj_Fragments f = Sales_Obj_Fragments(Obj_Level(form.session_id(), *level), "", "",
                                                      Conditions(), by_values, false);
        form.Set_Fragment("FILTER_JOIN_CTRL", {f.Filter_Join, {}});
        form.Set_Fragment("TABLE_INFO_CTRL", {f.Table_Info, {}});
        form.Set_Fragment("REP_FLD_NAME", {f.Fields, {}});
        // The rows are ordered by the very fields they select, so equal leading values stand
        // together.
        form.Set_Fragment("ORDER_BY", {f.Fields, {}});
        // The conditions' ranges go in bound.
        if (by_values) {
            T_Sql_Fragment conditions = Obj_Conditions_Sql(Conditions());
            // The fragment continues a WHERE clause, hence the leading " And " with its blanks.
            conditions.sql = " And " + conditions.sql;
            form.Set_Fragment("EXTRA_CONDITION", std::move(conditions));
        }
        // Emptied for the run, as the conditions travel in EXTRA_CONDITION.
        form.set_Extra_Where({});
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        const auto* result = dynamic_cast<const O_ComboBox*>(form.Criteria("RESULT_TYPE"));
        // No choice gives -1, which is raised to 0, the first measure.
        F_Measure = result != nullptr ? std::max(0, result->Selected_Item()) : 0;
        F_Include_Zero = Trim_Text(form.Criteria_Text("INCLUDE_ZERO")) == "1";
        F_From_Date = form.Criteria_Text("FROM_DATE");
        F_To_Date = form.Criteria_Text("TO_DATE");
        // Both kinds of extra lines are gathered afresh for each run and passed to every
        // calculation, so the cells are held to the report's restrictions as well as its rows.
        F_Extra_Lines.clear();
        for (const Text_Line& line : report.Extra_Where()) F_Extra_Lines.add(line.text);
        for (const Text_Line& line : report.Extra_Obj_SQL()) F_Extra_Lines.add(line.text);
        Caption_Title_And_Level(report);
        for (const char* id : {"ANALYSIS_TYPE", "RESULT_TYPE"})
            if (O_Rep_Label_Item* item = report.Header_Item(id)) {
                const auto* combo = dynamic_cast<const O_ComboBox*>(form.Criteria(id));
                const T_Pair_Text caption = Same_Text(id, "RESULT_TYPE")
                                                ? T_Pair_Text{"نوع البينات", "Result Type"}
                                                : T_Pair_Text{"محلل على", "Analysis For"};
                // The caption is put together from the wording and the chosen item, for example
                // "Result Type : " and the measure's name, separately for each language.
                item->Caption.Assign(caption.A + " : " + chosen_text(combo, ARABIC),
                                     caption.L + " : " + chosen_text(combo, LATIN));
            }

        // The rows' fields: the conditions' fields, else the level's own.
        F_Flds.clear();
        // These lists are filled by appending, so what an earlier run left has to go first.
        F_Value_Dicts.clear();
        F_Fld_Names.clear();
        F_Level_Dict.clear();
        F_Level_Column.clear();
        if (const T_Order_Entry* level = Level(form)) {
            const T_Obj_Level obj = Obj_Level(form.session_id(), *level);
            // The conditions' fields lie in the level's table, which the figures then join.
            if (!Conditions().empty()) {
                // Both stay empty without conditions, which tells the calculation that no level
                // table is needed.
                F_Level_Dict = level->Dict_Id;
                F_Level_Column = obj.Trans_Fld;
            }
            if (Conditions().empty()) {
                // The level's own column in the sales statement, which joins no level table.
                F_Fld_Names.add(obj.Trans_Fld);
                F_Value_Dicts.push_back(level->Dict_Id);
            } else {
                for (const T_Obj_Condition& c : Conditions()) F_Fld_Names.add(c.Field);
                // Matched with the field names by position: the dictionary at i names the values
                // of field i.
                F_Value_Dicts = Condition_Dicts();
            }
        }
        for (const Text_Line& fld : F_Fld_Names) {
            // The row query returns its columns by bare name, while the calculation needs the
            // qualified one. "T.CODE" becomes "CODE"; a name without a dot is kept as it is.
            const std::size_t dot = fld.text.rfind('.');
            F_Flds.push_back(dot == std::string::npos ? fld.text : fld.text.substr(dot + 1));
        }

        // One entity per requested code, one column each, in the requested order.
        F_Entities.Clear();
        F_Column_Codes.clear();
        const O_ListBox* requested = analysis_list(form, "REQ_ENTITIES");
        const auto* analysis = dynamic_cast<const O_ComboBox*>(form.Criteria("ANALYSIS_TYPE"));
        const int chosen = analysis != nullptr ? analysis->Selected_Item() : -1;
        // The analysis dictionary tells the calculation what kind of code the entities are.
        F_Entities.Dict_Id = chosen >= 0 ? analysis->Items_Buffer_Arabic()[chosen] : std::string();
        o_rep_table* table = report.Table("Data_table");
        if (table == nullptr || requested == nullptr) return;
        // Columns count from 1 and list items from 0, so OBJ_1 takes item 0. The second limit
        // holds even if the list is longer than the columns allow.
        for (int n = 1; n <= requested->Items_Count() && n <= Analysis_Max_Entities; ++n) {
            O_Rep_Column* column = table->Column("OBJ_" + std::to_string(n));
            if (column == nullptr) continue;
            const std::string code = requested->Get_Buffer_Item(n - 1);
            column->Show_Item();
            column->Caption.Assign(Trim_Text(requested->Get_AItem(n - 1)),
                                   Trim_Text(requested->Get_LItem(n - 1)));
            F_Column_Codes.push_back(code);
            F_Entities.Add_Empty_Entity(code);
            // The measure decides the dictionary entry of the column, and it has to be set before
            // Load_From_Dict reads from it.
            column->Dict_Id = Sales_Obj_Analysis_Column_Dict(F_Measure);
            column->Load_From_Dict();
        }
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // The figures are computed in this event, so they are ready when the columns of the same
        // row ask for their values. The table is captured by reference and must outlive the
        // handler.
        table.Before_Print_Row = [this, &table](T_Logic& print) {
            print = Row(table) ? Logic_True : Logic_False;
        };
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        if (id == "OBJ_ID") {
            // Each value is preceded by a blank, the first included: "01" and "A" give " 01 A".
            std::string text;
            for (const Text_Line& v : F_Values) text += " " + v.text;
            value.set_AsText(text);
            return true;
        }
        if (id == "OBJ_DESCRIPTION") {
            std::string text;
            for (const Text_Line& n : side == LATIN ? F_LNames : F_ANames) text += "  " + n.text;
            value.set_AsText(text);
            return true;
        }
        if (id == "TOTAL") {
            // The total comes from the entities and not from the printed cells, using the figures
            // Row has just computed.
            value.set_AsNum(Sales_Obj_Analysis_Total(F_Entities, F_Measure));
            return true;
        }
        // OBJ_ID and OBJ_DESCRIPTION begin with the same prefix, so they have to be handled before
        // this test.
        if (id.rfind("OBJ_", 0) != 0) return false;
        // "OBJ_3" gives 3 and reads the code at index 2. A suffix that is no number gives 0, and
        // like a number beyond the requested codes it yields the figure 0.
        const std::size_t n = static_cast<std::size_t>(std::atoi(id.c_str() + 4));
        long double figure = 0;
        if (n >= 1 && n <= F_Column_Codes.size())
            if (const C_SA_Sales_Entity_Info* e = F_Entities.Get_Entity(F_Column_Codes[n - 1]))
                figure = Sales_Obj_Analysis_Measure(e->Sales_Data, F_Measure);
        value.set_AsNum(figure);
        return true;
    }

private:
    // REQ_ENTITIES emptied, ENTITIES filled with the analysis dictionary's codes.
    void Refill_Entities(TQ_Declared_Pair& form) {
        O_ListBox* entities = analysis_list(form, "ENTITIES");
        O_ListBox* requested = analysis_list(form, "REQ_ENTITIES");
        if (entities == nullptr || requested == nullptr) return;
        // Both lists are emptied before the choice is checked, so codes of the dictionary chosen
        // before cannot remain requested under a new one.
        requested->Clear_list();
        entities->Clear_list();
        const auto* analysis = dynamic_cast<const O_ComboBox*>(form.Criteria("ANALYSIS_TYPE"));
        const int chosen = analysis != nullptr ? analysis->Selected_Item() : -1;
        if (chosen < 0) return;
        const O_Dict* dict =
            Get_Dict_By_Id(form.session_id(), analysis->Items_Buffer_Arabic()[chosen]);
        if (dict == nullptr) return;
        // The code field and the two name fields come from the dictionary entry, so the same call
        // serves every analysis dictionary.
        Fill_ListBox_From_Table(*entities, dict->Table_Info(), dict->AFld_Name(),
                                dict->F_Name_AFld_Name, dict->F_Name_LFld_Name, "");
    }

    // The row's values and names, and every entity's figures for them; whether it prints.
    bool Row(const o_rep_table& table) {
        F_Values.clear();
        F_ANames.clear();
        F_LNames.clear();
        // Values and names are added in step, an empty name included, so position i means the same
        // field in all the lists.
        for (std::size_t i = 0; i < F_Flds.size(); ++i) {
            const std::string value = table.Current_Field_Text(F_Flds[i]);
            F_Values.add(value);
            std::string lname, aname;
            // A field without a dictionary at its position is looked up with an empty dictionary
            // id.
            Get_Dict_Code_Names(F_Session, i < F_Value_Dicts.size() ? F_Value_Dicts[i] : "", value,
                                lname, aname);
            F_ANames.add(aname);
            F_LNames.add(lname);
        }
        // Resets the figures but keeps the entities, which Report_Start added once for the whole
        // run; otherwise the previous row's figures would remain.
        F_Entities.Clear_Values();
        // One call fills all entities for this row, matching the qualified fields with the values
        // just read by position.
        Calc_Entities_Sales_Info(F_Session, F_Fld_Names, F_Values, F_From_Date, F_To_Date,
                                 F_Extra_Lines, F_Entities, F_Level_Dict, F_Level_Column);
        // The measure and the zero option decide together whether the row prints, after its
        // figures are known.
        return Sales_Obj_Analysis_Row_Prints(F_Entities, F_Measure, F_Include_Zero);
    }

    std::string F_Session, F_From_Date, F_To_Date;
    std::string F_Level_Dict, F_Level_Column;
    // The index into Sales_Obj_Analysis_Measures.
    int F_Measure = 0;
    bool F_Include_Zero = false;
    Text_Lines F_Extra_Lines;
    Text_Lines F_Fld_Names;           // the rows' qualified fields
    std::vector<std::string> F_Flds;  // the same, as the row query names them
    std::vector<std::string> F_Value_Dicts;
    std::vector<std::string> F_Column_Codes;  // the entity of column OBJ_n at n - 1
    // Filled with codes by Report_Start, with figures by Row, and read by Column_Value for the
    // current row only.
    C_SA_Sales_Entities F_Entities;
    Text_Lines F_Values, F_ANames, F_LNames;
};

}  // namespace

// Has to run before a form of this id is made, otherwise Make_Pair_Hooks falls back to a base's
// hooks or to plain ones.
void Register_Sales_Obj_Analysis_Hooks() {
    Register_Pair_Hooks("Q_SA_OBJ_ANALYSIS",
                        [] { return std::make_unique<Sales_Obj_Analysis_Hooks>(); });
}

}  // namespace qzv
