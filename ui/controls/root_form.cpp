// The root form: title, language switch, showing, scaling, resizing, background and footer.
#include "ui/controls/root_form.h"

#include <algorithm>
#include <cmath>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/error_log.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/application.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/abs_control.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/calculator_form.h"
#include "ui/controls/calendar_form.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/form_tabs.h"
#include "ui/controls/graphics.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/picture_drawing.h"
#include "ui/controls/pictures.h"
#include "ui/controls/pre_control.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/screen_measures.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {
// Create_Footer_Panel makes the form higher by this and 2 pixels more.
constexpr int Footer_Height = 30;
// A resize smaller than this share of the size counts as none.
constexpr long double Least_Resize_Ratio = 0.08L;
// The calculator opens this far inside the form's corner.
constexpr int Calculator_Offset = 30;

// Gives the change as a share of the previous size, with small changes flattened to 0. From 1000
// to 1050 is 0.05 and gives 0; from 1000 to 1100 gives 0.1, and down to 900 gives -0.1. The
// previous size must not be 0, which CanResize checks before calling.
long double resize_ratio(int new_size, int previous) {
    const long double ratio = static_cast<long double>(new_size - previous) / previous;
    return ratio > -Least_Resize_Ratio && ratio < Least_Resize_Ratio ? 0 : ratio;
}
}  // namespace

U_Abs_form::U_Abs_form(plat::Component* owner)
    : o_Abs_form(owner),
      F_BackGround_Bitmap(std::make_unique<plat::Bitmap>()),
      F_Form_Controls(std::make_unique<O_Controls>()) {}

// A form destroyed in any way leaves the open forms.
U_Abs_form::~U_Abs_form() { Remove_Open_Form(this); }

void U_Abs_form::Create() {
    // The resize state is set before the inherited Create, so a size change made in there already
    // finds it in a defined state.
    F_Resize_Type = t_form_resize_type{frtfit};
    F_Hor_Ratio = F_Ver_Ratio = 0;
    F_Prev_Width = F_Prev_Height = 0;
    o_Abs_form::Create();
    F_form_param_list.clear();
    F_extra_values.clear();
    OnPaint = [this](plat::Component* sender, plat::Canvas& canvas) {
        Paint_Form_Background(sender, canvas);
    };
    OnResize = [this](plat::Component* sender) { Resize_Controls(sender); };
}

void U_Abs_form::Init_Form_Objects() {
    o_Abs_form::Init_Form_Objects();
    // Every change of the title passes through this handler, so code that assigns F_Title need not
    // set the window caption itself.
    F_Title.set_OnChange([this](Object*) { Refresh_Title(); });
    F_Sub_Forms_List.clear();
}

void U_Abs_form::Set_Form_Defaults() {
    o_Abs_form::Set_Form_Defaults();
    F_Fire_Mode = ffmMaster;
    F_Sub_Form_Parent = nullptr;
    F_BackGround_Bitmap = std::make_unique<plat::Bitmap>();
    F_Cur_MainArea_Control = nullptr;
    F_Group_Id.clear();
    // Only these two icons are taken away; the others stay as the form's design set them.
    set_BorderIcons(BorderIcons() & ~(plat::border_icon::minimize | plat::border_icon::maximize));
    F_Showing = false;
    Clear_Controled_Not_Entered();
    F_On_Top = Logic_False;
    F_Form_Active = Logic_False;
    OnKeyDown = [this](plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
        KeysHandling(sender, key, shift);
    };
    if (F_Form_Prop != nullptr) {
        // Properties without a caption leave the title the form's design gave it.
        const std::string a_caption = F_Form_Prop->Caption().AText();
        const std::string l_caption = F_Form_Prop->Caption().LText();
        // One caption with text is enough to replace both titles, even if the other one is blank.
        if (!Is_Empty_Text(a_caption) || !Is_Empty_Text(l_caption))
            F_Title.Assign(a_caption, l_caption);
        // Taken over even when both captions are blank, since Set_Caption_Text can find the title
        // by the id alone.
        F_Caption_Id = F_Form_Prop->Caption_Id();
    }
    AdjustSysMenu(Language(), Logic_False);
    F_With_Start_Form = Logic_True;
}

