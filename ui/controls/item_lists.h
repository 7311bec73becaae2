// The items of a bilingual choice (combo box, list boxes, combo column, radio group): per item a
// shown text in each language, a stored value in each language and a caption id, in parallel
// lists that always hold one line per item. The first system language reads the Arabic lists,
// any other the Latin ones.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

// One of the parallel lists of the items.
enum class T_Item_List {
    Arabic,         // shown text, first language (Items_Arabic)
    Latin,          // shown text, second language (Items_Latin)
    Buffer_Arabic,  // stored value, first language (Items_Buffer_Arabic)
    Buffer_Latin,   // stored value, second language (Items_Buffer_Latin)
    Caption_Id      // caption id, blank when none (Caption_Id_Items)
};

class T_Item_Lists {
public:
    // The items of a list entry's lines "language;code;name" (language 0 Arabic, 1 Latin): the
    // codes are the stored values, the names the texts; as many items as the shortest list.
    static T_Item_Lists From_Lang_List(const Text_Lines& lines);

    int Count() const { return f_count; }
    // Every list padded with blank lines or cut at the end to the count (0 below 0).
    void set_Count(int count);

    const Text_Lines& List(T_Item_List which) const { return f_lists[Slot(which)]; }
    // The given lines, padded or cut to the count.
    void set_List(T_Item_List which, const Text_Lines& lines);
    // A line of one item: blank outside the items, where writing does nothing.
    std::string Line(T_Item_List which, int index) const;
    void set_Line(T_Item_List which, int index, std::string_view text);

    // The list of shown texts, and of stored values, that a language reads.
    static T_Item_List Text_List(T_Language language);
    static T_Item_List Value_List(T_Language language);
    const Text_Lines& Texts(T_Language language) const { return List(Text_List(language)); }
    const Text_Lines& Values(T_Language language) const { return List(Value_List(language)); }
    std::string Text(int index, T_Language language) const {
        return Line(Text_List(language), index);
    }
    std::string Value(int index, T_Language language) const {
        return Line(Value_List(language), index);
    }

    // Appends an item without a caption id; answers its index.
    int Add(std::string_view a_value, std::string_view l_value, std::string_view a_text,
            std::string_view l_text);
    // An item (without a caption id) before the index, which is kept within 0..count; answers
    // its position.
    int Insert(int index, std::string_view a_value, std::string_view l_value,
               std::string_view a_text, std::string_view l_text);
    // The values and texts of an existing item (nothing outside the items).
    void Put(int index, std::string_view a_value, std::string_view l_value, std::string_view a_text,
             std::string_view l_text);
    // Removes the item; nothing outside the items.
    void Remove(int index);
    // Every list's line of one item copied onto another, or exchanged between two.
    void Copy_Item(int from, int to);
    void Exchange(int i, int j);

    // The first item whose stored value of the language, trimmed and upper-cased, equals the
    // text trimmed and upper-cased; -1 when none.
    int Value_Index(T_Language language, std::string_view text) const;
    // The first item whose Arabic value, else whose Latin value, is the text (ignoring case);
    // -1 when none.
    int Reference_Index(std::string_view value) const;
    // Each item's texts become the registered caption texts of its caption id, the item's own
    // texts registered as the defaults; an item without an id keeps its texts.
    void Take_Caption_Texts();

private:
    static std::size_t Slot(T_Item_List which) { return static_cast<std::size_t>(which); }

    int f_count = 0;
    std::array<Text_Lines, 5> f_lists;
};

// The first line whose text, trimmed and upper-cased, equals the text trimmed and upper-cased;
// -1 when none.
int Trimmed_Index_Of(const Text_Lines& lines, std::string_view text);

}  // namespace qzv
