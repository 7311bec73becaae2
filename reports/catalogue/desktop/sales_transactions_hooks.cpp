// The sales transactions pair: the "for" choice, a run's query texts and the report's rows.
#include "reports/catalogue/desktop/sales_transactions_hooks.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/code_services.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/report_picture.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/sales_enquiry_base.h"
#include "reports/catalogue/sales_transactions.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_items.h"
#include "stock/sales_summary.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Carries the query form's choices through to the printed rows. The form's lists call back into
// For_Changed, which refreshes the level, the picture and the title; Before_Fire then turns the
// choices into the query's text fragments. Report_Start copies the order, dictionary and level
// into members, so it has to run before Table_Events, which sizes its groups from that copy. For
// each row, Before_Print_Row stores the rate and the type flag, and Column_Value computes the
// cells from them.
T_For_Order_Settings sales_trans_settings(
    std::function<void(const T_Order_Entry& chosen)> on_change) {
    T_For_Order_Settings s;
    s.On_For_Change = std::move(on_change);
    s.Dicts = {"DS_DISTR", "ST_ITEM", "ST_GROUP", "BRANCH", "SA_SA_LOC", "CC", "PRJ"};
    s.Distr_Module = "SA";
    s.Choose_First = true;
    return s;
}

// Writes the two language buffers one by one, so each side keeps its own text whichever language
// is active; a missing control is skipped.
void set_both(O_Control* control, const T_Pair_Text& text) {
    if (control == nullptr) return;
    control->Get_Buffer(ARABIC)->set_AsText(text.A);
    control->Get_Buffer(LATIN)->set_AsText(text.L);
}

// The reading side of set_both: a missing control gives two empty texts, so callers need no null
// test.
T_Pair_Text both(const O_Control* control) {
    if (control == nullptr) return {};
    return {control->Get_Buffer(ARABIC)->AsText(), control->Get_Buffer(LATIN)->AsText()};
}

// Exactly "1" after trimming counts as ticked: " 1 " is true, while "0", an empty text or "01" is
// false.
bool checked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The position in this list is the index handed to Group_Key, so the sequence must follow the
// report's group nesting.
const std::vector<std::string>& group_ids() {
    static const std::vector<std::string> ids = {"GROUP_00", "Group_01", "Group_02", "Group_03",
                                                 "Group_04"};
    return ids;
}

}  // namespace

// The callback captures this, so the object must stay at its address while F_Lists can call it.
// F_Lists is also the first member, built before F_Form and F_Levels, so the callback must not run
// during construction.
T_Sales_Trans_Hooks::T_Sales_Trans_Hooks()
    : F_Lists(sales_trans_settings([this](const T_Order_Entry& chosen) { For_Changed(chosen); })) {}

void T_Sales_Trans_Hooks::Query_Start(TQ_Declared_Pair& form) {
    // Set before F_Lists.Start, because For_Changed dereferences F_Form without a null test.
    F_Form = &form;
    if (O_Control* level = form.Criteria("UP_TO_LEVEL"))
        level->set_OnValidate([this](O_Control* sender, T_Logic&) {
            // F_Levels is read when the edit is validated, not when it is bound, so the limit
            // follows the dictionary chosen last.
            sender->set_AsText(
                std::to_string(Sales_Up_To_Level(Text_To_Int(sender->AsText()), F_Levels)));
        });
    Bind_Adv_Selection(form, [&form] { return Sa_Trans_Selection_Specs(form.session_id()); });
    F_Lists.Start(form);
}

// Brings everything that depends on the chosen dictionary into line with it: level count, level
// edit, picture and title.
void T_Sales_Trans_Hooks::For_Changed(const T_Order_Entry& chosen) {
    const std::string session = F_Form->session_id();
    // Kept at 1 or more, so a dictionary reporting 0 levels is treated as having a single one.
    F_Levels = std::max(1, Get_Dict_Max_Levels(session, chosen.Dict_Id));
    // The level shows the format's levels and stays display-only.
    if (O_Control* level = F_Form->Criteria("UP_TO_LEVEL"))
        level->set_AsText(std::to_string(F_Levels));
    // The picture's group row names the entry and its dictionary's empty code.
    Show_Picture_Dimension(*F_Form, chosen.Text, Get_Dict_Format_Text(session, chosen.Dict_Id),
                           F_Levels >= 2);
    set_both(F_Form->Criteria("REP_TITLE"), Sa_Trans_Report_Title(chosen.Text));
}

