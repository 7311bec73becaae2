// Small descriptive classes that the table registries, grids and forms build on: the company and
// module of a table module (O_Comp_Info), the per-cell data of the data-entry grid, the stored
// descriptions of the menu entry and dictionary entry a data-entry form adds, a base for business
// classes, and two helpers (a folder's files, bilingual list-item lines).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_formats.h"
#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "core/typed_values.h"

namespace qzv {

// The company and module of the table module that carries it. The company id is asked of the
// event when one is set, else the stored id, else the current session's company.
class O_Comp_Info : public Object {
public:
    O_Comp_Info() = default;

    void Assign(const O_Comp_Info& other);
    // Run-time reading: the event's answer for the stored id, else the stored id, else the
    // company of the current basic session when the stored id is empty.
    std::string Comp_Id() const;
    void set_Comp_Id(std::string_view id) { F_Comp_Id = std::string(id); }
    const std::string& Module_Id() const { return F_Module_Id; }
    void set_Module_Id(std::string_view id) { F_Module_Id = std::string(id); }
    const T_Text_Event& Get_Comp_Event() const { return F_Get_Comp_Event; }
    void set_Get_Comp_Event(T_Text_Event event) { F_Get_Comp_Event = std::move(event); }
    T_Logic Empty_Module_Id() const { return Bool_To_Logic(F_Module_Id.empty()); }
    T_Logic Empty_Comp_Id() const { return Bool_To_Logic(F_Comp_Id.empty()); }

private:
    std::string F_Comp_Id;
    std::string F_Module_Id;
    T_Text_Event F_Get_Comp_Event;
};

// Kinds of business classes and of their structure.
enum T_Class_Type : int {
    OBJECT_CLASS,
    PROPERTY_CLASS,
    SLAVE_CLASS,
    CLASS_CLASS,
    BASIC_CLASS,
    MASTER_CLASS,
    MASTER_DETAIL_CLASS
};
enum T_Class_Struct : int { PROPERTY_STRUCT, COMPOUND_STRUCT };

// Base for business classes.
class O_Object : public Object {
public:
    O_Object() = default;

    std::string Class_Id;
    T_Class_Type Class_Type = OBJECT_CLASS;
    T_Class_Struct Class_Struct = PROPERTY_STRUCT;
    O_Object* OOwner = nullptr;
    std::string Module_Id;
    std::string Comp_Id;
};

// State of one grid cell: active, changed, colour, dictionary and its own code format.
class O_Cell_Info : public Object {
public:
    O_Cell_Info() { init_data(); }
    ~O_Cell_Info() override;
    O_Cell_Info(const O_Cell_Info&) = delete;
    O_Cell_Info& operator=(const O_Cell_Info&) = delete;

    // The cell's format, created empty on first read.
    O_Format& Cell_Format();
    bool Has_Cell_Format() const { return FCell_Format != nullptr; }
    // Copies the given format into the cell's format.
    void set_Cell_Format(const O_Format& format);
    long double buffer_asnum() const;
    void set_buffer_asnum(long double number);
    // Copies active, changed and colour, and the format (freed when the other has none).
    void Assign(const O_Cell_Info& other);

    T_Logic FActive = Logic_True;
    T_Logic FChanged = Logic_False;
    TColor FColor = clNone;
    std::string FDict_Id;
    T_Control_Mode FCell_Mode = CONTROL_IS_UNKNOWN;
    Object* f_dict = nullptr;  // the cell's dictionary entry, not owned
    std::string f_session_id;
    std::string f_text_buffer;

private:
    void init_data();

    std::unique_ptr<O_Format> FCell_Format;
};

// The values of one grid row's cell: current and pre-edit values, per language unless the cell
// holds a single value for both. The Latin values and the state live in the cell itself, so that a
// single-valued cell is one allocation.
class O_Cell_Data : public Object {
public:
    O_Cell_Data(T_Data_Type data_type, T_Logic single_value);
    O_Cell_Data(const O_Cell_Data&) = delete;
    O_Cell_Data& operator=(const O_Cell_Data&) = delete;

