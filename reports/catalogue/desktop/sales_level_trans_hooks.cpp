// The sales transactions pair by dimension and code level.
#include "reports/catalogue/desktop/sales_level_trans_hooks.h"

#include <algorithm>
#include <memory>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/typed_values.h"
#include "dictionary/code_services.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/sales_enquiry_base.h"
#include "reports/catalogue/sales_level_trans.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "stock/sales_summary.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

// Turns the ticked kinds, the grouping and the ordering into query fragments, then groups the
// report's rows by the dimension code cut to a level and computes their amounts. Report_Start
// copies the run's choices from the query form; Table_Events keeps the table, whose current row
// the group handlers and Column_Value read. So both must have run before a value is asked for. The
// dimension sign was set by the base class on the query side, which means one hooks object has to
// serve both forms. The item variant replaces the figures and leaves other columns to its base.
bool kind_ticked(const TQ_Declared_Pair& form, const char* id) {
    return Trim_Text(form.Criteria_Text(id)) == "1";
}

// The chosen grouping other than "No Grouping"; none.
const T_Sales_Grouping* chosen_grouping(const TQ_Declared_Pair& form,
                                        const std::vector<T_Sales_Grouping>& groupings) {
    // Index 0 is the entry for no grouping and gives none, as does -1 for no choice; index 1 gives
    // groupings[1]. The pointer lives as long as the caller's vector.
    const auto* box = dynamic_cast<const O_ComboBox*>(form.Criteria("GROUPING_OPTIONS"));
    const int index = box != nullptr ? box->Selected_Item() : -1;
    return index > 0 && index < static_cast<int>(groupings.size()) ? &groupings[index] : nullptr;
}

// The code, two blanks and its name in the language; the code alone without a name.
std::string code_and_name(const std::string& session, const std::string& dict_id,
                          const std::string& code, T_Language side) {
    // Code "120" named "Paint" gives "120  Paint". The Latin name is the first of the two results,
    // the Arabic one the second.
    std::string lname, aname;
    Get_Dict_Code_Names(session, dict_id, code, lname, aname);
    const std::string& name = side == ARABIC ? aname : lname;
    return name.empty() ? code : code + "  " + name;
}

}  // namespace

void T_Sl_Trans_Hooks::Before_Fire(TQ_Declared_Pair& form) {
    // Must run first: it writes ORDER_OPTIONS, which is read back below for the fragment of the
    // same name.
    T_Sales_Enquiry_Base_Hooks::Before_Fire(form);
    // The four ticks are passed by position, so their order has to match the parameters of
    // Sl_Trans_Selection.
    form.Set_Fragment(
        "TRANS_SELECTION",
        {Sl_Trans_Selection(
             kind_ticked(form, "CASH_INV_CHECKBOX"), kind_ticked(form, "RE_CASH_INV_CHECKBOX"),
             kind_ticked(form, "CR_INV_CHECKBOX"), kind_ticked(form, "RE_CR_INV_CHECKBOX")),
         {}});
    const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
    const T_Sales_Grouping* grouping = chosen_grouping(form, groupings);
    // Without a grouping the empty text is passed, and the GROUP BY list is built from the
    // dimension alone.
    form.Set_Fragment(
        "GROUP_OPTIONS",
        {Sl_Trans_Group_Options(F_Obj_Sign, grouping != nullptr ? grouping->Value : ""), {}});
    // The ordering the base wrote goes into the query as the program's own text.
    form.Set_Fragment("ORDER_OPTIONS", {form.Criteria_Text("ORDER_OPTIONS"), {}});
}

