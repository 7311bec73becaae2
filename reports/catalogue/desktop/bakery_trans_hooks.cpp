// The shipment bakery items pair's hooks.
#include "reports/catalogue/desktop/bakery_trans_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_codes.h"
#include "reports/catalogue/bakery_trans.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/shipment_trans.h"
#include "reports/catalogue/status_filter.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "ui/controls/data_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/grids/select_list_panel.h"

namespace qzv {

namespace {

// The hide switches and the columns each hides.
struct T_Hide_Switch {
    // The criteria id whose text "1" hides the columns below; other text shows them.
    const char* Id;
    std::vector<const char*> Columns;
};
const T_Hide_Switch Hide_Switches[] = {
    {"HIDE_SHIPMENT", {"DS_SHIPMENT"}},
    {"HIDE_RECEIVER", {"DS_SHIPMENT_RECEIVER", "DS_SHIPMENT_RECEIVER_NAME"}},
    {"HIDE_DISTR", {"DISTR_ID", "DISTR_NAME"}}};

// Gives null when the form has no such part or the part is of another class, so callers must test
// the result.
o_panel_order_list* status_panel(const TQ_Declared_Pair& form) {
    return dynamic_cast<o_panel_order_list*>(form.Part("STATUS_PANEL_LIST"));
}

// The statuses chosen in the status panel, in its order.
std::vector<std::string> chosen_statuses(const TQ_Declared_Pair& form) {
    std::vector<std::string> codes;
    const o_panel_order_list* panel = status_panel(form);
    const O_ListBox* chosen = panel != nullptr ? panel->select_list() : nullptr;
    // A missing panel or list leaves codes empty, just as a panel with nothing chosen does.
    for (int i = 0; chosen != nullptr && i < chosen->Items_Count(); ++i)
        codes.push_back(chosen->Get_Buffer_Item(i));
    return codes;
}

// Carries the pair from query to report. Query_Start fills the panels, Before_Fire turns the
// choices into the query's named fragments, and Report_Start reads the same F_Lists and criteria
// for the groups and hidden columns. F_Form and F_Table are null until Query_Start and
// Report_Start have set them, so the order of these steps matters.
class Bakery_Trans_Hooks : public T_Pair_Hooks {
public:
    // F_Lists is built before the members declared after it, so Settings may capture this for its
    // callback but must not read those members.
    Bakery_Trans_Hooks() : F_Lists(Settings()) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // Set before F_Lists.Start, since For_Change returns at once while F_Form is null and a
        // choice made during the start would leave the title and code panel unset.
        F_Form = &form;
        if (o_panel_order_list* statuses = status_panel(form)) {
            statuses->set_show_up_down_btns(Logic_False);
            // Both sides are emptied before filling, so a repeated start neither doubles the
            // statuses nor keeps an old choice.
            statuses->clear_order_list();
            statuses->clear_select_list();
            for (const std::string& code : Shipment_Status_Codes())
                statuses->add_order_item(code, Shipment_Status_Arabic_Text(code),
                                         Shipment_Status_English_Text(code));
            statuses->Refresh_Lists();
        }
        F_Lists.Start(form);
        Bind_Adv_Selection(form,
                           Text_Lines({"ST_ITEM;ST_ITEM.ITEM_ID", "DS_DISTR;DS_SHIPMENT.DISTR_ID",
                                       "DS_SHIPMENT_COMP;DS_SHIPMENT.DS_SHIPMENT_COMP",
                                       "DS_SHIPMENT_PLACE;DS_SHIPMENT.DS_SHIPMENT_PLACE",
                                       "DS_SHIPMENT_RECEIVER;DS_SHIPMENT.RECEIVER",
                                       "DS_SHIPMENT;DS_SHIPMENT.DS_SHIPMENT",
                                       "DS_SHIPMENT_ZONE;DS_SHIPMENT.DS_SHIPMENT_ZONE",
                                       "DS_SHIPMENT_TYPE;DS_SHIPMENT.DS_SHIPMENT_TYPE"}));
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // Chosen may give null; dict_id is then empty and fld rests on Range_Field alone.
        const T_Order_Entry* chosen = F_Lists.Chosen();
        const std::string dict_id = chosen != nullptr ? chosen->Dict_Id : std::string();
        std::string fld = F_Lists.Range_Field();
        // The range field comes first; the chosen entry's own field stands in when there is none.
        if (fld.empty() && chosen != nullptr) fld = chosen->Field;
        form.Set_Fragment("FIELD_FILTER",
                          Bakery_Field_Filter(dict_id, fld, form.Criteria_Text("FROM_ID"),
                                              form.Criteria_Text("TO_ID")));
        form.Set_Fragment("STATUS_FILTER",
                          Status_List_Filter("DS_SHIPMENT.SHIPMENT_STATUS", chosen_statuses(form)));
        form.Set_Fragment("ST_FILTER", {std::string(Bakery_St_Filter), {}});
        // One order text feeds both order fragments, so ALL_ORDER_BY is derived from the same
        // grouping as ORDER_BY.
        const std::string order_by = Bakery_Order_By(F_Lists.Order_Entries());
        form.Set_Fragment("ORDER_BY", {order_by, {}});
        form.Set_Fragment("ALL_ORDER_BY", {Bakery_All_Order_By(order_by), {}});
        // The text brings its own " And " before each condition and is empty when there are none.
        form.Set_Fragment("EXTRA_FILTER", {Adv_Selection_Filter(form), {}});
        // The shipment's date, its delivery date for the receiver.
        form.Set_Fragment(
            "DATE_FILTER",
            Ship_Trans_Date_Filter(T_Ship_Dict{dict_id, fld, false, {}},
                                   form.Criteria_Text("FROM_DATE"), form.Criteria_Text("TO_DATE")));
        form.Set_Fragment(
            "PAY_FILTER",
            {Ship_Trans_Pay_Filter(Text_To_Int(form.Criteria_Text("PAYMENT_STATUS"))), {}});
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        F_Latin_Form = form.Language() == LATIN;
        // The groups must follow the entries the rows were sorted by, so the order is taken from
        // F_Lists just as Before_Fire takes it. The copy is kept as a member because the callbacks
        // below index it later.
        F_Order = F_Lists.Order_Entries();
        // The advanced conditions stand in EXTRA_FILTER already.
        Start_For_Report(report, form);
        F_Table = report.Table("DATA_TABLE");
        if (F_Table == nullptr) return;
        for (const T_Hide_Switch& s : Hide_Switches) {
            // Columns are shown again as well as hidden, so a switch turned off brings back what
            // an earlier start hid; ids the table lacks are skipped.
            const bool hide = Trim_Text(form.Criteria_Text(s.Id)) == "1";
            for (const char* id : s.Columns)
                if (O_Rep_Column* c = F_Table->Column(id)) hide ? c->Hide_Item() : c->Show_Item();
        }
        // Entry i of F_Order supplies both the field text and the caption of group i. The
        // callbacks hold this, so the hooks object must outlive their use by the table.
        Bind_Entry_Groups(
            *F_Table, "", F_Order,
            [this](int i) { return F_Table->Current_Field_Text(F_Order[i].Field); },
            [this](int i, T_Language side) { return Group_Caption(i, side); });
    }

    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        // Without a table there is no row to read; for other columns the result is false and value
        // stays untouched.
        if (F_Table == nullptr || !Same_Text(column.Id(), "SHIPMENT_STATUS")) return false;
        const std::string code = Trim_Text(F_Table->Current_Field_Text("SHIPMENT_STATUS"));
        value.set_AsText(side == ARABIC ? Shipment_Status_Arabic_Text(code)
                                        : Shipment_Status_English_Text(code));
        return true;
    }

private:
    T_For_Order_Settings Settings() {
        T_For_Order_Settings s;
        s.Dicts = Bakery_For_Dicts();
        s.Obj_Dicts = Bakery_Order_Dicts();
        s.None_Entry = true;
        s.Order_Panel = "PANEL_ORDER_LIST";
        s.Max_Order = 0;
        s.On_For_Change = [this](const T_Order_Entry& chosen) { For_Change(chosen); };
        return s;
    }

