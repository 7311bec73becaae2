// A small window built on the desktop layer, to look at: a panel, a drawn label, an edit-like
// control and a button, laid out left to right or (with --rtl) right to left.
// With --grab FILE the form is drawn into a PNG file without any display, and the demo ends.
// Usage: qzv_gui_demo [--rtl] [--quit-after MILLISECONDS] [--grab FILE]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/custom_grid.h"
#include "platform/gui/form.h"
#include "platform/gui/message_box.h"
#include "platform/gui/panel.h"
#include "platform/gui/pictures.h"
#include "platform/gui/scroll_box.h"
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

// A grid of cells drawn by their owner, a picture made in code and shown by an image, and a
// scroll box of panels, in a band added below the form's other controls.
void add_grid_and_pictures(Form* form, bool rtl) {
    const int top = form->ClientHeight(), width = form->ClientWidth();
    form->set_Height(form->Height() + 130);
    auto place = [&](Control* c, int left, int t, int w, int h) {
        c->set_Parent(form);
        c->set_BiDiMode(form->BiDiMode());
        c->SetBounds(rtl ? width - left - w : left, top + t, w, h);
    };

    auto* grid = Make<Custom_Grid>(form);
    place(grid, 8, 4, 230, 118);
    grid->set_ColCount(4);
    grid->set_RowCount(8);
    grid->set_DefaultRowHeight(20);
    grid->set_DefaultColWidth(60);
    grid->set_ColWidths(0, 28);
    grid->set_ScrollBars(Scroll_Bars::vertical);
    grid->OnDrawCell = [grid, rtl](Component*, int col, int row, const Rect& rect, unsigned state) {
        static const char* const latin[] = {"#", "Code", "Name", "Sales"};
        static const char* const arabic[] = {"#", "الرمز", "الاسم", "المبيعات"};
        std::string text;
        if (row == 0)
            text = rtl ? arabic[col] : latin[col];
        else if (col == 0)
            text = std::to_string(row);
        else if (col == 1)
            text = "D" + std::to_string(1000 + row);
        else if (col == 2)
            text = (rtl ? "موزع " : "Member ") + std::to_string(row);
        else
            text = std::to_string(row * 125) + ".00";
        Canvas* c = grid->Paint_Canvas();
        Rect r = rect;
        r.Inflate(-3, 0);
        c->brush.Style = Brush_Style::clear;
        if (state & cell_state::selected) c->font.Color_ = color::highlight_text;
        unsigned flags = text_flags::vcenter | text_flags::single_line | text_flags::no_prefix;
        if (rtl) flags |= text_flags::right | text_flags::rtl_reading;
        c->Draw_Text(r, text, flags);
    };

    // A picture drawn here, kept as JPEG and shown stretched.
    Bitmap drawing(64, 48);
    Canvas& dc = drawing.Canvas_();
    for (int y = 0; y < 48; ++y) {
        dc.brush.Color_ = Rgb(40, 80 + y * 3, 200 - y * 2);
        dc.Fill_Rect(Rect{0, y, 64, y + 1});
    }
    dc.brush.Color_ = color::yellow;
    dc.pen.Color_ = color::olive;
    dc.Ellipse(Rect{8, 6, 30, 28});
    dc.brush.Color_ = color::green;
    dc.Fill_Rect(Rect{0, 36, 64, 48});
    Picture photo;
    photo.Assign_Jpeg(drawing);
    auto* image = Make<Image>(form);
    place(image, 248, 4, 80, 60);
    image->set_Stretch(true);
    image->set_Picture(photo.To_Bitmap());
    Bitmap glyph;
    if (Load_Named_Bitmap("CALENDAR", glyph)) {
        auto* icon = Make<Image>(form);
        place(icon, 248, 72, 16, 16);
        icon->set_Picture(glyph);
    }

    auto* box = Make<Scroll_Box>(form);
    place(box, 338, 4, 74, 118);
    box->set_Color(color::window);
    box->set_Range(Scroll_Kind::vertical, 5 * 34);
    for (int i = 0; i < 5; ++i) {
        auto* p = Make<Panel>(form);
        p->set_Parent(box);
        p->SetBounds(4, 4 + i * 34, 40, 30);
        p->set_Caption(std::to_string(i + 1));
        p->set_Color(i % 2 == 0 ? color::sky_blue : color::money_green);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool rtl = false;
    int quit_after = 0;
    std::string grab;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rtl")
            rtl = true;
        else if (a == "--quit-after" && i + 1 < argc)
            quit_after = std::atoi(argv[++i]);
        else if (a == "--grab" && i + 1 < argc)
            grab = argv[++i];
    }
    // A grab needs no display: the window system is the off-screen one.
    if (!grab.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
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

    add_grid_and_pictures(form, rtl);

    if (!grab.empty()) {
        Bitmap picture;
        form->Paint_To_Bitmap(picture);
        if (!picture.Save_To_PNG(grab)) {
            std::fprintf(stderr, "cannot write %s\n", grab.c_str());
            return 1;
        }
        return 0;
    }
    form->Show();
    edit->SetFocus();
    app.Run();
    return 0;
}
