// The query object: running the processed SQL on the engine, navigation, field access and
// record locations over the lazily read result.
#include "data/query.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <exception>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/query_preparation.h"
#include "data/query_substitution.h"
#include "data/transactions.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

constexpr int Err_Field_Refused = -1057;
constexpr int Err_Can_Not_Open = -1031;
constexpr int Err_Exec = -1059;

Query_Preparer& Installed_Preparer() {
    static Query_Preparer preparer;
    return preparer;
}

const std::vector<plat::Column_Info>& No_Columns() {
    static const std::vector<plat::Column_Info> none;
    return none;
}

// The lines joined into `sql`, each ended by a line feed.
void Join_Sql(const Text_Lines& lines, std::string& sql) {
    std::size_t size = 0;
    for (const Text_Line& line : lines) size += line.text.size() + 1;
    sql.clear();
    sql.reserve(size);
    for (const Text_Line& line : lines) {
        sql += line.text;
        sql += '\n';
    }
}

// The SQL text and the values handed to the engine for one statement. Each thread keeps one set
// between statements so that its storage serves again; a statement run while that set is in use
// gets a set of its own. The engine keeps neither after the call.
struct Engine_Call {
    std::string sql;
    plat::Db_Params params;
    bool busy = false;
};

// The kept set's text buffer is poisoned for AddressSanitizer while no statement uses it (a
// no-op in other builds), so that a pointer into it kept past its statement is reported.
class Engine_Call_Use {
public:
    Engine_Call_Use() : call_(Kept().busy ? own_ : Kept()) {
        call_.busy = true;
        poison_text(call_.sql, false);
    }
    ~Engine_Call_Use() {
        call_.busy = false;
        call_.params.clear();  // the values go at once: a large value is never kept
        if (call_.sql.capacity() > max_kept_sql) std::string().swap(call_.sql);
        if (&call_ == &Kept()) poison_text(call_.sql, true);
    }
    Engine_Call_Use(const Engine_Call_Use&) = delete;
    Engine_Call_Use& operator=(const Engine_Call_Use&) = delete;
    Engine_Call& call() { return call_; }

private:
    static constexpr std::size_t max_kept_sql = 64 * 1024;
    static Engine_Call& Kept() {
        static Engine_Call kept;
        return kept;
    }
    static void poison_text(const std::string& text, bool poisoned) {
#if defined(__SANITIZE_ADDRESS__)
        // A short text lives inside the string object, which stays in use.
        if (text.capacity() <= std::string().capacity()) return;
        if (poisoned)
            ASAN_POISON_MEMORY_REGION(text.data(), text.capacity() + 1);
        else
            ASAN_UNPOISON_MEMORY_REGION(text.data(), text.capacity() + 1);
#else
        (void)text;
        (void)poisoned;
#endif
    }
    Engine_Call own_;
    Engine_Call& call_;
};

// A field value matches a Locate value: numbers by value rounded to the money decimals (an
// amount read back from the database is never compared raw), texts exactly (case-sensitive)
// or, partially, by their beginning.
bool Value_Matches(const O_Fld& fld, const std::string& value, bool partially) {
    if (partially) return fld.AsText().starts_with(value);
    if (fld.Data_Type() == IS_NUMBER)
        return Num_Equal_Round(Currency_Decimals(), fld.AsNum(), Text_To_Num(value));
    return fld.AsText() == value;
}

}  // namespace

unsigned Sql_Marks_Of_Long_Text(std::string_view text) {
    if (text.size() < 16) return Sql_Marks_Of_Short_Text(text);
    // Each mark's byte is compared with 16 bytes at once; the hits of each mark are gathered
    // in a vector of their own, read once at the end.
    using Bytes = unsigned char __attribute__((vector_size(16)));
    static constexpr std::array<unsigned char, 8> mark_chars = {'&', '~', '#', '^',
                                                                '"', '*', ':', '\''};
    static_assert(Sql_Mark_Table == 1u && Sql_Mark_Quote == 1u << 7);
    const char* p = text.data();
    const std::size_t n = text.size();
    Bytes hits[8] = {};
    // The last step reads the last 16 bytes, some of them read before already.
    for (std::size_t i = 0; i < n; i += 16) {
        Bytes v;
        std::memcpy(&v, p + std::min(i, n - 16), 16);
        for (std::size_t k = 0; k < mark_chars.size(); ++k)
            hits[k] |= reinterpret_cast<Bytes>(v == mark_chars[k]);
    }
    unsigned marks = 0;
    for (std::size_t k = 0; k < mark_chars.size(); ++k) {
        std::uint64_t halves[2];
        std::memcpy(halves, &hits[k], 16);
        if ((halves[0] | halves[1]) != 0) marks |= 1u << k;
    }
    return marks;
}

