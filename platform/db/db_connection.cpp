// The engine's shared logic over the backends: opening by driver, the prepared-statement cache,
// parameter binding by name, and the row buffer behind result navigation and bookmarks.
#include "platform/db/db_connection.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

namespace {

constexpr std::size_t statement_cache_size = 32;

// Finished results leave their row blocks for the next results of their connection. The row
// cells that values are read through are pooled too, except in the sanitizer build
// (QZV_FRESH_ROWS): there every row gets new cells and a finished result frees its own, so that
// a value read through a pointer kept past its row or its result is reported.
#ifdef QZV_FRESH_ROWS
constexpr bool keeps_row_cells = false;
#else
constexpr bool keeps_row_cells = true;
#endif

std::atomic<bool> fast_paths{true};

// Counts the statements that changed tables, on every connection of the program: a statement
// kept from before the last change is prepared again before it runs.
std::atomic<std::uint64_t> schema_generation{0};

const Db_Value& null_value() {
    static const Db_Value value;
    return value;
}

// Texts that change tables invalidate prepared statements (and their column descriptions).
bool changes_schema(std::string_view sql) {
    const std::string word = db_text::first_word(sql);
    return word == "CREATE" || word == "DROP" || word == "ALTER" || word == "RENAME" ||
           word == "TRUNCATE";
}

std::string without_secret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    for (std::size_t p = text.find(secret); p != std::string::npos; p = text.find(secret, p))
        text.replace(p, secret.size(), "***");
    return text;
}

struct Text_Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};

// Texts that only read, run once more without harm when their statement was found stale.
bool only_reads(std::string_view sql) {
    const std::string word = db_text::first_word(sql);
    return word == "SELECT" || word == "WITH";
}

// A prepared statement kept for its SQL text; busy while a run or a result uses it.
struct Cache_Entry {
    std::unique_ptr<Backend_Statement> statement;
    bool busy = false;
    std::uint64_t generation = 0;  // the schema generation it was prepared in
    bool writes = false;           // the text changes data
};

}  // namespace

// ---- Row blocks ----

// One kept cell of a row block: an integer or a double in place; a text, a blob or a long double
// that a double does not hold exactly as its bytes in the block's arena.
struct Packed_Cell {
    enum Kind : std::uint8_t { null, integer, real, long_real, text, blob };
    std::uint64_t value = 0;      // the integer, the double's bits, or the offset in the arena
    std::uint64_t size_kind = 0;  // the byte count in the arena, shifted, over the kind

    Kind kind() const { return static_cast<Kind>(size_kind & 0xff); }
    std::size_t size() const { return static_cast<std::size_t>(size_kind >> 8); }
};

// Kept rows: their cells one after the other, and the bytes of their texts in one arena, so that
// keeping a row allocates nothing per value and the rows take little memory.
struct Row_Block {
    std::vector<Packed_Cell> cells;
    std::string arena;

    void add(const Db_Value& v) {
        Packed_Cell c;
        const auto& d = v.data();
        if (const auto* i = std::get_if<long long>(&d)) {
            c.value = static_cast<std::uint64_t>(*i);
            c.size_kind = Packed_Cell::integer;
        } else if (const auto* x = std::get_if<long double>(&d)) {
            if (fits_double(*x)) {
                c.value = std::bit_cast<std::uint64_t>(static_cast<double>(*x));
                c.size_kind = Packed_Cell::real;
            } else {
                c = add_bytes(std::string_view(reinterpret_cast<const char*>(x), sizeof *x),
                              Packed_Cell::long_real);
            }
        } else if (const auto* s = std::get_if<std::string>(&d)) {
            c = add_bytes(*s, Packed_Cell::text);
        } else if (const auto* b = std::get_if<Db_Blob>(&d)) {
            c = add_bytes(b->bytes, Packed_Cell::blob);
        }
        cells.push_back(c);
    }

    // Writes the kept cell `index` into `out`, whose text buffer is used again.
    void read(std::size_t index, Db_Value& out) const {
        const Packed_Cell& c = cells[index];
        const std::string_view bytes =
            c.size() == 0
                ? std::string_view()
                : std::string_view(arena).substr(static_cast<std::size_t>(c.value), c.size());
        switch (c.kind()) {
            case Packed_Cell::integer:
                out.set_integer(static_cast<long long>(c.value));
                break;
            case Packed_Cell::real:
                out.set_number(static_cast<long double>(std::bit_cast<double>(c.value)));
                break;
            case Packed_Cell::long_real: {
                long double x = 0;
                std::memcpy(&x, bytes.data(), sizeof x);
                out.set_number(x);
                break;
            }
            case Packed_Cell::text:
                out.set_text(bytes);
                break;
            case Packed_Cell::blob:
                out.set_blob(bytes);
                break;
            default:
                out.set_null();
                break;
        }
    }

