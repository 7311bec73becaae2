// Parameter data entries and their list with its order of precedence.
#include "data/param_data.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/numbers.h"

namespace qzv {

namespace {

// Keeps parameter entries, each with a company, an owner, an id and a text value, and finds the
// one that applies. The Add_Param routines put the id in a separate index, F_Param_Names, and
// Set_Param changes a fitting entry or creates one. The typed readers go through Get_Param_Data,
// which tries several company and owner pairs in turn, while Get_Param_by_user and
// remove_dupliaction rank entries by Kind_Of. Ids are compared in upper case, and a blank or "NO"
// company or owner in an entry fits any request.
constexpr std::string_view All_Owners = "NO";

bool Is_Any(std::string_view text) { return Is_Empty_Text(text) || text == All_Owners; }

}  // namespace

// --- O_Param_Data ------------------------------------------------------------------------------

void O_Param_Data::set_Param_Id(std::string_view id) { F_Param_Id = Upper_Text(id); }

void O_Param_Data::assign_to_param(O_Param_Data& target) const {
    target.F_Comp_No = F_Comp_No;
    target.F_User_No = F_User_No;
    target.set_Param_Id(F_Param_Id);
    target.F_Param_Val = F_Param_Val;
    target.f_param_data_kind = f_param_data_kind;
}

// The copy belongs to the caller and to no list. It does not take over f_param_type and
// F_Param_Found, which assign_to_param leaves alone.
std::unique_ptr<O_Param_Data> O_Param_Data::Copy_Obj() const {
    auto copy = std::make_unique<O_Param_Data>();
    assign_to_param(*copy);
    return copy;
}

// --- O_Param_Data_List -------------------------------------------------------------------------

O_Param_Data_List::O_Param_Data_List(std::string_view session_id) : f_session_id(session_id) {}

void O_Param_Data_List::Clear() { clear_data(); }

std::string O_Param_Data_List::comp_id() const { return Get_Session_Comp_Id(f_session_id); }

std::string O_Param_Data_List::user_no() const {
    return Is_Empty_Text(f_user_no) ? Get_Session_User_Id(f_session_id) : f_user_no;
}

bool O_Param_Data_List::Is_Machine(std::string_view owner) const {
    // Without the blank test, a list with no workstation name would take a blank owner for the
    // workstation, and Set_Param would refuse to change such entries.
    return !Is_Empty_Text(f_local_machine_name) && owner == f_local_machine_name;
}

// Ids that differ only in case share one place: "abc" after "ABC" gives the same index. It is a
// position in F_Param_Names, not in the entry list.
int O_Param_Data_List::Add_Param_Id(std::string_view id) {
    const std::string key = Upper_Text(id);
    for (int i = 0; i < F_Param_Names.count(); ++i)
        if (F_Param_Names[i] == key) return i;
    return F_Param_Names.add(key);
}

int O_Param_Data_List::Add_Param_obj(std::string_view id) {
    const int index = Add_Param_Id(id);
    if (!Get_Param_by_id(id)) {
        Add_Owned(std::make_unique<O_Param_Data>())->set_Param_Id(id);
    }
    return index;
}

int O_Param_Data_List::Add_Param(std::string_view comp, std::string_view owner,
                                 std::string_view value, std::string_view id) {
    const int index = Add_Param_Id(id);
    Set_Param(comp, owner, value, id);
    return index;
}

O_Param_Data* O_Param_Data_List::Add_Param_kind(std::string_view comp, std::string_view owner,
                                                t_data_kind kind, std::string_view value,
                                                std::string_view id) {
    Add_Param_Id(id);
    O_Param_Data* entry = Set_Param(comp, owner, value, id);
    // Set on a workstation's entry as well, although Set_Param leaves the value of such an entry
    // as it was.
    entry->f_param_data_kind = kind;
    return entry;
}

O_Param_Data* O_Param_Data_List::Set_Param(std::string_view comp, std::string_view owner,
                                           std::string_view value, std::string_view id) {
    // The match can be wider than the request: if an entry for owner "NO" comes first, a value set
    // for user "U1" goes into that shared entry. The order of adding therefore matters.
    O_Param_Data* entry = Find_Param(comp, owner, id);
    if (!entry) {
        entry = Add_Owned(std::make_unique<O_Param_Data>());
        entry->F_Comp_No = std::string(comp);
        entry->F_User_No = std::string(owner);
        entry->set_Param_Id(id);
        entry->f_param_type = owner == All_Owners ? ptno_user
                              : Is_Machine(owner) ? ptmachine
                                                  : ptuser;
    } else if (Is_Machine(entry->F_User_No)) {
        // A workstation's own value is changed only where the workstation keeps it.
        return entry;
    }
    // A blank value does not wipe out an existing one: "5" followed by "" stays "5", and "7" then
    // replaces it.
    if (Is_Empty_Text(entry->F_Param_Val) || !Is_Empty_Text(value))
        entry->F_Param_Val = std::string(value);
    entry->F_Param_Found = Logic_True;
    return entry;
}

// The first fitting entry in list order wins, with no preference for an exact owner. Only the
// entry's side is a wildcard: a request for "U1" finds an entry of "NO", but a request for "NO"
// does not find one of "U1". The workstation's entries fit whatever owner is asked for.
O_Param_Data* O_Param_Data_List::Find_Param(std::string_view comp, std::string_view owner,
                                            std::string_view id) const {
    const std::string key = Upper_Text(id);
    for (int i = 0; i < count(); ++i) {
        O_Param_Data* entry = Get_Item(i);
        if (!entry || entry->Param_Id() != key) continue;
        if (entry->F_Comp_No != comp && !Is_Any(entry->F_Comp_No)) continue;
        const std::string& who = entry->F_User_No;
        if (who != f_local_machine_name && who != owner && !Is_Any(who)) continue;
        return entry;
    }
    return nullptr;
}

O_Param_Data* O_Param_Data_List::Get_Param_by_id(std::string_view id) const {
    const std::string key = Upper_Text(id);
    for (int i = 0; i < count(); ++i)
        if (O_Param_Data* entry = Get_Item(i); entry && entry->Param_Id() == key) return entry;
    return nullptr;
}

bool O_Param_Data_List::Get_Param_Value(std::string_view comp, std::string_view owner,
                                        std::string& value, std::string_view id) const {
    const O_Param_Data* entry = Find_Param(comp, owner, id);
    if (!entry) return false;
    value = entry->F_Param_Val;
    return true;
}

O_Param_Data* O_Param_Data_List::Get_Param_Data(std::string_view id) const {
    const std::string comp = comp_id();
    if (O_Param_Data* e = Find_Param(comp, user_no(), id)) return e;
    if (!Is_Empty_Text(f_local_machine_name))
        if (O_Param_Data* e = Find_Param(comp, f_local_machine_name, id)) return e;
    if (O_Param_Data* e = Find_Param(All_Owners, "", id)) return e;
    // Reaches entries of company "000" that are shared or belong to the workstation, which the
    // first step passes over when the session has another company.
    if (O_Param_Data* e = Find_Param("000", "", id)) return e;
    if (O_Param_Data* e = Find_Param(comp, All_Owners, id)) return e;
    return Find_Param(All_Owners, All_Owners, id);
}

// The id is compared as given, so callers pass it in upper case. For company "001" and user "U1",
// an entry of "002" and "U1" is none, "NO" and "U1" is user, and "001" with a blank owner is
// all_users.
O_Param_Data_List::Owner_Kind O_Param_Data_List::Kind_Of(const O_Param_Data& entry,
                                                         std::string_view comp,
                                                         std::string_view user,
                                                         std::string_view id) const {
    if (entry.Param_Id() != id) return Owner_Kind::none;
    if (entry.F_Comp_No != comp && !Is_Any(entry.F_Comp_No)) return Owner_Kind::none;
    if (entry.F_User_No == user) return Owner_Kind::user;
    if (Is_Any(entry.F_User_No)) return Owner_Kind::all_users;
    if (Is_Machine(entry.F_User_No)) return Owner_Kind::machine;
    return Owner_Kind::none;
}

O_Param_Data* O_Param_Data_List::Get_Param_by_user(std::string_view id) const {
    const std::string key = Upper_Text(id), comp = comp_id(), user = user_no();
    O_Param_Data *machine = nullptr, *own = nullptr, *all = nullptr;
    for (int i = 0; i < count(); ++i) {
        O_Param_Data* entry = Get_Item(i);
        if (!entry) continue;
        switch (Kind_Of(*entry, comp, user, key)) {
            case Owner_Kind::user:
                // A later entry of the same kind replaces an earlier one, so the last of each kind
                // counts, unlike in Find_Param.
                own = entry;
                break;
            case Owner_Kind::all_users:
                all = entry;
                break;
            case Owner_Kind::machine:
                machine = entry;
                break;
            case Owner_Kind::none:
                break;
        }
    }
    // The kind decides, not the value: a blank workstation entry still goes before a user's "7".
    // Null means no entry fitted.
    return machine ? machine : own ? own : all;
}

int O_Param_Data_List::delete_param(std::string_view id) {
    const std::string key = Upper_Text(id);
    // Runs from the end because a deletion moves the later entries down. The id itself stays in
    // F_Param_Names, so get_params_as_stringlist can still list it.
    for (int i = count() - 1; i >= 0; --i)
        if (O_Param_Data* entry = Get_Item(i); entry && entry->Param_Id() == key) delete_free(i);
    return 0;
}

// For each id of the index, the entry that stays is, of the first kind that has entries in the
// order workstation, user, all users, the first with a non-blank value (else the first of that
// kind); every other entry of the three kinds goes. Entries of other companies or owners stay.
void O_Param_Data_List::remove_dupliaction() {
    const std::string comp = comp_id(), user = user_no();
    // An entry made by Set_Param alone, whose id was not added to the index, is not examined here.
    for (const auto& line : F_Param_Names) {
        // Positions are gathered afresh for each id, since the deletions for the id before may
        // have shifted the list.
        std::vector<int> machine, own, all;
        for (int i = 0; i < count(); ++i) {
            const O_Param_Data* entry = Get_Item(i);
            if (!entry) continue;
            switch (Kind_Of(*entry, comp, user, line.text)) {
                case Owner_Kind::user:
                    own.push_back(i);
                    break;
                case Owner_Kind::all_users:
                    all.push_back(i);
                    break;
                case Owner_Kind::machine:
                    machine.push_back(i);
                    break;
                case Owner_Kind::none:
                    break;
            }
        }
        const std::vector<int>& kind = !machine.empty() ? machine : !own.empty() ? own : all;
        if (kind.empty()) continue;
        // With user entries at 2 (blank) and 5 ("7") and an all-users entry at 1 ("3"), the user
        // kind is chosen, 5 stays, and 2 and 1 go.
        int keep = kind.front();
        for (int i : kind)
            if (!Is_Empty_Text(Get_Item(i)->F_Param_Val)) {
                keep = i;
                break;
            }
        std::vector<int> doomed;
        for (const auto* group : {&machine, &own, &all})
            for (int i : *group)
                if (i != keep) doomed.push_back(i);
        // Highest position first, so each deletion leaves the positions still to be deleted valid.
        std::sort(doomed.begin(), doomed.end(), std::greater<>());
        for (int i : doomed) delete_free(i);
    }
}

void O_Param_Data_List::get_params_as_stringlist(Text_Lines& strings) const {
    strings.clear();
    auto add_once = [&strings](std::string_view id) {
        const std::string key = Upper_Text(id);
        for (const auto& line : strings)
            if (line.text == key) return;
        strings.add(key);
    };
    // Ids of entries come first, in list order, followed by indexed ids that have no entry.
    for (int i = 0; i < count(); ++i)
        if (const O_Param_Data* entry = Get_Item(i)) add_once(entry->Param_Id());
    for (const auto& line : F_Param_Names) add_once(line.text);
}

void O_Param_Data_List::Param_Value(std::string_view id, T_Logic& found, std::string& text) const {
    text.clear();
    // Found tells only that an entry exists; its value may be blank, and F_Param_Found is not
    // consulted. A missing parameter gives blank text.
    const O_Param_Data* entry = Get_Param_Data(id);
    found = Bool_To_Logic(entry != nullptr);
    if (entry) text = entry->F_Param_Val;
}

// The conversion runs on blank text when the parameter is missing, so the number means something
// only if found is '1'. Param_AsInt and Param_AsLogic work alike.
long double O_Param_Data_List::Param_AsNum(std::string_view id, T_Logic& found) const {
    std::string text;
    Param_Value(id, found, text);
    return Text_To_Num(text);
}

int O_Param_Data_List::Param_AsInt(std::string_view id, T_Logic& found) const {
    std::string text;
    Param_Value(id, found, text);
    return Text_To_Int(text);
}

// The text comes back as stored, with no date check, which is why Assign_Param_AsText can use it
// too.
std::string O_Param_Data_List::Param_AsDate(std::string_view id, T_Logic& found) const {
    std::string text;
    Param_Value(id, found, text);
    return text;
}

T_Logic O_Param_Data_List::Param_AsLogic(std::string_view id, T_Logic& found) const {
    std::string text;
    Param_Value(id, found, text);
    return Text_To_Logic(text);
}

namespace {

// Reading into a local value keeps the caller's default when the parameter is missing: a variable
// of 10 stays 10 and the answer is '0'. An entry with a blank value counts as found and does
// replace the variable.
template <typename T, typename Read>
T_Logic Assign_If_Found(T& variable, Read read) {
    T_Logic found = Logic_False;
    T value = read(found);
    if (found == Logic_True) variable = std::move(value);
    return found;
}

}  // namespace

T_Logic O_Param_Data_List::Assign_Param_AsText(std::string_view id, std::string& variable) const {
    return Assign_If_Found(variable, [&](T_Logic& f) { return Param_AsDate(id, f); });
}

T_Logic O_Param_Data_List::Assign_Param_AsNum(std::string_view id, long double& variable) const {
    return Assign_If_Found(variable, [&](T_Logic& f) { return Param_AsNum(id, f); });
}

T_Logic O_Param_Data_List::Assign_Param_AsInt(std::string_view id, int& variable) const {
    return Assign_If_Found(variable, [&](T_Logic& f) { return Param_AsInt(id, f); });
}

T_Logic O_Param_Data_List::Assign_Param_AsDate(std::string_view id, std::string& variable) const {
    return Assign_If_Found(variable, [&](T_Logic& f) { return Param_AsDate(id, f); });
}

// Two logic values are in play: the variable receives the parameter's value, while the result
// tells only whether it was found.
T_Logic O_Param_Data_List::Assign_Param_AsLogic(std::string_view id, T_Logic& variable) const {
    return Assign_If_Found(variable, [&](T_Logic& f) { return Param_AsLogic(id, f); });
}

}  // namespace qzv