// The form only refers to the properties and does not own them. It asks to be told when they are
// freed, so that Notification can clear the pointer, and withdraws that request from the former
// ones.
void U_Abs_form::set_Form_Prop(O_PREFrmProp* prop) {
    if (F_Form_Prop == prop) return;
    if (F_Form_Prop != nullptr) F_Form_Prop->RemoveFreeNotification(this);
    F_Form_Prop = prop;
    if (prop != nullptr) prop->FreeNotification(this);
}

// Clears each pointer the form keeps to a component that is being removed, so that none is left
// dangling. A new member that points to a component needs its own line here. The component is only
// compared by address below, because it may already be partly destroyed.
void U_Abs_form::Notification(plat::Component* c, plat::Operation op) {
    o_Abs_form::Notification(c, op);
    Note_Form_Control(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Form_Prop) F_Form_Prop = nullptr;
    if (c == F_footer_panel) F_footer_panel = nullptr;
    if (c == F_footer_label) F_footer_label = nullptr;
    if (c == F_footer_label2) F_footer_label2 = nullptr;
    if (c == Controled_Not_Entered()) Clear_Controled_Not_Entered();
    if (c == F_Cur_MainArea_Control) F_Cur_MainArea_Control = nullptr;
    std::erase(F_Sub_Forms_List, c);
}

// ---- Loading and scaling --------------------------------------------------------------------

void U_Abs_form::Loaded() {
    o_Abs_form::Loaded();
    const int ppi_x = Screen_PPI_X(), ppi_y = Screen_PPI_Y();
    const int design_x = Design_PPI_X(), design_y = Design_PPI_Y();
    if (ppi_x == design_x && ppi_y == design_y) return;
    // Read before ChangeScale alters it, because the final size is worked out from the designed
    // one.
    const int client_width = ClientWidth(), client_height = ClientHeight();
    // Only the vertical ratio goes into the scaling; the width is then set by its own ratio. A
    // client width of 800 designed at 96 pixels per inch becomes 1000 at 120.
    if (ppi_y != design_y) ChangeScale(ppi_y, design_y);
    // The client size follows each direction's pixels per inch from the designed size: set,
    // never scaled a second time over the scaling just done.
    set_ClientWidth(Num_To_Int(static_cast<long double>(client_width) * ppi_x / design_x));
    set_ClientHeight(Num_To_Int(static_cast<long double>(client_height) * ppi_y / design_y));
}

void U_Abs_form::ChangeScale(int m, int d) {
    // The test for 0 protects the division below.
    if (in_hidden_state() == Logic_True || m == d || d == 0) return;
    // The bounds and the font size are noted before the inherited scaling, so the results below do
    // not depend on how much of it that call has already done.
    const plat::Rect old = BoundsRect();
    const int font_size = Font_().Size;
    o_Abs_form::ChangeScale(m, d);
    const double ratio = static_cast<double>(m) / d;
    plat::Font font = Font_();
    // Worked out from the noted size: 8 scaled by 120 / 96 gives 10. The result never falls below
    // 1.
    font.Size = std::max(1, Round_Half_Even(font_size * ratio));
    set_Font(font);
    // An unchanged width is taken to mean that the inherited call left the bounds alone, so they
    // are scaled here from the noted ones. Otherwise a second scaling would be added to the first.
    if (Width() == old.Width())
        SetBounds(Round_Half_Even(old.Left * ratio), Round_Half_Even(old.Top * ratio),
                  Round_Half_Even(old.Width() * ratio), Round_Half_Even(old.Height() * ratio));
}

// Stretches and shifts the controls sideways only; their tops and heights stay. With a ratio of
// 1.5 and a shift of 10, a control on the form at 100 with a width of 80 goes to 160 with a width
// of 120.
void U_Abs_form::Update_Controls_Locations(int Shift_Left, long double Ratio) {
    if (Ratio == 1 && Shift_Left == 0) return;
    // The loop walks a copy, so a change to the component list during the calls does not disturb
    // it.
    for (plat::Component* c : std::vector<plat::Component*>(Components())) {
        auto* control = dynamic_cast<plat::Control*>(c);
        if (control == nullptr) continue;
        int left = static_cast<int>(std::lround(Ratio * control->Left()));
        // Only controls standing directly on a form are shifted. Those inside a panel move along
        // with it and would otherwise be shifted twice.
        if (dynamic_cast<U_Abs_form*>(control->Parent()) != nullptr) left += Shift_Left;
        control->SetBounds(left, control->Top(),
                           static_cast<int>(std::lround(Ratio * control->Width())),
                           control->Height());
    }
    // A switch to the other language and back lays the tabs out again.
    for (plat::Component* c : std::vector<plat::Component*>(Components())) {
        if (auto* pages = dynamic_cast<O_Page_Form*>(c)) {
            const T_Language language = pages->Language();
            pages->set_Language(Get_Other_Lang(language));
            pages->set_Language(language);
        }
    }
    Invalidate();
}

