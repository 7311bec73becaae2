// The tool bar: layout, the buttons by id and the enabling rule.
#include "ui/forms/tool_bars.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/companies.h"
#include "dictionary/system_table_utils.h"
#include "platform/gui/window_styles.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/image_control.h"
#include "ui/controls/pictures.h"
#include "ui/controls/root_form.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {
// Lays out a strip of child controls on a bar, builds its picture buttons and lets a form drive
// them by text id. Adding a button only creates it; placing happens in adjust_panel, which
// rebuilds the cached control list, widens the parent if needed and then arranges the run.
// Component order is both the layout order and the lookup order, so moving a button means
// reordering the bar's components. Clicks go to handlers that reach the form through FParentForm,
// which can be null. Enabling goes through Status_Btn when the save, modify and delete rules must
// hold.
constexpr int Bar_Height = 32;
// Serves both as the margin at the start edge in Arrange_Run and as the allowance per visible
// control in Needed_Width.
constexpr int Edge_Gap = 2;

// The language toggle exists only for a session whose active company works in both languages;
// without an active company the form's own language mode decides.
bool Bilingual_Session(U_Abs_form* form) {
    // A bar whose owner is no form still gets the toggle; its click handler then finds no form and
    // does nothing.
    if (form == nullptr) return true;
    if (const O_Company* company = Get_Active_Company(form->session_id()))
        return company->F_OLanguage.Mode() == BILENGUAL;
    return form->Lang_Mode() == BILENGUAL;
}
}  // namespace

// ---- O_Custom_Bar ------------------------------------------------------------------------------

void O_Custom_Bar::Create() {
    O_Custom_Panel::Create();
    set_Align(plat::Align::top);
    set_Height(Bar_Height);
    set_BevelOuter(plat::Bevel::none);
    set_Transparent(false);
    Take_Style_Color();
}

// Caches the colour that Paint_Background fills with, so a change of window style shows only after
// this runs again, as it does in set_Language. Color none stands for "no style colour", whether no
// custom style is active or the style itself reports none, and the bar's own colour is used then.
void O_Custom_Bar::Take_Style_Color() {
    const plat::Color style = plat::Window_Styles::Custom_Active()
                                  ? plat::Window_Styles::Panel_Color()
                                  : plat::color::none;
    f_style_color = style != plat::color::none ? style : Color();
}

// The passed width is kept only when AutoWidth is off and it is not below left: left 0 and width
// 300 stay as they are, while left 10 and width 5 give the parent's client width. ExactWidth and
// Needed_Width count the cached control list, so the result is only as fresh as the last
// Refresh_Ctrls_List.
void O_Custom_Bar::SetBounds(int left, int top, int width, int height) {
    if (F_AutoWidth && F_Exact_AutoWidth)
        width = ExactWidth();
    else if (F_AutoWidth || width < left)
        width = Parent() != nullptr ? Parent()->ClientWidth() : Needed_Width();
    O_Custom_Panel::SetBounds(left, top, width, height);
}

void O_Custom_Bar::Paint(plat::Canvas& canvas) {
    O_Custom_Panel::Paint(canvas);
    Paint_Form_Caption(canvas);
}

void O_Custom_Bar::Paint_Background(plat::Canvas& canvas) {
    Fill_Rect_Color(canvas, ClientRect(), f_style_color);
}

// Looks at the direct parent, not at the owner that the button handlers use, so a bar placed
// inside another container draws no caption. The bar's own language picks the title and its
// alignment.
void O_Custom_Bar::Paint_Form_Caption(plat::Canvas& canvas) {
    auto* form = dynamic_cast<U_Abs_form*>(Parent());
    if (form == nullptr || !form->Show_In_Area()) return;
    plat::Font font = canvas.font;
    font.Color_ = plat::color::blue;
    font.Size = 16;
    font.Set(plat::font_style::bold, true);
    canvas.font = font;
    const bool first = Language() == Get_Lang1();
    Draw_Text_In_Rect(canvas, ClientRect(), first ? form->Title().AText() : form->Title().LText(),
                      Logic_False, Language(), first ? taLeft : taCenter, &font);
}

// Takes only controls that are both owned by the bar and placed on it; a control parented here but
// owned elsewhere is never arranged or counted. The list holds plain pointers and hidden controls
// too, so it must be rebuilt after components are added, freed or reordered.
void O_Custom_Bar::Refresh_Ctrls_List() {
    F_Ctrls_List.clear();
    for (plat::Component* c : Components())
        if (auto* control = dynamic_cast<plat::Control*>(c);
            control != nullptr && control->Parent() == this)
            F_Ctrls_List.push_back(control);
}

