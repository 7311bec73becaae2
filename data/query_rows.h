// Query rows: where a row lies in a query result (O_Rec_Location), the state of a grid or detail
// row (O_Row_Info) with their lists, and the conversions between result columns, field records
// and the values bound to a statement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "platform/db/db_types.h"

namespace qzv {

// A row of a query result: a copy of its fields, its row number and its bookmark (the row's
// index in the query's buffered result).
class O_Rec_Location : public Object {
public:
    O_Rec_Location();
    ~O_Rec_Location() override;
    O_Rec_Location(const O_Rec_Location&) = delete;
    O_Rec_Location& operator=(const O_Rec_Location&) = delete;

    // Not placed again; the fields stay.
    void init();
    bool placed() const { return bookmark >= 0; }

    std::unique_ptr<O_Flds> f_flds;  // never null
    int f_row_no = -1;
    std::int64_t bookmark = -1;  // -1: not placed
};

// Locations by reference: the list never frees one except through Delete_free.
class o_rec_location_list : public O_List {
public:
    O_Rec_Location* get_item(int i) const { return static_cast<O_Rec_Location*>(get_obj(i)); }
    // Frees the location at a valid index and removes the entry; nothing otherwise.
    void Delete_free(int i);
};

// Field names with the texts of their values, as a row's record held them. The rows read together
// share one list of names; a row's texts lie one after another in one string, each after its
// length, so that a long document keeps a few bytes a field.
class T_Stored_Flds {
public:
    using Names = std::vector<std::string>;

    // The texts follow, one for each name, through Add_Text.
    explicit T_Stored_Flds(std::shared_ptr<const Names> names) : f_names(std::move(names)) {}
    void Add_Text(std::string_view text);
    const Names& Fld_Names() const { return *f_names; }
    // Calls `visit` with each name and its text in order; stops at the first true answer and
    // answers whether there was one.
    bool Any_Of(
        const std::function<bool(const std::string& name, std::string_view text)>& visit) const;

private:
    std::shared_ptr<const Names> f_names;
    std::string f_texts;
};

// The state of one row of a grid or of a form's detail part.
class O_Row_Info : public Object {
public:
    O_Row_Info();
    ~O_Row_Info() override;
    O_Row_Info(const O_Row_Info&) = delete;
    O_Row_Info& operator=(const O_Row_Info&) = delete;

    // Active, not changed, not existing, not deleted, not secured, not placed, no buffer, no
    // key, no stored fields; the other fields stay.
    void init();
    T_Logic Exist() const { return FExist; }
    // Nothing when unchanged; a change to '0' empties the key.
    void set_Exist(T_Logic exist);
    // Copies FActive, FChanged, FExist (through set_Exist), FDeleted and FSecured.
    void Assign(const O_Row_Info& other);
    // Made when first asked for: only the search grid's rows place themselves in a result.
    O_Rec_Location& Location();

    T_Logic FActive = Logic_True;
    T_Logic FChanged = Logic_True;
    T_Logic FDeleted = Logic_False;
    std::unique_ptr<Object> FBuffer;
    std::string FRow_Key;
    unsigned FRow_No = 0;
    T_Logic FPrinted = Logic_True;
    T_Logic F_marked = 0;
    TColor FColor = clNone;
    T_Control_Mode FRow_Mode = CONTROL_IS_UNKNOWN;
    // The row holds a code the user may not see: its values stay, its cells show empty.
    T_Logic FSecured = Logic_False;
    // The row's saved fields as its record held them when last read from the table; none when
    // that is not known (a new row, or one written since).
    std::shared_ptr<const T_Stored_Flds> FStored;

private:
    T_Logic FExist = Logic_False;
    std::unique_ptr<O_Rec_Location> fLocation;
};

// Row states by row number; the list owns its entries.
class O_Rows_Info : public O_List {
public:
    ~O_Rows_Info() override;
    O_Row_Info* Get_Row_Info(int i) const { return static_cast<O_Row_Info*>(get_obj(i)); }
    // Replaces entry i; the replaced entry is not freed.
    void Set_Row_Info(int i, O_Row_Info* info) { set_obj(i, info); }
    // Removes entry i without freeing it.
    void Delete(int i) { delete_item(i); }
    // A new, empty entry made at position i (or at the end), held by the list.
    O_Row_Info* Insert_New(int i);
    O_Row_Info* Add_New();
    // Removes entry i and hands it over.
    std::unique_ptr<O_Row_Info> Take(int i);
    // Appends a copy (O_Row_Info::Assign) of every entry of other; entries held stay.
    void Assign(const O_Rows_Info& other);
};

// The field data type of a result column: texts IS_TEXT, memos IS_MEMO, numbers and date-times
// IS_NUMBER, dates IS_DATE, booleans IS_LOGIC, times IS_TIME, blobs IS_IMAGE; numbered
// (auto-increment) and GUID columns IS_UNKNOWN.
T_Data_Type Field_Type_To_Data_Type(const plat::Column_Info& column);

// Whether texts read from the database are coded (the system parameter Coded_Data is on): a
// reader of many fields asks once for a row.
bool Read_Texts_Coded();
// A new field of the column's name, type, size and required flag holding the value: texts
// without control characters (unless the settings allow them) or through Code_Data_Text when
// `coded` (the system parameter Coded_Data is on); a date-time's date as its serial number (the
// time is lost); a date's "YYYY-MM-DD"; a boolean '1' or '0'; a memo with CR LF line ends.
// Times, blobs, numbered and GUID columns give an empty field; NULL gives the type's neutral
// value. Null when the value cannot be read.
std::unique_ptr<O_Fld> Field_To_Fld(const plat::Column_Info& column, const plat::Db_Value& value,
                                    bool coded = Read_Texts_Coded());
// Field_To_Fld into a field of the column's name that held another value: the field is set as a
// new one would be and takes the value. False, the field's content then undefined, where
// Field_To_Fld would give no field or the field cannot be set so (a memo, blob, time or GUID
// column, a field of another class or marked as an SQL fragment).
bool Refill_Fld(O_Fld& fld, const plat::Column_Info& column, const plat::Db_Value& value,
                bool coded = Read_Texts_Coded());

// The value's text set into the list as lines.
void Field_Memo_Lines(const plat::Db_Value& value, Text_Lines& lines);

// The value a field binds to a statement parameter: a memo's raw text, an image's bytes, a
// number as a whole or floating-point number, every other field its text (an empty text binds
// as the empty text).
plat::Db_Value Fld_To_Param(O_Fld& fld);

// The value of a bound parameter of the SQL builders (T_Sql_Params), by the same rules.
plat::Db_Value Sql_Param_To_Value(const T_Sql_Param& param);
// A value as a builder binds it (Insert_Value, For_Each_Where_Value), by the rules of
// Sql_Param_To_Value, set into `value`, whose text buffer serves again.
void Set_Bound_Value(plat::Db_Value& value, const T_Bound_Value& bound_value);
// Sets a value handed out one by one (For_Each_Where_Value) into the values of a kept statement at
// `count`, which it counts: their names and text buffers serve one run after another. The caller
// cuts the list to `count` after the last value.
void Put_Bound_Value(plat::Db_Params& values, std::size_t& count, const T_Bound_Value& value);
// After a run of a kept statement: a large value of its list is not kept for the next run.
void Release_Large_Values(plat::Db_Params& values);

}  // namespace qzv