void Set_Query_Preparer(Query_Preparer preparer) { Installed_Preparer() = std::move(preparer); }

const Query_Preparer& Installed_Query_Preparer() { return Installed_Preparer(); }

O_Query::O_Query() : f_session_id(Default_Session_Id()) {}

O_Query::~O_Query() = default;

// ---- SQL lines and values

void O_Query::set_Sql_Text(const T_Sql_Text& text) {
    f_sql = text.sql;
    F_Params = text.params;
}

O_Flds& O_Query::Query_Flds() {
    if (!F_Query_Flds) F_Query_Flds = std::make_unique<O_Flds>();
    return *F_Query_Flds;
}

void O_Query::set_Query_Flds(const O_Flds* flds) {
    if (F_Query_Flds) F_Query_Flds->clear_data();
    if (flds == nullptr) return;
    Query_Flds();
    F_Query_Flds->Assign(*flds);
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        if (fld == nullptr) continue;
        if (const T_Sql_Fragment* fragment = fld->Sql_Fragment())
            F_Query_Flds->Put_Sql_Fragment_Fld(fld->Fld_Name(), *fragment);
        else if (O_Fld* copy = F_Query_Flds->Fld_Is_Exist(fld->Fld_Name()))
            copy->FParam_Ref = fld->FParam_Ref;
    }
}

// ---- Preparing and running

void O_Query::Copy_Sql_Lines() {
    if (f_process_params.count() == 0) {
        if (f_single_run)
            f_process_params = std::move(F_Params);
        else
            f_process_params = F_Params;
    }
    if (!F_process_sql.empty()) return;
    if (f_single_run)
        F_process_sql = std::move(f_sql);
    else
        F_process_sql = f_sql;
    unsigned all = 0;
    for (Text_Line& line : F_process_sql.items()) {
        const unsigned marks = Sql_Marks(line.text);
        all |= marks;
        if ((marks & (Sql_Mark_Param | Sql_Mark_Literal | Sql_Mark_Quote)) == Sql_Mark_Param)
            Upper_Text_In_Place(line.text);
    }
    f_process_marks = all;
}

int O_Query::Substitute_Flds() {
    f_process_marks = Sql_Marks_Unknown;
    const int r = Substitute_Query_Flds(F_process_sql, F_Query_Flds.get(), f_process_params);
    if (r != 0) f_substitution_result = r;
    return r;
}

int O_Query::Prepare_Query(bool extras) {
    int r = 0;
    if (Installed_Preparer()) {
        r = Installed_Preparer()(*this, extras);
    } else {
        Copy_Sql_Lines();
        Substitute_Flds();
    }
    // Whatever prepared the lines, a double-quoted value never reaches the database as SQL.
    const auto literal = [](const Text_Line& line) {
        return line.text.find('"') != std::string::npos;
    };
    if (r == 0 && std::any_of(F_process_sql.begin(), F_process_sql.end(), literal)) {
        std::string driver = F_DB_Drv_Name;
        if (driver.empty() && F_DB_Info != nullptr) driver = F_DB_Info->Native_Driver_Name();
        Bind_Text_Literals(Driver_Kind_Name(driver), F_process_sql, f_process_params);
    }
    // SQL with a refused field mark is never run: the mark may have stood for a condition.
    if (r == 0 && f_substitution_result != 0) r = Err_Field_Refused;
    return r;
}

void O_Query::Clear_Processed() {
    f_kept = false;
    f_kept_sql.clear();
    f_kept_own_params = T_Sql_Params();
    F_process_sql.clear();
    f_process_marks = Sql_Marks_Unknown;
    f_process_params = T_Sql_Params();
    f_substitution_result = 0;
}

