// The five registries, one process-wide set.
#include "dictionary/form_registries.h"

#include <algorithm>
#include <string>

#include "core/main_thread.h"
#include "core/param_lists.h"
#include "core/text_search.h"

namespace qzv {

namespace {

// nrCount sizes the Names array, so a new registry goes before it.
enum T_Name_Registry : int { nrCtrlAttr, nrFormAttr, nrCtrlSecurity, nrExtraData, nrCount };

struct T_Form_Registries {
    Text_Lines Names[nrCount];
    o_param_list Close_Levels;
};

T_Form_Registries& Registries() {
    // Every read and write of the registries passes through here, so this one check covers them
    // all; there is no lock.
    Assert_Main_Thread();
    static T_Form_Registries registries;
    return registries;
}

// A name found at position 0 counts, hence the comparison with >= 0. Upper-casing here and in
// Add_Name makes the lookup ignore case.
T_Logic Has_Name(T_Name_Registry registry, std::string_view name) {
    return Bool_To_Logic(Registries().Names[registry].index_of(Upper_Text(name)) >= 0);
}

// The check before adding keeps each name once, however many rows repeat it.
void Add_Name(T_Name_Registry registry, std::string_view name) {
    if (Has_Name(registry, name) == Logic_False) Registries().Names[registry].add(Upper_Text(name));
}

}  // namespace

void Add_Ctrl_Attr_Form(std::string_view form_name) { Add_Name(nrCtrlAttr, form_name); }
T_Logic Form_Has_Ctrl_Attr(std::string_view form_name) { return Has_Name(nrCtrlAttr, form_name); }
void Add_Form_Attr_Form(std::string_view form_name) { Add_Name(nrFormAttr, form_name); }
T_Logic Form_Has_Form_Attr(std::string_view form_name) { return Has_Name(nrFormAttr, form_name); }
void Add_Ctrl_Security_Form(std::string_view form_name) { Add_Name(nrCtrlSecurity, form_name); }
T_Logic Form_Has_Ctrl_Security(std::string_view form_name) {
    return Has_Name(nrCtrlSecurity, form_name);
}
void Add_Extra_Data_Dict(std::string_view name) { Add_Name(nrExtraData, name); }
T_Logic Dict_Has_Extra_Data(std::string_view name) { return Has_Name(nrExtraData, name); }

void Set_Dict_Max_Close_Level(std::string_view dict_id, int level) {
    // A later level is dropped even when it is higher: 3 for "us" and then 5 for "US" leaves 3.
    if (Has_Dict_Max_Close_Level(dict_id) == Logic_False)
        Registries().Close_Levels.add_param_int(Upper_Text(dict_id), level);
}

T_Logic Has_Dict_Max_Close_Level(std::string_view dict_id) {
    return Bool_To_Logic(Registries().Close_Levels.is_exist(Upper_Text(dict_id)));
}

int Get_Dict_Max_Close_Level(std::string_view dict_id) {
    if (Has_Dict_Max_Close_Level(dict_id) == Logic_False) return 0;
    // A stored -2 reads as 0, while Has_Dict_Max_Close_Level still answers true for that id.
    return std::max(0, Registries().Close_Levels.get_param_int(Upper_Text(dict_id)));
}

void Clear_Form_Registries() {
    // The lists are emptied in place, so they can be filled again, and an id can then take a new
    // first level.
    for (Text_Lines& names : Registries().Names) names.clear();
    Registries().Close_Levels.clear();
}

}  // namespace qzv
