// Parameter objects: business objects whose properties each stand for one parameter of
// S_PARAM_TBL (the property's field name is the PARAM_ID; its designed value is the default).
// They are filled from the machine's, the signed-in user's and the all-users' rows, the first
// non-empty value winning in that order, and their values are published to the session.
#pragma once

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

class O_Abs_Class;
class O_Data_Table;

// The non-blank field names of the properties, each once (ignoring letter case), in order.
Text_Lines Collect_Class_Param_Ids(const O_Abs_Class& object);
// Each property with a field name takes the first non-empty PARAM_VAL of the rows whose
// PARAM_ID is that name upper-cased; one without such a row keeps its value. Sorts the table by
// PARAM_ID.
void Apply_Class_Params(O_Abs_Class& object, O_Data_Table& table);
// Reads the object's parameters in the scopes asked for, for the session's company and user and
// this computer, and applies them when the read succeeds (0); a failed read changes nothing.
int Load_Class_Params_By_Scope(O_Abs_Class& object, bool machine, bool user, bool all_users);
// All three scopes, then every property (also one without a field name) is published to the
// session under its name upper-cased. '1' when the read succeeded, else '0'.
T_Logic Load_Class_Params(O_Abs_Class& object);
// The machine and user scopes.
int Load_User_Class_Params(O_Abs_Class& object);
// The all-users scope.
int Load_Gen_Class_Params(O_Abs_Class& object);

}  // namespace qzv
