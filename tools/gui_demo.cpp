// A window built on the desktop layer, to look at: a header panel, labels, an edit, a check
// box, a combo box, a progress bar, a radio group, a memo, list and check list boxes, a page
// control, speed buttons in a bevel frame and a push button, and below them a grid, pictures
// and a scroll box, laid out left to right or (with --rtl) right to left.
// A menu bar runs the styles, printing to a PDF file and an about box; the page control's last
// tab holds a second form docked in it.
// With --grab FILE the form is drawn into a PNG file without any display, and with --print FILE
// two pages (a title, then the form's picture) are printed to a PDF file; either ends the demo.
// Usage: qzv_gui_demo [--rtl] [--quit-after MILLISECONDS] [--grab FILE] [--print FILE]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/custom_grid.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/edits.h"
#include "platform/gui/fonts.h"
#include "platform/gui/form.h"
#include "platform/gui/lists.h"
#include "platform/gui/menus.h"
#include "platform/gui/message_box.h"
#include "platform/gui/page_control.h"
#include "platform/gui/panel.h"
#include "platform/gui/pictures.h"
#include "platform/gui/printer.h"
#include "platform/gui/scroll_box.h"
#include "platform/gui/timer.h"
#include "platform/gui/window_styles.h"

using namespace qzv::plat;

