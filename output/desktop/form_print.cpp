// A form printed as it looks on screen (see form_print.h).
#include "output/desktop/form_print.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "data/companies.h"
#include "data/file_helpers.h"
#include "output/pictures_to_pdf.h"
#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/report_page_pictures.h"
#include "ui/controls/check_box.h"
#include "ui/controls/data_control.h"
#include "ui/controls/image_control.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/screen_measures.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Draws on a layer canvas: the printer's page or a page picture.
class Canvas_Print_Target : public O_Form_Print_Target {
public:
    void Draw_Text(const plat::Rect& rect, const std::string& text, const plat::Font& font,
                   int alignment, bool right_to_left) override {
        plat::Canvas& c = canvas();
        c.font = font;
        c.font.Name = "MS Sans Serif";
        c.brush.Style = plat::Brush_Style::clear;
        unsigned flags = plat::text_flags::word_break | plat::text_flags::no_prefix;
        if (alignment == 1) flags |= plat::text_flags::right;
        if (alignment == 2) flags |= plat::text_flags::center;
        if (right_to_left) flags |= plat::text_flags::rtl_reading;
        plat::Rect r = rect;
        c.Draw_Text(r, text, flags);
    }
    void Fill_Black(const plat::Rect& rect) override {
        plat::Canvas& c = canvas();
        c.brush = {plat::color::black, plat::Brush_Style::solid};
        c.Fill_Rect({rect.Left, rect.Top, rect.Right + 1, rect.Bottom + 1});
    }

protected:
    virtual plat::Canvas& canvas() = 0;
};

class Printer_Target : public Canvas_Print_Target {
public:
    explicit Printer_Target(plat::Printer& printer) : F_Printer(printer) {}
    void New_Page() override { F_Printer.NewPage(); }
    int Page_Width() const override { return F_Printer.PageWidth(); }
    int Page_Height() const override { return F_Printer.PageHeight(); }

private:
    plat::Canvas& canvas() override { return F_Printer.Canvas_(); }
    plat::Printer& F_Printer;
};

// Page pictures: the page being drawn and the pages done.
class Picture_Target : public Canvas_Print_Target {
public:
    Picture_Target(int width, int height) : F_Page(width, height) { clear(); }
    void New_Page() override {
        F_Done.push_back(F_Page);
        clear();
    }
    int Page_Width() const override { return F_Page.Width(); }
    int Page_Height() const override { return F_Page.Height(); }
    // Every page, the one being drawn last.
    std::vector<plat::Bitmap> Pages() const {
        std::vector<plat::Bitmap> pages = F_Done;
        pages.push_back(F_Page);
        return pages;
    }

private:
    plat::Canvas& canvas() override { return F_Page.Canvas_(); }
    void clear() {
        plat::Canvas& c = F_Page.Canvas_();
        c.brush = {plat::color::white, plat::Brush_Style::solid};
        c.Fill_Rect({0, 0, F_Page.Width(), F_Page.Height()});
    }
    plat::Bitmap F_Page;
    std::vector<plat::Bitmap> F_Done;
};

bool Name_In_List(const std::string& list, const std::string& name) {
    const std::string wanted = Upper_Text(name);
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(';', start);
        if (end == std::string::npos) end = list.size();
        if (Upper_Text(Trim_View(std::string_view(list).substr(start, end - start))) == wanted &&
            !wanted.empty())
            return true;
        start = end + 1;
    }
    return false;
}

