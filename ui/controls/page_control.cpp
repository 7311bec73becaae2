// The bilingual page control: caption and hint lists, language switch, page leaving, keys and
// sheet backgrounds.
#include "ui/controls/page_control.h"

#include <cmath>

#include "core/system_params.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/panel.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/root_form.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// The texts that pad the lists, followed by the line's number.
constexpr const char* Arabic_Caption_Pad = "عنوان عربي";
constexpr const char* Latin_Caption_Pad = "TabSheet";
constexpr const char* Latin_Hint_Pad = "Hint";
constexpr const char* Arabic_Hint_Pad = "عون عربي";

// Sets a flag for the length of a scope, also when the scope is left by an exception.
class Flag_Scope {
public:
    // The destructor writes false, not the value found here, so scopes on the same flag must not
    // be nested: the inner one would clear it while the outer still runs.
    explicit Flag_Scope(bool& flag) : flag_(flag) { flag_ = true; }
    ~Flag_Scope() { flag_ = false; }
    Flag_Scope(const Flag_Scope&) = delete;
    Flag_Scope& operator=(const Flag_Scope&) = delete;

private:
    bool& flag_;
};

// Lines padded up to `count` with the pad text and the new line's number, and cut to `count`.
void Fit_Lines(std::vector<std::string>& lines, int count, const char* pad) {
    // With two lines, a count of 4 and the pad "TabSheet", the loop adds "TabSheet3" and
    // "TabSheet4". Lines already there keep their text; surplus ones go from the end.
    const auto n = static_cast<std::size_t>(count);
    while (lines.size() < n) lines.push_back(pad + std::to_string(lines.size() + 1));
    if (lines.size() > n) lines.resize(n);
}

// The cast is reached only for a non-negative index, so -1 answers false instead of becoming a
// huge unsigned number.
bool Has_Line(const std::vector<std::string>& lines, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < lines.size();
}

// Every control inside `parent`, depth first; the sheets of nested page controls are not
// entered (their control answers for them).
template <class F>
void For_Each_Inside(plat::WinControl* parent, const F& f) {
    // The loop runs over a copy of the child list, so f may change the parent's list without
    // invalidating the iteration; it must not destroy a control still to be visited.
    for (plat::Control* c : std::vector<plat::Control*>(parent->Controls())) {
        f(c);
        auto* windowed = dynamic_cast<plat::WinControl*>(c);
        if (windowed != nullptr && dynamic_cast<plat::Page_Control*>(c) == nullptr)
            For_Each_Inside(windowed, f);
    }
}

}  // namespace

O_PageControl::O_PageControl(plat::Component* owner) : plat::Page_Control(owner) {}

O_PageControl::~O_PageControl() = default;

void O_PageControl::Create() {
    plat::Page_Control::Create();
    F_Language = Get_Lang1();
    set_BiDiMode(Get_Lang_Direction(F_Language) == 0 ? plat::BiDi_Mode::right_to_left
                                                     : plat::BiDi_Mode::left_to_right);
    set_HotTrack(true);
}

void O_PageControl::Loaded() {
    // Reading the form may have left another page active; a control with pages opens on the first
    // one.
    plat::Page_Control::Loaded();
    if (PageCount() == 0) return;
    if (ActivePageIndex() != 0) set_ActivePageIndex(0);
    Place_Sheet_Backgrounds();
}

// ---- Language ---------------------------------------------------------------------------------

void O_PageControl::set_Language(T_Language language) {
    // Every sheet is shown once so that each is laid out before the form appears.
    if (plat::Form* form = Parent_Form(); form != nullptr && !form->Visible() && PageCount() > 0) {
        // This runs before the languages are compared, so the sheets are laid out even when the
        // language stays the same. The active page is remembered and put back.
        plat::Tab_Sheet* active = ActivePage();
        for (int i = 0; i < PageCount(); ++i) set_ActivePage(Pages(i));
        set_ActivePage(active);
    }
    if (language == F_Language) return;
    F_Language = language;
    // Mirrors the position: in a parent 800 wide, a control at left 20 and 300 wide moves to 800 -
    // 20 - 300 = 480. While the form is being read the position stays as read.
    if (!Being_Read() && Parent() != nullptr) set_Left(Parent()->ClientWidth() - Left() - Width());
    set_BiDiMode(Get_Lang_Direction(language) == 0 ? plat::BiDi_Mode::right_to_left
                                                   : plat::BiDi_Mode::left_to_right);
    // F_Language already names the new language while the sheets still carry the old captions.
    // Without the flag, a tab notice arriving during the loop would make Sync_From_Tabs store old
    // captions in the new language's list.
    Flag_Scope changing(F_Language_Changing);
    const std::vector<std::string>& captions =
        language == Get_Lang1() ? F_Arabic_Captions : F_Latin_Captions;
    for (int i = 0; i < PageCount(); ++i) {
        plat::Tab_Sheet* sheet = Pages(i);
        if (Has_Line(captions, i)) sheet->set_Caption(captions[static_cast<std::size_t>(i)]);
        // The sheet's hint and the list line trade places, so afterwards the list holds the hints
        // of the language just left. A page without a line keeps its hint.
        if (Has_Line(F_Hints, i)) {
            std::string& other = F_Hints[static_cast<std::size_t>(i)];
            const std::string shown = sheet->Hint();
            sheet->set_Hint(other);
            other = shown;
        }
    }
}