    std::size_t bytes() const { return cells.capacity() * sizeof(Packed_Cell) + arena.capacity(); }

private:
    static bool fits_double(long double x) {
        if (std::isnan(x)) return false;
        if (std::isinf(x)) return true;
        if (std::fabs(x) > static_cast<long double>(std::numeric_limits<double>::max()))
            return false;
        return static_cast<long double>(static_cast<double>(x)) == x;
    }
    Packed_Cell add_bytes(std::string_view bytes, Packed_Cell::Kind kind) {
        Packed_Cell c;
        c.value = arena.size();
        c.size_kind = (static_cast<std::uint64_t>(bytes.size()) << 8) | kind;
        arena.append(bytes);
        return c;
    }
};

// A block waiting in the pool is poisoned for AddressSanitizer (a no-op in other builds), so
// that a read or write through a pointer into it is reported while nothing uses it.
void poison_block(const Row_Block& block, bool poisoned) noexcept {
#if defined(__SANITIZE_ADDRESS__)
    const auto mark = [poisoned](const void* at, std::size_t size) {
        if (size == 0) return;
        if (poisoned)
            ASAN_POISON_MEMORY_REGION(at, size);
        else
            ASAN_UNPOISON_MEMORY_REGION(at, size);
    };
    mark(block.cells.data(), block.cells.capacity() * sizeof(Packed_Cell));
    // A short arena lives inside the string object itself, which stays in use.
    if (block.arena.capacity() > std::string().capacity())
        mark(block.arena.data(), block.arena.capacity() + 1);
#else
    (void)block;
    (void)poisoned;
#endif
}

// Row blocks and row cells that a connection's finished results leave for its next results, so
// that reading a result again writes into memory that exists already instead of allocating,
// filling and freeing fresh memory each time.
class Block_Pool {
public:
    Block_Pool() = default;
    ~Block_Pool() { close(); }
    Block_Pool(const Block_Pool&) = delete;
    Block_Pool& operator=(const Block_Pool&) = delete;
    using Row = std::vector<Db_Value>;
    // Cells of every pooled block (32 KB).
    static constexpr std::size_t block_cells = 2048;
    // What the pool keeps at most, per connection.
    static constexpr std::size_t max_kept_bytes = std::size_t{32} << 20;
    // An arena larger than this is freed rather than kept.
    static constexpr std::size_t max_kept_arena = std::size_t{1} << 20;
    // A text buffer larger than this is freed rather than kept in a pooled row cell.
    static constexpr std::size_t max_kept_text = 256;

    Row_Block take() {
        if (free_.empty()) {
            Row_Block block;
            block.cells.reserve(block_cells);
            return block;
        }
        Row_Block block = std::move(free_.back());
        free_.pop_back();
        poison_block(block, false);
        kept_bytes_ -= block.bytes();
        return block;
    }

    void give_back(Row_Block&& block) noexcept {
        if (closed_ || block.cells.capacity() != block_cells) return;
        block.cells.clear();
        if (block.arena.capacity() > max_kept_arena)
            block.arena = std::string();
        else
            block.arena.clear();
        const std::size_t bytes = block.bytes();
        if (kept_bytes_ + bytes > max_kept_bytes) return;
        try {
            free_.push_back(std::move(block));
            poison_block(free_.back(), true);
            kept_bytes_ += bytes;
        } catch (...) {
        }
    }

    // The block of a result's first kept row (one row): the last one given back is used again,
    // so that a read by key allocates nothing for its row.
    Row_Block take_first(std::size_t width) {
        Row_Block block = std::move(first_);
        first_ = Row_Block();
        poison_block(block, false);
        block.cells.reserve(width);
        return block;
    }
    void give_back_first(Row_Block&& block) noexcept {
        if (closed_ || block.cells.capacity() > max_row_cells ||
            block.arena.capacity() > max_kept_arena)
            return;
        block.cells.clear();
        block.arena.clear();
        poison_block(first_, false);
        first_ = std::move(block);
        poison_block(first_, true);
    }

    // Cells for a result's current or just read row, with the text buffers they had.
    Row take_row(std::size_t width) {
        Row row;
        if (!rows_.empty()) {
            row = std::move(rows_.back());
            rows_.pop_back();
        }
        row.resize(width);
        return row;
    }
    void give_back_row(Row&& row) noexcept {
        if (!keeps_row_cells || closed_ || row.size() > max_row_cells || rows_.size() >= 2) return;
        try {
            for (Db_Value& cell : row) cell.release_large(max_kept_text);
            rows_.push_back(std::move(row));
        } catch (...) {
        }
    }

    // The connection closed: nothing more is kept.
    void close() noexcept {
        closed_ = true;
        for (const Row_Block& block : free_) poison_block(block, false);
        free_.clear();
        poison_block(first_, false);
        first_ = Row_Block();
        rows_.clear();
        kept_bytes_ = 0;
    }

private:
    static constexpr std::size_t max_row_cells = 256;
    std::vector<Row_Block> free_;
    Row_Block first_;
    std::vector<Row> rows_;
    std::size_t kept_bytes_ = 0;
    bool closed_ = false;
};

