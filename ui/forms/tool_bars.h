// The tool bar at the top of every framework form: a strip of picture buttons (O_UserBtn), each
// known by a fixed text id beginning "SYS_BTN_". The bar lays its buttons out in the form's
// writing direction, and the form drives them by id: shows, hides, re-captions and enables them
// (the bar keeps at most one of save and modify enabled, and none of save, modify and delete in
// a read-only program).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/panels.h"
#include "ui/forms/tool_bar_buttons.h"

namespace qzv {

class U_Abs_form;
class O_EDIT;
class O_Image;

// The answer of set_Button_caption and set_Button_visible for an id the bar has no button of.
constexpr int Err_Button_Not_Exist = -1225;

class O_Custom_Bar : public O_Custom_Panel {
protected:
    using O_Custom_Panel::O_Custom_Panel;

public:
    // Top aligned, 32 high, no bevel, not transparent.
    void Create() override;

    // ---- Virtual operations, in slot order.
    // Places the visible controls side by side from the edge where the language begins,
    // vertically centred, without gaps.
    virtual void Arrange_Controls();
    // The control list rebuilt, the parent widened, then the controls arranged.
    virtual void adjust_panel();

    // The background colour taken again; the bar's language reaches every child control, and
    // the bar is laid out again.
    void set_Language(T_Language language) override;
    // The bar's buttons are kept off the Tab key's way.
    void Control_List_Change(plat::Control* c, bool inserted) override;
    // With AutoWidth on, or a width under the left edge, the bar takes the client width of its
    // parent (Needed_Width without one); the search and report bars with AutoWidth on take
    // ExactWidth.
    void SetBounds(int left, int top, int width, int height) override;
    // The panel on the background colour, then the form's caption.
    void Paint(plat::Canvas& canvas) override;
    void Paint_Background(plat::Canvas& canvas) override;
    plat::Color Background_Color() const override { return f_style_color; }
    // On a form shown inside the main window's area, the form's title across the bar in blue,
    // 16 points, bold, on one line: the Arabic title from the left edge in the first system
    // language, else the Latin one centred.
    void Paint_Form_Caption(plat::Canvas& canvas);
    // The active window style's panel colour, else the bar's own colour.
    plat::Color style_color() const { return f_style_color; }

    // The bar's child controls in component order.
    void Refresh_Ctrls_List();
    const std::vector<plat::Control*>& Ctrls_List() const { return F_Ctrls_List; }
    // The sum of the widths of the visible controls plus 2 each.
    int Needed_Width() const;
    // 4 plus the widths of the visible controls.
    int ExactWidth() const;
    // The control moved to that position of the component order, and the bar laid out again.
    void SetIndexOf(plat::Control* control, int position);
    // A parent narrower than Needed_Width grows to it.
    void Fit_Parent_Width();
    bool AutoWidth() const { return F_AutoWidth; }
    void set_AutoWidth(bool on) { F_AutoWidth = on; }

protected:
    // Not while loading, nor without a parent or with one being destroyed, nor with no controls.
    bool Can_Arrange() const;
    // The visible controls of the list side by side from the start edge of the language.
    void Arrange_Run(const std::vector<plat::Control*>& controls);

    void Take_Style_Color();

    std::vector<plat::Control*> F_Ctrls_List;  // not owned
    bool F_AutoWidth = false;
    bool F_Exact_AutoWidth = false;  // AutoWidth takes ExactWidth (the search and report bars)
    plat::Color f_style_color = plat::color::none;
    bool F_Reordering = false;  // components leave and come back while SetIndexOf runs
};

class O_Basic_ToolBar : public O_Custom_Bar {
protected:
    using O_Custom_Bar::O_Custom_Bar;

public:
    // The owner becomes the parent form when it is a root form; then Build_Buttons.
    void Create() override;

    // ---- Virtual operation of this level.
    // The language toggle (only in a bilingual form) and the close button.
    virtual void Build_Buttons();

