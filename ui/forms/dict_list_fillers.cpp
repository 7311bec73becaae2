// Lists, combos and combo columns filled with dictionaries.
#include "ui/forms/dict_list_fillers.h"

#include "core/bilingual_texts.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/column_kinds.h"

namespace qzv {

namespace {

// Whether a dictionary of a list goes into a combo: not the excluded one, and with `all` '1'
// only one with a table.
bool Dict_Offered(const O_Dict& dict, std::string_view excluded_id, T_Logic all) {
    // An empty `excluded_id` leaves out only a dictionary whose own id is empty. The table is
    // asked for only when `all` is '1', so any other value lets dictionaries without a table
    // through.
    return dict.Id() != excluded_id && (all != Logic_True || dict.Table_Info() != nullptr);
}

// An item per offered dictionary of the list, the id as both stored values; refreshed.
void Add_Offered_Column_Items(O_Combo_Column& column, const O_module_Dict_List& dicts,
                              std::string_view excluded_id, T_Logic all) {
    // Items are only appended here. Emptying the column first is left to the caller, and that is
    // the difference between the two public fillers that start from a status set.
    for (int i = 0; i < dicts.count(); ++i) {
        // Dereferenced without a test, so the list must hold no null entry.
        const O_Dict& dict = *dicts.Get_Item(i);
        if (Dict_Offered(dict, excluded_id, all))
            column.Add_raw_Item(dict.Id(), dict.Id(), dict.Obj_Name().AText(),
                                dict.Obj_Name().LText());
    }
    column.Refresh_Lists();
}

// The visible dictionaries of the module and the column's company in the status set (copies,
// freed after the use).
template <class Use>
void With_Status_Dicts(std::string_view module_id, O_Combo_Column& column,
                       const Enum_Set<T_Dict_Status>& statuses, const Use& use) {
    // The list lives only for this call and its entries are freed right after `use`, so `use` must
    // take texts from the dictionaries and keep no pointer to them.
    O_module_Dict_List dicts;
    Get_Dicts_By_Status(column.session_id(), dicts, module_id, statuses);
    use(dicts);
    dicts.clear_data();
}

}  // namespace

std::string Dict_Item_Fld_Name(const O_Dict& dict, int mode, std::string_view prefix) {
    // Any mode other than 1 and 2 falls through to the Arabic field. For example, mode 2 with the
    // added column "X" and the prefix "T" gives "T.X", and with an empty prefix it gives "X"
    // without a dot.
    const std::string name = mode == 1   ? dict.Distr_Fld_name()
                             : mode == 2 ? dict.ADD_Fld_name()
                                         : dict.AFld_Name();
    return prefix.empty() ? name : std::string(prefix) + "." + name;
}

int Add_Dict_Item_To_ListBox(const O_Dict* dict, O_PreListBox& list, int mode, Object* obj,
                             std::string_view prefix) {
    // A null dictionary still adds an item, a blank one that keeps the caller's object, so the
    // returned index does not tell whether a dictionary was there.
    if (dict == nullptr)
        list.Add_raw_Item("", "", "", "", obj);
    else
        list.Add_raw_Item(dict->Obj_Name().AText(), dict->Obj_Name().LText(), dict->Id(),
                          Dict_Item_Fld_Name(*dict, mode, prefix), obj);
    list.Refresh_Lists();
    return list.Items_Count() - 1;
}

int Add_Dict_To_ListBox(const O_Dict* dict, O_PreListBox& list, int mode, Object* obj) {
    return Add_Dict_Item_To_ListBox(dict, list, mode, obj, "");
}

int Add_Dict_Id_To_ListBox(std::string_view dict_id, O_PreListBox& list, int mode) {
    // An id for which no dictionary is found arrives as null and so adds a blank item instead of
    // being skipped.
    return Add_Dict_To_ListBox(Get_Dict_By_Id(list.session_id(), dict_id), list, mode, nullptr);
}

void Fill_ListBox_With_Module_Dicts(O_PreListBox& list) {
    O_module_Dict_List& dicts = Get_Module_Dict_List();
    // The list is not emptied first, so a second call adds the dictionaries again. The items carry
    // the module list's own pointers, not copies, and these stay valid only as long as its entries
    // do.
    for (int i = 0; i < dicts.count(); ++i)
        Add_Dict_To_ListBox(dicts.Get_Item(i), list, 1, dicts.Get_Item(i));
}

int Add_Dict_Item_To_Combo(const O_Dict* dict, O_ComboBox& combo, int mode,
                           std::string_view prefix) {
    // The argument order differs from the list box: here the stored values, id and column name,
    // come before the two display texts.
    if (dict == nullptr)
        combo.Add_raw_Item("", "", "", "", nullptr);
    else
        combo.Add_raw_Item(dict->Id(), Dict_Item_Fld_Name(*dict, mode, prefix),
                           dict->Obj_Name().AText(), dict->Obj_Name().LText(), nullptr);
    combo.Refresh_Lists();
    return combo.Items_Count() - 1;
}

int Add_Dict_To_Combo(const O_Dict* dict, O_ComboBox& combo, int mode) {
    return Add_Dict_Item_To_Combo(dict, combo, mode, "");
}

int Add_Dict_Id_To_Combo(std::string_view dict_id, O_ComboBox& combo, int mode) {
    return Add_Dict_To_Combo(Get_Dict_By_Id(combo.session_id(), dict_id), combo, mode);
}

void Fill_Combo_With_Module_Dicts(O_ComboBox& combo) {
    O_module_Dict_List& dicts = Get_Module_Dict_List();
    // Adds to what the combo already holds and leaves the selection alone, unlike
    // Fill_Combo_With_Dict_List, which clears first and then chooses an item.
    for (int i = 0; i < dicts.count(); ++i) Add_Dict_To_Combo(dicts.Get_Item(i), combo, 1);
}

void Fill_Combo_With_Dict_List(O_ComboBox& combo, const O_module_Dict_List& dicts,
                               std::string_view excluded_id, T_Logic all) {
    combo.clear_Lists();
    for (int i = 0; i < dicts.count(); ++i) {
        const O_Dict* dict = dicts.Get_Item(i);
        if (Dict_Offered(*dict, excluded_id, all))
            combo.Add_raw_Item(dict->Id(), dict->Id(), dict->Obj_Name().AText(),
                               dict->Obj_Name().LText(), nullptr);
    }
    combo.Refresh_Lists();
    // The first item is chosen only if the filter let something through, since index 0 does not
    // exist in an empty combo.
    if (combo.Items_Count() > 0) combo.set_Selected_Item(0);
}

void Fill_Combo_Column_With_Dict_List(O_Combo_Column& column, const O_module_Dict_List& dicts,
                                      std::string_view excluded_id, T_Logic all) {
    // Dropping the old items first makes a repeated call replace the choices instead of doubling
    // them.
    column.set_Items_Count(0);
    Add_Offered_Column_Items(column, dicts, excluded_id, all);
}

void Fill_Combo_Column_With_Module_Dicts(std::string_view module_id, O_Combo_Column& column,
                                         const Enum_Set<T_Dict_Status>& statuses,
                                         std::string_view excluded_id, T_Logic all) {
    // The column keeps its earlier items, so calls for several modules gather their dictionaries
    // in one column.
    With_Status_Dicts(module_id, column, statuses, [&](const O_module_Dict_List& dicts) {
        Add_Offered_Column_Items(column, dicts, excluded_id, all);
    });
}

void Fill_Combo_Column_With_Dicts_By_Status(std::string_view module_id, O_Combo_Column& column,
                                            const Enum_Set<T_Dict_Status>& statuses,
                                            std::string_view excluded_id, T_Logic all) {
    // Goes through the filler that empties the column, so the earlier items vanish even when no
    // dictionary has a fitting status.
    With_Status_Dicts(module_id, column, statuses, [&](const O_module_Dict_List& dicts) {
        Fill_Combo_Column_With_Dict_List(column, dicts, excluded_id, all);
    });
}

}  // namespace qzv
