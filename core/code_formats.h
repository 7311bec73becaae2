// Code formats: the shape of the system's fixed-width codes. A format is a chain of levels of
// fixed widths with an optional separator («01-002-0003»), a sequence of segments (each a code of
// another dictionary with its own format), or one level with an optional edit mask. O_Format is
// the dictionary's format; O_DLL_Dict_Format is the form in which a module's field definitions
// carry one. Both share the rules of O_Format_Base; the operations on code texts under a format
// (normalising, levels, fathers, search patterns) are implemented in format_code_texts.cpp.
//
// Mask characters: '9' a digit position, 'c' a character position, anything else a literal.
// Lengths and positions count characters (code points), from 1.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "core/typed_values.h"

namespace qzv {

enum T_Mask_Char : int { mcChar, mcNumber };

// Highest level number of a format.
constexpr int Max_Format_Level = 99;
// Width of a level that a new or cleared table (or a new count) gives.
constexpr int Default_Level_Width = 20;

class O_Format;
class O_DLL_Format_Levels;
class O_DLL_Dict_Format;

// The level table of an O_Format: levels 1 to 99 with width, current text and dictionary id.
// The number of levels is derived: the highest level with a width above 0, else 1.
class O_Levels : public O_Persistent {
public:
    // A new table is cleared: one level of width 20.
    O_Levels() { Clear(); }

    // Every width 0, then level 1 width 20; texts and dictionary ids stay.
    void Clear();
    // Width of a level; 0 outside 1..99.
    int Get(int level) const;
    // Sets a width; a level outside 1..99 is ignored.
    void Put(int level, int width);
    int Count() const { return f_top > 0 ? f_top : 1; }
    // Levels up to n without width get 20, levels above n get 0; all texts and dictionary ids
    // of the 99 levels are emptied.
    void set_Count(int n);
    // Puts the width at the level after the last used one (nothing at 99 levels).
    void Add(int width);
    // Moves deeper widths up one level (only for 1 <= level <= Count and Count >= 2).
    void Delete(int level);
    void Assign(const O_Levels& other);
    void Assign_DLL_Format_Level(const O_DLL_Format_Levels& levels);

    // The record of a level 1..99 (Text, Dict_Id; its width is set through Put only, so that the
    // count stays known); raises List_Index_Error outside.
    T_Level_Rec& Rec(int level);
    const T_Level_Rec& Rec(int level) const;

    int Level1() const { return Get(1); }
    int Level2() const { return Get(2); }
    int Level3() const { return Get(3); }
    int Level4() const { return Get(4); }
    int Level5() const { return Get(5); }
    int Level6() const { return Get(6); }
    int Level7() const { return Get(7); }
    int Level8() const { return Get(8); }
    int Level9() const { return Get(9); }
    void set_Level1(int w) { Put(1, w); }
    void set_Level2(int w) { Put(2, w); }
    void set_Level3(int w) { Put(3, w); }
    void set_Level4(int w) { Put(4, w); }
    void set_Level5(int w) { Put(5, w); }
    void set_Level6(int w) { Put(6, w); }
    void set_Level7(int w) { Put(7, w); }
    void set_Level8(int w) { Put(8, w); }
    void set_Level9(int w) { Put(9, w); }

private:
    // The highest level with a width above 0 found again, after a change of the widths.
    void Find_Top();

    int F_Count = 0;  // the count last given to set_Count; no read uses it
    // The highest level with a width above 0, 0 when none: the count is asked for far more
    // often (for every cell whose code is checked) than the widths change.
    int f_top = 0;
    std::array<T_Level_Rec, Max_Format_Level> Rec_Levels;
};

// The level table of a module's format: widths 1..99 and an explicit count of levels.
class O_DLL_Format_Levels : public O_Persistent {
public:
    O_DLL_Format_Levels() = default;