void O_Query::Engine_Params(plat::Db_Params& out) {
    out.clear();
    const int flds = F_Query_Flds ? F_Query_Flds->count() : 0;
    out.reserve(f_process_params.items().size() + static_cast<std::size_t>(flds));
    // The processed values are cleared after the run: their names and texts are taken over, not
    // copied, each moved once into the value made in its place.
    for (T_Sql_Param& p : f_process_params.items_to_take()) {
        plat::Db_Param& param = out.emplace_back();
        param.name = std::move(p.name);
        if (p.data_type == IS_NUMBER || p.data_type == IS_IMAGE)
            param.value = Sql_Param_To_Value(p);
        else  // a text value (Sql_Param_To_Value)
            param.value.set_text(std::move(p.text));
    }
    for (int i = 0; i < flds; ++i) {
        O_Fld* fld = F_Query_Flds->Get(i);
        if (fld == nullptr || fld->FParam_Ref == Logic_True) continue;
        std::string name(Trim_View(fld->Fld_Name()));
        Upper_Text_In_Place(name);
        if (Is_Name_Text(name)) out.push_back({std::move(name), Fld_To_Param(*fld)});
    }
}

int O_Query::Open_Query(std::string_view session_id) {
    f_session_id.assign(session_id);
    Close();
    if (f_kept) Clear_Processed();
    Copy_Sql_Lines();
    int r = Prepare_Query(true);
    if (r != 0) {
        Log_Query_Error(f_session_id, "Error in prepare query", F_process_sql);
    } else {
        r = Run_Prepared(true);
        if (r == 0) First();
    }
    Clear_Processed();
    return r;
}

int O_Query::Open_Query_Kept(std::string_view session_id) {
    f_session_id.assign(session_id);
    Close();
    if (f_kept) Clear_Processed();
    const auto given = static_cast<std::size_t>(F_Params.count());
    Copy_Sql_Lines();
    int r = Prepare_Query(true);
    if (r != 0) {
        Log_Query_Error(f_session_id, "Error in prepare query", F_process_sql);
        Clear_Processed();
        return r;
    }
    // The values bound after the given ones are the preparation's: they go with the kept SQL.
    const std::vector<T_Sql_Param>& bound = f_process_params.items();
    for (std::size_t i = given; i < bound.size(); ++i)
        f_kept_own_params.Add_Named(bound[i].name, bound[i].data_type, bound[i].text);
    f_kept = true;
    Join_Sql(F_process_sql, f_kept_sql);
    r = Run_Prepared(true);
    if (r == 0) First();
    return r;
}

int O_Query::Open_Again(T_Sql_Params&& params) {
    Close();
    if (!f_kept) return Err_Can_Not_Open;
    f_process_params = std::move(params);
    for (const T_Sql_Param& p : f_kept_own_params.items())
        f_process_params.Add_Named(p.name, p.data_type, p.text);
    const int r = Run_Prepared(true);
    if (r == 0) First();
    return r;
}

int O_Query::Found_Again(T_Sql_Params&& params) {
    Close();
    if (!f_kept) return Err_Can_Not_Open;
    f_process_params = std::move(params);
    for (const T_Sql_Param& p : f_kept_own_params.items())
        f_process_params.Add_Named(p.name, p.data_type, p.text);
    bool found = false;
    const int r = Run_Prepared(true, nullptr, &found);
    if (r != 0) return r;
    return found ? 0 : -1225;
}

int O_Query::Found_Again_Values(plat::Db_Params& values) {
    Close();
    if (!f_kept) return Err_Can_Not_Open;
    const std::size_t given = values.size();
    for (const T_Sql_Param& p : f_kept_own_params.items())
        values.push_back({p.name, Sql_Param_To_Value(p)});
    bool found = false;
    const int r = Run_Prepared(true, &values, &found);
    values.resize(given);
    if (r != 0) return r;
    return found ? 0 : -1225;
}

int O_Query::Prepare_Exec(std::string_view session_id) {
    f_rows_changed = -1;
    if (f_kept) Clear_Processed();
    if (Get_Session_Main_Params(session_id).Read_Only() == Logic_True) return Err_Read_Only_Write;
    f_session_id.assign(session_id);
    Copy_Sql_Lines();
    return Prepare_Query(false);
}

int O_Query::Check_Transaction() {
    if (F_DB_Info == nullptr || !F_DB_Info->Transaction_Broken()) return 0;
    // Run now, the write would stay whatever the end of the transaction answers.
    Log_Query_Error(f_session_id,
                    "The transaction did not start or the database ended it: the write is refused",
                    F_process_sql);
    return Err_Exec;
}

