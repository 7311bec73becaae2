// Typed values and streams.
#include "core/typed_values.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/dates.h"
#include "core/errors.h"
#include "core/numbers.h"
#include "core/password_texts.h"
#include "core/utf8.h"

namespace qzv {

namespace {

// Date serials of 0001-01-01 and 9999-12-31: the numbers that have a date text.
constexpr long double first_date_serial = -693593;
constexpr long double last_date_serial = 2958465;

long double date_to_serial(std::string_view date) {
    try {
        return Date_Text_To_DateTime(date);
    } catch (const Error&) {
        return 0;  // an impossible date reads as no date
    }
}

// Serials count days, with day 0 on 1899-12-30. Numbers outside the two bounds give an empty text.
std::string serial_to_date(long double serial) {
    // The upper bound is one past the last day, so a time on that day still counts: 2958465.75
    // passes and 2958466 does not. The negated test also turns a NaN into an empty text, since its
    // comparisons are false.
    if (!(serial >= first_date_serial && serial < last_date_serial + 1)) return "";
    return DateTime_To_Date_Text(GREGORIAN, serial);
}

// The logic of a stored logic text: '1' when, right-trimmed, it sorts at or after "1".
T_Logic stored_logic(std::string_view text) { return Bool_To_Logic(Trim_Right(text) >= "1"); }

// Only the first character decides, taken as a whole UTF-8 code point so that a multi-byte one is
// not cut. The empty text is handled first because it has no character to measure.
T_Logic first_char_logic(std::string_view text) {
    return text.empty() ? Logic_False : Text_To_Logic(text.substr(0, utf8_char_size(text, 0)));
}

// loadfromfile relies on this form when it looks for the last "/" to tell a file's extension from
// a dot in a directory name.
std::string path_of(std::string_view file_name) {
    std::string path(file_name);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Uses only operator< and returns exactly -1, 0 or 1, the values Is_Greater and Is_Less test for.
// Texts are ordered by their bytes, so case counts.
template <typename T>
int order_of(const T& a, const T& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

// ---- O_Persistent -----------------------------------------------------------------------

void O_Persistent::Changed() {
    // Calling an empty std::function would throw, so an object without a listener is skipped.
    if (FOnChange) FOnChange(this);
}

// ---- T_Stream ---------------------------------------------------------------------------

std::string T_Stream::Read(std::size_t n) {
    // substr clips n to the bytes left and gives an empty text at the end. It would throw for a
    // position past the end, so every member keeps f_position within the content. The position
    // then moves by the bytes really read, not by n.
    std::string out = f_bytes.substr(f_position, n);
    f_position += out.size();
    return out;
}

// Overwrites in place and grows the content only by what does not fit: with 10 bytes and position
// 8, writing 5 bytes gives 13 bytes and position 13. A write in the middle leaves the bytes after
// it. The argument must not point into this stream's own content, because the resize may move it.
void T_Stream::Write(std::string_view bytes) {
    if (f_position + bytes.size() > f_bytes.size()) f_bytes.resize(f_position + bytes.size());
    std::copy(bytes.begin(), bytes.end(), f_bytes.begin() + static_cast<long>(f_position));
    f_position += bytes.size();
}

// The position has to go back with the new content: left past the end of a shorter one, it would
// make the next Read throw.
void T_Stream::set_Bytes(std::string bytes) {
    f_bytes = std::move(bytes);
    f_position = 0;
}

// The type is changed nowhere else, so it follows the extension: Assign, loadfromfile and
// load_from_text all come through here.
void T_Stream::set_file_ext(std::string_view ext) {
    f_file_ext = std::string(ext);
    F_stream_Type = Text_To_Stream_Type(ext);
}

void T_Stream::Assign(const T_Stream* other) {
    if (other == nullptr || other == this) {
        // Assigning a stream to itself keeps the content but still rewinds, as a copy from another
        // stream would. A null source changes nothing, not even the position.
        if (other == this) f_position = 0;
        return;
    }
    set_file_ext(other->f_file_ext);
    set_Bytes(other->f_bytes);
}

bool T_Stream::loadfromfile(std::string_view file_name) {
    std::ifstream in(path_of(file_name), std::ios::binary);
    // A file that cannot be opened leaves the content, extension and position as they were.
    if (!in) return false;
    set_Bytes(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    std::string path = path_of(file_name);
    std::size_t dot = path.rfind('.');
    std::size_t slash = path.rfind('/');
    // A dot counts only after the last slash: "pics/a.jpg" gives "jpg", while "pics.old/a" has no
    // extension.
    bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    set_file_ext(has_ext ? std::string_view(path).substr(dot + 1) : std::string_view());
    return true;
}

// load_from_text splits at the first dot, so the extension must not contain one to come back
// whole. With a blank extension the type's name is written, and it becomes the extension when the
// text is loaded again.
std::string T_Stream::stream2text() const {
    std::string kind = Is_Empty_Text(f_file_ext) ? Stream_Type_To_Text(F_stream_Type) : f_file_ext;
    return kind + "." + Stream_To_Text(0, f_bytes);
}

void T_Stream::load_from_text(std::string_view text) {
    std::size_t dot = text.find('.');
    std::string bytes;
    if (dot == std::string_view::npos) {
        // Without a dot the stream keeps the extension and type it had; only the content is
        // replaced.
        Text_To_Stream(0, text, bytes);
    } else {
        set_file_ext(text.substr(0, dot));
        Text_To_Stream(0, text.substr(dot + 1), bytes);
    }
    set_Bytes(std::move(bytes));
}

bool T_Stream::save2text_file(std::string_view file_name) const {
    std::ofstream out(path_of(file_name), std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << stream2text();
    return static_cast<bool>(out);
}

void T_Stream::load_from_text_file(std::string_view) {}

t_stream_Type Get_Stream_Image_Type(T_Stream& stream) {
    // This returns before the position is touched. It also guarantees that the read below yields
    // all 8 bytes, so head[4] and head[5] exist.
    if (stream.Size() < 12) return stAny;
    stream.set_Position(0);
    // Eight bytes are enough for the longest signature, that of PNG, which must match in full; the
    // others need only their prefix. The icon prefix is given an explicit length because its zero
    // bytes would otherwise end the literal.
    std::string head = stream.Read(8);
    if (head.starts_with("BM")) return stBmp;
    if (head.starts_with("\xFF\xD8\xFF")) return stjpg;
    if (head.starts_with("GIF")) return stGif;
    if (head == "\x89PNG\r\n\x1A\n") return stPng;
    // An icon file: reserved 0, type 1, then at least one image.
    if (head.starts_with(std::string_view("\0\0\1\0", 4)) && (head[4] != 0 || head[5] != 0))
        return stico;
    return stAny;
}

// ---- O_Value: creation and type ---------------------------------------------------------

O_Value::O_Value(T_Data_Type data_type) : F_Data_Type(data_type) {
    // For an image value f_object is a second, non-owning pointer to the stream in f_stream. Both
    // must change together; set_Data_Type and set_object keep to this.
    if (data_type == IS_IMAGE) {
        f_stream = std::make_unique<T_Stream>();
        f_object = f_stream.get();
    }
}

// Only the stream is freed. An object given through set_object stays with its owner.
O_Value::~O_Value() = default;

std::unique_ptr<O_Value> O_Value::Create(T_Data_Type data_type) {
    return std::make_unique<O_Value>(data_type);
}

std::unique_ptr<O_Value> O_Value::Create_Text(std::string_view text) {
    auto v = Create(IS_TEXT);
    v->set_AsText(text);
    return v;
}

std::unique_ptr<O_Value> O_Value::Create_ID(std::string_view text) { return Create_Text(text); }

std::unique_ptr<O_Value> O_Value::Create_Num(long double number) {
    auto v = Create(IS_NUMBER);
    v->set_AsNum(number);
    return v;
}

std::unique_ptr<O_Value> O_Value::Create_Logic(T_Logic logic) {
    auto v = Create(IS_LOGIC);
    v->set_AsLogic(logic);
    return v;
}

// The date text is stored as given, without a check. An impossible date shows up only on
// conversion to a number, where it reads as 0.
std::unique_ptr<O_Value> O_Value::Create_Date(std::string_view date) {
    auto v = Create(IS_DATE);
    v->set_AsDate(date);
    return v;
}

// The value gets its own copy and the caller keeps the source. A null source gives an image value
// with an empty stream.
std::unique_ptr<O_Value> O_Value::Create_stream(const T_Stream* stream) {
    auto v = Create(IS_IMAGE);
    v->f_stream->Assign(stream);
    return v;
}

void O_Value::set_Data_Type(T_Data_Type data_type) {
    // Setting the type the value already has must keep its text, object and stream. Assign depends
    // on this when both types agree.
    if (data_type == F_Data_Type) return;
    if (data_type == IS_TEXT || data_type == IS_DATE) F_Text.clear();
    // Numbers and logics restart at "0", texts and dates at the empty text. Types not named in
    // these two tests, such as IS_MEMO, keep the old text: "abc" as IS_TEXT is still "abc" as
    // IS_MEMO.
    if (data_type == IS_NUMBER || data_type == IS_LOGIC) F_Text.assign(1, '0');
    F_Data_Type = data_type;
    // Cleared before the stream is freed, since for an image value it points to that stream.
    f_object = nullptr;
    f_stream.reset();
    if (data_type == IS_IMAGE) {
        f_stream = std::make_unique<T_Stream>();
        f_object = f_stream.get();
    }
}

void O_Value::set_object(Object* obj) {
    // An image value refuses the object, because its f_object must go on pointing to its own
    // stream.
    if (F_Data_Type != IS_IMAGE) f_object = obj;
}

// Stores without conversion, whatever the type, and signals even when the text is the same.
void O_Value::set_Text(std::string_view text) {
    store(text);
    Changed();
}

void O_Value::store_if_changed(std::string_view text) {
    if (text == F_Text) return;
    store(text);
    Changed();
}

// Parses the stored text whatever the type. A date therefore gives its serial only through AsNum,
// not here.
long double O_Value::Value_Num() const { return Text_To_Num(F_Text); }

void O_Value::set_Value_Num(long double number) {
    store(Num_To_Str(number));
    Changed();
}

// ---- O_Value: reading -------------------------------------------------------------------

std::string O_Value::AsText() const {
    // Types without a case, such as IS_IMAGE and IS_OBJECT, read as the empty text.
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
        case IS_MEMO:
        case IS_UNKNOWN:
            return F_Text;
        case IS_NUMBER:
            // Whole digits without a leading zero (up to 15) are the number's text already.
            if (!F_Text.empty() && F_Text.size() <= 15 &&
                (F_Text.size() == 1 || F_Text[0] != '0') &&
                std::all_of(F_Text.begin(), F_Text.end(),
                            [](char c) { return c >= '0' && c <= '9'; }))
                return F_Text;
            // Other spellings, such as "007" or a text with a decimal point, are parsed and
            // written again in the form of Num_To_Str.
            return Num_To_Str(AsNum());
        case IS_DATE:
            return Date_Value_To_Text(AsDate());
        case IS_LOGIC:
            return std::string(1, AsLogic());
        default:
            return "";
    }
}

long double O_Value::AsNum() const {
    // A memo has no case here and reads as 0 even when its text is a number.
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
            return Text_To_Num(AsText());
        case IS_NUMBER:
        case IS_UNKNOWN:
            return Text_To_Num(F_Text);
        case IS_DATE:
            return date_to_serial(AsDate());
        case IS_LOGIC:
            return AsLogic() == Logic_False ? 0 : 1;
        default:
            return 0;
    }
}

T_Logic O_Value::AsLogic() const {
    // Text goes by its first character, but IS_UNKNOWN goes by sort order: "1" and "Y" are true,
    // "0" and the empty text false. Dates and memos are false.
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
            return first_char_logic(F_Text);
        case IS_NUMBER:
            return Bool_To_Logic(AsNum() != 0);
        case IS_LOGIC:
        case IS_UNKNOWN:
            return stored_logic(F_Text);
        default:
            return Logic_False;
    }
}

std::string O_Value::AsDate() const {
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
        case IS_DATE:
        case IS_UNKNOWN:
            return F_Text;
        case IS_NUMBER:
            return serial_to_date(AsNum());
        default:
            return "";
    }
}

int O_Value::AsInt() const { return Trunc_To_Int(AsNum()); }

// ---- O_Value: writing -------------------------------------------------------------------

void O_Value::set_AsText(std::string_view text) {
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
        case IS_UNKNOWN:
        case IS_MEMO:
            if (text != F_Text) store(text);
            break;
        case IS_NUMBER:
            // Commas go first, so "1,234" is read as 1234.
            set_AsNum(Text_To_Num(Remove_Commas(text)));
            break;
        case IS_DATE:
            set_AsDate(Text_To_Date_Value(text));
            break;
        case IS_LOGIC:
            set_AsLogic(first_char_logic(text));
            break;
        default:
            break;
    }
    // Signals for every type, even when the text was the same or the type ignores it. Numbers,
    // dates and logics may already have signalled in the setter they were handed to, so a listener
    // must bear repeated calls.
    Changed();
}

void O_Value::set_AsNum(long double number) {
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
        case IS_MEMO:
            set_AsText(Num_To_Str(number));
            break;
        case IS_NUMBER:
        case IS_UNKNOWN:
            // Compares numbers, not texts: a stored text that already parses to this number keeps
            // its spelling, and no signal is sent.
            if (number != Text_To_Num(F_Text)) {
                store(Num_To_Str(number));
                Changed();
            }
            // Returns past the common signal below, so that an unchanged number stays silent.
            return;
        case IS_DATE:
            set_AsDate(serial_to_date(number));
            break;
        case IS_LOGIC:
            set_AsLogic(Bool_To_Logic(number != 0));
            break;
        default:
            break;
    }
    Changed();
}

