// The query object O_Query: SQL lines in the system's notation with the values for their
// parameters and field marks, the processed copy handed to the engine, the connection, and the
// open result with navigation, field access, Locate and record locations.
//
// Running: Open_Query and Exec_Query copy the SQL lines into the processed SQL, let the
// preparation rewrite it (Set_Query_Preparer; without one, the lines are only substituted from
// Query_Flds), bind its double-quoted text literals, then hand the processed SQL with its bound
// values to the engine on the query's connection. The bound values are, by name: the query's
// Params (the SQL builders' T_Sql_Params), the values the substitution bound, then the
// Query_Flds fields for any other ":NAME".
// Results are read lazily: reading the first row never reads the whole result.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/object_lists.h"
#include "core/sql_lines.h"
#include "core/text_search.h"
#include "data/query_rows.h"
#include "platform/db/db_types.h"

namespace qzv {

namespace plat {
class Db_Result;
}

class O_DB_Info;
class O_Query;

// A logical table met while the query's table names were resolved.
class O_Table_Alias : public Object {
public:
    std::string Alias;
    std::string Dict_Id;
    std::string Table_Info_Name;  // upper case
    T_Logic is_left_join = Logic_False;
};

// The query's table aliases; the list owns them.
class O_Table_Alias_List : public O_List {
public:
    ~O_Table_Alias_List() override { clear_data(); }
    O_Table_Alias* get_item(int i) const { return static_cast<O_Table_Alias*>(get_obj(i)); }
};

// The preparation of a query's processed SQL for its database (table names, dictionary
// filters, dialect): answers 0 or a negative message number. It starts with
// O_Query::Copy_Sql_Lines and substitutes the fields with O_Query::Substitute_Flds; the query
// hands the processed SQL to the engine afterwards. An empty preparer restores the plain one.
using Query_Preparer = std::function<int(O_Query& query, bool extras)>;
void Set_Query_Preparer(Query_Preparer preparer);
// The preparation installed (empty for the plain one).
const Query_Preparer& Installed_Query_Preparer();

// The marks of the system's notation that the preparation steps look for, as bits: a step
// whose mark appears on no line has nothing to do.
enum : unsigned {
    Sql_Mark_Table = 1u << 0,    // '&'  table name
    Sql_Mark_Paste = 1u << 1,    // '~'  pasted fragment
    Sql_Mark_Hash = 1u << 2,     // '#'  ("##" field value)
    Sql_Mark_Join = 1u << 3,     // '^'  ("^JOIN_TABLES")
    Sql_Mark_Literal = 1u << 4,  // '"'  text literal
    Sql_Mark_Star = 1u << 5,     // '*'  ("***" of LIKE)
    Sql_Mark_Param = 1u << 6,    // ':'  bound value
    Sql_Mark_Quote = 1u << 7,    // '\'' single quote
};
// Marks not known (every step then runs).
inline constexpr unsigned Sql_Marks_Unknown = ~0u;
// The mark bit of every byte; zero for the bytes no step looks for.
inline constexpr std::array<unsigned char, 256> Sql_Mark_Bits = [] {
    std::array<unsigned char, 256> bits{};
    bits['&'] = Sql_Mark_Table;
    bits['~'] = Sql_Mark_Paste;
    bits['#'] = Sql_Mark_Hash;
    bits['^'] = Sql_Mark_Join;
    bits['"'] = Sql_Mark_Literal;
    bits['*'] = Sql_Mark_Star;
    bits[':'] = Sql_Mark_Param;
    bits['\''] = Sql_Mark_Quote;
    return bits;
}();
// The marks of a text read a byte at a time (two bytes a step).
inline unsigned Sql_Marks_Of_Short_Text(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    // Two bytes a step (most lines are short): the two marks are gathered apart.
    unsigned a = 0, b = 0;
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
        a |= Sql_Mark_Bits[p[i]];
        b |= Sql_Mark_Bits[p[i + 1]];
    }
    if (i < n) a |= Sql_Mark_Bits[p[i]];
    return a | b;
}
// The same marks read 16 bytes a step; a text shorter than 16 bytes is read as a short one.
unsigned Sql_Marks_Of_Long_Text(std::string_view text);
// The marks found on a text, and on all the lines.
inline unsigned Sql_Marks(std::string_view text) {
    return text.size() >= 16 ? Sql_Marks_Of_Long_Text(text) : Sql_Marks_Of_Short_Text(text);
}
inline unsigned Sql_Marks(const Text_Lines& lines) {
    unsigned marks = 0;
    for (const Text_Line& line : lines) marks |= Sql_Marks(line.text);
    return marks;
}

// The answer of a statement refused because the session is read-only (the company is marked
// READ_ONLY): "Database Write Error".
inline constexpr int Err_Read_Only_Write = -1058;