bool U_Abs_form::CanResize(int& new_width, int& new_height) {
    const bool answer = o_Abs_form::CanResize(new_width, new_height);
    if (in_hidden_state() == Logic_True || F_Resize_Type.Has(frtresize) ||
        F_Resize_Type.Has(frtallowmax))
        return answer;
    // The first call notes the present size as the one to compare with.
    if (F_Prev_Width == 0) F_Prev_Width = Width();
    if (F_Prev_Height == 0) F_Prev_Height = Height();
    // A form without a size yet has nothing to compare with.
    if (F_Prev_Width == 0 || F_Prev_Height == 0) return answer;
    F_Hor_Ratio = resize_ratio(new_width, F_Prev_Width);
    F_Ver_Ratio = resize_ratio(new_height, F_Prev_Height);
    // A resize that is small in both directions is refused. From 800 x 600 to 830 x 620 the shares
    // are about 0.04 and 0.03, so both ratios are 0 and the form keeps its size.
    if (F_Hor_Ratio == 0 && F_Ver_Ratio == 0) return false;
    return answer;
}

void U_Abs_form::Resize_Controls(plat::Component* sender) {
    (void)sender;
    if (!F_Resize_Type.Has(frtresize) || in_hidden_state() == Logic_True) return;
    F_Prev_Width = Width();
    F_Prev_Height = Height();
    Scale_Form_Controls(this, F_Ver_Ratio, F_Hor_Ratio);
}

// ---- Showing -------------------------------------------------------------------------------

namespace {
// The screen row below the shown main window's tool bar when the form is one to be kept below
// it; 0 otherwise.
int Main_Tool_Bar_Bottom(const plat::Form& form) {
    o_preForm* main_window = Main_PreForm();
    // A docked form lies within its parent, and one in the default position is left to the system,
    // so neither is moved. A hidden main window has no bar to keep clear of.
    if (main_window == nullptr || &form == main_window || form.Parent() != nullptr ||
        form.Position() == plat::Form_Position::default_position || !main_window->Visible())
        return 0;
    const O_Basic_ToolBar* bar = main_window->Tool_Bar();
    if (bar == nullptr || !bar->Visible()) return 0;
    // Given in screen coordinates, as the callers compare it with the top of a form that has no
    // parent.
    return bar->ClientToScreen(plat::Point{0, bar->Height()}).Y;
}
}  // namespace

// Moves a form down only as far as needed. On a screen 1080 high, a centred form of 600 would have
// its top at 240; with the bar ending at 300 it is put at 300.
void Place_Below_Main_Tool_Bar(plat::Form& form) {
    const int bar_bottom = Main_Tool_Bar_Bottom(form);
    if (bar_bottom <= 0) return;
    // A form to be centred, or never placed, stands centred on the screen; placed here, it is
    // not centred again when it shows.
    const bool centred = form.Position() == plat::Form_Position::screen_center ||
                         (form.Left() == 0 && form.Top() == 0);
    const int left = centred ? (Screen_Width() - form.Width()) / 2 : form.Left();
    const int top = centred ? (Screen_Height() - form.Height()) / 2 : form.Top();
    // A form with its own place below the bar keeps it. A centred one goes on, because its place
    // has to be fixed here in any case.
    if (!centred && top >= bar_bottom) return;
    form.set_Position(plat::Form_Position::designed);
    form.SetBounds(std::max(0, left), std::max(top, bar_bottom), form.Width(), form.Height());
}