    int Count() const { return F_Count; }
    // Only for 1 <= n <= 99: the count becomes n and widths above n become 0.
    void set_Count(int n);
    // Count := 1 (level 1 keeps its width).
    void Clear() { set_Count(1); }
    // The width when 1 <= level <= Count, else 0.
    int Get(int level) const;
    // Sets the width of any level 1..99, also above the count.
    void Put(int level, int width);
    // The count grows by one (below 99), then the width goes to the level numbered by the count.
    void Add(int width);
    // For 1 <= level <= Count: deeper widths move up, then Count := Count - 1.
    void Delete(int level);
    // Widths of levels 1..99 of an O_Levels, then its Count.
    void Assign(const O_Levels& levels);

    int Level1() const { return Get(1); }
    int Level2() const { return Get(2); }
    int Level3() const { return Get(3); }
    int Level4() const { return Get(4); }
    int Level5() const { return Get(5); }
    int Level6() const { return Get(6); }
    int Level7() const { return Get(7); }
    int Level8() const { return Get(8); }
    int Level9() const { return Get(9); }
    void set_Level1(int w) { Put_Counted(1, w); }
    void set_Level2(int w) { Put_Counted(2, w); }
    void set_Level3(int w) { Put_Counted(3, w); }
    void set_Level4(int w) { Put_Counted(4, w); }
    void set_Level5(int w) { Put_Counted(5, w); }
    void set_Level6(int w) { Put_Counted(6, w); }
    void set_Level7(int w) { Put_Counted(7, w); }
    void set_Level8(int w) { Put_Counted(8, w); }
    void set_Level9(int w) { Put_Counted(9, w); }

private:
    // Sets the width only when 1 <= level <= Count.
    void Put_Counted(int level, int width);

    std::array<int, Max_Format_Level> F_Widths{};
    int F_Count = 0;
};

// One segment of a segmented format: a code of another dictionary with that dictionary's format.
class O_Segment : public Object {
public:
    O_Segment();
    ~O_Segment() override;
    O_Segment(const O_Segment&) = delete;
    O_Segment& operator=(const O_Segment&) = delete;

    // The segment's own format (a copy of the related dictionary's format).
    O_Format& Dict_Format() { return *F_Dict_Format; }
    const O_Format& Dict_Format() const { return *F_Dict_Format; }
    void set_Dict_Format(const O_Format& format);
    O_Value& Default_Value() { return *F_Default_Value; }
    // The own format's Length.
    int Size() const;
    // Copies id, field name, stored size, show type, auto-serial flag and related dictionary.
    void Assign(const O_Segment& other);

    std::string F_Segment_Id;
    std::string F_Fld_Name;
    int F_Size = 0;
    std::string F_Show_Type;
    T_Logic F_Auto_Serial = Logic_False;
    std::string F_Related_Dict;
    std::string F_Segment_text;
    std::string F_Segment_text_Adescr;
    std::string F_Segment_text_ldescr;
    T_Logic F_Is_Additional = Logic_False;
    T_Logic F_Is_Segment = Logic_False;
    T_Logic F_Force_Default = Logic_False;

private:
    std::unique_ptr<O_Value> F_Default_Value;
    std::unique_ptr<O_Format> F_Dict_Format;
};

// The segments of a format in code order; owns them.
class O_Segments : public Object {
public:
    O_Segments() = default;
    O_Segments(const O_Segments&) = delete;
    O_Segments& operator=(const O_Segments&) = delete;

    int Count() const { return F_List.count(); }
    O_Segment* Get_Segment(int index) const;
    // The list takes ownership.
    void Add_Segment(std::unique_ptr<O_Segment> segment);
    // Removes the segment and hands it back to the caller.
    std::unique_ptr<O_Segment> Delete_Segment(int index);
    void Clear_data() { F_List.clear_data(); }
    // Frees the own segments, then appends a new segment Assigned from each of the other's.
    void Assign(const O_Segments& other);

private:
    O_Owning_List<O_Segment> F_List;
};

// What O_Format and O_DLL_Dict_Format have in common: the stored settings, lengths, masks and the
// operations on code texts. The derived classes supply the level table, the length and the rules
// in which the module-side form differs.
class O_Format_Base : public O_Persistent {
public:
    O_Format_Base();
    ~O_Format_Base() override;
    O_Format_Base(const O_Format_Base&) = delete;
    O_Format_Base& operator=(const O_Format_Base&) = delete;