void O_Value::set_AsLogic(T_Logic logic) {
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
        case IS_UNKNOWN:
            // False is stored as the empty text, which first_char_logic reads back as false. Other
            // logics are stored as their own character.
            set_AsText(logic == Logic_False ? std::string() : std::string(1, logic));
            break;
        case IS_NUMBER:
            // Here whatever is not Logic_False counts as 1, while a logic value below stores "1"
            // for Logic_True alone.
            set_AsNum(logic == Logic_False ? 0 : 1);
            break;
        case IS_DATE:
            // A date cannot carry a logic, so true and false alike write the empty text.
            set_AsText("");
            break;
        case IS_LOGIC:
            store(logic == Logic_True ? "1" : "0");
            break;
        default:
            break;
    }
    Changed();
}

void O_Value::set_AsDate(std::string_view date) {
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_TABLE:
            set_AsText(date);
            break;
        case IS_UNKNOWN:
        case IS_DATE:
            store_if_changed(date);
            // store_if_changed has signalled if needed; going on to the end would signal an
            // unchanged date.
            return;
        case IS_NUMBER:
            set_AsNum(date_to_serial(date));
            break;
        default:
            break;
    }
    Changed();
}

void O_Value::set_AsInt(int number) { set_AsNum(number); }

// ---- O_Value: memo texts ----------------------------------------------------------------