// The one place that names the range's column. The filter, the ordering and the group keys all go
// through it, so they speak of the same column.
std::string T_Sales_Trans_Hooks::Range_Fld() const {
    return Sa_Trans_Dict_Fld(F_Lists.Range_Dict(), F_Lists.Range_Field());
}

// Writes the choices into the query's fragments just before it runs. The range filter is set only
// when an entry is chosen; the other fragments are set on each run, an empty entry standing in
// when nothing is chosen.
void T_Sales_Trans_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    const T_Order_Entry* chosen = F_Lists.Chosen();
    if (chosen != nullptr)
        form.Set_Fragment("FIELD_FILTER",
                          Code_Range_Filter(Range_Fld(), Trim_Text(form.Criteria_Text("FROM_ID")),
                                            Trim_Text(form.Criteria_Text("TO_ID"))));
    const T_Sa_Trans_Order order = Sa_Trans_Order(
        F_Lists.Order_Entries(), chosen != nullptr ? *chosen : T_Order_Entry{}, Range_Fld());
    form.Set_Fragment("ORDER_OPTION", {order.Order_Option, {}});
    form.Set_Fragment("GROUP_BY", {order.Group_By, {}});
    form.Set_Fragment("ORDER_BY", {order.Order_By, {}});
    form.Set_Fragment(
        "FLAG_TYPE", {Sa_Trans_Flag_Type(
                          checked(form, "CASH_INV_CHECKBOX"), checked(form, "RE_CASH_INV_CHECKBOX"),
                          checked(form, "CR_INV_CHECKBOX"), checked(form, "RE_CR_INV_CHECKBOX")),
                      {}});
    // The title is kept in a control because Report_Start reads it back from there for the
    // "ORDERED_BY" header.
    set_both(form.Criteria("ORDER_TITLE"), order.Title);
}

// Takes the run's settings from the query form and fills the header. The column loop at the end
// sets visible as well as hidden, so a column hidden for one dictionary comes back when another is
// chosen.
void T_Sales_Trans_Hooks::Report_Start(TR_Declared_Pair& form) {
    TQ_Declared_Pair* q = form.Query_Form();
    F_Session = form.session_id();
    F_Order = F_Lists.Order_Entries();
    F_Id_Dict = F_Lists.Range_Dict();
    // A level below 1 is raised to 1, so Group_Key always passes a usable level.
    F_Level_No = std::max(1, Text_To_Int(q->Criteria_Text("UP_TO_LEVEL")));
    if (o_rep_table* table = form.Table("Data_Table"); table != nullptr && table->Query != nullptr)
        table->Query->set_Site_Alias("INV.");
    if (O_Rep_Label_Item* item = form.Header_Item("FROM_ID"))
        Caption_Code_Range(*item, Trim_Text(q->Criteria_Text("FROM_ID")),
                           Trim_Text(q->Criteria_Text("TO_ID")));
    if (O_Rep_Label_Item* item = form.Header_Item("REPORT_TITLE")) {
        const T_Pair_Text title = both(q->Criteria("REP_TITLE"));
        item->Caption.Assign(title.A, title.L);
    }
    if (O_Rep_Label_Item* item = form.Header_Item("ORDERED_BY")) {
        const T_Pair_Text title = both(q->Criteria("ORDER_TITLE"));
        item->Caption.Assign("مرتب ب : " + title.A, "Ordered By : " + title.L);
    }
    // A column of the "for" dictionary's own kind says nothing within its group.
    if (o_rep_table* table = form.Table("Data_Table"))
        for (const auto& [dict, column_id] :
             {std::pair<const char*, const char*>{"AR_SALESMAN", "SALESMAN"},
              {"BRANCH", "BRANCH"},
              {"AR_SALESAREA", "SALES_AREA"},
              {"ST_GROUP", "ITEM_GROUP"}})
            if (O_Rep_Column* column = table->Column(column_id))
                column->set_Item_Mode(Same_Text(F_Id_Dict, dict) ? imHidden : imVisible);
}

// The "for" dictionary goes by the range's field, not the entry's own, so its groups follow the
// column that was filtered and sorted.
std::string T_Sales_Trans_Hooks::Entry_Fld(const T_Order_Entry& entry) const {
    if (Same_Text(entry.Dict_Id, F_Id_Dict)) return Range_Fld();
    return Sa_Trans_Dict_Fld(entry.Dict_Id, entry.Field);
}

