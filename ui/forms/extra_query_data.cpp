// The extra-data condition list: its joins and parentheses, the conditions on the objects of
// the chosen dictionary and the check before the dialog closes.
#include "ui/forms/extra_query_data.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// The conditions of one WHERE fragment are gathered here entry by entry, while a small state
// machine decides what may come next. Choosing a dictionary reloads its objects; a condition then
// turns an object index, an operator and a typed value into display texts and SQL. Conditions,
// joins and parentheses share one vector, so F_Must_And_Or and F_Qaws_Count have to move with each
// append and removal. The closing check reads those two values and does not parse the SQL again.
constexpr int Brackets_Not_Balanced = -1231;
constexpr int And_Or_Error = -1232;

}  // namespace

TQ_Extra_Query_Data::~TQ_Extra_Query_Data() = default;

void TQ_Extra_Query_Data::Start() { Adjust_Filter_Dict(); }

void TQ_Extra_Query_Data::Load_Obj_Data() {
    // Cleared before the test, so with no dictionary chosen the list is empty and does not keep
    // the objects of the previous one.
    F_Obj_List.clear();
    if (F_Chosen_Dict < 0) return;
    Load_Extra_Objs(F_Session_Id, F_Selected_Dicts[F_Chosen_Dict].Dict_Id, "", F_Obj_List);
}

void TQ_Extra_Query_Data::set_Chosen_Dict(int index) {
    // An index outside the entries becomes -1: with two entries, 1 is kept and 2 gives -1. The
    // objects are reloaded in both cases, since the object list must match the chosen dictionary.
    F_Chosen_Dict = index >= 0 && index < int(F_Selected_Dicts.size()) ? index : -1;
    Load_Obj_Data();
}

void TQ_Extra_Query_Data::Adjust_Filter_Dict() {
    // Entries may hold ids the session does not know, because Add_Selected_Dict_Id accepts them;
    // they are passed over here. When no entry is known, the choice becomes -1.
    const auto first = std::find_if(
        F_Selected_Dicts.begin(), F_Selected_Dicts.end(), [this](const T_Selected_Dict& entry) {
            return Get_Dict_By_Id(F_Session_Id, entry.Dict_Id) != nullptr;
        });
    set_Chosen_Dict(first == F_Selected_Dicts.end() ? -1 : int(first - F_Selected_Dicts.begin()));
}

void TQ_Extra_Query_Data::Append_Entry(T_Condition_Entry entry) {
    F_Conditions.push_back(std::move(entry));
}

T_Logic TQ_Extra_Query_Data::Add_Condition_Entry(std::string_view a_text, std::string_view l_text,
                                                 std::string_view a_sql, std::string_view l_sql) {
    // Only the Arabic SQL is compared, so two entries with different texts but the same ASql count
    // as repeated.
    for (const T_Condition_Entry& entry : F_Conditions)
        if (entry.ASql == a_sql) {
            Show_Info_Msg(F_Language, "Condition is already exist", "Condition is already exist");
            return Logic_False;
        }
    Append_Entry(
        {std::string(a_text), std::string(l_text), std::string(a_sql), std::string(l_sql)});
    return Logic_True;
}

T_Logic TQ_Extra_Query_Data::Add_And_Or(int item) {
    if (item < aoAnd || item > aoClose) return Logic_False;
    if (item == aoAnd || item == aoOr) {
        // A join needs a condition before it and makes a condition due after it. For condition,
        // AND, condition the flag goes '0', '1', '0', '1', so a second AND straight after the
        // first is refused.
        if (F_Must_And_Or != Logic_True) return Logic_False;
        F_Must_And_Or = Logic_False;
    } else if (item == aoOpen) {
        ++F_Qaws_Count;
    } else {
        // A ")" with no "(" open would leave the text unbalanced.
        if (F_Qaws_Count <= 0) return Logic_False;
        --F_Qaws_Count;
    }
    // The range test above keeps the index inside And_Or_Items, whose order has to stay that of
    // T_And_Or_Item.
    const T_Query_Item& text = And_Or_Items[item];
    // Joins repeat in a list, so they are not held against the entries already there.
    Append_Entry({std::string(text.AText), std::string(text.LText), std::string(text.Value),
                  std::string(text.Value)});
    return Logic_True;
}

std::string TQ_Extra_Query_Data::Compare_Sql(std::string_view op_value, std::string_view value) {
    // LIKE is recognised in any case, since the operator table stores "Like". The value ab becomes
    // the pattern %ab%; other operators take the value unchanged as a literal.
    if (Trim_Upper_Text(op_value) == "LIKE")
        return Sql_Like(Sql_Text_Literal("%" + std::string(value) + "%"));
    return " " + std::string(op_value) + " " + Sql_Text_Literal(value);
}

std::string TQ_Extra_Query_Data::Get_Entry_Table_Alias(int index) const {
    return index >= 0 && index < int(F_Selected_Dicts.size()) ? F_Selected_Dicts[index].Alias
                                                              : std::string();
}

std::string TQ_Extra_Query_Data::Get_Entry_Trans_Table(int index) const {
    return index >= 0 && index < int(F_Selected_Dicts.size()) ? F_Selected_Dicts[index].Trans_Table
                                                              : std::string();
}

