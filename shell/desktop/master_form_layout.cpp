// The main window's layout: the forms area, the side panels and their dragged widths, the
// progress panel, the status bar, and the language switch that lays everything out again.
#include <vector>

#include "core/main_settings.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/menu_buttons_area.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/panels.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/status_panel.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

O_Gage_Process* TMaster_Form::Inner_Frame_Panel() const {
    // A token never set counts as expired, so this also answers null before the start handler has
    // taken the panel. Use this method and not the field, which may point at a panel already gone.
    return f_gage_alive.expired() ? nullptr : F_Inner_Frame_Panel;
}

plat::Rect TMaster_Form::Get_Forms_Area() const {
    const plat::Rect client = ClientRect();
    // The plain margins hold while the bars are not made yet. With a tool bar at 0 of height 40
    // and a status bar at 800, the area runs from 44 to 798.
    plat::Rect area{client.Left + 6, client.Top + 4, client.Right - 6, client.Bottom - 6};
    if (F_ToolBar != nullptr) area.Top = F_ToolBar->Top() + F_ToolBar->Height() + 4;
    if (F_Status_Bar != nullptr) area.Bottom = F_Status_Bar->Top() - 2;
    return area;
}

void TMaster_Form::Adjust_Menu_Tree() {
    // Callable before Create has made the tool bar; it then does nothing.
    if (F_ToolBar == nullptr || F_Panel_Tree == nullptr) return;
    plat::WinControl* parent = F_Panel_Tree->Parent();
    if (parent == nullptr) return;
    int top = 0;
    int height = parent->ClientHeight();
    // On the main tab the tree fills the page's full height. Directly in the window it has to
    // leave room for the bars: client height 900, tool bar 40 and status bar 20 give top 40 and
    // height 840.
    if (!Page_Mode()) {
        top = F_ToolBar->Height();
        height = ClientHeight() - F_Status_Bar->Height() - top;
    }
    const int width = F_Panel_Tree->Width();
    const int left = right2left() == Logic_True ? parent->ClientWidth() - width : 0;
    F_Panel_Tree->SetBounds(left, top, width, height);
}

void TMaster_Form::Adjust_Inner_Frame_Panel() {
    O_Gage_Process* gage = Inner_Frame_Panel();
    if (gage == nullptr || F_ToolBar == nullptr) return;
    gage->set_Language(Language());
    gage->set_Progress_Align(paLine);
    // At the far side of the tool bar's buttons, 50 from the window's edge: left to right its
    // right edge stands there (its left at width - 50 put nearly all of it off the window).
    const int width = (F_ToolBar->Width() / 3) * 2;
    const int left = left2right() == Logic_True ? Width() - 50 - width : 50;
    gage->SetBounds(left, gage->Top(), width, gage->Height());
    gage->Adjust();
}

void TMaster_Form::Adjust_Status_Bar() {
    // A resize can still arrive while the window is being destroyed; the bar must not be touched
    // then.
    if (F_Status_Bar == nullptr || Is_Destroying()) return;
    const plat::Rect client = ClientRect();
    F_Status_Bar->SetBounds(client.Left + 6, client.Bottom - 20 - 6, ClientWidth() - 12, 20);
}

void TMaster_Form::Center_Logo_Panel() {
    if (F_Logo_Panel == nullptr) return;
    // Centred, rounded up and shifted by 5: a client area of 999 by 661 puts the 350 by 128 panel
    // at 330, 272.
    F_Logo_Panel->SetBounds((ClientWidth() + 1 - F_Logo_Panel->Width()) / 2 + 5,
                            (ClientHeight() + 1 - F_Logo_Panel->Height()) / 2 + 5,
                            F_Logo_Panel->Width(), F_Logo_Panel->Height());
}

void TMaster_Form::SetBounds(int left, int top, int width, int height) {
    o_preForm::SetBounds(left, top, width, height);
    Adjust_Inner_Frame_Panel();
}

void TMaster_Form::Resize() {
    o_preForm::Resize();
    Adjust_Status_Bar();
    // Only the tree's place and height follow the window; its width stays as the start handler or
    // the user's drag left it.
    Adjust_Menu_Tree();
}

// ---- Language -----------------------------------------------------------------------------------