    // ---- Buttons by id.
    // The first button in component order with that id (ignoring case); none when absent.
    O_UserBtn* Button(std::string_view id) const;
    // A button of the bar with its hints, picture, hot key and click handler (each set only
    // when given), as wide as the bar's height minus 4.
    O_UserBtn* Add_Btn(std::string_view id, std::string_view a_hint, std::string_view l_hint,
                       std::string_view picture, std::string_view hot_key,
                       plat::Notify_Event on_click);
    // The same, marked for the per-user control security.
    O_UserBtn* Add_Btn_Secured(std::string_view id, std::string_view a_hint,
                               std::string_view l_hint, std::string_view picture,
                               std::string_view hot_key, plat::Notify_Event on_click);
    // A button of the table: its hints from the caption registry under its caption id, the
    // table's defaults filling what the registry lacks; secured when the table says so.
    O_UserBtn* Add_Table_Btn(const Tool_Btn_Def& def, plat::Notify_Event on_click = {});
    // A button made, moved to that position of the component order (a negative one leaves it
    // last), the bar laid out again and its parent widened.
    O_UserBtn* Insert_Btn(std::string_view id, std::string_view a_hint, std::string_view l_hint,
                          std::string_view picture, std::string_view hot_key, int order,
                          plat::Notify_Event on_click);
    O_UserBtn* Insert_Btn_Secured(std::string_view id, std::string_view a_hint,
                                  std::string_view l_hint, std::string_view picture,
                                  std::string_view hot_key, int order, plat::Notify_Event on_click);
    // The control moved to that position (none for a negative one) and the bar laid out again.
    void Set_Btn_Order(plat::Control* control, int order);

    O_UserBtn* Add_form_menu_btn();
    O_UserBtn* Add_Toggle_language_Btn();
    O_UserBtn* Add_Close_Form_Btn();
    // The form menu button first, then the clear button, which a form fired as a slave does
    // not get (none is answered then).
    O_UserBtn* Add_Clear_Form_Btn();
    O_UserBtn* Add_Save_New_Btn();
    O_UserBtn* Add_Modify_Btn();
    // Save, then modify; answers the modify button.
    O_UserBtn* Add_Save_Modify_Btn();
    O_UserBtn* Add_Delete_Btn();
    // First, previous, next and last; answers the last.
    O_UserBtn* Add_Navigation_Buttons();
    O_UserBtn* Insert_Clear_Form_Btn(int order);
    O_UserBtn* Insert_Delete_Btn(int order);
    O_UserBtn* Insert_Print_Btn(int order);
    O_UserBtn* Add_Preprint_Btn(int order);
    // BTN_BAREED, only for a form whose session has the internal mail on and its table present.
    O_UserBtn* Insert_Bareed_Btn(int order);
    // The button freed and the bar laid out again.
    void remove_btn(std::string_view id);

    // Unknown ids: nothing, or none.
    void assign_btn_event(std::string_view id, plat::Notify_Event on_click);
    void Set_Button_Event(std::string_view id, plat::Notify_Event on_click) {
        assign_btn_event(id, std::move(on_click));
    }
    plat::Notify_Event get_btn_event(std::string_view id) const;
    // One language's hint: the first system language's is the Arabic one.
    void assign_btn_hint(T_Language language, std::string_view id, std::string_view text);
    void assign_btn_ahint(std::string_view id, std::string_view text);
    void assign_btn_lhint(std::string_view id, std::string_view text);
    // 0, or Err_Button_Not_Exist for an unknown id.
    int set_Button_caption(std::string_view id, std::string_view a_text, std::string_view l_text);
    // Shows or hides the button and lays the bar out again; 0, or Err_Button_Not_Exist.
    int set_Button_visible(std::string_view id, bool on);
    void Show_Button(std::string_view id) { set_Button_visible(id, true); }
    void Hide_Button(std::string_view id) { set_Button_visible(id, false); }
    // Every button but the language toggle and the close button hidden; 0.
    int Hide_All_Buttons();
    // Hide_All_Buttons, then clear, save, modify, delete and print shown.
    void Show_Data_Entry_Buttons_Only();
    void Hide_Navigation_Buttons();
    bool btn_visible(std::string_view id) const;
    bool btn_enable(std::string_view id) const;
    // A visible, enabled button runs its click handler with the bar as sender.
    void click_btn(std::string_view id);
    // The enabling rule; answers the button's enabled state before ('0' for an unknown id).
    // Save, modify and delete stay off in a read-only program; enabling save disables modify
    // and the other way round; a button that control security switched off stays off.
    T_Logic Status_Btn(std::string_view id, T_Logic on);
    // Every button on or off, without the rule.
    void Set_Buttons_Status(bool on);