    // Stored settings.
    const std::string& Id() const { return FId; }
    void set_Id(std::string_view id) { FId = std::string(id); }
    T_Mask_Char Mask_Char() const { return F_Mask_Char; }
    void set_Mask_Char(T_Mask_Char kind) {
        F_Mask_Char = kind;
        Settings_Changed();
    }
    const std::string& Separator() const { return FSeparator; }
    // A text holding the single NUL character is taken as empty.
    void set_Separator(std::string_view separator);
    T_Logic Has_Separator() const { return Bool_To_Logic(!FSeparator.empty()); }
    T_Logic Pad_Zero() const { return F_Pad_Zero; }
    void set_Pad_Zero(T_Logic pad) {
        F_Pad_Zero = pad;
        Settings_Changed();
    }
    const std::string& Prefix() const { return F_Prefix; }
    void set_Prefix(std::string_view prefix) {
        F_Prefix = std::string(prefix);
        Settings_Changed();
    }
    const std::string& Postfix() const { return F_Postfix; }
    void set_Postfix(std::string_view postfix) {
        F_Postfix = std::string(postfix);
        Settings_Changed();
    }
    int Dec() const { return FDec; }
    void set_Dec(int dec) { FDec = dec; }
    // The stored edit mask.
    const std::string& Edit_Format() const { return FEdit_Format; }
    // Only with at most one level: stores the mask cut to the length; the user-format flag tells
    // whether a mask was given. With several levels nothing happens.
    void set_Edit_Format(std::string_view mask);
    T_Logic User_Format() const { return F_User_Format; }
    // Writable segments count as a change of the settings.
    O_Segments& Segments() {
        Settings_Changed();
        return *FSegments;
    }
    const O_Segments& Segments() const { return *FSegments; }

    // Levels and lengths.
    virtual int Max_levels() const = 0;
    // Width of a level of the level table (0 outside).
    virtual int Level_Width(int level) const = 0;
    // Widths of levels 1..L plus one position per separator between them; 0 for L <= 0.
    int Level_Length(int level) const;
    // First position of a level: 1 for L < 2, else after level L - 1 and its separator.
    int Get_Level_Start_Pos(int level) const;
    // Without segments the length of the levels (or the stored length); with segments their
    // sizes plus one position per separator between them.
    int Length() const;
    virtual void set_Length(int n) = 0;
    int Segment_Length(int n) const;
    int Segments_Length() const { return Segment_Length(Segments().Count()); }
    // Length less the prefix and postfix: the code part proper.
    virtual int Net_Length() const;
    T_Logic Has_Auto_Serial_Segment() const;

    // Masks.
    // The mask of a multi-level format («cc-999-9999»); empty for one level.
    std::string Levels_Format() const;
    // The mask of the code without prefix and postfix; takes the mask's length as the length.
    std::string Absolute_Edit_Format();
    // The mask a control shows: the code mask with 'c' for each prefix and postfix position.
    std::string Get_Edit_Format();

