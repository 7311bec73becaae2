// Report groups: keys, values and the row count of a group of the grouped table.
#include "reports/engine/rep_groups.h"

#include "core/errors.h"
#include "core/system_params.h"
#include "core/text_search.h"
#include "data/query.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// The ";"-separated names of the group's fields, trimmed, the empty ones left out.
std::vector<std::string> group_field_names(std::initializer_list<const std::string*> entries) {
    // One entry may hold several names: "A; B", an empty entry and "C" give A, B, C in that order.
    std::vector<std::string> names;
    for (const std::string* entry : entries) {
        const Text_Lines parts = Split_By_Char(*entry, U';');
        for (int i = 0; i < parts.count(); ++i)
            if (std::string name = Trim_Text(parts[i]); !name.empty()) names.push_back(name);
    }
    return names;
}

// Compares the texts by position and ignores the field names. Two empty keys are equal, so a group
// whose key yields no fields reports no change.
bool same_keys(const O_Flds& a, const O_Flds& b) {
    if (a.count() != b.count()) return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.Fld_AsText(i) != b.Fld_AsText(i)) return false;
    return true;
}

}  // namespace

void O_Rep_Group::Create() {
    O_Rep_Custom_Item::Create();
    o_rep_table* table = Table();
    if (table == nullptr) throw Error("Parent Is Not A Report Table");
    set_Font(Font);
    // The level is read before Add_Group enters this group: the first group gets 0, the second 1.
    // Read afterwards, it would count the group itself.
    if (Group_Level == -1) Group_Level = table->Group_Count();
    table->Add_Group(this);
}

o_rep_table* O_Rep_Group::Table() const { return dynamic_cast<o_rep_table*>(Owner()); }

T_Language O_Rep_Group::Language() const {
    const o_rep_table* table = Table();
    return table != nullptr ? table->Language() : O_Rep_Custom_Item::Language();
}

void O_Rep_Group::set_Font(const O_Rep_Font& font) {
    Font = font;
    Font.Name = "MS Sans Serif";
    Font.Size = 12;
    Font.Style = fsBold;
}

// Fields with the texts "12" and "Cairo" and no starting text give " - 12 - Cairo"; the separator
// stands before the first field too, and an empty field still adds one.
std::string O_Rep_Group::Group_Value(T_Language side, std::string text) const {
    const bool arabic = side == Get_Lang1();
    const std::vector<std::string> names =
        arabic ? group_field_names({&Fld_Name_Arab, &Fld_Name_Arab2, &Fld_Name_Arab3})
               : group_field_names({&Fld_Name_Latin, &Fld_Name_Latin2, &Fld_Name_Latin3});
    for (const std::string& name : names) text += " - " + field_text(name);
    const auto& event = arabic ? Get_Data_Arab_Event : Get_Data_Latin_Event;
    // The event gets the whole text by reference and may rewrite it, the starting text included.
    // The table's user addition is appended afterwards, so the event does not see it.
    if (event) event(text);
    if (const o_rep_table* table = Table(); table != nullptr)
        text += table->User_Group_Addition(*this, side);
    return text;
}

std::unique_ptr<O_Element> O_Rep_Group::Generate_Element(int left, int top, int width, int height) {
    auto element = O_Rep_Custom_Item::Generate_Element(left, top, width, height);
    element->Element_Parent = epGroupHeader;
    element->Arabic_Value().set_Text(Group_Value(Get_Lang1()));
    element->Latin_Value().set_Text(Group_Value(Get_Lang2()));
    return element;
}

// The first source that is set wins: Group_change_Event, then Before_Skip_Event (before the move
// only), then Group_Print_Event, then skip_fld_names. The sources used before and after the move
// must give the same fields in the same order, or same_keys sees a change on each row.
void O_Rep_Group::fill_key(O_Flds& keys, bool before_move) {
    keys.clear_data();
    if (Group_change_Event) {
        Group_change_Event(*this, keys);
    } else if (before_move && Before_Skip_Event) {
        Before_Skip_Event(keys);
    } else if (Group_Print_Event) {
        Group_Print_Event(keys);
    } else {
        for (const std::string& name : group_field_names({&skip_fld_names}))
            keys.put_text(name, field_text(name));
    }
}

std::string O_Rep_Group::field_text(const std::string& name) const {
    // An inactive or finished query, or one without this column, falls through to the table's
    // current row. So a group with its own query can still name fields of the table.
    if (Query != nullptr && Query->Active() && !Query->Eof() && Query->Column_Of(name) >= 0)
        return Query->AsText(name);
    const o_rep_table* table = Table();
    return table != nullptr ? table->Current_Field_Text(name) : std::string();
}