// Needs F_Table set and an index below F_Order.size(); neither is tested here.
std::string T_Sales_Trans_Hooks::Group_Key(int index) const {
    const T_Order_Entry& entry = F_Order[static_cast<std::size_t>(index)];
    // The entry's column is written for the query text; the alias is stripped to get the field
    // name under which the row is read.
    const std::string value = F_Table->Current_Field_Text(Strip_Table_Alias(Entry_Fld(entry)));
    // The level applies to the "for" dictionary alone; codes of other dictionaries group by their
    // full value.
    if (!Same_Text(entry.Dict_Id, F_Id_Dict)) return value;
    return Get_Dict_Code_Level_Text(F_Session, F_Id_Dict, value, F_Level_No);
}

// Gives 0 while no table is bound.
long double T_Sales_Trans_Hooks::Row_Num(const char* name) const {
    return F_Table != nullptr ? Text_To_Num(F_Table->Current_Field_Text(name)) : 0;
}

// Binds as many groups as F_Order has entries and prepares the values shared by a row's cells.
void T_Sales_Trans_Hooks::Table_Events(TR_Declared_Pair&, o_rep_table& table) {
    F_Table = &table;
    Bind_Order_Groups(
        table, group_ids(), "", static_cast<int>(F_Order.size()),
        [this](int index) { return Group_Key(index); },
        [this](int index, T_Language side) {
            // With entry text "Branch", key "01" and name "Main" the caption is "Branch : 01
            // Main"; without a name it ends after the key.
            const T_Order_Entry& entry = F_Order[static_cast<std::size_t>(index)];
            const std::string key = Group_Key(index);
            std::string caption = (side == ARABIC ? entry.Text.A : entry.Text.L) + " : " + key;
            std::string lname, aname;
            // The Latin name comes first in this call, the reverse of the Arabic-first pairs used
            // elsewhere here. The lookup uses the group key, so a shortened code gets the name of
            // its own level.
            Get_Dict_Code_Names(F_Session, entry.Dict_Id, key, lname, aname);
            const std::string& name = side == ARABIC ? aname : lname;
            if (!name.empty()) caption += "   " + name;
            return caption;
        });
    table.Before_Print_Row = [this](T_Logic&) {
        const long double rate = Row_Num("CURR_RATE");
        // A rate of 0 is taken as 1; otherwise every amount of the row would be multiplied away to
        // 0.
        F_Rate = rate == 0 ? 1 : rate;
        F_Flag_Type = Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE"));
    };
}

// Answers for the computed columns; false leaves value untouched for a column it doesn't know. It
// relies on Before_Print_Row having run for the current row.
bool T_Sales_Trans_Hooks::Column_Value(const O_Rep_Column& column, T_Language side,
                                       O_Value& value) {
    const std::string& id = column.Id();
    if (Same_Text(id, "INV_TYPE")) {
        value.set_AsText(side == ARABIC ? Inv_Type_Arabic_Text(F_Flag_Type)
                                        : Inv_Type_English_Text(F_Flag_Type));
        return true;
    }
    long double amount = 0;
    if (Same_Text(id, "ITEMS_TOTAL"))
        amount = Row_Num("TOTAL_PRICE_VAL");
    else if (Same_Text(id, "ITEMS_DISC"))
        amount = Row_Num("IT_DISC_VAL");
    else if (Same_Text(id, "INV_VALUE"))
        amount = Row_Num("TOTAL_SALES_VAL");
    else if (Same_Text(id, "DIS_VALUE"))
        amount = Row_Num("INV_DISC_VAL");
    else if (Same_Text(id, "NET_VALUE"))
        amount = Row_Num("NET_TOTAL_SALES_VAL");
    else if (Same_Text(id, "ADDED_TAX"))
        amount = Sa_Trans_Added_Tax(F_Session, Trim_Text(F_Table->Current_Field_Text("DOC_ID")),
                                    F_Flag_Type);
    else
        return false;
    // The rate is applied first and the type flag is handed over with the product: 100 at rate 3
    // goes in as 300.
    value.set_AsNum(Signed_Amount_By_Type(F_Flag_Type, amount * F_Rate));
    return true;
}

// The factory builds a new object on each call, so no run state is shared between instances.
void Register_Sales_Trans_Hooks() {
    Register_Pair_Hooks("Q_SA_TRANS", [] { return std::make_unique<T_Sales_Trans_Hooks>(); });
}

}  // namespace qzv
