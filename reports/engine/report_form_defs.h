// What the loader of form definition files asks of the report engine's forms: the report query
// form takes the dictionaries of its extra-filter button from the file, the report output form
// reads its report template from it. A report form implements the one of its kind.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_Report_Query_Form_Defs {
public:
    virtual ~O_Report_Query_Form_Defs() = default;
    // Fills the form's list of advanced filters with the dictionaries of the ids.
    virtual void fill_Advanced_filter_list(const Text_Lines& dict_ids) = 0;
};

class O_Report_Output_Form_Defs {
public:
    virtual ~O_Report_Output_Form_Defs() = default;
    // Loads the form's report template from the file: the engine's result code.
    virtual int Load_Report_Form_Template(std::string_view file_name) = 0;
};

}  // namespace qzv