int Round_Int(long double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

struct O_Print_Form::Device_Pages {
    std::unique_ptr<O_Form_Print_Target> own;
    Picture_Target* pictures = nullptr;
};

O_Print_Form::O_Print_Form(o_preForm& F, T_Printing_Device Device, O_Form_Print_Target* target)
    : F_Form(F), F_Device(Device), F_Pages(std::make_unique<Device_Pages>()) {
    if (target != nullptr) {
        F_Target = target;
    } else if (Device == pdFile || Device == pdPDF) {
        auto pictures = std::make_unique<Picture_Target>(std::max(1, F.Width()),
                                                         Round_Int(Screen_PPI_Y() / 25.4L * 300));
        F_Pages->pictures = pictures.get();
        F_Pages->own = std::move(pictures);
        F_Target = F_Pages->own.get();
    } else {
        F_Pages->own = std::make_unique<Printer_Target>(Program_Printer());
        F_Target = F_Pages->own.get();
    }
    Reset_Page_State();
}

O_Print_Form::~O_Print_Form() = default;

void O_Print_Form::Reset_Page_State() {
    F_Page_No = 1;
    F_Tab_Pages_Offset = F_Grid_Offset = F_Last_Bottom = F_Page_Shift = 0;
    F_Screen_Width = std::max(1, F_Form.Width());
    if (F_Device == pdFile || F_Device == pdPDF) {
        F_Screen_Height = 2 * F_Form.Height();
        F_XRatio = F_YRatio = 1;
    } else {
        F_Screen_Height = std::max(1, 3 * Screen_Height());
        F_XRatio = static_cast<long double>(F_Target->Page_Width()) / F_Screen_Width;
        F_YRatio = static_cast<long double>(F_Target->Page_Height()) / F_Screen_Height;
    }
}

const std::string& O_Print_Form::Save_File_Name() {
    if (Trim_View(F_Save_File_Name).empty())
        F_Save_File_Name = Slash_Path(Get_Session_Temp_File_Name(F_Form.session_id(), ""));
    return F_Save_File_Name;
}

int O_Print_Form::Page_Units() const {
    const long double scale = F_Device == pdFile || F_Device == pdPDF ? 1 : F_YRatio * 1.5L;
    return static_cast<int>(F_Target->Page_Height() / scale);
}

plat::Rect O_Print_Form::Place(plat::Rect r) {
    F_Last_Bottom = std::max(F_Last_Bottom, r.Bottom);
    auto place = [this](int y) {
        return static_cast<int>(
            (F_Top_Margin * F_Page_No + y + F_Tab_Pages_Offset + F_Grid_Offset) * 1.4L);
    };
    plat::Rect placed{r.Left, place(r.Top), r.Right, place(r.Bottom)};
    // A page ends where the device's page ends: what lies lower goes on the next page, below
    // its header, rather than off the paper or the picture.
    if (placed.Bottom - F_Page_Shift > Page_Units() && placed.Top - F_Page_Shift > Header_Bottom) {
        New_Page();
        placed = {r.Left, place(r.Top), r.Right, place(r.Bottom)};
        F_Page_Shift = placed.Top - Header_Bottom;
    }
    placed.Top -= F_Page_Shift;
    placed.Bottom -= F_Page_Shift;
    return placed;
}

plat::Rect O_Print_Form::Scaled(const plat::Rect& r) const {
    if (F_Device == pdFile || F_Device == pdPDF) return r;
    return {Round_Int(r.Left * F_XRatio), Round_Int(r.Top * F_YRatio * 1.5L),
            Round_Int(r.Right * F_XRatio), Round_Int(r.Bottom * F_YRatio * 1.5L)};
}

void O_Print_Form::Text(const plat::Rect& placed, const std::string& text, int alignment,
                        const plat::Font* font) {
    if (text.empty()) return;
    F_Target->Draw_Text(Scaled(placed), text, font != nullptr ? *font : F_Form.Font_(), alignment,
                        F_Form.Right_To_Left());
}

void O_Print_Form::Line(int& y) {
    F_Target->Fill_Black(Scaled(Place({10, y, F_Screen_Width - 10, y})));
    y += 3;
}

void O_Print_Form::Page_Header() {
    const bool rtl = F_Form.Right_To_Left();
    const T_Language language = F_Form.Language();
    const bool first = language == Get_Lang1();
    const int w = Round_Int(F_Target->Page_Width() / F_XRatio);
    const int side = rtl ? 1 : 0;
    std::string module;
    if (O_Module* m = Get_Module(F_Form.session_id(), F_Form.Owner_Module_Id()))
        module = m->Module_Name().Get(language);
    Text({5, 10, w - 10, 30}, module, side);
    const o_basic_session* session = Get_Basic_Session(F_Form.session_id());
    if (session != nullptr)
        Text({5, 30, w - 10, 55}, first ? session->cust_aname : session->cust_lname, side);
    std::string title = F_Form.Title().Get(language);
    if (F_Form.DataChanged() == Logic_True) title += "-XXX";
    Text({100, 60, w - 200, 85}, title, 2);
    if (rtl)
        Text({0, 80, 100, 105}, " صفحة رقم : " + std::to_string(F_Page_No), 0);
    else
        Text({w - 100, 80, w, 105}, " Page No : " + std::to_string(F_Page_No), 1);
    const std::string now = Today_Date_Text() + " " + Now_Time_Text();
    if (rtl)
        Text({F_Screen_Width - 100, 80, F_Screen_Width, 105}, now, 2);
    else
        Text({0, 80, 100, 105}, now, 2);
    // The header's line, where the first page's placing puts y 120.
    const plat::Rect line = Scaled({10, 168, F_Screen_Width - 10, 168});
    F_Target->Fill_Black(line);
    F_Top_Margin = 123;
}

void O_Print_Form::New_Page() {
    F_Target->New_Page();
    ++F_Page_No;
    Page_Header();
}

void O_Print_Form::Page_Footer() {
    F_Grid_Offset = 0;
    const bool latin = F_Form.Language() == LATIN;
    // The footer stands at the foot of the last page, or lower when the controls reach lower.
    const int lowest = static_cast<int>((Page_Units() + F_Page_Shift) / 1.4L) -
                       F_Top_Margin * F_Page_No - F_Tab_Pages_Offset - 35;
    F_Last_Bottom = std::max(F_Last_Bottom, lowest - 5);
    int v = F_Last_Bottom + 5;
    Line(v);
    Text(Place({0, v, 200, v + 20}),
         (latin ? " No. Of Printed Pages : " : " عدد الصفحات المطبوعة : ") +
             std::to_string(F_Page_No),
         2);
    const std::string session = F_Form.session_id();
    const auto* form = dynamic_cast<const O_Form*>(&F_Form);
    const bool saved = form != nullptr && form->RecExist() == Logic_True;
    const std::string user =
        latin
            ? "User :" + Get_Session_User_Id(session) + "  " + Get_Session_User_LName(session) +
                  (saved ? " Record Status : Saved" : " Record Status : Not Saved")
            : "المستخدم :" + Get_Session_User_Id(session) + "  " + Get_Session_User_AName(session) +
                  (saved ? " الحالة السجل : مسجل " : " الحالة السجل : غير مسجل ");
    Text(Place({210, v, 410, v + 20}), user, 2);
    int bottom = v + 25;
    Line(bottom);
}

bool O_Print_Form::Printable(const plat::Control& control) const {
    const auto* form = dynamic_cast<const O_Form*>(&F_Form);
    if (form != nullptr && Name_In_List(form->Prn_Visible_Ctrls(), control.Name())) return true;
    if (!control.Visible()) return false;
    return form == nullptr || !Name_In_List(form->Prn_Hidden_Ctrls(), control.Name());
}

void O_Print_Form::Print_Controls(const plat::Control& parent, int left, int top) {
    const auto* container = dynamic_cast<const plat::WinControl*>(&parent);
    if (container == nullptr) return;
    std::vector<const plat::Control*> children(container->Controls().begin(),
                                               container->Controls().end());
    // Top ascending; on one row from the rightmost to the leftmost.
    std::stable_sort(children.begin(), children.end(),
                     [](const plat::Control* a, const plat::Control* b) {
                         if (a->Top() != b->Top()) return a->Top() < b->Top();
                         return a->Left() > b->Left();
                     });
    for (const plat::Control* child : children) {
        if (!Printable(*child)) continue;
        const plat::Rect r{left + child->Left(), top + child->Top(),
                           left + child->Left() + child->Width(),
                           top + child->Top() + child->Height()};
        Print_Control(*child, r);
    }
}

void O_Print_Form::Print_Control(const plat::Control& control, const plat::Rect& r) {
    const T_Language language = F_Form.Language();
    const bool first = language == Get_Lang1();
    const bool rtl = F_Form.Right_To_Left();
    const plat::Font* font = &control.Font_();
    if (dynamic_cast<const O_Image*>(&control) != nullptr) return;
    if (dynamic_cast<const O_Custom_Grid*>(&control) != nullptr) return;
    if (const auto* check = dynamic_cast<const O_CHECKBOX*>(&control)) {
        const plat::Rect placed = Place(r);
        plat::Rect caption = placed;
        plat::Rect answer = placed;
        if (first) {
            caption.Left += 35;
            answer = {placed.Left, placed.Top, placed.Left + 30, placed.Bottom};
        } else {
            caption.Right -= 35;
            answer = {placed.Right - 30, placed.Top, placed.Right, placed.Bottom};
        }
        Text(caption, check->Ctrl_Caption(language), rtl ? 0 : 1, font);
        Text(answer,
             first ? (check->Checked() ? " : نعم" : " : لا")
                   : (check->Checked() ? "Yes : " : "No :"),
             first ? 1 : 0);
        return;
    }
    if (const auto* label = dynamic_cast<const O_Label*>(&control)) {
        Text(Place(r), label->Caption().Get(language), 0, font);
        return;
    }
    if (const auto* data = dynamic_cast<const O_Control*>(&control)) {
        const int caption_width = data->Caption_Width();
        const int edit_width = std::max(0, r.Width() - caption_width);
        const std::string caption = data->Ctrl_Caption(language);
        std::string value;
        if (data->Data_Type() == IS_DATE)
            value = data->AsText();
        else
            value = first ? data->AText() : data->LText();
        const plat::Rect placed = Place(r);
        if (caption_width > 0 && !caption.empty()) {
            const int cap_left = r.Left + (rtl ? edit_width : 0);
            Text({cap_left, placed.Top, cap_left + caption_width, placed.Bottom}, caption,
                 rtl ? 0 : 1, font);
            value = " :  " + value;
        }
        const int value_left = r.Left + (language == LATIN ? caption_width : 0);
        if (data->Data_Type() == IS_MEMO) {
            // Line by line, the first always, the others while they stay within the memo.
            std::size_t start = 0;
            int top = placed.Top;
            for (int n = 0; start <= value.size(); ++n) {
                std::size_t end = value.find('\n', start);
                if (end == std::string::npos) end = value.size();
                std::string line(Trim_View(std::string_view(value).substr(start, end - start)));
                if (n > 0) {
                    if (top + 20 > placed.Bottom) break;
                    line = "   " + line;
                }
                Text({value_left, top, value_left + edit_width, top + 20}, line, rtl ? 1 : 0, font);
                top += 20;
                start = end + 1;
            }
            return;
        }
        Text({value_left, placed.Top, value_left + edit_width, placed.Bottom}, value, rtl ? 1 : 0,
             font);
        return;
    }
    // Any other container: its controls.
    Print_Controls(control, r.Left, r.Top);
}

void O_Print_Form::Write_Pages() {
    Picture_Target* target = F_Pages->pictures;
    if (target == nullptr) return;
    std::vector<plat::Bitmap> pages = target->Pages();
    if (F_Device == pdFile) {
        const std::string base = Save_File_Name();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::string file =
                Report_Picture_Base(base) + "_" + std::to_string(i + 1) + ".PNG";
            if (pages[i].Save_To_PNG(Slash_Path(file))) F_Saved_Files.add(file);
        }
        return;
    }
    std::vector<std::string> pictures;
    for (plat::Bitmap& page : pages) {
        std::string bytes;
        if (page.Save_To_Bytes(bytes)) pictures.push_back(std::move(bytes));
    }
    const std::string file = Slash_Path(Get_Session_Temp_File_Name(F_Form.session_id(), ".PDF"));
    Force_File_Dir(file);
    std::string written;
    Images_To_PDF(0, 0, pictures, file, written);
    F_Saved_Files.add(written);
}