std::string TQ_Extra_Query_Data::Object_Column(int obj_index) const {
    // Neither the index nor F_Dict is tested here; Add_Condition tests both before it calls.
    const O_Extra_Obj& obj = *F_Obj_List[obj_index];
    std::string column;
    if (obj_index > 0) {
        column = obj.F_Dict->ADD_Fld_name();
    } else if (obj.F_Is_Distr == Logic_True) {
        column = obj.F_Dict->Distr_Fld_name();
    } else if (obj.F_Dict->Is_Dict_User_Defined() == Logic_True) {
        column = obj.F_Dict->ADD_Fld_name();
    } else {
        // The name is looked up for the transaction table of the chosen entry, and the
        // dictionary's own AFld_Name goes along as the last argument. The answer arrives in
        // column.
        Get_Mapped_AFld_Name(F_Session_Id, obj.F_Dict->Id(), Get_Entry_Trans_Table(F_Chosen_Dict),
                             column, obj.F_Dict->AFld_Name());
    }
    std::string alias = Trim_Text(Get_Entry_Table_Alias(F_Chosen_Dict));
    // The alias T and the alias T. both give T. before the column, and an empty alias leaves the
    // bare column name.
    if (!alias.empty() && !alias.ends_with('.')) alias += '.';
    return alias + column;
}

T_Logic TQ_Extra_Query_Data::Add_Condition(int obj_index, std::string_view op_value,
                                           std::string_view value) {
    // Everything is tested before anything is built, so a refusal leaves the entries and the due
    // item as they were.
    if (F_Must_And_Or == Logic_True || F_Chosen_Dict < 0 || obj_index < 0 ||
        obj_index >= int(F_Obj_List.size()) || F_Obj_List[obj_index]->F_Dict == nullptr)
        return Logic_False;
    // The operator must equal a stored value exactly, and the SQL is built from the table's value,
    // so a text outside Query_Operators does not reach it.
    const auto op = std::find_if(std::begin(Query_Operators), std::end(Query_Operators),
                                 [&](const T_Query_Item& item) { return item.Value == op_value; });
    if (op == std::end(Query_Operators)) return Logic_False;
    const O_Extra_Obj& obj = *F_Obj_List[obj_index];
    const bool oracle = Session_Is_Oracle(F_Session_Id);
    // Oracle compares texts by case: the column and the typed value both upper-cased.
    const std::string typed = oracle ? Upper_Text(value) : std::string(value);
    std::string column = Object_Column(obj_index);
    if (oracle) column = "Upper(" + column + ")";
    const std::string a_text =
        "(  " + obj.ACaption() + "  " + std::string(op->AText) + "  " + typed + " ) ";
    const std::string l_text =
        "(  " + obj.LCaption() + "  " + std::string(op->Value) + "  " + typed + " ) ";
    // For column T.C, operator > and value 5 this gives "( T.C > ", the literal of 5 and ") ". The
    // same SQL serves both languages; only the display texts differ.
    const std::string sql = "( " + column + Compare_Sql(op->Value, typed) + ") ";
    if (Add_Condition_Entry(a_text, l_text, sql, sql) != Logic_True) return Logic_False;
    // Set only after the append succeeded: a repeated condition adds nothing, so a condition stays
    // due.
    F_Must_And_Or = Logic_True;
    return Logic_True;
}

void TQ_Extra_Query_Data::Remove_Entry(int index) {
    if (index < 0 || index >= int(F_Conditions.size())) return;
    // Trimmed because the parentheses are stored with a leading space. A condition also starts
    // with "(" but is longer, so it does not match here.
    const std::string stored = Trim_Upper_Text(F_Conditions[index].ASql);
    if (stored == ")")
        ++F_Qaws_Count;
    else if (stored == "(")
        --F_Qaws_Count;
    else
        F_Must_And_Or = F_Must_And_Or == Logic_True ? Logic_False : Logic_True;
    F_Conditions.erase(F_Conditions.begin() + index);
}

void TQ_Extra_Query_Data::Clear_All() {
    F_Qaws_Count = 0;
    F_Must_And_Or = Logic_False;
    F_Conditions.clear();
}

int TQ_Extra_Query_Data::Close_Error() const {
    if (F_Conditions.empty()) return 0;
    // Tested before the join, so a list with an open parenthesis that also ends in AND reports the
    // parentheses.
    if (F_Qaws_Count > 0) return Brackets_Not_Balanced;
    if (F_Must_And_Or == Logic_False) return And_Or_Error;
    return 0;
}

bool TQ_Extra_Query_Data::Can_Close() const {
    const int error = Close_Error();
    Show_Error_Msg(F_Language, error);
    return error == 0;
}

void TQ_Extra_Query_Data::Add_Selected_Dict_Id(std::string_view dict_id, std::string_view alias,
                                               std::string_view trans_table) {
    // Only a known dictionary can be refused as hidden; an unknown id is still added.
    if (const O_Dict* dict = Get_Dict_By_Id(F_Session_Id, dict_id)) {
        const T_Control_Mode mode = dict->Ctrl_Mode();
        if (mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN) return;
    }
    // All three values must match to count as a repeat: the same dictionary under another alias is
    // a separate entry.
    for (const T_Selected_Dict& entry : F_Selected_Dicts)
        if (entry.Dict_Id == dict_id && entry.Alias == alias && entry.Trans_Table == trans_table)
            return;
    F_Selected_Dicts.push_back(
        {std::string(dict_id), std::string(alias), std::string(trans_table)});
}

}  // namespace qzv