// ---- The group's own query

bool O_Rep_Group::Runs_Own_Query() const { return Query != nullptr && IS_Hidden() != Logic_True; }

T_Logic O_Rep_Group::DoScope() const {
    // Print_Group_Level loops on this answer only for groups that pass Runs_Own_Query, which
    // leaves hidden ones out; a loop over a hidden group would not end.
    if (IS_Hidden() == Logic_True) return Logic_True;
    // The pump runs ahead of the cancel check, so a stop requested meanwhile can be noticed before
    // the next row.
    Run_Report_Message_Pump();
    const o_rep_table* table = Table();
    if (table != nullptr && table->Check_Cancel_Rep() == Logic_False) return Logic_False;
    if (Query == nullptr) return Logic_False;
    // The handler replaces the end-of-query test entirely. The answer starts as '1', so a handler
    // that leaves it untouched keeps the loop going and must itself clear it at the end.
    if (OnScope) {
        T_Logic ok = Logic_True;
        OnScope(*Query, ok);
        return ok;
    }
    return Bool_To_Logic(Query->Active() && !Query->Eof());
}

T_Logic O_Rep_Group::DoFilter() const {
    if (IS_Hidden() == Logic_True || !OnFilter || Query == nullptr) return Logic_True;
    T_Logic ok = Logic_True;
    OnFilter(*Query, ok);
    return ok;
}

void O_Rep_Group::DoSkip() {
    if (IS_Hidden() == Logic_True || Query == nullptr) return;
    // Moves at least once, then goes on while the new row is in scope but rejected. If the filter
    // rejects B among A, B, C, a call on A ends on C; past the last row DoScope ends the loop.
    do {
        if (OnSkip)
            OnSkip(*Query);
        else if (Query->Active())
            Query->Next();
        else
            return;
    } while (DoScope() == Logic_True && DoFilter() == Logic_False);
}

void O_Rep_Group::Open_Query() {
    if (!Runs_Own_Query()) return;
    Query->Close();
    O_Flds& params = Query->Query_Flds();
    // The group's own handler replaces the report's Fill_Query_Params; the two are not combined.
    if (OnAssign_Query_Flds) {
        OnAssign_Query_Flds(*this, params);
    } else if (const o_rep_table* table = Table(); table != nullptr) {
        const O_CustomReport* report = table->Report();
        if (report != nullptr && report->Fill_Query_Params)
            report->Fill_Query_Params(Language(), params);
    }
    // The values stand as bound parameters ("##NAME"), never as SQL text.
    if (const int r = Query->Open_Query(session_id()); r != 0) {
        // A failed open is noted on the report and not answered to the caller, so
        // Print_Group_Level goes on to DoScope either way.
        if (const o_rep_table* table = Table(); table != nullptr && table->Report() != nullptr)
            table->Report()->Note_Query_Error(r);
    } else if (Query->Active()) {
        Query->First();
    }
}

void O_Rep_Group::Close_Query() {
    if (Query != nullptr) Query->Close();
}

void O_Rep_Group::Take_Key_Before() { fill_key(F_Before_Skip_Flds, true); }

void O_Rep_Group::Take_Key_After() { fill_key(F_After_Skip_Flds, false); }

// Compares the keys of the latest Take_Key_Before and Take_Key_After, so both must have been taken
// around the same move.
T_Logic O_Rep_Group::Group_Changed() {
    if (IS_Hidden() == Logic_True) return Logic_False;
    if (same_keys(F_Before_Skip_Flds, F_After_Skip_Flds)) return Logic_False;
    take_dict_value();
    return Logic_True;
}

void O_Rep_Group::take_dict_value() {
    if (F_After_Skip_Flds.count() == 1) F_Current_Dict_Value = F_After_Skip_Flds.Fld_AsText(0);
}

void O_Rep_Group::Init_Grp_Row_Count(bool drawn) {
    // The header was placed before its rows were counted, so the count is added to its text now: "
    // - Cairo" with three rows becomes " - Cairo (3 Line(s))". A null element, as for a withheld
    // or undrawn header, gets no text.
    if (drawn && F_Last_Element != nullptr) {
        const std::string n = std::to_string(F_Row_Count);
        F_Last_Element->Arabic_Value().set_Text(F_Last_Element->Arabic_Value().AsText() + " (" + n +
                                                " صف)");
        F_Last_Element->Latin_Value().set_Text(F_Last_Element->Latin_Value().AsText() + " (" + n +
                                               " Line(s))");
    }
    // The restart does not depend on drawn; otherwise the next value of the group would include
    // the rows of this one.
    F_Row_Count = 0;
}

}  // namespace qzv
