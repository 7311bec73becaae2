// The message table: each numbered message (negative result codes) with its Arabic and its
// Latin text, one global table filled at start with the built-in messages and extended by the
// modules and by the messages kept in the database.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

// One message: its number (Id) and its two texts (Text().AText(), Text().LText()).
class O_Message_Text : public o_id_text {
public:
    using o_id_text::o_id_text;
};

// Messages in the order of registration, owned by the list; a number appears once.
class O_Message_Text_List : public O_Owning_List<O_Message_Text> {
public:
    O_Message_Text_List() = default;

    // Appends the item and takes it over (a number already present keeps answering its first
    // entry).
    void Add(std::unique_ptr<O_Message_Text> item);
    int Count() const { return count(); }
    O_Message_Text* Get_Item(int index) const;

    // The entry of the number, or nullptr.
    O_Message_Text* Get_Message_text(int number) const;

    // Registers the number, or replaces the texts of a known number.
    void Add_Message(int number, std::string_view a_text, std::string_view l_text);

    // The Arabic / Latin text; empty when the number is unknown.
    std::string Get_AMessage(int number) const;
    std::string Get_LMessage(int number) const;

private:
    std::unordered_map<int, O_Message_Text*> index_;  // number -> its first entry
};

// The global table, created with the built-in messages on first use.
O_Message_Text_List& Message_Text_List();

void Add_Message_Text(int number, std::string_view a_text, std::string_view l_text);

// 0 with both texts when the number is known; -1 with the output texts unchanged otherwise.
int Get_Message_Texts(int number, std::string& a_text, std::string& l_text);

std::string Get_Message_AText(int number);
std::string Get_Message_LText(int number);

// The Arabic text for ARABIC, the Latin text for any other language.
std::string Get_Message_Lang_Text(T_Language language, int number);

// Registers the built-in messages in the global table (their texts replace any registered).
void Load_Basic_Messages();

}  // namespace qzv
