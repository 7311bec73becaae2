// The advanced selection of a declared query form: the button Adv_Selection opens the report
// selection dialog over the fields the pair offers ("dictionary id;query field"), and an accepted
// choice replaces the conditions the list WHERE_LIST shows, each item's buffer the condition's
// SQL as the dialog wrote it (its values as literals the query preparation binds).
#pragma once

#include <string>

#include "core/text_search.h"

namespace qzv {

class TQ_Declared_Pair;

void Bind_Adv_Selection(TQ_Declared_Pair& form, const Text_Lines& specs);
// The conditions of WHERE_LIST, each after " And ", in order; empty without conditions.
std::string Adv_Selection_Filter(const TQ_Declared_Pair& form);

}  // namespace qzv
