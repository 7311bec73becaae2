// The items additional data balances and profit pairs' hooks, and the query side they share.
#include "reports/catalogue/desktop/sales_obj_balances_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/sales_obj_figures.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"

namespace qzv {

namespace {

// The result is null both when the form has no such criterion and when the control is not a combo
// box, so callers test one pointer for both cases.
O_ComboBox* obj_combo(const TQ_Declared_Pair& form, const char* id) {
    return dynamic_cast<O_ComboBox*>(form.Criteria(id));
}

// The box counts as checked when its trimmed text is exactly "1"; empty text or any other value
// reads as unchecked.
bool obj_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// Writes the same "1" and "0" that obj_checked reads back. A form without the control is left as
// it is.
void set_check(TQ_Declared_Pair& form, const char* id, bool on) {
    if (O_Control* c = form.Criteria(id)) c->set_AsText(on ? "1" : "0");
}

// The distribution dictionaries of the sales module: their ids, fields and names.
std::vector<T_Order_Entry> Sales_Distr_Levels(const std::string& session_id) {
    // Dictionaries keep the order of the list, and an index that yields no dictionary is skipped,
    // so the result can be shorter than dicts.count().
    std::vector<T_Order_Entry> levels;
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id, "SA", dicts);
    for (int i = 0; i < dicts.count(); ++i)
        if (const O_Dict* dict = dicts.Get_Item(i))
            levels.push_back({dict->Id(),
                              dict->Distr_Fld_name(),
                              {dict->Obj_Name().AText(), dict->Obj_Name().LText()}});
    return levels;
}

// The field part of a qualified column ("alias.field").
std::string Obj_Field_Of(const std::string& qualified) {
    // The search runs from the right, so only the text after the last dot is kept: "I.COLOR" gives
    // "COLOR", and a name with no dot comes back whole.
    const std::size_t dot = qualified.rfind('.');
    return dot == std::string::npos ? qualified : qualified.substr(dot + 1);
}

}  // namespace

// ---- The shared query side

void T_Sales_Obj_Query_Hooks::Query_Start(TQ_Declared_Pair& form) {
    // F_Levels and the rows of REP_TYPE are built together in one order, because Level() uses the
    // selected row number as an index into F_Levels. Adding, dropping or sorting on one side alone
    // would make the form run on another level than the one displayed.
    F_Levels.clear();
    // A level whose dictionary is not found is left out, so it gets no row in the combo either.
    for (const std::string& id : Sales_Obj_Level_Dicts())
        if (const O_Dict* dict = Get_Dict_By_Id(form.session_id(), id))
            F_Levels.push_back(
                {id, dict->AFld_Name(), {dict->Obj_Name().AText(), dict->Obj_Name().LText()}});
    if (F_Distr_Levels)
        for (T_Order_Entry& e : Sales_Distr_Levels(form.session_id()))
            F_Levels.push_back(std::move(e));
    // The rows are filled and the first one chosen before the change handler is attached; the call
    // at the end of this method does the first Level_Change. The handler keeps a reference to the
    // form and this object's address, so both must live as long as the combo can raise the event.
    if (O_ComboBox* level = obj_combo(form, "REP_TYPE")) {
        level->set_Items_Count(0);
        for (const T_Order_Entry& e : F_Levels) level->Add_item_row(e.Dict_Id, e.Text.A, e.Text.L);
        level->set_Selected_Item(F_Levels.empty() ? -1 : 0);
        level->set_OnChangeValue([this, &form](plat::Component*) { Level_Change(form); });
    }
    if (O_ComboBox* objects = obj_combo(form, "OBJ_ID"))
        objects->set_OnChangeValue([this, &form](plat::Component*) { Obj_Change(form); });
    Bind_Code_Range_Names(form, "FROM_ID", "TO_ID", "FROM_ID_NAME", "TO_ID_NAME");
    Bind_Code_Range_Names(form, "FROM_OBJ", "TO_OBJ", "", "");
    // Runs last, since it reads the selected level and then touches the range, title and OBJ_ID
    // controls prepared above.
    Level_Change(form);
}