bool O_Custom_Bar::Can_Arrange() const {
    return !Being_Read() && Parent() != nullptr && !Parent()->Is_Destroying() &&
           !F_Ctrls_List.empty();
}

void O_Custom_Bar::Arrange_Controls() {
    if (Can_Arrange()) Arrange_Run(F_Ctrls_List);
}

// The position is the left edge of the next control when running left to right, but the right edge
// when running right to left, so the width is added after placing in one case and subtracted
// before it in the other. With a client width of 200 and two controls 28 wide, the lefts are 2 and
// 30, or 170 and 142. Hidden controls take no room.
void O_Custom_Bar::Arrange_Run(const std::vector<plat::Control*>& controls) {
    const bool left_to_right = Direction() == 1;
    int position = left_to_right ? Edge_Gap : ClientWidth() - Edge_Gap;
    for (plat::Control* c : controls) {
        if (!c->Visible()) continue;
        const int top = (ClientHeight() - c->Height()) / 2;
        if (left_to_right) {
            c->SetBounds(position, top, c->Width(), c->Height());
            position += c->Width();
        } else {
            position -= c->Width();
            c->SetBounds(position, top, c->Width(), c->Height());
        }
    }
}

// The order matters: the widths and the run are both computed from the list, so it is rebuilt
// first, even without a parent. The parent is widened before arranging because a right-to-left run
// starts from the bar's client width.
void O_Custom_Bar::adjust_panel() {
    Refresh_Ctrls_List();
    if (Parent() == nullptr) return;
    Fit_Parent_Width();
    Arrange_Controls();
}

void O_Custom_Bar::Control_List_Change(plat::Control* c, bool inserted) {
    O_Custom_Panel::Control_List_Change(c, inserted);
    if (inserted) Keep_Bar_Button_Off_Tab(c);
}

void O_Custom_Bar::set_Language(T_Language language) {
    Take_Style_Color();
    O_Custom_Panel::set_Language(language);
    // The buttons and the edits some bars carry (the search text, the page number).
    for (plat::Component* c : Components()) {
        if (auto* control = dynamic_cast<O_Graphics*>(c))
            control->set_Language(language);
        else if (auto* edit = dynamic_cast<O_abs_Control*>(c))
            edit->set_Language(language);
    }
    // Comes after the new language is set, since the writing direction decides which edge the run
    // starts from.
    adjust_panel();
}

// Three visible controls 28 wide give 3 * (28 + 2) = 90, against 4 + 84 = 88 from ExactWidth. On a
// basic bar the user picture is in the list as well and adds its own share.
int O_Custom_Bar::Needed_Width() const {
    int width = 0;
    for (plat::Control* c : F_Ctrls_List)
        if (c->Visible()) width += c->Width() + Edge_Gap;
    return width;
}

int O_Custom_Bar::ExactWidth() const {
    int width = 4;
    for (plat::Control* c : F_Ctrls_List)
        if (c->Visible()) width += c->Width();
    return width;
}

// The position counts all components of the bar, not just visible buttons. Moving D to 1 in A, B,
// C, D: D goes last, A is passed over, then B and C are taken out and put back behind D, giving A,
// D, B, C. Position 0 puts the control first; one past the end leaves it last. A control the bar
// does not own is ignored.
void O_Custom_Bar::SetIndexOf(plat::Control* control, int position) {
    if (control == nullptr || control->Owner() != this) return;
    // The components own no way to reorder: taking one away and back puts it last, so the
    // control goes last and then every component from the position on follows it.
    const std::vector<plat::Component*> before = Components();
    // Tells Notification that the removals below are temporary; otherwise the bar would forget its
    // user picture when that component is taken out and put back.
    F_Reordering = true;
    control->set_Owner(nullptr);
    control->set_Owner(this);
    int index = 0;
    for (plat::Component* c : before) {
        if (c == control) continue;
        if (index++ < position) continue;
        c->set_Owner(nullptr);
        c->set_Owner(this);
    }
    F_Reordering = false;
    adjust_panel();
}

// Only ever widens the parent: hiding or removing buttons does not shrink it again.
void O_Custom_Bar::Fit_Parent_Width() {
    plat::WinControl* parent = Parent();
    if (parent == nullptr) return;
    if (const int needed = Needed_Width(); parent->ClientWidth() < needed)
        parent->set_ClientWidth(needed);
}

