// The status choice of a query form: the statuses offered (list STATUS_LIST, each item's two
// buffers its code) and those chosen (SELECTED_STATUS_LIST), with the buttons Sel_Doc_type_Btn
// (copy the selected status), Sel_All_doc_type_Btn (copy every status), Un_Sel_doc_type_Btn
// (drop the selected chosen status, then select the first one left), Del_Btn (drop the selected
// chosen status) and Un_Sel_All_doc_type_Btn (drop them all). A status is chosen at most once.
// The run's condition is Status_List_Filter of the chosen codes.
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

// Fills the offered list and binds the buttons the form declares.
void Start_Status_List_Choice(TQ_Declared_Pair& form, const std::vector<T_Status_Entry>& statuses);
// The chosen codes, in list order.
std::vector<std::string> Chosen_Statuses(const TQ_Declared_Pair& form);

}  // namespace qzv