void T_Sales_Obj_Query_Hooks::Button_Click(TQ_Declared_Pair& form, std::string_view button_id) {
    if (Same_Text(button_id, "Add_Btn"))
        Add_Condition(form);
    else if (Same_Text(button_id, "Remove_Btn"))
        Remove_Condition(form);
}

// Null means that the combo is missing, nothing is selected or the index lies outside F_Levels.
// The pointer refers into F_Levels and is valid only until Query_Start rebuilds that list, so it
// should not be kept.
const T_Order_Entry* T_Sales_Obj_Query_Hooks::Level(const TQ_Declared_Pair& form) const {
    const O_ComboBox* level = obj_combo(form, "REP_TYPE");
    const int index = level != nullptr ? level->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(F_Levels.size()) ? &F_Levels[index] : nullptr;
}

// Gathers what the query needs to know of a level. The dictionary id and transaction field are set
// before the lookup, so they are filled even when the dictionary is not found; the alias, field,
// filter and table then keep their defaults.
T_Obj_Level T_Sales_Obj_Query_Hooks::Obj_Level(const std::string& session_id,
                                               const T_Order_Entry& level) const {
    T_Obj_Level obj;
    obj.Dict_Id = level.Dict_Id;
    obj.Trans_Fld = Sales_Obj_Trans_Fld(level.Dict_Id, level.Field);
    const O_Dict* dict = Get_Dict_By_Id(session_id, level.Dict_Id);
    if (dict == nullptr) return obj;
    // The alias is settled before the filter, because Dict_Filter is built on it. Add_Condition
    // takes the same alias from here, which keeps the conditions and the level's own filter on one
    // table.
    obj.Alias = Sales_Obj_Level_Alias(level.Dict_Id, dict->Master_Table_Id());
    obj.Fld = dict->AFld_Name();
    obj.Dict_Filter = dict->Dict_Filter(obj.Alias, Logic_False);
    obj.Table_Name = dict->master_Table_Info_Name();
    return obj;
}

// The title is copied from both language buffers of the form's control, so a title edited there is
// the one printed. A missing label, control or level leaves that caption unchanged.
void T_Sales_Obj_Query_Hooks::Caption_Title_And_Level(TR_Declared_Pair& report) const {
    const TQ_Declared_Pair& form = *report.Query_Form();
    if (O_Rep_Label_Item* title = report.Header_Item("REP_TITLE"))
        if (const O_Control* rep_title = form.Criteria("REP_TITLE"))
            title->Caption.Assign(rep_title->Get_Buffer(ARABIC)->AsText(),
                                  rep_title->Get_Buffer(LATIN)->AsText());
    const T_Order_Entry* level = Level(form);
    if (O_Rep_Label_Item* item = report.Header_Item("REP_TYPE"); item != nullptr && level)
        item->Caption.Assign("على مستوى : " + level->Text.A, "For : " + level->Text.L);
}

// Hooks that let the user switch the additional data off override this. Refill_Objs and Obj_Change
// call it virtually, so the override already takes effect while the base Query_Start is running.
bool T_Sales_Obj_Query_Hooks::Objs_In_Use(const TQ_Declared_Pair&) const { return true; }

// Resets what depended on the former level: the code range, the names beside it, the title and,
// when in use, the additional-data objects with their conditions. A title typed by the user is
// overwritten here.
void T_Sales_Obj_Query_Hooks::Level_Change(TQ_Declared_Pair& form) {
    const T_Order_Entry* level = Level(form);
    if (level == nullptr) return;
    for (const char* id : {"FROM_ID", "TO_ID"})
        if (O_Control* code = form.Criteria(id)) {
            // The control gets its dictionary before it is reloaded and initialised, and its text
            // is cleared last, since a code of the former level has no meaning in the new one.
            code->set_Dict_ID(level->Dict_Id);
            code->force_Load_From_Dict();
            code->Init_Data();
            code->set_AsText("");
        }
    for (const char* id : {"FROM_ID_NAME", "TO_ID_NAME"})
        if (O_Control* name = form.Criteria(id)) name->Clear_Data();
    if (O_Control* title = form.Criteria("REP_TITLE")) {
        const T_Pair_Text text = Sales_Obj_Title(level->Text);
        title->Get_Buffer(ARABIC)->set_AsText(text.A);
        title->Get_Buffer(LATIN)->set_AsText(text.L);
    }
    Refill_Objs(form);
}