// A statement taken for one run: an entry of the cache, or a statement of its own when the
// text's cached statement is busy.
struct Statement_Lease {
    Backend_Statement* statement = nullptr;
    Cache_Entry* entry = nullptr;
    const std::string* key = nullptr;
    std::unique_ptr<Backend_Statement> owned;
    bool changes_schema = false;
    bool reused = false;  // kept from an earlier run
    // Prepared while the connection's view of the tables may be old: compared after its run with
    // a preparation made then.
    bool check_description = false;
};

// ---- Connection_Core: one open backend with its statement cache and reading results ----

class Connection_Core {
public:
    ~Connection_Core() { close(); }

    void open(const Db_Connect_Data& data);
    void close() noexcept;
    Backend_Connection& backend();

    // Takes the prepared statement of the text from the cache, or prepares one.
    Statement_Lease check_out(std::string_view sql);
    // Gives a statement back, ready to run again.
    void check_in(Statement_Lease& lease) noexcept;
    // Runs the leased statement of `sql` with the values. A kept statement that the backend
    // finds stale is dropped and the text prepared and run once more (a text that changes data
    // only when it did not run yet). With `values_stay` the values outlive the statement's use
    // until it is checked in (Backend_Statement::values_stay).
    void run(Statement_Lease& lease, std::string_view sql, const Db_Params& params,
             bool values_stay = false);
    // The values for the statement's parameters, in position order, found by name.
    const std::vector<const Db_Value*>& values_for(const Backend_Statement& statement,
                                                   const Db_Params& params);
    // Reads every reading result to its end, so that the backend is free for a new statement.
    void drain_results();
    void drain_if_needed() {
        if (backend().one_result_at_a_time()) drain_results();
    }

    void add_result(Result_Core* r) { results_.push_back(r); }
    void remove_result(Result_Core* r) { std::erase(results_, r); }
    // After a statement that changed tables, no prepared statement is reused.
    void after_statement(const Statement_Lease& lease);
    // Runs `sql` on a leased statement and answers what `read` takes from the statement before
    // it is checked in; a failure is noted and the statement checked in before the error goes on.
    template <class Read>
    auto run_and_check_in(std::string_view sql, const Db_Params& params, bool values_stay,
                          Read read) {
        refuse_write_if_broken(sql);
        Statement_Lease lease = check_out(sql);
        decltype(read(*lease.statement)) answer{};
        try {
            run(lease, sql, params, values_stay);
            answer = read(*lease.statement);
        } catch (const Db_Error& e) {
            note_failure(e);
            check_in(lease);
            throw;
        } catch (...) {
            check_in(lease);
            throw;
        }
        after_statement(lease);
        check_in(lease);
        return answer;
    }

    // Refuses a text that writes while the transaction is broken: run without its transaction,
    // the write would stay when the transaction ends in a rollback.
    void refuse_write_if_broken(std::string_view sql) const;
    // After a failed statement or read: a transaction begun here that the database ended (a
    // deadlock, a lock wait timeout, a server gone, SQLite's own rollback) is broken, since the
    // statements after it would run, and stay, outside any transaction.
    void note_failure(const Db_Error& error) noexcept;

    Db_Connect_Data data;
    bool has_data = false;
    Db_Backend_Kind kind = Db_Backend_Kind::unsupported;
    // A transaction begun here runs: from its begin to its commit, rollback or a new connection.
    bool began = false;
    // The start of a transaction failed, or the database ended it; its commit or rollback, or a
    // new connection, clears it.
    bool transaction_broken = false;
    // Shared with the results, which may outlive the connection.
    std::shared_ptr<Block_Pool> pool = std::make_shared<Block_Pool>();

private:
    // Drops the kept statements prepared before the schema generation `generation`.
    void drop_stale(std::uint64_t generation);
    // Runs the text once more on a new preparation when it describes other columns than the run.
    void check_description(Statement_Lease& lease, std::string_view sql, const Db_Params& params);

    std::unique_ptr<Backend_Connection> backend_;
    std::unordered_map<std::string, Cache_Entry, Text_Hash, std::equal_to<>> cache_;
    // The entries found last, compared by text before the text's hash is worked out: saves
    // alternate between a few statements (a read by key, an insert). Forgotten at every erase.
    struct Recent {
        const std::string* key = nullptr;
        Cache_Entry* entry = nullptr;
    };
    std::array<Recent, 2> recent_{};
    std::size_t recent_next_ = 0;
    Cache_Entry* find_entry(std::string_view sql, const std::string*& key);
    void forget_recent() { recent_ = {}; }
    std::uint64_t checked_generation_ = 0;  // the generation the cache was last checked against
    std::vector<Result_Core*> results_;
    std::vector<const Db_Value*> values_;
};

// ---- Result_Core: the row buffer of one result ----