    // Code texts (format_code_texts.cpp).
    virtual std::string Adjust_Format_Text(std::string_view text);
    // Adjust_Format_Text of the empty text, kept until the settings change: every new text cell
    // starts from it. A format with segments or a prefix format depends on other formats and
    // computes it each time.
    const std::string& Empty_Format_Text();
    int Get_Level(std::string_view code) const;
    virtual std::string Level_Text(std::string_view code, int level) const;
    std::string Get_Levels_Net_Text(std::string_view code) const;
    std::string Get_Format_Net_Text(std::string_view code) const;
    std::string Get_Segments_Net_Text(std::string_view code) const { return std::string(code); }
    std::string Get_Segments_Search_Net_Text(std::string_view code) const;
    std::string Get_Net_Text(std::string_view code) const;
    virtual std::string Get_Search_Net_Text(std::string_view code) const;
    virtual std::string Get_Search_Text(std::string_view code);
    T_Logic Is_Father(std::string_view father, std::string_view son) const;
    virtual T_Logic Is_Ancestor(std::string_view father, std::string_view son) const;
    virtual std::string Next_ID_At_Same_Level(std::string_view code) const;
    virtual std::string First_Son(std::string_view code) const;
    T_Logic empty_str(std::string_view code) const;
    T_Logic not_empty_str(std::string_view code) const { return Not_Logic(empty_str(code)); }
    bool empty_text(std::string_view code) const { return empty_str(code) == Logic_True; }
    bool not_empty_text(std::string_view code) const { return !empty_text(code); }
    bool is_equal(std::string_view code1, std::string_view code2) const;
    bool is_not_equal(std::string_view code1, std::string_view code2) const {
        return !is_equal(code1, code2);
    }
    std::string Get_text_without_separator(std::string_view code) const;
    void text_levels2stringlist(std::string_view code, Text_Lines& list) const;
    int text2stringlist(std::string_view code, Text_Lines& list) const;
    std::string set_separator_in_text(std::string_view code) const;
    void Data2Segments(std::string_view code);
    // The characters of the code after the system prefix, as many as the prefix length of the
    // system parameters (the session's for O_Format, the global ones for O_DLL_Dict_Format).
    std::string Get_Text_Prefix(std::string_view session_id, std::string_view system_prefix,
                                std::string_view code) const;

protected:
    // The data type of the codes (IS_TEXT where the format has none).
    virtual T_Data_Type Code_Data_Type() const { return IS_TEXT; }
    // Length without segments.
    virtual int Plain_Length() const = 0;
    // The length against which a stored edit mask is cut.
    virtual int Edit_Format_Limit() const { return Length(); }
    // Step of Absolute_Edit_Format that takes the mask's length.
    virtual void Take_Mask_Length(int n) { set_Length(n); }
    // Format of the prefix dictionary, put in front of a zero-padded mask; none by default.
    virtual O_Format_Base* Prefix_Format() const { return nullptr; }
    // On: Adjust_Format_Text leaves texts unchanged.
    virtual bool Leaves_Texts_Unchanged() const { return false; }
    // Prefix length of the system parameters that apply to the session.
    virtual int Prefix_Length_For(std::string_view session_id) const;
    // Get_Format_Net_Text under a stored edit mask, of the trimmed code.
    virtual std::string Masked_Net_Text(std::string_view text) const;

    // Shared forms of the operations whose module-side rules differ.
    std::string Adjust_Text(std::string_view text, bool dictionary_rules);
    std::string Level_Text_Of(std::string_view code, int level, bool check_blank) const;
    std::string Next_ID_Of(std::string_view code, bool check_blank) const;
    std::string First_Son_Of(std::string_view code, bool check_blank) const;
    std::string Search_Text_Of(std::string_view code, bool keep_typed);
    // The segment mask and the segments' empty text.
    std::string Segment_Mask() const;
    std::string Segments_Empty_Text() const;
    // Copies the settings that both forms share from another format (not the levels).
    void Assign_Settings(const O_Format_Base& other);
    // Every writer of a setting that Adjust_Format_Text reads calls it, so that the kept empty
    // text is computed again.
    void Settings_Changed() { ++f_settings_changes; }

    std::string FId;
    T_Mask_Char F_Mask_Char = mcChar;
    std::string FSeparator;
    T_Logic F_Pad_Zero = Logic_False;
    std::string F_Prefix;
    std::string F_Postfix;
    int FDec = 0;
    std::string FEdit_Format;
    T_Logic F_User_Format = Logic_False;
    std::unique_ptr<O_Segments> FSegments;

private:
    std::uint64_t f_settings_changes = 0;
    std::uint64_t f_empty_text_at = ~std::uint64_t{0};
    std::string f_empty_text;
};

// The format of a dictionary entry.
class O_Format : public O_Format_Base {
public:
    O_Format() = default;

