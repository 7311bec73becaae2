// The text controls: a one-line edit and a multi-line memo, each a native Qt text widget hosted
// in a windowed control. Their change event fires on every change of the text, also one made in
// code; the text takes the control's writing direction, never its position.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/control.h"

namespace qzv::plat {

enum class Char_Case { normal, upper, lower };

class Edit : public WinControl {
protected:
    explicit Edit(Component* owner);

public:
    ~Edit() override;

    std::string Text() const;
    void set_Text(const std::string& text);
    // Most characters the user can type; 0 for no limit. A longer text set in code is kept.
    int MaxLength() const { return max_length_; }
    void set_MaxLength(int n);
    bool ReadOnly() const;
    void set_ReadOnly(bool v);
    // Shown in place of every character when not 0; the text can then not be copied, cut or
    // dragged out.
    char32_t PasswordChar() const { return password_char_; }
    void set_PasswordChar(char32_t c);
    Char_Case CharCase() const { return char_case_; }
    void set_CharCase(Char_Case c);
    // Whether the whole text is selected when the edit takes the focus.
    bool AutoSelect() const { return auto_select_; }
    void set_AutoSelect(bool v) { auto_select_ = v; }
    // Left or right (never mirrored by the writing direction).
    Text_Align Alignment() const { return alignment_; }
    void set_Alignment(Text_Align a);
    // Only the digits 0 to 9 can be typed.
    bool NumbersOnly() const { return numbers_only_; }
    void set_NumbersOnly(bool v);

    // Selection and caret, in characters from the start of the text.
    int SelStart() const;
    void set_SelStart(int pos);
    int SelLength() const;
    void set_SelLength(int length);
    std::string SelText() const;
    void SelectAll();
    int CaretPos() const;
    void set_CaretPos(int pos);

    void Clear() { set_Text(""); }
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    Notify_Event OnChange;

    struct Impl;

protected:
    // Fires OnChange.
    virtual void Change();
    void Color_Changed() override;

private:
    std::unique_ptr<Impl> impl_;
    int max_length_ = 0;
    char32_t password_char_ = 0;
    Char_Case char_case_ = Char_Case::normal;
    bool auto_select_ = true;
    Text_Align alignment_ = Text_Align::left;
    bool numbers_only_ = false;
};

class Memo : public WinControl {
protected:
    explicit Memo(Component* owner);

public:
    ~Memo() override;

    std::vector<std::string> Lines() const;
    void set_Lines(const std::vector<std::string>& lines);
    // The lines joined by line breaks ("\n").
    std::string Text() const;
    void set_Text(const std::string& text);
    void Add_Line(const std::string& line);
    void Clear() { set_Text(""); }

    // Off: Enter does not break the line (it goes to the form's buttons); Tab moves the focus.
    bool WantReturns() const { return want_returns_; }
    void set_WantReturns(bool v) { want_returns_ = v; }
    bool WantTabs() const { return Wants_Tab(); }
    void set_WantTabs(bool v);
    // The vertical scroll bar; it stands on the left when the memo reads right to left.
    bool Vertical_Scroll_Bar() const { return vertical_bar_; }
    void set_Vertical_Scroll_Bar(bool v);
    Text_Align Alignment() const { return alignment_; }
    void set_Alignment(Text_Align a);
    bool ReadOnly() const;
    void set_ReadOnly(bool v);
    int CaretPos() const;
    void set_CaretPos(int pos);

    Notify_Event OnChange;

    // With want-returns Enter breaks the line here, before the form's buttons see it.
    void KeyDown(Key_Code& key, Shift_State shift) override;

    struct Impl;

protected:
    virtual void Change();
    void Color_Changed() override;
    void BiDiMode_Changed() override;

private:
    std::unique_ptr<Impl> impl_;
    bool want_returns_ = false;
    bool vertical_bar_ = false;
    Text_Align alignment_ = Text_Align::left;
};

}  // namespace qzv::plat
