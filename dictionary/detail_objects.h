// Detail rows of a document: column properties holding one cell per row, the attributes
// component that names the detail's table, events and key settings, and the detail object that
// holds the rows in memory, reads the rows of its header's key and keeps each row's state (its
// stored serial, changed and deleted marks).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_table.h"
#include "core/descriptors.h"
#include "data/collections.h"
#include "data/query_rows.h"
#include "dictionary/business_records.h"

namespace qzv {

class O_Abs_Detail_Class;
class O_Detailed_Attributes;
class T_Row_Inserter;

// A detail row's event: its state and its image (named apart from the grids' row events, so that
// a form holds both).
using T_Detail_Row_Event = std::function<void(O_Row_Info& row, O_Flds& flds)>;
using T_Key_Flds_Event = std::function<void(O_Flds& flds)>;

// A column: one single-valued cell per row (the cell is its own swap value); rows from 0.
class O_Detail_Property : public O_Abs_Property {
protected:
    explicit O_Detail_Property(plat::Component* owner);

public:
    ~O_Detail_Property() override;

    // The cell's value; none for a row outside 0..count-1.
    O_Value* Get_Value(int row) const;
    // The cell's value for reading only, without making the row's cell object (see
    // O_Cells_Data::Value); none for a row outside 0..count-1.
    const O_Value* Read_Value(int row) const;
    // Changes the cell's value; nothing for a row outside 0..count-1.
    void Change_Value(int row, const std::function<void(O_Value&)>& change);
    // Change_Value with O_Value::Assign_Value of the value (O_Cells_Data::Assign_Value).
    void Assign_Value(int row, const O_Value& value);
    O_Value* Get_Swap_Value(int row) const { return Get_Value(row); }
    std::string Get_AsText(int row) const;
    long double Get_AsNum(int row) const;
    int Get_AsInt(int row) const;
    T_Logic Get_AsLogic(int row) const;
    bool Get_Asboolean(int row) const { return Get_AsLogic(row) == Logic_True; }
    std::string Get_AsDate(int row) const;
    void Set_AsText(int row, std::string_view text);
    void Set_AsBoolean(int row, bool b) { Set_AsLogic(row, Bool_To_Logic(b)); }
    void Set_AsDate(int row, std::string_view date);
    void Set_AsNum(int row, long double number);
    void Set_AsInt(int row, int number);
    void Set_AsLogic(int row, T_Logic logic);

    int Cells_Count() const { return Values->count(); }
    // Appends a cell holding a copy of the property's own current value.
    void Add_Empty_Cell();
    // Inserts a cell holding a copy of the property's own current value, then the field's value
    // when a field is given.
    void Insert_Cell(int row, const O_Fld* fld);
    // '1' for an empty cell text, or a cell equal to the initial value.
    T_Logic Empty_Data(int row);
    // The first row whose cell text equals the text exactly; -1 when none.
    int Value_Index(std::string_view text) const;
    Text_Lines cells2stringlist() const;
    // The sum of the cells as numbers, rounded to the format's decimals.
    long double Summed_Value();
    T_Logic Cell_Data_Changed_From_Swap(int) const { return Logic_False; }

    void Init_Data() override;
    void Init_Data_Value() override;
    void Swap() override {}
    void Init_Swap_Value() override {}
    void set_Data_Type(T_Data_Type type) override;
    virtual void Set_Cells_Data_Type(T_Data_Type type) { set_Data_Type(type); }

    O_Detailed_Attributes* Detailed_Attributes() const { return F_Detailed_Attributes; }
    // The link is cleared when the attributes component goes.
    void set_Detailed_Attributes(O_Detailed_Attributes* attributes);
    void Notification(plat::Component* c, plat::Operation op) override;

    std::unique_ptr<O_Cells_Data> Values;

private:
    // Whether new rows are kept by value in the cell list (cells of a plain type).
    bool Rows_By_Value() const;
    std::string New_Cell_Text(const O_Fld* fld) const;

    O_Detailed_Attributes* F_Detailed_Attributes = nullptr;  // not owned
};

// A header property named in a detail's key or extra properties.
class O_PropertyNameItem : public Object {
public:
    // The name, else the default display text.
    std::string GetDisplayName() const;
    std::string prop_Name;
};

class O_PropertyNames : public O_Collection<O_PropertyNameItem> {
public:
    // A new item named by the default display text followed by the number of items.
    O_PropertyNameItem* Add();
};

// A column property listed on the attributes component.
class O_PropertyItem : public Object {
public:
    // The column property's name, else the default display text.
    std::string GetDisplayName() const;
    O_Detail_Property* Aproperty = nullptr;  // not owned
};

class O_Properties : public O_Collection<O_PropertyItem> {
public:
    explicit O_Properties(O_Detailed_Attributes* owner) : F_Owner(owner) {}
    O_PropertyItem* Add() { return append(std::make_unique<O_PropertyItem>()); }
    // Items come from the designer: adding by property makes none.
    O_PropertyItem* Add(O_Detail_Property*) { return nullptr; }
    O_Detailed_Attributes* GetOwner() const { return F_Owner; }

private:
    O_Detailed_Attributes* F_Owner;
};

// The designed description of a detail: its table and dictionary (inherited), events, counter
// column and the header properties that key and extend its rows.
class O_Detailed_Attributes : public O_Abs_Class_Attributes {
protected:
    explicit O_Detailed_Attributes(plat::Component* owner) : O_Abs_Class_Attributes(owner) {}

public:
    // Fills Key_Properties and Saved_Properties (upper-cased, each once) from the designed
    // names when they are still empty.
    void Loaded() override;
    // Forgets the counter column, date property, bound detail and listed columns that go.
    void Notification(plat::Component* c, plat::Operation op) override;

