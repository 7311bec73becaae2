// The extra-data condition list that the filter dialogs build: conditions on a dictionary and
// its extra data objects, each with its display texts and its SQL per language, joined by AND or
// OR and grouped by parentheses. The list keeps the count of open parentheses and whether a
// condition or a join is due next, refuses a repeated condition, and closes only when it forms a
// whole WHERE fragment. The column filter of the query search form stands on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/extra_data.h"

namespace qzv {

// One entry of the list: a condition, a join or a parenthesis.
struct T_Condition_Entry {
    std::string AText, LText;  // shown
    std::string ASql, LSql;    // stored
};

// One dictionary the conditions may use, with the alias and transaction table of its data.
struct T_Selected_Dict {
    std::string Dict_Id, Alias, Trans_Table;
};

// An operator or a join offered: its texts and the value written into the SQL.
struct T_Query_Item {
    std::string_view AText, LText, Value;
};
inline constexpr T_Query_Item Query_Operators[] = {
    {"يساوي", "=", "="},
    {"أكبر من", ">", ">"},
    {"أقل من", "<", "<"},
    {"أكبر من أو يساوي", ">=", ">="},
    {"أقل من أو يساوي", "<=", "<="},
    {"لا يساوي", "<>", "<>"},
    {"مثل", "Like", "Like"},
};

// The join items by index: AND, OR, "(" and ")".
enum T_And_Or_Item : int { aoAnd = 0, aoOr = 1, aoOpen = 2, aoClose = 3 };
inline constexpr T_Query_Item And_Or_Items[] = {
    {"و", "AND", "AND"},
    {"أو", " OR", " OR"},
    {"(", "", " ("},
    {")", "", " )"},
};

class TQ_Extra_Query_Data {
public:
    virtual ~TQ_Extra_Query_Data();

    // Run once before the first showing: the first dictionary that exists chosen.
    virtual void Start();
    // Shows the dialog window over the list modally, in the list's language; the list keeps
    // what the operator built when it closes.
    virtual void Show_Modal();
    // The objects of the chosen dictionary loaded into the object list.
    virtual void Load_Obj_Data();
    // Whether the object list holds items (dictionaries with extra data objects).
    virtual bool Has_Objects() const { return !F_Obj_List.empty(); }

    // The entry appended unless the list holds its Arabic SQL already ("Condition is already
    // exist" shown): '1' when appended.
    virtual T_Logic Add_Condition_Entry(std::string_view a_text, std::string_view l_text,
                                        std::string_view a_sql, std::string_view l_sql);
    // The join item of the index appended: AND and OR only after a condition, "(" always, ")"
    // only while a "(" is open. '1' when appended.
    T_Logic Add_And_Or(int item);
    // A condition on the object of the index of the chosen dictionary with the operator (its
    // stored value) and the typed value, unless a join is due: '1' when appended.
    T_Logic Add_Condition(int obj_index, std::string_view op_value, std::string_view value);
    // The entry removed; the parenthesis count and the due item follow it back.
    void Remove_Entry(int index);
    // No entries, no open parenthesis, a condition due.
    void Clear_All();
    // 0 when the list may close: empty, or balanced and ending in a condition; else -1231
    // "Brackets are not balanced" or -1232 "Error in AND - OR".
    int Close_Error() const;
    // Close_Error shown; whether the dialog may close.
    bool Can_Close() const;

    // The dictionary as an entry of the dialog, once; nothing for a hidden dictionary.
    void Add_Selected_Dict_Id(std::string_view dict_id, std::string_view alias,
                              std::string_view trans_table);
    void Clear_Selected_Dict() { F_Selected_Dicts.clear(); }
    // The first dictionary that exists chosen and its objects loaded.
    void Adjust_Filter_Dict();
    // The dictionary whose objects are offered (an index of Selected_Dicts, -1 for none).
    int Chosen_Dict() const { return F_Chosen_Dict; }
    void set_Chosen_Dict(int index);

    const std::vector<T_Condition_Entry>& Conditions() const { return F_Conditions; }
    const std::vector<T_Selected_Dict>& Selected_Dicts() const { return F_Selected_Dicts; }
    // The table alias and the transaction table of the dictionary entry at the index; empty
    // when there is none.
    std::string Get_Entry_Table_Alias(int index) const;
    std::string Get_Entry_Trans_Table(int index) const;
    const O_Extra_Objs& Obj_List() const { return F_Obj_List; }
    // '1' while the list waits for AND or OR before the next condition.
    T_Logic Must_And_Or() const { return F_Must_And_Or; }
    int Qaws_Count() const { return F_Qaws_Count; }
    const std::string& session_id() const { return F_Session_Id; }
    void set_session_id(std::string_view id) { F_Session_Id = std::string(id); }
    T_Language Language() const { return F_Language; }
    void set_Language(T_Language language) { F_Language = language; }
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }

protected:
    // The column and the operator with the value as one literal: " = "v"", or for LIKE the
    // pattern "%v%" with the escape clause.
    static std::string Compare_Sql(std::string_view op_value, std::string_view value);
    // The column of the object in the chosen dictionary's data, with its alias.
    std::string Object_Column(int obj_index) const;
    void Append_Entry(T_Condition_Entry entry);

    std::vector<T_Condition_Entry> F_Conditions;
    std::vector<T_Selected_Dict> F_Selected_Dicts;
    O_Extra_Objs F_Obj_List;
    int F_Chosen_Dict = -1;
    T_Logic F_Must_And_Or = Logic_False;
    int F_Qaws_Count = 0;
    std::string F_Session_Id;
    T_Language F_Language = LATIN;
    T_Logic F_Use_Distr = Logic_False;
};

}  // namespace qzv