void O_Value::set_AsMemo(const Text_Lines& lines) {
    // Stored whatever the type, with CR LF after every line including the last, the form
    // line_count and add2memo_lines read back.
    store(lines.text());
    Changed();
}

std::string O_Value::AsMemoText() const {
    return F_Data_Type == IS_MEMO ? CrLf_To_Space(F_Text) : AsText();
}

// Splits the whole text on each call. The final break adds no line, so "a", CR LF, "b", CR LF
// counts 2.
int O_Value::line_count() const {
    Text_Lines lines;
    lines.set_text(F_Text);
    return lines.count();
}

void O_Value::add2memo(std::string_view line) { add2memo_lines(Text_Lines{line}); }

void O_Value::add2memo_lines(const Text_Lines& lines) {
    Text_Lines all;
    if (!Is_Empty_Text(Remove_Control_Chars(F_Text))) all.set_text(F_Text);
    for (const Text_Line& line : lines) all.add(line.text);
    set_Text(all.text());
    Changed();
}

// ---- O_Value: streams -------------------------------------------------------------------

T_Stream* O_Value::Asstream() {
    // The pointer stays the value's own and ends with it or with a change of type. Writing through
    // it raises no change signal; set_Asstream does.
    T_Stream* s = own_stream();
    if (s) s->set_Position(0);
    return s;
}

