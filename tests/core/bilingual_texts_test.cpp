// Bilingual texts: the language rule, change signals, and code texts found by code or any text.
#include "core/bilingual_texts.h"

#include <gtest/gtest.h>

using namespace qzv;

TEST(BilingualTexts, LanguageChoiceAndSignals) {
    O_Text t;
    int signals = 0;
    t.set_OnChange([&](Object* obj) {
        EXPECT_EQ(obj, &t);
        ++signals;
    });
    t.Put(ARABIC, "نص");
    EXPECT_EQ(signals, 1);
    // Arabic has a text of its own, while the other languages tried here share the second one:
    // what is put under LANG_03 is read back under LATIN and even LANG_NONE.
    t.Put(LANG_03, "text");
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(t.AText(), "نص");
    for (T_Language lang : {LATIN, LANG_02, LANG_03, LANG_04, LANG_NONE})
        EXPECT_EQ(t.Get(lang), "text");
    EXPECT_EQ(t.Get(ARABIC), "نص");

    // Assign replaces both texts but signals once, taking the counter from 2 to 3; Clear empties
    // both and does not signal.
    t.Assign("أ", "a");
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(t.LText(), "a");
    t.Clear();
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(t.AText(), "");
    EXPECT_EQ(t.LText(), "");

    o_id_text id_text(-7);
    EXPECT_EQ(id_text.Id(), -7);
    EXPECT_EQ(id_text.Text().AText(), "");
}

TEST(BilingualTexts, CodeTextsGrowOnUse) {
    o_code_text entry("X");
    // Reading is enough to grow the entry: asking for index 2 adds empty texts for 0, 1 and 2,
    // hence a count of 3.
    EXPECT_EQ(entry.Get_Text(2), "");
    EXPECT_EQ(entry.count(), 3);
    entry.set_text2("second");
    EXPECT_EQ(entry.line(1), "second");
    EXPECT_EQ(entry.text1(), "");

    O_Code_text_List list;
    // A lookup of a missing code adds an entry under the upper-cased code, with texts up to the
    // index asked for. "Ab" later finds that same entry.
    EXPECT_EQ(list.Get_Text("ab", 1), "");
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Get_Item(0)->code(), "AB");
    EXPECT_EQ(list.Get_Item(0)->count(), 2);
    list.set_text("Ab", 0, "first");
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.Get_Text("AB", 0), "first");
}

TEST(BilingualTexts, LookupByCodeAndAnyText) {
    O_Code_text_List list;
    o_code_text* zero = list.Add_2_Text("000", "صفر", "Zero");
    ASSERT_NE(zero, nullptr);
    list.Add_2_Text("c1", "أحمر", "Red");
    list.Add_2_Text("red", "لون", "Colour");

    EXPECT_EQ(list.Get_Item_By_Code("0"), zero);  // two empty values match
    EXPECT_EQ(list.Get_Item_By_Code("-"), zero);
    EXPECT_EQ(list.Get_Item_Index("C1"), 1);
    EXPECT_EQ(list.Get_Item_Index("c2"), -1);
    EXPECT_EQ(list.Get_Item_By_Code("c2"), nullptr);

    // List order first; within an entry the code, then its texts.
    EXPECT_EQ(list.Get_Item_By_any_text("red"), list.Get_Item(1));
    EXPECT_EQ(list.Get_Item_By_any_text("COLOUR"), list.Get_Item(2));
    EXPECT_EQ(list.Get_Item_By_any_text("صفر"), zero);
    EXPECT_EQ(list.Get_Item_By_any_text("blue"), nullptr);

    // A blank first text refuses the entry, even when a second text is given, so the count stays
    // 3.
    EXPECT_EQ(list.Add_Text("new", "  "), nullptr);
    EXPECT_EQ(list.Add_2_Text("new", "", "x"), nullptr);
    EXPECT_EQ(list.count(), 3);
    // An existing code is updated in place: the first text changes and "Red" remains as the
    // second.
    EXPECT_EQ(list.Add_Text("c1", "وردي"), list.Get_Item(1));
    EXPECT_EQ(list.Get_Item(1)->text1(), "وردي");
    EXPECT_EQ(list.Get_Item(1)->text2(), "Red");
    list.Clear();
    EXPECT_EQ(list.count(), 0);
}