// Answers the result of ShowModal only for a modal form that is not yet visible; in the other
// cases it answers 0, also when the form is merely brought up again.
int U_Abs_form::Show_Form(T_Logic With_Start, T_Logic Modal) {
    if (in_hidden_state() == Logic_True) return 0;
    F_Is_Modal = Modal;
    if (With_Start == Logic_True) Start_Form(this);
    Add_Form_State(foShow);
    Set_End_Time();
    // A form docked in a tab of the main page control would stay behind another tab, so its own
    // tab is made the active one.
    if (auto* sheet = dynamic_cast<plat::Tab_Sheet*>(Parent());
        sheet != nullptr && Main_Page_Control() != nullptr &&
        sheet->PageControl() == Main_Page_Control())
        Main_Page_Control()->set_ActivePage(sheet);
    // A form still to be placed below the main tool bar fits the screen below it.
    if (Form_Type() != ftMain_form && F_Resize_Type.Has(frtfit))
        Fit_Form_To_Screen(this, Visible() ? 0 : Main_Tool_Bar_Bottom(*this));
    // Comes after the fitting, because the placing uses the form's final width and height. A form
    // already on the screen is not moved.
    if (!Visible()) Place_Below_Main_Tool_Bar(*this);
    if (Modal == Logic_True && !Visible()) return ShowModal();
    Show();
    return 0;
}

void U_Abs_form::DoShow() {
    // Set here as well as in Show_Form, for a form that is shown without passing through that
    // method.
    Add_Form_State(foShow);
    Add_Trace("form doshow  ** " + Name());
    o_Abs_form::DoShow();
}

// F_Showing is true only while the inherited call runs. The destructor of the local struct puts it
// back even when that call throws, and it restores the former value rather than false, so a nested
// call does not end the outer one's state too early.
void U_Abs_form::set_Visible(bool v) {
    const bool was = F_Showing;
    F_Showing = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{F_Showing, was};
    o_Abs_form::set_Visible(v);
}

void U_Abs_form::Set_End_Time() {
    o_Abs_form::Set_End_Time();
    Refresh_Title();
}

// The calculator and calendar commands are dealt with here and answer false; other commands go to
// the inherited method, whose answer is passed on.
bool U_Abs_form::System_Command(unsigned command) {
    if (command == plat::sys_command::calculator) {
        Calculator_Command();
        return false;
    }
    if (command == plat::sys_command::calendar) {
        Calendar_Command();
        return false;
    }
    return o_Abs_form::System_Command(command);
}

// The calculator opens at the corner where reading starts. For a form at 100 with a width of 800
// and a calculator 250 wide, its left is 130, or 620 from right to left. The form is freed when
// this method returns.
void U_Abs_form::Calculator_Command() {
    plat::Owned<TCalculator_Form> calculator{plat::Make<TCalculator_Form>(nullptr)};
    calculator->set_Language(Language());
    const int left = right2left() == Logic_True
                         ? Left() + Width() - calculator->Width() - Calculator_Offset
                         : Left() + Calculator_Offset;
    calculator->SetBounds(left, Top() + Calculator_Offset, calculator->Width(),
                          calculator->Height());
    calculator->ShowModal();
}

void U_Abs_form::Calendar_Command() {
    std::string chosen;
    // The date picked goes into a local text and no further, so the calendar opened here is only
    // for looking up.
    Show_Calendar(Language(), Main_Data().Date_Type, Main_Data().Today_Date, nullptr, Left(), Top(),
                  chosen);
}

// ---- Language and title --------------------------------------------------------------------