    // On the bound detail at run time; 0 or nothing without one.
    int Rows_Count() const;
    void Init_Data();
    void Init_Rows_Info();
    int Add_Empty_Row();
    int Del_From_Disk();
    T_Logic Empty_Row(int row);
    // The other attributes' detail appended to this one's (O_Abs_Detail_Class::Append_Detail).
    void Append_Detail(O_Detailed_Attributes& other);

    T_Logic_Event Before_Save, After_Save, Before_Delete, After_Delete;
    O_Abs_Property* Date_Prop = nullptr;       // not owned
    O_Detail_Property* Counter_Col = nullptr;  // not owned
    std::string Grid_Id;
    T_Detail_Row_Event On_Save_Row, On_Delete_Row;
    O_PropertyNames ExtraProperties, KeyProperties;
    Text_Lines Saved_Properties, Key_Properties;
    O_Properties Properties{this};
    T_Key_Flds_Event KeyFldsEvent;
    T_Saved_Flds_Event Saved_Flds_Event;
    T_Logic Use_Distr = Logic_False;
    std::string Sql_Retrieve_Filter;
    O_Abs_Detail_Class* Detail_Class = nullptr;  // not owned
};

class O_Abs_Detail_Class : public O_Abs_Class {
protected:
    explicit O_Abs_Detail_Class(plat::Component* owner, std::string_view session_id = {});

public:
    ~O_Abs_Detail_Class() override;

    void After_Create_Class() override;
    // The header's session and module when there is a header.
    const std::string& session_id() const override;
    std::string Owner_Module_Id() const override;
    void Load_Props() override;
    void Swap_Data() override {}
    void Init_Swap_Data() override {}
    void Init_Data() override;
    // By the key event, else the attributes' key properties, else Keys_Prop, else the header's
    // key fields; none without a header.
    std::unique_ptr<O_Flds> Key_Flds() override;

    // Binds the attributes component and gathers the header's columns bound to it.
    void Assign_Detail_Attr(O_Detailed_Attributes& attributes);
    void Load_Master_Detail_Props();
    void Add_Prop(O_Detail_Property* prop) { Add(prop); }
    void Set_Key_Prop(std::string_view prop_id) { Keys_Prop.add(Upper_Text(prop_id)); }
    void Set_Extra_Prop(std::string_view prop_id) { Extra_Prop.add(Upper_Text(prop_id)); }

    // ---- Columns and cells
    O_Detail_Property* Get_Col(std::string_view col_id) const;
    O_Detail_Property* Col_By_Fld_Name(std::string_view name) const;
    O_Detail_Property* Get_Col_At(int index) const;
    O_Value* Get_Cell(std::string_view col_id, int row) const;

    // ---- Rows
    int Rows_Count() const { return Rows_Info->count(); }
    // A cell in every column and, with at least one column, a new row state; the row count.
    int Add_Empty_Row();
    O_Row_Info* Get_Row_Info(int row) const;
    std::unique_ptr<O_Flds> Get_Row(int row) const;
    std::unique_ptr<O_Flds> Get_Saved_Row(int row) const;
    void fill_row_from_flds(int row, const O_Flds& flds);
    void Append_Row_From_Flds(const O_Flds& flds, const O_Row_Info& row_info);
    // A row inserted at the position: each cell from the fields, else the column's own value.
    void Insert_Detail_Values(int row, const O_Flds& flds);
    // The cells of the columns named by the fields' column names.
    void Update_Detail_Value(int row, const O_Fld& fld);
    void Update_Detail_Values(int row, const O_Flds& flds);
    // The first row from start_row whose image matches all the fields; -1 when none.
    int Search4Row(const O_Flds& flds, int start_row) const;
    // Value_Index of the ';'-separated column names and values; 0 when they give no field.
    int Get_Columns_Index(std::string_view columns, std::string_view col_values) const;
    void Swap_Rows(int index, int index2);
    // Forgets the row: nothing is deleted from the table.
    void Delete_Detail(int index);
    // The next save deletes the row from the table.
    void Mark_Delete(int row);
    T_Logic Empty_Row(int row);
    Text_Lines Get_Rows_Row_Key_List() const;
    // The first row whose cells' texts equal the fields' texts exactly; -1 when none or a
    // named column does not exist.
    int Value_Index(const O_Flds& cols_flds) const;
    // "0001", "0002", ... by row.
    void Fill_Counter_Col(O_Detail_Property& col);
    void Init_Rows_Info();