// F_Conditions, F_Condition_Dicts and the rows of CONDITION_LIST run in parallel: row 2 of the
// list box is entry 2 of both vectors. They must be emptied, extended and shortened together.
void T_Sales_Obj_Query_Hooks::Clear_Conditions(TQ_Declared_Pair& form) {
    F_Conditions.clear();
    F_Condition_Dicts.clear();
    if (auto* list = dynamic_cast<O_ListBox*>(form.Criteria("CONDITION_LIST"))) list->Clear_list();
}

// Conditions are written on the alias of the level they were added under, so they are dropped
// before the objects of a new level are loaded. With the additional data not in use nothing is
// loaded.
void T_Sales_Obj_Query_Hooks::Refill_Objs(TQ_Declared_Pair& form) {
    const T_Order_Entry* level = Level(form);
    if (level == nullptr || !Objs_In_Use(form)) return;
    Clear_Conditions(form);
    // The combo and F_Obj_List are filled by one call because Chosen_Obj turns the selected row
    // into an index of F_Obj_List.
    if (O_ComboBox* objects = obj_combo(form, "OBJ_ID"))
        Fill_Combo_With_Extra_Objs(level->Dict_Id, *objects, "", F_Obj_List);
    Obj_Change(form);
}

// F_Obj_List owns the object; the pointer must not be held across Refill_Objs, which refills that
// list.
const O_Extra_Obj* T_Sales_Obj_Query_Hooks::Chosen_Obj(const TQ_Declared_Pair& form) const {
    const O_ComboBox* objects = obj_combo(form, "OBJ_ID");
    const int index = objects != nullptr ? objects->Selected_Item() : -1;
    return index >= 0 && index < static_cast<int>(F_Obj_List.size()) ? F_Obj_List[index].get()
                                                                     : nullptr;
}

void T_Sales_Obj_Query_Hooks::Obj_Change(TQ_Declared_Pair& form) {
    const O_ComboBox* objects = obj_combo(form, "OBJ_ID");
    const O_Extra_Obj* obj = Chosen_Obj(form);
    // The level's own code is no additional-data field: it cannot be added as a condition.
    if (o_button* add = form.Button("Add_Btn"))
        add->set_Enabled(obj != nullptr && objects->Selected_Item() > 0 && Objs_In_Use(form));
    for (const char* id : {"FROM_OBJ", "TO_OBJ"}) {
        O_Control* c = form.Criteria(id);
        if (c == nullptr) continue;
        // Both range controls are hidden first, so they stay hidden when no object is chosen.
        // Otherwise they are moved to the object's related dictionary, emptied, and shown as
        // editable or display-only.
        c->Put_Mode(CONTROL_IS_HIDDEN);
        if (obj == nullptr) continue;
        c->set_Dict_ID(obj->F_Related_Dict);
        c->force_Load_From_Dict();
        c->Init_Data();
        c->set_AsText("");
        c->Put_Mode(Objs_In_Use(form) ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED);
    }
}

void T_Sales_Obj_Query_Hooks::Add_Condition(TQ_Declared_Pair& form) {
    const O_ComboBox* objects = obj_combo(form, "OBJ_ID");
    const O_Extra_Obj* obj = Chosen_Obj(form);
    const T_Order_Entry* level = Level(form);
    // The tests of the Add button are repeated here, and an object without a dictionary is refused
    // too, as the field name below is read from it.
    if (obj == nullptr || objects->Selected_Item() <= 0 || obj->F_Dict == nullptr ||
        level == nullptr)
        return;
    // The qualified name, such as "I.COLOR", goes into the condition and also identifies its row
    // in the list box. Report_Start later strips the alias to read the column from the result.
    const std::string field =
        Obj_Level(form.session_id(), *level).Alias + "." + obj->F_Dict->ADD_Fld_name();
    T_Obj_Condition condition = Make_Obj_Condition(field, {obj->ACaption(), obj->LCaption()},
                                                   Trim_Text(form.Criteria_Text("FROM_OBJ")),
                                                   Trim_Text(form.Criteria_Text("TO_OBJ")));
    // The caption is copied before the condition is moved into the list; afterwards the local
    // condition can no longer be relied on for its text.
    const T_Pair_Text caption = condition.Caption;
    // A refused condition ends the method before the dictionary and the list row are added, so the
    // three parallel lists stay the same length.
    if (!Add_Obj_Condition(F_Conditions, std::move(condition))) {
        Show_Info_Msg(form.Language(), Obj_Condition_Exists_Message, Obj_Condition_Exists_Message);
        return;
    }
    F_Condition_Dicts.push_back(obj->F_Related_Dict);
    if (auto* list = dynamic_cast<O_ListBox*>(form.Criteria("CONDITION_LIST")))
        list->Add_Item(caption.A, caption.L, field, field);
}