int O_Query::Exec_Query(std::string_view session_id) {
    int r = Prepare_Exec(session_id);
    if (r == 0) r = Check_Transaction();
    if (r == 0) r = Run_Prepared(false);
    Clear_Processed();
    return r;
}

int O_Query::Exec_Query_Kept(std::string_view session_id) {
    const int given = F_Params.count();
    int r = Prepare_Exec(session_id);
    // Values the preparation bound itself (text literals, substitutions) would be missing from
    // a later run's values: such SQL is not kept.
    const bool keep = r == 0 && f_process_params.count() == given;
    if (r == 0) r = Check_Transaction();
    if (r == 0) r = Run_Prepared(false);
    if (keep) {
        f_kept = true;
        Join_Sql(F_process_sql, f_kept_sql);
    } else {
        Clear_Processed();
    }
    return r;
}

int O_Query::Exec_Again(T_Sql_Params&& params) {
    f_rows_changed = -1;
    if (!f_kept) return Err_Exec;
    if (Get_Session_Main_Params(f_session_id).Read_Only() == Logic_True) return Err_Read_Only_Write;
    f_process_params = std::move(params);
    if (const int r = Check_Transaction(); r != 0) return r;
    return Run_Prepared(false);
}

int O_Query::Exec_Again_Values(const plat::Db_Params& values) {
    f_rows_changed = -1;
    if (!f_kept) return Err_Exec;
    if (Get_Session_Main_Params(f_session_id).Read_Only() == Logic_True) return Err_Read_Only_Write;
    if (const int r = Check_Transaction(); r != 0) return r;
    return Run_Prepared(false, &values);
}

namespace {
long long statements_run = 0;
}

long long Statements_Run() { return statements_run; }

// Hands the processed SQL with its values to the engine on the query's connection.
int O_Query::Run_Prepared(bool open, const plat::Db_Params* values, bool* found) {
    const int failed = open ? Err_Can_Not_Open : Err_Exec;
    plat::Db_Connection* connection = F_DB_Info != nullptr ? F_DB_Info->connection() : nullptr;
    if (connection == nullptr) {
        Log_Query_Error(f_session_id, "No database connection for the query", F_process_sql);
        return failed;
    }
    try {
        Engine_Call_Use use;
        Engine_Call& call = use.call();
        // A kept statement's text was joined when it was kept.
        if (!f_kept) Join_Sql(F_process_sql, call.sql);
        const std::string& sql = f_kept ? f_kept_sql : call.sql;
        if (values == nullptr) {
            Engine_Params(call.params);
            values = &call.params;
        }
        if (open && f_read_only_select && !connection->single_read_only_select(sql)) {
            Log_Query_Error(f_session_id, "Only one read-only SELECT may run here: refused",
                            F_process_sql);
            return failed;
        }
        ++statements_run;
        if (open && found != nullptr)
            *found = connection->has_row(sql, *values);
        else if (open)
            f_result = connection->open_query(
                sql, *values,
                f_unidirection ? plat::Db_Read::forward_only : plat::Db_Read::navigable);
        else
            f_rows_changed = connection->execute(sql, *values);
        return 0;
    } catch (const plat::Db_Error& e) {
        F_DB_Info->Statement_Failed(f_session_id, e);
        Log_Query_Error(f_session_id, e.what(), F_process_sql);
        f_result.reset();
        return failed;
    } catch (const std::exception& e) {
        // Any other error: logged, and never answered as success.
        Log_Query_Error(f_session_id, e.what(), F_process_sql);
        f_result.reset();
        return failed;
    }
}

int O_Query::Close() {
    f_result.reset();
    return 0;
}

// ---- Navigation

void O_Query::First() {
    if (f_result) f_result->first();
}
void O_Query::Last() {
    if (f_result) f_result->last();
}
void O_Query::Next() {
    if (f_result) f_result->next();
}
void O_Query::Prior() {
    if (f_result && !f_result->bof()) f_result->prior();
}
bool O_Query::Eof() const { return !f_result || f_result->eof(); }
bool O_Query::Bof() const { return !f_result || f_result->bof(); }
std::size_t O_Query::RecordCount() { return f_result ? f_result->record_count() : 0; }
std::size_t O_Query::Rows_Fetched() const { return f_result ? f_result->rows_fetched() : 0; }
bool O_Query::IsEmpty() { return !f_result || f_result->is_empty(); }