namespace {

// The texts of the demo in both languages.
struct Texts {
    bool rtl;
    std::string operator()(const char* latin, const char* arabic) const {
        return rtl ? arabic : latin;
    }
};

// The system places its controls itself in both directions: a control given left-to-right
// bounds within a parent of that width is mirrored for right to left.
struct Placer {
    bool rtl;
    void operator()(Control* c, int parent_width, int left, int top, int width, int height) const {
        c->SetBounds(rtl ? parent_width - left - width : left, top, width, height);
    }
};

template <class T>
T* add(Component* owner, WinControl* parent) {
    T* c = Make<T>(owner);
    c->set_Parent(parent);
    c->set_BiDiMode(parent->BiDiMode());
    return c;
}

// A small picture for a speed button: a coloured disc on the button face.
Bitmap disc_glyph(Color colour) {
    Bitmap b(16, 16);
    Canvas& c = b.Canvas_();
    c.brush.Color_ = color::btn_face;
    c.Fill_Rect(Rect{0, 0, 16, 16});
    c.brush.Color_ = colour;
    c.pen.Color_ = color::black;
    c.Ellipse(Rect{2, 2, 14, 14});
    return b;
}

void add_standard_controls(Form* form, int width, const Texts& t, const Placer& place) {
    auto* name_label = add<Label>(form, form);
    name_label->set_Caption(t("Distributor name:", "اسم الموزع:"));
    place(name_label, width, 16, 54, name_label->Width(), name_label->Height());
    name_label->set_Hint(t("The name as in the contract", "الاسم كما في العقد"));
    name_label->set_ShowHint(true);

    auto* edit = add<Edit>(form, form);
    edit->set_Text(t("John Smith", "محمد أحمد"));
    if (t.rtl) edit->set_Alignment(Text_Align::right);
    place(edit, width, 150, 50, 250, 24);

    auto* active = add<Check_Box>(form, form);
    active->set_Caption(t("Active", "فعال"));
    active->set_Checked(true);
    place(active, width, 420, 52, 120, 20);

    auto* kind_label = add<Label>(form, form);
    kind_label->set_Caption(t("Kind:", "النوع:"));
    place(kind_label, width, 16, 88, kind_label->Width(), kind_label->Height());

    auto* kind = add<Combo_Box>(form, form);
    kind->set_Style(Combo_Style::drop_down_list);
    kind->set_Items({t("Wholesale", "جملة"), t("Retail", "تجزئة"), t("Agent", "وكيل")});
    kind->set_ItemIndex(0);
    place(kind, width, 150, 84, 250, 24);

    auto* progress = add<Progress_Bar>(form, form);
    progress->set_Position(60);
    place(progress, width, 420, 88, 220, 16);

    auto* payment = add<Radio_Group>(form, form);
    payment->set_Caption(t("Payment", "الدفع"));
    payment->set_Items(
        {t("Cash", "نقدا"), t("Cheque", "شيك"), t("Card", "بطاقة"), t("Transfer", "تحويل")});
    payment->set_Columns(2);
    payment->set_ItemIndex(0);
    place(payment, width, 16, 122, 200, 100);

    auto* memo = add<Memo>(form, form);
    memo->set_Lines({t("Remarks on the distributor:", "ملاحظات عن الموزع:"),
                     t("pays on time,", "يدفع في الموعد،"),
                     t("prefers the morning.", "يفضل الصباح.")});
    memo->set_Vertical_Scroll_Bar(true);
    if (t.rtl) memo->set_Alignment(Text_Align::right);
    place(memo, width, 228, 128, 200, 94);

    auto* branches = add<List_Box>(form, form);
    branches->set_Items({t("Cairo", "القاهرة"), t("Giza", "الجيزة"), t("Alexandria", "الإسكندرية"),
                         t("Aswan", "أسوان")});
    branches->set_ItemIndex(1);
    place(branches, width, 440, 128, 200, 94);

    auto* pages = add<Page_Control>(form, form);
    place(pages, width, 16, 236, 412, 170);
    for (const auto& caption :
         {t("Products", "المنتجات"), t("Prices", "الأسعار"), t("Notes", "ملاحظات")}) {
        auto* sheet = Make<Tab_Sheet>(form);
        sheet->set_BiDiMode(form->BiDiMode());
        sheet->set_Caption(caption);
        sheet->set_PageControl(pages);
    }
    Tab_Sheet* first = pages->Pages(0);
    auto* products = add<Check_List_Box>(form, first);
    products->set_Items(
        {t("Soap", "صابون"), t("Shampoo", "شامبو"), t("Perfume", "عطر"), t("Cream", "كريم")});
    products->set_Checked(0, true);
    products->set_Checked(2, true);
    products->set_ItemEnabled(3, false);
    place(products, first->Width(), 6, 6, 180, first->Height() - 12);
    auto* note = add<Label>(form, first);
    note->set_WordWrap(true);
    note->set_AutoSize(false);
    note->set_Caption(
        t("Ticked products are sold by this distributor.", "المنتجات المحددة يبيعها هذا الموزع."));
    place(note, first->Width(), 196, 8, first->Width() - 204, 60);

    auto* frame = add<Bevel_Frame>(form, form);
    frame->set_Shape(Bevel_Shape::frame);
    place(frame, width, 440, 240, 200, 70);
    const Color colours[] = {color::red, color::green, color::blue};
    for (int i = 0; i < 3; ++i) {
        auto* b = add<Speed_Button>(form, form);
        b->set_Glyph(disc_glyph(colours[i]));
        b->set_GroupIndex(1);
        b->set_Flat(true);
        place(b, width, 450 + 30 * i, 250, 26, 26);
        if (i == 0) b->set_Down(true);
    }
    auto* print = add<Speed_Button>(form, form);
    print->set_Glyph(disc_glyph(color::yellow));
    print->set_Caption(t("Print\nall", "طباعة\nالكل"));
    print->set_Layout(Button_Layout::glyph_top);
    print->set_Margin(2);
    place(print, width, 560, 246, 70, 58);
    auto* bevel = add<Bevel_Frame>(form, form);
    bevel->set_Style(Bevel_Style::raised);
    place(bevel, width, 440, 320, 200, 86);
}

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

// A second form docked as the last page of the form's page control, shown as the active page.
void add_docked_form(Form* form, const Texts& t, const Placer& place) {
    Page_Control* pages = nullptr;
    for (Control* c : form->Controls()) {
        if (auto* p = dynamic_cast<Page_Control*>(c)) pages = p;
    }
    if (pages == nullptr) return;
    auto* sheet = Make<Tab_Sheet>(form);
    sheet->set_BiDiMode(form->BiDiMode());
    sheet->set_Caption(t("Customer", "العميل"));
    sheet->set_PageControl(pages);
    Form* docked = Make<Form>(form);
    docked->set_BiDiMode(form->BiDiMode());
    docked->set_Font(form->Font_());
    docked->set_Color(color::window);
    docked->set_Align(Align::client);
    docked->set_Parent(sheet);
    const int width = docked->ClientWidth();
    auto* caption = add<Label>(docked, docked);
    caption->set_Caption(t("A form docked in a tab:", "نموذج مثبت في صفحة:"));
    caption->set_Alignment(t.rtl ? Text_Align::right : Text_Align::left);
    place(caption, width, 10, 12, 250, 20);
    auto* name = add<Edit>(docked, docked);
    name->set_Text(t("Customer name", "اسم العميل"));
    place(name, width, 10, 40, 220, 24);
    auto* phone = add<Edit>(docked, docked);
    phone->set_Text("0100 000 0000");
    place(phone, width, 10, 72, 220, 24);
    docked->Show();
    pages->set_ActivePage(sheet);
}

// Two pages to a PDF file: a title at the margin of the writing direction, then the form drawn
// at the printer's resolution, scaled to the page width.
bool print_pages(Form* form, const std::string& path, const std::string& title) {
    Printer printer;
    printer.set_Output_File(path);
    printer.Title = title;
    if (!printer.BeginDoc()) return false;
    const int margin = printer.PixelsPerInch() / 2;
    const int page_width = printer.PageWidth() - 2 * margin;
    Rect line{margin, margin, margin + page_width, margin * 2};
    // The canvas turns points into pixels at the screen's resolution: 16 points on paper.
    printer.Canvas_().font.Size = 16 * printer.PixelsPerInch() / Font_Pixels_Per_Inch();
    printer.Canvas_().Draw_Text(
        line, title,
        form->Right_To_Left() ? text_flags::right | text_flags::rtl_reading : text_flags::left);
    printer.NewPage();
    const int height = form->Height() * page_width / std::max(1, form->Width());
    form->Paint_To_Canvas(printer.Canvas_(),
                          Rect{margin, margin, margin + page_width, margin + height});
    printer.EndDoc();
    return true;
}

// The menu bar: printing and leaving, the window styles as radio items, and an about box.
void add_menu(Form* form, const Texts& t, Application& app) {
    auto* menu = Make<Main_Menu>(form);
    menu->set_BiDiMode(form->BiDiMode());
    auto item = [&](Menu_Item& parent, const std::string& caption) {
        Menu_Item* m = Make<Menu_Item>(form);
        m->set_Caption(caption);
        parent.Add(m);
        return m;
    };
    Menu_Item* file = item(menu->Items(), t("&File", "&ملف"));
    item(*file, t("&Print to PDF...", "&طباعة إلى PDF..."))->OnClick = [form, t](Component*) {
        Owned<Save_Dialog> dialog(Make<Save_Dialog>(nullptr));
        dialog->Filter = "PDF|*.pdf";
        dialog->DefaultExt = "pdf";
        if (dialog->Execute()) print_pages(form, dialog->FileName, t("Demo form", "نموذج تجريبي"));
    };
    item(*file, "-");
    item(*file, t("E&xit", "&خروج"))->OnClick = [&app](Component*) { app.Terminate(); };
    Menu_Item* view = item(menu->Items(), t("&View", "&عرض"));
    for (const std::string& name : Window_Styles::Names()) {
        Menu_Item* style = item(*view, name);
        style->set_RadioItem(true);
        style->set_AutoCheck(true);
        style->set_Checked(name == Window_Styles::Active());
        style->OnClick = [name](Component*) { Window_Styles::Set_Active(name); };
    }
    Menu_Item* help = item(menu->Items(), t("&Help", "&مساعدة"));
    item(*help, t("&About", "&حول"))->OnClick = [t](Component*) {
        Message_Box(t("Desktop layer demo", "عرض طبقة سطح المكتب"), t("About", "حول"),
                    Box_Kind::information, t.rtl ? Box_Language::arabic : Box_Language::english);
    };
    form->set_Menu(menu);
    form->set_Height(form->Height() + menu->Bar_Height());
}

int main(int argc, char** argv) {
    bool rtl = false;
    int quit_after = 0;
    std::string grab, print;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--rtl")
            rtl = true;
        else if (a == "--quit-after" && i + 1 < argc)
            quit_after = std::atoi(argv[++i]);
        else if (a == "--grab" && i + 1 < argc)
            grab = argv[++i];
        else if (a == "--print" && i + 1 < argc)
            print = argv[++i];
    }
    // A grab or a print needs no display: the window system is the off-screen one.
    if (!grab.empty() || !print.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    Application app(argc, argv);
    const Texts t{rtl};
    const Placer place{rtl};
    Form* form = Make<Form>(nullptr);
    app.set_MainForm(form);
    const int width = 656;
    form->SetBounds(40, 40, width, 470);
    form->set_ClientWidth(width);
    form->set_Caption(t("Demo form", "نموذج تجريبي"));
    Font f;
    f.Name = "Tahoma";
    f.Size = 10;
    form->set_Font(f);
    if (rtl) form->set_BiDiMode(BiDi_Mode::right_to_left);

    Panel* header = add<Panel>(form, form);
    header->set_Align(Align::top);
    header->set_Height(36);
    header->set_Color(color::navy);
    header->set_BevelOuter(Bevel::lowered);
    header->set_BorderWidth(6);
    header->set_Caption(t("Distributor data", "بيانات الموزع"));
    Font hf = f;
    hf.Color_ = color::white;
    hf.Style = font_style::bold;
    header->set_Font(hf);
    header->set_Alignment(rtl ? Text_Align::right : Text_Align::left);

    add_menu(form, t, app);
    add_standard_controls(form, width, t, place);
    add_docked_form(form, t, place);

    Button* ok = add<Button>(form, form);
    ok->set_Caption(t("Save", "حفظ"));
    place(ok, width, 16, 420, 90, 30);
    ok->OnClick = [&](Component*) {
        Message_Box(t("Saved", "تم الحفظ"), t("Message", "رسالة"), Box_Kind::information,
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
    if (!print.empty()) {
        if (!print_pages(form, print, t("Demo form", "نموذج تجريبي"))) {
            std::fprintf(stderr, "cannot print to %s\n", print.c_str());
            return 1;
        }
        return 0;
    }
    form->Show();
    ok->SetFocus();
    app.Run();
    return 0;
}