void O_Value::set_Asstream(const T_Stream* stream) {
    // Looks at the object rather than the type, so it also fills a stream that an IS_OBJECT value
    // refers to. The cast gives null for a null or different object, and then nothing happens.
    auto* target = dynamic_cast<T_Stream*>(f_object);
    if (target == nullptr || stream == nullptr) return;
    target->Assign(stream);
    Changed();
}

// ---- O_Value: copying, clearing, emptiness ----------------------------------------------

void O_Value::Assign(const O_Value* other) {
    if (other == nullptr || other == this) return;
    // The type goes first so that Assign_Value copies between equal types. Decimals, the object
    // pointer and the change event are not copied.
    set_Data_Type(other->F_Data_Type);
    Assign_Value(other);
}

void O_Value::Assign_Value(const O_Value* other) {
    if (other == nullptr || other == this) return;
    switch (F_Data_Type) {
        case IS_TEXT:
        case IS_UNKNOWN:
        case IS_TABLE:
            // The other's text as it stands when its AsText is that text: no copy.
            if (other->F_Data_Type == IS_TEXT || other->F_Data_Type == IS_TABLE ||
                other->F_Data_Type == IS_MEMO || other->F_Data_Type == IS_UNKNOWN)
                set_AsText(other->F_Text);
            else
                set_AsText(other->AsText());
            break;
        case IS_NUMBER:
            set_AsNum(other->AsNum());
            break;
        case IS_MEMO:
            store(other->F_Text);
            break;
        case IS_DATE:
            set_AsDate(other->AsDate());
            break;
        case IS_LOGIC:
            set_AsLogic(other->AsLogic());
            break;
        case IS_IMAGE:
            // Only another image value has a stream to give; from other types this picture stays
            // as it is. f_stream is never null for IS_IMAGE, as the constructor and set_Data_Type
            // both create it.
            if (const T_Stream* s = other->own_stream()) {
                f_stream->Assign(s);
                Changed();
            }
            break;
        default:
            break;
    }
}