void U_Abs_form::Set_Lang(T_Language language) {
    // The state stays on for the whole switch and is taken off at the end, so code called in
    // between can tell that the language is changing.
    Add_Form_State(foLanguage);
    // Noted before the controls are turned round, so that the focus can be put back afterwards.
    plat::WinControl* noted = Get_Active_Control();
    if (language != Language()) {
        const T_Language old = Language();
        Lang().set_Lang(language);
        // The language is compared again because the request need not have been accepted; the
        // title, footer and system menu follow only a real change.
        if (Language() != old) {
            Arrange_Footer_Panel();
            Refresh_Title();
            AdjustSysMenu(Language(), Logic_False);
        }
        // Compared with the present direction outside the test above, since the form may not yet
        // stand in the direction of its language.
        const plat::BiDi_Mode mode = right2left() == Logic_True ? plat::BiDi_Mode::right_to_left
                                                                : plat::BiDi_Mode::left_to_right;
        // The controls below turn to the other side: on a form that scrolls, across the whole
        // scrolled width.
        if (mode != BiDiMode()) Mirror_Scrolled_View();
        set_BiDiMode(mode);
    }
    // Everything on the form takes its language, whether or not it changed.
    std::vector<plat::Component*> own = Components();
    for (plat::Component* c : own) {
        if (auto* control = dynamic_cast<O_PreControl*>(c)) {
            // Column kinds are passed over and get neither the language nor the parent form from
            // here.
            if (Is_Column_Kind(control->Ctrl_Type())) continue;
            control->set_Language(Language());
            control->set_ParentForm(this);
        }
    }
    // Buttons and other drawn controls of the form take it too: their captions and, right to
    // left, their places.
    for (plat::Component* c : own)
        if (auto* drawn = dynamic_cast<O_Graphics*>(c)) drawn->set_Language(Language());
    for (plat::Component* c : own)
        if (auto* pages = dynamic_cast<O_PageControl*>(c)) pages->set_Language(Language());
    // The drawn controls too: a button's caption follows the form's language.
    for (plat::Component* c : own)
        if (auto* drawn = dynamic_cast<O_Graphics*>(c)) drawn->set_Language(Language());
    for (plat::Component* c : own)
        if (auto* menu = dynamic_cast<O_PopupMenu*>(c)) menu->set_Language(Language());
    // Reaches controls listed for the form but not among its own components. Those already handled
    // above are skipped, so they are not switched twice.
    for (plat::Control* c : Listed_Form_Controls()) {
        if (std::find(own.begin(), own.end(), c) != own.end()) continue;
        if (auto* control = dynamic_cast<O_PreControl*>(c)) control->set_Language(Language());
    }
    // The control must still be on the form before it is asked whether it can take the focus.
    if (noted != nullptr && Contains(noted) && noted->CanFocus()) noted->SetFocus();
    Remove_Form_State(foLanguage);
}

void U_Abs_form::set_Lang_Mode(T_Language_Mode mode) {
    o_Abs_form::set_Lang_Mode(mode);
    AdjustSysMenu(Language(), Logic_False);
}

// The window caption and the tab caption change together, so a docked form shows the same title on
// its tab. Languages other than the first take the Latin text.
void U_Abs_form::Refresh_Title() {
    set_Caption(Language() == Get_Lang1() ? F_Title.AText() : F_Title.LText());
    Set_Tab_Caption();
}

void U_Abs_form::Set_Caption_Text() {
    if (Main_Sys_Params().Use_Caption_Text() == Logic_False || Is_Empty_Text(F_Caption_Id)) return;
    // The present titles are handed in with the id, and the result reaches the window through the
    // change handler set in Init_Form_Objects.
    F_Title.Assign(Get_ACaption_Text(F_Caption_Id, F_Title.AText()),
                   Get_LCaption_Text(F_Caption_Id, F_Title.LText()));
}

// ---- Properties ------------------------------------------------------------------------------

void U_Abs_form::set_Show_In_Area(bool on) {
    (void)on;
    // The flag stays false whatever is written.
    F_Show_In_Area = false;
}

void U_Abs_form::set_Bgrnd_ResID(std::string_view id) {
    if (in_hidden_state() == Logic_True || id == F_Bgrnd_ResID) return;
    F_Bgrnd_ResID = std::string(id);
    if (!F_BackGround_Bitmap) return;
    *F_BackGround_Bitmap = plat::Bitmap();
    // The bitmap was emptied just before, so the former picture does not remain if the new id
    // brings none.
    Load_Bitmap_Resource(F_Bgrnd_ResID, *F_BackGround_Bitmap);
    Invalidate();
}

void U_Abs_form::set_System_Form(T_Logic on) {
    F_System_Form = on;
    // Hides a footer that exists already; Create_Footer_Panel does the same for one made later.
    // Switching the flag off does not show the footer again.
    if (on == Logic_True && F_footer_panel != nullptr) F_footer_panel->Hide();
}

plat::WinControl* U_Abs_form::Get_Active_Control() const {
    plat::WinControl* active = ActiveControl();
    // A form docked in this one can be the active control. It counts as none, because callers want
    // a control to focus or to move on from.
    return dynamic_cast<plat::Form*>(active) != nullptr ? nullptr : active;
}

O_Dict* U_Abs_form::get_dict(std::string_view id) { return Get_Dict_By_Id(session_id(), id); }

std::string U_Abs_form::User_no() { return Get_Session_User_Id(session_id()); }

// The lowest edge of the controls standing directly on the form, hidden ones included. The footer
// is left out, as it sits at the bottom whatever the content; without controls the answer is 0.
int U_Abs_form::max_bottom() const {
    int bottom = 0;
    for (plat::Control* c : Controls())
        if (c != F_footer_panel) bottom = std::max(bottom, c->Top() + c->Height());
    return bottom;
}

