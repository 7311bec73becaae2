// The registry of the pairs' hooks.
#include "reports/catalogue/desktop/pair_hooks.h"

#include <map>
#include <string>

#include "core/text_basics.h"

namespace qzv {

namespace {

std::map<std::string, T_Pair_Hooks_Factory>& hook_factories() {
    static std::map<std::string, T_Pair_Hooks_Factory> factories;
    return factories;
}

}  // namespace

void Register_Pair_Hooks(std::string_view query_form_id, T_Pair_Hooks_Factory factory) {
    hook_factories()[Upper_Text(Trim_Text(query_form_id))] = std::move(factory);
}

std::unique_ptr<T_Pair_Hooks> Make_Pair_Hooks(std::string_view query_form_id) {
    const auto it = hook_factories().find(Upper_Text(Trim_Text(query_form_id)));
    if (it != hook_factories().end() && it->second)
        if (std::unique_ptr<T_Pair_Hooks> hooks = it->second()) return hooks;
    return std::make_unique<T_Pair_Hooks>();
}

}  // namespace qzv