class Result_Core {
public:
    Result_Core(Connection_Core* owner, Statement_Lease lease, std::shared_ptr<Block_Pool> pool,
                bool forward)
        : forward_only(forward), owner_(owner), lease_(std::move(lease)), pool_(std::move(pool)) {
        try {
            columns = lease_.statement->columns();
            width = columns->size();
            rows_per_block = width <= Block_Pool::block_cells
                                 ? Block_Pool::block_cells / std::max<std::size_t>(1, width)
                                 : 1;
            if (width > 0) {
                current_ = pool_->take_row(width);
                fetched_ = pool_->take_row(width);
            }
        } catch (...) {
            release();
            throw;
        }
        if (width == 0)
            release();
        else
            owner_->add_result(this);
    }
    ~Result_Core() {
        release();
        if (!blocks_.empty()) pool_->give_back_first(std::move(blocks_[0]));
        for (std::size_t i = 1; i < blocks_.size(); ++i) pool_->give_back(std::move(blocks_[i]));
        pool_->give_back_row(std::move(current_));
        pool_->give_back_row(std::move(fetched_));
    }

    // Reads one more row from the backend; false at the end of the result.
    bool fetch_one() {
        if (!lease_.statement) return false;
        bool got = false;
        try {
            got = lease_.statement->fetch(fetched_.data(), width);
            if (got && keeping()) keep(fetched_);
        } catch (const Db_Error& e) {
            if (owner_) owner_->note_failure(e);
            release();
            throw;
        } catch (...) {
            release();
            throw;
        }
        if (!got) {
            release();
            return false;
        }
        if (keeping()) {
            fetched_row_ = rows;
        } else {
            // Read forward only, the row read takes the place of the current one at once.
            std::swap(current_, fetched_);
            if (!keeps_row_cells) fresh(fetched_);
            current_index_ = rows;
            base = rows;
            if (row) row = current_.data();
        }
        ++rows;
        return true;
    }
    void fetch_rest() {
        while (fetch_one()) {
        }
    }
    // Reads every remaining row and keeps it (a forward-only result keeps its current row too).
    void keep_and_fetch_rest() {
        if (!keeping() && rows > 0) {
            // The last row read (the current one) becomes the first kept row.
            keep(current_);
            at_block_ = 0;
            at_offset_ = 0;
            at_row_ = base;
        }
        keep_rest = true;
        fetch_rest();
    }
    // Forgets the backend (its connection closes): the rows read so far stay.
    void detach() noexcept {
        lease_ = Statement_Lease{};
        if (owner_) owner_->remove_result(this);
        owner_ = nullptr;
    }
    // Ensures that row `index` is read, when the result has it.
    bool has_row(std::size_t index) {
        while (index >= rows && fetch_one()) {
        }
        return index < rows;
    }
    // True when row `index` is read and kept.
    bool keeps_row(std::size_t index) const { return index >= base && index < rows; }

    Column_List columns;
    std::size_t width = 0;
    const bool forward_only;
    // Rows from `base` on are kept (0 unless the result is read forward only). A result read
    // forward only keeps its last row read alone, in the current row's cells, until it must
    // keep the rest.
    std::size_t base = 0;
    bool keep_rest = false;
    std::size_t rows_per_block = 1;
    std::size_t rows = 0;
    std::size_t pos = 0;
    // The cells of the current row; they hold it until the result moves to another row.
    const Db_Value* row = nullptr;
    void move_to(std::size_t index) {
        if (index < base)
            throw Db_Error(Db_Error_Kind::forward_only,
                           "The result is read forward only: an earlier row is gone");
        pos = index;
        if (index >= rows) {
            row = nullptr;
            return;
        }
        if (index != current_index_) {
            if (index == fetched_row_) {
                // The row just read is in the spare cells already: reading on needs no copy.
                std::swap(current_, fetched_);
                fetched_row_ = npos;
                if (!keeps_row_cells) fresh(fetched_);
            } else {
                // The sanitizer build gives every row new cells, so that a value held past its
                // row is reported.
                if (!keeps_row_cells) fresh(current_);
                locate(index);
                const Row_Block& block = blocks_[at_block_];
                for (std::size_t c = 0; c < width; ++c) block.read(at_offset_ + c, current_[c]);
            }
            current_index_ = index;
        }
        row = current_.data();
    }
    bool eof = true;
    bool bof = true;

private:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    bool keeping() const { return !forward_only || keep_rest; }
    // Cells in block `block`: the first kept row has a block of its own, so that a read of one
    // row (by key) keeps just that row.
    std::size_t block_size(std::size_t block) const {
        return block == 0 ? width : rows_per_block * width;
    }
    // Keeps `cells` as the next kept row, after the last one.
    void keep(const Block_Pool::Row& cells) {
        const bool new_block =
            blocks_.empty() || blocks_.back().cells.size() == block_size(blocks_.size() - 1);
        if (new_block)
            blocks_.push_back(blocks_.empty() ? pool_->take_first(width) : pool_->take());
        Row_Block& block = blocks_.back();
        const std::size_t cells_before = block.cells.size();
        const std::size_t arena_before = block.arena.size();
        try {
            for (std::size_t c = 0; c < width; ++c) block.add(cells[c]);
        } catch (...) {
            block.cells.resize(cells_before);
            block.arena.resize(arena_before);
            if (new_block) drop_last_block();
            throw;
        }
    }
    // Finds kept row `index`: a step from the row found last when it is next to it, otherwise
    // worked out from the row's number.
    void locate(std::size_t index) {
        if (at_row_ != npos && at_row_ >= base && index == at_row_ + 1) {
            at_offset_ += width;
            if (at_offset_ == block_size(at_block_)) {
                ++at_block_;
                at_offset_ = 0;
            }
        } else if (at_row_ != npos && at_row_ >= base && index + 1 == at_row_) {
            if (at_offset_ == 0) at_offset_ = block_size(--at_block_);
            at_offset_ -= width;
        } else if (index != at_row_) {
            const std::size_t r = index - base;
            at_block_ = r == 0 ? 0 : 1 + (r - 1) / rows_per_block;
            at_offset_ = r == 0 ? 0 : (r - 1) % rows_per_block * width;
        }
        at_row_ = index;
    }
    void fresh(Block_Pool::Row& cells) { cells = Block_Pool::Row(width); }
    void drop_last_block() noexcept {
        if (blocks_.size() > 1)
            pool_->give_back(std::move(blocks_.back()));
        else
            pool_->give_back_first(std::move(blocks_.back()));
        blocks_.pop_back();
    }

