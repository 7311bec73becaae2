// The sales summary by dimension: one printed row per run of invoice lines whose dimension code
// cut to the chosen level is the same (within one grouping value), its figures computed for the
// code and every code below it.
#include "reports/catalogue/desktop/sales_summary_hooks.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "dictionary/code_services.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/report_picture.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/sales_obj_figures.h"
#include "reports/catalogue/sales_summary_report.h"
#include "reports/engine/desktop/report_image.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// The message refusing a last period beyond the twelve from the first.
constexpr int Msg_Period_Beyond_Year = 13;

// The chosen entry of a combo among the entries; none when no entry is chosen.
template <class T>
const T* chosen_entry(const TQ_Declared_Pair& form, const char* id, const std::vector<T>& entries) {
    const auto* box = dynamic_cast<const O_ComboBox*>(form.Criteria(id));
    const int index = box != nullptr ? box->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(entries.size()) ? &entries[index] : nullptr;
}

class Sales_Summary_Hooks : public T_Sales_Enquiry_Base_Hooks {
public:
    void Report_Start(TR_Declared_Pair& form) override {
        TQ_Declared_Pair* q = form.Query_Form();
        F_Session = form.session_id();
        F_Price_After_Tax = Trim_Text(q->Criteria_Text("PRICE_AFTER_TAX")) == "1" ? '1' : '0';
        F_From_Date = q->Criteria_Text("FROM_DATE");
        F_To_Date = q->Criteria_Text("TO_DATE");
        F_Extra_Where = form.Extra_Where();
        F_Obj_Level = Sales_Up_To_Level(Text_To_Int(q->Criteria_Text("UP_TO_LEVEL")), F_Levels);
        F_Level_Is_Final = F_Obj_Level == F_Levels;
        F_Key_Fld = Sales_Dimension_Key_Fld(F_Obj_Sign);
        const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
        const T_Sales_Grouping* g = chosen_entry(*q, "GROUPING_OPTIONS", groupings);
        F_Main_Group_Fld_With_Alias = g != nullptr ? g->Value : std::string();
        F_Main_Group_Dict = g != nullptr ? g->Group_Info : std::string();
        F_Main_Group_Fld = Strip_Table_Alias(F_Main_Group_Fld_With_Alias);
        F_Current_Id.clear();
        if (o_rep_table* table = form.Table("Data_Table")) {
            const std::string a = Sales_Dimension_ACaption(F_Obj_Sign);
            const std::string l = Sales_Dimension_LCaption(F_Obj_Sign);
            if (O_Rep_Column* id = table->Column("Object_Id"))
                id->Caption.Assign("رقم " + a, l + " No");
            if (O_Rep_Column* name = table->Column("Object_Decsr")) {
                name->Caption.Assign("اسم " + a, l + " Name");
                name->Footer_Caption.Assign("الإجمالي", "Total");
            }
        }
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        Group_Events(table);
        // Moves past every line of the current run.
        table.OnSkip = [this, &table] {
            O_Query* query = table.Query;
            if (query == nullptr || !query->Active()) return;
            const std::string run = Run_Key(table);
            do query->Next();
            while (!query->Eof() && Run_Key(table) == run);
        };
        table.Before_Print_Row = [this, &table](T_Logic& print) {
            const std::string code = Trim_Text(table.Current_Field_Text(F_Key_Fld));
            if (F_Skip_Empty_Code && code.empty()) {
                print = Logic_False;
                return;
            }
            F_Current_Id = Cut_Code(code);
            Text_Lines conditions = F_Extra_Where;
            conditions.add(Sales_Summary_Code_Condition(F_Session, F_Obj_Sign, code, F_Obj_Level,
                                                        F_Level_Is_Final));
            if (!F_Main_Group_Fld.empty())
                conditions.add(
                    F_Main_Group_Fld_With_Alias + "=" +
                    Sql_Text_Literal(Trim_Text(table.Current_Field_Text(F_Main_Group_Fld))));
            Calc_Sales_Summary(F_Session, F_From_Date, F_To_Date, F_Data_Record, F_Price_After_Tax,
                               '0', F_First_Period, &conditions);
            // A code without a name leaves both names empty.
            Get_Sales_Dimension_Names(F_Session, F_Obj_Sign, F_Current_Id, F_Latin_Name,
                                      F_Arabic_Name);
        };
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        if (id == "OBJECT_ID") {
            value.set_AsText(F_Current_Id);
            return true;
        }
        if (id == "OBJECT_DECSR") {
            value.set_AsText(side == LATIN ? F_Latin_Name : F_Arabic_Name);
            return true;
        }
        long double number = 0;
        if (id == "NET_SALES")
            number = F_Data_Record.Net_Sales;
        else if (!Sales_Figure_Column_Value(F_Data_Record, id, number))
            return false;
        value.set_AsNum(number);
        return true;
    }

protected:
    // The base's picture, then its first two columns name the chosen dimension's code and name.
    void Adjust_Report_Shape_Captions(TQ_Declared_Pair& form, const T_Pair_Text& caption) override {
        T_Sales_Enquiry_Base_Hooks::Adjust_Report_Shape_Captions(form, caption);
        O_Report_Image* picture = Report_Picture(form);
        if (picture == nullptr) return;
        const T_Shape_Captions captions = Sales_Summary_Shape_Captions(caption);
        // The lists are copied back through their setters, which repaint the header.
        const auto with_first_two = [](Text_Lines lines, const std::string& id,
                                       const std::string& name) {
            while (lines.count() < 2) lines.add("");
            lines.set_line(0, id);
            lines.set_line(1, name);
            return lines;
        };
        picture->set_Cols_AText(
            with_first_two(picture->Cols_AText(), captions.Id.A, captions.Name.A));
        picture->set_Cols_LText(
            with_first_two(picture->Cols_LText(), captions.Id.L, captions.Name.L));
    }

