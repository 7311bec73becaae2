// The compensation transactions and summary pairs' hooks.
#include "reports/catalogue/desktop/compensations_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/compensations.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"

namespace qzv {

namespace {

// Group k of the table shows F_Groups[k], so the order here is the order of the chosen fields.
// With three fields chosen, Report_Start passes a count of 3 beside these ids. The panel's limit,
// Compensate_Max_Groups, has to stay in step with this list.
const std::vector<std::string> Compensate_Group_Ids = {"GROUP_00", "GROUP_01", "GROUP_02",
                                                       "GROUP_03", "GROUP_04"};

// Query_Start fills the level combo and the grouping panel from F_Levels, and Apply_Level brings
// the code range, panel and title in line whenever the level changes. Before_Fire turns the
// choices into SQL fragments, then Report_Start copies the grouping fields into F_Groups for the
// callbacks used while printing. F_Report decides where the transactions and the summary differ.
class Compensations_Hooks : public T_Pair_Hooks {
public:
    explicit Compensations_Hooks(T_Compensate_Report report) : F_Report(report) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        F_Levels.clear();
        // A dictionary the session does not have is passed over, so F_Levels can be shorter than
        // Compensate_Dicts.
        for (const std::string& id : Compensate_Dicts())
            if (const O_Dict* dict = Get_Dict_By_Id(form.session_id(), id))
                F_Levels.push_back(
                    {id, dict->AFld_Name(), {dict->Obj_Name().AText(), dict->Obj_Name().LText()}});
        if (O_ComboBox* level = Level_Combo(form)) {
            level->set_Items_Count(0);
            // Level looks an entry up by the combo's selected index, so the rows and F_Levels must
            // match one to one. That is why the empty row gets an empty entry too: with four
            // dictionaries, index 4 is the empty row and F_Levels[4] has no Dict_Id.
            for (const T_Order_Entry& e : F_Levels)
                level->Add_item_row(e.Dict_Id, e.Text.A, e.Text.L);
            level->Add_item_row("", "", "");
            F_Levels.push_back({});
            level->set_OnChangeValue([this, &form](plat::Component*) { Apply_Level(form); });
        }
        if (o_panel_order_list* panel = Panel(form)) {
            panel->clear_order_list();
            panel->clear_select_list();
            // The empty entry stays out of the panel, as it names no field to group by.
            for (const T_Order_Entry& e : F_Levels)
                if (!e.Dict_Id.empty())
                    panel->Add_raw_element(e.Dict_Id, e.Field, nullptr, e.Text.L, e.Text.A);
            panel->set_max_selection(Compensate_Max_Groups);
        }
        // Each line pairs a dictionary id with the TRANS column its selection restricts, separated
        // by a semicolon.
        Bind_Adv_Selection(
            form, Text_Lines({"DS_DISTR;TRANS.DISTR_ID", "DS_COMPENSATE;TRANS.DS_COMPENSATE",
                              "DS_SHIPMENT;TRANS.DS_SHIPMENT", "ST_ITEM;TRANS.ITEM_ID"}));
        Bind_Code_Range_Names(form, "FROM_ID", "TO_ID", "FROM_ID_NAME", "TO_ID_NAME");
        // The grouping list was emptied above, so no level stands in it now. Apply_Level then sets
        // the form up for the combo's starting choice, without waiting for a change of it.
        F_Last_Rep_Type.clear();
        Apply_Level(form);
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        const T_Order_Entry* level = Level(form);
        const std::string level_fld = level != nullptr ? Level_Fld(form, *level) : std::string();
        // With no level or the empty one, nothing is written here, and a declared fragment stays
        // empty because the form clears those before calling this hook.
        if (level != nullptr && !level->Dict_Id.empty())
            form.Set_Fragment("FIELD_FILTER",
                              Compensate_Field_Filter(F_Report, level->Dict_Id, level_fld,
                                                      form.Criteria_Text("FROM_ID"),
                                                      form.Criteria_Text("TO_ID")));
        // The order comes from the same Groups that Report_Start uses for the table. Rows must
        // arrive sorted by those fields, or one group value would come up in several separate
        // groups.
        form.Set_Fragment(
            "ORDER_BY",
            {Compensate_Order_By(
                 F_Report, Groups(form),
                 level != nullptr && !level->Dict_Id.empty() ? level->Field : std::string()),
             {}});
        form.Set_Fragment("EXTRA_FILTER", {Adv_Selection_Filter(form), {}});
        form.Set_Fragment("DATE_FILTER", Compensate_Date_Filter(form.Criteria_Text("FROM_DATE"),
                                                                form.Criteria_Text("TO_DATE")));
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        // A copy for this run: the callbacks below index it while the report prints, so later
        // changes in the query form's list do not reach them.
        F_Groups = Groups(form);
        const T_Order_Entry* level = Level(form);
        if (O_Rep_Label_Item* title = report.Header_Item("REPORT_TITLE")) {
            const O_Control* rep_title = form.Criteria("REP_TITLE");
            if (rep_title != nullptr)
                title->Caption.Assign(rep_title->Get_Buffer(ARABIC)->AsText(),
                                      rep_title->Get_Buffer(LATIN)->AsText());
        }
        if (O_Rep_Label_Item* from = report.Header_Item("FROM_ID"))
            Caption_Code_Range(*from, form.Criteria_Text("FROM_ID"), form.Criteria_Text("TO_ID"));
        // The advanced conditions stand in EXTRA_FILTER already: the engine adds none of its own.
        report.set_Extra_Where(Text_Lines());
        o_rep_table* table = report.Table("DATA_TABLE");
        if (table == nullptr) return;
        // Only the summary swaps the fields of its code and name columns; the transactions keep
        // the declared ones.
        if (F_Report == crSummary) Set_Id_Columns(report, *table, level);
        Draw_Order_Group_Footers(*table, "GROUP_NONE");
        const std::string session = report.session_id();
        // The first callback gives the row's value of grouping field k and the second its caption.
        // Both index F_Groups, so k has to stay below the count passed here. The session is
        // captured by value because the local ends with this method.
        Bind_Order_Groups(
            *table, Compensate_Group_Ids, "GROUP_NONE", static_cast<int>(F_Groups.size()),
            [this, table](int k) { return table->Current_Field_Text(F_Groups[k].Field); },
            [this, table, session](int k, T_Language side) {
                return Group_Caption(session, *table, k, side);
            });
    }

private:
    static O_ComboBox* Level_Combo(const TQ_Declared_Pair& form) {
        // Null when the control is absent or is no combo; the callers test for it.
        return dynamic_cast<O_ComboBox*>(form.Criteria("REP_TYPE"));
    }
    static o_panel_order_list* Panel(const TQ_Declared_Pair& form) {
        return dynamic_cast<o_panel_order_list*>(form.Part("ORDER_LIST"));
    }
    // Null when there is no combo, nothing is selected or the index is past the end. The empty row
    // gives a real entry with an empty Dict_Id, so callers test for both cases. The pointer goes
    // into F_Levels and holds only until Query_Start fills that again.
    const T_Order_Entry* Level(const TQ_Declared_Pair& form) const {
        const O_ComboBox* level = Level_Combo(form);
        const int index = level != nullptr ? level->Selected_Item() : -1;
        return index >= 0 && index < static_cast<int>(F_Levels.size()) ? &F_Levels[index] : nullptr;
    }
    // The field the code edit finds its code by; the dictionary's own when it names none.
    static std::string Level_Fld(const TQ_Declared_Pair& form, const T_Order_Entry& level) {
        const O_Control* from = form.Criteria("FROM_ID");
        const std::string master = from != nullptr ? from->Master_FldName() : std::string();
        return master.empty() ? level.Field : master;
    }
    // The chosen grouping entries, in order.
    static std::vector<T_Order_Entry> Groups(const TQ_Declared_Pair& form) {
        std::vector<T_Order_Entry> groups;
        const o_panel_order_list* panel = Panel(form);
        const O_ListBox* chosen = panel != nullptr ? panel->select_list() : nullptr;
        // An item's buffer holds the dictionary id and its Latin buffer the field, matching the
        // first two arguments Query_Start gives to Add_raw_element. No panel means no groups.
        for (int i = 0; chosen != nullptr && i < chosen->Items_Count(); ++i)
            groups.push_back({chosen->Get_Buffer_Item(i),
                              chosen->Get_Buffer_Latin_Item(i),
                              {chosen->Get_AItem(i), chosen->Get_LItem(i)}});
        return groups;
    }

