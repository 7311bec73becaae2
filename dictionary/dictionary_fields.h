// Dictionary fields and selections: which columns of a joined dictionary's table a report or
// grid shows (name columns and extra columns, grouped or not), per grid alias, and the one-line
// text in which a form keeps each dictionary it offers ("DICT;GRID_ALIAS;ALIAS;1;CTRL").
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

struct T_Dict_Fields_Rec {
    std::string Dict_Id;
    std::string Ctrl_Name;
    std::string Grid_Alias;
    std::string Alias;
    T_Logic Grouping = Logic_False;
};

// The first five pieces of the ';'-separated text: dictionary, grid alias, alias, grouping,
// control name; missing pieces stay empty (grouping '0').
void Text2Dict_Fields_Rec(std::string_view text, T_Dict_Fields_Rec& rec);
// Dictionary, grid alias, alias and grouping joined with ';', then ";" + control name when set.
void Dict_Fields_Rec2Text(const T_Dict_Fields_Rec& rec, std::string& text);

class O_Dict_Field : public Object {
public:
    std::string Form_Id, Dict_Id, Ctrl_Name, Grid_Alias, Alias, AFld, LFld, ACaption, LCaption;
    T_Data_Type Data_Type = IS_TEXT;
    int Width = 0;
    std::string Master_Dict_Id;
    T_Logic Grouping = Logic_False;
    int Order = 0;
    T_Control_Mode Ctrl_Mode = CONTROL_IS_UNKNOWN;

    // The query's column aliases of the name columns: alias + "_" + column.
    std::string Col_Afld_Name() const { return Alias + "_" + AFld; }
    std::string Col_Lfld_Name() const { return Alias + "_" + LFld; }
    // Dictionary + "_" + grid alias ("NO" for an empty one).
    std::string Key_Value() const;
    // Takes the columns, captions, data type, width and master dictionary of the other field.
    void Copy_Values_From(const O_Dict_Field& other);
};

// The fields of one grid alias; owns them.
class O_Dict_Fields : public O_Owning_List<O_Dict_Field> {
public:
    // Upper-cases the field's columns and appends it.
    O_Dict_Field* Add(std::unique_ptr<O_Dict_Field> field);
    O_Dict_Field* Get_Index(int index) const { return Item(index); }
    // The first field whose Arabic or Latin column is the name (upper-cased), or none.
    O_Dict_Field* Get_By_Field(std::string_view name) const;
    void Clear() { clear_data(); }

    std::string Grid_Alias;
};

// The field lists of one dictionary, one per grid alias; owns them.
class O_Dict_Fields_List : public O_Owning_List<O_Dict_Fields> {
public:
    O_Dict_Fields* Add(std::unique_ptr<O_Dict_Fields> fields) {
        return Add_Owned(std::move(fields));
    }
    O_Dict_Fields* Get_Index(int index) const { return Item(index); }
    O_Dict_Fields* Get_By_Grid_Alias(std::string_view alias) const;
    void Clear() { clear_data(); }

    std::string Dict_Id;
};

// The ordered selection of one dictionary in one form; owns its fields.
class O_Dict_Selected_Fields : public O_Owning_List<O_Dict_Field> {
public:
    // Upper-cases the columns, gives the field the selection's form, dictionary, aliases and
    // grouping, and an order of the new count when it has none; appends it.
    O_Dict_Field* Add(std::unique_ptr<O_Dict_Field> field);
    O_Dict_Field* Get_Index(int index) const { return Item(index); }
    void Clear() { clear_data(); }
    // The first field of the dictionary and grid alias whose Arabic or Latin column is the name
    // (all compared upper-cased), or none.
    O_Dict_Field* Get_Node(std::string_view dict_id, std::string_view grid_alias,
                           std::string_view fld_name) const;
    // Each field that the list knows by its Arabic column takes that field's values.
    void Copy_From(const O_Dict_Fields& fields);
    // Ascending by Order (equal orders in no particular order).
    void Sort_by_Order();

    std::string Dict_Id, Ctrl_Name, Form_Id, Alias, Grid_Alias;
    T_Logic Grouping = Logic_False;
};

}  // namespace qzv
