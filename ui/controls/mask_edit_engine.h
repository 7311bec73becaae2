// The one-line edit engine inside every edit control, as a model without widgets: the shown text,
// the caret and selection, and the three entry kinds (free text, a mask of digit and character
// places, a number with fixed decimals). Keys arrive as virtual-key codes and characters; the
// clipboard is text handed in and out. A thin adapter puts it on the desktop layer's edit.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/virtual_keys.h"

namespace qzv {

enum T_PlaceType : int { ptFIXED, ptChar, ptdigit };

// A place of the mask: its type and the character at it (0 when the text is shorter).
struct T_Place {
    T_PlaceType type = ptFIXED;
    char32_t ch = 0;
};

class O_CustomMaskEdit {
public:
    O_CustomMaskEdit();
    virtual ~O_CustomMaskEdit() = default;

    // Properties.
    bool Thousand_Separators() const { return F_Thousand_Separators; }
    void set_Thousand_Separators(bool on);
    T_Language Language() const { return F_Lang; }
    void set_Language(T_Language lang);
    const std::string& EditMask() const { return F_Mask; }
    void set_EditMask(std::string_view mask);
    char32_t Mask_Blank() const { return F_Blank; }
    void set_Mask_Blank(char32_t blank);
    const std::string& Text() const { return text_; }
    void set_Text(std::string_view text);
    long double AsNum() const;
    T_Type EntryRequired() const { return F_Type; }
    void set_EntryRequired(T_Type kind);
    int DigitWidth() const { return F_Width; }
    void set_DigitWidth(int width);
    int Decimals() const { return F_Decimals; }
    void set_Decimals(int decimals);
    bool Signed() const { return F_Signed; }
    void set_Signed(bool on) { F_Signed = on; }
    bool OnlyDigits() const { return F_OnlyDigits; }
    void set_OnlyDigits(bool on) { F_OnlyDigits = on; }
    // The standard edit's maximum length (0: none); a write applies only to tNormal.
    int MaxLength() const { return max_length_; }
    void set_MaxLength(int n);
    bool ReadOnly() const { return read_only_; }
    void set_ReadOnly(bool on) { read_only_ = on; }
    // Password mode: the text is shown masked and never leaves the edit by copy or drag.
    bool Password_Mode() const { return password_; }
    void set_Password_Mode(bool on) { password_ = on; }

    // Caret and selection in characters, 0-based; setting the start clears the selection.
    int SelStart() const { return sel_start_; }
    int SelLength() const { return sel_length_; }
    void set_SelStart(int pos);
    void set_SelLength(int n);
    std::string SelText() const;
    // The whole text selected (Ctrl+A).
    void Select_All();
    // Ready for typing as the edit is entered: the whole text selected, so that what is typed
    // replaces it; a mask's caret on its first place instead, where typing overwrites place by
    // place.
    void Select_For_Typing();

    // Focus, as the window gains and loses it.
    bool Focused() const { return focused_; }
    void Focus_Enter();
    void Focus_Exit();

    // How the window shows the text (the adapter reads these when it builds the window).
    bool Right_Aligned() const;
    bool Right_To_Left_Reading() const;

    int Places_Count() const { return static_cast<int>(places_.size()); }
    T_Place Get_Place(int place) const;

    void ResetPos();
    void round_corners() {}

    // A typed character; set to 0 when the engine swallowed or handled it.
    void Key_Press(char32_t& key);
    // A key going down; set to 0 when the engine handled it.
    void Key_Down(int& key, TShiftState shift);

    // What a copy or a drag takes: nothing in password mode.
    std::string Copy_Text() const;
    std::string Drag_Text() const;

    // Events: the change of the shown text, and the standard key events fired before the
    // engine's own handling.
    std::function<void()> OnChange;
    std::function<void(char32_t& key)> OnKeyPress;
    std::function<void(int& key, TShiftState shift)> OnKeyDown;
    // The clipboard, given by the adapter; unset reads as empty and writes nothing.
    std::function<std::string()> Read_Clipboard;
    std::function<void(const std::string&)> Write_Clipboard;
    // A typed character the edit refused: no digit where only digits go, or no room left.
    enum class Refusal { not_a_digit, no_room };
    std::function<void(Refusal)> OnRefused;

    // The algorithms, public so that the edit controls over the engine can use them.
    void Set_Text_Silently(std::string_view text);
    void Reapply_Template();
    void Mask_Template();
    void Zero_Number_Text();
    std::string Zero_Number() const;
    // Answers 1 for a negative number text, 2 for one without sign or with '+' (removed from
    // the text), 0 for an invalid or empty one.
    static int Number_Text_Sign(std::string& text);
    static std::string Add_Thousand_Separators(std::string_view text);
    static std::string Remove_Thousand_Separators(std::string_view text);

protected:
    T_Language F_Lang = LATIN;
    std::string F_Mask;
    char32_t F_Blank = U' ';
    T_Type F_Type = tNormal;
    int F_Width = 10;
    int F_Decimals = 2;
    bool F_Signed = true;
    bool F_Thousand_Separators = false;
    bool F_OnlyDigits = false;

private:
    struct Mask_Place {
        T_PlaceType type;
        char32_t ch;  // the literal of a fixed place
    };

    void show_text(std::string_view text);
    void fire_change();
    void set_max_length(int n) { max_length_ = n; }
    std::u32string template_chars() const;
    void Mask_Set_Text(std::string_view text);
    void Numeric_Set_Text(std::string_view text);
    int Mask_Delete(std::u32string& text, int first, int count) const;
    static int Numeric_Delete(std::u32string& text, int first, int count);
    int integer_room() const;
    bool is_editable(int place) const;
    int next_editable_after(int place) const;
    int previous_editable_before(int place) const;
    void put_caret(int pos);

    void normal_key_press(char32_t key);
    void mask_key_press(char32_t key);
    void numeric_key_press(char32_t key);
    void standard_key_down(int key);
    void mask_key_down(int& key, TShiftState shift);
    void numeric_key_down(int& key, TShiftState shift);
    void insert_standard(std::u32string_view chars);
    void refuse(Refusal why) const;

    std::vector<Mask_Place> places_;
    std::string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
    int max_length_ = 0;
    bool read_only_ = false;
    bool password_ = false;
    bool focused_ = false;
    bool silent_ = false;
};

}  // namespace qzv
