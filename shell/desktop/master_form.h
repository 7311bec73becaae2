// The main window: the program's active main menu as its menu bar, the main tool bar with the
// progress panel, the menu tree area and the icon groups area beside the forms, the menu buttons
// area, the status bar, and the open forms shown inside it (stepped through, listed in a popup,
// moved to the start edge when the language changes, closed from the last when the window
// closes). With "_ASSIGN_FORM2TAB" on, the forms open as pages of its page control.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/basic_controls.h"
#include "platform/gui/geometry.h"
#include "ui/controls/pre_form.h"

namespace qzv::plat {
class Tab_Sheet;
}

namespace qzv {

class O_GradLabel;
class O_Gage_Process;
class O_IFFrmProp;
class O_MainForm_ToolBar;
class O_Menus_Areas;
class O_PageControl;
class O_Panel;
class O_PopupMenu;
class O_SpeedBar;
class QZV_Status_Panel;

class TMaster_Form : public o_preForm {
protected:
    // Built by plat::Make, which then runs Create.
    explicit TMaster_Form(plat::Component* owner);

public:
    ~TMaster_Form() override;

    // The window in its construction order: the main menu id, the main-form kind, the page
    // control in page mode, the menu bar, the open-forms popup, the tool bar with its handlers,
    // maximized to the screen, the tree area hidden, the groups area, the menu buttons area.
    void Create() override;
    // The properties component, the picture, the logo panel, the status bar and the tree area.
    void Design() override;

    // ---- Virtual operations, in slot order.
    // The progress panel follows the new bounds.
    void SetBounds(int left, int top, int width, int height) override;
    // The window, its bars and areas, the settings and every open form take the language; the
    // open forms shown in the window move to the start edge of the forms area.
    void Set_Lang(T_Language language) override;
    // The inherited value; when that is empty the program's main module id, which is kept.
    std::string Owner_Module_Id() override;
    // The user's background picture of the window, else the main background picture.
    void Load_Background() override;
    // Refused with "S_NOT_CLOSED_PROG" on; then the inherited question; then the open forms
    // close from the last, and a form that stays keeps the window open.
    void Do_Close_Query(plat::Component* sender, bool& can_close) override;
    // The speed bar, the inherited activation, the popup menu and the progress panel reset.
    int Activate_Form() override;
    // Makes a speed bar and discards it: the main window never shows one.
    void InitSpeedBar() override;

    // The "restore" window command is ignored.
    bool System_Command(unsigned command) override;

    // ---- Start (run once, when the window is first shown).
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // The title: the module's and the company's names. When the running company has no
    // security, the title and the status bar also say so and who is signed in.
    void Show_Company_Title();
    plat::Notify_Event F_After_Start_Form;

    // ---- Layout.
    // Where open forms are shown: inside the client area, 6 from the sides, 4 under the tool
    // bar and 2 above the status bar.
    plat::Rect Get_Forms_Area() const;
    void Adjust_Menu_Tree();
    void Adjust_Inner_Frame_Panel();
    // The status bar along the bottom, 6 in from the sides and the bottom.
    void Adjust_Status_Bar();
    void Center_Logo_Panel();
    void FormActivate(plat::Component* sender);
    // The vertical line of each side panel's edge that drags its width (client coordinates).
    int Menu_Group_Handle() const;
    int Menu_Tree_Handle() const;
    void Resize_Menu_Group(int x);
    void Resize_Menu_Tree(int x);

    // ---- Tool-bar handlers.
    void Show_Bareed_Form(plat::Component* sender);
    void Calendar_BtnClick(plat::Component* sender);
    void Calculator_BtnClick(plat::Component* sender);
    void Prev_Form_BtnClick(plat::Component* sender);
    void Next_Form_BtnClick(plat::Component* sender);
    // The open-forms popup under the pressed button.
    void Open_Forms_BtnClick(plat::Component* sender);
    // The open form of the popup entry's tag (0 for the picture) becomes current.
    void Open_Form_Click(plat::Component* sender);
    void Toggle_Menu_Tree(plat::Component* sender);
    void Toggle_Menu_Buttons(plat::Component* sender);
    void Toggle_Menu_Groups(plat::Component* sender);
    void Status_Bar_DblClick(plat::Component* sender);