    void Apply_Level(TQ_Declared_Pair& form) {
        const T_Order_Entry* level = Level(form);
        if (level == nullptr) return;
        const bool has_dict = !level->Dict_Id.empty();
        for (const char* id : {"FROM_ID", "TO_ID"})
            if (O_Control* code = form.Criteria(id)) {
                // The dictionary is set before the reload that uses it, and the text is cleared
                // last so that neither a code of the former level nor a value from Init_Data
                // remains. Under the empty level the code edits are disabled.
                code->set_Dict_ID(level->Dict_Id);
                code->force_Load_From_Dict();
                code->Init_Data();
                code->set_AsText("");
                code->set_Enabled(has_dict);
            }
        for (const char* id : {"FROM_ID_NAME", "TO_ID_NAME"})
            if (O_Control* name = form.Criteria(id)) name->set_AsText("");
        if (o_panel_order_list* panel = Panel(form)) {
            if (F_Report == crTrans) {
                // The level always stands among the grouping fields of the transactions.
                if (!F_Last_Rep_Type.empty())
                    panel->select_list()->Delete_Item_by_id(F_Last_Rep_Type);
                // Remembered so that the next change can take this level out again: going from
                // DS_DISTR to ST_ITEM deletes DS_DISTR, then selects ST_ITEM. After the empty
                // level there is nothing to delete.
                F_Last_Rep_Type = level->Dict_Id;
                if (has_dict) panel->copy_selected_item(level->Dict_Id);
            } else {
                // The summary is grouped by the level anyway: it is never a grouping field.
                panel->set_unselected_id(level->Dict_Id);
                // The new level may have been chosen as a grouping field earlier, so it is also
                // taken out of the chosen list.
                if (has_dict) panel->select_list()->Delete_Item_by_id(level->Dict_Id);
            }
            panel->Refresh_Lists();
        }
        if (O_Control* title = form.Criteria("REP_TITLE")) {
            const T_Pair_Text text = Compensate_Title(F_Report, level->Text);
            // Both language buffers are written, as Report_Start reads both for the report's
            // title.
            title->Get_Buffer(ARABIC)->set_AsText(text.A);
            title->Get_Buffer(LATIN)->set_AsText(text.L);
        }
    }

