// The engine's shared logic over the backends: opening by driver, the prepared-statement cache,
// parameter binding by name, and the row buffer behind result navigation and bookmarks.
#include "platform/db/db_connection.h"

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

#include <algorithm>
#include <unordered_map>

namespace qzv::plat {

namespace {

constexpr std::size_t statement_cache_size = 32;

const Db_Value& null_value()
{
    static const Db_Value value;
    return value;
}

// Texts that change tables invalidate prepared statements (and their column descriptions).
bool changes_schema(std::string_view sql)
{
    const std::string word = db_text::first_word(sql);
    return word == "CREATE" || word == "DROP" || word == "ALTER" || word == "RENAME" ||
           word == "TRUNCATE";
}

std::string without_secret(std::string text, const std::string& secret)
{
    if (secret.empty()) return text;
    for (std::size_t p = text.find(secret); p != std::string::npos; p = text.find(secret, p))
        text.replace(p, secret.size(), "***");
    return text;
}

}  // namespace

// ---- Connection_Core: one open backend with its statement cache and reading results ----

class Connection_Core {
public:
    ~Connection_Core() { close(); }

    void open(const Db_Connect_Data& data);
    void close() noexcept;
    Backend_Connection& backend();

    // Takes a prepared statement for the text from the cache, or prepares one.
    std::unique_ptr<Backend_Statement> check_out(const std::string& sql);
    // Gives a statement back to the cache, ready to run again.
    void check_in(const std::string& sql, std::unique_ptr<Backend_Statement> statement) noexcept;
    // Reads every reading result to its end, so that the backend is free for a new statement.
    void drain_results();
    void drain_if_needed()
    {
        if (backend().one_result_at_a_time()) drain_results();
    }

    void add_result(Result_Core* r) { results_.push_back(r); }
    void remove_result(Result_Core* r) { std::erase(results_, r); }
    void after_statement(std::string_view sql)
    {
        if (changes_schema(sql)) cache_.clear();
    }

    Db_Connect_Data data;
    bool has_data = false;
    Db_Backend_Kind kind = Db_Backend_Kind::unsupported;

private:
    std::unique_ptr<Backend_Connection> backend_;
    std::unordered_map<std::string, std::unique_ptr<Backend_Statement>> cache_;
    std::vector<Result_Core*> results_;
};

// ---- Result_Core: the row buffer of one result ----

class Result_Core {
public:
    Result_Core(Connection_Core* owner, std::string sql, std::unique_ptr<Backend_Statement> st)
        : owner_(owner), sql_(std::move(sql)), statement_(std::move(st))
    {
        columns = statement_->columns();
        width = columns.size();
        if (width == 0)
            release();
        else
            owner_->add_result(this);
    }
    ~Result_Core() { release(); }

    // Reads one more row from the backend; false at the end of the result.
    bool fetch_one()
    {
        if (!statement_) return false;
        bool got = false;
        try {
            got = statement_->fetch(cells);
        } catch (...) {
            cells.resize(rows * width);
            statement_.reset();
            release();
            throw;
        }
        if (!got) {
            cells.resize(rows * width);
            release();
            return false;
        }
        ++rows;
        return true;
    }
    void fetch_rest()
    {
        while (fetch_one()) {
        }
    }
    // Forgets the backend (its connection closes): the rows read so far stay.
    void detach() noexcept
    {
        statement_.reset();
        if (owner_) owner_->remove_result(this);
        owner_ = nullptr;
    }
    // Ensures that row `index` is read, when the result has it.
    bool has_row(std::size_t index)
    {
        while (index >= rows && fetch_one()) {
        }
        return index < rows;
    }

    std::vector<Column_Info> columns;
    std::size_t width = 0;
    std::vector<Db_Value> cells;
    std::size_t rows = 0;
    std::size_t pos = 0;
    bool eof = true;
    bool bof = true;

private:
    // Hands the statement back to the connection's cache and stops reading.
    void release() noexcept
    {
        if (owner_) {
            owner_->remove_result(this);
            if (statement_) owner_->check_in(sql_, std::move(statement_));
        }
        statement_.reset();
        owner_ = nullptr;
    }

