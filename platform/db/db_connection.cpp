// The engine's shared logic over the backends: opening by driver, the prepared-statement cache,
// parameter binding by name, and the row buffer behind result navigation and bookmarks.
#include "platform/db/db_connection.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

namespace {

constexpr std::size_t statement_cache_size = 32;

// Finished results leave their row blocks for the next results of their connection, except in
// the sanitizer build: there every block is freed, so that a value read through a pointer kept
// past its result is reported.
#ifdef QZV_NO_POOLS
constexpr bool keeps_row_blocks = false;
#else
constexpr bool keeps_row_blocks = true;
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
};

}  // namespace

// ---- Row blocks ----

// Blocks of row cells that a connection's finished results leave for its next results, so that
// reading a result again writes into cells (and text buffers) that exist already instead of
// allocating, filling and freeing fresh memory each time.
class Block_Pool {
public:
    using Block = std::vector<Db_Value>;
    // Cells of every pooled block (about 96 KB).
    static constexpr std::size_t block_cells = 2048;
    // What the pool keeps at most: cells and their text buffers, per connection.
    static constexpr std::size_t max_kept_bytes = std::size_t{32} << 20;
    // A text buffer larger than this is freed rather than kept in a pooled cell.
    static constexpr std::size_t max_kept_text = 256;

    Block take() {
        if (!keeps_row_blocks || free_.empty()) return Block(block_cells);
        Kept kept = std::move(free_.back());
        free_.pop_back();
        kept_bytes_ -= kept.bytes;
        return std::move(kept.block);
    }

    // What a block holds (its cells and their text buffers), or nullopt when a buffer is larger
    // than max_kept_text (giving the block back then frees it).
    static std::optional<std::size_t> measure(const Block& block) noexcept {
        std::size_t bytes = block.size() * sizeof(Db_Value);
        for (const Db_Value& cell : block) {
            const std::size_t b = buffer_bytes(cell);
            if (b > max_kept_text) return std::nullopt;
            bytes += b;
        }
        return bytes;
    }

    // Keeps a block for the next results. `measured` is what measure() answered for it, when
    // the caller measured it while its cells were still in the cache; otherwise the block is
    // gone through here.
    void give_back(Block&& block, std::optional<std::size_t> measured = std::nullopt) noexcept {
        if (!keeps_row_blocks || closed_ || block.size() != block_cells) return;
        std::size_t bytes = 0;
        if (measured) {
            bytes = *measured;
        } else {
            // One pass: large buffers are freed, the rest is counted.
            bytes = block.size() * sizeof(Db_Value);
            for (Db_Value& cell : block) {
                cell.release_large(max_kept_text);
                bytes += buffer_bytes(cell);
            }
        }
        if (kept_bytes_ + bytes > max_kept_bytes) return;
        try {
            free_.push_back({std::move(block), bytes});
            kept_bytes_ += bytes;
        } catch (...) {
        }
    }

    // The block of a result's first row (one row): the last one given back is used again, so
    // that a read by key allocates nothing for its row.
    Block take_first(std::size_t width) {
        Block block = std::move(first_);
        first_ = Block();
        block.resize(width);
        return block;
    }
    void give_back_first(Block&& block) noexcept {
        if (!keeps_row_blocks || closed_ || block.size() > max_first_cells) return;
        for (Db_Value& cell : block) cell.release_large(max_kept_text);
        first_ = std::move(block);
    }

    // The connection closed: nothing more is kept.
    void close() noexcept {
        closed_ = true;
        free_.clear();
        first_ = Block();
        kept_bytes_ = 0;
    }

private:
    // The heap buffer of a text or blob cell (a short one lives in the cell itself).
    static std::size_t buffer_bytes(const Db_Value& cell) noexcept {
        if (const auto* s = std::get_if<std::string>(&cell.data()); s && s->capacity() > 15)
            return s->capacity();
        if (const auto* b = std::get_if<Db_Blob>(&cell.data()); b && b->bytes.capacity() > 15)
            return b->bytes.capacity();
        return 0;
    }

    struct Kept {
        Block block;
        std::size_t bytes = 0;
    };
    static constexpr std::size_t max_first_cells = 256;
    std::vector<Kept> free_;
    Block first_;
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
    // only when it did not run yet).
    void run(Statement_Lease& lease, std::string_view sql, const Db_Params& params);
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

    Db_Connect_Data data;
    bool has_data = false;
    Db_Backend_Kind kind = Db_Backend_Kind::unsupported;
    // Shared with the results, which may outlive the connection.
    std::shared_ptr<Block_Pool> pool = std::make_shared<Block_Pool>();

private:
    // Drops the kept statements prepared before the schema generation `generation`.
    void drop_stale(std::uint64_t generation);
    // Runs the text once more on a new preparation when it describes other columns than the run.
    void check_description(Statement_Lease& lease, std::string_view sql, const Db_Params& params);

