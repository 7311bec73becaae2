// The search grid's cursor: the grid's query as it is, or the records on both sides of a
// boundary read by two queries, one forward from the boundary and one backward from it.
#include "ui/grids/search_cursor.h"

namespace qzv {

namespace {

// Positions of a split: the records from the boundary on count up from here, the records before
// it count down from one below. Far above the row index of any result, so a position of the
// grid's own query is never taken for one of a split.
constexpr std::int64_t Split_Base = std::int64_t{1} << 40;

}  // namespace

void O_Search_Cursor::Read_Query(O_Query* query) {
    f_split = false;
    f_after = query;
    f_own_after.reset();
    f_before.reset();
    f_before_opened = false;
}

void O_Search_Cursor::Read_Split(std::unique_ptr<O_Query> after, std::unique_ptr<O_Query> before,
                                 std::string_view session_id) {
    f_split = true;
    f_own_after = std::move(after);
    f_after = f_own_after.get();
    f_before = std::move(before);
    f_before_opened = false;
    f_session_id = std::string(session_id);
    f_eof = f_bof = true;
    if (Has(Side::after, 0))
        Go(Side::after, 0);
    else if (Has(Side::before, 0))
        Go(Side::before, 0);
}

O_Query* O_Search_Cursor::Query_Of(Side side) {
    if (side == Side::after) return f_after;
    if (f_before && !f_before_opened) {
        f_before_opened = true;
        // An open error is logged by the query; the side then has no records.
        f_before->Open_Query(f_session_id);
    }
    return f_before.get();
}

const O_Query* O_Search_Cursor::Current() const {
    return f_side == Side::after ? f_after : f_before.get();
}

bool O_Search_Cursor::Has(Side side, std::size_t index) {
    O_Query* query = Query_Of(side);
    if (query == nullptr || !query->Active()) return false;
    f_scratch.bookmark = static_cast<std::int64_t>(index);
    return query->Bookmarkvalid(f_scratch);
}

void O_Search_Cursor::Go(Side side, std::size_t index) {
    f_scratch.bookmark = static_cast<std::int64_t>(index);
    Query_Of(side)->GoToBookMark(f_scratch);
    f_side = side;
    f_index = index;
    f_eof = f_bof = false;
}

bool O_Search_Cursor::Position_Of(std::int64_t bookmark, Side& side, std::size_t& index) const {
    if (bookmark < 0) return false;
    if (bookmark >= Split_Base) {
        side = Side::after;
        index = static_cast<std::size_t>(bookmark - Split_Base);
    } else {
        side = Side::before;
        index = static_cast<std::size_t>(Split_Base - 1 - bookmark);
    }
    return true;
}

void O_Search_Cursor::Stop(bool forward) {
    // As the query's own: the cursor stays on its record and only the flag of the direction
    // is raised. Its query may have read on looking for the next record: it goes back to it.
    Go(f_side, f_index);
    f_eof = forward;
    f_bof = !forward;
}

bool O_Search_Cursor::Active() const {
    return f_split || (f_after != nullptr && f_after->Active());
}

bool O_Search_Cursor::Eof() const {
    if (!f_split) return f_after == nullptr || f_after->Eof();
    return f_eof;
}

bool O_Search_Cursor::Bof() const {
    if (!f_split) return f_after == nullptr || f_after->Bof();
    return f_bof;
}

void O_Search_Cursor::First() {
    if (!f_split) {
        if (f_after != nullptr) f_after->First();
        return;
    }
    if (f_eof && f_bof) return;
    if (Has(Side::before, 0)) {
        // The earliest record is the last one the backward query reads.
        f_before->Last();
        O_Rec_Location last;
        f_before->assign_Bookmark(last, false);
        Go(Side::before, static_cast<std::size_t>(last.bookmark));
    } else {
        Go(Side::after, 0);
    }
    f_bof = true;
}

void O_Search_Cursor::Last() {
    if (!f_split) {
        if (f_after != nullptr) f_after->Last();
        return;
    }
    if (f_eof && f_bof) return;
    if (Has(Side::after, 0)) {
        f_after->Last();
        O_Rec_Location last;
        f_after->assign_Bookmark(last, false);
        Go(Side::after, static_cast<std::size_t>(last.bookmark));
    } else {
        Go(Side::before, 0);
    }
    f_eof = true;
}

void O_Search_Cursor::Next() {
    if (!f_split) {
        if (f_after != nullptr) f_after->Next();
        return;
    }
    if (f_eof && f_bof) return;
    if (f_side == Side::before && f_index > 0)
        Go(Side::before, f_index - 1);
    else if (f_side == Side::before && Has(Side::after, 0))
        Go(Side::after, 0);
    else if (f_side == Side::after && Has(Side::after, f_index + 1))
        Go(Side::after, f_index + 1);
    else
        Stop(true);
}

void O_Search_Cursor::Prior() {
    if (!f_split) {
        if (f_after != nullptr) f_after->Prior();
        return;
    }
    if (f_eof && f_bof) return;
    if (f_side == Side::after && f_index > 0)
        Go(Side::after, f_index - 1);
    else if (f_side == Side::after && Has(Side::before, 0))
        Go(Side::before, 0);
    else if (f_side == Side::before && Has(Side::before, f_index + 1))
        Go(Side::before, f_index + 1);
    else
        Stop(false);
}

void O_Search_Cursor::assign_Bookmark(O_Rec_Location& location, bool with_fields) const {
    if (!f_split) {
        if (f_after != nullptr) f_after->assign_Bookmark(location, with_fields);
        return;
    }
    if (f_eof && f_bof) return;
    const auto index = static_cast<std::int64_t>(f_index);
    location.bookmark = f_side == Side::after ? Split_Base + index : Split_Base - 1 - index;
    if (with_fields) Current()->fill_Flds(*location.f_flds);
}

bool O_Search_Cursor::Bookmarkvalid(const O_Rec_Location& location) {
    if (!f_split) return f_after != nullptr && f_after->Bookmarkvalid(location);
    Side side = Side::after;
    std::size_t index = 0;
    return Position_Of(location.bookmark, side, index) && Has(side, index);
}

void O_Search_Cursor::GoToBookMark(const O_Rec_Location& location) {
    if (!f_split) {
        if (f_after != nullptr) f_after->GoToBookMark(location);
        return;
    }
    Side side = Side::after;
    std::size_t index = 0;
    if (Position_Of(location.bookmark, side, index) && Has(side, index)) Go(side, index);
}

std::unique_ptr<O_Flds> O_Search_Cursor::Row_To_Flds() const {
    const O_Query* query = Current();
    return query != nullptr ? query->Row_To_Flds() : std::make_unique<O_Flds>();
}

std::unique_ptr<O_Fld> O_Search_Cursor::Fld_is_Exist(std::string_view name) const {
    const O_Query* query = Current();
    return query != nullptr ? query->Fld_is_Exist(name) : nullptr;
}

}  // namespace qzv