    // ---- Parts.
    O_MainForm_ToolBar* FPan() const { return F_ToolBar; }
    O_PopupMenu* OpenPopupMenu() const { return F_OpenPopupMenu; }
    QZV_Status_Panel* F_VirtualStatusBar() const { return F_Status_Bar; }
    O_Panel* Panel_Tree() const { return F_Panel_Tree; }
    O_Panel* O_Panel1() const { return F_Logo_Panel; }
    O_GradLabel* Logo_Label1() const { return O_GradLabel1; }
    O_GradLabel* Logo_Label2() const { return Logo_Label_2; }
    plat::Image* Image() const { return F_Image; }
    O_Menus_Areas* Menus_Area() const { return F_Menus_Area.get(); }
    O_Gage_Process* Inner_Frame_Panel() const;
    O_PageControl* Pages() const { return f_pages; }
    plat::Tab_Sheet* Main_Tab() const { return f_main_tab; }
    bool Page_Mode() const { return f_pages != nullptr; }
    O_SpeedBar* FSpd() const { return F_Spd; }

    // ---- Side panels (the application seats the real ones)
    // The area of the icon groups: at the tool bar's height, 200 wide, at the far edge; hidden
    // until its tool-bar button shows it.
    O_Panel* F_Groups_Menu_Panel() const { return F_Groups_Area; }
    // Fills the groups area with the menu groups of the window's module, company, user and
    // active main menu, and answers the index of the group opened (-1: no group). Unset: no
    // groups, so the groups button is hidden.
    std::function<int(TMaster_Form& window, O_Panel& area)> Fill_Groups_Menu_Panel;
    // Makes the menu tree in the tree area (client-aligned, the active main menu loaded).
    // Unset: the area stays empty.
    std::function<void(TMaster_Form& window, O_Panel& area)> Fill_Menu_Tree_Panel;
    int Groups_Active_Index() const { return F_Groups_Active_Index; }

    // A press within 2 pixels of a side panel's edge starts dragging its width; the release
    // sets it. Over an edge the cursor is the split cursor.
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseMove(plat::Shift_State shift, int x, int y) override;
    void MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;

protected:
    void Resize() override;

private:
    void Create_Pages();
    void Load_Main_Menu();
    void Bind_Tool_Bar_Handlers();
    void Place_Groups_Panel();
    void Adjust_Menu_Buttons();
    void Load_Main_Picture();
    // The point lies on the handle's line, 2 pixels either side.
    static bool On_Handle(int x, int handle) { return x >= handle - 2 && x <= handle + 2; }

    O_IFFrmProp* O_IFFrmProp1 = nullptr;            // owned as a component
    plat::Image* F_Image = nullptr;                 // owned as a component
    O_Panel* F_Logo_Panel = nullptr;                // owned as a component
    O_GradLabel* O_GradLabel1 = nullptr;            // owned as a component
    O_GradLabel* Logo_Label_2 = nullptr;            // owned as a component
    QZV_Status_Panel* F_Status_Bar = nullptr;       // owned as a component
    O_Panel* F_Panel_Tree = nullptr;                // owned as a component
    O_Panel* F_Groups_Area = nullptr;               // owned as a component
    O_MainForm_ToolBar* F_ToolBar = nullptr;        // owned as a component
    O_PopupMenu* F_OpenPopupMenu = nullptr;         // owned as a component
    O_PageControl* f_pages = nullptr;               // owned as a component
    plat::Tab_Sheet* f_main_tab = nullptr;          // owned by the page control
    O_SpeedBar* F_Spd = nullptr;                    // empty once the window is active
    O_Gage_Process* F_Inner_Frame_Panel = nullptr;  // the program's; not owned
    std::weak_ptr<const int> f_gage_alive;
    plat::Owned<O_Menus_Areas> F_Menus_Area;  // made without owner
    int F_Groups_Active_Index = -1;
    bool F_Mouse_is_Menu_Group_Sizing = false;
    bool F_Mouse_is_Menu_Tree_Sizing = false;
};

}  // namespace qzv