void TMaster_Form::Set_Lang(T_Language language) {
    // The inherited method comes first because everything below reads Language() and the direction
    // back from the window, not from the argument.
    o_preForm::Set_Lang(language);
    Adjust_Menu_Tree();
    Adjust_Inner_Frame_Panel();
    if (Page_Mode()) f_pages->set_Language(Language());
    // The cast gives null both for a window without a menu and for a menu of another type.
    if (auto* menu = dynamic_cast<o_main_menu*>(Menu())) menu->set_Language(Language());
    if (F_Menus_Area) F_Menus_Area->set_language(Language());
    Main_Data().Current_Language = Language();
    Main_Data().Lang_Mode = Lang_Mode();
    if (F_Groups_Area != nullptr) F_Groups_Area->set_Language(Language());
    if (O_Gage_Process* gage = Inner_Frame_Panel()) gage->set_Language(Language());

    // Switching the forms may move the focus or destroy the focused control. The token tells
    // whether the pointer may still be used when the focus is given back.
    plat::WinControl* focused = ActiveControl();
    auto focused_alive = focused != nullptr ? focused->Alive_Token() : std::weak_ptr<const int>();
    const plat::Rect area = Get_Forms_Area();
    // Walks a copy of the list, so a form that changes the list of open forms during its switch
    // does not upset the loop.
    for (U_Abs_form* form : std::vector<U_Abs_form*>(Open_Forms())) {
        form->Set_Lang(Language());
        // Forms seated elsewhere, such as on a page, take the language but keep their place.
        if (form->Parent() != this) continue;
        // Right to left the right edges line up: with the area ending at 994, a form 400 wide
        // starts at 594.
        const int left = left2right() == Logic_True ? area.Left : area.Right - form->Width();
        form->SetBounds(left, form->Top(), form->Width(), form->Height());
    }
    if (!focused_alive.expired() && focused->CanFocus()) Focus_Control(focused);

    if (Page_Mode()) {
        f_pages->set_BiDiMode(left2right() == Logic_True ? plat::BiDi_Mode::left_to_right
                                                         : plat::BiDi_Mode::right_to_left);
        // Page 0 is the main tab with the side areas. On the other pages the first control is
        // taken as the form; an empty sheet is skipped, since front() needs an element.
        for (int i = 1; i < f_pages->PageCount(); ++i) {
            plat::Tab_Sheet* sheet = f_pages->Pages(i);
            if (sheet->Controls().empty()) continue;
            if (auto* form = dynamic_cast<o_preForm*>(sheet->Controls().front()))
                form->Set_Lang(Language());
        }
    }
    if (O_Gage_Process* gage = Inner_Frame_Panel()) gage->Adjust();
    adjust_panel();
}

// ---- Dragging the side panels' widths -----------------------------------------------------------

int TMaster_Form::Menu_Group_Handle() const {
    return right2left() == Logic_True ? F_Groups_Area->Left()
                                      : F_Groups_Area->Left() + F_Groups_Area->Width();
}

int TMaster_Form::Menu_Tree_Handle() const {
    return right2left() == Logic_True ? F_Panel_Tree->Left() + F_Panel_Tree->Width()
                                      : F_Panel_Tree->Left();
}

void TMaster_Form::Resize_Menu_Group(int x) {
    if (right2left() == Logic_True)
        F_Groups_Area->SetBounds(ClientWidth() - x, F_Groups_Area->Top(), x,
                                 F_Groups_Area->Height());
    else
        F_Groups_Area->SetBounds(0, F_Groups_Area->Top(), x, F_Groups_Area->Height());
    F_Mouse_is_Menu_Group_Sizing = false;
    F_Groups_Area->Invalidate();
}

void TMaster_Form::Resize_Menu_Tree(int x) {
    // Left to right the tree starts at 0, so x is its new width. Right to left its left edge moves
    // to x and the right edge stays: a parent 1200 wide and x = 900 give a width of 300.
    if (left2right() == Logic_True) {
        F_Panel_Tree->set_Width(x);
    } else {
        const plat::WinControl* parent = F_Panel_Tree->Parent();
        const int parent_width = parent != nullptr ? parent->ClientWidth() : ClientWidth();
        F_Panel_Tree->SetBounds(x, F_Panel_Tree->Top(), parent_width - x, F_Panel_Tree->Height());
    }
    F_Mouse_is_Menu_Tree_Sizing = false;
    F_Panel_Tree->Invalidate();
}

void TMaster_Form::MouseMove(plat::Shift_State shift, int x, int y) {
    o_preForm::MouseMove(shift, x, y);
    // Moving only picks the cursor; a panel's width does not change until the button is released.
    const bool on_handle = On_Handle(x, Menu_Group_Handle()) || On_Handle(x, Menu_Tree_Handle());
    set_Cursor(on_handle ? plat::Cursor::size_we : plat::Cursor::default_cursor);
}

void TMaster_Form::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    o_preForm::MouseDown(button, shift, x, y);
    if (On_Handle(x, Menu_Group_Handle())) F_Mouse_is_Menu_Group_Sizing = true;
    if (On_Handle(x, Menu_Tree_Handle())) F_Mouse_is_Menu_Tree_Sizing = true;
}

void TMaster_Form::MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    o_preForm::MouseUp(button, shift, x, y);
    // The flags set by the press are cleared inside the two resize methods, so a later release
    // that did not start on a handle changes no width.
    if (F_Mouse_is_Menu_Group_Sizing) Resize_Menu_Group(x);
    if (F_Mouse_is_Menu_Tree_Sizing) Resize_Menu_Tree(x);
}

}  // namespace qzv
