// The drawn controls' root: a windowless control painted on its parent with a bilingual caption
// and hint, a language of its own whose writing direction places the control (mirroring it on
// its parent when the direction changes), a caption id for the caption tables, margins,
// spacings, alignments and transparency. Labels, frames, separators and buttons derive from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "platform/gui/control.h"

namespace qzv {

class O_Graphics;

using T_Graphics_Event = std::function<void(O_Graphics* Sender)>;

class O_Graphics : public plat::GraphicControl {
protected:
    // Built by plat::Make, which then runs Create.
    explicit O_Graphics(plat::Component* owner);

public:
    ~O_Graphics() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    virtual void set_Transparent(bool on);
    virtual void set_WordWrap(bool on);
    // Repaints.
    void Caption_Changed() override;
    // The layer's hint becomes the hint text of the control's language.
    virtual void Refresh_Hint();
    // Run on every colour change: repaints.
    void Color_Changed() override;
    // Repaints.
    void Font_Changed() override;
    // Mirrors the control when its direction changed; on a real change stores the language,
    // refreshes the hint, runs Language_Changed, checks the direction again and adjusts.
    virtual void set_Language(T_Language language);
    // Copies both texts into the control's own hint.
    virtual void set_Hint(const O_Text& hint);
    // Each stores a changed value and repaints; negative spacings are refused.
    virtual void set_Align_Horizontal(T_Hor_Alignment align);
    virtual void set_Align_Virtical(T_Ver_Alignment align);
    virtual void set_Spacing_Ver(int spacing);
    virtual void set_Spacing_Hor(int spacing);
    // With a parent: the caption texts, a repaint, then OnChange_Language.
    virtual void Language_Changed();
    // Draws the caption of the control's language by the margins, spacings, alignments and
    // caption location.
    virtual void Paint_Caption(plat::Canvas& canvas);
    // left := the parent's client width - left - width; repaints.
    virtual void Mirror_Position();
    // Empty here.
    virtual void Adjust_To_Language();
    // With caption texts switched on and a caption id, the caption takes the caption-table
    // texts of the id, the current texts registered as defaults where the table has none.
    virtual void Set_Caption_Text();

    // ---- Overrides of the layer.
    // The layer's click, then the click of the root form that owns the control.
    void Click() override;
    // Nothing for m = d; else the bounds multiplied by m / d, halves rounded to even.
    void ChangeScale(int m, int d) override;

    // ---- Properties.
    T_Language Language() const { return F_Language; }
    // The writing direction of the control's language: 1 left to right, 0 right to left.
    int Direction() const;
    int Old_Direction() const { return F_Old_Direction; }
    O_Text& Caption() { return F_Caption; }
    const O_Text& Caption() const { return F_Caption; }
    // The caption of the control's language.
    std::string Caption_astext() const;
    const std::string& Caption_Id() const { return F_Caption_Id; }
    // Stores the id and takes the caption texts.
    void set_Caption_Id(std::string_view id);
    O_Text& Hint() { return F_Hint; }
    const O_Text& Hint() const { return F_Hint; }
    T_Hor_Alignment Align_Horizontal() const { return F_Align_Horizontal; }
    T_Ver_Alignment Align_Virtical() const { return F_Align_Virtical; }
    int Spacing_Ver() const { return F_Spacing_Ver; }
    int Spacing_Hor() const { return F_Spacing_Hor; }
    bool UseDefaults() const { return F_UseDefaults; }
    void set_UseDefaults(bool on) { F_UseDefaults = on; }
    bool WordWrap() const { return F_WordWrap; }
    const T_Graphics_Event& OnChange_Language() const { return F_OnChange_Language; }
    void set_OnChange_Language(T_Graphics_Event event) { F_OnChange_Language = std::move(event); }
    int Left_Margin() const { return F_Left_Margin; }
    int Right_Margin() const { return F_Right_Margin; }
    int Top_Margin() const { return F_Top_Margin; }
    int Bottom_Margin() const { return F_Bottom_Margin; }
    void set_Left_Margin(int v) { set_margin(F_Left_Margin, v); }
    void set_Right_Margin(int v) { set_margin(F_Right_Margin, v); }
    void set_Top_Margin(int v) { set_margin(F_Top_Margin, v); }
    void set_Bottom_Margin(int v) { set_margin(F_Bottom_Margin, v); }
    int Line_Width() const { return F_Line_Width; }
    T_Frame_Location Caption_Location() const { return F_Caption_Location; }
    T_Control_Type ctrl_type() const { return F_Control_Type; }

    // The session of the owning root form, else the program's current session.
    std::string session_id() const;
    // The owner module of the owning root form; blank without one.
    std::string Owner_Module_Id() const;
    // Fills the client rectangle with the control's colour (nothing without a parent).
    void clear_area(plat::Canvas& canvas);
    // Does nothing.
    void Flip() {}
    // Where Paint_Caption puts the top-left corner of a caption of that width in pixels, in a
    // font of that pixel height: by the alignments in the control's direction, the margins,
    // the line width, the spacings and the caption location.
    plat::Point Caption_Origin(int text_width, int font_height) const;

protected:
    // Mirrors the control when the direction of its language differs from the one it was last
    // placed for and it has a parent.
    void Check_Direction();
    // The text of the language: the Arabic one for the first system language, else the Latin.
    static const std::string& Text_Of(const O_Text& text, T_Language language);
    void set_margin(int& margin, int value);

    T_Language F_Language = LANG_NONE;
    O_Text F_Caption;
    std::string F_Caption_Id;
    O_Text F_Hint;
    T_Ver_Alignment F_Align_Virtical = vaTop;
    T_Hor_Alignment F_Align_Horizontal = haLeft;
    int F_Spacing_Ver = 0;
    int F_Spacing_Hor = 0;
    bool F_UseDefaults = true;
    bool F_WordWrap = false;
    T_Graphics_Event F_OnChange_Language;
    bool F_Flipped = false;
    int F_Left_Margin = 0;
    int F_Right_Margin = 0;
    int F_Top_Margin = 0;
    int F_Bottom_Margin = 0;
    int F_Line_Width = 0;
    T_Frame_Location F_Caption_Location = flInside;
    T_Control_Type F_Control_Type = IS_NONE;
    int F_Old_Direction = 1;
};

}  // namespace qzv
