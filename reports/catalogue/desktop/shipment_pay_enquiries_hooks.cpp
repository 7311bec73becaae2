// The shipment payments, return invoices and deductions pairs' hooks.
#include "reports/catalogue/desktop/shipment_pay_enquiries_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/shipment_pay_enquiries.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Gives three shipment money enquiries their behaviour, one hooks class for each, bound to its
// query name at the end. The payments class carries state from form to report: Query_Start keeps
// the form and starts the lists, Before_Fire turns the choices into SQL fragments, and
// Report_Start copies the order entries and finds the table that the group callbacks read. The
// returns class captions the shipment group from the table's current fields. The deductions class
// keeps no state and decides two columns at each report start.
const std::vector<std::string> Pay_Group_Ids = {"GROUP_00", "GROUP_01", "GROUP_02", "GROUP_03",
                                                "GROUP_04"};

// The show switches: the code and the name column each shows.
struct T_Pay_Show_Switch {
    const char* Id;
    const char* Code_Column;
    const char* Name_Column;
    bool Hidden;  // the two columns are hidden unless the switch shows one
};
// With SHOW_DISTR checked and SHOW_NAME not, DISTR_ID is shown and DISTR_NAME stays hidden. The
// receiver's row is the one that is not Hidden: its switch hides neither column, but still widens
// the report when checked.
constexpr T_Pay_Show_Switch Pay_Show_Switches[] = {
    {"SHOW_DISTR", "DISTR_ID", "DISTR_NAME", true},
    {"SHOW_PLACE", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_NAME", true},
    {"SHOW_COMP", "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_NAME", true},
    {"SHOW_RECEIVER", "DS_SHIPMENT_RECEIVER", "DS_SHIPMENT_RECEIVER_NAME", false}};

// Only the text "1", after trimming, counts as checked; an empty criterion reads as unchecked.
bool pay_checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

class Shipment_Pay_Trans_Hooks : public T_Pair_Hooks {
public:
    // F_Lists is the first member declared, so Settings() runs before the other members are
    // initialised. It may store a callback that captures this, but must not read F_Form or any
    // later member.
    Shipment_Pay_Trans_Hooks() : F_Lists(Settings()) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // Kept before the lists start, so that a For_Change call made during the start finds the
        // form instead of returning at once.
        F_Form = &form;
        F_Lists.Start(form);
        // The receiver's column is called RECEIVER; in the other three lines the column repeats
        // the name before the semicolon.
        Bind_Adv_Selection(form, Text_Lines({"DS_SHIPMENT_RECEIVER;DS_SHIPMENT.RECEIVER",
                                             "DS_SHIPMENT;DS_SHIPMENT.DS_SHIPMENT",
                                             "DS_SHIPMENT_COMP;DS_SHIPMENT.DS_SHIPMENT_COMP",
                                             "DS_SHIPMENT_PLACE;DS_SHIPMENT.DS_SHIPMENT_PLACE"}));
    }

    // The four fragments are built again from the form at each run, so no condition of a former
    // run stays behind.
    void Before_Fire(TQ_Declared_Pair& form) override {
        form.Set_Fragment("FIELD_FILTER", F_Lists.Chosen_Range_Filter(form));
        form.Set_Fragment("ORDER_BY", {Ship_Pay_Order_By(F_Lists.Order_Entries()), {}});
        form.Set_Fragment("EXTRA_FILTER", {Adv_Selection_Filter(form), {}});
        form.Set_Fragment("DATE_FILTER", Ship_Pay_Date_Filter(form.Criteria_Text("FROM_DATE"),
                                                              form.Criteria_Text("TO_DATE")));
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        // The group callbacks read this copy while the report prints, so it must keep the length
        // handed to Bind_Order_Groups below.
        F_Groups = F_Lists.Order_Entries();
        // One label carries both ends of the code range.
        if (O_Rep_Label_Item* from = report.Header_Item("FROM_ID"))
            Caption_Code_Range(*from, form.Criteria_Text("FROM_ID"), form.Criteria_Text("TO_ID"));
        // Both language buffers are copied, so the report prints what REP_TITLE holds at the run,
        // whether For_Change wrote it or it was changed since.
        if (O_Rep_Label_Item* title = report.Header_Item("REPORT_TITLE"))
            if (const O_Control* rep_title = form.Criteria("REP_TITLE"))
                title->Caption.Assign(rep_title->Get_Buffer(ARABIC)->AsText(),
                                      rep_title->Get_Buffer(LATIN)->AsText());
        // The advanced conditions stand in EXTRA_FILTER already: the engine adds none of its own.
        report.set_Extra_Where(Text_Lines());
        F_Table = report.Table("DATA_TABLE");
        if (F_Table == nullptr) return;
        // Show_Columns uses F_Table without testing it, so it must come after the null return.
        Show_Columns(report, form);
        Draw_Order_Group_Footers(*F_Table, "GROUP_NONE");
        // Both callbacks index F_Groups with i, so i must stay below the count passed here: two
        // order entries allow 0 and 1.
        Bind_Order_Groups(
            *F_Table, Pay_Group_Ids, "GROUP_NONE", static_cast<int>(F_Groups.size()),
            [this](int i) { return F_Table->Current_Field_Text(F_Groups[i].Field); },
            [this](int i, T_Language side) { return Group_Caption(i, side); });
    }

private:
    T_For_Order_Settings Settings() {
        T_For_Order_Settings s;
        s.Dicts = Ship_Pay_For_Dicts();
        s.None_Entry = true;
        s.On_For_Change = [this](const T_Order_Entry& chosen) { For_Change(chosen); };
        return s;
    }

    void For_Change(const T_Order_Entry& chosen) {
        if (F_Form == nullptr) return;
        if (O_Control* title = F_Form->Criteria("REP_TITLE")) {
            const T_Pair_Text text = Ship_Pay_Title(chosen.Text);
            title->Get_Buffer(ARABIC)->set_AsText(text.A);
            title->Get_Buffer(LATIN)->set_AsText(text.L);
        }
        // An entry without a dictionary empties the level; a dictionary with three levels sets it
        // to "3".
        if (O_Control* level = F_Form->Criteria("LEVEL_NO"))
            level->set_AsText(chosen.Dict_Id.empty() ? std::string()
                                                     : std::to_string(Get_Dict_Max_Levels(
                                                           F_Form->session_id(), chosen.Dict_Id)));
    }

    // The entry's text, the row's code of its dictionary and the name the query gives it;
    // nothing when the session has no such dictionary.
    std::string Group_Caption(int i, T_Language side) const {
        // An entry text "Place", code 12 and name "North" give "Place : 12   North". The code
        // comes from the same field in both languages; only the entry text and the name field
        // change with the side.
        const T_Order_Entry& e = F_Groups[i];
        const O_Dict* dict = Get_Dict_By_Id(F_Session, e.Dict_Id);
        if (dict == nullptr) return {};
        return (side == ARABIC ? e.Text.A : e.Text.L) + " : " +
               F_Table->Current_Field_Text(dict->AFld_Name()) + "   " +
               F_Table->Current_Field_Text(e.Dict_Id + (side == ARABIC ? "_ANAME" : "_LNAME"));
    }

    // Each checked switch shows its code column (the name column with SHOW_NAME) and widens
    // the report by 70.
    void Show_Columns(TR_Declared_Pair& report, const TQ_Declared_Pair& form) {
        O_Report* rep = report.Form_Report();
        // The width is taken once, at the first run, while it is still the declared one. Later
        // runs start from it again, so the additions do not pile up: a base of 700 with two
        // switches gives 840 each time.
        if (F_Base_Width < 0) F_Base_Width = rep->ReportWidth();
        int width = F_Base_Width;
        const bool names = pay_checked(form, "SHOW_NAME");
        // A former run's switches are undone first: the receiver's columns always show.
        for (const T_Pay_Show_Switch& s : Pay_Show_Switches)
            for (const char* id : {s.Code_Column, s.Name_Column})
                if (O_Rep_Column* c = F_Table->Column(id); c != nullptr && s.Hidden) c->Hide_Item();
        // This pass must follow the hiding pass, or the columns chosen now would be hidden again.
        // The width grows by 70 for a checked switch even if the table has no such column.
        for (const T_Pay_Show_Switch& s : Pay_Show_Switches) {
            if (!pay_checked(form, s.Id)) continue;
            width += 70;
            if (O_Rep_Column* c = F_Table->Column(names ? s.Name_Column : s.Code_Column))
                c->Show_Item();
        }
        rep->set_ReportWidth(width);
    }

    T_For_Order_Lists F_Lists;
    TQ_Declared_Pair* F_Form = nullptr;
    o_rep_table* F_Table = nullptr;
    std::string F_Session;
    std::vector<T_Order_Entry> F_Groups;
    // -1 means that the declared width has not been read yet.
    int F_Base_Width = -1;
};

