// The registry of the pairs' hooks.
#include "reports/catalogue/desktop/pair_hooks.h"

#include <map>
#include <string>
#include <utility>

#include "core/text_basics.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

namespace {

// Keeps one process-wide map from form ids to hook factories and makes a new hook object from it
// on request. Registering and looking up both trim and upper-case the id, so the two agree
// whatever the spelling. The map is a function-local static, built at its first use, so code that
// registers during static initialisation finds it ready.
std::map<std::string, T_Pair_Hooks_Factory>& hook_factories() {
    static std::map<std::string, T_Pair_Hooks_Factory> factories;
    return factories;
}

}  // namespace

void Register_Pair_Hooks(std::string_view query_form_id, T_Pair_Hooks_Factory factory) {
    hook_factories()[Upper_Text(Trim_Text(query_form_id))] = std::move(factory);
}

std::unique_ptr<T_Pair_Hooks> Make_Pair_Hooks(std::string_view query_form_id,
                                              std::string_view base_id) {
    // A form without hooks of its own takes those of the nearest base that has some.
    std::string id = Upper_Text(Trim_Text(query_form_id));
    std::string next = Upper_Text(Trim_Text(base_id));
    // The depth limit ends the walk after 16 ids, even when declarations name each other as bases
    // in a circle.
    for (int depth = 0; !id.empty() && depth < 16; ++depth) {
        const auto it = hook_factories().find(id);
        if (it != hook_factories().end() && it->second)
            if (std::unique_ptr<T_Pair_Hooks> hooks = it->second()) return hooks;
        // The base id given by the caller goes first; the declaration is asked only when none is
        // pending, which holds for each step after it.
        if (next.empty())
            if (const T_Pair_Declaration* pair = Find_Pair_Declaration(id))
                next = Upper_Text(Trim_Text(pair->Query.Base_Id));
        id = std::exchange(next, std::string());
    }
    return std::make_unique<T_Pair_Hooks>();
}

}  // namespace qzv
