// A small window built on the desktop layer, to look at: a panel, a drawn label, an edit-like
// control and a button, laid out left to right or (with --rtl) right to left.
// Usage: qzv_gui_demo [--rtl] [--quit-after MILLISECONDS]
#include <cstdlib>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"
#include "platform/gui/message_box.h"
#include "platform/gui/panel.h"
#include "platform/gui/timer.h"

using namespace qzv::plat;

namespace {

// A one-line text field drawn on the canvas: white, sunken, typed into with the keyboard.
class Demo_Edit : public WinControl {
public:
    explicit Demo_Edit(Component* owner) : WinControl(owner) {
        set_TabStop(true);
        set_Color(color::window);
        set_Cursor(Cursor::ibeam);
    }
    void Paint(Canvas& c) override {
        Rect r = ClientRect();
        c.brush.Color_ = Color_();
        c.Fill_Rect(r);
        c.Draw_Edge(r, Edge::sunken);
        r.Inflate(-4, -2);
        c.brush.Style = Brush_Style::clear;
        c.font = Font_();
        unsigned flags = text_flags::vcenter | text_flags::single_line | text_flags::no_prefix;
        if (Right_To_Left()) flags |= text_flags::right | text_flags::rtl_reading;
        c.Draw_Text(r, Caption() + (Focused() ? "|" : ""), flags);
    }
    void KeyPress(char32_t& key) override {
        WinControl::KeyPress(key);
        std::string t = Caption();
        if (key == U'\b') {
            while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80)
                t.pop_back();
            if (!t.empty()) t.pop_back();
        } else if (key >= 32) {
            append_utf8(t, key);
        }
        set_Caption(t);
    }
    void MouseDown(Mouse_Button b, Shift_State s, int x, int y) override {
        WinControl::MouseDown(b, s, x, y);
        SetFocus();
    }
    void DoEnter() override {
        WinControl::DoEnter();
        Invalidate();
    }
    bool DoExit() override {
        Invalidate();
        return WinControl::DoExit();
    }

private:
    static void append_utf8(std::string& s, char32_t c) {
        if (c < 0x80)
            s += static_cast<char>(c);
        else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    bool rtl = false;
    int quit_after = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rtl")
            rtl = true;
        else if (a == "--quit-after" && i + 1 < argc)
            quit_after = std::atoi(argv[++i]);
    }
    Application app(argc, argv);
    Form* form = Make<Form>(nullptr);
    app.set_MainForm(form);
    form->SetBounds(40, 40, 420, 200);
    form->set_Caption(rtl ? "نموذج تجريبي" : "Demo form");
    Font f;
    f.Name = "Tahoma";
    f.Size = 10;
    form->set_Font(f);
    if (rtl) form->set_BiDiMode(BiDi_Mode::right_to_left);
    const int width = 420;
    // The system places its controls itself in both directions.
    auto place = [&](Control* c, int left, int top, int w, int h) {
        c->SetBounds(rtl ? width - left - w : left, top, w, h);
    };

    Panel* header = Make<Panel>(form);
    header->set_Parent(form);
    header->set_Align(Align::top);
    header->set_Height(36);
    header->set_Color(color::navy);
    header->set_BevelOuter(Bevel::lowered);
    header->set_Caption(rtl ? "بيانات الموزع" : "Distributor data");
    Font hf = f;
    hf.Color_ = color::white;
    hf.Style = font_style::bold;
    header->set_Font(hf);
    header->set_Alignment(rtl ? Text_Align::right : Text_Align::left);
    header->set_BiDiMode(form->BiDiMode());

    Label* label = Make<Label>(form);
    label->set_Parent(form);
    label->set_BiDiMode(form->BiDiMode());
    label->set_Caption(rtl ? "اسم الموزع:" : "Distributor name:");
    place(label, 16, 64, label->Width(), label->Height());
    label->set_Hint(rtl ? "الاسم كما في العقد" : "The name as in the contract");
    label->set_ShowHint(true);

    Demo_Edit* edit = Make<Demo_Edit>(form);
    edit->set_Parent(form);
    edit->set_BiDiMode(form->BiDiMode());
    edit->set_Caption(rtl ? "محمد أحمد" : "John Smith");
    place(edit, 150, 58, 250, 26);

    Button* ok = Make<Button>(form);
    ok->set_Parent(form);
    ok->set_BiDiMode(form->BiDiMode());
    ok->set_Caption(rtl ? "حفظ" : "Save");
    place(ok, 16, 140, 90, 30);
    ok->OnClick = [&](Component*) {
        Message_Box(rtl ? "تم الحفظ" : "Saved", rtl ? "رسالة" : "Message", Box_Kind::information,
                    rtl ? Box_Language::arabic : Box_Language::english);
    };

    Timer* quit = Make<Timer>(form);
    quit->set_Enabled(quit_after > 0);
    quit->set_Interval(quit_after);
    quit->OnTimer = [&](Component*) { app.Terminate(); };

    form->Show();
    edit->SetFocus();
    app.Run();
    return 0;
}
