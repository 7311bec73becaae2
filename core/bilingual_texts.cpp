// Bilingual texts and code texts.
#include "core/bilingual_texts.h"

#include <memory>

namespace qzv {

// ---- O_Text -----------------------------------------------------------------------------

void O_Text::set_AText(std::string_view text) {
    // Stored before the signal, so whatever answers Changed() already reads the new text.
    FAText = std::string(text);
    Changed();
}

void O_Text::set_LText(std::string_view text) {
    FLText = std::string(text);
    Changed();
}

// The reference is to the stored member, so a later set or Clear shows through it.
const std::string& O_Text::Get(T_Language language) const {
    return language == ARABIC ? FAText : FLText;
}

void O_Text::Put(T_Language language, std::string_view text) {
    if (language == ARABIC)
        set_AText(text);
    else
        set_LText(text);
}

void O_Text::Assign(std::string_view a_text, std::string_view l_text) {
    FAText = std::string(a_text);
    FLText = std::string(l_text);
    Changed();
}

void O_Text::Clear() {
    FAText.clear();
    FLText.clear();
}

// ---- o_code_text ------------------------------------------------------------------------

void o_code_text::grow_to(int i) {
    while (count() < i + 1) add("");
}

// A read can lengthen the entry: Get_Text(3) on an entry with one line leaves four lines. A
// negative index answers empty and adds nothing.
std::string o_code_text::Get_Text(int i) {
    if (i < 0) return "";
    grow_to(i);
    return line(i);
}

void o_code_text::set_text(int i, std::string_view text) {
    if (i < 0) return;
    grow_to(i);
    set_line(i, text);
}

// ---- O_Code_text_List -------------------------------------------------------------------

o_code_text* O_Code_text_List::Get_Item(int index) const {
    return static_cast<o_code_text*>(get_obj(index));
}

int O_Code_text_List::Get_Item_Index(std::string_view code) const {
    for (int i = 0; i < count(); ++i)
        if (Values_Equal(Get_Item(i)->code(), code)) return i;
    return -1;
}

o_code_text* O_Code_text_List::Get_Item_By_Code(std::string_view code) const {
    int i = Get_Item_Index(code);
    return i < 0 ? nullptr : Get_Item(i);
}

// Entries are searched in list order, each one's code before its lines, so an earlier entry's text
// wins over a later entry's code: with text B under code A placed before code B, searching B
// answers A.
o_code_text* O_Code_text_List::Get_Item_By_any_text(std::string_view text) const {
    for (int i = 0; i < count(); ++i) {
        o_code_text* item = Get_Item(i);
        if (Values_Equal(item->code(), text)) return item;
        for (const Text_Line& t : *item)
            if (Values_Equal(t.text, text)) return item;
    }
    return nullptr;
}

// Lookup ignores a-z case and new codes are stored upper-cased, so ab creates AB and Ab then finds
// it instead of adding a second entry.
o_code_text& O_Code_text_List::entry_of(std::string_view code) {
    if (o_code_text* item = Get_Item_By_Code(code)) return *item;
    return *Add_Owned(std::make_unique<o_code_text>(Upper_Text(code)));
}

std::string O_Code_text_List::Get_Text(std::string_view code, int i) {
    // entry_of runs first, so even a negative index leaves an entry for the code.
    return entry_of(code).Get_Text(i);
}

void O_Code_text_List::set_text(std::string_view code, int i, std::string_view text) {
    entry_of(code).set_text(i, text);
}

o_code_text* O_Code_text_List::Add_Text(std::string_view code, std::string_view text) {
    // Tested before entry_of, which would otherwise add an entry for a blank text; an existing
    // text1 also stays as it was.
    if (Is_Empty_Text(text)) return nullptr;
    o_code_text& item = entry_of(code);
    item.set_text1(text);
    return &item;
}

o_code_text* O_Code_text_List::Add_2_Text(std::string_view code, std::string_view text1,
                                          std::string_view text2) {
    o_code_text* item = Add_Text(code, text1);
    // text2 is not tested, so a blank one replaces an earlier text2.
    if (item) item->set_text2(text2);
    return item;
}

void O_Code_text_List::Clear() { clear_data(); }

}  // namespace qzv