    // The summary's code and name columns: the level's, else the item's.
    void Set_Id_Columns(TR_Declared_Pair& report, o_rep_table& table, const T_Order_Entry* level) {
        // For the level DS_DISTR the name column reads DS_DISTR_ANAME and DS_DISTR_LNAME; with no
        // level or the empty one it reads ST_ITEM_ANAME and ST_ITEM_LNAME. The report's query has
        // to return fields of these names.
        const bool has_dict = level != nullptr && !level->Dict_Id.empty();
        const std::string dict_id = has_dict ? level->Dict_Id : "ST_ITEM";
        const std::string fld = has_dict ? level->Field : "ITEM_ID";
        if (O_Rep_Column* id = table.Column("ID_COL")) {
            id->Dict_Id = dict_id;
            id->Fld_Name_Arab = id->Fld_Name_Latin = fld;
            const O_Dict* dict = Get_Dict_By_Id(report.session_id(), dict_id);
            if (dict != nullptr)
                id->Caption.Assign(dict->Obj_Name().AText(), dict->Obj_Name().LText());
            else
                id->Caption.Assign("", "");
        }
        if (O_Rep_Column* name = table.Column("NAME_COL")) {
            name->Fld_Name_Arab = dict_id + "_ANAME";
            name->Fld_Name_Latin = dict_id + "_LNAME";
        }
    }

    // Entry k's text, the row's code of its dictionary and the name the query gives it; nothing
    // when the entry names no dictionary.
    std::string Group_Caption(const std::string& session, const o_rep_table& table, int k,
                              T_Language side) const {
        const T_Order_Entry& entry = F_Groups[k];
        const O_Dict* dict = Get_Dict_By_Id(session, entry.Dict_Id);
        if (dict == nullptr) return {};
        // The code is read by the dictionary's own field, while the name's field is built from the
        // dictionary id and the side, such as ST_ITEM_LNAME for Latin.
        return Compensate_Group_Caption(
            side == ARABIC ? entry.Text.A : entry.Text.L,
            table.Current_Field_Text(dict->AFld_Name()),
            table.Current_Field_Text(entry.Dict_Id + (side == ARABIC ? "_ANAME" : "_LNAME")));
    }

    T_Compensate_Report F_Report;
    std::vector<T_Order_Entry> F_Levels;  // the level combo's entries, the empty one last
    std::vector<T_Order_Entry> F_Groups;  // the grouping entries of the run
    // The dictionary id of the level that Apply_Level last put among the grouping fields; used for
    // the transactions only.
    std::string F_Last_Rep_Type;
};

}  // namespace

void Register_Compensations_Hooks() {
    Register_Pair_Hooks("Q_DS_COMPENSATE_TRANS",
                        [] { return std::make_unique<Compensations_Hooks>(crTrans); });
    Register_Pair_Hooks("Q_DS_COMPENSATE_SUMMARY",
                        [] { return std::make_unique<Compensations_Hooks>(crSummary); });
}

}  // namespace qzv
