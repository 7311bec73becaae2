// Parameter objects.
#include "directsales/kernel/param_sets.h"

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

// Turns parameter definitions into saved properties and indexes each one twice, by component name
// and by key, in upper case so that lookups ignore letter case. The typed reads go through the
// component index and fall back to a default for an unknown name. The maps hold plain pointers to
// the properties and free nothing.
void TC_Param_Set::Add_Params(std::span<const T_Param_Def> defs) {
    for (const T_Param_Def& def : defs) {
        auto* prop = plat::Make<O_Property>(this);
        const std::string_view component = def.Component.empty() ? def.Key : def.Component;
        prop->set_Name(std::string(component));
        prop->set_Prop_Type(def.Type);
        prop->set_Fld_Name(def.Key);
        prop->set_Dict_Id(def.Dict_Id);
        prop->Saved = Logic_True;
        if (def.Type == PROPERTY_NUM) prop->set_AsNum(0);
        if (def.Type == PROPERTY_LOGIC) prop->set_AsLogic(Logic_False);
        // emplace keeps an existing entry, so a repeated name, even in another letter case, still
        // finds the earlier property.
        F_By_Component.emplace(Upper_Text(component), prop);
        F_By_Key.emplace(Upper_Text(def.Key), prop);
    }
}

O_Abs_Property* TC_Param_Set::Param(std::string_view component) const {
    const auto found = F_By_Component.find(Upper_Text(component));
    return found == F_By_Component.end() ? nullptr : found->second;
}

O_Abs_Property* TC_Param_Set::Param_By_Key(std::string_view key) const {
    const auto found = F_By_Key.find(Upper_Text(key));
    return found == F_By_Key.end() ? nullptr : found->second;
}

std::string TC_Param_Set::Text(std::string_view component) const {
    const O_Abs_Property* prop = Param(component);
    return prop ? prop->AsText() : std::string();
}

long double TC_Param_Set::Num(std::string_view component) const {
    const O_Abs_Property* prop = Param(component);
    return prop ? prop->AsNum() : 0;
}

T_Logic TC_Param_Set::Logic(std::string_view component) const {
    const O_Abs_Property* prop = Param(component);
    // Comparing with Logic_True makes a missing parameter and any other value read alike as '0'.
    return prop && prop->AsLogic() == Logic_True ? Logic_True : Logic_False;
}

}  // namespace qzv