void T_Sales_Obj_Query_Hooks::Remove_Condition(TQ_Declared_Pair& form) {
    auto* list = dynamic_cast<O_ListBox*>(form.Criteria("CONDITION_LIST"));
    const int index = list != nullptr ? list->Selected_Item() : -1;
    // A missing list box gives -1 and stops here, as does a list with nothing selected. Past this
    // test the same index is removed from both vectors and from the list box.
    if (index < 0 || index >= static_cast<int>(F_Conditions.size())) return;
    F_Conditions.erase(F_Conditions.begin() + index);
    F_Condition_Dicts.erase(F_Condition_Dicts.begin() + index);
    list->Delete_Item(index);
}

namespace {

// The names of a code in both languages.
struct T_Obj_Code_Names {
    std::string A, L;
    const std::string& Of(T_Language side) const { return side == LATIN ? L : A; }
};

T_Obj_Code_Names Obj_Code_Names(const std::string& session, const std::string& dict_id,
                                const std::string& code) {
    T_Obj_Code_Names names;
    // The lookup fills the Latin name first and the Arabic second, the reverse of the struct's
    // order. Both are strings, so swapping them would compile and show each name in the wrong
    // language.
    Get_Dict_Code_Names(session, dict_id, code, names.L, names.A);
    return names;
}

// ---- Balances and profit

class Sales_Obj_Balance_Hooks : public T_Sales_Obj_Query_Hooks {
public:
    // One class serves both pairs; F_Report selects the advanced choices, goes into the run that
    // reads the figures, and decides which function supplies the columns.
    explicit Sales_Obj_Balance_Hooks(T_Obj_Report report)
        : T_Sales_Obj_Query_Hooks(true), F_Report(report) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // The base start comes first, as it fills the levels and binds their events; Use_Change at
        // the end then brings the additional-data controls in line with the initial state of the
        // check box.
        T_Sales_Obj_Query_Hooks::Query_Start(form);
        std::vector<T_Obj_Distr_Dict> distr;
        for (const T_Order_Entry& e : Sales_Distr_Levels(form.session_id()))
            distr.push_back({e.Dict_Id, e.Field, e.Text});
        Bind_Adv_Selection(form, Sales_Obj_Adv_Choices(F_Report, distr));
        if (O_Control* use = form.Criteria("USE_ADDITIONAL_DATA"))
            use->set_OnChangeValue([this, &form](plat::Component*) { Use_Change(form); });
        Use_Change(form);
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        const T_Order_Entry* level = Level(form);
        if (level == nullptr) return;
        // The two check boxes are settled against the level and the presence of condition fields,
        // then written back to the form. Report_Start reads the boxes again, so without the
        // write-back the report could lay out rows differently from the query that produced them.
        const T_Obj_Switches s =
            Sales_Obj_Switches(level->Dict_Id, obj_checked(form, "USE_ADDITIONAL_DATA"),
                               Has_Obj_Fields(), obj_checked(form, "DETAILED_BY_ITEMS"));
        set_check(form, "USE_ADDITIONAL_DATA", s.Use_Additional);
        set_check(form, "DETAILED_BY_ITEMS", s.Detailed);
        // An end of the code range left empty takes the first (last) code, as its check does.
        for (const char* id : {"FROM_ID", "TO_ID"})
            if (O_Control* code = form.Criteria(id);
                code != nullptr && Trim_Text(code->AsText()).empty())
                code->DoValidate();
        // The range is read only after the validation above, so that an end it filled in reaches
        // the filter.
        const T_Obj_Fragments f = Sales_Obj_Fragments(
            Obj_Level(form.session_id(), *level), Trim_Text(form.Criteria_Text("FROM_ID")),
            Trim_Text(form.Criteria_Text("TO_ID")), Conditions(), s.Use_Additional, s.Detailed);
        form.Set_Fragment("FILTER_CTRL", f.Filter);
        form.Set_Fragment("FILTER_JOIN_CTRL", {f.Filter_Join, {}});
        form.Set_Fragment("TABLE_INFO_CTRL", {f.Table_Info, {}});
        // The selected fields and the sort order take the same text, so a change to one is a
        // change to both.
        form.Set_Fragment("REP_FLD_NAME", {f.Fields, {}});
        form.Set_Fragment("ORDER_BY", {f.Fields, {}});
        // The conditions' ranges go in bound; the advanced lines as the selection wrote them.
        if (s.Use_Additional && !Conditions().empty()) {
            // The text is prefixed with " And " because it continues a condition already in the
            // statement: "X" becomes " And X". Only the SQL text changes; the rest of the fragment
            // is moved along with it.
            T_Sql_Fragment conditions = Obj_Conditions_Sql(Conditions());
            conditions.sql = " And " + conditions.sql;
            form.Set_Fragment("EXTRA_CONDITION", std::move(conditions));
        }
        Text_Lines where;
        if (const auto* list = dynamic_cast<const O_ListBox*>(form.Criteria("WHERE_LIST")))
            for (int i = 0; i < list->Items_Count(); ++i) where.add(list->Get_Buffer_Item(i));
        form.set_Extra_Where(where);
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        // The row and column events receive neither the form nor the session, so what they need is
        // stored in members here, once for the run.
        F_Session = report.session_id();
        const T_Order_Entry* level = Level(form);
        // The run, the value fields and the level's names start empty, so nothing of an earlier
        // run is left when the additional data is off or no level is selected.
        F_Run = {};
        F_Run.Report = F_Report;
        F_Run.Use_Additional = obj_checked(form, "USE_ADDITIONAL_DATA");
        F_Run.Detailed = obj_checked(form, "DETAILED_BY_ITEMS");
        F_Run.From_Id = Trim_Text(form.Criteria_Text("FROM_ID"));
        F_Run.To_Id = Trim_Text(form.Criteria_Text("TO_ID"));
        F_Run.From_Date = form.Criteria_Text("FROM_DATE");
        F_Run.To_Date = form.Criteria_Text("TO_DATE");
        // Both sets of extra lines are passed to the row figures, so that these are read with the
        // extra restrictions the report carries.
        for (const Text_Line& line : report.Extra_Where()) F_Run.Extra_Lines.add(line.text);
        for (const Text_Line& line : report.Extra_Obj_SQL()) F_Run.Extra_Lines.add(line.text);
        F_Value_Flds.clear();
        if (F_Run.Use_Additional)
            for (const T_Obj_Condition& c : Conditions()) {
                // Each condition is kept under two names: the qualified one, such as "I.COLOR",
                // for reading the figures, and the bare "COLOR" for reading the current row of the
                // table.
                F_Run.Fld_Names.add(c.Field);
                F_Value_Flds.push_back(Obj_Field_Of(c.Field));
            }
        // This is a copy in the order of F_Value_Flds, so entry i names the dictionary of value
        // field i, and later edits on the form do not shift it under the report.
        F_Value_Dicts = Condition_Dicts();
        F_Basic_Fld.clear();
        F_Level_Name = {};
        if (level != nullptr) {
            const T_Obj_Level obj = Obj_Level(form.session_id(), *level);
            F_Run.Dict_Id = level->Dict_Id;
            F_Run.Trans_Fld = obj.Trans_Fld;
            F_Basic_Fld = obj.Fld;
            F_Level_Name = {level->Text.A, level->Text.L};
        }
        Caption_Title_And_Level(report);
        o_rep_table* table = report.Table("Data_table");
        if (table == nullptr) return;
        if (O_Rep_Column* free_qty = table->Column("FREE_QTY");
            free_qty != nullptr && Show_Free_Qty() == Logic_False)
            free_qty->Hide_Item();
        Draw_Order_Group_Footers(*table, "");
        O_Rep_Group* group = table->Get_Group(0);
        if (group == nullptr) return;
        // Without detail by items a row already stands for a whole code or set of values, so the
        // group is hidden and its events are not attached.
        if (!F_Run.Detailed) {
            group->Hide_Item();
            return;
        }
        group->Show_Item();
        // The group holds the items of one code of the level, or of one set of values.
        group->Group_change_Event = [this](O_Rep_Group& grp, O_Flds& keys) {
            const o_rep_table* t = grp.Table();
            if (t == nullptr) return;
            // With additional data the key is every value field together: rows with RED, 10 and
            // RED, 12 differ in the second value and so fall into two groups. Otherwise the
            // level's code alone decides.
            if (F_Run.Use_Additional)
                for (const std::string& fld : F_Value_Flds)
                    keys.put_text(fld, t->Current_Field_Text(fld));
            else
                keys.put_text(F_Basic_Fld, t->Current_Field_Text(F_Basic_Fld));
        };
        // The two captions are worked out when asked for, from the table's current row; the Latin
        // event differs only in the language.
        group->Get_Data_Arab_Event = [this, table](std::string& v) {
            v = Group_Caption(*table, ARABIC);
        };
        group->Get_Data_Latin_Event = [this, table](std::string& v) {
            v = Group_Caption(*table, LATIN);
        };
    }

    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        // Row must run before the cells are printed: Column_Value reads only what it stored, so
        // the figures are fetched once for a row and not again for each column.
        table.Before_Print_Row = [this, &table](T_Logic&) { Row(table); };
    }

    // True means that the value has been set here; false leaves an unknown column to the caller.
    // Ids are compared in upper case, so new ones must be written that way.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        const std::string id = Upper_Text(column.Id());
        if (id == "OBJ_VAL") {
            value.set_AsText(Sales_Obj_Val_Text(F_Run.Use_Additional, F_Run.Detailed, F_Row.Code,
                                                F_Row.Item_Id, F_Row.Values));
            return true;
        }
        if (id == "OBJ_DESCRIPTION") {
            value.set_AsText(Sales_Obj_Description_Text(
                F_Run.Use_Additional, F_Run.Detailed,
                side == LATIN ? F_Value_LNames : F_Value_ANames, F_Row_Names.Of(side)));
            return true;
        }
        long double number = 0;
        // The average goes out as text with three decimals, 12.34567 as 12.346, and as empty text
        // when no figure is supplied. It is handled before the general branch, which would set it
        // as a number, and in both reports it comes from the sales figures.
        if (id == "AVARAGE_DIS") {
            value.set_AsText(Sales_Figure_Column_Value(F_Info, id, number)
                                 ? Format_Num_Decimals(3, false, Round_Num(3, number))
                                 : std::string());
            return true;
        }
        // The profit report has its own column function; the balance report uses the general one.
        // Either fills number when it knows the id.
        const bool known = F_Report == orProfit ? Sales_Obj_Profit_Column_Value(F_Info, id, number)
                                                : Sales_Figure_Column_Value(F_Info, id, number);
        if (!known) return false;
        value.set_AsNum(number);
        return true;
    }

