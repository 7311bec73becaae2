// The status choice of a query form: a list of the statuses offered (each item's two buffers
// its code) and a list of those chosen, with buttons that select one or all, take one back, drop
// one or empty the choice. Either the chosen statuses are copies (the offered list stays whole
// and a status is chosen at most once; taking one back drops it and selects the first left), or
// they move across to the chosen list and back (select-all first highlights the first item when
// none is). The run's condition is Status_List_Filter of the chosen codes.
#pragma once

#include <string>
#include <vector>

#include "reports/catalogue/pair_declarations.h"

namespace qzv {

class TQ_Declared_Pair;

struct T_Status_Entry {
    std::string Code;
    T_Pair_Text Text;
};

// The lists and buttons of a choice by their ids (a button the form lacks is left out), and
// whether the statuses move between the lists rather than being copied.
struct T_Status_Choice_Ids {
    std::string Offered = "STATUS_LIST";
    std::string Chosen = "SELECTED_STATUS_LIST";
    std::string Sel = "Sel_Doc_type_Btn";
    std::string Sel_All = "Sel_All_doc_type_Btn";
    std::string Un_Sel = "Un_Sel_doc_type_Btn";
    std::string Del = "Del_Btn";
    std::string Un_Sel_All = "Un_Sel_All_doc_type_Btn";
    bool Move = false;
};

// Fills the offered list, empties the chosen one and binds the buttons the form declares.
void Start_Status_List_Choice(TQ_Declared_Pair& form, const std::vector<T_Status_Entry>& statuses,
                              const T_Status_Choice_Ids& ids = {});
// The chosen codes, in list order.
std::vector<std::string> Chosen_Statuses(const TQ_Declared_Pair& form,
                                         const std::string& chosen_id = "SELECTED_STATUS_LIST");

}  // namespace qzv