void U_Abs_form::Set_StayOnTop(T_Logic on) {
    F_On_Top = on;
    set_StayOnTop(on == Logic_True);
}

// Upper and lower case count as equal; the first match wins, and null means that no component has
// the name.
plat::Component* U_Abs_form::get_component(std::string_view name) const {
    for (plat::Component* c : Components())
        if (Upper_Text(c->Name()) == Upper_Text(name)) return c;
    return nullptr;
}

// ---- Focus and window region ---------------------------------------------------------------

void U_Abs_form::GoNextControl(int direction) { GoNextControlOf(Get_Active_Control(), direction); }

void U_Abs_form::GoNextControlOf(plat::WinControl* control, int direction) {
    // Recorded before the focus moves, so that code run by the change of focus can already read
    // the direction.
    Last_Focus_Direction() = direction;
    // Only 1 moves forward; any other value moves backward.
    SelectNext(control, direction == 1, true);
}

// Cuts the window down to the rectangles of its visible controls, so the form's own surface
// between them disappears. The rectangles are taken once: after controls move, appear or hide,
// this has to be called again.
void U_Abs_form::make_transparent() {
    if (in_hidden_state() == Logic_True) return;
    std::vector<plat::Rect> shown;
    for (plat::Control* c : Controls())
        if (c->Visible()) shown.push_back(c->BoundsRect());
    set_Window_Region(shown);
}

void U_Abs_form::undo_transparent() { Clear_Window_Region(); }

// ---- Program-wide helpers --------------------------------------------------------------------

plat::Form* Get_Parent_Form(const plat::Control* control) {
    // Without a control the active form of the screen is taken.
    return control != nullptr ? control->Parent_Form() : plat::Screen::Instance().ActiveForm();
}

// Climbs outward until a form of this class is found. For a control on a plain form docked in a
// U_Abs_form, the outer form is the answer. The active form can be picked only at the first step,
// because the recursion passes on a parent that is not null.
U_Abs_form* Get_Parent_Abs_Form(const plat::Control* control) {
    plat::Form* form = Get_Parent_Form(control);
    if (auto* root = dynamic_cast<U_Abs_form*>(form)) return root;
    // A form docked in another is found as that one's sub-form.
    return form != nullptr && form->Parent() != nullptr ? Get_Parent_Abs_Form(form->Parent())
                                                        : nullptr;
}

o_preForm* Get_Parent_PreForm(const plat::Control* control) {
    // Only the nearest root form is tested. If it is of another kind the answer is null, and no
    // search goes on further out.
    return dynamic_cast<o_preForm*>(Get_Parent_Abs_Form(control));
}

// Follows the owners, not the parents, so it also works for components that are not controls. The
// search starts at the owner: a form given here does not find itself.
plat::Form* Owner_Form(const plat::Component* component) {
    for (plat::Component* c = component ? component->Owner() : nullptr; c; c = c->Owner())
        if (auto* form = dynamic_cast<plat::Form*>(c)) return form;
    return nullptr;
}

U_Abs_form* Owner_Abs_Form(const plat::Component* component) {
    for (plat::Component* c = component ? component->Owner() : nullptr; c; c = c->Owner())
        if (auto* form = dynamic_cast<U_Abs_form*>(c)) return form;
    return nullptr;
}

plat::Bitmap* Get_Form_Background(const plat::Control* control) {
    U_Abs_form* form = Get_Parent_PreForm(control);
    // The bitmap still belongs to the form, and Set_Form_Defaults replaces it with a new one, so
    // the pointer should be used at once and not kept.
    return form != nullptr ? &form->BackGround_Bitmap() : nullptr;
}

void Close_Master_Form() {
    Push_Messages_Mode(Logic_True);
    plat::Application* app = plat::Application::Instance();
    if (app != nullptr && app->MainForm() != nullptr) app->MainForm()->Close();
}

// ---- Background ------------------------------------------------------------------------------

