// The report canvas over the desktop layer's canvas: screen views, printer pages and pictures
// draw the report's elements through it.
#pragma once

#include "reports/engine/report_canvas.h"

namespace qzv {

namespace plat {
class Canvas;
class Printer;
}  // namespace plat

class Report_Canvas_Painter : public O_Report_Canvas {
public:
    explicit Report_Canvas_Painter(plat::Canvas& canvas) : F_Canvas(canvas) {}

    void Fill_Rect(const T_Rect& rect, TColor color) override;
    void Frame_Rect(const T_Rect& rect, TColor color) override;
    void Draw_Text(const T_Rect& rect, std::string_view text, const O_Rep_Font& font,
                   T_Hor_Alignment alignment, T_Language language, bool word_wrap) override;
    int Text_Width(std::string_view text, const O_Rep_Font& font) override;
    void Draw_Picture(const T_Rect& rect, const std::string& picture) override;

private:
    plat::Canvas& F_Canvas;
};

// The pages of a running print job: each new sheet is the printer's next page.
class Report_Printer_Painter : public Report_Canvas_Painter {
public:
    explicit Report_Printer_Painter(plat::Printer& printer);
    void New_Sheet() override;

private:
    plat::Printer& F_Printer;
};

// What the report engine asks of the desktop: pending window messages run while a report is
// laid out, the progress panel, the default printer's page height, text widths on the screen
// and the user's number format. Remove_Report_Desktop takes them away at the end.
void Install_Report_Desktop();
void Remove_Report_Desktop();

}  // namespace qzv
