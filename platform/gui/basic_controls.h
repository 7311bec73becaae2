// Small controls every form needs: a label and an image drawn on their parent, and a push
// button (a native Qt button hosted in a windowed control) with a modal result.
#pragma once
#include <memory>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/pictures.h"

namespace qzv::plat {

enum class Text_Layout { top, center, bottom };

class Label : public GraphicControl {
protected:
    explicit Label(Component* owner);

public:
    Text_Align Alignment() const { return alignment_; }
    void set_Alignment(Text_Align a);
    Text_Layout Layout() const { return layout_; }
    void set_Layout(Text_Layout l);
    bool WordWrap() const { return word_wrap_; }
    void set_WordWrap(bool v);
    // The label takes the size of its text when the text or font changes.
    bool AutoSize() const { return auto_size_; }
    void set_AutoSize(bool v);
    // '&' marks the next letter as the key of the label (shown underlined).
    bool ShowAccelChar() const { return show_accel_; }
    void set_ShowAccelChar(bool v);

    void Paint(Canvas& canvas) override;
    void Adjust_Size();

protected:
    void Caption_Changed() override;
    void Font_Changed() override;

private:
    unsigned text_flags_() const;
    Text_Align alignment_ = Text_Align::left;
    Text_Layout layout_ = Text_Layout::top;
    bool word_wrap_ = false;
    bool auto_size_ = true;
    bool show_accel_ = true;
};

class Image : public GraphicControl {
protected:
    explicit Image(Component* owner);

public:
    Bitmap& Picture() { return picture_; }
    void set_Picture(const Bitmap& b);
    // A picture of any format, drawn as it is (the clear parts of icons, PNGs and GIFs kept);
    // Picture() then answers a bitmap copy of it.
    void set_Picture(const qzv::plat::Picture& p);
    bool Stretch() const { return stretch_; }
    void set_Stretch(bool v);
    bool Center() const { return center_; }
    void set_Center(bool v);
    void Paint(Canvas& canvas) override;

private:
    Bitmap picture_;
    std::unique_ptr<qzv::plat::Picture> graphic_;  // the picture given, when one was
    bool stretch_ = false;
    bool center_ = false;
};

class Button : public WinControl, public Dialog_Key_Target {
protected:
    explicit Button(Component* owner);

public:
    ~Button() override;

    // Clicking sets the form's modal result to this value (when not none).
    int ModalResult() const { return modal_result_; }
    void set_ModalResult(int r) { modal_result_ = r; }
    // Enter clicks the default button, Esc the cancel button.
    bool Default() const { return default_; }
    void set_Default(bool v);
    bool Cancel() const { return cancel_; }
    void set_Cancel(bool v) { cancel_ = v; }
    // Drawn without a frame until the mouse is over it (as a grid cell's "..." button).
    bool Flat() const { return flat_; }
    void set_Flat(bool v);

    void Click() override;

    bool Takes_Dialog_Key(Key_Code key, bool focused) const override;
    bool Dialog_Key(Key_Code key) override;

protected:
    void Caption_Changed() override;
    void Enabled_Changed() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int modal_result_ = 0;
    bool default_ = false;
    bool cancel_ = false;
    bool flat_ = false;
};

}  // namespace qzv::plat
