// The message table: each numbered message (negative result codes) with its Arabic and its
// Latin text, one global table filled at start with the built-in messages and extended by the
// modules and by the messages kept in the database.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qzv {

// One message: its number and its two texts.
struct O_Message_Text {
    int id = 0;
    std::string a_text;  // Arabic
    std::string l_text;  // Latin
};

// Messages in the order of registration; a number appears once.
class O_Message_Text_List {
public:
    // Appends the item (a number already present keeps answering its first entry).
    void Add(O_Message_Text item);
    int Count() const { return static_cast<int>(items_.size()); }
    const O_Message_Text& Get_Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

    // The entry of the number, or nullptr; valid until the next registration.
    const O_Message_Text* Get_Message_text(int number) const;

    // Registers the number, or replaces the texts of a known number.
    void Add_Message(int number, std::string_view a_text, std::string_view l_text);

    // The Arabic / Latin text; empty when the number is unknown.
    std::string Get_AMessage(int number) const;
    std::string Get_LMessage(int number) const;

private:
    std::vector<O_Message_Text> items_;
    std::unordered_map<int, std::size_t> index_;  // number -> position of its first entry
};

// The global table, created with the built-in messages on first use.
O_Message_Text_List& Message_Text_List();

void Add_Message_Text(int number, std::string_view a_text, std::string_view l_text);

// 0 with both texts when the number is known; -1 with the output texts unchanged otherwise.
int Get_Message_Texts(int number, std::string& a_text, std::string& l_text);

std::string Get_Message_AText(int number);
std::string Get_Message_LText(int number);

// The Arabic text for the language 0 (ARABIC), the Latin text for any other language.
// The language is the ordinal of T_Language.
std::string Get_Message_Lang_Text(int language, int number);

// Registers the built-in messages in the global table (their texts replace any registered).
void Load_Basic_Messages();

}  // namespace qzv