void O_PageControl::set_Parent(plat::WinControl* parent) {
    plat::Page_Control::set_Parent(parent);
    if (parent == nullptr) return;
    plat::Form* form = Get_Parent_Form(this);
    if (form == nullptr) return;
    // The first O_PREFrmProp among the form's components decides the language; without one the
    // present language stays.
    for (plat::Component* c : form->Components()) {
        if (auto* prop = dynamic_cast<O_PREFrmProp*>(c)) {
            set_Language(prop->Language());
            return;
        }
    }
}

// ---- Colours ----------------------------------------------------------------------------------

void O_PageControl::set_color(plat::Color c) {
    set_Color(c);
    for (int i = 0; i < PageCount(); ++i) Pages(i)->set_Color(c);
}

plat::Color O_PageControl::get_tabsheet_color(int index) const {
    const plat::Tab_Sheet* sheet = Pages(index);
    return sheet != nullptr ? sheet->Color_() : Color_();
}

void O_PageControl::set_tabsheet_color(int index, plat::Color c) {
    if (plat::Tab_Sheet* sheet = Pages(index)) sheet->set_Color(c);
}

// ---- Captions and hints -----------------------------------------------------------------------

void O_PageControl::set_DualCaptions(const std::vector<std::string>& lines) {
    // The lines are stored before the sync. While the form is being read Sync_Captions returns at
    // once, so they stay unpadded and the tabs untouched.
    F_Arabic_Captions = lines;
    Sync_Arabic_Captions();
}

void O_PageControl::set_LatinCaptions(const std::vector<std::string>& lines) {
    F_Latin_Captions = lines;
    Sync_Latin_Captions();
}

void O_PageControl::set_DualHints(const std::vector<std::string>& lines) {
    F_Hints = lines;
    Sync_Hints();
}

std::string O_PageControl::Get_Captions(int index, T_Language language) const {
    if (Pages(index) == nullptr) return "";
    const std::vector<std::string>& lines =
        language == Get_Lang1() ? F_Arabic_Captions : F_Latin_Captions;
    return Has_Line(lines, index) ? lines[static_cast<std::size_t>(index)] : "";
}

void O_PageControl::Set_Captions(int index, T_Language language, const std::string& text) {
    if (Pages(index) == nullptr) return;
    const bool arabic = language == Get_Lang1();
    std::vector<std::string>& lines = arabic ? F_Arabic_Captions : F_Latin_Captions;
    // The list is not extended here, so a page that has no line yet is refused as well.
    if (!Has_Line(lines, index)) return;
    lines[static_cast<std::size_t>(index)] = text;
    if (arabic)
        Sync_Arabic_Captions();
    else
        Sync_Latin_Captions();
}

std::string O_PageControl::Get_Hints(int index, T_Language language) const {
    const plat::Tab_Sheet* sheet = Pages(index);
    if (sheet == nullptr) return "";
    if (language == F_Language) return sheet->Hint();
    return Has_Line(F_Hints, index) ? F_Hints[static_cast<std::size_t>(index)] : "";
}

void O_PageControl::Set_Hints(int index, T_Language language, const std::string& text) {
    plat::Tab_Sheet* sheet = Pages(index);
    if (sheet == nullptr) return;
    // A hint in the shown language goes to the sheet and bypasses F_Hints, which must hold the
    // other language for the swap in set_Language to work.
    if (language == F_Language)
        sheet->set_Hint(text);
    else if (Has_Line(F_Hints, index))
        F_Hints[static_cast<std::size_t>(index)] = text;
}