    // Hands the statement back to the connection's cache and stops reading.
    void release() noexcept {
        if (owner_) {
            owner_->remove_result(this);
            if (lease_.statement) owner_->check_in(lease_);
        }
        lease_ = Statement_Lease{};
        owner_ = nullptr;
    }

    Connection_Core* owner_;
    Statement_Lease lease_;
    std::shared_ptr<Block_Pool> pool_;
    // The kept rows, from `base` on.
    std::vector<Row_Block> blocks_;
    // The current row's cells and the spare cells the backend reads the next row into.
    Block_Pool::Row current_;
    Block_Pool::Row fetched_;
    std::size_t current_index_ = npos;  // the row in current_
    std::size_t fetched_row_ = npos;    // the row in fetched_, when it still holds one
    // Where kept row at_row_ stands.
    std::size_t at_row_ = npos;
    std::size_t at_block_ = 0;
    std::size_t at_offset_ = 0;
};

void Connection_Core::open(const Db_Connect_Data& d) {
    close();
    pool = std::make_shared<Block_Pool>();
    data = d;
    has_data = true;
    began = false;  // a new connection has no transaction to end
    transaction_broken = false;
    kind = backend_for_driver(d.driver);
    try {
        switch (kind) {
            case Db_Backend_Kind::sqlite:
                backend_ = open_sqlite_backend(d);
                break;
            case Db_Backend_Kind::mariadb:
                backend_ = open_mariadb_backend(d);
                break;
            case Db_Backend_Kind::odbc:
                backend_ = open_odbc_backend(d);
                break;
            case Db_Backend_Kind::unsupported:
                throw Db_Error(Db_Error_Kind::unsupported_driver,
                               "The driver \"" + d.driver + "\" is not supported by this program");
        }
    } catch (const Db_Error& e) {
        throw Db_Error(e.kind(), without_secret(e.what(), d.password));
    }
    // A new connection reads the tables as they are now.
    checked_generation_ = schema_generation.load(std::memory_order_acquire);
}

void Connection_Core::close() noexcept {
    for (Result_Core* r : std::vector<Result_Core*>(results_)) r->detach();
    results_.clear();
    forget_recent();
    cache_.clear();
    backend_.reset();
    pool->close();
}

Backend_Connection& Connection_Core::backend() {
    if (!backend_) throw Db_Error(Db_Error_Kind::not_open, "The database connection is not open");
    return *backend_;
}

void Connection_Core::refuse_write_if_broken(std::string_view sql) const {
    if (transaction_broken && !only_reads(sql))
        throw Db_Error(Db_Error_Kind::transaction_failed,
                       "The transaction did not start or the database ended it: no statement that "
                       "writes runs before its end");
}

void Connection_Core::note_failure(const Db_Error& error) noexcept {
    if (!began || transaction_broken) return;
    bool ended = error.kind() == Db_Error_Kind::transaction_lost ||
                 error.kind() == Db_Error_Kind::server_gone;
    if (!ended && backend_) {
        try {
            ended = !backend_->in_transaction();
        } catch (...) {
            ended = true;
        }
    }
    transaction_broken = ended;
}

