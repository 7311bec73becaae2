// The print preview of a generated report: the canvas O_Preview draws one page as the default
// printer will print it (a report wider than the page squeezed horizontally), framed and
// centred at the zoom; the form O_PrnPrev hosts it under the preview tool bar, pages through
// the report (Page Up and Down, with Ctrl the first and the last page), zooms from 10 to 200
// percent and shows the page number, counted from 1, on its status line.
#pragma once

#include "core/enumerations.h"
#include "platform/gui/canvas.h"
#include "platform/gui/scroll_box.h"
#include "reports/engine/preview_rules.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace plat {
class Label;
}
class O_CustomReport;
class O_PrnPrevForm_ToolBar;

class O_Preview : public plat::Scroll_Box {
protected:
    // Built by plat::Make: white, the page size of the default printer.
    explicit O_Preview(plat::Component* owner);

public:
    void Create() override;

    O_CustomReport* Report() const { return F_Report; }
    void set_Report(O_CustomReport* report) { F_Report = report; }
    int ZoomRatio() const { return F_Zoom; }
    void set_ZoomRatio(int zoom);
    int CurrentPage() const { return F_Current_Page; }
    // A page the report has is drawn anew.
    void set_CurrentPage(int page);
    bool Fit_To_Page = true;
    // The page in screen pixels (0 x 0 without a printer); the scroll ranges follow.
    void Set_Page_Size(int width, int height);
    // Draws the current page into the page picture.
    void Rebuild();
    plat::Bitmap& Page_Picture() { return F_Page; }

    void Paint(plat::Canvas& canvas) override;

private:
    void set_ranges();

    O_CustomReport* F_Report = nullptr;
    int F_Zoom = 100;
    int F_Current_Page = 0;
    plat::Bitmap F_Page;
};

class O_PrnPrev : public o_preForm {
protected:
    explicit O_PrnPrev(plat::Component* owner) : o_preForm(owner) {}

public:
    // The canvas, the tool bar with its bound buttons and the status line.
    void Create() override;
    // Shows the report from its first page in the language.
    void Preview_Report(O_CustomReport* report, T_Language language);
    void Set_Lang(T_Language language) override;

    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;

    O_Preview* Preview() const { return F_Preview; }
    O_PrnPrevForm_ToolBar* ToolBar() const { return F_ToolBar; }
    const O_Preview_Pager& Pager() const { return F_Pager; }
    std::string Status_Text() const;

private:
    // After every command: the canvas takes the zoom and page, the buttons and status follow.
    void Refresh();

    O_Preview* F_Preview = nullptr;
    O_PrnPrevForm_ToolBar* F_ToolBar = nullptr;
    plat::Label* F_Status = nullptr;
    O_Preview_Pager F_Pager;
};

}  // namespace qzv
