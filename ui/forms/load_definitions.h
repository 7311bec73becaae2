// Load definitions of a form: the further controls and grid rows that a control's accepted code
// fills, from the record of that code or from a query. They come from the form's file
// "INI/<form>_LOAD_<company>.LOD" of the session's working folder, one section per source
// control, read when the form starts.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class O_CustomControl;
class O_Flds;
class O_Form;

// One line: the control (or column) that takes the field of the name; both upper-cased.
class o_load_data : public Object {
public:
    std::string ctrl_name;
    std::string load_fld_name;
};

// The lines of one kind with their query's SQL lines, kept as written.
class o_load_data_list : public O_Owning_List<o_load_data> {
public:
    Text_Lines f_sql;
    // Appends the value "name;field" as a line; a value of another number of parts is dropped.
    void add_load_data(std::string_view text);
    o_load_data* get_item(int index) const { return static_cast<o_load_data*>(get_obj(index)); }
};

// The definitions of one source control.
class o_ctrl_load_data : public Object {
public:
    std::string f_ctrl_name;                 // upper-cased
    o_load_data_list f_ctrl_load_data_list;  // control lines and SQL_CTRL lines
    o_load_data_list f_grid_load_data_list;  // grid lines and SQL_GRID lines
};

// One item per section of the file, in file order.
class o_ctrl_load_list : public O_Owning_List<o_ctrl_load_data> {
public:
    o_ctrl_load_data* get_item(int index) const {
        return static_cast<o_ctrl_load_data*>(get_obj(index));
    }
    // The first item of the upper-cased name; none when there is none.
    o_ctrl_load_data* get_ctrl_load(std::string_view name) const;
};

// The file's name as it is found (letter case ignored) for the form and the session's company.
std::string Load_Defs_File_Name(O_Form& form);
// Reads the form's file into the list (made when nil, else emptied); a missing file leaves the
// list as it is. Always -1.
int Load_Form_Load_Defs(O_Form& form, std::unique_ptr<o_ctrl_load_list>& list);
// Applies the definitions of the source control (the form's own, else those of its nearest
// parent form that has some) with the fields of its accepted code's record; always 0. Queries
// run only when they are one read-only SELECT, with the form's controls as their parameters.
int Run_Load_Defs(O_Form& form, O_CustomControl* source, const O_Flds& flds);

}  // namespace qzv