Statement_Lease Connection_Core::check_out(std::string_view sql) {
    Backend_Connection& b = backend();
    drain_if_needed();
    // Read before preparing: a change made while the text is prepared leaves it stale.
    const std::uint64_t generation = schema_generation.load(std::memory_order_acquire);
    const bool tables_changed = generation != checked_generation_;
    if (tables_changed) drop_stale(generation);
    Statement_Lease lease;
    const std::string* key = nullptr;
    if (Cache_Entry* entry = find_entry(sql, key)) {
        if (!entry->busy && entry->generation == generation) {
            entry->busy = true;
            lease.entry = entry;
            lease.key = key;
            lease.statement = entry->statement.get();
            lease.reused = true;
            return lease;
        }
    }
    try {
        lease.owned = b.prepare(std::string(sql));
    } catch (const Db_Error& e) {
        note_failure(e);
        throw;
    }
    lease.statement = lease.owned.get();
    lease.changes_schema = changes_schema(sql);
    lease.check_description = tables_changed && b.describes_at_preparation() && only_reads(sql);
    if (lease.changes_schema || cache_.contains(sql)) return lease;
    // Keep the new statement; when the cache is full, an idle one makes room.
    if (cache_.size() >= statement_cache_size) {
        const auto idle = std::find_if(cache_.begin(), cache_.end(),
                                       [](const auto& e) { return !e.second.busy; });
        if (idle == cache_.end()) return lease;
        forget_recent();
        cache_.erase(idle);
    }
    auto [it, added] = cache_.emplace(
        std::string(sql), Cache_Entry{std::move(lease.owned), true, generation, !only_reads(sql)});
    lease.entry = &it->second;
    lease.key = &it->first;
    return lease;
}

Cache_Entry* Connection_Core::find_entry(std::string_view sql, const std::string*& key) {
    for (const Recent& r : recent_)
        if (r.entry != nullptr && *r.key == sql) {
            key = r.key;
            return r.entry;
        }
    const auto it = cache_.find(sql);
    if (it == cache_.end()) return nullptr;
    recent_[recent_next_] = {&it->first, &it->second};
    recent_next_ = (recent_next_ + 1) % recent_.size();
    key = &it->first;
    return &it->second;
}

void Connection_Core::check_in(Statement_Lease& lease) noexcept {
    if (lease.statement) lease.statement->reset();
    if (lease.entry) {
        lease.entry->busy = false;
        // The schema changed while it was busy: it is not kept. Nor is a statement that writes
        // and answers rows: found stale by its next run, it would have written a row that it
        // could neither run again for nor answer, so each run prepares it anew.
        if (lease.entry->generation != schema_generation.load(std::memory_order_acquire) ||
            (lease.entry->writes && !lease.statement->columns()->empty())) {
            forget_recent();
            cache_.erase(cache_.find(*lease.key));
        }
    }
    lease = Statement_Lease{};
}

void Connection_Core::drop_stale(std::uint64_t generation) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.busy && it->second.generation != generation) {
            forget_recent();
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
    checked_generation_ = generation;
}

void Connection_Core::run(Statement_Lease& lease, std::string_view sql, const Db_Params& params,
                          bool values_stay) {
    try {
        lease.statement->values_stay = values_stay;
        lease.statement->execute(values_for(*lease.statement, params));
        if (lease.check_description) check_description(lease, sql, params);
        return;
    } catch (const Stale_Statement& e) {
        const bool again = lease.reused && (!e.ran() || only_reads(sql));
        // The stale statement is never used again.
        if (lease.entry) {
            lease.statement->reset();
            forget_recent();
            cache_.erase(cache_.find(*lease.key));
        }
        lease = Statement_Lease{};
        if (!again) throw;
    }
    lease = check_out(sql);
    lease.statement->values_stay = values_stay;
    lease.statement->execute(values_for(*lease.statement, params));
}

namespace {

bool same_columns(const std::vector<Column_Info>& a, const std::vector<Column_Info>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Column_Info& x, const Column_Info& y) {
                          return x.name == y.name && x.kind == y.kind && x.size == y.size;
                      });
}

}  // namespace

void Connection_Core::check_description(Statement_Lease& lease, std::string_view sql,
                                        const Db_Params& params) {
    // The run has brought the connection's view of the tables up to date: a preparation now
    // describes the result as it is.
    std::unique_ptr<Backend_Statement> again = backend().prepare(std::string(sql));
    const Column_List now = again->columns_before_run();
    if (!now || same_columns(*now, *lease.statement->columns())) return;
    lease.statement->reset();
    again->execute(values_for(*again, params));
    if (lease.entry) {
        lease.entry->statement = std::move(again);
        lease.statement = lease.entry->statement.get();
    } else {
        lease.owned = std::move(again);
        lease.statement = lease.owned.get();
    }
}

void Connection_Core::after_statement(const Statement_Lease& lease) {
    // Every connection's kept statements (this one's too) are prepared again before they run.
    if (lease.changes_schema) schema_generation.fetch_add(1, std::memory_order_acq_rel);
}

void Connection_Core::drain_results() {
    for (Result_Core* r : std::vector<Result_Core*>(results_)) r->keep_and_fetch_rest();
}