    void For_Change(const T_Order_Entry& chosen) {
        if (F_Form == nullptr) return;
        Set_Report_Title(*F_Form, Bakery_Title(chosen.Text));
        // The code panel is emptied and follows the "for" dictionary; no fragment reads it.
        if (auto* codes = dynamic_cast<o_panel_select_list*>(F_Form->Part("PANEL_SELECT_LIST"))) {
            // Emptied first, so without a range dictionary the panel keeps no codes of the former
            // choice.
            codes->set_select_data("", "", "");
            const std::string dict_id = F_Lists.Range_Dict();
            if (!dict_id.empty()) codes->set_select_data(dict_id, "TRANS.", F_Lists.Range_Field());
        }
    }

    // Arabic captions only on a form that is not in English; none without the dictionary.
    std::string Group_Caption(int i, T_Language side) const {
        const T_Order_Entry& e = F_Order[i];
        if (side == ARABIC && F_Latin_Form) return {};
        const O_Dict* dict = Get_Dict_By_Id(F_Session, e.Dict_Id);
        if (dict == nullptr) return {};
        // The code is read from the row through the dictionary's own field name, not through
        // e.Field.
        const std::string code = Trim_Text(F_Table->Current_Field_Text(dict->AFld_Name()));
        std::string lname, aname;
        Get_Dict_Code_Names(F_Session, e.Dict_Id, code, lname, aname);
        // With the entry text Item, code 12 and name Bread the caption is "Item : 12   Bread".
        return (side == ARABIC ? e.Text.A : e.Text.L) + " : " + code + "   " +
               (side == ARABIC ? aname : lname);
    }

    T_For_Order_Lists F_Lists;
    TQ_Declared_Pair* F_Form = nullptr;
    o_rep_table* F_Table = nullptr;
    std::string F_Session;
    // Set in Report_Start from the query form's language; when true, Group_Caption returns empty
    // Arabic captions.
    bool F_Latin_Form = false;
    std::vector<T_Order_Entry> F_Order;
};

}  // namespace

// The factory makes a fresh object on each call, so hooks made by separate calls do not share
// F_Form, F_Table or the order.
void Register_Bakery_Trans_Hooks() {
    Register_Pair_Hooks("Q_DS_BAKERY_TRANS", [] { return std::make_unique<Bakery_Trans_Hooks>(); });
}

}  // namespace qzv
