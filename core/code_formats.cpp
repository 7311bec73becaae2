// Code formats: level tables, segments, lengths and masks of O_Format and O_DLL_Dict_Format.
#include "core/code_formats.h"

#include <algorithm>

#include "core/code_text_chars_p.h"

namespace qzv {

using code_chars::Char_Count;
using code_chars::Chars;
using code_chars::Repeat;
using code_chars::To_Chars;
using code_chars::To_Text;

namespace {

bool In_Levels(int level) { return level >= 1 && level <= Max_Format_Level; }

}  // namespace

// ---- O_Levels ----

void O_Levels::Clear() {
    for (T_Level_Rec& rec : Rec_Levels) rec.width = 0;
    Rec_Levels[0].width = Default_Level_Width;
}

int O_Levels::Get(int level) const { return In_Levels(level) ? Rec_Levels[level - 1].width : 0; }

void O_Levels::Put(int level, int width) {
    if (In_Levels(level)) Rec_Levels[level - 1].width = width;
}

int O_Levels::Count() const {
    // The last level with a width, read in place: formats ask it on each value they check.
    for (int level = Max_Format_Level; level >= 1; --level)
        if (Rec_Levels[static_cast<std::size_t>(level - 1)].width > 0) return level;
    return 1;
}

// Widths already set are kept: 2, 3, 4 becomes 2, 3 with n = 2 and 2, 3, 4, 20 with n = 4.
void O_Levels::set_Count(int n) {
    F_Count = n;
    for (int level = 1; level <= Max_Format_Level; ++level) {
        T_Level_Rec& rec = Rec_Levels[level - 1];
        if (level <= n) {
            if (rec.width == 0) rec.width = Default_Level_Width;
        } else {
            rec.width = 0;
        }
        rec.Text.clear();
        rec.Dict_Id.clear();
    }
}

void O_Levels::Add(int width) {
    int count = Count();
    if (count < Max_Format_Level) Put(count + 1, width);
}

void O_Levels::Delete(int level) {
    // Taken once before the loop, because the Put calls change what Count() answers. Deleting
    // level 2 of 2, 3, 4 copies 4 down and zeroes level 3, giving 2, 4. A single level is never
    // deleted.
    int count = Count();
    if (level < 1 || level > count || count < 2) return;
    for (int l = level; l < count; ++l) Put(l, Get(l + 1));
    Put(count, 0);
}

void O_Levels::Assign(const O_Levels& other) { Rec_Levels = other.Rec_Levels; }

// levels.Get answers 0 above its own count, so deeper widths left here are cleared too; Text and
// Dict_Id stay.
void O_Levels::Assign_DLL_Format_Level(const O_DLL_Format_Levels& levels) {
    for (int level = 1; level <= Max_Format_Level; ++level) Put(level, levels.Get(level));
}

T_Level_Rec& O_Levels::Rec(int level) {
    // A reference needs a real record, so a level outside 1..99 raises here, where Get answers 0.
    if (!In_Levels(level)) throw List_Index_Error(level);
    return Rec_Levels[level - 1];
}

const T_Level_Rec& O_Levels::Rec(int level) const {
    if (!In_Levels(level)) throw List_Index_Error(level);
    return Rec_Levels[level - 1];
}

// ---- O_DLL_Format_Levels ----

void O_DLL_Format_Levels::set_Count(int n) {
    if (n < 1 || n > Max_Format_Level) return;
    F_Count = n;
    for (int level = n + 1; level <= Max_Format_Level; ++level) F_Widths[level - 1] = 0;
}

int O_DLL_Format_Levels::Get(int level) const {
    // Put may have stored a width above the count; it reads as 0 until set_Count reaches that
    // level.
    return level >= 1 && level <= F_Count ? F_Widths[level - 1] : 0;
}

void O_DLL_Format_Levels::Put(int level, int width) {
    if (In_Levels(level)) F_Widths[level - 1] = width;
}

void O_DLL_Format_Levels::Put_Counted(int level, int width) {
    if (level >= 1 && level <= F_Count) F_Widths[level - 1] = width;
}

void O_DLL_Format_Levels::Add(int width) {
    // At 99 levels the count stays and the width of level 99 is replaced, whereas O_Levels::Add
    // does nothing then.
    if (F_Count < Max_Format_Level) ++F_Count;
    Put(F_Count, width);
}

void O_DLL_Format_Levels::Delete(int level) {
    if (level < 1 || level > F_Count) return;
    for (int l = level; l < Max_Format_Level; ++l) F_Widths[l - 1] = F_Widths[l];
    F_Widths[Max_Format_Level - 1] = 0;
    set_Count(F_Count - 1);
}

void O_DLL_Format_Levels::Assign(const O_Levels& levels) {
    // Put rather than Put_Counted, because the old count could refuse the deeper widths; set_Count
    // comes last and takes the count from the source.
    for (int level = 1; level <= Max_Format_Level; ++level) Put(level, levels.Get(level));
    set_Count(levels.Count());
}

// ---- O_Segment, O_Segments ----

O_Segment::O_Segment()
    : F_Default_Value(std::make_unique<O_Value>(IS_TEXT)),
      F_Dict_Format(std::make_unique<O_Format>()) {}

// Defined here because the header has only declared O_Format where O_Segment stands, and
// unique_ptr needs the complete type to delete F_Dict_Format.
O_Segment::~O_Segment() = default;

void O_Segment::set_Dict_Format(const O_Format& format) { F_Dict_Format->Assign(format); }

int O_Segment::Size() const { return F_Dict_Format ? F_Dict_Format->Length() : 0; }

// Default value and own format are not copied, so Size() still follows this segment's format, not
// F_Size, until set_Dict_Format replaces it.
void O_Segment::Assign(const O_Segment& other) {
    F_Segment_Id = other.F_Segment_Id;
    F_Fld_Name = other.F_Fld_Name;
    F_Size = other.F_Size;
    F_Show_Type = other.F_Show_Type;
    F_Auto_Serial = other.F_Auto_Serial;
    F_Related_Dict = other.F_Related_Dict;
}

O_Segment* O_Segments::Get_Segment(int index) const {
    return static_cast<O_Segment*>(F_List.get_obj(index));
}

void O_Segments::Add_Segment(std::unique_ptr<O_Segment> segment) {
    if (segment) F_List.Add_Owned(std::move(segment));
}

std::unique_ptr<O_Segment> O_Segments::Delete_Segment(int index) { return F_List.Take(index); }

void O_Segments::Assign(const O_Segments& other) {
    // Assigning to itself would free the segments before they are copied.
    if (&other == this) return;
    Clear_data();
    for (int i = 0; i < other.Count(); ++i) {
        auto segment = std::make_unique<O_Segment>();
        if (const O_Segment* from = other.Get_Segment(i)) segment->Assign(*from);
        Add_Segment(std::move(segment));
    }
}

// ---- O_Format_Base: settings, lengths, masks ----

O_Format_Base::O_Format_Base() : FSegments(std::make_unique<O_Segments>()) {}

O_Format_Base::~O_Format_Base() = default;

void O_Format_Base::set_Separator(std::string_view separator) {
    if (separator.size() == 1 && separator[0] == '\0') separator = {};
    FSeparator = std::string(separator);
    Settings_Changed();
}

void O_Format_Base::set_Edit_Format(std::string_view mask) {
    if (Max_levels() > 1) return;
    Chars chars = To_Chars(mask);
    int limit = Edit_Format_Limit();
    // With length 5, 999-9999 is stored as 999-9. The max keeps a negative limit from turning into
    // a huge size in resize.
    if (static_cast<int>(chars.size()) > limit) chars.resize(std::max(limit, 0));
    FEdit_Format = To_Text(chars);
    // The flag is judged by the mask as given, so it is set even when the cut leaves nothing.
    F_User_Format = Bool_To_Logic(!mask.empty());
    Settings_Changed();
}

// Widths 2, 3, 4 with separator - give 6 for level 2 (2 + 3 + 1) and 11 for level 3. The separator
// counts as one position whatever its own length.
int O_Format_Base::Level_Length(int level) const {
    if (level <= 0) return 0;
    level = std::min(level, Max_Format_Level);
    int length = 0;
    for (int l = 1; l <= level; ++l) length += Level_Width(l);
    if (!FSeparator.empty()) length += level - 1;
    return length;
}

int O_Format_Base::Get_Level_Start_Pos(int level) const {
    if (level < 2) return 1;
    // Level 3 of widths 2, 3, 4 starts at 6 + 1 + 1 = 8, or at 5 + 1 = 6 without a separator.
    return Level_Length(level - 1) + 1 + (FSeparator.empty() ? 0 : 1);
}

int O_Format_Base::Length() const {
    if (Segments().Count() == 0) return Plain_Length();
    return Segments_Length();
}

int O_Format_Base::Segment_Length(int n) const {
    n = std::min(n, Segments().Count());
    if (n <= 0) return 0;
    int length = 0;
    for (int i = 0; i < n; ++i) length += Segments().Get_Segment(i)->Size();
    if (!FSeparator.empty()) length += n - 1;
    return length;
}

int O_Format_Base::Net_Length() const {
    return Length() - Char_Count(F_Prefix) - Char_Count(F_Postfix);
}

T_Logic O_Format_Base::Has_Auto_Serial_Segment() const {
    for (int i = 0; i < Segments().Count(); ++i)
        if (Segments().Get_Segment(i)->F_Auto_Serial == Logic_True) return Logic_True;
    return Logic_False;
}

std::string O_Format_Base::Levels_Format() const {
    int count = Max_levels();
    if (count <= 1) return {};
    int length = Length();
    int placed = std::min(Level_Width(1), length);
    std::string mask = Repeat('c', placed);
    char filler = F_Pad_Zero == Logic_True ? '9' : 'c';
    for (int level = 2; level <= count; ++level) {
        // placed counts code characters, not separators. A stored length shorter than the widths
        // cuts the mask: widths 2 and 3 with length 4 place 2, then min(3, 4 - 2) = 2.
        int d = std::min(Level_Width(level), length - placed);
        if (d <= 0) continue;
        mask += FSeparator;
        mask += Repeat(filler, d);
        placed += d;
    }
    return mask;
}

std::string O_Format_Base::Segment_Mask() const {
    std::string mask;
    int count = Segments().Count();
    for (int i = 0; i < count; ++i) {
        O_Segment* segment = Segments().Get_Segment(i);
        // A segment of size 0 gives neither a mask part nor a separator.
        if (segment->Size() <= 0) continue;
        std::string part = segment->Dict_Format().Get_Edit_Format();
        if (part.empty()) part = Repeat('c', segment->Dict_Format().Length());
        mask += part;
        if (i < count - 1) mask += FSeparator;
    }
    return mask;
}

std::string O_Format_Base::Segments_Empty_Text() const {
    std::string text;
    int count = Segments().Count();
    for (int i = 0; i < count; ++i) {
        O_Format& format = Segments().Get_Segment(i)->Dict_Format();
        std::string part = format.Adjust_Format_Text("");
        // Blanks hold the place of a segment whose empty text is empty, so the later segments keep
        // their positions.
        if (part.empty()) part = Repeat(' ', format.Length());
        text += part;
        if (i < count - 1) text += FSeparator;
    }
    return text;
}

std::string O_Format_Base::Absolute_Edit_Format() {
    std::string mask;
    if (Max_levels() > 1) mask = Levels_Format();
    // FSegments is read directly because the non-const Segments() would count as a settings
    // change. With two or more segments their mask replaces the levels' mask.
    if (FSegments->Count() > 1) mask = Segment_Mask();
    if (mask.empty()) mask = FEdit_Format;
    if (!mask.empty()) Take_Mask_Length(Char_Count(mask));
    if (FSegments->Count() <= 1 && F_Pad_Zero == Logic_True) {
        Chars chars = To_Chars(mask);
        int before = static_cast<int>(chars.size());
        // Read after Take_Mask_Length, which can change Length(). With no mask, length 6 and
        // prefix AB, last is 4 and the mask becomes 9999; Get_Edit_Format then answers cc9999.
        // Literals already in the mask stay.
        int last = Length() - Char_Count(F_Prefix) - Char_Count(F_Postfix);
        for (int i = 1; i <= last; ++i) {
            if (i > before)
                chars.push_back(U'9');
            else if (chars[i - 1] == U'c')
                chars[i - 1] = U'9';
        }
        mask = To_Text(chars);
        if (O_Format_Base* prefix_format = Prefix_Format()) {
            Chars joined = To_Chars(prefix_format->Get_Edit_Format() + mask);
            if (static_cast<int>(joined.size()) > Length()) joined.resize(std::max(Length(), 0));
            mask = To_Text(joined);
        }
    }
    return mask;
}

std::string O_Format_Base::Get_Edit_Format() {
    std::string mask = FSegments->Count() == 0 ? Absolute_Edit_Format() : Segment_Mask();
    return Repeat('c', Char_Count(F_Prefix)) + mask + Repeat('c', Char_Count(F_Postfix));
}

void O_Format_Base::Assign_Settings(const O_Format_Base& other) {
    FId = other.FId;
    set_Separator(other.FSeparator);
    F_Mask_Char = other.F_Mask_Char;
    FDec = other.FDec;
    F_Pad_Zero = other.F_Pad_Zero;
    F_Prefix = other.F_Prefix;
    F_Postfix = other.F_Postfix;
    // Copied directly, because set_Edit_Format would cut the mask by this format's old length or
    // ignore it under several levels; the callers assign the levels only after this.
    FEdit_Format = other.FEdit_Format;
    F_User_Format = other.F_User_Format;
    Settings_Changed();
}

// ---- O_Format ----

void O_Format::set_Length(int n) {
    if (FLevels.Count() <= 1) FLevels.Put(1, n);
    Settings_Changed();
}

void O_Format::Assign(const O_Format& other) {
    if (&other == this) return;
    Assign_Settings(other);
    FLevels.Assign(other.FLevels);
}

void O_Format::Assign_DLL_Dict_Format(const O_DLL_Dict_Format& other) {
    Assign_Settings(other);
    FLevels.Assign_DLL_Format_Level(other.Levels());
}

// ---- O_DLL_Dict_Format ----

O_DLL_Dict_Format::O_DLL_Dict_Format() {
    // The count starts at 0, and Get would answer 0 for level 1 without this.
    FLevels.set_Count(1);
    FLevels.Put(1, FLength);
}

void O_DLL_Dict_Format::set_Length(int n) {
    Settings_Changed();
    if (FLevels.Count() < 1) FLevels.set_Count(1);
    if (FLevels.Count() < 2) {
        FLevels.Put(1, n);
        FLength = n;
    } else {
        // n is ignored here: levels 2 and 3 with a separator store 6 whatever was asked.
        FLength = Level_Length(Max_levels());
    }
}

int O_DLL_Dict_Format::Net_Length() const {
    int part = Segments().Count() == 0 ? Level_Length(Max_levels()) : Segments_Length();
    // The stored length may exceed what the levels fill: length 100 with levels 2 and 3 and a
    // separator gives 6, less prefix and postfix.
    return std::min(Length(), part) - Char_Count(F_Prefix) - Char_Count(F_Postfix);
}

void O_DLL_Dict_Format::Assign(const O_Format& other) {
    Assign_Settings(other);
    FLevels.Assign(other.Levels());
    // Needed because Plain_Length answers the stored FLength here, not the sum of the levels.
    FLength = other.Length();
}

}  // namespace qzv