    // Writable levels count as a change of the settings.
    O_Levels& Levels() {
        Settings_Changed();
        return FLevels;
    }
    const O_Levels& Levels() const { return FLevels; }
    int Max_levels() const override { return FLevels.Count(); }
    int Level_Width(int level) const override { return FLevels.Get(level); }
    // With at most one level the width of level 1; otherwise nothing.
    void set_Length(int n) override;

    T_Data_Type Data_Type() const { return f_data_type; }
    void set_Data_Type(T_Data_Type type) {
        f_data_type = type;
        Settings_Changed();
    }
    // The prefix dictionary's format: not owned; it must outlive this format.
    O_Format* Get_Prefix_Format() const { return F_Prefix_Format; }
    void set_Prefix_Format(O_Format* format) {
        F_Prefix_Format = format;
        Settings_Changed();
    }
    // On: Adjust_Format_Text leaves texts unchanged.
    bool Dont_Adjust_Text() const { return f_dont_adjust_text; }
    void set_Dont_Adjust_Text(bool on) {
        f_dont_adjust_text = on;
        Settings_Changed();
    }

    // Copies id, separator, mask kind, levels (widths, texts, dictionary ids), decimals, zero
    // padding, prefix, postfix, edit mask and user-format flag; not the data type, segments,
    // prefix format or adjust switch.
    void Assign(const O_Format& other);
    void Assign_DLL_Dict_Format(const O_DLL_Dict_Format& other);

    // For each level, the level's Text := its characters of the code.
    void Assign_Level_Text(std::string_view code);

protected:
    T_Data_Type Code_Data_Type() const override { return f_data_type; }
    int Plain_Length() const override { return Level_Length(Max_levels()); }
    O_Format_Base* Prefix_Format() const override { return F_Prefix_Format; }
    bool Leaves_Texts_Unchanged() const override { return f_dont_adjust_text; }

private:
    T_Data_Type f_data_type = IS_TEXT;
    O_Levels FLevels;
    O_Format* F_Prefix_Format = nullptr;
    bool f_dont_adjust_text = false;
};

// A format as a module's field definition carries it: explicit level count and stored length.
class O_DLL_Dict_Format : public O_Format_Base {
public:
    // Length 100 and one level of width 100.
    O_DLL_Dict_Format();

    // Writable levels count as a change of the settings.
    O_DLL_Format_Levels& Levels() {
        Settings_Changed();
        return FLevels;
    }
    const O_DLL_Format_Levels& Levels() const { return FLevels; }
    int Max_levels() const override { return FLevels.Count(); }
    int Level_Width(int level) const override { return FLevels.Get(level); }
    // The table gets at least one level; with fewer than two levels, level 1 width and the stored
    // length become n; otherwise the stored length becomes the levels' length.
    void set_Length(int n) override;
    // min(Length, length of the levels or of the segments) less prefix and postfix.
    int Net_Length() const override;

    // Copies the same settings from an O_Format, its widths and count, and its Length.
    void Assign(const O_Format& other);

    // Module-side rules of the code-text operations.
    std::string Adjust_Format_Text(std::string_view text) override;
    std::string Level_Text(std::string_view code, int level) const override;
    std::string Get_Search_Net_Text(std::string_view code) const override;
    std::string Get_Search_Text(std::string_view code) override;
    T_Logic Is_Ancestor(std::string_view father, std::string_view son) const override;
    std::string Next_ID_At_Same_Level(std::string_view code) const override;
    std::string First_Son(std::string_view code) const override;

protected:
    int Plain_Length() const override { return FLength; }
    int Edit_Format_Limit() const override { return FLength; }
    void Take_Mask_Length(int n) override {
        FLength = n;
        Settings_Changed();
    }
    int Prefix_Length_For(std::string_view session_id) const override;
    // Only the fillers of their mask positions and the mask's literals are passed over.
    std::string Masked_Net_Text(std::string_view text) const override;

private:
    int FLength = 100;
    O_DLL_Format_Levels FLevels;
};

}  // namespace qzv