// The number of statements the queries have handed to the database engine in this process: a
// diagnostic figure that shows how many round trips a piece of work costs.
long long Statements_Run();

class O_Query : public Object {
public:
    O_Query();
    ~O_Query() override;
    O_Query(const O_Query&) = delete;
    O_Query& operator=(const O_Query&) = delete;

    // ---- Identity
    const std::string& Name() const { return f_name; }
    void set_Name(std::string_view name) { f_name = std::string(name); }
    const std::string& Id() const { return F_Id; }
    void set_Id(std::string_view id) { F_Id = std::string(id); }
    const std::string& session_id() const { return f_session_id; }
    void set_session_id(std::string_view id) { f_session_id = std::string(id); }

    // ---- SQL lines and values
    Text_Lines& SQL() { return f_sql; }
    const Text_Lines& SQL() const { return f_sql; }
    void set_SQL(const Text_Lines& lines) { f_sql = lines; }
    void set_SQL(Text_Lines&& lines) { f_sql = std::move(lines); }
    // The lines and bound values of the SQL builders: SQL and Params become copies of them.
    void set_Sql_Text(const T_Sql_Text& text);
    // A query made for one statement: the next run takes its SQL lines and Params over into the
    // processed copy instead of copying them, and they are empty afterwards.
    void set_single_run(bool on) { f_single_run = on; }
    bool single_run() const { return f_single_run; }
    T_Sql_Params& Params() { return F_Params; }
    // Made on first use: most queries have none.
    O_Flds& Query_Flds();
    // Clears Query_Flds and copies the given fields (their SQL fragment marks included).
    void set_Query_Flds(const O_Flds* flds);
    void SetQuery_Flds(const O_Flds* flds) { set_Query_Flds(flds); }

    // ---- What the preparation works on
    // Whoever takes the lines this way may change them: the marks kept beside them are dropped.
    Text_Lines& process_sql() {
        f_process_marks = Sql_Marks_Unknown;
        return F_process_sql;
    }
    // The marks (Sql_Marks) of the processed lines as Copy_Sql_Lines copied them, while nothing
    // has changed the lines since; else Sql_Marks_Unknown.
    unsigned process_marks() const { return f_process_marks; }
    // The values bound to the processed SQL: a copy of Params, then what the substitution binds.
    T_Sql_Params& process_params() { return f_process_params; }
    Text_Lines* Extra_Where() const { return F_Extra_Where; }
    void set_Extra_Where(Text_Lines* lines) { F_Extra_Where = lines; }
    Text_Lines* Extra_Rep_Filter() const { return F_Extra_Rep_Filter; }
    void set_Extra_Rep_Filter(Text_Lines* lines) { F_Extra_Rep_Filter = lines; }
    Text_Lines& Obj_Where() { return F_Obj_Where; }
    O_Table_Alias_List& Tables_Alias() { return F_Tables_Alias; }
    const std::string& DB_Drv_Name() const { return F_DB_Drv_Name; }
    void set_DB_Drv_Name(std::string_view name) { F_DB_Drv_Name = std::string(name); }
    O_2Joined_Tables_List& Joined_Tables() { return F_Joined_Tables; }
    void set_Joined_Tables(const O_2Joined_Tables_List& list) { F_Joined_Tables.Assign(list); }
    const std::string& Site_Alias() const { return F_Site_Alias; }
    void set_Site_Alias(std::string_view alias) { F_Site_Alias = std::string(alias); }
    // Kept for form resources; the query does not use them.
    std::function<void(O_Query&)> BeforeOpen;
    bool Constrained = false;
    // One-directional: the next opens keep only the current row (a report or an export reading
    // forward once); moving back to an earlier row then fails.
    void set_unidirection(T_Logic on) { f_unidirection = on == Logic_True; }
    void Setunidirection(T_Logic on) { set_unidirection(on); }
    bool unidirection() const { return f_unidirection; }
    // For SQL that comes from outside the program (a site's files): Open_Query runs the
    // processed SQL only when the engine finds it one SELECT that writes nothing; any other is
    // refused (logged, -1031) and nothing runs.
    void set_read_only_select(bool on) { f_read_only_select = on; }
    bool read_only_select() const { return f_read_only_select; }

    // ---- Connection (not owned): fixed by set_db_info, else set by the first table resolved.
    O_DB_Info* DB_Info() const { return F_DB_Info; }
    void set_db_info(O_DB_Info* info) { F_DB_Info = info; }