// Keeps the type. An image value keeps its stream object, emptied but with its extension, so
// pointers from Asstream stay valid; other types let go of their object.
void O_Value::Clear() {
    F_Text.clear();
    if (F_Data_Type == IS_NUMBER || F_Data_Type == IS_LOGIC) F_Text.assign(1, '0');
    if (F_Data_Type == IS_IMAGE)
        f_stream->Clear();
    else
        f_object = nullptr;
    Changed();
}

bool O_Value::value_is_empty() const {
    switch (F_Data_Type) {
        case IS_NUMBER:
            // The number 0 counts as empty, but a logic "0" does not: it falls to the text test
            // below.
            return AsNum() == 0;
        case IS_IMAGE:
            return f_stream == nullptr || f_stream->Size() == 0;
        case IS_FLDS:
        case IS_OBJECT:
            return f_object == nullptr;
        default:
            return Is_Empty_Text(Remove_Control_Chars(F_Text));
    }
}

// ---- O_Value: comparisons ---------------------------------------------------------------

int O_Value::compare(const O_Value& other) const {
    // This value's type decides and the other is converted to it, so the sides are not
    // interchangeable: the text "9" is greater than the number 10, yet the number 9 is less than
    // the text "10".
    switch (F_Data_Type) {
        case IS_TEXT:
            return order_of(AsText(), other.AsText());
        case IS_NUMBER:
            return order_of(AsNum(), other.AsNum());
        case IS_DATE:
            return order_of(AsDate(), other.AsDate());
        case IS_LOGIC:
            return order_of(AsLogic(), other.AsLogic());
        default:
            // Neither 1 nor -1, so both Is_Greater and Is_Less are false for types without an
            // order.
            return 2;
    }
}