class Shipment_Ret_Inv_Hooks : public T_Pair_Hooks {
public:
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        Draw_Order_Group_Footers(table, "");
        for (int i = 0; i < table.Group_Count(); ++i) {
            O_Rep_Group* group = table.Get_Group(i);
            if (!Same_Text(group->Id(), "SHIPMENT_GROUP")) continue;
            // The fields are read when an event fires, not when it is bound, so each caption shows
            // the table's current shipment. The lambda holds the table by reference and is copied
            // into both events.
            const auto caption = [&table](T_Language side) {
                return Ship_Ret_Group_Caption(table.Current_Field_Text("DS_SHIPMENT"),
                                              table.Current_Field_Text("DOC_DATE"),
                                              table.Current_Field_Text("SHIPMENT_AMOUNT"), side);
            };
            group->Get_Data_Arab_Event = [caption](std::string& value) { value = caption(ARABIC); };
            group->Get_Data_Latin_Event = [caption](std::string& value) { value = caption(LATIN); };
        }
    }
};

class Shipment_Deduct_Hooks : public T_Pair_Hooks {
public:
    void Report_Start(TR_Declared_Pair& report) override {
        // The criterion's text is turned into a number and cast straight to the enum, so the
        // form's values must match the enumerators.
        const auto type = static_cast<T_Ship_Deduct_Type>(
            Text_To_Int(report.Query_Form()->Criteria_Text("COMM_TYPE")));
        o_rep_table* table = report.Table("DATA_TABLE");
        if (table == nullptr) return;
        // Each column is either shown or hidden at every run, so a column hidden for one kind of
        // commission can come back for the next.
        for (const bool deserved : {true, false})
            if (O_Rep_Column* c =
                    table->Column(deserved ? "DEDUCT_DESERV_COMM" : "DEDUCT_CALC_COMM"))
                Ship_Deduct_Column_Shown(type, deserved) ? c->Show_Item() : c->Hide_Item();
    }
};

}  // namespace

// The names must match those of the declared pairs. Each factory call builds a new object, so form
// and table pointers are not shared between objects.
void Register_Shipment_Pay_Enquiries_Hooks() {
    Register_Pair_Hooks("Q_DS_Shipment_Pay_Trans",
                        [] { return std::make_unique<Shipment_Pay_Trans_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_RET_INV",
                        [] { return std::make_unique<Shipment_Ret_Inv_Hooks>(); });
    Register_Pair_Hooks("Q_DS_SHIPMENT_DEDUCT",
                        [] { return std::make_unique<Shipment_Deduct_Hooks>(); });
}

}  // namespace qzv
