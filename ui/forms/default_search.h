// The default search form of a dictionary: a query search form of one grid with the code, name,
// date, detailed and level columns bound to the dictionary's fields, or, when the dictionary
// lists its fields per language and registers controls for its forms, one column per field.
#pragma once

#include "platform/component/component.h"
#include "ui/forms/search_forms.h"

namespace qzv {

class O_Dict;

class TO_Default_Search : public O_Query_Search_Form {
protected:
    explicit TO_Default_Search(plat::Component* owner);

public:
    // The designed form: its name, size and the grid's five columns.
    void Create() override;
};

// A new default search form for the dictionary, not yet shown and not freed by its closing;
// none without a dictionary.
plat::Owned<TO_Default_Search> Build_Default_Search_Form(O_Dict* dict);

}  // namespace qzv
