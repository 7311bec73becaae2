// The item lists of the bilingual choices, kept at one length.
#include "ui/controls/item_lists.h"

#include <algorithm>
#include <utility>

#include "core/descriptors.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"

namespace qzv {

// Keeps a choice's items as five lists with one shared index, so line i of each list belongs to
// item i and f_count is the length of them all. Adding, removing and resizing touch all five lists
// together, and new items pass from Add through Insert to Put. Line and set_Line check the index,
// while Copy_Item and Exchange leave that to the caller. From_Lang_List stops at the shortest of
// its four lists: counts of 3, 3, 3 and 2 give two items.
T_Item_Lists T_Item_Lists::From_Lang_List(const Text_Lines& lines) {
    Text_Lines a_values, l_values, a_texts, l_texts;
    Split_Lang_List_Lines(lines, a_values, l_values, a_texts, l_texts);
    const int count =
        std::min({a_values.count(), l_values.count(), a_texts.count(), l_texts.count()});
    T_Item_Lists items;
    for (int i = 0; i < count; ++i) items.Add(a_values[i], l_values[i], a_texts[i], l_texts[i]);
    return items;
}

void T_Item_Lists::set_Count(int count) {
    f_count = std::max(count, 0);
    for (Text_Lines& lines : f_lists) Set_Strings_Count(lines, f_count);
}

void T_Item_Lists::set_List(T_Item_List which, const Text_Lines& lines) {
    Text_Lines& list = f_lists[Slot(which)];
    list = lines;
    // The copied list may have another length; resizing it keeps it level with the others, so with
    // 4 items a list of 6 lines loses its last two.
    Set_Strings_Count(list, f_count);
}

std::string T_Item_Lists::Line(T_Item_List which, int index) const {
    return index >= 0 && index < f_count ? List(which)[index] : std::string();
}

void T_Item_Lists::set_Line(T_Item_List which, int index, std::string_view text) {
    if (index >= 0 && index < f_count) f_lists[Slot(which)].set_line(index, text);
}

T_Item_List T_Item_Lists::Text_List(T_Language language) {
    return language == Get_Lang1() ? T_Item_List::Arabic : T_Item_List::Latin;
}

T_Item_List T_Item_Lists::Value_List(T_Language language) {
    return language == Get_Lang1() ? T_Item_List::Buffer_Arabic : T_Item_List::Buffer_Latin;
}

int T_Item_Lists::Add(std::string_view a_value, std::string_view l_value, std::string_view a_text,
                      std::string_view l_text) {
    return Insert(f_count, a_value, l_value, a_text, l_text);
}

int T_Item_Lists::Insert(int index, std::string_view a_value, std::string_view l_value,
                         std::string_view a_text, std::string_view l_text) {
    index = std::clamp(index, 0, f_count);
    for (Text_Lines& lines : f_lists) lines.insert(index, "");
    // The count rises before Put because set_Line ignores an index at or above f_count; appending
    // at 3 to three items would otherwise leave the new lines blank.
    ++f_count;
    Put(index, a_value, l_value, a_text, l_text);
    return index;
}

void T_Item_Lists::Put(int index, std::string_view a_value, std::string_view l_value,
                       std::string_view a_text, std::string_view l_text) {
    set_Line(T_Item_List::Buffer_Arabic, index, a_value);
    set_Line(T_Item_List::Buffer_Latin, index, l_value);
    set_Line(T_Item_List::Arabic, index, a_text);
    set_Line(T_Item_List::Latin, index, l_text);
}

void T_Item_Lists::Remove(int index) {
    if (index < 0 || index >= f_count) return;
    for (Text_Lines& lines : f_lists) lines.delete_line(index);
    --f_count;
}

void T_Item_Lists::Copy_Item(int from, int to) {
    for (Text_Lines& lines : f_lists) lines.set_line(to, lines[from]);
}

void T_Item_Lists::Exchange(int i, int j) {
    for (Text_Lines& lines : f_lists) std::swap(lines[i], lines[j]);
}

int T_Item_Lists::Value_Index(T_Language language, std::string_view text) const {
    return Trimmed_Index_Of(Values(language), text);
}

// The whole Arabic list is searched before any Latin line, so a value found at Arabic item 4 and
// Latin item 1 answers 4.
int T_Item_Lists::Reference_Index(std::string_view value) const {
    const int index = List(T_Item_List::Buffer_Arabic).index_of(value);
    return index >= 0 ? index : List(T_Item_List::Buffer_Latin).index_of(value);
}

void T_Item_Lists::Take_Caption_Texts() {
    Text_Lines& a_texts = f_lists[Slot(T_Item_List::Arabic)];
    Text_Lines& l_texts = f_lists[Slot(T_Item_List::Latin)];
    const Text_Lines& ids = List(T_Item_List::Caption_Id);
    // The current texts are passed as defaults and then overwritten, so a second call passes on
    // the texts taken by the first.
    for (int i = 0; i < f_count; ++i) {
        a_texts[i] = Get_ACaption_Text(ids[i], a_texts[i]);
        l_texts[i] = Get_LCaption_Text(ids[i], l_texts[i]);
    }
}

int Trimmed_Index_Of(const Text_Lines& lines, std::string_view text) {
    // A blank text becomes the empty string here, so it finds the first blank line if there is
    // one.
    const std::string wanted = Trim_Upper_Text(text);
    for (int i = 0; i < lines.count(); ++i)
        if (Trim_Upper_Text(lines[i]) == wanted) return i;
    return -1;
}

}  // namespace qzv
