// The extra-data condition list that the filter dialogs build: conditions in order, each with
// its display texts and its SQL per language, joined by AND or OR entries. Only the list and the
// dictionaries it works on are kept here; the dialog that edits the conditions on the extra data
// objects of those dictionaries stands on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

// One entry of the list: a condition or an AND / OR between two.
struct T_Condition_Entry {
    std::string AText, LText;  // shown
    std::string ASql, LSql;    // stored
};

// One dictionary the conditions may use, with the alias and transaction table of its data.
struct T_Selected_Dict {
    std::string Dict_Id, Alias, Trans_Table;
};

class TQ_Extra_Query_Data {
public:
    virtual ~TQ_Extra_Query_Data();

    // Run once before the first showing.
    virtual void Start() {}
    // Shows the dialog modally; nothing without one.
    virtual void Show_Modal() {}
    // The dialog's objects of its dictionaries loaded into the object list; nothing here.
    virtual void Load_Obj_Data() {}
    // Whether the object list holds items (dictionaries with extra data objects).
    virtual bool Has_Objects() const { return false; }

    // The entry appended to the list.
    virtual void Add_Condition_Entry(std::string_view a_text, std::string_view l_text,
                                     std::string_view a_sql, std::string_view l_sql);
    // "AND" or "OR" appended after a condition; the list may take a condition again. Nothing
    // while no condition waits for it.
    void Add_And_Or(bool and_join);
    // The dictionary as an entry of the dialog.
    void Add_Selected_Dict_Id(std::string_view dict_id, std::string_view alias,
                              std::string_view trans_table);

    const std::vector<T_Condition_Entry>& Conditions() const { return F_Conditions; }
    const std::vector<T_Selected_Dict>& Selected_Dicts() const { return F_Selected_Dicts; }
    // '1' while the list waits for AND or OR before the next condition.
    T_Logic Must_And_Or() const { return F_Must_And_Or; }
    const std::string& session_id() const { return F_Session_Id; }
    void set_session_id(std::string_view id) { F_Session_Id = std::string(id); }
    T_Language Language() const { return F_Language; }
    void set_Language(T_Language language) { F_Language = language; }
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }

protected:
    std::vector<T_Condition_Entry> F_Conditions;
    std::vector<T_Selected_Dict> F_Selected_Dicts;
    T_Logic F_Must_And_Or = Logic_False;
    std::string F_Session_Id;
    T_Language F_Language = LATIN;
    T_Logic F_Use_Distr = Logic_False;
};

}  // namespace qzv
