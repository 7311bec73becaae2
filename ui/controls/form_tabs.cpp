// Docking forms on tabs of the main page control.
#include "ui/controls/form_tabs.h"

#include <algorithm>
#include <memory>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

// Docks forms on tab sheets of one program-wide page control and takes them off again. The control
// is kept with its alive token, so once it is freed the lookup gives none and docking is off.
// Assign_Form2Tab creates the sheet and numbers the form through its Tag, while the caption and
// the removal go by the sheet the form really lies on.
struct Main_Pages {
    O_PageControl* pages = nullptr;
    std::weak_ptr<const int> alive;
};

Main_Pages& main_pages() {
    static Main_Pages kept;
    return kept;
}

// The sheet the form is docked on when it is a page of the main page control. A tab number
// alone is not taken: the Tag of a form that is not docked may mean something else.
plat::Tab_Sheet* Main_Sheet_Of(const U_Abs_form& form) {
    auto* sheet = dynamic_cast<plat::Tab_Sheet*>(form.Parent());
    return sheet != nullptr && sheet->PageControl() == Main_Page_Control() ? sheet : nullptr;
}

}  // namespace

O_PageControl* Main_Page_Control() {
    const Main_Pages& kept = main_pages();
    return kept.alive.expired() ? nullptr : kept.pages;
}

void set_Main_Page_Control(O_PageControl* pages) {
    main_pages() =
        Main_Pages{pages, pages != nullptr ? pages->Alive_Token() : std::weak_ptr<const int>()};
}

bool Form2Tab_On(o_Abs_form& form) {
    return Main_Page_Control() != nullptr &&
           Get_Session_Main_Params(form.session_id()).assign_form2tab() != Logic_False;
}

void o_preForm::Assign_Form2Tab() {
    if (!Form2Tab_On(*this)) return;
    O_PageControl* pages = Main_Page_Control();
    if (Parent() == nullptr) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages);
        sheet->set_PageControl(pages);
        set_Parent(sheet);
        // Tab numbers count from 1: a form docked as the third page gets 3, and Get_Tab_Sheet
        // reads page index 2 for it.
        set_Tag(pages->PageCount());
    }
    auto* sheet = dynamic_cast<plat::Tab_Sheet*>(Parent());
    if (sheet == nullptr || Tag() < 1 || Tag() > pages->PageCount()) return;
    // The form is centred and cut to the sheet if larger. On a sheet 1000 wide, a form of 600
    // starts at 200 and one of 1200 becomes 1000 wide at 0.
    const int height = std::min(Height(), sheet->ClientHeight());
    const int width = std::min(Width(), sheet->ClientWidth());
    SetBounds((sheet->ClientWidth() - width) / 2, (sheet->ClientHeight() - height) / 2, width,
              height);
    if (sheet->PageControl() != nullptr) sheet->PageControl()->set_ActivePage(sheet);
    pages->after_activate_form();
}

plat::Tab_Sheet* U_Abs_form::Get_Tab_Sheet() const {
    if (auto* sheet = dynamic_cast<plat::Tab_Sheet*>(Parent())) return sheet;
    O_PageControl* pages = Main_Page_Control();
    if (pages == nullptr || Tag() < 1 || Tag() > pages->PageCount()) return nullptr;
    return pages->Pages(static_cast<int>(Tag()) - 1);
}

void U_Abs_form::Set_Tab_Caption() {
    if (!Form2Tab_On(*this)) return;
    plat::Tab_Sheet* sheet = Main_Sheet_Of(*this);
    if (sheet == nullptr) return;
    std::string caption = Language() == Get_Lang1() ? F_Title.AText() : F_Title.LText();
    if (Form_Type() == ftRO_Form) caption += Language() == Get_Lang1() ? " - تقرير" : " - report";
    sheet->set_Caption(caption);
}

void U_Abs_form::Remove_Tab_Sheet() {
    if (!Form2Tab_On(*this)) return;
    plat::Tab_Sheet* sheet = Main_Sheet_Of(*this);
    if (sheet == nullptr) return;
    plat::Page_Control* pages = sheet->PageControl();
    Hide();
    // Another page is made active before this one goes, and the form is taken off the sheet so
    // that it is not on it when the sheet is freed.
    pages->set_ActivePage(pages->FindNextPage(sheet, false, true));
    set_Parent(nullptr);
    sheet->Free();
    // The last remaining page ends up active, whichever one was chosen above.
    if (pages->PageCount() > 0) pages->set_ActivePageIndex(pages->PageCount() - 1);
}

}  // namespace qzv
