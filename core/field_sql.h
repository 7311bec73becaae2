// SQL text from field records: the column and value lines of an INSERT, the SET lines of an
// UPDATE, the condition lines of a WHERE, the column list of a SELECT, the audit fields an
// insert adds, and the site filter lines.
//
// Values never enter the SQL text. Every value a field holds is bound: the builders write a
// placeholder (":P1", ":P2" ... or, for memo fields and Oracle texts, ":" + the column name) and
// append the value to the T_Sql_Params beside the lines, so a stored text comes back exactly as
// it was typed, quotes and all. Numbers are written bare (their text is always a number text).
// A field is a reference to a parameter that the caller binds only when it is marked so
// (O_Fld::FParam_Ref); a text beginning with ":" is a plain value.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

class o_basic_session;

// One bound value: the placeholder's name (without ":"), the field's data type and its text
// (the raw text for memo fields).
struct T_Sql_Param {
    std::string name;
    T_Data_Type data_type = IS_TEXT;
    std::string text;
    // A number bound as its value, its text left empty (Add_Insert_Lines for a statement run as
    // prepared): the value its text would read as.
    bool has_number = false;
    long double number = 0;
};

struct T_Insert_Column;        // below
struct T_Insert_Value_Source;  // below

// The values bound to one statement. Share one list between the builders of a statement (SET
// and WHERE lines of an UPDATE) so that placeholders never repeat.
class T_Sql_Params {
public:
    // Binds under the next free name "P<n>" and answers ":P<n>".
    std::string Add(T_Data_Type data_type, std::string_view text);
    // As Add, appending the placeholder to `sql`.
    void Add_To(std::string& sql, T_Data_Type data_type, std::string_view text);
    // Binds under the given name and answers ":" + name; a name already bound gets the next
    // free "P<n>" instead.
    std::string Add_Named(std::string_view name, T_Data_Type data_type, std::string_view text);
    const T_Sql_Param* Find(std::string_view name) const;
    const std::vector<T_Sql_Param>& items() const { return f_items; }
    // The bound values for a caller that is done with the list and takes their texts over.
    std::vector<T_Sql_Param>& items_to_take() { return f_items; }
    int count() const { return static_cast<int>(f_items.size()); }

private:
    // Binds the values of an INSERT under the names worked out for it beforehand (the work of
    // Add_Insert_Lines and Add_Insert_Values; no lines are added without `lines`), or, with
    // `sources`, sets where they come from there and leaves the list as it is
    // (Insert_Value_Sources).
    friend void Add_Insert_Text(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                                T_Sql_Params& params, Text_Lines* lines, bool number_values,
                                std::vector<T_Insert_Value_Source>* sources);

    std::string_view Free_Name(char (&buffer)[24]);
    std::string Push(std::string name, T_Data_Type data_type, std::string_view text);

    std::vector<T_Sql_Param> f_items;
    int f_next = 1;
    bool f_named = false;  // some name was given by the caller (Add_Named)
};

// SQL lines with the values bound to them.
struct T_Sql_Text {
    Text_Lines sql;
    T_Sql_Params params;
};

// An SQL fragment the program wrote, for the "~" of query field substitution: its text with
// ":NAME" placeholders and the values bound to them (see O_Flds::Put_Sql_Fragment_Fld).
struct T_Sql_Fragment {
    std::string sql;
    T_Sql_Params params;
};

// INSERT: "( NAME", ",NAME" ..., ")", " Values ", "(", value, ",", value ..., ")". Names are
// quoted for `kind`.
// With `bind_numbers` (here and for the SET lines) the numbers that would be written bare (no
// parameter mark, the replace operator) are bound too, ahead of every other value and in field
// order, so that the text is the same for every value; a number field whose name an earlier
// field has is then left out. The fields are not changed then (a blank Oracle text stays blank
// in its field and is bound as one blank).
Text_Lines Flds_To_Insert_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                               bool bind_numbers = false);
T_Sql_Text Flds_To_Insert_Text(std::string_view kind, O_Flds& flds);
// A column of an INSERT built without a field record (Add_Insert_Lines): a field, read as a copy
// of its value would be (O_Flds::Add_Fld: no parameter mark, the replace operator), or, without
// a field, a value of `data_type` whose AsText is `text`.
struct T_Insert_Column {
    std::string_view name;
    const O_Fld* fld = nullptr;
    T_Data_Type data_type = IS_TEXT;
    std::string_view text;
};
// Appends to `lines` the text of Flds_To_Insert_Text(kind, record, params, true) for the record
// made of these columns (whose names differ), without making that record, and in three lines:
// "( NAME,NAME ...)", " Values ", "(value,value ...)" (")", " Values ", ")" for no column).
// With `number_values` a number field whose text reads back exactly is bound as its value
// (T_Sql_Param::has_number), for values handed straight to the engine (O_Query::Exec_Again).
void Add_Insert_Lines(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                      T_Sql_Params& params, Text_Lines& lines, bool number_values = false);
// The values of Add_Insert_Lines alone, for a statement whose text is made already.
void Add_Insert_Values(std::string_view kind, const std::vector<T_Insert_Column>& columns,
                       T_Sql_Params& params, bool number_values = false);
