// Report drawing on the desktop layer's canvas.
#include "reports/engine/desktop/report_canvas_painter.h"

#include <string>

#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/rep_control_values.h"
#include "reports/engine/report_surface.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/progress_gauge.h"

namespace qzv {

namespace {

// Carries out the report engine's drawing on a platform canvas and supplies the desktop services
// the engine calls through Report_Desktop(). The painter converts the engine's rectangles, fonts
// and alignments to the platform's types and puts back any brush or font it changes on the canvas.
// Install_Report_Desktop fills the callbacks, including those for form titles and control texts,
// and Remove_Report_Desktop resets them.
plat::Rect layer_rect(const T_Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

int text_alignment(T_Hor_Alignment alignment) {
    if (alignment == haRight) return taRight;
    return alignment == haCenter ? taCenter : taLeft;
}

}  // namespace

plat::Font Layer_Font(const O_Rep_Font& font) {
    plat::Font f;
    f.Name = font.Name;
    f.Size = font.Size;
    f.Color_ = font.Color;
    f.Style = font.Style;
    return f;
}

O_Rep_Font Rep_Font_Of(const plat::Font& font) {
    O_Rep_Font f;
    f.Name = font.Name;
    f.Size = font.Size;
    f.Color = font.Color_;
    f.Style = static_cast<TFontStyles>(font.Style);
    return f;
}

// The base paints on the printer's own canvas, while the printer reference is kept for starting
// new pages.
Report_Printer_Painter::Report_Printer_Painter(plat::Printer& printer)
    : Report_Canvas_Painter(printer.Canvas_()), F_Printer(printer) {}

void Report_Printer_Painter::New_Sheet() { F_Printer.NewPage(); }

void Report_Canvas_Painter::Fill_Rect(const T_Rect& rect, TColor color) {
    Fill_Rect_Color(F_Canvas, layer_rect(rect), color);
}

void Report_Canvas_Painter::Frame_Rect(const T_Rect& rect, TColor color) {
    // The frame is drawn with the brush, so the canvas's brush is kept and put back for later
    // drawing.
    const plat::Brush kept = F_Canvas.brush;
    F_Canvas.brush.Color_ = color;
    F_Canvas.brush.Style = plat::Brush_Style::solid;
    F_Canvas.Frame_Rect(layer_rect(rect));
    F_Canvas.brush = kept;
}

void Report_Canvas_Painter::Draw_Text(const T_Rect& rect, std::string_view text,
                                      const O_Rep_Font& font, T_Hor_Alignment alignment,
                                      T_Language language, bool word_wrap) {
    const plat::Font f = Layer_Font(font);
    Draw_Text_In_Rect(F_Canvas, layer_rect(rect), std::string(text),
                      word_wrap ? Logic_True : Logic_False, language, text_alignment(alignment),
                      &f);
}

int Report_Canvas_Painter::Text_Width(std::string_view text, const O_Rep_Font& font) {
    const plat::Font kept = F_Canvas.font;
    // Measuring needs the report font on the canvas; the former font returns before the width
    // does.
    F_Canvas.font = Layer_Font(font);
    const int width = F_Canvas.Text_Width(std::string(text));
    F_Canvas.font = kept;
    return width;
}

void Report_Canvas_Painter::Draw_Picture(const T_Rect& rect, const std::string& picture) {
    plat::Bitmap bitmap;
    // Bytes that do not load as a bitmap draw nothing, and the rest of the report goes on.
    if (!bitmap.Load_From_Bytes(picture)) return;
    F_Canvas.Stretch_Draw(layer_rect(rect), bitmap);
}

void Install_Report_Desktop() {
    T_Report_Desktop& desktop = Report_Desktop();
    desktop.Process_Messages = [] {
        // Without an application instance there are no messages to process, and the call does
        // nothing.
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
    };
    desktop.Show_Progress = [](T_Language language, const O_Text& first, const O_Text& second) {
        Set_Process_Language(language);
        Show_Process_Cap1(first.AText(), first.LText());
        Show_Process_Cap2(second.AText(), second.LText());
    };
    desktop.Reset_Progress = [] { Reset_Process(); };
    desktop.Printer_Page_Height_Inch = []() -> long double {
        bool installed = false;
        for (const std::string& name : plat::Printer::Printers())
            if (name != plat::Printer::pdf_printer) installed = true;
        if (!installed) return 0;
        const plat::Printer& printer = Program_Printer();
        if (printer.PixelsPerInch() <= 0) return 0;
        // The cast comes before the division to keep the fraction: 7016 pixels at 600 per inch
        // give about 11.69, not 11.
        return static_cast<long double>(printer.PageHeight()) / printer.PixelsPerInch();
    };
    desktop.Text_Width = [](std::string_view text, const O_Rep_Font& font) {
        // A canvas of its own lets text be measured without a painter and leaves no font to
        // restore.
        plat::Canvas measuring;
        measuring.font = Layer_Font(font);
        return measuring.Text_Width(std::string(text));
    };
    desktop.Locale_Number_Text = [](long double number, std::string& text) {
        text = plat::Locale_Number_Text(static_cast<double>(number));
        // An empty text reports failure to the caller.
        return !text.empty();
    };
    Install_Rep_Item_Desktop(desktop);
}

// Assigning a fresh T_Report_Desktop drops all the callbacks at once, including those from
// Install_Rep_Item_Desktop.
void Remove_Report_Desktop() { Report_Desktop() = T_Report_Desktop(); }

}  // namespace qzv