// Carries captions from the tabs to the lists: the tabs overwrite the list of the shown language,
// while the other list is merely fitted to the page count.
void O_PageControl::Sync_From_Tabs() {
    if (Being_Read() || F_Captions_Changing || F_Language_Changing) return;
    Flag_Scope syncing(F_Tab_Syncing);
    // Both lists are fitted first because the loop below indexes the shown one without a range
    // check.
    Fit_Lines(F_Arabic_Captions, PageCount(), Arabic_Caption_Pad);
    Fit_Lines(F_Latin_Captions, PageCount(), Latin_Caption_Pad);
    std::vector<std::string>& shown =
        F_Language == Get_Lang1() ? F_Arabic_Captions : F_Latin_Captions;
    for (int i = 0; i < PageCount(); ++i) shown[static_cast<std::size_t>(i)] = Pages(i)->Caption();
}

// The opposite direction of Sync_From_Tabs: here the list is the source and the tabs follow. While
// F_Captions_Changing is set, Tab_Changed ignores notices, so half-updated tabs are not copied
// back into the list being shown.
void O_PageControl::Sync_Captions(std::vector<std::string>& lines, const char* pad,
                                  T_Language shown_in) {
    if (Being_Read() || F_Tab_Syncing || F_Captions_Changing || F_Language_Changing) return;
    Flag_Scope changing(F_Captions_Changing);
    Fit_Lines(lines, PageCount(), pad);
    // A list in the language not shown is fitted to the pages but stays off the tabs until
    // set_Language shows it.
    if (F_Language != shown_in) return;
    for (int i = 0; i < PageCount(); ++i) Pages(i)->set_Caption(lines[static_cast<std::size_t>(i)]);
}

void O_PageControl::Sync_Arabic_Captions() {
    Sync_Captions(F_Arabic_Captions, Arabic_Caption_Pad, Get_Lang1());
}

void O_PageControl::Sync_Latin_Captions() {
    Sync_Captions(F_Latin_Captions, Latin_Caption_Pad, Get_Lang2());
}

// With three pages, the first system language shown and an empty list, the lines become "Hint1",
// "Hint2" and "Hint3".
void O_PageControl::Sync_Hints() {
    if (F_Language_Changing) return;
    // The list holds the hints of the language not shown.
    Fit_Lines(F_Hints, PageCount(), F_Language == Get_Lang1() ? Latin_Hint_Pad : Arabic_Hint_Pad);
}

void O_PageControl::Tab_Changed(plat::Tab_Notice notice, int index) {
    (void)notice;
    (void)index;
    if (F_Captions_Changing || F_Language_Changing) return;
    // Whatever the notice was, the lists are brought in step as a whole: captions are read back
    // from the tabs, then the hint list is fitted to the page count.
    Sync_From_Tabs();
    Sync_Hints();
    Invalidate();
    repaint_active_page();
}

void O_PageControl::repaint_active_page() {
    plat::Tab_Sheet* sheet = ActivePage();
    if (sheet == nullptr) return;
    sheet->Invalidate();
    for (plat::Control* c : sheet->Controls()) c->Invalidate();
}

// ---- Pages --------------------------------------------------------------------------------------

void O_PageControl::create_panels() {
    for (int i = 0; i < PageCount(); ++i) {
        plat::Tab_Sheet* sheet = Pages(i);
        // The children are copied before the panel joins the sheet, so the panel is not asked to
        // become its own parent. A second call would wrap the first panel in another one.
        const std::vector<plat::Control*> others = sheet->Controls();
        auto* panel = plat::Make<plat::Panel>(sheet);
        panel->set_Parent(sheet);
        panel->set_Align(plat::Align::client);
        panel->set_BevelOuter(plat::Bevel::raised);
        panel->set_ParentColor(false);
        panel->set_Color(Color_());
        for (auto it = others.rbegin(); it != others.rend(); ++it) (*it)->set_Parent(panel);
    }
}

void O_PageControl::after_activate_form() {
    Place_Sheet_Backgrounds();
    Invalidate();
}

// Setting the key to 0 tells the caller's further handling that it is used up. With a key of the
// shift mask held the method declines and leaves the key unchanged.
bool O_PageControl::Handle_This_Key(plat::Key_Code& key, plat::Shift_State shift) {
    if ((shift & plat::shift::keys) != 0 || (key != plat::vk::next && key != plat::vk::prior))
        return false;
    SelectNextPage(key == plat::vk::next);
    key = 0;
    return true;
}

void O_PageControl::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    if (Handle_This_Key(key, shift)) return;
    // Right selects the next page and left the previous one in both reading directions; the BiDi
    // mode is not consulted here.
    if ((shift & plat::shift::keys) == 0 && (key == plat::vk::right || key == plat::vk::left)) {
        SelectNextPage(key == plat::vk::right);
        key = 0;
        return;
    }
    plat::Page_Control::KeyDown(key, shift);
}

