// The catalogue's pairs on the menus: the index of every pair (query form id and report form id)
// and the registration of the declared ones, whose query and report forms are made from their
// declaration under the class names "T" + id, so that the menu entries open them.
#pragma once

#include <span>
#include <string_view>

namespace qzv {

struct T_Pair_Declaration;

// A pair of the menus. Its forms are registered once a declaration of it is compiled in.
struct T_Catalogue_Pair {
    std::string_view Query_Form_Id;
    std::string_view Report_Form_Id;
};

// The pairs of the menus, in the order of the catalogue.
std::span<const T_Catalogue_Pair> Catalogue_Pairs();

// The query form class "T" + query form id and the report form class "T" + report form id of a
// declaration, each made from a copy of it; a base form has only its query form class.
void Register_Declared_Pair(const T_Pair_Declaration& pair);
// Every declared pair compiled into the program, and the hooks of the pairs that have code.
void Register_Catalogue_Forms();

}  // namespace qzv
