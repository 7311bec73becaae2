// Texts held once per language (captions, names, menu captions) and lists of text lines held per
// language, with their language-text form: the number of the language, ";", the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "data/collections.h"

namespace qzv {

// The result of reading a language-text form.
class o_language_text_data : public Object {
public:
    T_Language language = LANG_NONE;
    std::string text;
};

// "1;Sales" is LATIN "Sales"; "Sales" is LANG_NONE "Sales"; "1" is LATIN with an empty text;
// "0;A;B" is ARABIC "A" (parts after the second are dropped).
std::unique_ptr<o_language_text_data> Parse_Language_Text(std::string_view text);
// The number of the language, ";", the text.
std::string Language_Text_To_Text(T_Language language, std::string_view text);

// One text in one language.
class o_language_text : public Object {
public:
    o_language_text() = default;

    T_Language language() const { return f_language; }
    void set_language(T_Language language) { f_language = language; }
    const std::string& text() const { return f_text; }
    // A different text is stored and the item's change event fires.
    void set_text(std::string_view text);
    std::string language_astext() const { return Language_To_Text(f_language); }
    void set_language_astext(std::string_view text) { f_language = Text_To_Language(text); }
    const t_object_event& onchange() const { return f_onchange; }
    void set_onchange(t_object_event event) { f_onchange = std::move(event); }

    // Copies the language and the text of the other item.
    virtual void Assign(const o_language_text& source);
    // The language-text form.
    virtual std::string GetDisplayName() const;

    void assign_from(const o_language_text& other) { Assign(other); }
    std::string class2text() const { return GetDisplayName(); }

private:
    T_Language f_language = LANG_NONE;
    std::string f_text;
    t_object_event f_onchange;
};

// Texts per language. The list's change event is handed to every item.
class o_language_text_list : public O_Collection<o_language_text> {
public:
    explicit o_language_text_list(Object* owner = nullptr) : f_owner(owner) {}

    Object* GetOwner() const { return f_owner; }
    // A new empty item carrying the list's event.
    o_language_text* add();
    // A new item of the language and text, then notify_change.
    o_language_text* add_data(T_Language language, std::string_view text);

    int get_language_exact_index(T_Language language) const;
    o_language_text* get_by_language(T_Language language) const;
    // The exact index, else that of the first ARABIC item; -1 when neither exists.
    int get_language_index(T_Language language) const;
    // The text of the language; LANG_NONE falls back to the LATIN text; else empty.
    std::string get_language_text(T_Language language) const;
    // The text at get_language_index(language), else at get_language_index(LANG_NONE).
    std::string get_def_language_text(T_Language language) const;
    // Sets the first item of the language (its event fires when the text changes) and
    // notifies, or adds an item when there is none.
    void set_language_text(T_Language language, std::string_view text);
    void set_def_language_text(T_Language language, std::string_view text) {
        set_language_text(language, text);
    }
    std::string get_language_index_astext(int index) const;
    std::string get_language_astext(T_Language language) const;
    // Every item's language-text form joined with ",".
    std::string class2text() const;
    // Parses the language-text form and adds it; 0.
    int add_language_astext(std::string_view text);

    std::string atext() const { return get_language_text(ARABIC); }
    void set_atext(std::string_view text) { set_language_text(ARABIC, text); }
    std::string ltext() const { return get_language_text(LATIN); }
    void set_ltext(std::string_view text) { set_language_text(LATIN, text); }
    const t_object_event& onchange() const { return f_onchange; }
    // Stores the event and gives it to every item.
    void set_onchange(t_object_event event);

    // Remove every item, then notify.
    void Clear();
    void Clear_data() { Clear(); }
    // Copies every item of the other list (nothing when it is this list), then notifies.
    void assign_from(const o_language_text_list& other);
    // The same, copying only the items whose text is not blank.
    void Assign_non_empty_data(const o_language_text_list& other);
    virtual void Assign(const o_language_text_list& source);

    void propagate_onchange();
    // The list's event (sender: the list), then every item's (sender: the item).
    void notify_change();

private:
    void copy_items(const o_language_text_list& other, bool non_empty_only);

    Object* f_owner = nullptr;
    t_object_event f_onchange;
};

// Text lines in one language.
class o_list_language_text : public Object {
public:
    T_Language language() const { return f_language; }
    void set_language(T_Language language) { f_language = language; }
    const Text_Lines& texts() const { return f_texts; }
    // Copies all lines of the list.
    void set_texts(const Text_Lines& lines);
    const t_object_event& onchange() const { return f_onchange; }
    void set_onchange(t_object_event event) { f_onchange = std::move(event); }

    int count() const { return f_texts.count(); }
    // Empty when the index is not below the count.
    std::string get_text(int index) const;
    // Replaces the line at an index from 0 to count - 1 when the text differs.
    void set_text(int index, std::string_view text);
    // Appends the line.
    void add_text(std::string_view text);
    // Appends empty lines, or deletes lines from the end, until there are exactly n.
    void adjust_count(int n);

    // Copies the lines and the language of the other item.
    virtual void Assign(const o_list_language_text& source);
    // The number of the language and, when there are lines, "-" and the first line.
    virtual std::string GetDisplayName() const;
    void assign_from(const o_list_language_text& other) {
        if (&other != this) Assign(other);
    }

private:
    void changed();

    T_Language f_language = LANG_NONE;
    Text_Lines f_texts;
    t_object_event f_onchange;
};

// Lists of text lines per language, under an id.
class o_list_language_text_list : public O_Collection<o_list_language_text> {
public:
    explicit o_list_language_text_list(Object* owner = nullptr) : f_owner(owner) {}

    Object* GetOwner() const { return f_owner; }
    const std::string& id() const { return f_id; }
    void set_id(std::string_view id) { f_id = std::string(id); }
    // A new item whose lines carry the list's event.
    o_list_language_text* add();
    void Setonchange(t_object_event event);
    void Clear_data() { free_items(); }

    // Every item's lines brought to exactly n lines.
    void adjust_count(int n);
    o_list_language_text* get_list_language(T_Language language) const;
    // The lines of the language replace those of `list`; unchanged when the language is missing.
    void fill_text_list_language(T_Language language, Text_Lines& list) const;
    std::string get_text_from_list_language(T_Language language, int index) const;
    // Appends the line to the item of the language (made when missing); answers the item.
    o_list_language_text* add_language_text(T_Language language, std::string_view text);
    o_list_language_text* add_text(std::string_view text);
    o_list_language_text* add_lang_list(T_Language language, const Text_Lines& list);

    void assign_from(const o_list_language_text_list& other);
    virtual void Assign(const o_list_language_text_list& source) {
        if (&source != this) assign_from(source);
    }

private:
    o_list_language_text* language_item(T_Language language);

    Object* f_owner = nullptr;
    std::string f_id;
    t_object_event f_onchange;
};

}  // namespace qzv
