// Test support for business objects: a header property and a detail column made as a designed
// object makes them, named, typed and bound to their table column.
#pragma once

#include "dictionary/business_objects.h"
#include "dictionary/detail_objects.h"

namespace qzv::test {

inline O_Property* Make_Property(plat::Component* owner, const char* name, T_Property_Type type,
                                 const char* fld_name) {
    auto* prop = plat::Make<O_Property>(owner);
    prop->set_Name(name);
    prop->set_Prop_Type(type);
    prop->set_Fld_Name(fld_name);
    return prop;
}

// The column listed on the detail's attributes component.
inline O_Detail_Property* Make_Detail_Column(plat::Component* owner, O_Detailed_Attributes* attrs,
                                             const char* name, T_Property_Type type,
                                             const char* fld_name) {
    return qzv::Make_Detail_Column(owner, attrs, name, type, fld_name);
}

}  // namespace qzv::test