    // The base event, then the header properties named in Extra_Prop and the attributes'
    // Saved_Properties (fields present keep their values).
    void Do_Saved_Flds_Event(O_Flds& flds) override;
    // Deletes every stored row of the key: -1054 when an event vetoes, else the delete's result.
    int Del_From_Disk();

    // ---- Writing, as the header's save runs it: the counter column renumbered "0001"..., the
    // before-save event, every row in order (the first error stops), the after-save event;
    // Saved_Flds emptied. 0, -1054 when an event vetoes, -1031 without a table, else the error
    // of a row.
    int Save2Disk();
    // One row: a row marked deleted is deleted when it was stored (by its row key, or, without
    // one, by the key fields and the number it was stored with; a row already gone counts as
    // deleted); another row updates the row of its row key (-1176 when none changed) or is
    // inserted (through the save's inserter) and takes the new row's S_SERIAL as its row key.
    int Save_One_Detail(int row, T_Row_Inserter& inserter);
    // Copies every row of the other detail that is not empty, column by column where it has a
    // column of the same name, into the last row when that is empty, else into a new row; then
    // its distribution columns into this detail's, row for row.
    void Append_Detail(O_Abs_Detail_Class& other);

    // ---- Distribution columns (Use_Distr '1'): the table's column for each distribution
    // dictionary of its module (added outside a session transaction only) and a column
    // property for each, named by the attributes' name, "_" and the column.
    void Add_Distr_Props();
    // Adds the table's missing distribution columns when that was put off inside a session
    // transaction and none is open now.
    void Add_Pending_Distr_Columns();
    const std::vector<O_Detail_Property*>& Distr_Cols() const { return F_Distr_Cols; }

    // The rows as a data table: one column per detail column (id and field name the column's
    // name, its data type), the cells' texts; the table's id the detail's name.
    void detail2data_table(O_Data_Table& data_table) const;
    // The detail emptied, then a row per table row; a detail column whose table column name
    // equals a table column's field name takes the cell of the column named after it.
    void data_table2detail(const O_Data_Table& data_table);

    // ---- Reading: the rows of the keys, in the order of the counter column, else of S_SERIAL.
    T_Logic Disk2Class_By_Flds(const O_Flds* keys);
    T_Logic Disk2Class_By_Key();

    O_Detailed_Attributes* Detail_Attr = nullptr;  // not owned
    O_Abs_Basic_Class* Master_Owner = nullptr;     // not owned
    Text_Lines Keys_Prop, Extra_Prop;
    std::unique_ptr<O_Rows_Info> Rows_Info;
    std::string Grid_Id;
    T_Detail_Row_Event On_Save_Row, On_Delete_Row;
    T_Logic_Event Before_Save, After_Save, Before_Delete, After_Delete;
    T_Key_Flds_Event KeyFldsEvent;

private:
    void Clear_Rows();
    std::unique_ptr<O_Flds> Row_Image(int row, bool saved_only) const;
    // The columns a row's image is made of, in their order: those with a field name (and, with
    // `saved_only`, saved), the first of each field name.
    std::vector<const O_Detail_Property*> Image_Cols(bool saved_only) const;
    // The image a row is written with: its saved columns, the key fields, the saved-fields
    // event's fields, then Saved_Flds (a column present keeps its first value).
    std::unique_ptr<O_Flds> Saved_Image(int row);
    // Inserts a new row through the save's kept image: its cells and a new serial put in.
    int Insert_Reused_Image(int row, O_Row_Info& info, T_Row_Inserter& inserter);
    // Deletes a row marked deleted: 0 when it was never stored or is gone already.
    int Delete_Stored_Row(int row, O_Row_Info& info);

    // The header properties Do_Saved_Flds_Event adds to a row, in its order (a name with no
    // property or field name left out).
    std::vector<const O_Abs_Property*> Master_Saved_Props() const;

    // The counter texts of the rows before the running save renumbered them.
    std::vector<std::string> F_Stored_Counters;
    // The running save's Master_Saved_Props, found once for all its rows.
    std::vector<const O_Abs_Property*> F_Saving_Master_Props;
    // The running save's Image_Cols(true), found once for all its rows.
    std::vector<const O_Detail_Property*> F_Saving_Cols;
    // The running save's Key_Flds: the header's key does not change while its rows are written.
    std::unique_ptr<O_Flds> F_Saving_Keys;
    bool F_Saving = false;
    // The image the running save inserted its first new row with, kept for its later new rows
    // when only their cells can differ (no row event, no saved-fields event).
    struct Reused_Image;
    std::unique_ptr<Reused_Image> F_Reused_Image;
    std::vector<O_Detail_Property*> F_Distr_Cols;  // owned by the detail as its components
    bool F_Distr_Columns_Pending = false;
};

// Designing details in code.
// A new column of the owner (the object that designs it), named, typed, bound to its table column
// and listed on the attributes component.
O_Detail_Property* Make_Detail_Column(plat::Component* owner, O_Detailed_Attributes* attributes,
                                      std::string_view name, T_Property_Type type,
                                      std::string_view fld_name);

}  // namespace qzv
