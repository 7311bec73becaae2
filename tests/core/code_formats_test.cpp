// Tests of code formats: level tables, lengths, masks and copying between the two format forms.
#include "core/code_formats.h"

#include <gtest/gtest.h>

#include <vector>

namespace qzv {
namespace {

// Levels count from 1, and a level above the count reads 0. Callers ask for more levels than they
// expect to be filled, so that a stray width would show up.
std::vector<int> Widths(const O_Levels& levels, int n) {
    std::vector<int> out;
    for (int l = 1; l <= n; ++l) out.push_back(levels.Get(l));
    return out;
}

// Writes the widths from level 1 upward. The count of O_Levels follows from the widths, so no
// separate count write is needed.
void Set_Widths(O_Format& format, std::initializer_list<int> widths) {
    int level = 1;
    for (int w : widths) format.Levels().Put(level++, w);
}

TEST(Levels, NewTableIsOneLevelOfTwenty) {
    O_Levels levels;
    EXPECT_EQ(levels.Count(), 1);
    EXPECT_EQ(Widths(levels, 3), (std::vector<int>{20, 0, 0}));
    EXPECT_EQ(levels.Get(0), 0);
    EXPECT_EQ(levels.Get(100), 0);
    levels.Put(100, 5);  // ignored
    levels.Put(1, 0);
    EXPECT_EQ(levels.Count(), 1);  // no width above 0 still reads one level
}

TEST(Levels, CountWriteFillsAndCutsAndEmptiesTexts) {
    O_Levels levels;
    // Records can be reached above the count, so texts are planted at levels 5 and 50 to show that
    // the count write empties them too.
    levels.Rec(5).Text = "AB";
    levels.Rec(50).Dict_Id = "D";
    levels.Put(2, 7);
    // Widths 20 and 7 are kept and level 3, which had none, gets the default 20. Cutting back to
    // one level then sets the widths above it to 0.
    levels.set_Count(3);
    EXPECT_EQ(Widths(levels, 4), (std::vector<int>{20, 7, 20, 0}));
    EXPECT_EQ(levels.Rec(5).Text, "");
    EXPECT_EQ(levels.Rec(50).Dict_Id, "");
    levels.set_Count(1);
    EXPECT_EQ(Widths(levels, 3), (std::vector<int>{20, 0, 0}));
    EXPECT_EQ(levels.Count(), 1);
}

TEST(Levels, ClearKeepsTextsAddAndDelete) {
    O_Levels levels;
    levels.Put(1, 2);
    levels.Add(3);
    levels.Add(4);
    EXPECT_EQ(Widths(levels, 3), (std::vector<int>{2, 3, 4}));
    // The levels above the deleted one move down, so width 4 goes from level 3 to level 2.
    levels.Delete(2);
    EXPECT_EQ(Widths(levels, 3), (std::vector<int>{2, 4, 0}));
    levels.Delete(5);
    EXPECT_EQ(levels.Count(), 2);
    O_Levels single;
    // The last remaining level cannot be deleted and keeps its 20.
    single.Delete(1);
    EXPECT_EQ(single.Get(1), 20);

    levels.Rec(1).Text = "kept";
    // Clear resets the widths but leaves the texts, unlike a count write, which empties them.
    levels.Clear();
    EXPECT_EQ(Widths(levels, 3), (std::vector<int>{20, 0, 0}));
    EXPECT_EQ(levels.Rec(1).Text, "kept");
    // Rec has no neutral answer to return for a bad level, so it throws where Get(0) reads 0.
    EXPECT_THROW(levels.Rec(0), List_Index_Error);
}

TEST(DLLFormatLevels, ExplicitCount) {
    O_DLL_Format_Levels levels;
    EXPECT_EQ(levels.Count(), 0);
    // The count is stored on its own here. The width 5 is kept but hidden while the count is 0,
    // and shows once Clear raises the count to 1.
    levels.Put(1, 5);
    EXPECT_EQ(levels.Get(1), 0);  // above the count
    // Both 0 and 100 lie outside the accepted range and leave the count alone.
    levels.set_Count(0);
    levels.set_Count(100);
    EXPECT_EQ(levels.Count(), 0);
    levels.Clear();
    EXPECT_EQ(levels.Count(), 1);
    EXPECT_EQ(levels.Get(1), 5);
    levels.set_Level2(9);  // above the count: ignored
    levels.Add(3);
    levels.Add(4);
    EXPECT_EQ(levels.Count(), 3);
    EXPECT_EQ(levels.Level2(), 3);
    // Widths 5, 3, 4 become 3, 4: the rest move down one place.
    levels.Delete(1);
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_EQ(levels.Get(1), 3);
    EXPECT_EQ(levels.Get(2), 4);
    levels.Delete(1);
    levels.Delete(1);  // one level always remains
    EXPECT_EQ(levels.Count(), 1);
}

TEST(Format, NewFormat) {
    O_Format f;
    EXPECT_EQ(f.Max_levels(), 1);
    EXPECT_EQ(f.Length(), 20);
    EXPECT_EQ(f.Net_Length(), 20);
    EXPECT_EQ(f.Get_Edit_Format(), "");
    EXPECT_EQ(f.Has_Separator(), '0');
}

TEST(Format, LengthsWithAndWithoutSeparator) {
    O_Format f;
    Set_Widths(f, {2, 3, 4});
    f.set_Separator("-");
    // Separators between levels count: 2 + 1 + 3 = 6 for two levels, and 6 + 1 + 4 = 11 for three.
    // Level 3 starts after the second separator, at 8.
    EXPECT_EQ(f.Level_Length(2), 6);
    EXPECT_EQ(f.Length(), 11);
    EXPECT_EQ(f.Get_Level_Start_Pos(3), 8);
    EXPECT_EQ(f.Get_Level_Start_Pos(1), 1);
    EXPECT_EQ(f.Level_Length(0), 0);
    f.set_Separator("--");  // one position per separator whatever its length
    EXPECT_EQ(f.Length(), 11);
    f.set_Separator("");
    // With no separator the same widths give 2 + 3 = 5, 9 in total, and level 3 starts at 6.
    EXPECT_EQ(f.Level_Length(2), 5);
    EXPECT_EQ(f.Length(), 9);
    EXPECT_EQ(f.Get_Level_Start_Pos(3), 6);
    f.set_Length(30);  // several levels: nothing
    EXPECT_EQ(f.Length(), 9);
}

TEST(Format, NulSeparatorReadsEmpty) {
    O_Format f;
    f.set_Separator(std::string(1, '\0'));
    EXPECT_EQ(f.Separator(), "");
    EXPECT_EQ(f.Has_Separator(), '0');
}

TEST(Format, EditFormatWrite) {
    O_Format f;
    f.set_Length(5);
    // The mask is cut to the length of 5 and marks the format as the user's own; writing an empty
    // mask takes that mark back.
    f.set_Edit_Format("999999999");
    EXPECT_EQ(f.Edit_Format(), "99999");
    EXPECT_EQ(f.User_Format(), '1');
    f.set_Edit_Format("");
    EXPECT_EQ(f.User_Format(), '0');

    O_Format three;
    Set_Widths(three, {2, 3, 4});
    // A format with several levels does not accept a written mask, so both the mask and the user
    // mark stay unset.
    three.set_Edit_Format("999");
    EXPECT_EQ(three.Edit_Format(), "");
    EXPECT_EQ(three.User_Format(), '0');
}

TEST(Format, Masks) {
    O_Format f;
    Set_Widths(f, {2, 3, 4});
    f.set_Separator("-");
    f.set_Pad_Zero('1');
    // Zero padding does not reach the first level in Levels_Format, which stays "cc";
    // Absolute_Edit_Format shows it as "99".
    EXPECT_EQ(f.Levels_Format(), "cc-999-9999");
    EXPECT_EQ(f.Absolute_Edit_Format(), "99-999-9999");
    f.set_Pad_Zero('0');
    EXPECT_EQ(f.Levels_Format(), "cc-ccc-cccc");

    O_Format masked;
    masked.set_Edit_Format("cc-9999");
    EXPECT_EQ(masked.Absolute_Edit_Format(), "cc-9999");
    // The written mask has 7 characters, and the width of the single level follows it, down from
    // 20.
    EXPECT_EQ(masked.Levels().Get(1), 7);

    O_Format prefixed;
    prefixed.set_Length(4);
    prefixed.set_Pad_Zero('1');
    prefixed.set_Prefix("AB");
    // The prefix takes the first 2 of the 4 positions as "cc", which leaves 2 padded digits and a
    // net length of 2.
    EXPECT_EQ(prefixed.Get_Edit_Format(), "cc99");
    EXPECT_EQ(prefixed.Net_Length(), 2);
}

TEST(Format, PrefixFormatGoesInFrontOfAPaddedMask) {
    O_Format prefix_format;
    prefix_format.set_Length(2);
    prefix_format.set_Edit_Format("cc");
    O_Format f;
    f.set_Length(5);
    f.set_Pad_Zero('1');
    f.set_Prefix_Format(&prefix_format);
    // The prefix mask counts within the length of 5, so 3 digits follow it, not 5.
    EXPECT_EQ(f.Absolute_Edit_Format(), "cc999");
}

TEST(Format, AssignCopiesSettingsNotSegmentsOrType) {
    O_Format from;
    Set_Widths(from, {2, 3});
    from.Levels().Rec(2).Dict_Id = "D2";
    from.set_Id("ACC");
    from.set_Separator("/");
    from.set_Pad_Zero('1');
    from.set_Prefix("P");
    from.set_Postfix("Q");
    from.set_Dec(2);
    from.set_Mask_Char(mcNumber);
    from.set_Data_Type(IS_NUMBER);
    O_Format to;
    to.Assign(from);
    EXPECT_EQ(to.Id(), "ACC");
    // 2 + 1 + 3 with the copied separator; the count of levels came across with the widths.
    EXPECT_EQ(to.Length(), 6);
    EXPECT_EQ(to.Levels().Rec(2).Dict_Id, "D2");
    EXPECT_EQ(to.Prefix(), "P");
    EXPECT_EQ(to.Postfix(), "Q");
    EXPECT_EQ(to.Dec(), 2);
    EXPECT_EQ(to.Mask_Char(), mcNumber);
    EXPECT_EQ(to.Data_Type(), IS_TEXT);
}

TEST(Format, Segments) {
    O_Format f;
    f.set_Separator("-");
    for (int size : {3, 4}) {
        auto segment = std::make_unique<O_Segment>();
        O_Format seg_format;
        seg_format.set_Length(size);
        seg_format.set_Pad_Zero('1');
        segment->set_Dict_Format(seg_format);
        segment->F_Auto_Serial = size == 4 ? '1' : '0';
        // Ownership moves to the list, so the pointer must not be used after this call.
        f.Segments().Add_Segment(std::move(segment));
    }
    // With segments present the length comes from them, 3 + 1 + 4, and not from the level table's
    // 20.
    EXPECT_EQ(f.Length(), 8);
    EXPECT_EQ(f.Segment_Length(1), 3);
    EXPECT_EQ(f.Has_Auto_Serial_Segment(), '1');
    EXPECT_EQ(f.Get_Edit_Format(), "999-9999");
    // An empty text is padded with zeros segment by segment, and the separator is put between
    // them.
    EXPECT_EQ(f.Adjust_Format_Text(""), "000-0000");
    f.Data2Segments("012-0034");
    EXPECT_EQ(f.Segments().Get_Segment(0)->F_Segment_text, "012");
    EXPECT_EQ(f.Segments().Get_Segment(1)->F_Segment_text, "0034");

    O_Segments copy;
    copy.Assign(f.Segments());
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.Get_Segment(1)->F_Auto_Serial, '1');
    // The copied segment falls back to a new format's 20 where its source has 4.
    EXPECT_EQ(copy.Get_Segment(1)->Size(), 20);  // the format is not copied
    auto taken = f.Segments().Delete_Segment(0);
    EXPECT_EQ(f.Segments().Count(), 1);
    // The removed segment is handed back to the caller and keeps its format.
    EXPECT_EQ(taken->Size(), 3);
}

TEST(DLLDictFormat, CreateLengthAndAssign) {
    O_DLL_Dict_Format d;
    EXPECT_EQ(d.Length(), 100);
    EXPECT_EQ(d.Max_levels(), 1);
    EXPECT_EQ(d.Levels().Get(1), 100);
    // With a single level this writes both the stored length and the width of level 1.
    d.set_Length(8);
    EXPECT_EQ(d.Length(), 8);
    EXPECT_EQ(d.Levels().Get(1), 8);
    // The mask has 11 characters and is cut to the length of 8.
    d.set_Edit_Format("cc-99999999");
    EXPECT_EQ(d.Edit_Format(), "cc-99999");
    d.Levels().Add(4);
    d.set_Length(50);  // several levels: the levels' length, n ignored
    // 8 + 4 with no separator. The one-character prefix set next brings the net length to 11.
    EXPECT_EQ(d.Length(), 12);
    d.set_Prefix("X");
    EXPECT_EQ(d.Net_Length(), 11);

    O_Format f;
    Set_Widths(f, {2, 3, 4});
    f.set_Separator("-");
    f.set_Pad_Zero('1');
    O_DLL_Dict_Format module_format;
    module_format.Assign(f);
    EXPECT_EQ(module_format.Max_levels(), 3);
    EXPECT_EQ(module_format.Length(), 11);
    EXPECT_EQ(module_format.Separator(), "-");

    O_Format back;
    back.Assign_DLL_Dict_Format(module_format);
    EXPECT_EQ(back.Length(), 11);
    EXPECT_EQ(back.Levels().Get(3), 4);
    EXPECT_EQ(back.Pad_Zero(), '1');
}

TEST(DLLDictFormat, MaskSetsStoredLengthNotWidth) {
    O_DLL_Dict_Format d;
    d.set_Edit_Format("cc-99");
    EXPECT_EQ(d.Absolute_Edit_Format(), "cc-99");
    EXPECT_EQ(d.Length(), 5);
    // The mask's 5 characters change the length but not the level, unlike O_Format, where the
    // width follows the mask.
    EXPECT_EQ(d.Levels().Get(1), 100);
}

}  // namespace
}  // namespace qzv