void T_Sl_Trans_Hooks::Report_Start(TR_Declared_Pair& form) {
    TQ_Declared_Pair* q = form.Query_Form();
    F_Session = form.session_id();
    // A level below 1 is raised to 1, so the code is cut to at least its first level.
    F_Obj_Level = std::max(1, Text_To_Int(q->Criteria_Text("UP_TO_LEVEL")));
    F_Obj_Dict = Sales_Dimension_Dict_Id(F_Obj_Sign);
    F_Obj_Group_Fld = Sales_Dimension_Key_Fld(F_Obj_Sign);
    const std::vector<T_Sales_Grouping> groupings = Sales_Groupings(F_Obj_Sign);
    const T_Sales_Grouping* grouping = chosen_grouping(*q, groupings);
    // All three stay empty without a grouping; Table_Events takes the empty field name as the sign
    // to hide the main group.
    F_Main_Group_Fld = grouping != nullptr ? Strip_Table_Alias(grouping->Value) : std::string();
    F_Main_Dict = grouping != nullptr ? grouping->Group_Info : std::string();
    F_Main_Caption = grouping != nullptr ? grouping->Shown : T_Pair_Text{};
    if (o_rep_table* table = form.Table("Data_Table"))
        if (O_Rep_Column* column = table->Column("ITEM_GROUP"))
            column->set_Item_Mode(F_Obj_Dict == "ST_GROUP" ? imVisible : imHidden);
}

// The current row's dimension code cut to the chosen level. The break key and the heading of
// Obj_Grp both use it, so a heading names exactly the code its rows were gathered under.
std::string T_Sl_Trans_Hooks::Obj_Key() const {
    return Get_Dict_Code_Level_Text(F_Session, F_Obj_Dict,
                                    Trim_Text(F_Table->Current_Field_Text(F_Obj_Group_Fld)),
                                    F_Obj_Level);
}

// A number from the current row, or 0 as long as Table_Events has not set the table.
long double T_Sl_Trans_Hooks::Row_Num(const char* name) const {
    return F_Table != nullptr ? Text_To_Num(F_Table->Current_Field_Text(name)) : 0;
}

void T_Sl_Trans_Hooks::Table_Events(TR_Declared_Pair&, o_rep_table& table) {
    // The handlers read this member when they fire, so they follow the table passed last.
    F_Table = &table;
    for (int g = 0; g < table.Group_Count(); ++g) {
        O_Rep_Group* group = table.Get_Group(g);
        if (Same_Text(group->Id(), "Main_Grp")) {
            // Hidden without a grouping, since there is then no field to break on.
            group->set_Item_Mode(F_Main_Group_Fld.empty() ? imHidden : imVisible);
            group->Group_Print_Event = [this](O_Flds& keys) {
                keys.put_text("MAIN_KEY", F_Table->Current_Field_Text(F_Main_Group_Fld));
            };
            for (const T_Language side : {ARABIC, LATIN}) {
                auto& event =
                    side == ARABIC ? group->Get_Data_Arab_Event : group->Get_Data_Latin_Event;
                // The side is captured by value, because the loop variable is gone when the event
                // fires. With caption "Branch", code "01" and name "Main" the heading reads
                // "Branch : 01  Main".
                event = [this, side](std::string& value) {
                    const std::string code =
                        Trim_Text(F_Table->Current_Field_Text(F_Main_Group_Fld));
                    value = (side == ARABIC ? F_Main_Caption.A : F_Main_Caption.L) + " : " +
                            code_and_name(F_Session, F_Main_Dict, code, side);
                };
            }
        } else if (Same_Text(group->Id(), "Obj_Grp")) {
            // The group breaks when the code cut to the level changes.
            group->Group_Print_Event = [this](O_Flds& keys) {
                keys.put_text("OBJ_KEY", Obj_Key());
            };
            group->Get_Data_Arab_Event = [this](std::string& value) {
                value = code_and_name(F_Session, F_Obj_Dict, Obj_Key(), ARABIC);
            };
            group->Get_Data_Latin_Event = [this](std::string& value) {
                value = code_and_name(F_Session, F_Obj_Dict, Obj_Key(), LATIN);
            };
        }
    }
}