// ---- O_Basic_ToolBar ---------------------------------------------------------------------------

void O_Basic_ToolBar::Create() {
    O_Custom_Bar::Create();
    // Must be set before Build_Buttons, which reads it to decide on the language toggle. It stays
    // null when the owner is not a root form.
    FParentForm = dynamic_cast<U_Abs_form*>(Owner());
    Build_Buttons();
}

void O_Basic_ToolBar::Notification(plat::Component* c, plat::Operation op) {
    O_Custom_Bar::Notification(c, op);
    // A real removal clears the matching pointer, so the handlers' null checks hold once the form
    // is gone and the layout does not touch a freed picture.
    if (op != plat::Operation::remove || F_Reordering) return;
    if (c == FParentForm) FParentForm = nullptr;
    if (c == f_user_image) f_user_image = nullptr;
}

void O_Basic_ToolBar::after_activate_form() {
    O_Custom_Bar::after_activate_form();
    // Buttons added with the Add_ methods are created at 0, 0 without a layout pass; this one puts
    // them in their places.
    adjust_panel();
}

void O_Basic_ToolBar::set_Parent(plat::WinControl* parent) {
    O_Custom_Bar::set_Parent(parent);
    if (parent != nullptr) assign_user_image();
}

// The check at the top keeps a second set_Parent from making another picture. The component is
// created even when the session holds no image data, and it then keeps its place at the end of the
// bar with no picture set.
void O_Basic_ToolBar::assign_user_image() {
    if (f_user_image != nullptr) return;
    f_user_image = plat::Make<O_Image>(this);
    f_user_image->set_Parent(this);
    const int side = Height() - 4;
    f_user_image->SetBounds(0, 0, side, side);
    f_user_image->set_Stretch(true);
    f_user_image->set_is_ellipse(true);
    // The signed-in user's picture, which the log-in keeps in the session.
    T_Stream stream;
    Get_Session_User_Image(session_id(), stream);
    if (stream.Size() > 0) {
        // Back to the start, so that the bitmap is read from the first byte whatever position the
        // filling left.
        stream.set_Position(0);
        T_Picture picture;
        picture.Assign_Bitmap(Stream_To_Bitmap(stream));
        f_user_image->set_Picture(picture);
    }
}

// The picture is left out of the run so that it takes no slot among the buttons, wherever it
// stands in component order. On a bar 800 wide a picture of 28 goes to 800 - 28 - 2 = 770 when
// running left to right, and to 2 otherwise.
void O_Basic_ToolBar::Arrange_Controls() {
    if (!Can_Arrange()) return;
    std::vector<plat::Control*> run;
    for (plat::Control* c : F_Ctrls_List)
        if (c != f_user_image) run.push_back(c);
    Arrange_Run(run);
    if (f_user_image == nullptr) return;
    const int left = Direction() == 1 ? Width() - f_user_image->Width() - Edge_Gap : Edge_Gap;
    f_user_image->SetBounds(left, (ClientHeight() - f_user_image->Height()) / 2,
                            f_user_image->Width(), f_user_image->Height());
}

void O_Basic_ToolBar::Build_Buttons() {
    if (Bilingual_Session(FParentForm)) Add_Toggle_language_Btn();
    Add_Close_Form_Btn();
}

// Common end of all the adding methods. With the bar 32 high the button is a square of 28. It is
// not arranged here, so a caller outside the Insert_ methods needs a later adjust_panel. Without a
// handler the click stays unset, and assign_btn_event can supply one by id.
O_UserBtn* O_Basic_ToolBar::make_button(std::string_view id, std::string_view a_hint,
                                        std::string_view l_hint, std::string_view picture,
                                        std::string_view hot_key, plat::Notify_Event on_click,
                                        T_Ctrl_Security security) {
    auto* button = plat::Make<O_UserBtn>(this);
    button->set_Parent(this);
    button->set_ID(id);
    button->set_Flat(true);
    const int side = Height() - 4;
    button->SetBounds(0, 0, side, side);
    button->Hint().Assign(std::string(a_hint), std::string(l_hint));
    button->set_ShowHint(true);
    if (!picture.empty()) button->set_ResID(picture);
    if (!hot_key.empty()) button->set_Short_Key(hot_key);
    if (on_click) button->set_OnClick(std::move(on_click));
    button->set_Ctrl_Security(security);
    return button;
}

