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
    auto* col = plat::Make<O_Detail_Property>(owner);
    col->set_Name(name);
    col->set_Prop_Type(type);
    col->set_Fld_Name(fld_name);
    col->set_Detailed_Attributes(attrs);
    return col;
}

}  // namespace qzv::test
