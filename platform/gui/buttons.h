// Buttons and small controls: a check box, a group of radio buttons and a progress bar (native
// Qt widgets hosted in windowed controls), and the drawn ones: a speed button with a glyph,
// groups and a flat look, and a bevelled frame. The user's click fires the events; a state set
// in code fires none.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"

namespace qzv::plat {

class Check_Box : public WinControl {
protected:
    explicit Check_Box(Component* owner);

public:
    ~Check_Box() override;

    bool Checked() const;
    void set_Checked(bool v);
    // Whether the box has the room its caption needs: the width of the box and the text, and
    // the height of a line of the font.
    bool Shows_Whole_Caption() const;

    struct Impl;

protected:
    void Caption_Changed() override;
    void Color_Changed() override;
    void Transparent_Changed() override;

private:
    std::unique_ptr<Impl> impl_;
};

class Radio_Group;

// One radio button of a group, by its index: what the holder may ask of a single option. A
// handle outside the group's items (or of no group) answers false and empty and changes nothing.
class Group_Button {
public:
    Group_Button(Radio_Group* group, int index) : group_(group), index_(index) {}

    bool Exists() const;
    int Index() const { return index_; }
    std::string Caption() const;
    bool Checked() const;
    void set_Checked(bool v);
    bool Enabled() const;
    void set_Enabled(bool v);

private:
    Radio_Group* group_;
    int index_;
};

// Radio buttons in a captioned frame; the items are laid out down the columns.
class Radio_Group : public WinControl {
protected:
    explicit Radio_Group(Component* owner);

public:
    ~Radio_Group() override;

    std::vector<std::string> Items() const { return items_; }
    void set_Items(const std::vector<std::string>& items);
    // The checked item; -1 for none.
    int ItemIndex() const;
    void set_ItemIndex(int index);
    int Columns() const { return columns_; }
    void set_Columns(int n);
    // The font of one button (by default the group's).
    Font Button_Font(int index) const;
    void set_Button_Font(int index, const Font& f);
    bool Button_Enabled(int index) const;
    void set_Button_Enabled(int index, bool v);
    // Whether the item's button, as the group lays it out, has the room its caption needs
    // (as a check box's does); false for an index outside the items.
    bool Button_Shows_Whole(int index) const;
    Group_Button Button(int index) { return Group_Button(this, index); }

    struct Impl;

protected:
    void Caption_Changed() override;
    void Color_Changed() override;
    void Transparent_Changed() override;

private:
    void build_buttons();
    std::unique_ptr<Impl> impl_;
    std::vector<std::string> items_;
    int columns_ = 1;
};

class Progress_Bar : public WinControl {
protected:
    explicit Progress_Bar(Component* owner);

public:
    ~Progress_Bar() override;

    int Min() const { return min_; }
    void set_Min(int v);
    int Max() const { return max_; }
    void set_Max(int v);
    // Kept within Min to Max.
    int Position() const { return position_; }
    void set_Position(int v);
    // A bar that moves without showing a position.
    bool Marquee() const { return marquee_; }
    void set_Marquee(bool v);

    struct Impl;

private:
    void apply();
    std::unique_ptr<Impl> impl_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
    bool marquee_ = false;
};

enum class Button_Layout { glyph_left, glyph_right, glyph_top, glyph_bottom };

// A drawn button. Buttons of one parent with the same GroupIndex (not 0) form a group with one
// button down at a time; with AllowAllUp the down one can rise again. A button of no group
// never stays down. A drawn owner may force its bounds by overriding SetBounds.
// It has a window so that it can hold the focus: made a tab stop, the Tab key reaches it after
// the other controls of its parent (a mouse click leaves the focus where it is); focused, it
// shows a focus mark, and Enter or Space click it.
class Speed_Button : public WinControl, public Dialog_Key_Target {
protected:
    explicit Speed_Button(Component* owner);

public:
    // Holds NumGlyphs pictures side by side: up, disabled, pressed and stay-down; the colour of
    // the bottom-left pixel is the glyphs' background, left out when drawn. With one picture, a
    // disabled button draws it in grey.
    Bitmap& Glyph() { return glyph_; }
    void set_Glyph(const Bitmap& b);
    int NumGlyphs() const { return num_glyphs_; }
    void set_NumGlyphs(int n);
    bool Flat() const { return flat_; }
    void set_Flat(bool v);
    bool Down() const { return down_; }
    void set_Down(bool v);
    int GroupIndex() const { return group_index_; }
    void set_GroupIndex(int g);
    bool AllowAllUp() const { return allow_all_up_; }
    void set_AllowAllUp(bool v);
    Button_Layout Layout() const { return layout_; }
    void set_Layout(Button_Layout l);
    // Distance of the glyph from its edge; -1 centres glyph and caption together.
    int Margin() const { return margin_; }
    void set_Margin(int m);
    // Distance between glyph and caption; -1 spreads them evenly.
    int Spacing() const { return spacing_; }
    void set_Spacing(int s);

    void Paint(Canvas& canvas) override;
    void Click() override;
    void MouseDown(Mouse_Button button, Shift_State shift, int x, int y) override;
    void MouseUp(Mouse_Button button, Shift_State shift, int x, int y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyDown(Key_Code& key, Shift_State shift) override;
    void DoEnter() override;
    bool DoExit() override;
    bool Takes_Dialog_Key(Key_Code key, bool focused) const override;
    bool Dialog_Key(Key_Code key) override;

private:
    bool has_focus() const;
    void raise_others();
    void draw_glyph(Canvas& canvas, int x, int y, int index, bool greyed);
    Bitmap glyph_;
    int num_glyphs_ = 1;
    bool flat_ = false;
    bool down_ = false;
    int group_index_ = 0;
    bool allow_all_up_ = false;
    Button_Layout layout_ = Button_Layout::glyph_left;
    int margin_ = -1;
    int spacing_ = 4;
    bool pressed_ = false;
    bool hot_ = false;
};

enum class Bevel_Shape { box, frame };
enum class Bevel_Style { lowered, raised };

// A drawn frame: a box (a single bevel) or a frame (an etched double line).
class Bevel_Frame : public GraphicControl {
protected:
    explicit Bevel_Frame(Component* owner);

public:
    Bevel_Shape Shape() const { return shape_; }
    void set_Shape(Bevel_Shape s);
    Bevel_Style Style() const { return style_; }
    void set_Style(Bevel_Style s);

    void Paint(Canvas& canvas) override;

private:
    Bevel_Shape shape_ = Bevel_Shape::box;
    Bevel_Style style_ = Bevel_Style::lowered;
};

}  // namespace qzv::plat