O_UserBtn* O_Basic_ToolBar::Add_Btn(std::string_view id, std::string_view a_hint,
                                    std::string_view l_hint, std::string_view picture,
                                    std::string_view hot_key, plat::Notify_Event on_click) {
    return make_button(id, a_hint, l_hint, picture, hot_key, std::move(on_click), csNotSecured);
}

O_UserBtn* O_Basic_ToolBar::Add_Btn_Secured(std::string_view id, std::string_view a_hint,
                                            std::string_view l_hint, std::string_view picture,
                                            std::string_view hot_key, plat::Notify_Event on_click) {
    return make_button(id, a_hint, l_hint, picture, hot_key, std::move(on_click), csSecured);
}

O_UserBtn* O_Basic_ToolBar::Add_Table_Btn(const Tool_Btn_Def& def, plat::Notify_Event on_click) {
    // The defaults are filled in first because a definition without a caption id skips the
    // registry and uses them as they are.
    std::string a_hint(def.a_default), l_hint(def.l_default);
    if (!def.caption_id.empty())
        Get_Caption_Texts(def.caption_id, a_hint, l_hint, def.a_default, def.l_default);
    return make_button(def.id, a_hint, l_hint, def.picture, def.hot_key, std::move(on_click),
                       def.secured ? csSecured : csNotSecured);
}

O_UserBtn* O_Basic_ToolBar::Insert_Btn(std::string_view id, std::string_view a_hint,
                                       std::string_view l_hint, std::string_view picture,
                                       std::string_view hot_key, int order,
                                       plat::Notify_Event on_click) {
    return ordered(Add_Btn(id, a_hint, l_hint, picture, hot_key, std::move(on_click)), order);
}

O_UserBtn* O_Basic_ToolBar::Insert_Btn_Secured(std::string_view id, std::string_view a_hint,
                                               std::string_view l_hint, std::string_view picture,
                                               std::string_view hot_key, int order,
                                               plat::Notify_Event on_click) {
    return ordered(Add_Btn_Secured(id, a_hint, l_hint, picture, hot_key, std::move(on_click)),
                   order);
}

O_UserBtn* O_Basic_ToolBar::ordered(O_UserBtn* button, int order) {
    Set_Btn_Order(button, order);
    return button;
}

// Null is accepted because some adding methods answer none, such as Add_Clear_Form_Btn on a slave
// form. SetIndexOf ends with adjust_panel itself, so only the negative case calls it here.
void O_Basic_ToolBar::Set_Btn_Order(plat::Control* control, int order) {
    if (control == nullptr) return;
    if (order >= 0)
        SetIndexOf(control, order);
    else
        adjust_panel();
}

O_UserBtn* O_Basic_ToolBar::Add_form_menu_btn() { return Add_Table_Btn(tool_btn::Form_Menu); }

O_UserBtn* O_Basic_ToolBar::Add_Toggle_language_Btn() {
    return Add_Table_Btn(tool_btn::Language_Toggle,
                         [this](plat::Component* sender) { Toggle_Language_Click(sender); });
}

O_UserBtn* O_Basic_ToolBar::Add_Close_Form_Btn() {
    return Add_Table_Btn(tool_btn::Cancel,
                         [this](plat::Component* sender) { Close_Form_Click(sender); });
}

O_UserBtn* O_Basic_ToolBar::Add_Clear_Form_Btn() {
    Add_form_menu_btn();
    if (FParentForm != nullptr && FParentForm->Fire_Mode() == ffmSlave) return nullptr;
    // The form is looked up and cast at click time, so a form that has gone, or one that is not an
    // O_Form, makes the click do nothing. The delete and print handlers work the same way.
    return Add_Table_Btn(tool_btn::Clear_Form, [this](plat::Component*) {
        if (auto* form = dynamic_cast<O_Form*>(FParentForm)) form->Do_Clear_Form();
    });
}

// Made without a click handler, like modify, the form menu and the navigation buttons;
// assign_btn_event attaches one by id.
O_UserBtn* O_Basic_ToolBar::Add_Save_New_Btn() { return Add_Table_Btn(tool_btn::Save_New); }

O_UserBtn* O_Basic_ToolBar::Add_Modify_Btn() { return Add_Table_Btn(tool_btn::Modify); }

