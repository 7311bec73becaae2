// The search forms of users and companies, SEARCH_USER ("User Search Form"): a grid of the name
// and the user id with the user's type shown as its caption (TSEARCH_USER), or of the name and
// the company id (T_S_COMP). Both are system forms.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "ui/forms/search_forms.h"

namespace qzv {

class O_Column;
class O_Value;

// What the two searches share: the frame and the NAME column; the derived form adds its key
// column.
class TUser_Search_Base : public O_Query_Search_Form {
protected:
    explicit TUser_Search_Base(plat::Component* owner);

public:
    void Create() override;

protected:
    // A column of the grid, not saved.
    O_Column* Add_Search_Column(const char* name, const char* dict_id, const char* a_field,
                                const char* l_field, const char* a_header, const char* l_header,
                                int width, int order, T_Control_Type kind);
    // The key column with its header, after NAME; the grid's row key.
    void Add_Key_Column(const char* name, const char* dict_id, const char* a_header,
                        const char* l_header);
};

class TSEARCH_USER : public TUser_Search_Base {
protected:
    explicit TSEARCH_USER(plat::Component* owner);

public:
    // NAME, USER_ID and USER_TYPE shown by DISP_USER_tYPE.
    void Create() override;
    // The stored type letter shown as the caption of its type in the form's language.
    void DISP_USER_tYPE(O_Column* column, int row, O_Value& value);
};

class T_S_COMP : public TUser_Search_Base {
protected:
    explicit T_S_COMP(plat::Component* owner);

public:
    // NAME and COMP_ID.
    void Create() override;
};

}  // namespace qzv
