// The memo control: the dictionary-bound, captioned control for multi-line text of each
// language (remarks, descriptions, addresses). Its edit part is the layer's multi-line edit,
// following the writing direction of the control's language; Tab and Enter never go into the
// text. Each language keeps its own text across a language switch.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/edits.h"
#include "ui/controls/caption_control.h"

namespace qzv {

// The multi-line edit: reads in the direction of its language, with that language's keyboard;
// Tab and Enter reach the form (focus moves, its buttons), never the text.
class O_CustomMEMO : public plat::Memo {
protected:
    explicit O_CustomMEMO(plat::Component* owner);

public:
    // Without returns and tabs, not sized to its text, its own colour and font, flat.
    void Create() override;

    // 0 left, 1 right, 2 centred; a right-to-left memo is always right-aligned.
    int Alignment() const { return f_alignment; }
    void set_Alignment(int alignment);
    T_Language Language() const { return f_language; }
    // A new language gives the memo its direction, puts the caret at the start and, once the
    // memo is placed, asks for the keyboard layout of the language.
    virtual void set_Language(T_Language language);
    // 1 left to right, 0 right to left.
    int Direction() const { return f_direction; }

private:
    // Direction and alignment shown by the edit.
    void Apply_Direction();

    int f_alignment = 0;
    T_Language f_language = LANG_NONE;
    int f_direction = 1;
};

class O_PreMEMO : public O_Basic_caption_Control {
protected:
    explicit O_PreMEMO(plat::Component* owner);

public:
    ~O_PreMEMO() override;

    // Two buffers of memo text; the memo part reports the user's changes; 180 x 20 with an
    // edit width of 120; bold navy font.
    void Create() override;

    // ---- Overrides.
    // Then the layout.
    void SetBounds(int left, int top, int width, int height) override;
    // The memo part, when it can take the focus.
    void SetFocus() override;
    // Then the shadow strips of shaded edits.
    void Paint(plat::Canvas& canvas) override;
    // IS_MEMO_CTRL.
    void Init_Control_Type() override;
    // The old language's text is read into its buffer, the memo takes the new language and
    // shows its buffer, aligned to the right for a right-to-left language or a number.
    void set_Language(T_Language language) override;
    // Then the memo part emptied.
    void Clear_Data() override;
    // The mode of the captioned control; the memo part takes the defaults' edit font and shows
    // the mode: editable, read-only, read-only and disabled, or hidden.
    void Put_Mode(T_Control_Mode mode) override;
    void set_Edit_Color(plat::Color color) override;
    plat::Color Edit_Color() const override;
    // The text of the current language's buffer, shown without reporting a change.
    void Show_Buffer(T_Language language) override;
    // The memo's lines, joined by line breaks, into the current language's buffer.
    void Read_Screen() override;

    // ---- Non-virtual operations.
    // Appends the text as a new line to the buffer of the language (of Arabic, Latin, the
    // current language).
    void add_lang_text(T_Language language, std::string_view text);
    void add_atext(std::string_view text) { add_lang_text(ARABIC, text); }
    void add_ltext(std::string_view text) { add_lang_text(LATIN, text); }
    void add_text(std::string_view text) { add_lang_text(Language(), text); }
    // The current buffer in one line, line breaks as blanks.
    std::string memo_astext() const;
    // The current buffer takes the lines; the lines take the current buffer's text.
    void fill_from_stringlist(const Text_Lines& lines);
    void fill2stringlist(Text_Lines& lines) const;
    // The display defaults changed: the memo's border and colours of the defaults for its
    // mode, then the layout.
    void Defaults_Changed();

    O_CustomMEMO* Memo() const { return f_memo; }

private:
    // The memo's change: the screen into the buffer, then OnChangeValue.
    void Memo_Changed();
    // Sets the memo's text without reporting a change.
    void Show_Text(const std::string& text);

    O_CustomMEMO* f_memo = nullptr;  // a child owned by the control
};

// The memo control as forms place it.
class O_MEMO : public O_PreMEMO {
protected:
    using O_PreMEMO::O_PreMEMO;
};

}  // namespace qzv