namespace {

// A value's name and a parameter's, ASCII case ignored: most are given as the statement writes
// them, and short ("P1"), so the bytes are compared in place first.
bool same_name(const std::string& given, const std::string& name) {
    const std::size_t size = name.size();
    if (given.size() != size) return false;
    std::size_t i = 0;
    while (i < size && given[i] == name[i]) ++i;
    return i == size || db_text::equal_ignoring_case(given, name);
}

// The first value given for a parameter name; throws when there is none.
const Db_Value& first_value_of(const Db_Params& params, const std::string& name,
                               std::size_t& place) {
    for (std::size_t k = 0; k < params.size(); ++k)
        if (same_name(params[k].name, name)) {
            place = k;
            return params[k].value;
        }
    throw Db_Error(Db_Error_Kind::parameter_missing, "No value for the parameter :" + name);
}

}  // namespace

bool fast_paths_on() { return fast_paths.load(std::memory_order_relaxed); }
void set_fast_paths(bool on) { fast_paths.store(on, std::memory_order_relaxed); }

void values_by_name(const std::vector<std::string>& names, const Db_Params& params,
                    std::vector<const Db_Value*>& out) {
    out.clear();
    out.reserve(names.size());
    std::size_t place = 0;
    if (params.size() <= 64) {
        for (const std::string& name : names) out.push_back(&first_value_of(params, name, place));
        return;
    }
    // Many values (a multi-row batch binds thousands): each name is found through an index of
    // the first value of every name, so the binding stays linear in the number of values.
    std::unordered_map<std::string, std::size_t> first;
    first.reserve(params.size());
    for (std::size_t k = 0; k < params.size(); ++k)
        first.emplace(db_text::upper(params[k].name), k);
    for (const std::string& name : names) {
        const auto found = first.find(db_text::upper(name));
        if (found == first.end())
            throw Db_Error(Db_Error_Kind::parameter_missing, "No value for the parameter :" + name);
        out.push_back(&params[found->second].value);
    }
}

bool values_by_places(const std::vector<std::string>& names, bool distinct, const Db_Params& params,
                      std::vector<std::size_t>& places, std::vector<const Db_Value*>& out) {
    // A statement run again usually gets its values in the same places as before: each place is
    // tried first. When every name (all distinct) takes a place of its own and no value is left
    // over, no name has two values, so each value found is the first of its name.
    const std::size_t n = names.size();
    if (n != params.size() || n > 64 || !distinct) return false;
    out.clear();
    out.reserve(n);
    places.resize(n, 0);
    std::uint64_t taken = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t& k = places[i];
        if (k >= n || !same_name(params[k].name, names[i])) first_value_of(params, names[i], k);
        const std::uint64_t bit = std::uint64_t{1} << k;
        if ((taken & bit) != 0) return false;
        taken |= bit;
        out.push_back(&params[k].value);
    }
    return true;
}

const std::vector<const Db_Value*>& Connection_Core::values_for(const Backend_Statement& statement,
                                                                const Db_Params& params) {
    const auto& names = statement.parameter_names();
    if (!fast_paths_on() ||
        !values_by_places(names, names.size() <= 64 && statement.parameter_names_distinct(), params,
                          statement.value_places(), values_))
        values_by_name(names, params, values_);
    return values_;
}

// ---- Db_Result ----

Db_Result::Db_Result(std::unique_ptr<Result_Core> core) : core_(std::move(core)) {}
Db_Result::~Db_Result() = default;

const std::vector<Column_Info>& Db_Result::columns() const { return *core_->columns; }

int Db_Result::column_index(std::string_view name) const {
    const std::vector<Column_Info>& columns = *core_->columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (db_text::equal_ignoring_case(columns[i].name, name)) return static_cast<int>(i);
    return -1;
}

void Db_Result::first() {
    Result_Core& c = *core_;
    const bool any = c.has_row(0);
    c.move_to(0);
    c.bof = true;
    c.eof = !any;
}

void Db_Result::last() {
    Result_Core& c = *core_;
    c.fetch_rest();
    c.move_to(c.rows == 0 ? 0 : c.rows - 1);
    c.eof = true;
    c.bof = c.rows == 0;
}

void Db_Result::next() {
    Result_Core& c = *core_;
    if (c.has_row(c.pos + 1)) {
        c.move_to(c.pos + 1);
        c.bof = false;
        c.eof = false;
    } else {
        c.eof = true;
        if (c.rows > 0) c.bof = false;
    }
}

