// Parameter objects filled from the parameter table.
#include "shell/param_objects.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/os_helpers.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "dictionary/business_objects.h"

namespace qzv {

// Fills an object's properties from parameter rows: the field names are collected as the ids to
// read, Select_Param_Values reads the rows of the scopes asked for, and Apply_Class_Params sets
// the values. Which scope wins rests on the order of the rows within one id, because the first
// non-empty value is taken.
Text_Lines Collect_Class_Param_Ids(const O_Abs_Class& object) {
    Text_Lines ids;
    for (int i = 0; i < object.Prop_Count(); ++i) {
        const O_Abs_Property* prop = object.Props->Get_Prop(i);
        if (prop == nullptr || Is_Empty_Text(prop->Fld_Name())) continue;
        bool listed = false;
        for (int j = 0; j < ids.count() && !listed; ++j)
            listed = Same_Text(ids[j], prop->Fld_Name());
        if (!listed) ids.add(prop->Fld_Name());
    }
    return ids;
}

void Apply_Class_Params(O_Abs_Class& object, O_Data_Table& table) {
    table.Sort_By_Column("PARAM_ID", true);
    for (int i = 0; i < object.Prop_Count(); ++i) {
        O_Abs_Property* prop = object.Props->Get_Prop(i);
        if (prop == nullptr || Is_Empty_Text(prop->Fld_Name())) continue;
        // Only the property's side is upper-cased and the comparison is exact, so a PARAM_ID
        // stored in lower case would not match.
        const std::string id = Upper_Text(prop->Fld_Name());
        for (int row = 0; row < table.Rows_Count(); ++row) {
            if (table.Get_Cell_AsText("PARAM_ID", row) != id) continue;
            const std::string value = table.Get_Cell_AsText("PARAM_VAL", row);
            // An empty value does not end the search: with an empty first row and "5" in the
            // second, the property takes "5".
            if (Is_Empty_Value(value)) continue;
            prop->set_AsText(value);
            break;
        }
    }
}

int Load_Class_Params_By_Scope(O_Abs_Class& object, bool machine, bool user, bool all_users) {
    // The computer's name is asked for only when the machine scope is wanted.
    const std::string machine_name = machine ? Get_Computer_Name() : std::string();
    const Text_Lines ids = Collect_Class_Param_Ids(object);
    const std::string& session_id = object.session_id();
    O_Data_Table rows;
    const int result =
        Select_Param_Values(session_id, machine_name, Get_Session_User_Id(session_id), all_users,
                            user, machine, rows, ids);
    if (result == 0) Apply_Class_Params(object, rows);
    return result;
}

T_Logic Load_Class_Params(O_Abs_Class& object) {
    const int result = Load_Class_Params_By_Scope(object, true, true, true);
    // Runs after a failed read too, so the session then gets the values the properties already
    // had.
    for (int i = 0; i < object.Prop_Count(); ++i)
        if (const O_Abs_Property* prop = object.Props->Get_Prop(i))
            Add_Session_Param_Text(object.session_id(), Upper_Text(prop->Name()), prop->AsText());
    return Bool_To_Logic(result == 0);
}

int Load_User_Class_Params(O_Abs_Class& object) {
    return Load_Class_Params_By_Scope(object, true, true, false);
}

int Load_Gen_Class_Params(O_Abs_Class& object) {
    return Load_Class_Params_By_Scope(object, false, false, true);
}

}  // namespace qzv