    // ---- Preparing and running
    // When the processed SQL is empty: it becomes a copy of the SQL lines, each line with ":"
    // and without quotes upper-cased, and the processed values a copy of Params.
    void Copy_Sql_Lines();
    // Substitutes "~" and "##" in the processed SQL from Query_Flds (query_substitution.h).
    // A refusal (-1057) is kept, and the query then refuses to run the SQL.
    int Substitute_Flds();
    // Runs the installed preparation, else Copy_Sql_Lines and Substitute_Flds; then the text
    // literals of the notation left in the processed SQL become bound values (Bind_Text_Literals
    // for the query's driver), so that no database reads a value as SQL. -1057 when a field was
    // refused.
    int Prepare_Query(bool extras);
    // 0, or the preparation's error (logged with the processed SQL). A database error while
    // opening is logged and answers -1031 with the query closed (so that a failed read is never
    // taken for "no row"); no connection, or another
    // failure, gives -1031.
    int Open_Query(std::string_view session_id);
    int Open_fast_query(std::string_view session_id) { return Open_Query(session_id); }
    // Err_Read_Only_Write at once under the session parameter Read_Only (nothing runs, and the
    // caller must not take the write for saved); the preparation's error; -1059 when the
    // statement fails (logged), there is no connection, or the connection's transaction did not
    // start (refused and logged: nothing runs until the transaction's end).
    int Exec_Query(std::string_view session_id);
    // Exec_Query that keeps the processed SQL, for a statement run again with other values of
    // the same names (the rows of one insert): Exec_Again then skips the preparation. The SQL is
    // kept only when the preparation bound no values of its own.
    int Exec_Query_Kept(std::string_view session_id);
    bool Kept() const { return f_kept; }
    // Runs the kept SQL with these values, answering as Exec_Query does; -1059 when nothing is
    // kept.
    int Exec_Again(T_Sql_Params&& params);
    // The same with the values as the engine takes them, handed over as they are: for a kept
    // statement whose query has no fields of its own (Query_Flds, which add none here).
    int Exec_Again_Values(const plat::Db_Params& values);
    // Open_Query that keeps the processed SQL and the values its preparation bound itself (the
    // text literals of its filters), for a read run again with other values of the same names:
    // Open_Again then skips the preparation.
    int Open_Query_Kept(std::string_view session_id);
    // Opens the SQL kept by Open_Query_Kept with these values and the preparation's own,
    // answering as Open_Query does; -1031 when nothing is kept.
    int Open_Again(T_Sql_Params&& params);
    // Open_Again that only asks whether the read gives a row, taking none of its values: 0 when
    // it does, -1225 when not, else as Open_Again answers. The query is left closed.
    int Found_Again(T_Sql_Params&& params);
    // The same with the values as the engine takes them (those the preparation bound itself are
    // added for the run, and taken away after it): for a kept read whose query has no fields of
    // its own (Query_Flds).
    int Found_Again_Values(plat::Db_Params& values);
    int Close();
    // The rows the last Exec_Query changed; -1 when it did not run a statement.
    long long Rows_Changed() const { return f_rows_changed; }
    void Close_Query() { Close(); }
    void Force_Close_Query() { Close(); }
    void Copy_Sql() {}

    // ---- Navigation (a closed query: nothing moves, Eof and Bof are true)
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;
    bool not_eof() const { return !Eof(); }
    bool Active() const { return f_result != nullptr; }
    std::size_t RecordCount();
    // The rows the engine has read of the open result so far (0 when closed).
    std::size_t Rows_Fetched() const;
    bool IsEmpty();
    T_Logic Empty_Query() const { return Bool_To_Logic(Eof() && Bof()); }
    // Moves to the first row (from the start) whose fields match; stays put when none does.
    // Names are separated by ";", one value per name; exact compares case-sensitively (numbers
    // by value), partially ('1') takes a text that begins with the value.
    bool Locate(std::string_view field_names, const std::vector<std::string>& values,
                T_Logic partially);
    bool search_fld(std::string_view field_name, std::string_view value, T_Logic partially);