    Connection_Core* owner_;
    std::string sql_;
    std::unique_ptr<Backend_Statement> statement_;
};

void Connection_Core::open(const Db_Connect_Data& d)
{
    close();
    data = d;
    has_data = true;
    kind = backend_for_driver(d.driver);
    try {
        switch (kind) {
        case Db_Backend_Kind::sqlite: backend_ = open_sqlite_backend(d); break;
        case Db_Backend_Kind::mariadb: backend_ = open_mariadb_backend(d); break;
        case Db_Backend_Kind::odbc: backend_ = open_odbc_backend(d); break;
        case Db_Backend_Kind::unsupported:
            throw Db_Error(Db_Error_Kind::unsupported_driver,
                           "The driver \"" + d.driver + "\" is not supported by this program");
        }
    } catch (const Db_Error& e) {
        throw Db_Error(e.kind(), without_secret(e.what(), d.password));
    }
}

void Connection_Core::close() noexcept
{
    for (Result_Core* r : std::vector<Result_Core*>(results_)) r->detach();
    results_.clear();
    cache_.clear();
    backend_.reset();
}

Backend_Connection& Connection_Core::backend()
{
    if (!backend_) throw Db_Error(Db_Error_Kind::not_open, "The database connection is not open");
    return *backend_;
}

std::unique_ptr<Backend_Statement> Connection_Core::check_out(const std::string& sql)
{
    Backend_Connection& b = backend();
    drain_if_needed();
    if (auto it = cache_.find(sql); it != cache_.end()) {
        auto statement = std::move(it->second);
        cache_.erase(it);
        return statement;
    }
    return b.prepare(sql);
}

void Connection_Core::check_in(const std::string& sql,
                               std::unique_ptr<Backend_Statement> statement) noexcept
{
    if (!backend_ || changes_schema(sql)) return;
    statement->reset();
    try {
        if (cache_.size() >= statement_cache_size) cache_.erase(cache_.begin());
        cache_.emplace(sql, std::move(statement));
    } catch (...) {
        // A statement that cannot be kept is simply dropped.
    }
}

void Connection_Core::drain_results()
{
    for (Result_Core* r : std::vector<Result_Core*>(results_)) r->fetch_rest();
}

namespace {

// The values for a statement's parameters, in position order, found by name.
std::vector<const Db_Value*> values_for(const Backend_Statement& statement, const Db_Params& params)
{
    std::vector<const Db_Value*> values;
    const auto& names = statement.parameter_names();
    values.reserve(names.size());
    for (const std::string& name : names) {
        const auto it = std::find_if(params.begin(), params.end(), [&](const Db_Param& p) {
            return db_text::equal_ignoring_case(p.name, name);
        });
        if (it == params.end())
            throw Db_Error(Db_Error_Kind::parameter_missing, "No value for the parameter :" + name);
        values.push_back(&it->value);
    }
    return values;
}

}  // namespace

// ---- Db_Result ----

Db_Result::Db_Result(std::unique_ptr<Result_Core> core) : core_(std::move(core)) {}
Db_Result::~Db_Result() = default;

const std::vector<Column_Info>& Db_Result::columns() const { return core_->columns; }

int Db_Result::column_index(std::string_view name) const
{
    for (std::size_t i = 0; i < core_->columns.size(); ++i)
        if (db_text::equal_ignoring_case(core_->columns[i].name, name)) return static_cast<int>(i);
    return -1;
}

void Db_Result::first()
{
    Result_Core& c = *core_;
    c.pos = 0;
    c.bof = true;
    c.eof = !c.has_row(0);
}

void Db_Result::last()
{
    Result_Core& c = *core_;
    c.fetch_rest();
    c.pos = c.rows == 0 ? 0 : c.rows - 1;
    c.eof = true;
    c.bof = c.rows == 0;
}

void Db_Result::next()
{
    Result_Core& c = *core_;
    if (c.has_row(c.pos + 1)) {
        ++c.pos;
        c.bof = false;
        c.eof = false;
    } else {
        c.eof = true;
        if (c.rows > 0) c.bof = false;
    }
}

void Db_Result::prior()
{
    Result_Core& c = *core_;
    if (c.pos > 0 && c.rows > 0) {
        --c.pos;
        c.bof = false;
        c.eof = false;
    } else {
        c.bof = true;
        c.eof = c.rows == 0;
    }
}

bool Db_Result::eof() const { return core_->eof; }
bool Db_Result::bof() const { return core_->bof; }
bool Db_Result::is_empty() { return !core_->has_row(0); }

std::size_t Db_Result::record_count()
{
    core_->fetch_rest();
    return core_->rows;
}

void Db_Result::fetch_all() { core_->fetch_rest(); }
std::size_t Db_Result::rows_fetched() const { return core_->rows; }
std::size_t Db_Result::bookmark() const { return core_->pos; }
bool Db_Result::bookmark_valid(std::size_t bookmark) { return core_->has_row(bookmark); }

bool Db_Result::go_to_bookmark(std::size_t bookmark)
{
    Result_Core& c = *core_;
    if (!c.has_row(bookmark)) return false;
    c.pos = bookmark;
    c.eof = false;
    c.bof = false;
    return true;
}

const Db_Value& Db_Result::value(std::size_t column) const
{
    const Result_Core& c = *core_;
    if (c.rows == 0 || column >= c.width) return null_value();
    return c.cells[c.pos * c.width + column];
}

const Db_Value& Db_Result::value(std::string_view column_name) const
{
    const int i = column_index(column_name);
    return i < 0 ? null_value() : value(static_cast<std::size_t>(i));
}

// ---- Db_Connection ----

Db_Connection::Db_Connection() : core_(std::make_unique<Connection_Core>()) {}
Db_Connection::~Db_Connection() = default;

void Db_Connection::open(const Db_Connect_Data& data) { core_->open(data); }

void Db_Connection::reconnect()
{
    if (!core_->has_data)
        throw Db_Error(Db_Error_Kind::not_open, "The connection was never opened");
    const Db_Connect_Data data = core_->data;
    core_->open(data);
}

void Db_Connection::close() { core_->close(); }

bool Db_Connection::connected() const
{
    try {
        core_->backend();
        return true;
    } catch (const Db_Error&) {
        return false;
    }
}

Db_Backend_Kind Db_Connection::backend_kind() const { return core_->kind; }
const std::string& Db_Connection::driver() const { return core_->data.driver; }

std::unique_ptr<Db_Result> Db_Connection::open_query(std::string_view sql, const Db_Params& params)
{
    std::string text(sql);
    auto statement = core_->check_out(text);
    statement->execute(values_for(*statement, params));
    core_->after_statement(text);
    auto result = std::make_unique<Result_Core>(core_.get(), std::move(text), std::move(statement));
    auto out = std::make_unique<Db_Result>(std::move(result));
    out->first();
    return out;
}

long long Db_Connection::execute(std::string_view sql, const Db_Params& params)
{
    std::string text(sql);
    auto statement = core_->check_out(text);
    statement->execute(values_for(*statement, params));
    const long long affected = statement->affected_rows();
    core_->after_statement(text);
    core_->check_in(text, std::move(statement));
    return affected;
}

void Db_Connection::begin()
{
    Backend_Connection& b = core_->backend();
    if (b.in_transaction())
        throw Db_Error(Db_Error_Kind::transaction_failed, "A transaction is already running");
    core_->drain_if_needed();
    b.begin();
}

void Db_Connection::commit()
{
    Backend_Connection& b = core_->backend();
    core_->drain_results();
    b.commit();
}

void Db_Connection::rollback()
{
    Backend_Connection& b = core_->backend();
    core_->drain_results();
    b.rollback();
}

bool Db_Connection::in_transaction() const
{
    try {
        return core_->backend().in_transaction();
    } catch (const Db_Error&) {
        return false;
    }
}

std::vector<std::string> Db_Connection::tables()
{
    Backend_Connection& b = core_->backend();
    core_->drain_if_needed();
    return b.tables();
}

std::vector<Table_Column> Db_Connection::table_columns(std::string_view table)
{
    Backend_Connection& b = core_->backend();
    core_->drain_if_needed();
    return b.table_columns(std::string(table));
}

// ---- shared helper of the backends ----

std::vector<std::vector<Db_Value>> read_all_rows(Backend_Connection& connection,
                                                 const std::string& sql,
                                                 const std::vector<Db_Value>& values)
{
    auto statement = connection.prepare(sql);
    std::vector<const Db_Value*> pointers;
    for (const Db_Value& v : values) pointers.push_back(&v);
    statement->execute(pointers);
    std::vector<std::vector<Db_Value>> rows;
    std::vector<Db_Value> row;
    while (statement->fetch(row)) rows.push_back(std::exchange(row, {}));
    return rows;
}

}  // namespace qzv::plat