T_Logic O_Value::Is_Equal(const O_Value* other) const {
    if (other == nullptr) return Logic_False;
    switch (F_Data_Type) {
        case IS_TEXT: {
            std::string a = AsText(), b = other->AsText();
            if (Is_Empty_Text(a) && Is_Empty_Text(b)) return Logic_True;
            // Case and trailing blanks do not count, leading blanks do: "Abc " equals "ABC" but "
            // Abc" does not.
            return Bool_To_Logic(Upper_Text(Trim_Right(a)) == Upper_Text(Trim_Right(b)));
        }
        case IS_NUMBER:
            return Bool_To_Logic(AsNum() == other->AsNum());
        case IS_MEMO:
            return Bool_To_Logic(AsText() == other->AsText());
        case IS_DATE:
            return Bool_To_Logic(AsDate() == other->AsDate());
        case IS_LOGIC:
            return Bool_To_Logic(AsLogic() == other->AsLogic());
        default:
            // Types without a case, IS_TABLE and IS_UNKNOWN among them, equal nothing, not even a
            // value with the same text.
            return Logic_False;
    }
}

T_Logic O_Value::Is_Greater(const O_Value* other) const {
    return Bool_To_Logic(other != nullptr && compare(*other) == 1);
}

T_Logic O_Value::Is_Less(const O_Value* other) const {
    return Bool_To_Logic(other != nullptr && compare(*other) == -1);
}

T_Logic O_Value::Is_Equal_Greater(const O_Value* other) const {
    return Logic_Or(Is_Equal(other), Is_Greater(other));
}

T_Logic O_Value::Is_Equal_Less(const O_Value* other) const {
    return Logic_Or(Is_Equal(other), Is_Less(other));
}

T_Logic O_Value::Is_Equal_Nearest(const O_Value* other) const {
    if (other == nullptr) return Logic_False;
    std::string mine = Trim_Upper_Text(AsText());
    // Every text starts with the empty one, so a blank value would otherwise match everything. The
    // prefix is this value: "ab" is near "ABCD", but not the reverse.
    if (mine.empty()) return Logic_False;
    return Bool_To_Logic(Trim_Upper_Text(other->AsText()).starts_with(mine));
}

// ---- O_Values ---------------------------------------------------------------------------

O_Value* O_Values::Get_Item(int index) const { return static_cast<O_Value*>(get_obj(index)); }

void O_Values::Add(std::unique_ptr<O_Value> value) { Add_Owned(std::move(value)); }

void O_Values::Insert(int index, std::unique_ptr<O_Value> value) {
    // An index equal to the count is allowed and appends.
    if (index < 0 || index > count()) throw List_Index_Error(index);
    Insert_Owned(index, std::move(value));
}

void O_Values::Set_Item(int index, std::unique_ptr<O_Value> value) {
    O_Value* old = Get_Item(index);
    if (old == value.get()) {
        // Without the release, the unique_ptr would free on return the value the list still holds.
        value.release();  // already held here
        return;
    }
    // The new pointer goes in before the old value is freed, so the list never holds a freed one.
    set_obj(index, value.release());
    delete old;
}

// The caller owns the result; ignoring it frees the value.
std::unique_ptr<O_Value> O_Values::Delete(int index) { return Take(index); }

void O_Values::Clear() { clear_data(); }

void O_Values::Assign(const O_Values& other) {
    // The count is read once, so appending a list to itself copies the entries it had at the start
    // and then ends. Entries already here stay.
    for (int i = 0, n = other.count(); i < n; ++i) {
        const O_Value* source = other.Get_Item(i);
        // A null entry becomes an empty text value, because Assign does nothing with a null
        // source. This keeps the positions of the copies in step with the source.
        auto copy = O_Value::Create(source ? source->Data_Type() : IS_TEXT);
        copy->Assign(source);
        Add(std::move(copy));
    }
}

}  // namespace qzv