    U_Abs_form* ParentForm() const { return FParentForm; }
    // The session user's picture at the far end of the bar; none before the bar has a parent.
    O_Image* User_Image() const { return f_user_image; }
    // The form's activation lays the bar out again.
    void after_activate_form() override;
    void Notification(plat::Component* c, plat::Operation op) override;
    // A bar that gets a parent shows the session user's picture.
    void set_Parent(plat::WinControl* parent) override;
    // The buttons side by side, then the user picture at the far end.
    void Arrange_Controls() override;

protected:
    void Close_Form_Click(plat::Component* sender);
    void Toggle_Language_Click(plat::Component* sender);
    void Print_Click(plat::Component* sender);
    void Print_Preprint_Click(plat::Component* sender);
    // Made once: an ellipse as high as the bar less 4, with the session user's picture.
    void assign_user_image();

private:
    O_UserBtn* make_button(std::string_view id, std::string_view a_hint, std::string_view l_hint,
                           std::string_view picture, std::string_view hot_key,
                           plat::Notify_Event on_click, T_Ctrl_Security security);
    std::vector<O_UserBtn*> buttons() const;
    // Set_Btn_Order, answering the button.
    O_UserBtn* ordered(O_UserBtn* button, int order);

    U_Abs_form* FParentForm = nullptr;  // not owned
    O_Image* f_user_image = nullptr;    // owned as a component
};

// The basic bar with the four record-navigation buttons before the base buttons.
class O_Navigation_ToolBar : public O_Basic_ToolBar {
protected:
    using O_Basic_ToolBar::O_Basic_ToolBar;

public:
    void Build_Buttons() override;
    // Page Up and Page Down press the previous and next buttons, with Ctrl the first and last;
    // true when the key was one of them.
    bool Page_Key(plat::Key_Code key, plat::Shift_State shift);
};

// The bar of a data-entry form: form menu, clear, save, modify, delete, the preprinted-form
// print, then the navigation and base buttons.
class O_DEForm_ToolBar : public O_Navigation_ToolBar {
protected:
    using O_Navigation_ToolBar::O_Navigation_ToolBar;

public:
    void Build_Buttons() override;
    O_UserBtn* Add_Ctrls_Btn();
};

// The bar of a search form: mark, choose, filter, the navigation and base buttons, the search
// edit "SEARCH_EDIT" and the filter-text button.
class O_SForm_ToolBar : public O_Navigation_ToolBar {
protected:
    using O_Navigation_ToolBar::O_Navigation_ToolBar;

public:
    void Build_Buttons() override;
    O_EDIT* Search_Edit() const { return F_Search_Edit; }

private:
    O_EDIT* F_Search_Edit = nullptr;  // owned as a component
};

// The bar of a report output form: the report buttons, the navigation and base buttons, the
// search edit and the page-number edit.
class O_ROForm_ToolBar : public O_Navigation_ToolBar {
protected:
    using O_Navigation_ToolBar::O_Navigation_ToolBar;

public:
    void Build_Buttons() override;
    O_EDIT* Search_Edit() const { return F_Search_Edit; }
    O_EDIT* go_page_Edit() const { return F_go_page_Edit; }

private:
    O_EDIT* F_Search_Edit = nullptr;   // owned as a component
    O_EDIT* F_go_page_Edit = nullptr;  // owned as a component
};

// The bar of a report query form.
class O_RQForm_ToolBar : public O_Basic_ToolBar {
protected:
    using O_Basic_ToolBar::O_Basic_ToolBar;

public:
    void Build_Buttons() override;
};

// The bar of the print-preview form: zoom in and out, then the navigation and base buttons.
class O_PrnPrevForm_ToolBar : public O_Navigation_ToolBar {
protected:
    using O_Navigation_ToolBar::O_Navigation_ToolBar;

public:
    void Build_Buttons() override;
};

// The bar of the main window: its tools, the mail button when the mail is on, then the base
// buttons with the exit picture and hint on the close button; lowered to 25 after.
class O_MainForm_ToolBar : public O_Basic_ToolBar {
protected:
    using O_Basic_ToolBar::O_Basic_ToolBar;

public:
    void Create() override;
    void Build_Buttons() override;
};

}  // namespace qzv