    std::unique_ptr<Backend_Connection> backend_;
    std::unordered_map<std::string, Cache_Entry, Text_Hash, std::equal_to<>> cache_;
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
        columns = lease_.statement->columns();
        width = columns->size();
        rows_per_block = width <= Block_Pool::block_cells
                             ? Block_Pool::block_cells / std::max<std::size_t>(1, width)
                             : 1;
        if (width == 0)
            release();
        else
            owner_->add_result(this);
    }
    ~Result_Core() {
        release();
        if (!blocks.empty()) pool_->give_back_first(std::move(blocks[0]));
        for (std::size_t i = 1; i < blocks.size(); ++i)
            pool_->give_back(std::move(blocks[i]),
                             i - 1 < measured.size() ? measured[i - 1] : std::nullopt);
    }

    // Reads one more row from the backend; false at the end of the result.
    bool fetch_one() {
        if (!lease_.statement) return false;
        // Forward only, the next row takes the place of the current one.
        if (forward_only && !keep_rest && blocks.size() == 1) {
            if (keeps_row_blocks) return fetch_into(blocks[0].data(), false);
            // The sanitizer build reads the row into new cells and frees the current row's, so
            // that a value held past its row is reported; without a next row the current stays.
            Block_Pool::Block current(width);
            std::swap(current, blocks[0]);
            bool got = false;
            try {
                got = fetch_into(blocks[0].data(), false);
            } catch (...) {
                std::swap(current, blocks[0]);
                throw;
            }
            if (!got)
                std::swap(current, blocks[0]);
            else if (row)
                row = blocks[0].data();  // as when the cells are written over
            return got;
        }
        // The next row goes after the last one read, or at the start of a new block.
        const bool new_block = blocks.empty() || fill == block_size(blocks.size() - 1);
        if (new_block) blocks.push_back(blocks.empty() ? pool_->take_first(width) : take_block());
        const std::size_t at = new_block ? 0 : fill;
        if (!fetch_into(blocks.back().data() + at, new_block)) return false;
        fill = at + width;
        if (keeps_row_blocks && fill == block_size(blocks.size() - 1)) measure_full_block();
        return true;
    }
    void fetch_rest() {
        while (fetch_one()) {
        }
    }
    // Reads every remaining row and keeps it (a forward-only result keeps its current row too).
    void keep_and_fetch_rest() {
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
    // Rows from `base` on are kept (0 unless the result is read forward only), in blocks, so that
    // reading on never moves the rows read. The first kept row has a block of its own: a read of
    // one row (by key) buffers just that row.
    std::size_t base = 0;
    bool keep_rest = false;
    std::size_t rows_per_block = 1;
    std::size_t block_size(std::size_t block) const {
        return block == 0 ? width : rows_per_block * width;
    }
    std::vector<Block_Pool::Block> blocks;
    // Where the next row read goes in the last block.
    std::size_t fill = 0;
    // What the full blocks hold (of blocks[1] on), measured as each was filled, while its cells
    // were still in the cache, so that giving the blocks back needs no pass over cold memory.
    std::vector<std::optional<std::size_t>> measured;
    std::size_t rows = 0;
    std::size_t pos = 0;
    // The cells of the current row, at `at_offset` in blocks[at_block]. Blocks never change
    // size, so reading on leaves this pointer valid.
    const Db_Value* row = nullptr;
    std::size_t at_block = 0;
    std::size_t at_offset = 0;
    void move_to(std::size_t index) {
        if (index < base)
            throw Db_Error(Db_Error_Kind::forward_only,
                           "The result is read forward only: an earlier row is gone");
        if (index >= rows) {
            pos = index;
            row = nullptr;
            return;
        }
        // A move to the next or previous row steps from the current one; any other is worked
        // out from the row's number.
        const bool from_current = row && pos >= base;
        if (from_current && index == pos + 1) {
            at_offset += width;
            if (at_offset == block_size(at_block)) {
                ++at_block;
                at_offset = 0;
            }
        } else if (from_current && index + 1 == pos) {
            if (at_offset == 0) at_offset = block_size(--at_block);
            at_offset -= width;
        } else {
            const std::size_t r = index - base;
            at_block = r == 0 ? 0 : 1 + (r - 1) / rows_per_block;
            at_offset = r == 0 ? 0 : (r - 1) % rows_per_block * width;
        }
        pos = index;
        row = &blocks[at_block][at_offset];
    }
    bool eof = true;
    bool bof = true;

private:
    // Reads the next row into `cells`; the row replaces the current one when the cells are its.
    bool fetch_into(Db_Value* cells, bool new_block) {
        const bool replaces =
            rows > 0 && cells == blocks[0].data() && blocks.size() == 1 && base + 1 == rows;
        bool got = false;
        try {
            got = lease_.statement->fetch(cells, width);
        } catch (...) {
            if (new_block) drop_last_block();
            release();
            throw;
        }
        if (!got) {
            if (new_block) drop_last_block();
            release();
            return false;
        }
        if (replaces) base = rows;
        ++rows;
        return true;
    }
    // The last block has just been filled.
    void measure_full_block() noexcept {
        const std::size_t block = blocks.size() - 1;
        if (block == 0 || block - 1 != measured.size() ||
            blocks[block].size() != Block_Pool::block_cells)
            return;
        try {
            measured.push_back(Block_Pool::measure(blocks[block]));
        } catch (...) {
        }
    }
    Block_Pool::Block take_block() {
        if (width > Block_Pool::block_cells) return Block_Pool::Block(width);
        return pool_->take();
    }
    void drop_last_block() noexcept {
        if (blocks.size() > 1)
            pool_->give_back(std::move(blocks.back()));
        else
            pool_->give_back_first(std::move(blocks.back()));
        blocks.pop_back();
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
};

void Connection_Core::open(const Db_Connect_Data& d) {
    close();
    pool = std::make_shared<Block_Pool>();
    data = d;
    has_data = true;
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
    cache_.clear();
    backend_.reset();
    pool->close();
}

Backend_Connection& Connection_Core::backend() {
    if (!backend_) throw Db_Error(Db_Error_Kind::not_open, "The database connection is not open");
    return *backend_;
}

Statement_Lease Connection_Core::check_out(std::string_view sql) {
    Backend_Connection& b = backend();
    drain_if_needed();
    // Read before preparing: a change made while the text is prepared leaves it stale.
    const std::uint64_t generation = schema_generation.load(std::memory_order_acquire);
    const bool tables_changed = generation != checked_generation_;
    if (tables_changed) drop_stale(generation);
    Statement_Lease lease;
    if (auto it = cache_.find(sql); it != cache_.end()) {
        if (!it->second.busy && it->second.generation == generation) {
            it->second.busy = true;
            lease.entry = &it->second;
            lease.key = &it->first;
            lease.statement = it->second.statement.get();
            lease.reused = true;
            return lease;
        }
    }
    lease.owned = b.prepare(std::string(sql));
    lease.statement = lease.owned.get();
    lease.changes_schema = changes_schema(sql);
    lease.check_description = tables_changed && b.describes_at_preparation() && only_reads(sql);
    if (lease.changes_schema || cache_.contains(sql)) return lease;
    // Keep the new statement; when the cache is full, an idle one makes room.
    if (cache_.size() >= statement_cache_size) {
        const auto idle = std::find_if(cache_.begin(), cache_.end(),
                                       [](const auto& e) { return !e.second.busy; });
        if (idle == cache_.end()) return lease;
        cache_.erase(idle);
    }
    auto [it, added] =
        cache_.emplace(std::string(sql), Cache_Entry{std::move(lease.owned), true, generation});
    lease.entry = &it->second;
    lease.key = &it->first;
    return lease;
}

void Connection_Core::check_in(Statement_Lease& lease) noexcept {
    if (lease.statement) lease.statement->reset();
    if (lease.entry) {
        lease.entry->busy = false;
        // The schema changed while it was busy: it is not kept.
        if (lease.entry->generation != schema_generation.load(std::memory_order_acquire))
            cache_.erase(cache_.find(*lease.key));
    }
    lease = Statement_Lease{};
}

void Connection_Core::drop_stale(std::uint64_t generation) {
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (!it->second.busy && it->second.generation != generation)
            it = cache_.erase(it);
        else
            ++it;
    }
    checked_generation_ = generation;
}

