// The extra-data definition form: the administrator chooses a dictionary that owns a table (the
// main object) and lists the other dictionaries whose values are recorded with each of its codes
// (the added objects). The added objects are the grid's rows of S_EXTRA_DATA_CONFIG_TBL, saved
// with OBJ_ADD '1' and OBJ_SEGMENT '0'; after a save the owning table receives the "DA_" + id
// column of every added object it lacks. Also the two fillers of list boxes with dictionaries.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;
class O_ListBox;
class O_module_Dict_List;

class TExtra_Def_Form : public O_PForm {
protected:
    explicit TExtra_Def_Form(plat::Component* owner);

public:
    // A system form without control attributes, internal mail or form security.
    void Create() override;
    // The properties component with the start, process and after-commit handlers, the two
    // dictionary lists, the "<" button and the grid of the added objects with its columns.
    void Design() override;

    // ---- Handlers.
    // DICT_LIST: the basic and voucher dictionaries of the form's module that have a table;
    // ADD_DICT_LIST: those of every module, with or without a table.
    void FormStart(plat::Component* sender);
    // The empty rows deleted, then the grid saved: its answer is the form's operation error.
    void FormDoIt(plat::Component* sender);
    // After the committed save: the extra-data registry knows the dictionary when it has added
    // objects, the owning table gets their missing "DA_" columns (outside the transaction, since
    // MariaDB commits on ALTER TABLE) and the grid is read again.
    void FormAfterCommit(plat::Component* sender);

    // ---- Steps.
    // The selected item of DICT_LIST becomes the dictionary edited and its rows are read.
    void Choose_Main_Obj();
    // The selected item of ADD_DICT_LIST as a new row, unless its id is in the grid already:
    // its id, its names and its code length.
    void Add_Selected_Obj();
    // Every row without a related dictionary removed, last to first.
    void Delete_Empty_Rows();
    // Each row's name column takes the texts of the ADD_DICT_LIST item of its related dictionary.
    void Fill_Related_Names();

    const std::string& F_Dict_Id() const { return f_dict_id; }
    O_ListBox* DICT_LIST() const { return F_DICT_LIST; }
    O_ListBox* ADD_DICT_LIST() const { return F_ADD_DICT_LIST; }
    O_Grid* EXTRA_DEF_GRID() const { return F_EXTRA_DEF_GRID; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // Builds the grid's columns.
    void Design_Grid();
    // The code length of the dictionary of the id; 0 when it is unknown.
    int Code_Length(std::string_view dict_id);

    std::string f_dict_id;
    O_ListBox* F_DICT_LIST = nullptr;      // owned as a component
    O_ListBox* F_ADD_DICT_LIST = nullptr;  // owned as a component
    O_Grid* F_EXTRA_DEF_GRID = nullptr;    // owned as a component
};

// A column of a definition grid: its field (none for an empty name, then not saved), its captions
// and its mode.
O_Column* Add_Def_Column(O_Grid& grid, std::string_view id, T_Control_Type type,
                         std::string_view field, std::string_view a_caption,
                         std::string_view l_caption, T_Control_Mode mode);
// The saved COUNTER column of a definition grid, shown and not stopped at.
void Add_Def_Counter(plat::Component* owner, O_Grid& grid);

// Empties the list box, then one item per entry of the list except the excluded id (only the
// entries with a table when with_table_only is '1'): the entry's Arabic and Latin object names,
// its id in both stored values, the entry kept with the item. The first item is selected.
void Fill_List_With_Dicts(O_ListBox& list, const O_module_Dict_List& dicts,
                          std::string_view excluded_id, T_Logic with_table_only);
// Fill_List_With_Dicts over the visible, not hidden dictionaries of the statuses of the list's
// session company, of the module (every module for an empty id) and the shared ones. The items
// keep the session's own entries, since the copies the list was built of are freed.
void Fill_List_With_Dicts_By_Status(std::string_view module_id, O_ListBox& list,
                                    const Enum_Set<T_Dict_Status>& statuses,
                                    T_Logic with_table_only, std::string_view excluded_id);

}  // namespace qzv
