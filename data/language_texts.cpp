// Texts per language and lists of text lines per language.
#include "data/language_texts.h"

#include "core/numbers.h"

namespace qzv {

// Keeps single texts and lists of lines per language, converts them to and from the "number;text"
// form, and raises events when they change. Both kinds of list search by language and take the
// first match. A list hands its event to its items when they are added and again when the event is
// replaced, so an edited item calls the handler with itself as sender. The text list also
// announces changes through notify_change, while the list of line lists leaves that to its items.
std::unique_ptr<o_language_text_data> Parse_Language_Text(std::string_view text) {
    auto data = std::make_unique<o_language_text_data>();
    const Text_Lines parts = Split_Text(text, ";");
    if (parts.count() >= 2) {
        data->language = Text_To_Language(parts[0]);
        data->text = parts[1];
    } else {
        const std::string whole = parts.empty() ? std::string(text) : parts[0];
        // A text of digits alone counts as a language number, so it leaves the text empty instead
        // of becoming a caption.
        if (Is_Digits_Text(whole) == Logic_True) {
            data->language = Text_To_Language(whole);
        } else {
            data->language = LANG_NONE;
            data->text = whole;
        }
    }
    return data;
}

std::string Language_Text_To_Text(T_Language language, std::string_view text) {
    return Language_To_Text(language) + ";" + std::string(text);
}

// ---- o_language_text

void o_language_text::set_text(std::string_view text) {
    // Storing an equal text returns early, so a handler that writes the same text back does not
    // set off another event.
    if (text == f_text) return;
    f_text = std::string(text);
    if (f_onchange) f_onchange(this);
}

// Writes the fields directly, so no event fires, and the target keeps its own handler.
void o_language_text::Assign(const o_language_text& source) {
    f_language = source.f_language;
    f_text = source.f_text;
}

std::string o_language_text::GetDisplayName() const {
    return Language_Text_To_Text(f_language, f_text);
}

// ---- o_language_text_list

o_language_text* o_language_text_list::add() {
    auto item = std::make_unique<o_language_text>();
    item->set_onchange(f_onchange);
    return append(std::move(item));
}

o_language_text* o_language_text_list::add_data(T_Language language, std::string_view text) {
    auto item = std::make_unique<o_language_text>();
    item->set_language(language);
    item->set_text(text);  // no event yet: notify_change tells everyone once
    item->set_onchange(f_onchange);
    o_language_text* added = append(std::move(item));
    // Runs after the append, so handlers already find the new item in the list.
    notify_change();
    return added;
}

int o_language_text_list::get_language_exact_index(T_Language language) const {
    for (int i = 0; i < count(); ++i)
        if (get_item(i)->language() == language) return i;
    return -1;
}

o_language_text* o_language_text_list::get_by_language(T_Language language) const {
    const int i = get_language_exact_index(language);
    return i < 0 ? nullptr : get_item(i);
}

// A result of 0 or more may therefore belong to an ARABIC item; callers that need the very
// language use get_language_exact_index.
int o_language_text_list::get_language_index(T_Language language) const {
    const int i = get_language_exact_index(language);
    return i >= 0 ? i : get_language_exact_index(ARABIC);
}

// An item that exists with an empty text is answered as it is; the LATIN fallback applies only
// when no LANG_NONE item exists.
std::string o_language_text_list::get_language_text(T_Language language) const {
    if (const o_language_text* item = get_by_language(language)) return item->text();
    if (language == LANG_NONE)
        if (const o_language_text* item = get_by_language(LATIN)) return item->text();
    return {};
}

std::string o_language_text_list::get_def_language_text(T_Language language) const {
    int i = get_language_index(language);
    // Reached only when both the language and ARABIC are missing. With a single LANG_NONE item
    // "Sales", asking for LATIN gives -1 first and then finds "Sales" here.
    if (i < 0) i = get_language_index(LANG_NONE);
    return i < 0 ? std::string() : get_item(i)->text();
}

void o_language_text_list::set_language_text(T_Language language, std::string_view text) {
    if (o_language_text* item = get_by_language(language)) {
        item->set_text(text);
        // Runs even when the text was equal. For a different text, set_text has already called the
        // item's handler, and this round calls it again after the list's.
        notify_change();
    } else {
        add_data(language, text);
    }
}

// The index must be that of an existing item; get_language_astext rules out -1 before calling.
std::string o_language_text_list::get_language_index_astext(int index) const {
    return get_item(index)->GetDisplayName();
}

// The number in the answer is that of the item found: with LATIN missing and ARABIC "A" present,
// asking for LATIN gives "0;A".
std::string o_language_text_list::get_language_astext(T_Language language) const {
    const int i = get_language_index(language);
    return i < 0 ? std::string() : get_language_index_astext(i);
}

// LATIN "Sales" followed by ARABIC "A" gives "1;Sales,0;A"; an empty list gives an empty text.
std::string o_language_text_list::class2text() const {
    std::string text;
    for (int i = 0; i < count(); ++i) {
        if (i > 0) text += ',';
        text += get_item(i)->GetDisplayName();
    }
    return text;
}

// Appends even when the language already has an item; lookups by language keep finding the earlier
// one.
int o_language_text_list::add_language_astext(std::string_view text) {
    const auto data = Parse_Language_Text(text);
    add_data(data->language, data->text);
    return 0;
}

void o_language_text_list::set_onchange(t_object_event event) {
    f_onchange = std::move(event);
    propagate_onchange();
}

void o_language_text_list::Clear() {
    free_items();
    // The items are gone by now, so only the list's own event fires.
    notify_change();
}

void o_language_text_list::copy_items(const o_language_text_list& other, bool non_empty_only) {
    // Copying from itself would free the source items before they are read.
    if (&other == this) return;
    // The event is set aside while the items are rebuilt, so the copies carry none until the list
    // is complete.
    t_object_event event = std::move(f_onchange);
    f_onchange = {};
    free_items();
    for (const auto& item : other)
        if (!non_empty_only || !Is_Empty_Text(item->text())) {
            o_language_text* copy = add();
            copy->Assign(*item);
        }
    f_onchange = std::move(event);
    // Must come before notify_change, which calls the event each item holds.
    propagate_onchange();
    notify_change();
}

void o_language_text_list::assign_from(const o_language_text_list& other) {
    copy_items(other, false);
}

void o_language_text_list::Assign_non_empty_data(const o_language_text_list& other) {
    copy_items(other, true);
}

void o_language_text_list::Assign(const o_language_text_list& source) {
    if (&source == this) return;
    assign_from(source);
}

// Items hold their own event value, so a new list event reaches existing items only through this
// pass.
void o_language_text_list::propagate_onchange() {
    for (const auto& item : *this) item->set_onchange(f_onchange);
}

void o_language_text_list::notify_change() {
    if (f_onchange) f_onchange(this);
    // Handlers run while the list is being walked, so they must not add or remove items.
    for (const auto& item : *this)
        if (item->onchange()) item->onchange()(item.get());
}

// ---- o_list_language_text

void o_list_language_text::changed() {
    if (f_onchange) f_onchange(this);
}

// Fires one event for the whole replacement. The lines must not be this item's own, because they
// are cleared before the copy.
void o_list_language_text::set_texts(const Text_Lines& lines) {
    f_texts.clear();
    for (const auto& line : lines) f_texts.add(line.text);
    changed();
}

std::string o_list_language_text::get_text(int index) const {
    return index >= 0 && index < count() ? f_texts[index] : std::string();
}

void o_list_language_text::set_text(int index, std::string_view text) {
    // An index out of range or an equal line changes nothing and fires no event.
    if (index < 0 || index >= count() || f_texts[index] == text) return;
    f_texts.set_line(index, text);
    changed();
}

void o_list_language_text::add_text(std::string_view text) {
    f_texts.add(text);
    changed();
}

void o_list_language_text::adjust_count(int n) {
    if (n == count()) return;
    Set_Strings_Count(f_texts, n);
    changed();
}

void o_list_language_text::Assign(const o_list_language_text& source) {
    f_language = source.f_language;
    // The language is already set here, so the handler called by set_texts sees the new language
    // with the new lines. The check keeps an item from clearing its own lines.
    if (&source != this) set_texts(source.f_texts);
}

// LATIN with the first line "Sales" gives "1-Sales"; without lines it is just "1".
std::string o_list_language_text::GetDisplayName() const {
    std::string name = Language_To_Text(f_language);
    if (count() > 0) name += "-" + f_texts[0];
    return name;
}

// ---- o_list_language_text_list

o_list_language_text* o_list_language_text_list::add() {
    auto item = std::make_unique<o_list_language_text>();
    item->set_onchange(f_onchange);
    return append(std::move(item));
}

void o_list_language_text_list::Setonchange(t_object_event event) {
    f_onchange = std::move(event);
    for (const auto& item : *this) item->set_onchange(f_onchange);
}

// Only items whose count differs fire: with n = 3, an item of 5 lines does and one of 3 does not.
void o_list_language_text_list::adjust_count(int n) {
    for (const auto& item : *this) item->adjust_count(n);
}

o_list_language_text* o_list_language_text_list::get_list_language(T_Language language) const {
    for (const auto& item : *this)
        if (item->language() == language) return item.get();
    return nullptr;
}

void o_list_language_text_list::fill_text_list_language(T_Language language,
                                                        Text_Lines& list) const {
    const o_list_language_text* item = get_list_language(language);
    // A missing language leaves the caller's list untouched, whereas an item without lines empties
    // it.
    if (!item) return;
    list.clear();
    for (const auto& line : item->texts()) list.add(line.text);
}

std::string o_list_language_text_list::get_text_from_list_language(T_Language language,
                                                                   int index) const {
    const o_list_language_text* item = get_list_language(language);
    return item ? item->get_text(index) : std::string();
}

// The methods that add lines go through here, so they extend the language's existing item instead
// of starting a second one.
o_list_language_text* o_list_language_text_list::language_item(T_Language language) {
    if (o_list_language_text* item = get_list_language(language)) return item;
    o_list_language_text* item = add();
    item->set_language(language);
    return item;
}

o_list_language_text* o_list_language_text_list::add_language_text(T_Language language,
                                                                   std::string_view text) {
    o_list_language_text* item = language_item(language);
    item->add_text(text);
    return item;
}

// "1;Sales" adds "Sales" to the LATIN item; "1" adds an empty line to it.
o_list_language_text* o_list_language_text_list::add_text(std::string_view text) {
    const auto data = Parse_Language_Text(text);
    return add_language_text(data->language, data->text);
}

// Fires one event per line, unlike set_texts. An empty list still creates the item when the
// language has none.
o_list_language_text* o_list_language_text_list::add_lang_list(T_Language language,
                                                               const Text_Lines& list) {
    o_list_language_text* item = language_item(language);
    for (const auto& line : list) item->add_text(line.text);
    return item;
}

void o_list_language_text_list::assign_from(const o_list_language_text_list& other) {
    if (&other == this) return;
    free_items();
    // Each copy gets this list's event from add() before Assign fills it, so the handler runs once
    // per item, while later items are still to come. The id and the owner stay as they were.
    for (const auto& item : other) add()->Assign(*item);
}

}  // namespace qzv
