// User search columns: the columns defined for a form's search grid in S_REP_USER_COL_TBL, read
// each time the grid prepares its query. Each row names the field (or an Arabic and a Latin
// field, with an optional table alias), the captions, width, order, decimals and data type.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class O_Search_User_Col : public Object {
public:
    std::string F_Fld_Names;
    std::string F_Fld_AName;
    std::string F_Fld_LName;
    std::string F_Fld_Alias;
    std::string Form_Name;
    std::string Col_Name;
    std::string Caption_Id;
    std::string ACaption, LCaption;
    std::string Col_Data_Type;
    T_Data_Type Data_Type = IS_TEXT;
    int Width = 0;
    int Order = 0;
    int Dec = 0;
    T_Logic Grouped = Logic_False;

    // Stores the names and splits them: "B.ANAME;B.LNAME" gives alias B, ANAME and LNAME; a
    // missing second part gives the Latin name the Arabic one; the alias of the first part
    // applies to both.
    void Set_Fld_Names(std::string_view names);
    const std::string& Table_Alias() const { return F_Fld_Alias; }
    // The Arabic name for the first system language, else the Latin name.
    const std::string& NO_Alias_Fld_Name(T_Language language) const;
    // As NO_Alias_Fld_Name, after the alias and "." when there is one.
    std::string Alias_Fld_Name(T_Language language) const;
};

class O_Search_User_Col_List : public O_Owning_List<O_Search_User_Col> {
public:
    std::string Form_Name;

    void Clear() { clear_data(); }
    O_Search_User_Col* Add(std::unique_ptr<O_Search_User_Col> col) {
        return Add_Owned(std::move(col));
    }
    O_Search_User_Col* Get_Index(int index) const { return Item(index); }
    // The first column named so (exact comparison), nil when none.
    O_Search_User_Col* Get_User_Column(std::string_view col_name) const;
    // Ascending Order; items of equal order may change places.
    void Sort_by_Order();
    // The form's search-grid columns of the company, in COL_ORDER. Nothing changes when the
    // table is missing. Answers 0, or the error of the query.
    int Load(std::string_view session_id, std::string_view comp_id);
    // The select expressions of the columns in list order: the field (with its alias) and the
    // Latin field when it differs; an aggregate column as "MAX(field) As name".
    Text_Lines Query_Flds_Text() const;
};

}  // namespace qzv
