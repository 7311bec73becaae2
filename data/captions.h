// Languages and captions: the language state of a form or control (O_Language), the text and
// caption components that modules place on their data modules, and the process-wide caption
// registry that the code asks for a caption by id and language. Registry ids are upper-cased
// (a to z); an id asked for the first time in a language is registered with the caller's default.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/collections.h"
#include "data/language_texts.h"

namespace qzv {

// Which of the two system languages a form or control shows under the language mode.
class O_Language : public Object {
public:
    O_Language(T_Language_Mode mode, T_Language language);

    T_Language_Mode Mode() const { return FMode; }
    // Stores the mode, then applies the language rule again.
    void set_Mode(T_Language_Mode mode);
    T_Language Lang() const { return FLang; }
    // Arab: the first system language; English: the second; BILENGUAL: the given one.
    void set_Lang(T_Language language);
    // The other system language (nothing changes in a single-language mode).
    void Switch();
    void Force(T_Language language) { set_Lang(language); }

private:
    T_Language_Mode FMode;
    T_Language FLang;
};

class O_language_text_Item : public Object {
public:
    const std::string& text_ID() const { return F_text_ID; }
    // Stored upper-cased.
    void set_text_ID(std::string_view id) { F_text_ID = Upper_Text(id); }
    const o_language_text_list& text() const { return F_text; }
    o_language_text_list& text() { return F_text; }
    void set_text(const o_language_text_list& texts) { F_text.assign_from(texts); }

    virtual void Assign(const O_language_text_Item& source) { set_text(source.F_text); }
    // The id, then a blank and the first language text when there is one.
    virtual std::string GetDisplayName() const;

private:
    std::string F_text_ID;
    o_language_text_list F_text{this};
};

class O_language_Texts;

class O_language_text_Collection : public O_Collection<O_language_text_Item> {
public:
    explicit O_language_text_Collection(O_language_Texts* owner) : F_texts(owner) {}
    O_language_text_Item* Add() { return append(std::make_unique<O_language_text_Item>()); }
    O_language_text_Item* GetItem(int index) const { return get_item(index); }
    void SetItem(int index, const O_language_text_Item& item) { get_item(index)->Assign(item); }
    O_language_Texts* GetOwner() const { return F_texts; }
    // The first item of the upper-cased id, or none.
    O_language_text_Item* Get_text(std::string_view id) const;
    // The item's text in the language (LANG_NONE falls back to LATIN); empty without an item.
    std::string Get_Lang_Text(T_Language language, std::string_view id) const;

private:
    O_language_Texts* F_texts;
};

class O_language_Texts : public Object {
public:
    explicit O_language_Texts(Object* owner = nullptr) : f_owner(owner) {}
    Object* Owner() const { return f_owner; }
    const O_language_text_Collection& texts() const { return F_texts; }
    O_language_text_Collection& texts() { return F_texts; }
    // Copies the given collection.
    void set_texts(const O_language_text_Collection& texts);
    std::string Get_Lang_Text(T_Language language, std::string_view id) const {
        return F_texts.Get_Lang_Text(language, id);
    }

private:
    Object* f_owner;
    O_language_text_Collection F_texts{this};
};

class O_language_Caption_Item : public Object {
public:
    // Kept in the caption lists' id, unchanged.
    const std::string& caption_ID() const { return F_caption.id(); }
    void set_caption_ID(std::string_view id) { F_caption.set_id(id); }
    const o_list_language_text_list& caption() const { return F_caption; }
    o_list_language_text_list& caption() { return F_caption; }
    // Copies the per-language lists; the id stays.
    void set_caption(const o_list_language_text_list& lists) { F_caption.assign_from(lists); }

    virtual void Assign(const O_language_Caption_Item& source) { set_caption(source.F_caption); }
    // The id, then a blank and the lines of the first language entry joined with CR LF.
    virtual std::string GetDisplayName() const;

private:
    o_list_language_text_list F_caption{this};
};

class O_language_Captions;

class O_language_Caption_Collection : public O_Collection<O_language_Caption_Item> {
public:
    explicit O_language_Caption_Collection(O_language_Captions* owner) : F_Captions(owner) {}
    O_language_Caption_Item* Add() { return append(std::make_unique<O_language_Caption_Item>()); }
    O_language_Caption_Item* GetItem(int index) const { return get_item(index); }
    void SetItem(int index, const O_language_Caption_Item& item) { get_item(index)->Assign(item); }
    O_language_Captions* GetOwner() const { return F_Captions; }
    O_language_Caption_Item* Get_caption(std::string_view id) const;
    // The non-empty lines of the language joined with ";"; empty when the item or the language
    // is missing (no other language stands in).
    std::string Get_Lang_Text(T_Language language, std::string_view id) const;

private:
    O_language_Captions* F_Captions;
};

class O_language_Captions : public Object {
public:
    explicit O_language_Captions(Object* owner = nullptr) : f_owner(owner) {}
    Object* Owner() const { return f_owner; }
    const O_language_Caption_Collection& Captions() const { return F_Captions; }
    O_language_Caption_Collection& Captions() { return F_Captions; }
    void set_Captions(const O_language_Caption_Collection& captions);
    std::string Get_Lang_Text(T_Language language, std::string_view id) const {
        return F_Captions.Get_Lang_Text(language, id);
    }

private:
    Object* f_owner;
    O_language_Caption_Collection F_Captions{this};
};

// The caption registry: one for the process, only growing.
O_language_Captions& Caption_Registry();

// -1113 when the id is registered already; else a new caption with the two lines, 0.
int Add_Caption(std::string_view id, std::string_view atext, std::string_view ltext);
// Appends the item's texts as a new caption (no check for an existing id): 0.
int Add_Caption_From_Text_Item(const O_language_text_Item& item);
void Add_Caption_From_Caption_Item(const O_language_Caption_Item& item);
// The caption in the first and the second system language, an empty text replaced by its
// default; with the system parameter S_USE_CAPTION_TEXT '0' the defaults. Registers nothing.
void Get_Caption_Texts(std::string_view id, std::string& first_text, std::string& second_text,
                       std::string_view first_default, std::string_view second_default);
// The caption in the language. A non-blank id missing in the registry, or missing a line in
// that language, gets the default as that language's line first. An empty result is the default.
std::string Get_Caption_Text(T_Language language, std::string_view id,
                             std::string_view default_text);
std::string Get_ACaption_Text(std::string_view id, std::string_view default_text);
std::string Get_LCaption_Text(std::string_view id, std::string_view default_text);

}  // namespace qzv