void Connection_Core::run(Statement_Lease& lease, std::string_view sql, const Db_Params& params) {
    try {
        lease.statement->execute(values_for(*lease.statement, params));
        if (lease.check_description) check_description(lease, sql, params);
        return;
    } catch (const Stale_Statement& e) {
        const bool again = lease.reused && (!e.ran() || only_reads(sql));
        // The stale statement is never used again.
        if (lease.entry) {
            lease.statement->reset();
            cache_.erase(cache_.find(*lease.key));
        }
        lease = Statement_Lease{};
        if (!again) throw;
    }
    lease = check_out(sql);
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

// The first value given for a parameter name; throws when there is none.
const Db_Value& first_value_of(const Db_Params& params, const std::string& name,
                               std::size_t& place) {
    for (std::size_t k = 0; k < params.size(); ++k)
        if (db_text::equal_ignoring_case(params[k].name, name)) {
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
    for (const std::string& name : names) out.push_back(&first_value_of(params, name, place));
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
        if (k >= n || !db_text::equal_ignoring_case(params[k].name, names[i]))
            first_value_of(params, names[i], k);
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
    Statement_Lease lease = core_->check_out(sql);
    try {
        core_->run(lease, sql, params);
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

long long Db_Connection::execute(std::string_view sql, const Db_Params& params) {
    Statement_Lease lease = core_->check_out(sql);
    long long affected = 0;
    try {
        core_->run(lease, sql, params);
        affected = lease.statement->affected_rows();
    } catch (...) {
        core_->check_in(lease);
        throw;
    }
    core_->after_statement(lease);
    core_->check_in(lease);
    return affected;
}

void Db_Connection::begin() {
    Backend_Connection& b = core_->backend();
    if (b.in_transaction())
        throw Db_Error(Db_Error_Kind::transaction_failed, "A transaction is already running");
    core_->drain_if_needed();
    b.begin();
}

void Db_Connection::commit() {
    Backend_Connection& b = core_->backend();
    core_->drain_results();
    b.commit();
}

void Db_Connection::rollback() {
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
