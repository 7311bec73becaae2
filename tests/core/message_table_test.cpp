// The message table: the built-in messages in both languages, lookup and re-registration.
#include "core/message_table.h"

#include <gtest/gtest.h>

#include <set>

#include "core/utf8.h"

using namespace qzv;

namespace {

// Checks the message table through its public calls: a sweep over the entries for gaps, duplicates
// and language, lookups by number, then replacing and appending entries. The tests work on one
// shared table that keeps its changes between them, so the sweep filters by number and the last
// test loads the built-in texts again at its end. The helper tells Arabic text by any character
// from U+0600 to U+06FF.
bool has_arabic_letter(const std::string& text) {
    bool found = false;
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) {
        if (c >= 0x0600 && c <= 0x06FF) found = true;
    });
    return found;
}

}  // namespace

TEST(MessageTable, BuiltInMessagesInBothLanguages) {
    Load_Basic_Messages();
    const O_Message_Text_List& list = Message_Text_List();
    std::set<int> numbers;
    int english_in_arabic_place = 0;
    for (int i = 0; i < list.Count(); ++i) {
        const O_Message_Text& m = *list.Get_Item(i);
        // Keeps -2005 to -1003 only, so an entry such as -7001 doesn't upset the counts below.
        if (m.Id() > -1003 || m.Id() < -2005) continue;  // registered by other tests
        // A set refuses a number it already holds, so a message registered twice fails here.
        EXPECT_TRUE(numbers.insert(m.Id()).second) << m.Id();
        EXPECT_FALSE(m.Text().AText().empty()) << m.Id();
        if (m.Id() != -1046) {
            EXPECT_FALSE(m.Text().LText().empty()) << m.Id();
        }
        if (!has_arabic_letter(m.Text().AText())) ++english_in_arabic_place;
    }
    EXPECT_EQ(numbers.size(), 181u);
    EXPECT_EQ(*numbers.begin(), -2005);
    EXPECT_EQ(*numbers.rbegin(), -1003);
    // The messages the table keeps in English in both places, and -1046.
    EXPECT_EQ(english_in_arabic_place, 17);
}

TEST(MessageTable, LookupOfKnownAndUnknownNumbers) {
    Load_Basic_Messages();
    std::string a = "a", l = "l";
    EXPECT_EQ(Get_Message_Texts(-1003, a, l), 0);
    EXPECT_EQ(a, "هل أنت متأكد  ? ـ");
    EXPECT_EQ(l, "Are You Sure ?");

    // -1004 lies inside the built-in range but is unused. A failed lookup must leave the caller's
    // strings as they were.
    for (int unknown : {0, -1, -1004, -9999}) {
        std::string old_a = "a", old_l = "l";
        EXPECT_EQ(Get_Message_Texts(unknown, old_a, old_l), -1);
        EXPECT_EQ(old_a, "a");
        EXPECT_EQ(old_l, "l");
        EXPECT_EQ(Get_Message_AText(unknown), "");
        EXPECT_EQ(Get_Message_Lang_Text(LATIN, unknown), "");
    }

    EXPECT_EQ(Get_Message_Lang_Text(LATIN, -2001), "Data is saved .");
    EXPECT_EQ(Get_Message_Lang_Text(ARABIC, -2001), "تم حفظ البيان .");
    EXPECT_EQ(Get_Message_LText(-1046), "");
    EXPECT_EQ(Get_Message_AText(-1046), "RELATION FIELDS ARE NOT EXIST");
    EXPECT_EQ(Get_Message_AText(-1011), Get_Message_LText(-1011));
    EXPECT_EQ(Get_Message_LText(-1218), Get_Message_LText(-1221));
    EXPECT_EQ(Get_Message_AText(-1218), Get_Message_AText(-1221));
    EXPECT_EQ(Get_Message_LText(-2005), "The system wull be closed- Re-Open the system");
}

TEST(MessageTable, ReRegistrationReplacesTexts) {
    int before = Message_Text_List().Count();
    Add_Message_Text(-1003, "نص آخر", "Other text");
    EXPECT_EQ(Message_Text_List().Count(), before);
    EXPECT_EQ(Get_Message_AText(-1003), "نص آخر");
    EXPECT_EQ(Get_Message_LText(-1003), "Other text");

    Add_Message_Text(-7001, "رسالة نظام", "");
    EXPECT_EQ(Message_Text_List().Count(), before + 1);
    // A new number goes to the end, so its index is the old count.
    EXPECT_EQ(Message_Text_List().Get_Item(before)->Id(), -7001);
    // An empty Latin text comes back empty, with no fallback to the Arabic one.
    EXPECT_EQ(Get_Message_Lang_Text(LATIN, -7001), "");

    Load_Basic_Messages();
    EXPECT_EQ(Get_Message_LText(-1003), "Are You Sure ?");
}