    T_Logic Single_Value() const { return F_Single_Value; }
    O_Value& Buffer_Latin() { return FBuffer_Latin; }
    O_Value& Old_Value_Latin() { return FOld_value_Latin; }
    // The Arabic value, or the Latin one when the cell holds a single value.
    O_Value& Buffer_Arab() { return F_Arab ? F_Arab->Buffer : FBuffer_Latin; }
    O_Value& Old_Value_Arab() { return F_Arab ? F_Arab->Old_Value : FOld_value_Latin; }
    O_Cell_Info& Cell_Info() { return FCell_Info; }

    void clear();
    void init_data() { clear(); }
    void Assign(O_Cell_Data& other);
    // Sets the data type of each present value.
    void Set_Data_Type(T_Data_Type data_type);

    std::string FHint_Arab;
    std::string FHint_Latin;
    // Where the owning list last placed the cell (0-based); a hint its owner checks before use.
    int f_index_hint = -1;

private:
    struct Arabic_Values {
        explicit Arabic_Values(T_Data_Type data_type) : Buffer(data_type), Old_Value(data_type) {}
        O_Value Buffer;
        O_Value Old_Value;
    };

    T_Logic F_Single_Value;
    O_Value FBuffer_Latin;
    O_Value FOld_value_Latin;
    std::unique_ptr<Arabic_Values> F_Arab;  // bilingual cells only
    O_Cell_Info FCell_Info;
};

void Set_Cell_Data_Type(O_Cell_Data& cell, T_Data_Type data_type);

// The cells of a grid column, one per row, all of one data type; owns them. Cells keep their
// address while the list grows, shrinks or is reordered around them.
//
// A row added by value (Add_Row, Insert_Row) is kept in the list's own per-row storage: its
// stored text, its accepted (old) text, its decimals and its changed and active marks, with no
// cell object. An accepted text equal to the stored one (a row as it was read or last accepted)
// is kept as a mark only. The cell object is made when the row's cell is first asked for
// (Get_Cell_Data) and from then on holds the row; the value operations below read and write through
// it. Values are read and written by O_Value's own conversions, so a row answers the same texts
// whether it has its cell object or not.
class O_Cells_Data : public Object {
public:
    O_Cells_Data() = default;
    O_Cells_Data(const O_Cells_Data&) = delete;
    O_Cells_Data& operator=(const O_Cells_Data&) = delete;
    ~O_Cells_Data() override;

    int count() const { return static_cast<int>(f_rows.size()); }
    T_Data_Type Data_Type() const { return f_data_type; }
    virtual void SetData_Type(T_Data_Type data_type);
    // The cell, made first when the row has none yet; none when the index is not below the count.
    O_Cell_Data* Get_Cell_Data(int index) const;
    // The cell when it is made already; none otherwise.
    O_Cell_Data* Made_Cell(int index) const {
        return index >= 0 && index < count() ? f_rows[static_cast<std::size_t>(index)].cell.get()
                                             : nullptr;
    }
    // The cell takes the list's data type, then it is appended (inserted); the list owns it.
    // An index outside 0..count raises List_Index_Error.
    void Add(std::unique_ptr<O_Cell_Data> cell);
    void Insert(int index, std::unique_ptr<O_Cell_Data> cell);
    // Removes the cell (made first) without freeing it and hands it to the caller;
    // List_Index_Error outside 0..count-1.
    std::unique_ptr<O_Cell_Data> Delete(int index);
    // Removes and frees the row; List_Index_Error outside 0..count-1.
    void Remove(int index);
    // Exchanges two rows; nothing outside 0..count-1.
    void Exchange_Rows(int index, int index2);
    // Puts the rows in the order: new row i is old row order[i]; the order lists every row once.
    void Put_In_Order(const std::vector<int>& order);
    void Assign(const O_Cells_Data& other);
    // Frees and removes every cell.
    void Clear() { f_rows.clear(); }
    // Exchanges all cells with the other list; each list keeps its data type.
    void Exchange_Cells(O_Cells_Data& other);

