// The code of a declared pair: a small hook object registered under the pair's query form id.
// The query form makes it and keeps it; the report form reaches it through its query form. A
// hook reads and sets the forms' controls and hands their values to the Qt-free side of the
// catalogue, which builds the SQL fragments and computes the figures.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Rep_Column;
class O_Rep_Custom_Item;
class O_Value;
class TQ_Declared_Pair;
class TR_Declared_Pair;
class o_rep_table;

class T_Pair_Hooks {
public:
    virtual ~T_Pair_Hooks() = default;

    // The query form started: criteria defaults and enabling.
    virtual void Query_Start(TQ_Declared_Pair& form) { (void)form; }
    // Before a run: fills the fragment controls (TQ_Declared_Pair::Set_Fragment); may cancel
    // through the form's Dont_Fire.
    virtual void Before_Fire(TQ_Declared_Pair& form) { (void)form; }
    // A declared button of the query form was clicked.
    virtual void Button_Click(TQ_Declared_Pair& form, std::string_view button_id) {
        (void)form;
        (void)button_id;
    }
    // The report form started for a run, its query form bound.
    virtual void Report_Start(TR_Declared_Pair& form) { (void)form; }
    // The events of a table of the report: scope, skip, before-row, groups.
    virtual void Table_Events(TR_Declared_Pair& form, o_rep_table& table) {
        (void)form;
        (void)table;
    }
    // The value of a column without a field, for the side; false leaves it empty.
    virtual bool Column_Value(const O_Rep_Column& column, T_Language side, O_Value& value) {
        (void)column;
        (void)side;
        (void)value;
        return false;
    }
    // The value of a page header or footer value item for the side, after its field was read
    // into value; false leaves the value as read.
    virtual bool Item_Value(const O_Rep_Custom_Item& item, T_Language side, O_Value& value) {
        (void)item;
        (void)side;
        (void)value;
        return false;
    }
};

using T_Pair_Hooks_Factory = std::function<std::unique_ptr<T_Pair_Hooks>()>;

// Registers (or replaces) the hooks of a query form id, looked up ignoring case.
void Register_Pair_Hooks(std::string_view query_form_id, T_Pair_Hooks_Factory factory);
// New hooks of the id, or else of the nearest base with hooks: the base id given, then the
// bases the compiled declarations name (a derived form's hooks class derives from its base's and
// replaces what it changes); plain ones (doing nothing) when none is registered.
std::unique_ptr<T_Pair_Hooks> Make_Pair_Hooks(std::string_view query_form_id,
                                              std::string_view base_id = {});

}  // namespace qzv