void O_Print_Form::Print_Form() {
    const bool pictures = F_Device == pdFile || F_Device == pdPDF;
    bool printing = pictures;
    const std::string kept = pictures ? std::string() : Program_Printer().PrinterName();
    if (!pictures && F_Target == F_Pages->own.get()) {
        if (F_Form.Default_Printer == "NO") {
            plat::Owned<plat::Printer_Dialog> dialog(plat::Make<plat::Printer_Dialog>(nullptr));
            dialog->PrinterName = kept;
            if (!dialog->Execute()) return;
            Program_Printer().set_PrinterName(dialog->PrinterName);
        } else if (!F_Form.Default_Printer.empty()) {
            Program_Printer().set_PrinterName(F_Form.Default_Printer);
        }
        printing = Begin_Print_Doc();
        Reset_Page_State();
    } else if (!pictures) {
        printing = true;
    }
    struct End_Print {
        O_Print_Form& print;
        bool pictures;
        bool own_printer;
        std::string kept;
        ~End_Print() {
            if (own_printer) {
                End_Print_Doc();
                Program_Printer().set_PrinterName(kept);
            }
        }
    } end{*this, pictures, !pictures && F_Target == F_Pages->own.get(), kept};
    if (printing) {
        try {
            Page_Header();
            Print_Controls(F_Form, 0, 0);
            Page_Footer();
        } catch (...) {
            Write_Pages();
            throw;
        }
    }
    Write_Pages();
}

void Print_Form_As_Laid_Out_Now(o_preForm& Form, T_Printing_Device Device, Text_Lines* FileNames) {
    const bool pictures = Device == pdFile || Device == pdPDF;
    {
        O_Print_Form print(Form, Device);
        if (pictures && FileNames != nullptr && FileNames->count() > 0)
            print.set_Save_File_Name((*FileNames)[0]);
        print.Print_Form();
        if (pictures && FileNames != nullptr) *FileNames = print.Saved_Files_List();
    }
    Form.Invalidate();
}

}  // namespace qzv