void Db_Result::prior() {
    Result_Core& c = *core_;
    if (c.pos > 0 && c.rows > 0) {
        c.move_to(c.pos - 1);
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

bool Db_Result::forward_only() const { return core_->forward_only; }

std::size_t Db_Result::record_count() {
    core_->keep_and_fetch_rest();
    return core_->rows;
}

void Db_Result::fetch_all() { core_->keep_and_fetch_rest(); }
std::size_t Db_Result::rows_fetched() const { return core_->rows; }
std::size_t Db_Result::bookmark() const { return core_->pos; }
bool Db_Result::bookmark_valid(std::size_t bookmark) {
    // Forward only, checking must not read on past the current row.
    if (core_->forward_only) return core_->keeps_row(bookmark);
    return core_->has_row(bookmark);
}

bool Db_Result::go_to_bookmark(std::size_t bookmark) {
    Result_Core& c = *core_;
    if (bookmark < c.base || !c.has_row(bookmark)) return false;
    c.move_to(bookmark);
    c.eof = false;
    c.bof = false;
    return true;
}

const Db_Value& Db_Result::value(std::size_t column) const {
    const Result_Core& c = *core_;
    return column < c.width && c.row ? c.row[column] : null_value();
}

const Db_Value& Db_Result::value(std::string_view column_name) const {
    const int i = column_index(column_name);
    return i < 0 ? null_value() : value(static_cast<std::size_t>(i));
}

// ---- Db_Connection ----

Db_Connection::Db_Connection() : core_(std::make_unique<Connection_Core>()) {}
Db_Connection::~Db_Connection() = default;

void Db_Connection::open(const Db_Connect_Data& data) { core_->open(data); }

void Db_Connection::reconnect() {
    if (!core_->has_data)
        throw Db_Error(Db_Error_Kind::not_open, "The connection was never opened");
    const Db_Connect_Data data = core_->data;
    core_->open(data);
}

void Db_Connection::close() { core_->close(); }

bool Db_Connection::connected() const {
    try {
        core_->backend();
        return true;
    } catch (const Db_Error&) {
        return false;
    }
}

Db_Backend_Kind Db_Connection::backend_kind() const { return core_->kind; }
const std::string& Db_Connection::driver() const { return core_->data.driver; }

std::unique_ptr<Db_Result> Db_Connection::open_query(std::string_view sql, const Db_Params& params,
                                                     Db_Read read) {
    core_->refuse_write_if_broken(sql);
    Statement_Lease lease = core_->check_out(sql);
    try {
        core_->run(lease, sql, params);
    } catch (const Db_Error& e) {
        core_->note_failure(e);
        core_->check_in(lease);
        throw;
    } catch (...) {
        core_->check_in(lease);
        throw;
    }
    core_->after_statement(lease);
    auto result = std::make_unique<Result_Core>(core_.get(), std::move(lease), core_->pool,
                                                read == Db_Read::forward_only);
    auto out = std::make_unique<Db_Result>(std::move(result));
    out->first();
    return out;
}

bool Db_Connection::has_row(std::string_view sql, const Db_Params& params) {
    // The values stay until the statement is checked in.
    return core_->run_and_check_in(
        sql, params, true, [](Backend_Statement& statement) { return statement.gives_row(); });
}

long long Db_Connection::execute(std::string_view sql, const Db_Params& params) {
    return core_->run_and_check_in(
        sql, params, false, [](Backend_Statement& statement) { return statement.affected_rows(); });
}

void Db_Connection::begin() {
    Backend_Connection& b = core_->backend();
    if (b.in_transaction())
        throw Db_Error(Db_Error_Kind::transaction_failed, "A transaction is already running");
    try {
        core_->drain_if_needed();
        b.begin();
    } catch (...) {
        core_->transaction_broken = true;
        throw;
    }
    core_->began = true;
}

void Db_Connection::commit() {
    core_->began = false;
    core_->transaction_broken = false;
    Backend_Connection& b = core_->backend();
    core_->drain_results();
    b.commit();
}

void Db_Connection::rollback() {
    core_->began = false;
    core_->transaction_broken = false;
    Backend_Connection& b = core_->backend();
    core_->drain_results();
    b.rollback();
}

bool Db_Connection::in_transaction() const {
    try {
        return core_->backend().in_transaction();
    } catch (const Db_Error&) {
        return false;
    }
}

bool Db_Connection::transaction_broken() const { return core_->transaction_broken; }

bool Db_Connection::single_read_only_select(std::string_view sql) {
    if (db_text::first_word(sql) != "SELECT") return false;
    Backend_Connection& b = core_->backend();
    core_->drain_if_needed();
    return b.prepare(std::string(sql))->single_read_only_query();
}

std::vector<std::string> Db_Connection::tables() {
    Backend_Connection& b = core_->backend();
    core_->drain_if_needed();
    return b.tables();
}

std::vector<Table_Column> Db_Connection::table_columns(std::string_view table) {
    Backend_Connection& b = core_->backend();
    core_->drain_if_needed();
    return b.table_columns(std::string(table));
}

// ---- shared helper of the backends ----

std::vector<std::vector<Db_Value>> read_all_rows(Backend_Connection& connection,
                                                 const std::string& sql,
                                                 const std::vector<Db_Value>& values) {
    auto statement = connection.prepare(sql);
    std::vector<const Db_Value*> pointers;
    for (const Db_Value& v : values) pointers.push_back(&v);
    statement->execute(pointers);
    return fetch_all_rows(*statement);
}

std::vector<std::vector<Db_Value>> fetch_all_rows(Backend_Statement& statement) {
    std::vector<std::vector<Db_Value>> rows;
    std::vector<Db_Value> row(statement.columns()->size());
    while (statement.fetch(row.data(), row.size())) rows.push_back(row);
    return rows;
}

}  // namespace qzv::plat