    // ---- Field access (a missing field reads as empty, 0, '0')
    std::unique_ptr<O_Fld> Fld_is_Exist(std::string_view name) const;
    std::unique_ptr<O_Fld> Fld_Get(std::string_view name) const { return Fld_is_Exist(name); }
    std::unique_ptr<O_Fld> Get_Fld(std::string_view name) const { return Fld_is_Exist(name); }
    std::string AsText(std::string_view name) const;
    // The column of the name (the first of it), -1 when none; the text of a column by its
    // place, as AsText reads it (empty for -1), for reads of many rows.
    int Column_Of(std::string_view name) const;
    std::string AsText_At(int column) const;
    std::string Fld_Get_AsText(std::string_view name) const { return AsText(name); }
    std::string AsText_trim(std::string_view name) const;
    std::string AbsText(std::string_view name) const;
    long double AsNum(std::string_view name) const;
    long double Fld_Get_AsNum(std::string_view name) const { return AsNum(name); }
    int AsInt(std::string_view name) const;
    int Fld_Get_AsInt(std::string_view name) const { return AsInt(name); }
    std::string AsDate(std::string_view name) const;
    std::string Fld_Get_AsDate(std::string_view name) const { return AsDate(name); }
    T_Logic AsLogic(std::string_view name) const;
    T_Logic Fld_Get_AsLogic(std::string_view name) const { return AsLogic(name); }
    bool AsBoolean(std::string_view name) const { return AsLogic(name) == Logic_True; }
    // The engine's own value and description of a column (the printing subsystem); null when
    // the query is closed or has no such column.
    const plat::Db_Value* Field_Value(std::string_view name) const;
    const plat::Column_Info* Field_Column(std::string_view name) const;
    // Every field of the current row, converted, texts trimmed; the list's table name is Name().
    std::unique_ptr<O_Flds> Flds() const;
    std::unique_ptr<O_Flds> GetFlds() const { return Flds(); }
    // The same without the table name.
    std::unique_ptr<O_Flds> Row_To_Flds() const;
    // Empties the list and fills it as Flds does.
    void fill_Flds(O_Flds& flds) const;
    // The result's column descriptions (empty when closed), and one empty field per column.
    const std::vector<plat::Column_Info>& FieldDefs() const;
    std::unique_ptr<O_Flds> FieldDefs2flds() const;

    // ---- Record locations (bookmarks are row indexes of the result)
    std::unique_ptr<O_Rec_Location> GetBookmark() const;
    void assign_Bookmark(O_Rec_Location& location, bool with_fields) const;
    int GoToBookMark(const O_Rec_Location& location);
    void freeBookmark(O_Rec_Location& location) const;
    bool Bookmarkvalid(const O_Rec_Location& location);
    bool compareBookmarks(const O_Rec_Location& a, const O_Rec_Location& b) const;
    void copy_Bookmark(const O_Rec_Location& from, O_Rec_Location& to);

private:
    void Clear_Processed();
    // Exec_Query's checks before it runs the processed SQL.
    int Prepare_Exec(std::string_view session_id);
    int Check_Transaction();
    // The bound values as the engine takes them, set into `out`.
    void Engine_Params(plat::Db_Params& out);
    // Runs the processed SQL with `values`, else with the processed values (Engine_Params). With
    // `found` (and `open`) only whether it gives a row is set there, and no result is kept.
    int Run_Prepared(bool open, const plat::Db_Params* values = nullptr, bool* found = nullptr);
    void Fill_Row(O_Flds& flds) const;

    std::string f_name;
    std::string f_session_id;
    Text_Lines f_sql;
    std::string F_Id;
    std::unique_ptr<O_Flds> F_Query_Flds;
    Text_Lines F_process_sql;
    T_Sql_Params f_process_params;
    Text_Lines* F_Extra_Where = nullptr;
    Text_Lines* F_Extra_Rep_Filter = nullptr;
    Text_Lines F_Obj_Where;
    O_Table_Alias_List F_Tables_Alias;
    std::string F_DB_Drv_Name;
    O_2Joined_Tables_List F_Joined_Tables;
    O_DB_Info* F_DB_Info = nullptr;
    std::string F_Site_Alias;
    T_Sql_Params F_Params;
    int f_substitution_result = 0;
    bool f_single_run = false;
    unsigned f_process_marks = Sql_Marks_Unknown;
    std::unique_ptr<plat::Db_Result> f_result;
    long long f_rows_changed = -1;
    bool f_unidirection = false;
    bool f_read_only_select = false;
    bool f_kept = false;             // the processed SQL is kept for Exec_Again or Open_Again
    std::string f_kept_sql;          // its text as the engine takes it, joined once
    T_Sql_Params f_kept_own_params;  // the values the preparation of a kept read bound
};

// The values of a kept INSERT run again row by row: where each comes from (Insert_Value_Sources,
// worked out once) and the values as the engine takes them, named once, their text buffers
// serving one row after another.
struct T_Insert_Values {
    std::vector<T_Insert_Value_Source> sources;
    plat::Db_Params values;

    bool empty() const { return sources.empty(); }
    void clear() {
        sources.clear();
        values.clear();
    }
    // Works out the sources of an INSERT of these columns and names the values.
    void Make(std::string_view driver, const std::vector<T_Insert_Column>& columns);
    // Runs the query's kept statement again with the row's values read from the columns (the
    // columns the sources were made for), answering as Exec_Again_Values does.
    int Run(O_Query& query, const std::vector<T_Insert_Column>& columns);
};

}  // namespace qzv
