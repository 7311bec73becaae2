// The code of the items additional data balances and profit ("Q_SA_OBJ_BALANCE" /
// "R_SA_OBJ_BALANCE", "Q_SA_OBJ_PROFIT" / "R_SA_OBJ_PROFIT") and the query side they share with
// the analysis: the level combo (REP_TYPE), the additional-data field combo (OBJ_ID) with its
// value range and the list of conditions (CONDITION_LIST, Add_Btn, Remove_Btn), and the title.
#pragma once

#include <string>
#include <vector>

#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/sales_obj_balances.h"
#include "ui/forms/extra_data.h"

namespace qzv {

class T_Sales_Obj_Query_Hooks : public T_Pair_Hooks {
public:
    // With the sales module's distribution dictionaries among the levels, or without.
    explicit T_Sales_Obj_Query_Hooks(bool distr_levels) : F_Distr_Levels(distr_levels) {}

    // Fills the levels, binds the combos and the range edits, and applies the first level.
    void Query_Start(TQ_Declared_Pair& form) override;
    // Add_Btn and Remove_Btn.
    void Button_Click(TQ_Declared_Pair& form, std::string_view button_id) override;

    // The chosen level; none while none is chosen.
    const T_Order_Entry* Level(const TQ_Declared_Pair& form) const;
    // The level's table, alias, field, filter and column in the sales statement.
    T_Obj_Level Obj_Level(const std::string& session_id, const T_Order_Entry& level) const;
    const std::vector<T_Obj_Condition>& Conditions() const { return F_Conditions; }
    // The related dictionary of each condition's object, position for position.
    const std::vector<std::string>& Condition_Dicts() const { return F_Condition_Dicts; }
    // The report's title item takes REP_TITLE's texts, and the REP_TYPE item the level's.
    void Caption_Title_And_Level(TR_Declared_Pair& report) const;
    // Whether the level offers additional-data fields beyond its own code.
    bool Has_Obj_Fields() const { return F_Obj_List.size() > 1; }

protected:
    // Whether the additional-data controls are in use.
    virtual bool Objs_In_Use(const TQ_Declared_Pair& form) const;
    // The level chose: the range edits (when the form has them) and the title follow.
    virtual void Level_Change(TQ_Declared_Pair& form);
    // The conditions emptied and OBJ_ID filled with the level's objects when they are in use.
    void Refill_Objs(TQ_Declared_Pair& form);
    void Clear_Conditions(TQ_Declared_Pair& form);

private:
    void Obj_Change(TQ_Declared_Pair& form);
    const O_Extra_Obj* Chosen_Obj(const TQ_Declared_Pair& form) const;
    void Add_Condition(TQ_Declared_Pair& form);
    void Remove_Condition(TQ_Declared_Pair& form);

    bool F_Distr_Levels;
    std::vector<T_Order_Entry> F_Levels;  // the level combo's entries, in its order
    O_Extra_Objs F_Obj_List;              // the level's objects, the level itself first
    std::vector<T_Obj_Condition> F_Conditions;
    std::vector<std::string> F_Condition_Dicts;
};

void Register_Sales_Obj_Balances_Hooks();

}  // namespace qzv