bool O_Query::Locate(std::string_view field_names, const std::vector<std::string>& values,
                     T_Logic partially) {
    if (!f_result || f_result->is_empty()) return false;
    std::vector<int> columns;
    const Text_Lines names = Split_Text(field_names, ";");
    for (const Text_Line& name : names) {
        const int c = Column_Of(Trim_Text(name.text));
        if (c < 0) return false;
        columns.push_back(c);
    }
    if (columns.empty() || columns.size() != values.size()) return false;
    const std::size_t back = f_result->bookmark();
    const bool was_eof = f_result->eof();
    const bool was_bof = f_result->bof();
    const auto& defs = f_result->columns();
    const bool coded = Read_Texts_Coded();
    for (f_result->first(); !f_result->eof(); f_result->next()) {
        bool all = true;
        for (std::size_t k = 0; k < columns.size() && all; ++k) {
            const auto c = static_cast<std::size_t>(columns[k]);
            auto fld = Field_To_Fld(defs[c], f_result->value(c), coded);
            all = fld && Value_Matches(*fld, values[k], partially == Logic_True);
        }
        if (all) return true;
    }
    f_result->go_to_bookmark(back);
    if (was_eof) f_result->next();
    if (was_bof) f_result->prior();
    return false;
}

bool O_Query::search_fld(std::string_view field_name, std::string_view value, T_Logic partially) {
    return Locate(field_name, {std::string(value)}, partially);
}

// ---- Field access

int O_Query::Column_Of(std::string_view name) const {
    return f_result ? f_result->column_index(name) : -1;
}

std::string O_Query::AsText_At(int column) const {
    if (column < 0 || !f_result) return {};
    const auto i = static_cast<std::size_t>(column);
    return Fld_Text(Field_To_Fld(f_result->columns()[i], f_result->value(i)).get());
}

std::unique_ptr<O_Fld> O_Query::Fld_is_Exist(std::string_view name) const {
    const int c = Column_Of(name);
    if (c < 0) return nullptr;
    const auto i = static_cast<std::size_t>(c);
    return Field_To_Fld(f_result->columns()[i], f_result->value(i));
}

std::string O_Query::AsText(std::string_view name) const {
    return Fld_Text(Fld_is_Exist(name).get());
}
std::string O_Query::AsText_trim(std::string_view name) const { return Trim_Text(AsText(name)); }
std::string O_Query::AbsText(std::string_view name) const {
    std::string text = AsText(name);
    return Is_Empty_Value_Logic(text) == Logic_True ? std::string() : text;
}
long double O_Query::AsNum(std::string_view name) const {
    return Fld_Num(Fld_is_Exist(name).get());
}
int O_Query::AsInt(std::string_view name) const { return Trunc_To_Int(AsNum(name)); }
std::string O_Query::AsDate(std::string_view name) const {
    auto fld = Fld_is_Exist(name);
    return fld ? fld->AsDate() : std::string();
}
T_Logic O_Query::AsLogic(std::string_view name) const {
    return Fld_Logic(Fld_is_Exist(name).get());
}

const plat::Db_Value* O_Query::Field_Value(std::string_view name) const {
    const int c = Column_Of(name);
    return c < 0 ? nullptr : &f_result->value(static_cast<std::size_t>(c));
}

const plat::Column_Info* O_Query::Field_Column(std::string_view name) const {
    const int c = Column_Of(name);
    return c < 0 ? nullptr : &f_result->columns()[static_cast<std::size_t>(c)];
}

namespace {

// A text field's text trimmed, written again only when there is something to trim.
void Trim_Text_Fld(O_Fld& fld) {
    if (fld.Data_Type() != IS_TEXT) return;
    const std::string& text = fld.Buffer().Text();
    if (const std::string_view trimmed = Trim_View(text); trimmed.size() != text.size())
        fld.set_AsText(std::string(trimmed));
}

// The fields of the record written over with the result's current row, when they are its
// columns, each by its column's name and in its place; false when they are not or a field
// cannot be written over (the record then to be filled anew).
bool Refill_Row(const plat::Db_Result& result, O_Flds& flds) {
    const auto& defs = result.columns();
    if (static_cast<std::size_t>(flds.count()) != defs.size()) return false;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        const O_Fld* fld = flds.Get(static_cast<int>(i));
        if (fld == nullptr || fld->Fld_Name() != defs[i].name) return false;
    }
    const bool coded = Read_Texts_Coded();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        O_Fld& fld = *flds.Get(static_cast<int>(i));
        if (!Refill_Fld(fld, defs[i], result.value(i), coded)) return false;
        Trim_Text_Fld(fld);
    }
    return true;
}

}  // namespace