// One value as a builder binds it into a list with nothing bound yet (Add_Insert_Values with
// `number_values`, Add_Where_Values): its parameter's name without ":", its type, and its text, or
// its number when `has_number`. The views hold while the fields and the source stay as they are,
// the text of a field read through its AsText only until the next value.
struct T_Bound_Value {
    std::string_view name;
    T_Data_Type data_type = IS_TEXT;
    std::string_view text;
    bool has_number = false;
    long double number = 0;
};
// Where a value of an INSERT of a list of columns comes from, as Add_Insert_Values binds it into
// a list with nothing bound yet: its parameter's name and type, its column, and how the column's
// text is read. The same for every list of columns of the same names and types.
struct T_Insert_Value_Source {
    std::string name;
    T_Data_Type data_type = IS_TEXT;
    std::size_t column = 0;
    bool raw = false;  // a field's stored text, not its AsText
    char blank =
        0;  // a blank text bound as itself (0), as the empty text ('e'), as one blank ('s')
};
// The sources of the values Add_Insert_Values(kind, columns, a fresh list, true) binds, in its
// order: for a statement prepared already whose values go straight to the engine, row by row.
std::vector<T_Insert_Value_Source> Insert_Value_Sources(
    std::string_view kind, const std::vector<T_Insert_Column>& columns);
// The value of the source read from columns of the names and types the sources were worked out
// for (with `number_values`, a number field whose text reads back exactly as its number); a text
// read through a field's AsText is kept in `as_text`.
T_Bound_Value Insert_Value(const T_Insert_Value_Source& source,
                           const std::vector<T_Insert_Column>& columns, bool number_values,
                           std::string& as_text);
// UPDATE SET lines: "NAME = value", " , NAME = value" ...; number fields follow their update
// operator (usAdd "NAME = NAME + 5"); a number field with another operator adds no line.
Text_Lines Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds, T_Sql_Params& params,
                                   bool bind_numbers = false);
T_Sql_Text Flds_To_Update_Set_Text(std::string_view kind, O_Flds& flds);
// WHERE lines: "A.NAME = value", " And A.NAME = value" ...; with `like` the last field is
// compared with " Like " and its text followed by "%" (a number stays bare).
Text_Lines Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like,
                              T_Sql_Params& params);
// The same lines appended to `lines` (the first of them without " And ").
void Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like, T_Sql_Params& params,
                        Text_Lines& lines);
T_Sql_Text Flds_To_Where_Text(std::string_view alias, const O_Flds* flds, bool like);
// Whether the WHERE lines of the fields (no alias, no like) hold no value in their text (no number
// and no parameter reference), so that their names and types alone make those lines.
bool Where_Text_Holds_No_Value(const O_Flds* flds);
// The values those lines bind, bound as Flds_To_Where_Text binds them, without the lines.
void Add_Where_Values(const O_Flds* flds, T_Sql_Params& params);
// Hands `put` the values Add_Where_Values binds into a list with nothing bound yet, in its order,
// without making the list.
void For_Each_Where_Value(const O_Flds* flds, const std::function<void(const T_Bound_Value&)>& put);
// "S_SERIAL", then ",NAME" per field with a non-blank name.
Text_Lines Flds_To_Select_Columns(const O_Flds& flds);
// Adds MODULE_ID, COMP_ID, LAST_DATE, USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE, SITE_ID
// (site parameter on) and S_ACC_ID (multi-account mode), each only when missing.
void Add_Audit_Flds(std::string_view session_id, std::string_view module_id, O_Flds& flds);
// The audit columns of Add_Audit_Flds with the values it would give them now, in its order;
// SENT is the logic '0'; SITE_ID and S_ACC_ID are not wanted when their mode is off.
class T_Audit_Values {
public:
    struct Item {
        std::string_view name;
        T_Data_Type data_type;
        std::string_view text;
        bool wanted;
    };
    static constexpr int count = 10;

    T_Audit_Values(std::string_view session_id, std::string_view module_id);
    // The same for a session the caller looked up already (Get_Basic_Session of the id).
    T_Audit_Values(std::string_view session_id, o_basic_session* session,
                   std::string_view module_id);
    T_Audit_Values(const T_Audit_Values&) = delete;
    T_Audit_Values& operator=(const T_Audit_Values&) = delete;
    const Item& operator[](int i) const { return f_items[i]; }
    // Marks the items whose names the record has already (names compared as Fld_Is_Exist does).
    void Mark_Present(const O_Flds& flds, bool (&present)[count]) const;

private:
    std::string f_module, f_comp, f_today, f_user, f_time, f_site, f_account;
    Item f_items[count];
};
// Add_Audit_Flds with values taken before (the rows of one save share them).
void Add_Audit_Flds(const T_Audit_Values& audit, O_Flds& flds);
// " (", PREFIX + "SITE_ID=" + site literal + " OR" per visible site, PREFIX + "SITE_ID=""",
// "OR", PREFIX + "SITE_ID IS NULL", ")"; nothing without visible sites or the site parameter.
void Get_Site_Filter_Lines(std::string_view session_id, std::string_view alias_prefix,
                           Text_Lines& lines);

}  // namespace qzv
