// The cursor of the paged search grid: the records of its result in the grid's order, read
// either from the grid's own query (positions are its row indexes) or from a boundary in both
// directions: the records from the boundary on by one query in the grid's order, and the records
// before it by a second query in the reverse order, opened only when a step first crosses the
// boundary backward. Read together they are the same records in the same order, so a jump or the
// bottom reads the window at the boundary without stepping through every record before it.
// Moves, positions and the before-first and after-last flags behave as the query's own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/query.h"

namespace qzv {

class O_Search_Cursor {
public:
    // Reads the grid's query (not owned; none for no records); positions are its row indexes.
    void Read_Query(O_Query* query);
    // Reads from a boundary: `after` opened on the records from it on (none: no record follows
    // it), `before` the records before it in reverse order, opened for `session_id` on first
    // need (none: no record precedes it). The cursor stands on the first record after the
    // boundary, else on the last one before it.
    void Read_Split(std::unique_ptr<O_Query> after, std::unique_ptr<O_Query> before,
                    std::string_view session_id);
    bool Is_Split() const { return f_split; }

    bool Active() const;
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const;
    bool Bof() const;

    // Positions of the cursor's records, as the query's own locations hold them.
    void assign_Bookmark(O_Rec_Location& location, bool with_fields) const;
    bool Bookmarkvalid(const O_Rec_Location& location);
    void GoToBookMark(const O_Rec_Location& location);
    // The fields of the current record (none when the cursor has no record).
    std::unique_ptr<O_Flds> Row_To_Flds() const;
    std::unique_ptr<O_Fld> Fld_is_Exist(std::string_view name) const;

private:
    enum class Side { after, before };
    O_Query* Query_Of(Side side);
    const O_Query* Current() const;
    // Whether the side has its row `index` (reading on as far as needed).
    bool Has(Side side, std::size_t index);
    void Go(Side side, std::size_t index);
    bool Position_Of(std::int64_t bookmark, Side& side, std::size_t& index) const;
    // The flags after a move that found no record in its direction.
    void Stop(bool forward);

    bool f_split = false;
    O_Query* f_after = nullptr;
    std::unique_ptr<O_Query> f_own_after;
    std::unique_ptr<O_Query> f_before;
    bool f_before_opened = false;
    std::string f_session_id;
    Side f_side = Side::after;
    std::size_t f_index = 0;
    bool f_eof = true;
    bool f_bof = true;
    O_Rec_Location f_scratch;
};

}  // namespace qzv