void U_Abs_form::Load_Background() {
    if (in_hidden_state() == Logic_True) return;
    // A picture file made for this form comes first; the common form background is copied only
    // when there is none or it fails to load.
    if (!Load_Background_Picture()) *F_BackGround_Bitmap = Background_Bitmap(bbForm);
    // The page controls standing directly on the form are told last, when the new background is in
    // place.
    for (plat::Control* c : std::vector<plat::Control*>(Controls()))
        if (auto* pages = dynamic_cast<O_PageControl*>(c)) pages->after_activate_form();
}

bool U_Abs_form::Load_Background_Picture() {
    if (in_hidden_state() == Logic_True) return false;
    // The user's own file goes before the one found by the second name, which is looked up only
    // when the first is missing.
    std::string file = Find_File_Ignore_Case(Get_User_Background_File_Name(session_id(), Name()));
    if (file.empty())
        file = Find_File_Ignore_Case(Get_Comp_Background_File_Name(session_id(), Name()));
    if (file.empty()) return false;
    *F_BackGround_Bitmap = plat::Bitmap();
    // A file that cannot be loaded answers false, and Load_Background then takes the common
    // background instead.
    return F_BackGround_Bitmap->Load_From_File(file);
}

void U_Abs_form::Paint_Form_Background(plat::Component* sender, plat::Canvas& canvas) {
    (void)sender;
    Draw_Bitmap_In_Rect(ClientRect(), canvas, F_BackGround_Bitmap.get(), Logic_True);
}

// ---- Footer ----------------------------------------------------------------------------------

void U_Abs_form::Create_Footer_Panel() {
    // The footer is made once; later calls change nothing, so the form does not grow again.
    if (F_footer_panel != nullptr) return;
    F_footer_panel = plat::Make<plat::Panel>(this);
    F_footer_panel->set_Height(Footer_Height);
    F_footer_panel->set_Align(plat::Align::bottom);
    F_footer_panel->set_Transparent(true);
    // The labels are owned by the panel and go with it, which is why Notification watches all
    // three pointers.
    F_footer_label = plat::Make<plat::Label>(F_footer_panel);
    F_footer_label2 = plat::Make<plat::Label>(F_footer_panel);
    for (plat::Label* label : {F_footer_label, F_footer_label2}) {
        label->set_Parent(F_footer_panel);
        label->set_Transparent(true);
    }
    if (F_System_Form == Logic_True) F_footer_panel->set_Visible(false);
    // The form grows by 32 pixels, so the controls already placed keep their room above the
    // footer.
    set_Height(Height() + Footer_Height + 2);
    Insert_Panel_Before_Aligned(this, F_footer_panel, plat::Align::bottom);
}

// The height asked for is that of the content alone. With a visible footer of 30, asking for 500
// gives a client height of 530; a hidden footer adds nothing.
void U_Abs_form::set_Designed_ClientHeight(int height) {
    const bool footer = F_footer_panel != nullptr && F_footer_panel->Visible();
    set_ClientHeight(height + (footer ? F_footer_panel->Height() : 0));
}

// The first label stands where reading starts and the second at the opposite end: left and right,
// or right and left in a right-to-left language. It has to run again after each change of
// direction, as Set_Lang does.
void U_Abs_form::Arrange_Footer_Panel() {
    if (F_footer_panel == nullptr) return;
    const bool rtl = right2left() == Logic_True;
    const plat::BiDi_Mode mode =
        rtl ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right;
    F_footer_panel->set_BiDiMode(mode);
    const plat::Align start = rtl ? plat::Align::right : plat::Align::left;
    const plat::Align end = rtl ? plat::Align::left : plat::Align::right;
    const plat::Text_Align start_text = rtl ? plat::Text_Align::right : plat::Text_Align::left;
    const plat::Text_Align end_text = rtl ? plat::Text_Align::left : plat::Text_Align::right;
    struct Place {
        plat::Label* label;
        plat::Align align;
        plat::Text_Align text;
    };
    for (const Place& p :
         {Place{F_footer_label, start, start_text}, Place{F_footer_label2, end, end_text}}) {
        if (p.label == nullptr) continue;
        p.label->set_BiDiMode(mode);
        p.label->set_AutoSize(true);
        p.label->set_Layout(plat::Text_Layout::center);
        p.label->set_Align(p.align);
        p.label->set_Alignment(p.text);
    }
    show_footer_texts();
}