void O_Query::Fill_Row(O_Flds& flds) const {
    if (!f_result) return;
    const auto& defs = f_result->columns();
    const bool coded = Read_Texts_Coded();
    for (std::size_t i = 0; i < defs.size(); ++i) {
        auto fld = Field_To_Fld(defs[i], f_result->value(i), coded);
        if (!fld) continue;
        Trim_Text_Fld(*fld);
        flds.Add(fld);
    }
}

std::unique_ptr<O_Flds> O_Query::Row_To_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    Fill_Row(*flds);
    return flds;
}

std::unique_ptr<O_Flds> O_Query::Flds() const {
    auto flds = Row_To_Flds();
    flds->F_Table_Name = f_name;
    return flds;
}

void O_Query::fill_Flds(O_Flds& flds) const {
    // The fields of the row before are written over when they are this result's columns, each
    // field by its column's name and in its place: a long read makes no fields per row.
    if (!f_result || !Refill_Row(*f_result, flds)) {
        flds.clear_data();
        Fill_Row(flds);
    }
    flds.F_Table_Name = f_name;
}

const std::vector<plat::Column_Info>& O_Query::FieldDefs() const {
    return f_result ? f_result->columns() : No_Columns();
}

std::unique_ptr<O_Flds> O_Query::FieldDefs2flds() const {
    auto flds = std::make_unique<O_Flds>();
    for (const plat::Column_Info& column : FieldDefs())
        flds->Add_empty_Fld(column.name, Field_Type_To_Data_Type(column));
    return flds;
}

// ---- Record locations

std::unique_ptr<O_Rec_Location> O_Query::GetBookmark() const {
    auto location = std::make_unique<O_Rec_Location>();
    if (f_result && f_result->rows_fetched() > 0) assign_Bookmark(*location, true);
    return location;
}

void O_Query::assign_Bookmark(O_Rec_Location& location, bool with_fields) const {
    if (!f_result || f_result->rows_fetched() == 0) return;
    location.bookmark = static_cast<std::int64_t>(f_result->bookmark());
    if (with_fields) fill_Flds(*location.f_flds);
}

int O_Query::GoToBookMark(const O_Rec_Location& location) {
    if (f_result && location.placed())
        f_result->go_to_bookmark(static_cast<std::size_t>(location.bookmark));
    return 1;
}

void O_Query::freeBookmark(O_Rec_Location& location) const {
    if (f_result) location.bookmark = -1;
    location.f_flds->clear_data();
}

bool O_Query::Bookmarkvalid(const O_Rec_Location& location) {
    return f_result && location.placed() &&
           f_result->bookmark_valid(static_cast<std::size_t>(location.bookmark));
}

bool O_Query::compareBookmarks(const O_Rec_Location& a, const O_Rec_Location& b) const {
    return a.placed() && a.bookmark == b.bookmark;
}

void O_Query::copy_Bookmark(const O_Rec_Location& from, O_Rec_Location& to) {
    if (Bookmarkvalid(from)) to.bookmark = from.bookmark;
    to.f_flds->Assign(*from.f_flds);
}

void T_Insert_Values::Make(std::string_view driver, const std::vector<T_Insert_Column>& columns) {
    sources = Insert_Value_Sources(driver, columns);
    values.clear();
    values.reserve(sources.size());
    for (const T_Insert_Value_Source& source : sources) values.push_back({source.name, {}});
}

int T_Insert_Values::Run(O_Query& query, const std::vector<T_Insert_Column>& columns) {
    std::string as_text;
    for (std::size_t i = 0; i < sources.size(); ++i)
        Set_Bound_Value(values[i].value, Insert_Value(sources[i], columns, true, as_text));
    const int result = query.Exec_Again_Values(values);
    Release_Large_Values(values);
    return result;
}

}  // namespace qzv
