// The shipment transactions pair's hooks.
#include "reports/catalogue/desktop/shipment_trans_hooks.h"

#include <memory>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_codes.h"
#include "reports/catalogue/desktop/adv_selection.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/for_order_lists.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/desktop/status_list_choice.h"
#include "reports/catalogue/shipment_trans.h"
#include "reports/catalogue/status_filter.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "shipments/shipment_totals.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"
#include "ui/controls/radio_group.h"

namespace qzv {

namespace {

// The columns the report shows; the show switches' columns are hidden again by this list.
constexpr const char* Shown_Columns[] = {
    "DS_SHIPMENT", "DATE",          "REF_NO",    "SHIPMENT_AMOUNT",           "PAID_AMOUNT",
    "NOT_PAID",    "NO_OF_PACKING", "AREA_NAME", "DS_SHIPMENT_RECEIVER_NAME", "SHIPMENT_STATUS"};
// PAID_AMOUNT and NOT_PAID also stand in Shown_Columns, so Show_Columns applies this list after
// the general pass and the payment switch has the last word on them.
constexpr const char* Payment_Columns[] = {"PAID_AMOUNT", "NOT_PAID", "DEDUCT_TOTAL",
                                           "DESERVE_DEDUCT", "CALC_DEDUCT"};
// None of these stand in Shown_Columns, so the general pass hides them and they show only when
// their switch is on.
constexpr const char* Inv_Total_Columns[] = {"INV_TOTAL", "RET_TOTAL", "RET_NET",
                                             "CHANGE_INV_TOTAL", "CHANGE_RET_TOTAL"};
// The show switches: the code and the name column each shows.
struct T_Show_Switch {
    // The id of the criteria control that switch_on reads.
    const char* Id;
    // Used when SHOW_NAME is off; otherwise Name_Column is taken, so one switch never asks for
    // both.
    const char* Code_Column;
    const char* Name_Column;
};
constexpr T_Show_Switch Show_Switches[] = {
    {"SHOW_DISTR", "DISTR_ID", "DISTR_NAME"},
    {"SHOW_PLACE", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_NAME"},
    {"SHOW_COMP", "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_NAME"},
    {"SHOW_RECEIVER", "DS_SHIPMENT_RECEIVER", "DS_SHIPMENT_RECEIVER_NAME"}};

// Only the trimmed text "1" counts as on; an empty text or another value is off.
bool switch_on(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// Keeps what one query form and its report share. Query_Start fills the lists, Before_Fire turns
// the criteria into SQL fragments, and Report_Start copies the chosen order into F_Groups. The row
// handler set in Table_Events then loads the figures that Column_Value hands out.
class Shipment_Trans_Hooks : public T_Pair_Hooks {
public:
    // F_Lists is the first data member, so Settings runs before the others are initialised: it may
    // capture this but must not read them.
    Shipment_Trans_Hooks() : F_Lists(Settings()) {}

    void Query_Start(TQ_Declared_Pair& form) override {
        // Set before F_Lists.Start, because For_Change does nothing while F_Form is null and a
        // change reported during the start would be lost.
        F_Form = &form;
        F_Lists.Start(form);
        std::vector<T_Status_Entry> statuses;
        for (const std::string& code : Shipment_Status_Codes())
            statuses.push_back(
                {code, {Shipment_Status_Arabic_Text(code), Shipment_Status_English_Text(code)}});
        // The default ids leave Move false, so choosing copies a status, and they name the same
        // chosen list that Chosen_Statuses reads in Before_Fire.
        Start_Status_List_Choice(form, statuses);
        Bind_Adv_Selection(form, Text_Lines({"DS_DISTR;DS_SHIPMENT.DISTR_ID",
                                             "DS_SHIPMENT_COMP;DS_SHIPMENT.DS_SHIPMENT_COMP",
                                             "DS_SHIPMENT_PLACE;DS_SHIPMENT.DS_SHIPMENT_PLACE",
                                             "DS_SHIPMENT_RECEIVER;DS_SHIPMENT.RECEIVER",
                                             "DS_SHIPMENT;DS_SHIPMENT.DS_SHIPMENT",
                                             "DS_SHIPMENT_ZONE;DS_SHIPMENT.DS_SHIPMENT_ZONE",
                                             "DS_SHIPMENT_TYPE;DS_SHIPMENT.DS_SHIPMENT_TYPE"}));
    }

    void Before_Fire(TQ_Declared_Pair& form) override {
        // One "for" dictionary feeds the field filter, the date filter and the join, so all three
        // speak of the same choice; with nothing chosen it is an empty T_Ship_Dict.
        const T_Ship_Dict for_dict = For_Dict(form);
        form.Set_Fragment("FIELD_FILTER",
                          Ship_Trans_Field_Filter(for_dict, form.Criteria_Text("FROM_ID"),
                                                  form.Criteria_Text("TO_ID")));
        form.Set_Fragment("STATUS_FILTER",
                          Status_List_Filter("DS_SHIPMENT.SHIPMENT_STATUS", Chosen_Statuses(form)));
        // The rows are sorted in the sequence of the order entries, the same one Report_Start
        // groups by. If the two differed, a group's rows would not stand together and its heading
        // would repeat.
        std::vector<T_Ship_Dict> order;
        for (const T_Order_Entry& e : F_Lists.Order_Entries())
            order.push_back(Ship_Dict(form.session_id(), e.Dict_Id, e.Field));
        form.Set_Fragment("ORDER_BY", {Ship_Trans_Order_By(order), {}});
        form.Set_Fragment("EXTRA_FILTER", {Adv_Selection_Filter(form), {}});
        form.Set_Fragment("DATE_FILTER",
                          Ship_Trans_Date_Filter(for_dict, form.Criteria_Text("FROM_DATE"),
                                                 form.Criteria_Text("TO_DATE")));
        form.Set_Fragment(
            "PAY_FILTER",
            {Ship_Trans_Pay_Filter(Text_To_Int(form.Criteria_Text("PAYMENT_STATUS"))), {}});
        // The tables, fields and join filter come from one result and belong together: fields
        // without their tables would not run. The filter is moved out last, after which join is
        // not read again.
        T_Ship_Trans_Join join = Ship_Trans_Join(for_dict);
        form.Set_Fragment("SHIPMENT_TRANS_TABLES", {join.Tables, {}});
        form.Set_Fragment("SHIPMENT_TRANS_FLDS", {join.Flds, {}});
        form.Set_Fragment("SHIPMENT_TRANS_JOIN_FILTER", std::move(join.Join_Filter));
    }

    void Report_Start(TR_Declared_Pair& report) override {
        TQ_Declared_Pair& form = *report.Query_Form();
        F_Session = report.session_id();
        // Cleared first, so that a second start does not append the groups to those of the run
        // before.
        F_Groups.clear();
        // Each dictionary is resolved here once, and the group callbacks read the stored result by
        // index.
        for (const T_Order_Entry& e : F_Lists.Order_Entries())
            F_Groups.push_back({e, Ship_Dict(F_Session, e.Dict_Id, e.Field)});
        // The advanced conditions stand in EXTRA_FILTER already.
        Start_For_Report(report, form);
        // Without the table no columns or groups are set up, and Column_Value returns false for
        // each column.
        F_Table = report.Table("DATA_TABLE");
        if (F_Table == nullptr) return;
        Show_Columns(report, form);
        // Built in the order of F_Groups, because the callbacks below use the index they receive
        // to look into F_Groups.
        std::vector<T_Order_Entry> entries;
        for (const T_Group& g : F_Groups) entries.push_back(g.Entry);
        Bind_Entry_Groups(
            *F_Table, "GROUP_NONE", entries,
            [this](int i) { return F_Table->Current_Field_Text(Key_Fld(i)); },
            [this](int i, T_Language side) { return Group_Caption(i, side); });
    }

    // The deductions and the programme count are fetched once for a row and kept in fields, so the
    // columns showing them need no lookup of their own. F_Session must be set by Report_Start
    // before rows print. The handler leaves its T_Logic argument alone, so it suppresses no row.
    void Table_Events(TR_Declared_Pair&, o_rep_table& table) override {
        table.Before_Print_Row = [this, &table](T_Logic&) {
            const std::string shipment = table.Current_Field_Text("DS_SHIPMENT");
            Get_Shipment_Deductions(F_Session, shipment, F_Deserve_Deduct, F_Calc_Deduct);
            F_Programs_Count = Shipment_Programs_Count(F_Session, shipment);
        };
    }

    // Returns true only for the columns it fills; for others it returns false with value
    // untouched. The deduction and count columns rely on Before_Print_Row having run for the
    // current row.
    bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) override {
        if (F_Table == nullptr) return false;
        // Upper-cased once, so the comparisons below can be exact and still ignore the case of the
        // column's id.
        const std::string id = Upper_Text(column.Id());
        const long double amount = Text_To_Num(F_Table->Current_Field_Text("SHIPMENT_AMOUNT"));
        // NOT_PAID is taken from this shown figure and not from the raw field, so the two columns
        // add up to the amount: with an amount of 500 and a shown paid of 200, NOT_PAID is 300.
        const long double paid =
            Ship_Shown_Paid(Text_To_Num(F_Table->Current_Field_Text("PAID_AMOUNT")), amount);
        if (id == "PAID_AMOUNT")
            value.set_AsNum(paid);
        else if (id == "NOT_PAID")
            value.set_AsNum(amount - paid);
        else if (id == "DESERVE_DEDUCT")
            value.set_AsNum(F_Deserve_Deduct);
        else if (id == "CALC_DEDUCT")
            value.set_AsNum(F_Calc_Deduct);
        else if (id == "PROGRAMS_COUNT")
            value.set_AsNum(F_Programs_Count);
        else if (id == "SHIPMENT_STATUS") {
            const std::string code = Trim_Text(F_Table->Current_Field_Text("SHIPMENT_STATUS"));
            value.set_AsText(side == ARABIC ? Shipment_Status_Arabic_Text(code)
                                            : Shipment_Status_English_Text(code));
        } else
            return false;
        return true;
    }

private:
    // The handler captures this, so the object must stay at its address while F_Lists can call it.
    T_For_Order_Settings Settings() {
        T_For_Order_Settings s;
        s.Dicts = Ship_Trans_For_Dicts();
        s.None_Entry = true;
        s.On_For_Change = [this](const T_Order_Entry& chosen) { For_Change(chosen); };
        return s;
    }

    // The title and the level count follow the "for" entry.
    void For_Change(const T_Order_Entry& chosen) {
        if (F_Form == nullptr) return;
        Set_Report_Title(*F_Form, Ship_Trans_Title(chosen.Text));
        // The level is blank when the entry has no dictionary; a dictionary with three levels
        // gives "3". A form without LEVEL_NO skips this step.
        if (O_Control* level = F_Form->Criteria("LEVEL_NO"))
            level->set_AsText(chosen.Dict_Id.empty() ? std::string()
                                                     : std::to_string(Get_Dict_Max_Levels(
                                                           F_Form->session_id(), chosen.Dict_Id)));
    }

    // A dictionary as the fragments see it: a transaction dictionary by its table.
    static T_Ship_Dict Ship_Dict(const std::string& session, const std::string& dict_id,
                                 const std::string& fld) {
        // Starts as an ordinary dictionary with no initial value, which is also the result for an
        // empty or unknown id.
        T_Ship_Dict d{dict_id, fld, false, {}};
        if (dict_id.empty()) return d;
        if (const O_Dict* dict = Get_Dict_By_Id(session, dict_id)) {
            // This flag decides more than the SQL: Key_Fld and Group_Caption also use it to work
            // by document.
            d.Is_Trans = Same_Text(Trim_Text(dict->Master_Table_Id()), Ship_Trans_Table_Id);
            d.Init_Value = Trim_Text(dict->Init_Value().AsText());
        }
        return d;
    }
    T_Ship_Dict For_Dict(TQ_Declared_Pair& form) const {
        const std::string fld = F_Lists.Chosen_Field();
        // An empty field means there is no entry to describe, so the default is returned before
        // Chosen() is dereferenced.
        if (fld.empty()) return {};
        return Ship_Dict(form.session_id(), F_Lists.Chosen()->Dict_Id, fld);
    }

    // Groups of a transaction dictionary break on the document, others on the entry's own field.
    // The index must lie within F_Groups.
    std::string Key_Fld(int i) const {
        const T_Group& g = F_Groups[i];
        return g.Dict.Is_Trans ? std::string("DS_SHIPMENT_TRANS") : g.Entry.Field;
    }
    // Joins the entry's text, the code and the name from the current row: text "Area", code "12"
    // and name "North" give "Area : 12   North". An unknown dictionary gives an empty caption.
    std::string Group_Caption(int i, T_Language side) const {
        const T_Group& g = F_Groups[i];
        const O_Dict* dict = Get_Dict_By_Id(F_Session, g.Entry.Dict_Id);
        if (dict == nullptr) return {};
        // The code shown comes from the dictionary's own field name, which need not be the entry
        // field the group breaks on.
        const std::string code_fld = g.Dict.Is_Trans ? Key_Fld(i) : dict->AFld_Name();
        std::string caption =
            (side == ARABIC ? g.Entry.Text.A : g.Entry.Text.L) + " : " +
            F_Table->Current_Field_Text(code_fld) + "   " +
            F_Table->Current_Field_Text(g.Entry.Dict_Id + (side == ARABIC ? "_ANAME" : "_LNAME"));
        if (g.Dict.Is_Trans && side == ARABIC)
            caption += "   -التاريخ : " + F_Table->Current_Field_Text("TRANS_DATE");
        return caption;
    }

    // Works in passes where a later one overrides an earlier one: the show switches, then
    // Shown_Columns over the whole table, then the payment and invoice total columns. Changing the
    // order changes which columns print.
    void Show_Columns(TR_Declared_Pair& report, const TQ_Declared_Pair& form) {
        O_Report* rep = report.Form_Report();
        // The declared width is read once, so repeated starts do not widen the report further. A
        // base of 700 with two switches on gives 840 each time.
        if (F_Base_Width < 0) F_Base_Width = rep->ReportWidth();
        int width = F_Base_Width;
        const bool names = switch_on(form, "SHOW_NAME");
        for (const T_Show_Switch& s : Show_Switches) {
            if (!switch_on(form, s.Id)) continue;
            width += 70;
            if (O_Rep_Column* c = F_Table->Column(names ? s.Name_Column : s.Code_Column))
                c->Show_Item();
        }
        rep->set_ReportWidth(width);
        for (O_Rep_Column* c : F_Table->Columns()) {
            bool shown = false;
            for (const char* id : Shown_Columns) shown = shown || Same_Text(c->Id(), id);
            if (shown)
                c->Show_Item();
            else
                c->Hide_Item();
        }
        const auto show = [this](const auto& ids, bool on) {
            // An id the table lacks is skipped, so the lists may name columns a layout does not
            // have.
            for (const char* id : ids)
                if (O_Rep_Column* c = F_Table->Column(id)) on ? c->Show_Item() : c->Hide_Item();
        };
        show(Payment_Columns, switch_on(form, "SHOW_PAYMENT"));
        // Only showing is needed here, as the general pass has already hidden these columns.
        if (switch_on(form, "SHOW_INV_TOTALS")) show(Inv_Total_Columns, true);
    }

    // An order entry with its resolved dictionary; its position in F_Groups is the group index
    // given to the callbacks.
    struct T_Group {
        T_Order_Entry Entry;
        T_Ship_Dict Dict;
    };

    T_For_Order_Lists F_Lists;
    // Not owned; null until Query_Start.
    TQ_Declared_Pair* F_Form = nullptr;
    o_rep_table* F_Table = nullptr;
    std::string F_Session;
    std::vector<T_Group> F_Groups;
    // Negative until Show_Columns first reads the report's width.
    int F_Base_Width = -1;
    // This and the next two hold the current row's figures and are overwritten before each row
    // prints.
    long double F_Deserve_Deduct = 0;
    long double F_Calc_Deduct = 0;
    long double F_Programs_Count = 0;
};

}  // namespace

void Register_Shipment_Trans_Hooks() {
    // The factory makes a new object at each call, so the form, table and row figures kept in
    // fields are not shared between objects.
    Register_Pair_Hooks("Q_DS_SHIPMENT_TRANS",
                        [] { return std::make_unique<Shipment_Trans_Hooks>(); });
}

}  // namespace qzv