O_UserBtn* O_Basic_ToolBar::Add_Save_Modify_Btn() {
    Add_Save_New_Btn();
    return Add_Modify_Btn();
}

O_UserBtn* O_Basic_ToolBar::Add_Delete_Btn() {
    return Add_Table_Btn(tool_btn::Delete, [this](plat::Component* sender) {
        if (auto* form = dynamic_cast<O_Form*>(FParentForm)) form->Do_Delete(sender);
    });
}

O_UserBtn* O_Basic_ToolBar::Add_Navigation_Buttons() {
    Add_Table_Btn(tool_btn::First);
    Add_Table_Btn(tool_btn::Prev);
    Add_Table_Btn(tool_btn::Next);
    return Add_Table_Btn(tool_btn::Last);
}

// Only the clear button moves to the given position; the form menu button made along with it stays
// where it was appended.
O_UserBtn* O_Basic_ToolBar::Insert_Clear_Form_Btn(int order) {
    return ordered(Add_Clear_Form_Btn(), order);
}

O_UserBtn* O_Basic_ToolBar::Insert_Delete_Btn(int order) {
    return ordered(Add_Delete_Btn(), order);
}

O_UserBtn* O_Basic_ToolBar::Insert_Print_Btn(int order) {
    O_UserBtn* button =
        Add_Table_Btn(tool_btn::Print, [this](plat::Component* sender) { Print_Click(sender); });
    Set_Btn_Order(button, order);
    return button;
}

O_UserBtn* O_Basic_ToolBar::Add_Preprint_Btn(int order) {
    return ordered(Add_Table_Btn(tool_btn::Preprint,
                                 [this](plat::Component* sender) { Print_Preprint_Click(sender); }),
                   order);
}

O_UserBtn* O_Basic_ToolBar::Insert_Bareed_Btn(int order) {
    // The button is made only when the call answers 0; any other answer, like a missing form,
    // gives none.
    if (FParentForm == nullptr || Bareed_Table_Exists(FParentForm->session_id()) != 0)
        return nullptr;
    return ordered(Add_Table_Btn(tool_btn::Bareed), order);
}

void O_Basic_ToolBar::remove_btn(std::string_view id) {
    if (O_UserBtn* button = Button(id)) {
        button->Free();
        // Has to follow the freeing directly: the cached list may still point to the freed button
        // until it is rebuilt.
        adjust_panel();
    }
}

// Builds a new list of pointers on each call, in component order, hidden buttons included. Other
// controls on the bar, such as edits, are left out.
std::vector<O_UserBtn*> O_Basic_ToolBar::buttons() const {
    std::vector<O_UserBtn*> list;
    for (plat::Component* c : Components())
        if (auto* button = dynamic_cast<O_UserBtn*>(c)) list.push_back(button);
    return list;
}

O_UserBtn* O_Basic_ToolBar::Button(std::string_view id) const {
    for (O_UserBtn* button : buttons())
        if (Same_Text(button->ID(), id)) return button;
    return nullptr;
}

void O_Basic_ToolBar::assign_btn_event(std::string_view id, plat::Notify_Event on_click) {
    if (O_UserBtn* button = Button(id)) button->set_OnClick(std::move(on_click));
}

// An empty handler comes back both for an unknown id and for a button with no handler, so test it
// before calling.
plat::Notify_Event O_Basic_ToolBar::get_btn_event(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr ? button->Hosted_OnClick() : plat::Notify_Event{};
}

void O_Basic_ToolBar::assign_btn_hint(T_Language language, std::string_view id,
                                      std::string_view text) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return;
    // There are just two texts: any language other than the first system language writes the L
    // text.
    if (language == Get_Lang1())
        button->Hint().set_AText(std::string(text));
    else
        button->Hint().set_LText(std::string(text));
    button->Refresh_Hint();
}

void O_Basic_ToolBar::assign_btn_ahint(std::string_view id, std::string_view text) {
    assign_btn_hint(Get_Lang1(), id, text);
}

void O_Basic_ToolBar::assign_btn_lhint(std::string_view id, std::string_view text) {
    assign_btn_hint(Get_Lang2(), id, text);
}

int O_Basic_ToolBar::set_Button_caption(std::string_view id, std::string_view a_text,
                                        std::string_view l_text) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Err_Button_Not_Exist;
    button->Caption().Assign(std::string(a_text), std::string(l_text));
    return 0;
}