    void Prepare_Order_Options(TQ_Declared_Pair& form) override {
        const auto* types = dynamic_cast<const O_ComboBox*>(form.Criteria("REPORT_TYPE"));
        const int index = types != nullptr ? types->Selected_Item() : -1;
        if (index < 0 || index >= static_cast<int>(Sales_Report_Types().size())) return;
        const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
        const T_Sales_Grouping* grouping = chosen_entry(form, "GROUPING_OPTIONS", groupings);
        const T_Sales_Order order =
            Sales_Summary_Order_Options(F_Obj_Sign, Sales_Report_Types()[index].Shown,
                                        grouping != nullptr ? *grouping : groupings.front());
        // The key field and grouping value come from the form's own lists, never typed text.
        form.Set_Fragment("ORDER_OPTIONS", {order.Options, {}});
        if (O_Control* title = form.Criteria("ORDER_TITLE")) {
            title->Get_Buffer(ARABIC)->set_AsText(order.Title.A);
            title->Get_Buffer(LATIN)->set_AsText(order.Title.L);
        }
    }

    // The figures' price switch and first period; whether a row without a code prints.
    char F_Price_After_Tax = '1';
    int F_First_Period = 0;
    bool F_Skip_Empty_Code = false;
    SA_Sales_Info F_Data_Record;

private:
    // A group's code and the names read for its caption.
    struct Group_State {
        std::string Code, Arabic_Name, Latin_Name;
    };

    // The groups: the main group by the chosen grouping's value (when one is chosen), and above
    // the first level the runs under their code cut one level less. Each breaks when its code
    // changes; its caption the code, two blanks and its name; its footer the totals with
    // " إجمالي : " / "Total Of :" and the main group's name when it shows, else the parent's.
    void Group_Events(o_rep_table& table) {
        O_Rep_Group* main = Table_Group(table, "Main_Grp");
        O_Rep_Group* parent = Table_Group(table, "Obj_Grp");
        const bool main_shown = !F_Main_Group_Fld.empty();
        const Group_State& footer = main_shown ? F_Main_Group : F_Parent_Group;
        O_Rep_Column* name = table.Column("Object_Decsr");
        const auto wire = [&](O_Rep_Group* group, bool shown, Group_State& state,
                              std::function<std::string()> code_of, std::string dict_id) {
            if (group == nullptr) return;
            if (!shown) {
                group->Hide_Item();
                return;
            }
            group->Show_Item();
            group->Footer_Draw = Logic_True;
            group->Group_change_Event = [code_of](O_Rep_Group&, O_Flds& keys) {
                keys.put_text("GROUP_CODE", code_of());
            };
            // Both sides read the name: the side printed first is the form language's.
            const auto caption = [this, &state, code_of, dict_id](std::string& text, bool latin) {
                state.Code = code_of();
                Get_Dict_Code_Names(F_Session, dict_id, state.Code, state.Latin_Name,
                                    state.Arabic_Name);
                text = state.Code + "  " + (latin ? state.Latin_Name : state.Arabic_Name);
            };
            group->Get_Data_Arab_Event = [caption](std::string& text) { caption(text, false); };
            group->Get_Data_Latin_Event = [caption](std::string& text) { caption(text, true); };
            if (name != nullptr)
                group->Before_Print_Footer = [name, &footer] {
                    name->Footer_Caption.Assign(" إجمالي : " + footer.Arabic_Name,
                                                "Total Of :" + footer.Latin_Name);
                };
            table.Group_Footer_Draw = Logic_True;
            for (int i = 0; i < table.Column_Count(); ++i)
                table.Get_Column(i)->Group_Footer_Draw = Logic_True;
        };
        wire(
            main, main_shown, F_Main_Group,
            [this, &table] { return Trim_Text(table.Current_Field_Text(F_Main_Group_Fld)); },
            F_Main_Group_Dict);
        wire(
            parent, F_Obj_Level > 1, F_Parent_Group, [this, &table] { return Parent_Code(table); },
            F_Dict_Id);
        if (name != nullptr)
            table.Before_Print_Rep_Footer = [name] {
                name->Footer_Caption.Assign("الإجمالي", "Total");
            };
    }
    static O_Rep_Group* Table_Group(const o_rep_table& table, std::string_view id) {
        for (int i = 0; i < table.Group_Count(); ++i)
            if (Same_Text(table.Get_Group(i)->Id(), id)) return table.Get_Group(i);
        return nullptr;
    }
    std::string Parent_Code(const o_rep_table& table) const {
        return Get_Dict_Code_Level_Text(
            F_Session, F_Dict_Id, Trim_Text(table.Current_Field_Text(F_Key_Fld)), F_Obj_Level - 1);
    }
    std::string Cut_Code(const std::string& code) const {
        return F_Level_Is_Final ? code
                                : Get_Dict_Code_Level_Text(F_Session, F_Dict_Id, code, F_Obj_Level);
    }
    // The cut code of the current line, behind its grouping value when a grouping is chosen.
    std::string Run_Key(const o_rep_table& table) const {
        std::string key = Cut_Code(Trim_Text(table.Current_Field_Text(F_Key_Fld)));
        if (!F_Main_Group_Fld.empty())
            key = Trim_Text(table.Current_Field_Text(F_Main_Group_Fld)) + '\x01' + key;
        return key;
    }

