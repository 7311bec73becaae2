// Query rows: record locations, row states and the field conversions of query results.
#include "data/query_rows.h"

#include <cmath>
#include <exception>
#include <typeinfo>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/kept_statements.h"

namespace qzv {

// ---- O_Rec_Location

O_Rec_Location::O_Rec_Location() : f_flds(std::make_unique<O_Flds>()) {}
O_Rec_Location::~O_Rec_Location() = default;

void O_Rec_Location::init() {
    f_row_no = -1;
    bookmark = -1;
}

void o_rec_location_list::Delete_free(int i) {
    // An index outside the list is ignored, so a caller may pass -1 for "no row" without a test of
    // its own.
    if (i < 0 || i >= count()) return;
    delete_free(i);
}

// ---- T_Stored_Flds

namespace {

// A text's length as kept before it: one byte below 255, else 255 and four bytes.
constexpr unsigned char long_text_mark = 255;

}  // namespace

// Appends the length, then the bytes, to the one string that Any_Of walks. "abc" is kept as 3 and
// its three bytes; a text of 300 bytes as 255, then 44, 1, 0, 0 (lowest byte first, 1 * 256 + 44),
// then its bytes. Any change of this layout must be made in Any_Of too.
void T_Stored_Flds::Add_Text(std::string_view text) {
    if (text.size() < long_text_mark) {
        f_texts += static_cast<char>(text.size());
    } else {
        const auto size = static_cast<std::uint32_t>(text.size());
        f_texts += static_cast<char>(long_text_mark);
        for (int shift = 0; shift < 32; shift += 8) f_texts += static_cast<char>(size >> shift);
    }
    f_texts += text;
}

// Walks names and texts in step, `at` standing on a length at the start of each round. Names and
// texts are matched by position alone, so Add_Text must have been called in the order of the
// names.
bool T_Stored_Flds::Any_Of(
    const std::function<bool(const std::string& name, std::string_view text)>& visit) const {
    std::size_t at = 0;
    for (const std::string& name : *f_names) {
        // With fewer texts than names the walk ends here and the remaining names are not visited.
        // An empty text still has its length byte 0, so it is visited, even as the last one.
        if (at >= f_texts.size()) break;
        // The cast to unsigned char matters where char is signed: a length byte of 200 would
        // otherwise turn negative and become a huge size.
        std::size_t size = static_cast<unsigned char>(f_texts[at++]);
        if (size == long_text_mark) {
            std::uint32_t long_size = 0;
            for (int shift = 0; shift < 32; shift += 8)
                long_size |= static_cast<std::uint32_t>(static_cast<unsigned char>(f_texts[at++]))
                             << shift;
            size = long_size;
        }
        // The view points into f_texts and is not a copy; a visitor that needs the text later must
        // copy it.
        if (visit(name, std::string_view(f_texts).substr(at, size))) return true;
        at += size;
    }
    return false;
}

// ---- O_Row_Info

O_Row_Info::O_Row_Info() = default;
O_Row_Info::~O_Row_Info() = default;

O_Rec_Location& O_Row_Info::Location() {
    if (!fLocation) fLocation = std::make_unique<O_Rec_Location>();
    return *fLocation;
}

// Differs from a newly constructed row, whose FChanged starts as Logic_True. The location object
// is reset in place rather than freed, so a reference obtained from Location() stays valid.
void O_Row_Info::init() {
    FActive = Logic_True;
    FChanged = Logic_False;
    FExist = Logic_False;
    FDeleted = Logic_False;
    FSecured = Logic_False;
    if (fLocation) fLocation->init();
    FBuffer.reset();
    FRow_Key.clear();
    FStored.reset();
}

// The key is emptied only on the change from existing to not existing; a key given to a row that
// already does not exist stays. init writes FExist directly and therefore clears the key itself.
void O_Row_Info::set_Exist(T_Logic exist) {
    if (exist == FExist) return;
    FExist = exist;
    if (exist == Logic_False) FRow_Key.clear();
}

// The key, buffer, stored fields and location of the other row are not taken over. Going through
// set_Exist means that a target which existed loses its own key when the other row does not exist.
void O_Row_Info::Assign(const O_Row_Info& other) {
    FActive = other.FActive;
    FChanged = other.FChanged;
    set_Exist(other.FExist);
    FDeleted = other.FDeleted;
    FSecured = other.FSecured;
}

O_Rows_Info::~O_Rows_Info() { clear_data(); }

// The list takes ownership; the returned pointer is only borrowed, and the caller must not free
// it.
O_Row_Info* O_Rows_Info::Insert_New(int i) {
    auto info = std::make_unique<O_Row_Info>();
    O_Row_Info* made = info.get();
    insert_made(i, info.release());
    return made;
}

O_Row_Info* O_Rows_Info::Add_New() {
    auto info = std::make_unique<O_Row_Info>();
    O_Row_Info* made = info.get();
    add_made(info.release());
    return made;
}

// The pointer is fetched before the entry is removed, because delete_item drops the entry without
// freeing it and the row could not be reached afterwards.
std::unique_ptr<O_Row_Info> O_Rows_Info::Take(int i) {
    std::unique_ptr<O_Row_Info> info(Get_Row_Info(i));
    delete_item(i);
    return info;
}

void O_Rows_Info::Assign(const O_Rows_Info& other) {
    // The count is read once, before anything is appended: with the list itself as `other`, a
    // count read in each round would grow along and the loop would not end.
    const int n = other.count();
    for (int i = 0; i < n; ++i) {
        auto info = std::make_unique<O_Row_Info>();
        // An empty entry of the other list still yields a default row here, so the appended rows
        // keep the order and spacing of their source.
        if (const O_Row_Info* from = other.Get_Row_Info(i)) info->Assign(*from);
        add_made(info.release());
    }
}

// ---- Field conversion

namespace {

using plat::Column_Kind;

// The date part of a date or date-time text: up to the first blank or "T".
std::string Date_Part(const std::string& text) {
    // Without a blank or "T" the search gives npos, and substr then takes the whole text.
    const std::size_t end = text.find_first_of(" T");
    return Trim_Text(std::string_view(text).substr(0, end));
}

std::string Column_Text(const plat::Db_Value& value, bool coded) {
    const std::string text = value.as_text();
    if (coded) return Code_Data_Text(text);
    return Printable_Text(text);
}

// A number as a whole number when it is one, else as a floating-point number.
void Set_Number_Value(plat::Db_Value& value, long double number) {
    long double whole = 0;
    // 12.0 is set as the integer 12, 12.5 as a floating-point number. The bound 9.0e18 lies below
    // the largest long long (about 9.22e18), so the cast cannot overflow; larger numbers,
    // infinities and NaN take the floating-point branch.
    if (std::modf(number, &whole) == 0 && std::fabs(whole) < 9.0e18L)
        value.set_integer(static_cast<long long>(whole));
    else
        value.set_number(number);
}

plat::Db_Value Number_Value(long double number) {
    plat::Db_Value value;
    Set_Number_Value(value, number);
    return value;
}

}  // namespace

T_Data_Type Field_Type_To_Data_Type(const plat::Column_Info& column) {
    // Tested before the kind, since a numbered column is usually an integer and would otherwise
    // come out as IS_NUMBER. IS_UNKNOWN makes Field_To_Fld and Refill_Fld return before they write
    // a value.
    if (column.auto_increment) return IS_UNKNOWN;
    switch (column.kind) {
        case Column_Kind::unknown:
        case Column_Kind::text:
            return IS_TEXT;
        case Column_Kind::memo:
            return IS_MEMO;
        case Column_Kind::number:
        case Column_Kind::integer:
        case Column_Kind::datetime:
            return IS_NUMBER;
        case Column_Kind::date:
            return IS_DATE;
        case Column_Kind::boolean:
            return IS_LOGIC;
        case Column_Kind::time:
            return IS_TIME;
        case Column_Kind::blob:
            return IS_IMAGE;
        case Column_Kind::guid:
            return IS_UNKNOWN;
    }
    return IS_UNKNOWN;
}

namespace {

// The value written into a field set as new for the column, its value not NULL.
void Put_Column_Value(O_Fld& fld, const plat::Column_Info& column, const plat::Db_Value& value,
                      bool coded) {
    switch (column.kind) {
        case Column_Kind::unknown:
        case Column_Kind::text:
            fld.set_AsText(Column_Text(value, coded));
            break;
        case Column_Kind::number:
        case Column_Kind::integer:
            fld.set_AsNum(value.as_number());
            break;
        case Column_Kind::date:
        // A date-time shares this branch although its data type is IS_NUMBER: the field receives
        // the date part through set_AsDate, and the type set earlier decides how it is held.
        case Column_Kind::datetime:
            fld.set_AsDate(Date_Part(value.as_text()));
            break;
        case Column_Kind::boolean:
            fld.set_AsLogic(Bool_To_Logic(value.as_number() != 0));
            break;
        case Column_Kind::memo: {
            Text_Lines lines;
            Field_Memo_Lines(value, lines);
            fld.Buffer().set_Text(lines.text());
            break;
        }
        case Column_Kind::blob:
            // The bytes as they are stored: a picture comes back as it was written.
            if (T_Stream* stream = fld.Buffer().Asstream()) stream->set_Bytes(value.as_text());
            break;
        case Column_Kind::time:
        case Column_Kind::guid:
            break;
    }
}

}  // namespace

bool Read_Texts_Coded() { return Main_Sys_Params().Coded_Data() == Logic_True; }

std::unique_ptr<O_Fld> Field_To_Fld(const plat::Column_Info& column, const plat::Db_Value& value,
                                    bool coded) {
    // A failed conversion does not reach the caller as an exception but as a null pointer, which
    // must be tested before the field is used.
    try {
        const T_Data_Type type = Field_Type_To_Data_Type(column);
        auto fld = O_Fld::Create(column.name, type);
        fld->FSize = column.size;
        fld->FRequired = Bool_To_Logic(column.required);
        if (type == IS_UNKNOWN || value.is_null()) return fld;
        Put_Column_Value(*fld, column, value, coded);
        return fld;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool Refill_Fld(O_Fld& fld, const plat::Column_Info& column, const plat::Db_Value& value,
                bool coded) {
    // These kinds are refused before the field is touched, so here it still holds its old content,
    // unlike after an exception further down.
    switch (column.kind) {
        case Column_Kind::memo:
        case Column_Kind::blob:
        case Column_Kind::time:
        case Column_Kind::guid:
            return false;
        default:
            break;
    }
    // typeid compares the exact class, so a field of a derived class is refused as well; the reset
    // below covers only what a plain O_Fld holds.
    if (typeid(fld) != typeid(O_Fld) || fld.Sql_Fragment() != nullptr) return false;
    try {
        // As O_Fld's constructor leaves it: the type (IS_UNKNOWN as IS_TEXT), an empty text, no
        // object, decimals or change event; then the field's own marks as new.
        const T_Data_Type type = Field_Type_To_Data_Type(column);
        O_Value& buffer = fld.Buffer();
        buffer.set_Data_Type(type == IS_UNKNOWN ? IS_TEXT : type);
        // The old change handler is removed before the text is emptied and the new value written,
        // so it is not called for either.
        buffer.set_OnChange(nullptr);
        buffer.set_object(nullptr);
        buffer.set_Decimals(0);
        std::string empty;
        buffer.Exchange_Text(empty);
        fld.FSize = column.size;
        fld.FDec = 0;
        fld.FRequired = Bool_To_Logic(column.required);
        fld.FUpdate_Op = usReplace;
        fld.FParam_Ref = Logic_False;
        // The reset has to come before this return: for a NULL the field would otherwise keep
        // showing the value of the row read before.
        if (type == IS_UNKNOWN || value.is_null()) return true;
        Put_Column_Value(fld, column, value, coded);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void Field_Memo_Lines(const plat::Db_Value& value, Text_Lines& lines) {
    lines.set_text(value.as_text());
}

plat::Db_Value Fld_To_Param(O_Fld& fld) {
    switch (fld.Data_Type()) {
        case IS_MEMO:
            return plat::Db_Value(fld.Raw_Text());
        case IS_IMAGE: {
            const T_Stream* stream = fld.Buffer().Asstream();
            // A field without a stream binds an empty blob, not NULL.
            return plat::Db_Value(plat::Db_Blob{stream ? stream->Bytes() : std::string()});
        }
        case IS_NUMBER:
            return Number_Value(fld.AsNum());
        default:
            return plat::Db_Value(fld.AsText());
    }
}

void Set_Bound_Value(plat::Db_Value& value, const T_Bound_Value& bound_value) {
    switch (bound_value.data_type) {
        case IS_NUMBER:
            Set_Number_Value(
                value, bound_value.has_number ? bound_value.number : Text_To_Num(bound_value.text));
            break;
        case IS_IMAGE:
            value.set_blob(bound_value.text);
            break;
        default:
            value.set_text(bound_value.text);
            break;
    }
}

// The caller starts `count` at 0 for each run. If the last run left five entries and this one
// binds three, entries 0 to 2 are overwritten and `count` ends at 3; the two old ones remain until
// the caller cuts the list.
void Put_Bound_Value(plat::Db_Params& values, std::size_t& count, const T_Bound_Value& value) {
    // The list grows before the reference below is taken, because emplace_back may move the
    // entries and leave an earlier reference dangling.
    if (count == values.size()) values.emplace_back();
    plat::Db_Param& param = values[count++];
    // The names are those of the last run unless the statement is another one.
    if (!Same_Bytes(param.name, value.name)) param.name.assign(value.name);
    Set_Bound_Value(param.value, value);
}

void Release_Large_Values(plat::Db_Params& values) {
    constexpr std::size_t kept_size = 256;
    for (plat::Db_Param& param : values) param.value.release_large(kept_size);
}

// Builds a new value by the same cases as Set_Bound_Value, which refills an existing one. Change
// both together, or the same parameter would be bound differently in a kept statement.
plat::Db_Value Sql_Param_To_Value(const T_Sql_Param& param) {
    switch (param.data_type) {
        case IS_NUMBER:
            return Number_Value(param.has_number ? param.number : Text_To_Num(param.text));
        case IS_IMAGE:
            return plat::Db_Value(plat::Db_Blob{param.text});
        default:
            return plat::Db_Value(param.text);
    }
}

}  // namespace qzv