    // ---- Rows by value (single-valued cells of the list's type).
    // Whether rows of the type can be kept without cell objects (not pictures, objects, tables).
    static bool Kept_By_Value(T_Data_Type data_type);
    // Appends (inserts) a row whose value stores the text, with the decimals, an empty accepted
    // value, not changed and active. List_Index_Error for an insert outside 0..count.
    void Add_Row(std::string text, int decimals);
    void Insert_Row(int index, std::string text, int decimals);
    // The row's value (the Latin one of a made cell), or its accepted value. A row not made
    // answers a value held by the list for the thread, good until the next such call.
    const O_Value& Value(int index) const;
    const O_Value& Old_Value(int index) const;
    // Changes the row's value or accepted value by O_Value's own operations. A made cell's value
    // is changed in place (signalling its change); a row not made has no change handler.
    void Change_Value(int index, const std::function<void(O_Value&)>& change);
    void Change_Old_Value(int index, const std::function<void(O_Value&)>& change);
    // The same as Change_Value with O_Value::Assign_Value of the value, and Change_Old_Value
    // with O_Value::Assign of the row's value: a row not made takes the texts these give without
    // converting where its type keeps them as they are.
    void Assign_Value(int index, const O_Value& value);
    void Accept_Value(int index);
    // The changed and active marks (of the made cell's state, else the row's).
    T_Logic Changed(int index) const;
    void Set_Changed(int index, T_Logic on);
    T_Logic Active(int index) const;
    void Set_Active(int index, T_Logic on);
    // Called with each cell the list makes for a row kept by value.
    void set_On_Cell_Made(std::function<void(O_Cell_Data&)> event) {
        f_on_cell_made = std::move(event);
    }

private:
    struct Row {
        std::unique_ptr<O_Cell_Data> cell;  // once made, holds the row
        std::string text;                   // the value's stored text
        // The accepted value's stored text when it is not empty and differs from the value's.
        std::unique_ptr<std::string> old_text;
        int decimals = 0;
        T_Logic changed = Logic_False;
        T_Logic active = Logic_True;
        bool old_same = false;  // the accepted text is the value's
    };
    static Row New_Row(std::unique_ptr<O_Cell_Data> cell, std::string text, int decimals);
    // The accepted text of a row not made, and the row given an accepted text.
    static std::string Old_Text(const Row& row);
    static void Set_Old_Text(Row& row, std::string text);
    Row& row_at(int index) const;
    O_Cell_Data& make(Row& row, int index) const;
    void make_all() const;
    void change(std::string& text, const std::function<void(O_Value&)>& change_of) const;
    const O_Value& loaded(const std::string& text) const;

    mutable std::vector<Row> f_rows;
    T_Data_Type f_data_type = IS_TEXT;
    std::function<void(O_Cell_Data&)> f_on_cell_made;
};

// The menu entry that a data-entry form adds.
class O_Added_Menu : public O_Persistent {
public:
    bool Add2Menu = false;
    std::string Added_Menu_Id;
    std::string Ctrl_Menu_Caption;
    std::string Ctrl_Menu_Id;
    std::string Father_Menu_Id;
    bool Menu_Active = true;
    std::string Menu_Form_ID;
    std::string Menu_Form_Param;
    std::string Menu_Exe_Name;
    std::string Menu_Dict_Id;
    std::string Menu_Access_Type;
    bool Menu_Check = true;
};

// The dictionary entry that a data-entry form adds.
class O_Add2Dict : public O_Persistent {
public:
    bool Add2Dict = false;
    std::string Ctrl_Dict_Id;
    std::string Ctrl_Dict_Name;
    std::string Main_Dict_Id;
    std::string Ctrl_Pad_Zero;
    std::string Ctrl_Auto_Type;
    std::string Ctrl_Auto_Num;
    std::string Ctrl_Auto_Prefix;
    std::string Ctrl_Auto_Postfix;
    std::string Ctrl_Start_Num;
    std::string Ctrl_Num_Width;
};

// The files (not folders) of a folder whose names match the mask ("*", "?"), each as the folder
// joined with the name; empty when the folder does not exist.
Text_Lines Get_Folder_Files(std::string_view folder, std::string_view mask);

// Splits "language;caption;value" lines into the Arabic (language 0) and Latin (1) caption and
// value lists; other languages and empty lines are skipped; the lists are not emptied first.
void Split_Lang_List_Lines(const Text_Lines& lines, Text_Lines& arabic_captions,
                           Text_Lines& latin_captions, Text_Lines& arabic_values,
                           Text_Lines& latin_values);

}  // namespace qzv