private:
    bool Objs_In_Use(const TQ_Declared_Pair& form) const override {
        return obj_checked(form, "USE_ADDITIONAL_DATA");
    }

    // Checked, the additional-data controls are enabled and OBJ_ID refilled; unchecked, they
    // are disabled and the conditions emptied.
    void Use_Change(TQ_Declared_Pair& form) {
        const bool on = Objs_In_Use(form);
        for (const char* id : {"OBJ_ID", "FROM_OBJ", "TO_OBJ"})
            if (O_Control* c = form.Criteria(id))
                c->Put_Mode(on ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED);
        for (const char* id : {"Add_Btn", "Remove_Btn"})
            if (o_button* b = form.Button(id)) b->set_Enabled(on);
        // The refill follows the two loops because it ends in Obj_Change, which sets the final
        // state: the Add button and the range controls were just enabled wholesale and are now
        // narrowed to what the chosen object allows.
        if (on)
            Refill_Objs(form);
        else
            Clear_Conditions(form);
    }

    // The row's code, item and values, its figures and the names it shows.
    void Row(const o_rep_table& table) {
        // The code, item and values are collected first, since the call at the end takes F_Row as
        // input and leaves the figures in F_Info.
        F_Row = {};
        F_Row.Code = table.Current_Field_Text(F_Basic_Fld);
        F_Value_ANames.clear();
        F_Value_LNames.clear();
        // A detailed row is named after its item, a plain one after the level's code; a row by
        // additional data takes its names from its values.
        if (F_Run.Detailed) {
            F_Row.Item_Id = table.Current_Field_Text("ITEM_ID");
            F_Row_Names = Obj_Code_Names(F_Session, "ST_ITEM", F_Row.Item_Id);
        } else if (!F_Run.Use_Additional) {
            F_Row_Names = Obj_Code_Names(F_Session, F_Run.Dict_Id, F_Row.Code);
        }
        if (F_Run.Use_Additional) Read_Values(table);
        Sales_Obj_Row_Figures(F_Session, F_Run, F_Row, F_Info);
    }

    void Read_Values(const o_rep_table& table) {
        // The lists are emptied here as well as in Row, because Group_Caption calls this method
        // directly and would otherwise append to the values of the row read before.
        F_Row.Values.clear();
        F_Value_ANames.clear();
        F_Value_LNames.clear();
        for (std::size_t i = 0; i < F_Value_Flds.size(); ++i) {
            const std::string value = table.Current_Field_Text(F_Value_Flds[i]);
            F_Row.Values.add(value);
            // Values and names are added in step, so position i in all three lists belongs to
            // value field i. The index test prevents reading past the end of the dictionaries if
            // there are fewer of them than fields.
            const T_Obj_Code_Names names =
                Obj_Code_Names(F_Session, i < F_Value_Dicts.size() ? F_Value_Dicts[i] : "", value);
            F_Value_ANames.add(names.A);
            F_Value_LNames.add(names.L);
        }
    }

    std::string Group_Caption(const o_rep_table& table, T_Language side) {
        if (F_Run.Use_Additional) {
            // This rereads the values from the table's current row and overwrites those in F_Row,
            // so the caption does not depend on Row having run first; Row reads them afresh for
            // its own row.
            Read_Values(table);
            return Sales_Obj_Group_Caption(
                true, F_Row.Values, side == LATIN ? F_Value_LNames : F_Value_ANames, "", "", "");
        }
        // Without additional data the caption joins the level's name, the code and the code's
        // name, in the language asked for.
        const std::string code = table.Current_Field_Text(F_Basic_Fld);
        return Sales_Obj_Group_Caption(false, {}, {}, F_Level_Name.Of(side), code,
                                       Obj_Code_Names(F_Session, F_Run.Dict_Id, code).Of(side));
    }

    T_Obj_Report F_Report;
    std::string F_Session;
    T_Obj_Row_Run F_Run;
    // Field of the level's code in the result; it serves as group key, row code and caption
    // source.
    std::string F_Basic_Fld;
    std::vector<std::string> F_Value_Flds;
    std::vector<std::string> F_Value_Dicts;
    T_Obj_Code_Names F_Level_Name;
    // F_Row, the names below it and F_Info describe the row being printed and are replaced as the
    // table moves on, while the members above them are set in Report_Start for the whole run.
    T_Obj_Row F_Row;
    T_Obj_Code_Names F_Row_Names;
    Text_Lines F_Value_ANames, F_Value_LNames;
    SA_Sales_Info F_Info;
};

}  // namespace

void Register_Sales_Obj_Balances_Hooks() {
    // Each call of the factory makes a new hooks object, so levels, conditions and row state are
    // not shared between the forms it serves.
    Register_Pair_Hooks("Q_SA_OBJ_BALANCE",
                        [] { return std::make_unique<Sales_Obj_Balance_Hooks>(orBalance); });
    Register_Pair_Hooks("Q_SA_OBJ_PROFIT",
                        [] { return std::make_unique<Sales_Obj_Balance_Hooks>(orProfit); });
}

}  // namespace qzv