int O_Basic_ToolBar::set_Button_visible(std::string_view id, bool on) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Err_Button_Not_Exist;
    button->set_Visible(on);
    // Hidden controls are skipped in the run, so the neighbours have to close up or make room:
    // with buttons at 2, 30 and 58, hiding the second moves the third to 30.
    adjust_panel();
    return 0;
}

// The toggle and the close button are spared, so the user can still leave the form. The layout
// runs once at the end rather than once per button.
int O_Basic_ToolBar::Hide_All_Buttons() {
    for (O_UserBtn* button : buttons())
        if (!Same_Text(button->ID(), "SYS_BTN_LANGUAGE_TOGGLE") &&
            !Same_Text(button->ID(), "SYS_BTN_CANCEL"))
            button->set_Visible(false);
    adjust_panel();
    return 0;
}

// Ids the bar has no button for are passed over, since Show_Button drops the error code. The
// navigation buttons end up hidden too.
void O_Basic_ToolBar::Show_Data_Entry_Buttons_Only() {
    Hide_All_Buttons();
    for (std::string_view id : {"SYS_BTN_CLEAR_FORM", "SYS_BTN_SAVE", "SYS_BTN_MODIFY",
                                "SYS_BTN_DELETE", "SYS_BTN_PRINT"})
        Show_Button(id);
}

void O_Basic_ToolBar::Hide_Navigation_Buttons() {
    for (std::string_view id : {"SYS_BTN_FIRST", "SYS_BTN_PREV", "SYS_BTN_NEXT", "SYS_BTN_LAST"})
        Hide_Button(id);
}

bool O_Basic_ToolBar::btn_visible(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr && button->Visible();
}

bool O_Basic_ToolBar::btn_enable(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr && button->Enabled();
}

// The handler receives the bar as sender, not the button, so a handler reached this way must not
// rely on the sender being a button.
void O_Basic_ToolBar::click_btn(std::string_view id) {
    O_UserBtn* button = Button(id);
    if (button == nullptr || !button->Visible() || !button->Enabled()) return;
    if (const plat::Notify_Event& on_click = button->Hosted_OnClick()) on_click(this);
}

// The request is first lowered by the read-only and security checks, and only what remains is
// applied. With save enabled, asking for modify enables modify, disables save and answers modify's
// earlier state. A refused request leaves the other button alone, and switching one off does not
// switch the other on. The answer for an unknown id equals that for a disabled button.
T_Logic O_Basic_ToolBar::Status_Btn(std::string_view id, T_Logic on) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Logic_False;
    const T_Logic before = Bool_To_Logic(button->Enabled());
    const bool save = Same_Text(id, "SYS_BTN_SAVE");
    const bool modify = Same_Text(id, "SYS_BTN_MODIFY");
    if ((save || modify || Same_Text(id, "SYS_BTN_DELETE")) &&
        Get_Session_Main_Params(session_id()).Read_Only() == Logic_True)
        on = Logic_False;
    // A button that control security switched off is never enabled by a request.
    if (button->Security_Action() == saOff) on = Logic_False;
    button->set_Enabled(on == Logic_True);
    // Save and modify share F2: at most one of them is enabled.
    if (on == Logic_True && (save || modify))
        if (O_UserBtn* other = Button(save ? "SYS_BTN_MODIFY" : "SYS_BTN_SAVE"))
            other->set_Enabled(false);
    return before;
}

// Reaches every button, the close button and the language toggle included. It skips the read-only,
// security and save/modify checks, so use Status_Btn where those must hold.
void O_Basic_ToolBar::Set_Buttons_Status(bool on) {
    for (O_UserBtn* button : buttons()) button->set_Enabled(on);
}

void O_Basic_ToolBar::Close_Form_Click(plat::Component* sender) {
    (void)sender;
    if (FParentForm != nullptr) FParentForm->Close();
}

void O_Basic_ToolBar::Print_Click(plat::Component* sender) {
    (void)sender;
    if (auto* form = dynamic_cast<O_Form*>(FParentForm)) form->Do_Print_Form(nullptr);
}

void O_Basic_ToolBar::Print_Preprint_Click(plat::Component* sender) { Print_Click(sender); }

void O_Basic_ToolBar::Toggle_Language_Click(plat::Component* sender) {
    (void)sender;
    // Switches the form rather than the bar, and works from the form's current language.
    if (FParentForm != nullptr) FParentForm->set_Language(Get_Other_Lang(FParentForm->Language()));
}

}  // namespace qzv