bool T_Sl_Trans_Hooks::Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) {
    const std::string& id = column.Id();
    // The kind of the voucher, which gives both the text of INV_TYPE and the sign of each amount
    // below.
    const std::string flag = Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE"));
    if (Same_Text(id, "INV_TYPE")) {
        value.set_AsText(side == ARABIC ? Inv_Type_Arabic_Text(flag) : Inv_Type_English_Text(flag));
        return true;
    }
    // A rate of 0 counts as 1, so a row without a rate keeps its amounts. Total 200 and net 180
    // give a discount of 20 at rate 0, and of 60 at rate 3. The ratio takes no rate, as it would
    // cancel out.
    const long double rate = Row_Num("CURR_RATE") == 0 ? 1 : Row_Num("CURR_RATE");
    const long double total = Row_Num("TOTAL_SALES_VAL");
    const long double net = Row_Num("NET_SALES_VAL");
    long double amount = 0;
    if (Same_Text(id, "INV_VALUE"))
        amount = rate * total;
    else if (Same_Text(id, "DIS_RATIO"))
        amount = Sl_Trans_Disc_Ratio(total, net);
    else if (Same_Text(id, "DIS_VALUE"))
        amount = rate * (total - net);
    else if (Same_Text(id, "NET_VALUE"))
        amount = rate * net;
    else
        return false;
    // The sign is applied once, here, after the amount was computed, so the branches above work
    // with the row's figures as they stand.
    value.set_AsNum(Signed_Amount_By_Type(flag, amount));
    return true;
}

// The base sets the run's state first; the code group is then made visible, whatever mode it was
// declared with.
void T_Item_Sl_Trans_Hooks::Report_Start(TR_Declared_Pair& form) {
    T_Sl_Trans_Hooks::Report_Start(form);
    F_Use_Qty2 = kind_ticked(*form.Query_Form(), "USE_QTY2");
    if (o_rep_table* table = form.Table("Data_Table"))
        for (int g = 0; g < table->Group_Count(); ++g)
            if (Same_Text(table->Get_Group(g)->Id(), "Obj_Grp"))
                table->Get_Group(g)->set_Item_Mode(imVisible);
}

bool T_Item_Sl_Trans_Hooks::Column_Value(const O_Rep_Column& column, T_Language side,
                                         O_Value& value) {
    const std::string& id = column.Id();
    const std::string flag = Trim_Text(F_Table->Current_Field_Text("FLAG_TYPE"));
    T_Item_Trans_Line line;
    line.Rate = Row_Num("CURR_RATE") == 0 ? 1 : Row_Num("CURR_RATE");
    line.Qty = Row_Num("QTY");
    line.Other_Units = F_Use_Qty2;
    // QTY2 replaces only the quantity shown. Qty keeps the row's own quantity, so the functions
    // that compute price and amounts receive both.
    line.Shown_Qty = F_Use_Qty2 ? Row_Num("QTY2") : line.Qty;
    line.Price = Row_Num("PRICE");
    line.Net_Total = Row_Num("NET_TOTAL");
    line.Total_Val = Row_Num("TOTAL_VAL");
    // The spelling of this name has to match the field of the row query; changing it in one place
    // alone breaks the lookup.
    line.Header_Disc = Row_Num("HEDEAR_DISC_VALUE");
    // Quantity and unit price are set without applying the kind's sign; gross, net, discount and
    // ratio get it.
    long double number = 0;
    if (Same_Text(id, "QTY"))
        number = line.Shown_Qty;
    else if (Same_Text(id, "UNIT_PRICE"))
        number = Item_Trans_Unit_Price(line);
    else if (Same_Text(id, "TOT_VALUE"))
        number = Signed_Amount_By_Type(flag, Item_Trans_Gross(line));
    else if (Same_Text(id, "TOT_NET_VALUE"))
        number = Signed_Amount_By_Type(flag, Item_Trans_Net(line));
    else if (Same_Text(id, "DISC_VALUE"))
        number = Signed_Amount_By_Type(flag, Item_Trans_Gross(line) - Item_Trans_Net(line));
    else if (Same_Text(id, "DIS_RATIO"))
        number = Signed_Amount_By_Type(flag, Item_Trans_Disc_Ratio(line));
    else
        return T_Sl_Trans_Hooks::Column_Value(column, side, value);
    // Reached only for the ids handled above; other ids, such as INV_TYPE, have already returned
    // through the base class.
    value.set_AsNum(number);
    return true;
}

// The item pair has its own entry, as the search stops at the first id with a factory that gives
// hooks, and its figures differ from the base's.
void Register_Sl_Trans_Hooks() {
    Register_Pair_Hooks("Q_SALES_TRANS", [] { return std::make_unique<T_Sl_Trans_Hooks>(); });
    Register_Pair_Hooks("Q_SL_ITEMS_TRANS",
                        [] { return std::make_unique<T_Item_Sl_Trans_Hooks>(); });
}

}  // namespace qzv