void U_Abs_form::Keep_Footer_At_Bottom() {
    if (F_footer_panel == nullptr) return;
    // A placed control that reaches below the footer's top (a grid whose rows came out taller
    // than the height it was given) makes the client area grow by the difference.
    if (F_footer_panel->Visible()) {
        // Only visible controls without an alignment count, because aligned ones are fitted into
        // the client area anyway.
        int lowest = 0;
        for (const plat::Control* c : Controls())
            if (c->Visible() && c->Align_() == plat::Align::none)
                lowest = std::max(lowest, c->Top() + c->Height());
        const int footer_top = ClientHeight() - F_footer_panel->Height();
        // With a client height of 500 and a footer of 30 the footer starts at 470. A control
        // reaching down to 490 makes the client height 520, so the footer starts at 490.
        if (lowest > footer_top) set_ClientHeight(ClientHeight() + lowest - footer_top);
    }
    // Looks for the first visible page control that fills the form or stands at its bottom, since
    // that one competes with the footer for the lowest place.
    plat::Page_Control* pages = nullptr;
    for (plat::Control* c : Controls()) {
        auto* p = dynamic_cast<plat::Page_Control*>(c);
        if (p != nullptr && p->Visible() &&
            (p->Align_() == plat::Align::bottom || p->Align_() == plat::Align::client)) {
            pages = p;
            break;
        }
    }
    if (pages == nullptr) return;
    // Noted before the page control leaves the form, and written back once it has returned.
    const plat::Align align = pages->Align_();
    // The page control is taken off the form while the footer is inserted and joins again after
    // it, so the footer gets the bottom edge first and the pages take what is left.
    pages->set_Parent(nullptr);
    Insert_Panel_Before_Aligned(this, F_footer_panel, plat::Align::bottom);
    pages->set_Parent(this);
    if (auto* bilingual = dynamic_cast<O_PageControl*>(pages)) bilingual->set_Language(Language());
    pages->set_Align(align);
}

// Index 0 and 1 are the first label's texts in the first and the other language, 2 and 3 those of
// the second label. Without a footer panel the text is dropped, so Create_Footer_Panel must come
// first.
void U_Abs_form::set_footer_text(int index, std::string text) {
    if (F_footer_panel == nullptr) return;
    f_footer_texts[index] = std::move(text);
    show_footer_texts();
}

void U_Abs_form::show_footer_texts() {
    // In the first language texts 0 and 2 are shown, otherwise 1 and 3.
    const int language_text = Language() == Get_Lang1() ? 0 : 1;
    if (F_footer_label != nullptr) F_footer_label->set_Caption(f_footer_texts[language_text]);
    if (F_footer_label2 != nullptr) F_footer_label2->set_Caption(f_footer_texts[2 + language_text]);
}

namespace {
// The second footer label's text: the version and the session's site prefix follow the text.
std::string versioned_footer_text(std::string_view text, const std::string& session_id) {
    std::string result = std::string(text) + Get_Version_Text();
    const std::string prefix = Get_Session_Site_Id_Prefix(session_id);
    // For a prefix of 12 the text ends in -[(12)]; without a prefix nothing follows the version.
    if (!prefix.empty()) result += "-[(" + prefix + ")]";
    return result;
}
}  // namespace

void U_Abs_form::set_footer_panel_label_atext(std::string_view text) {
    set_footer_text(0, std::string(text));
}

void U_Abs_form::set_footer_panel_label_ltext(std::string_view text) {
    set_footer_text(1, std::string(text));
}

void U_Abs_form::set_footer_panel_label2_atext(std::string_view text) {
    // The version and the prefix are added when the text is set, so a later change of the session
    // shows only after the text is set again.
    set_footer_text(2, versioned_footer_text(text, session_id()));
}

void U_Abs_form::set_footer_panel_label2_ltext(std::string_view text) {
    set_footer_text(3, versioned_footer_text(text, session_id()));
}

void U_Abs_form::set_footer_panel_label_text(std::string_view a_text, std::string_view l_text) {
    set_footer_panel_label_atext(a_text);
    set_footer_panel_label_ltext(l_text);
}

void U_Abs_form::set_footer_panel_label2_text(std::string_view a_text, std::string_view l_text) {
    set_footer_panel_label2_atext(a_text);
    set_footer_panel_label2_ltext(l_text);
}

void U_Abs_form::clear_footer_panel_labels() {
    set_footer_panel_label_text("", "");
    // The second label does not become blank: the version, and the site prefix if there is one,
    // are still added to the empty text.
    set_footer_panel_label2_text("", "");
}

}  // namespace qzv
