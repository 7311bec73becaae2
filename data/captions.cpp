// Languages, the text and caption components, and the caption registry.
#include "data/captions.h"

#include "core/system_params.h"

namespace qzv {

// ---- O_Language

O_Language::O_Language(T_Language_Mode mode, T_Language language)
    : FMode(mode), FLang(Get_Lang1()) {
    // Applies the mode to the given language, which counts only in BILENGUAL. FLang already holds
    // the first system language because set_Lang leaves it unchanged for a mode it does not list.
    set_Lang(language);
}

void O_Language::set_Mode(T_Language_Mode mode) {
    FMode = mode;
    // Starts from the language now shown, not an earlier choice: going from BILENGUAL to Arab and
    // back leaves the first system language.
    set_Lang(FLang);
}

void O_Language::set_Lang(T_Language language) {
    switch (FMode) {
        case Arab:
            FLang = Get_Lang1();
            break;
        case English:
            FLang = Get_Lang2();
            break;
        case BILENGUAL:
            FLang = language;
            break;
    }
}

// Goes through set_Lang, so a single-language mode overrides the change. A language that is
// neither of the two system languages switches to the first.
void O_Language::Switch() { set_Lang(FLang == Get_Lang1() ? Get_Lang2() : Get_Lang1()); }

// ---- Text components

std::string O_language_text_Item::GetDisplayName() const {
    std::string name = F_text_ID;
    if (F_text.count() > 0) name += " " + F_text.get_item(0)->text();
    return name;
}

O_language_text_Item* O_language_text_Collection::Get_text(std::string_view id) const {
    // set_text_ID stores ids upper-cased, so upper-casing the wanted id makes the search ignore
    // the case of a to z.
    const std::string wanted = Upper_Text(id);
    for (const auto& item : *this)
        if (item->text_ID() == wanted) return item.get();
    return nullptr;
}

std::string O_language_text_Collection::Get_Lang_Text(T_Language language,
                                                      std::string_view id) const {
    const O_language_text_Item* item = Get_text(id);
    return item ? item->text().get_language_text(language) : std::string();
}

void O_language_Texts::set_texts(const O_language_text_Collection& texts) {
    // Without this check, copying a collection onto itself would free the items before they are
    // read.
    if (&texts == &F_texts) return;
    F_texts.free_items();
    for (const auto& item : texts) {
        O_language_text_Item* copy = F_texts.Add();
        // The id has to be set on its own, since Assign copies only the texts.
        copy->set_text_ID(item->text_ID());
        copy->Assign(*item);
    }
}

// ---- Caption components

std::string O_language_Caption_Item::GetDisplayName() const {
    std::string name = caption_ID();
    if (F_caption.count() > 0) {
        name += " ";
        const Text_Lines& lines = F_caption.get_item(0)->texts();
        for (int i = 0; i < lines.count(); ++i) name += (i > 0 ? "\r\n" : "") + lines[i];
    }
    return name;
}

O_language_Caption_Item* O_language_Caption_Collection::Get_caption(std::string_view id) const {
    // set_caption_ID keeps ids as given, so an item is found only if its id was stored
    // upper-cased, as New_Caption does.
    const std::string wanted = Upper_Text(id);
    for (const auto& item : *this)
        if (item->caption_ID() == wanted) return item.get();
    return nullptr;
}

std::string O_language_Caption_Collection::Get_Lang_Text(T_Language language,
                                                         std::string_view id) const {
    const O_language_Caption_Item* item = Get_caption(id);
    if (!item) return {};
    const o_list_language_text* lines = item->caption().get_list_language(language);
    return lines ? List_To_Semicolon_Text(lines->texts()) : std::string();
}

void O_language_Captions::set_Captions(const O_language_Caption_Collection& captions) {
    // As in set_texts, freeing the items first would destroy the source when both are the same
    // collection.
    if (&captions == &F_Captions) return;
    F_Captions.free_items();
    for (const auto& item : captions) {
        O_language_Caption_Item* copy = F_Captions.Add();
        copy->set_caption_ID(item->caption_ID());
        copy->Assign(*item);
    }
}

// ---- The caption registry

O_language_Captions& Caption_Registry() {
    // Created at the first call, so captions can be registered while other static objects are
    // being initialised.
    static O_language_Captions registry;
    return registry;
}

namespace {

O_language_Caption_Item* New_Caption(std::string_view id) {
    // Appends without looking for the same id. Get_caption returns the first match, so a later
    // caption with an id already present stays hidden behind the earlier one.
    O_language_Caption_Item* item = Caption_Registry().Captions().Add();
    item->set_caption_ID(Upper_Text(id));
    return item;
}

}  // namespace

int Add_Caption(std::string_view id, std::string_view atext, std::string_view ltext) {
    // The check comes first, so a refused id leaves the registry and the existing caption
    // unchanged.
    if (Caption_Registry().Captions().Get_caption(id)) return -1113;
    O_language_Caption_Item* item = New_Caption(id);
    // Filed under the fixed languages ARABIC and LATIN, whichever two languages the system is set
    // to.
    item->caption().add_language_text(ARABIC, atext);
    item->caption().add_language_text(LATIN, ltext);
    return 0;
}

int Add_Caption_From_Text_Item(const O_language_text_Item& item) {
    O_language_Caption_Item* caption = New_Caption(item.text_ID());
    for (const auto& text : item.text())
        caption->caption().add_language_text(text->language(), text->text());
    return 0;
}

void Add_Caption_From_Caption_Item(const O_language_Caption_Item& item) {
    // Only the language lists are copied over; the id stays the upper-cased one that New_Caption
    // stored.
    New_Caption(item.caption_ID())->set_caption(item.caption());
}

void Get_Caption_Texts(std::string_view id, std::string& first_text, std::string& second_text,
                       std::string_view first_default, std::string_view second_default) {
    // With the parameter off, the registry is not consulted at all, so registered texts have no
    // effect here.
    if (Main_Sys_Params().Use_Caption_Text() == Logic_False) {
        first_text = std::string(first_default);
        second_text = std::string(second_default);
        return;
    }
    // Lookup only: unlike in Get_Caption_Text, a missing id is not added. Either text can fall
    // back to its default without the other.
    const O_language_Captions& registry = Caption_Registry();
    first_text = Text_Or_Default(registry.Get_Lang_Text(Get_Lang1(), id), first_default);
    second_text = Text_Or_Default(registry.Get_Lang_Text(Get_Lang2(), id), second_default);
}

std::string Get_Caption_Text(T_Language language, std::string_view id,
                             std::string_view default_text) {
    std::string text;
    // A blank id skips the registry, so it is not registered and the default comes back.
    if (!Is_Empty_Text(id)) {
        O_language_Caption_Item* item = Caption_Registry().Captions().Get_caption(id);
        // Asking for an unknown id registers it. On an empty registry, "save" with default "Save"
        // creates "SAVE" and returns "Save"; a later call for that language with another default
        // still returns "Save".
        if (!item) item = New_Caption(id);
        const o_list_language_text* lines = item->caption().get_list_language(language);
        // A language entry without lines counts as missing too. One that holds just empty lines
        // does not, so nothing is added and the last line supplies the default.
        if (!lines || lines->count() == 0)
            item->caption().add_language_text(language, default_text);
        // Looked up afresh, since `lines` was fetched before the default was added and may be
        // null.
        text = Caption_Registry().Get_Lang_Text(language, id);
    }
    return text.empty() ? std::string(default_text) : text;
}

std::string Get_ACaption_Text(std::string_view id, std::string_view default_text) {
    // Uses the first system language as currently set, which need not be the ARABIC entry that
    // Add_Caption fills.
    return Get_Caption_Text(Get_Lang1(), id, default_text);
}

std::string Get_LCaption_Text(std::string_view id, std::string_view default_text) {
    return Get_Caption_Text(Get_Lang2(), id, default_text);
}

}  // namespace qzv