    std::string F_Session, F_From_Date, F_To_Date;
    Text_Lines F_Extra_Where;
    int F_Obj_Level = 1;
    bool F_Level_Is_Final = true;
    std::string F_Key_Fld;
    std::string F_Main_Group_Fld, F_Main_Group_Fld_With_Alias;
    std::string F_Current_Id, F_Arabic_Name, F_Latin_Name;
    std::string F_Main_Group_Dict;
    Group_State F_Main_Group, F_Parent_Group;
};

// The yearly summary: the same runs and groups, each row's sales in the twelve periods from the
// first period chosen and their total. Below the last level a row sums every code under its cut
// one, as the sales summary does.
class Year_Sales_Summary_Hooks : public Sales_Summary_Hooks {
public:
    void Query_Start(TQ_Declared_Pair& form) override {
        Sales_Summary_Hooks::Query_Start(form);
        // The last period may not lie beyond the twelve from the first.
        if (O_Control* to = form.Criteria("TO_PERIOD"))
            to->set_OnValidate([&form](O_Control* sender, T_Logic& ok) {
                ok = Year_To_Period_Allowed(Text_To_Int(form.Criteria_Text("FROM_PERIOD")),
                                            Text_To_Int(sender->AsText()))
                         ? Logic_True
                         : form.Execute_Error(Msg_Period_Beyond_Year);
            });
    }
    // The dates are those of the periods.
    void Before_Fire(TQ_Declared_Pair& form) override {
        for (const auto& [from, to] :
             {std::pair{"PERIOD_START_DATE", "FROM_DATE"}, std::pair{"PERIOD_END_DATE", "TO_DATE"}})
            if (O_Control* c = form.Criteria(to)) c->set_AsText(form.Criteria_Text(from));
        Sales_Summary_Hooks::Before_Fire(form);
    }
    void Report_Start(TR_Declared_Pair& form) override {
        Sales_Summary_Hooks::Report_Start(form);
        TQ_Declared_Pair* q = form.Query_Form();
        F_Price_After_Tax = '0';
        F_First_Period = Text_To_Int(q->Criteria_Text("FROM_PERIOD"));
        F_Skip_Empty_Code = true;
        o_rep_table* table = form.Table("Data_Table");
        if (table == nullptr) return;
        for (int i = 0; i < 12; ++i)
            if (O_Rep_Column* month = table->Column("MONTH_" + std::to_string(i + 1))) {
                const std::string caption = Period_Month_Caption(
                    q->periods() != nullptr ? q->periods()->Start_Date_Of_Period(F_First_Period + i)
                                            : std::string());
                month->Caption.Assign(caption, caption);
            }
    }
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        long double total = 0;
        for (int i = 0; i < 12; ++i) {
            const long double amount = F_Data_Record.Period_Sales[i].Amount;
            if (id == "MONTH_" + std::to_string(i + 1)) {
                value.set_AsNum(amount);
                return true;
            }
            total += amount;
        }
        if (id == "TOTAL_SALES") {
            value.set_AsNum(total);
            return true;
        }
        return Sales_Summary_Hooks::Column_Value(column, side, value);
    }
};

}  // namespace

void Register_Sales_Summary_Hooks() {
    Register_Pair_Hooks("Q_SALES_SUMMARY", [] { return std::make_unique<Sales_Summary_Hooks>(); });
    Register_Pair_Hooks("Q_YEAR_SALES_SUMMARY",
                        [] { return std::make_unique<Year_Sales_Summary_Hooks>(); });
}

}  // namespace qzv
