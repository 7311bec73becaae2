// Parameter objects: a business object whose properties each stand for one parameter row of
// S_PARAM_TBL (the property's field name is its key, the PARAM_ID). A property is read by its
// component name or by its key: most are the same, but some differ, so each read says which of
// the two it uses. Defaults: a number 0, a logic '0', a text or a date empty.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "dictionary/master_objects.h"

namespace qzv {

// One parameter: its key (the PARAM_ID), type, dictionary id where its value is a code, and the
// component name when it differs from the key.
struct T_Param_Def {
    std::string_view Key;
    T_Property_Type Type;
    std::string_view Dict_Id = {};
    std::string_view Component = {};
};

class TC_Param_Set : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    // One saved property per definition, at its default, in order.
    void Add_Params(std::span<const T_Param_Def> defs);

public:
    // The property of the component name, resp. of the key (letter case ignored); none when
    // there is no such parameter.
    O_Abs_Property* Param(std::string_view component) const;
    O_Abs_Property* Param_By_Key(std::string_view key) const;
    // Typed reads by component name (a missing name reads empty, 0, '0').
    std::string Text(std::string_view component) const;
    long double Num(std::string_view component) const;
    T_Logic Logic(std::string_view component) const;

private:
    std::map<std::string, O_Abs_Property*, std::less<>> F_By_Component, F_By_Key;
};

}  // namespace qzv
