// Bilingual texts and code texts: O_Text (an Arabic and a Latin text), o_id_text (a pair under a
// number), o_code_text (the texts of one code) and O_Code_text_List, which finds an entry by its
// code or by any of its texts.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "core/typed_values.h"

namespace qzv {

// A text in Arabic and in a Latin-script language. ARABIC selects the Arabic text, every other
// language the Latin one.
class O_Text : public O_Persistent {
public:
    O_Text() = default;

    const std::string& AText() const { return FAText; }
    void set_AText(std::string_view text);
    const std::string& LText() const { return FLText; }
    void set_LText(std::string_view text);

    const std::string& Get(T_Language language) const;
    void Put(T_Language language, std::string_view text);
    // Stores both texts, then signals once.
    void Assign(std::string_view a_text, std::string_view l_text);
    // Empties both texts without a change signal.
    void Clear();

private:
    std::string FAText;
    std::string FLText;
};

// A bilingual text under a number.
class o_id_text : public Object {
public:
    explicit o_id_text(int id = 0) : F_Id(id) {}

    int Id() const { return F_Id; }
    void set_Id(int id) { F_Id = id; }
    O_Text& Text() { return F_Text; }
    const O_Text& Text() const { return F_Text; }

private:
    int F_Id;
    O_Text F_Text;
};

// The texts of one code: line 0 is text1, line 1 is text2. Reading or writing text i first
// appends empty texts up to it.
class o_code_text : public Text_Lines {
public:
    o_code_text() = default;
    explicit o_code_text(std::string_view code) : f_code(code) {}

    const std::string& code() const { return f_code; }
    void set_code(std::string_view code) { f_code = std::string(code); }

    using Text_Lines::set_text;
    std::string Get_Text(int i);
    void set_text(int i, std::string_view text);
    std::string text1() { return Get_Text(0); }
    void set_text1(std::string_view text) { set_text(0, text); }
    std::string text2() { return Get_Text(1); }
    void set_text2(std::string_view text) { set_text(1, text); }

private:
    void grow_to(int i);
    std::string f_code;
};

// Code texts under upper-cased codes, owned by the list. Codes (and texts, for
// Get_Item_By_any_text) match with Values_Equal: a-z upper-cased, and two empty values alike.
class O_Code_text_List : public O_Owning_List<o_code_text> {
public:
    O_Code_text_List() = default;

    o_code_text* Get_Item(int index) const;
    // Index of the first entry of the code; -1 when none.
    int Get_Item_Index(std::string_view code) const;
    o_code_text* Get_Item_By_Code(std::string_view code) const;
    // The first entry whose code, or one of whose texts, matches the text; null when none.
    o_code_text* Get_Item_By_any_text(std::string_view text) const;

    // Text i of the code's entry, the entry being created first when missing.
    std::string Get_Text(std::string_view code, int i);
    void set_text(std::string_view code, int i, std::string_view text);
    // Sets text1 of the code's entry (created when missing); null and nothing added for a blank
    // text.
    o_code_text* Add_Text(std::string_view code, std::string_view text);
    // Add_Text, then text2; null and nothing added when text 1 is blank.
    o_code_text* Add_2_Text(std::string_view code, std::string_view text1, std::string_view text2);
    void Clear();

private:
    o_code_text& entry_of(std::string_view code);
};

}  // namespace qzv