void O_PageControl::disable_pages() {
    for (int i = 0; i < PageCount(); ++i) Disable_Page(Pages(i));
}

// For_Each_Inside hands over a nested page control without entering it, so its pages are disabled
// through its own disable_pages, which comes back here for each of them. Controls that do not
// report themselves editable are left alone.
void O_PageControl::Disable_Page(plat::Tab_Sheet* sheet) {
    if (sheet == nullptr) return;
    For_Each_Inside(sheet, [](plat::Control* c) {
        if (auto* control = dynamic_cast<O_Control*>(c);
            control != nullptr && control->Is_Editable() == Logic_True)
            control->Disable_Org_Ctrl();
        if (auto* pages = dynamic_cast<O_PageControl*>(c)) pages->disable_pages();
    });
}

void O_PageControl::Hide_Page(plat::Tab_Sheet* sheet) {
    if (sheet == nullptr) return;
    sheet->set_TabVisible(false);
    For_Each_Inside(sheet, [](plat::Control* c) {
        if (auto* control = dynamic_cast<O_CustomControl*>(c)) control->Always_Hide_Org_Ctrl();
        // Making a nested page control invisible also takes what lies on it out of sight, so its
        // inside needs no walk.
        if (dynamic_cast<plat::Page_Control*>(c) != nullptr) c->set_Visible(false);
    });
}

// Can be called repeatedly, as Loaded, after_activate_form and Change do. The tag identifies the
// image of an earlier call, which keeps its picture and is just sent to the back again.
void O_PageControl::Place_Sheet_Backgrounds() {
    const plat::Bitmap* background = Get_Form_Background(this);
    if (background == nullptr || background->Empty()) return;
    for (int i = 0; i < PageCount(); ++i) {
        plat::Tab_Sheet* sheet = Pages(i);
        plat::Image* image = nullptr;
        for (plat::Control* c : sheet->Controls()) {
            auto* found = dynamic_cast<plat::Image*>(c);
            if (found != nullptr && found->Tag() == Background_Image_Tag) {
                image = found;
                break;
            }
        }
        if (image == nullptr) {
            // The image is owned by the page control's owner, although the sheet is its parent.
            image = plat::Make<plat::Image>(Owner());
            image->set_Tag(Background_Image_Tag);
            image->set_Parent(sheet);
            image->set_Stretch(true);
            image->set_Align(plat::Align::client);
            image->set_Picture(*background);
        }
        image->SendToBack();
    }
}

// ---- Leaving a page, scaling ------------------------------------------------------------------

bool O_PageControl::CanChange() {
    // The focus may be on an inner part of a framework control, so Find_Outer_Control is asked
    // first and then the parents are climbed to the nearest O_Control. When none is found, the
    // base class alone decides.
    if (U_Abs_form* form = Get_Parent_Abs_Form(this)) {
        plat::Control* active = form->Get_Active_Control();
        if (active != nullptr && dynamic_cast<O_CustomControl*>(active) == nullptr)
            if (O_Control* outer = Find_Outer_Control(active)) active = outer;
        O_Control* control = nullptr;
        for (plat::Control* c = active; c != nullptr && control == nullptr; c = c->Parent())
            control = dynamic_cast<O_Control*>(c);
        // Validation comes before the Go_Out calls, so a refused change has not yet made any
        // holder let go. Any answer but Logic_False passes, though the base class may still
        // refuse.
        if (control != nullptr && control->DoValidate() == Logic_False) return false;
        // A grid holding the control (or being it) lets its cursor go.
        for (plat::Control* c = control; c != nullptr; c = c->Parent())
            if (auto* holder = dynamic_cast<O_Control*>(c)) holder->Go_Out();
    }
    return plat::Page_Control::CanChange();
}

void O_PageControl::Change() {
    plat::Page_Control::Change();
    Place_Sheet_Backgrounds();
}

void O_PageControl::ChangeScale(int m, int d) {
    const plat::Rect old = BoundsRect();
    plat::Page_Control::ChangeScale(m, d);
    // The bounds are scaled by hand just when the base call left the width unchanged; otherwise
    // they would be scaled twice. With m 120 and d 96 the ratio is 1.25, so a width of 355 becomes
    // 443.75, rounded to 444. A d of 0 returns before the division.
    if (d == 0 || m == d || Width() != old.Width()) return;
    const double ratio = static_cast<double>(m) / d;
    auto scaled = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    SetBounds(scaled(old.Left), scaled(old.Top), scaled(old.Width()), scaled(old.Height()));
}

}  // namespace qzv
