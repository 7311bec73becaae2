// Text search, replace, split and join, and Text_Lines, the system's list of text lines.
// Positions count characters (code points) from 1 and 0 means not found; searches ignore the case
// of the ASCII letters a to z.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/object.h"
#include "core/text_basics.h"

namespace qzv {

// One line of a Text_Lines: its text and an optional object it refers to (never owned).
struct Text_Line {
    std::string text;
    Object* object = nullptr;
};

// An ordered list of text lines, each with an optional non-owning object pointer. Comparisons
// (index_of) ignore the case of ASCII letters. Indexes are 0-based; an index outside the list
// raises List_Index_Error. Copying copies the lines and the pointers.
class Text_Lines : public Object {
public:
    Text_Lines() = default;
    Text_Lines(std::initializer_list<std::string_view> lines);
    Text_Lines(const Text_Lines&) = default;
    // The list moved from counts a change.
    Text_Lines(Text_Lines&& other) noexcept;
    // An assigned list counts on past both counts (see change_count).
    Text_Lines& operator=(const Text_Lines& other);
    Text_Lines& operator=(Text_Lines&& other) noexcept;
    ~Text_Lines() override = default;

    int count() const { return static_cast<int>(lines_.size()); }
    bool empty() const { return lines_.empty(); }
    const std::string& operator[](int i) const { return at(i).text; }
    std::string& operator[](int i) { return at(i).text; }
    const std::string& line(int i) const { return at(i).text; }
    void set_line(int i, std::string_view text) { at(i).text = std::string(text); }
    Object* object(int i) const { return at(i).object; }
    void set_object(int i, Object* obj) { at(i).object = obj; }
    // Grows with every change of the lines: each member that changes them or hands out a
    // writable reference to them raises it. A reader that keeps something computed from the
    // lines keeps the count with it and computes again when the count has moved.
    std::uint64_t change_count() const { return changes_; }

    // Appends a line; returns its index.
    int add(std::string_view text, Object* obj = nullptr);
    // Inserts before index i (0 to count).
    void insert(int i, std::string_view text, Object* obj = nullptr);
    void delete_line(int i);
    void clear() {
        lines_.clear();
        ++changes_;
    }
    // Index of the first line equal to text ignoring case; -1 when none.
    int index_of(std::string_view text) const;
    int index_of_object(const Object* obj) const;

    // The whole text: every line followed by CR LF.
    std::string text() const;
    // Replaces the lines by those of a text split at CR LF, LF or CR (a final break adds no line).
    void set_text(std::string_view text);

    std::vector<Text_Line>& items() {
        ++changes_;
        return lines_;
    }
    const std::vector<Text_Line>& items() const { return lines_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

private:
    Text_Line& at(int i);
    const Text_Line& at(int i) const;
    std::vector<Text_Line> lines_;
    std::uint64_t changes_ = 0;
};

// Pieces and positions.
int Text_Length(std::string_view text);
std::string Copy_Text(std::string_view text, int from, int count);  // count < 0: to the end
std::string Char_Text_At(std::string_view text, int pos);
char32_t Char_At(std::string_view text, int pos);
void Set_Char_At(std::string& text, int pos, char32_t c);
std::string Insert_Text(std::string_view text, std::string_view sub, int pos);
std::string Delete_Text(std::string_view text, int pos, int count);
std::string Delete_Text_Part(std::string_view text, int pos, int count);
int Pos_Text(std::string_view sub, std::string_view text);
int Pos_Text_Upper(std::string_view sub, std::string_view text);
int Pos_After(std::string_view text, int start, std::string_view sub);
int Char_Pos_From(std::string_view text, int start, std::string_view c);
int Last_Pos_Text(std::string_view sub, std::string_view text);
int Nth_Pos_Text(std::string_view text, std::string_view c, int n);
int Count_Text(std::string_view text, std::string_view sub);
// mode is a t_search_compare_type: 0 sctExact, 1 sctMatchFirst, 2 sctMatchNear, 3 sctMatchAny.
bool Match_Text(std::string_view text, std::string_view pattern, int mode);

// Replacing and removing.
int Remove_First_Text(std::string& text, std::string_view sub);
std::string Replace_Text(std::string_view text, std::string_view old_text,
                         std::string_view new_text);
std::string Replace_Char(std::string_view text, char32_t old_char, char32_t new_char);
std::string Replace_Char_By_Text(std::string_view text, char32_t c, std::string_view sub);
std::string Remove_Char(std::string_view text, char32_t c);
std::string Without_Char(std::string_view text, char32_t c);
std::string Remove_Spaces(std::string_view text);
std::string Remove_Commas(std::string_view text);
std::string Remove_Chars_In_Set(std::string_view text, std::string_view set);
std::string Remove_Digits(std::string_view text);
std::string Remove_Control_Chars(std::string_view text);
std::string CrLf_To_Space(std::string_view text);
// Never for SQL: a quote inside a value would end its literal. The query binds the notation's
// double-quoted literals instead (Bind_Text_Literals).
void Double_To_Single_Quotes(Text_Lines& lines);

// Splitting. Delimited parts keep empty parts (a final delimiter gives an empty last part) and
// read a part that begins with a double quote up to its closing quote, "" standing for ".
Text_Lines Text_To_Strings(std::string_view text);
void Split_Text_By_Char(std::string_view text, char32_t c, Text_Lines& list);
Text_Lines Split_By_Char(std::string_view text, char32_t c);
Text_Lines Split_Semicolon_Text(std::string_view text);
Text_Lines Split_Semicolons(std::string_view text);
Text_Lines Semicolon_Text_To_List(std::string_view text);
void Split_By_Text(std::string_view text, std::string_view sep, Text_Lines& list);
void Split_Text_Into(std::string_view text, std::string_view sep, Text_Lines& list);
Text_Lines Split_Text(std::string_view text, std::string_view sep);
Text_Lines Split_Text_By(std::string_view text, std::string_view sep);
int Add_Semicolon_Text(std::string_view text, Text_Lines& list);
int Split_At_Chars(std::string_view text, std::string_view set, bool keep, Text_Lines& list);
void Split_Sql_Tokens(std::string_view text, Text_Lines& list);

// Joining: non-empty lines joined by sep; the only line as it stands.
std::string Join_Strings(const Text_Lines& lines, std::string_view sep);
std::string Join_Strings_By(const Text_Lines& lines, std::string_view sep);
std::string Strings_To_Semicolon_Text(const Text_Lines& lines);
std::string List_To_Semicolon_Text(const Text_Lines& lines);

// Helpers over lists of lines.
bool Add_Unique_Line(Text_Lines& list, std::string_view text);
T_Logic Lines_Are_Blank(const Text_Lines& list);
void Trim_Lines(Text_Lines* lines);
void Trim_Upper_Lines(Text_Lines* list);
void Set_Strings_Count(Text_Lines& lines, int n);
void Remove_Duplicate_Lines(Text_Lines& list);
int Index_Of_Text(std::string_view text, const Text_Lines& list);
int Find_Line_Containing(std::string_view sub, const Text_Lines& lines, int from, int to);
int Line_Containing(std::string_view sub, const Text_Lines& lines);
void Insert_Strings(Text_Lines& list, const Text_Lines& other, int index);
// The same, moving the lines of a list that is not needed any more.
void Insert_Strings(Text_Lines& list, Text_Lines&& other, int index);

}  // namespace qzv
