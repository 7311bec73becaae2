// One field a range condition may be put on, as the report selection dialogs offer it: the
// dictionary or control it comes from, the column compared in the query, the master table of its
// codes and the names shown. The dictionary range dialog fills it from a selection line, the
// print list's dialog from a control of the object form; each leaves the other's part empty.
#pragma once

#include <string>

#include "core/object_lists.h"

namespace qzv {

class O_CustomControl;
class O_Dict;
class O_Table_Info;

class O_Selection_Data : public Object {
public:
    O_Dict* Dict = nullptr;              // not owned; none for a control without one
    std::string Master_Fld_Name;         // the field name of the codes
    std::string Query_Fld_Name;          // the column compared in the query
    O_Table_Info* Table_Info = nullptr;  // not owned; the master table of the codes
    std::string Table_Alias;             // the alias followed by "."; empty for none
    std::string AObj_Name, LObj_Name;    // the names shown
    std::string ATitle, LTitle;          // titles of a report heading
    O_CustomControl* Ctrl = nullptr;     // not owned; the object form's control, when offered
};

class O_Selection_Data_List : public O_Owning_List<O_Selection_Data> {
public:
    O_Selection_Data* Get_Item(int index) const {
        return static_cast<O_Selection_Data*>(get_obj(index));
    }
};

}  // namespace qzv
