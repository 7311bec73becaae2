// Texts per language: the language-text form, the fallbacks between languages, change events,
// and lists of lines per language.
#include "data/language_texts.h"

#include <gtest/gtest.h>

using namespace qzv;

// The cases fix how a text splits at its semicolons. "1;Sales" gives the Latin language and
// "Sales", and "Sales" without a digit keeps the whole text under LANG_NONE. A lone "1" is a
// language with an empty text, not the text "1". In "0;A;B" the third part is dropped, and the
// unknown digit of "9;X" falls back to LANG_NONE while "X" is kept.
TEST(Language_Texts, ParseLanguageTextForms) {
    const struct {
        const char* text;
        T_Language language;
        const char* result;
    } cases[] = {
        {"1;Sales", LATIN, "Sales"}, {"Sales", LANG_NONE, "Sales"}, {"1", LATIN, ""},
        {"0;A;B", ARABIC, "A"},      {"9;X", LANG_NONE, "X"},       {"", LANG_NONE, ""},
    };
    for (const auto& c : cases) {
        const auto data = Parse_Language_Text(c.text);
        EXPECT_EQ(data->language, c.language) << c.text;
        EXPECT_EQ(data->text, c.result) << c.text;
    }
    EXPECT_EQ(Language_Text_To_Text(LATIN, "Sales"), "1;Sales");
}

TEST(Language_Texts, FallbacksBetweenLanguages) {
    o_language_text_list arabic_only;
    arabic_only.add_data(ARABIC, "مبيعات");
    // The exact lookup does not fall back; the default lookup does. The "0;" prefix in the last
    // form names the language that was found, Arabic, not the Latin one asked for.
    EXPECT_EQ(arabic_only.get_language_text(LATIN), "");
    EXPECT_EQ(arabic_only.get_def_language_text(LATIN), "مبيعات");
    EXPECT_EQ(arabic_only.get_language_astext(LATIN), "0;مبيعات");

    o_language_text_list latin_only;
    latin_only.add_language_astext("1;Sales");
    // Asking without a language reaches the Latin entry, but asking for LANG_02 does not, so the
    // fallback is not simply "the first entry there is".
    EXPECT_EQ(latin_only.get_language_text(LANG_NONE), "Sales");
    EXPECT_EQ(latin_only.get_language_index(LANG_02), -1);
    EXPECT_EQ(latin_only.get_def_language_text(LANG_02), "");

    o_language_text_list both;
    both.set_atext("أ");
    both.set_ltext("A");
    both.set_ltext("B");  // replaces, never adds
    EXPECT_EQ(both.count(), 2);
    // Entries are joined by commas in the order they were added, each in its language-text form.
    EXPECT_EQ(both.class2text(), "0;أ,1;B");
}

TEST(Language_Texts, ChangeEventsAndCopies) {
    std::vector<Object*> senders;
    o_language_text_list list;
    list.set_onchange([&](Object* sender) { senders.push_back(sender); });
    list.add_data(LATIN, "A");  // the list, then the item
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[0], &list);
    EXPECT_EQ(senders[1], list.get_item(0));

    senders.clear();
    list.get_item(0)->set_text("A");  // unchanged: no event
    EXPECT_TRUE(senders.empty());

    o_language_text_list other;
    other.add_data(ARABIC, " ");
    other.add_data(LATIN, "B");
    // The Arabic text is a single blank and counts as empty here, so just the Latin entry is taken
    // over and the old "A" is gone. The plain assignment below copies the blank entry too, which
    // makes two.
    list.Assign_non_empty_data(other);
    EXPECT_EQ(list.class2text(), "1;B");
    list.assign_from(other);
    EXPECT_EQ(list.count(), 2);
    // An assignment that cleared the target before copying would empty the list here.
    list.Assign(list);  // itself: unchanged
    EXPECT_EQ(list.count(), 2);
    senders.clear();
    // Nobody set an event on `other`, so the one call recorded must come from the event of `list`.
    // Changing a text reports the item alone, unlike add_data, which reports twice.
    list.get_item(1)->set_text("C");  // copied items carry the list's event
    EXPECT_EQ(senders.size(), 1u);
}

TEST(Language_Texts, LinesPerLanguage) {
    o_list_language_text_list lists;
    lists.add_text("1;a");
    lists.add_language_text(LATIN, "b");
    lists.add_lang_list(ARABIC, Text_Lines{"x", "y", "z", "v", "w"});
    EXPECT_EQ(lists.count(), 2);
    EXPECT_EQ(lists.get_text_from_list_language(LATIN, 1), "b");
    EXPECT_EQ(lists.get_text_from_list_language(LATIN, 2), "");
    EXPECT_EQ(lists.get_text_from_list_language(LANG_02, 0), "");
    // The display name is the language digit, a dash and the first line.
    EXPECT_EQ(lists.get_list_language(LATIN)->GetDisplayName(), "1-a");

    o_list_language_text* arabic = lists.get_list_language(ARABIC);
    // Adjusting cuts the five Arabic lines to the first two; adjusting the whole set afterwards
    // lengthens the Latin list from two lines to three.
    arabic->adjust_count(2);
    EXPECT_EQ(arabic->texts().text(), "x\r\ny\r\n");
    lists.adjust_count(3);
    EXPECT_EQ(lists.get_list_language(LATIN)->count(), 3);

    Text_Lines target{"keep"};
    // A language without a list leaves the target as it was. One with a list replaces the content:
    // appending the three Latin lines to "keep" would give four.
    lists.fill_text_list_language(LANG_03, target);
    EXPECT_EQ(target.text(), "keep\r\n");
    lists.fill_text_list_language(LATIN, target);
    EXPECT_EQ(target.count(), 3);

    o_list_language_text_list copy;
    copy.assign_from(lists);
    EXPECT_EQ(copy.get_text_from_list_language(ARABIC, 1), "y");
}
