// The splash and about windows and the program's one splash.
#include "shell/desktop/splash_about.h"

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/companies.h"
#include "data/error_log.h"
#include "platform/gui/form.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/picture_drawing.h"
#include "ui/controls/progress_gauge.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// Shows the program's startup splash and its about window, both borderless and centred on the
// screen. The splash is a single object reached through a holder that pairs its pointer with a
// token telling whether it still lives, so the free functions can be called when no splash exists.
// Showing it creates it if needed, refreshing it sets the language and then the module's names,
// and freeing it empties the holder. The about window builds its panels and labels in Design and
// gets its version text each time it is shown. Both windows pass a language change on to their
// labels and repaint at once.
constexpr int splash_width = 554;
constexpr int splash_height = 349;
constexpr int about_width = 450;
constexpr int about_height = 330;
// The inner panel of the about window lies this far inside the outer one on every side.
constexpr int about_inset = 10;

// A window of its own without border and border icons.
void Make_Bare_Window(U_Abs_form& form) {
    form.set_Show_In_Area(false);
    form.set_BorderIcons(0);
    form.set_BorderStyle(plat::Border_Style::none);
}

O_Label* Centred_Label(plat::WinControl* parent, const char* name, int top) {
    // The label spans the splash's full width from the left edge, so centring its text also
    // centres it in the window.
    O_Label* label = Place_Control<O_Label>(parent, name, 0, top, splash_width, 40);
    label->set_Align_Horizontal(haCenter);
    return label;
}

// The pointer does not own the splash. The token expires with the form, so a splash freed
// elsewhere, as by Finish, can be noticed without touching the dead object.
struct Splash_Holder {
    TSPLASH_FORM* splash = nullptr;
    std::weak_ptr<const int> alive;
};

Splash_Holder& splash_holder() {
    static Splash_Holder holder;
    return holder;
}

}  // namespace

// ---- The splash

TSPLASH_FORM::TSPLASH_FORM(plat::Component* owner) : U_Abs_form(owner) {}

void TSPLASH_FORM::Create() {
    U_Abs_form::Create();
    Make_Bare_Window(*this);
    set_Position(plat::Form_Position::screen_center);
    F_Inner_Frame_Panel = Get_Gage_Process();
    // Without a gauge the splash still works, showing only its picture and names.
    if (F_Inner_Frame_Panel == nullptr) return;
    // The gauge's life is not tied to this pointer, so later access goes through
    // Inner_Frame_Panel, which checks this token first.
    f_gauge_alive = F_Inner_Frame_Panel->Alive_Token();
    F_Inner_Frame_Panel->set_Parent(this);
    F_Inner_Frame_Panel->set_Progress_Align(paOver);
    F_Inner_Frame_Panel->set_Language(Language());
    F_Inner_Frame_Panel->Adjust();
}

void TSPLASH_FORM::Design() {
    set_Name("SPLASH_FORM");
    Title().Assign("Splash Form", "Splash Form");
    set_ClientWidth(splash_width);
    set_ClientHeight(splash_height);
    F_Frame1 = Place_Control<O_Frame>(this, "O_Frame1", 0, 0, splash_width, splash_height);
    F_Frame1->set_Align(plat::Align::client);
    F_Cust_Name_Label = Centred_Label(this, "CUST_NAME_LABEL", 60);
    F_Module_Name_Label = Centred_Label(this, "Module_Name_Label", 120);
    // The names come with Set_Names; until then the labels show nothing.
    F_Cust_Name_Label->Caption().Assign("", "");
    F_Module_Name_Label->Caption().Assign("", "");
}

O_Gage_Process* TSPLASH_FORM::Inner_Frame_Panel() const {
    // Also gives null before Create has taken a token, since an empty weak pointer counts as
    // expired.
    return f_gauge_alive.expired() ? nullptr : F_Inner_Frame_Panel;
}

void TSPLASH_FORM::Set_Lang(T_Language language) {
    // The base goes first, so that Language() below already gives the new language.
    U_Abs_form::Set_Lang(language);
    for (O_Label* label : {F_Cust_Name_Label, F_Module_Name_Label})
        if (label != nullptr) label->set_Language(Language());
    if (O_Gage_Process* gauge = Inner_Frame_Panel()) gauge->set_Language(Language());
    Invalidate();
    // Invalidate only marks the window for painting; Update paints it now, which matters for a
    // splash shown while the program is busy starting.
    Update();
}

void TSPLASH_FORM::Paint_Form_Background(plat::Component* sender, plat::Canvas& canvas) {
    (void)sender;
    // The startup picture is drawn over the whole client area, beneath the labels.
    Draw_Bitmap_In_Rect(ClientRect(), canvas, &Background_Bitmap(bbStartup), Logic_True);
}

// Both languages' texts are handed over, so a later language change needs no new call. The labels
// must exist already, as they are not tested here.
void TSPLASH_FORM::Set_Names(const O_Text& module_name, const O_Text& cust_name) {
    F_Module_Name_Label->Caption().Assign(module_name.AText(), module_name.LText());
    F_Cust_Name_Label->Caption().Assign(cust_name.AText(), cust_name.LText());
}

void TSPLASH_FORM::Finish() {
    Hide();
    // Nothing may use the form after this. The holder is not told; its token expires and
    // Splash_Form then empties it.
    Free();
}

TSPLASH_FORM* Splash_Form() {
    Splash_Holder& holder = splash_holder();
    // A stale pointer is dropped here before anyone gets it. Callers should ask again each time
    // instead of keeping the result, and expect null when no splash exists.
    if (holder.splash != nullptr && holder.alive.expired()) holder = Splash_Holder{};
    return holder.splash;
}

void Show_Splash() {
    // A hidden splash is used again; a new one is made only when none is alive.
    if (Splash_Form() == nullptr) {
        Splash_Holder& holder = splash_holder();
        // Made without an owner, so no parent component frees it: Free_Splash or Finish has to.
        holder.splash = plat::Make<TSPLASH_FORM>(nullptr);
        holder.alive = holder.splash->Alive_Token();
    }
    Splash_Form()->Show_Form(Logic_True, Logic_False);
}

void Hide_Splash() {
    // The object stays alive, so the next Show_Splash brings back the same window with its names.
    if (TSPLASH_FORM* splash = Splash_Form()) splash->Hide();
}

void Free_Splash() {
    if (TSPLASH_FORM* splash = Splash_Form()) splash->Free();
    // Emptied even if no splash was alive, so the next Show_Splash starts from a new one.
    splash_holder() = Splash_Holder{};
}

void Refresh_Splash(std::string_view session_id, std::string_view module_id) {
    TSPLASH_FORM* splash = Splash_Form();
    if (splash == nullptr) return;
    // The splash may have been made under another language, so it takes the current one before the
    // names are set.
    splash->set_Language(Main_Data().Current_Language);
    Set_Splash_Labels(session_id, module_id);
}

void Set_Splash_Labels(std::string_view session_id, std::string_view module_id) {
    TSPLASH_FORM* splash = Splash_Form();
    O_Module* module = Get_Module(session_id, module_id);
    // An unknown module leaves the labels as they were.
    if (splash == nullptr || module == nullptr) return;
    splash->Set_Names(module->Module_Name(), module->cust_Name());
}

// ---- The about window

TABOUT_FORM::TABOUT_FORM(plat::Component* owner) : U_Abs_form(owner) {}

void TABOUT_FORM::Create() {
    U_Abs_form::Create();
    Make_Bare_Window(*this);
    set_Position(plat::Form_Position::screen_center);
}

void TABOUT_FORM::Design() {
    set_Name("ABOUT_FORM");
    Title().Assign("ماذا عن", "About");
    set_ClientWidth(about_width);
    set_ClientHeight(about_height);
    F_Outer_Panel =
        Place_Control<plat::Panel>(this, "Outer_Panel", 0, 0, about_width, about_height);
    // Set before the inner panel exists, so a resize during building can reach the handler early;
    // its null test covers that.
    F_Outer_Panel->OnResize = [this](plat::Component*) { Outer_Panel_Resize(); };
    // The inset counts on both sides, so the inner panel is 430 by 310. The positions of the
    // labels and the button are relative to it.
    F_Inner_Panel =
        Place_Control<plat::Panel>(F_Outer_Panel, "Inner_Panel", about_inset, about_inset,
                                   about_width - 2 * about_inset, about_height - 2 * about_inset);
    F_Name_Labels[0] = Place_Control<O_Label>(F_Inner_Panel, "Name_Label1", 180, 40, 48, 148);
    F_Name_Labels[0]->Caption().Assign("QZV", "QZV");
    F_Name_Labels[1] = Place_Control<O_Label>(F_Inner_Panel, "Name_Label2", 170, 80, 41, 178);
    F_Name_Labels[1]->Caption().Assign("نظام أعمال", "Business System");
    // Gets no caption here, and neither does the version label below; the texts are assigned in
    // DoShow.
    F_Name_Labels[2] = Place_Control<O_Label>(F_Inner_Panel, "Notice_Label", 20, 200, 390, 20);
    const char* contact_texts[6][2] = {{"البيع المباشر", "Direct selling"},
                                       {"الموزعون والعمولات", "Distributors and bonus"},
                                       {"الفواتير والشحنات", "Invoices and shipments"},
                                       {"المخازن", "Stock"},
                                       {"التقارير", "Reports"},
                                       {"SQLite - MariaDB", "SQLite - MariaDB"}};
    for (int i = 0; i < 6; ++i) {
        const std::string name = "Contact_Label" + std::to_string(i + 1);
        // The tops run from 20 to 145 in steps of 25, which leaves 5 pixels between labels 20
        // high.
        F_Contact_Labels[i] =
            Place_Control<O_Label>(F_Inner_Panel, name.c_str(), 240, 20 + 25 * i, 170, 20);
        F_Contact_Labels[i]->Caption().Assign(contact_texts[i][0], contact_texts[i][1]);
    }
    F_Version_Label = Place_Control<O_Label>(F_Inner_Panel, "Version_Label", 20, 230, 390, 20);
    // A left of 170 centres the button, 90 wide, in the inner panel: (430 - 90) / 2.
    F_Close_Button = Place_Control<plat::Button>(F_Inner_Panel, "Close_Button", 170, 268, 90, 25);
    F_Close_Button->set_Caption("OK");
    F_Close_Button->OnClick = [this](plat::Component*) { Close(); };
    // Aligning can resize the panel and so run Outer_Panel_Resize, which uses the name labels
    // without testing them; it therefore comes after they are made.
    F_Outer_Panel->set_Align(plat::Align::client);
}

void TABOUT_FORM::Outer_Panel_Resize() {
    if (F_Inner_Panel == nullptr) return;
    F_Inner_Panel->SetBounds(about_inset, about_inset, F_Outer_Panel->Width() - 2 * about_inset,
                             F_Outer_Panel->Height() - 2 * about_inset);
    // The same bounds as in Design, so a change there has to be repeated here.
    F_Name_Labels[0]->SetBounds(180, 40, 48, 148);
    F_Name_Labels[1]->SetBounds(170, 80, 41, 178);
}

// One place that knows the label groups; a label added outside them would miss language changes.
// Pointers are passed on untested, so the callback has to check for null.
template <class Each>
void TABOUT_FORM::For_Labels(Each each) const {
    for (O_Label* label : F_Name_Labels) each(label);
    for (O_Label* label : F_Contact_Labels) each(label);
    each(F_Version_Label);
}

void TABOUT_FORM::DoShow() {
    Notice_Label()->Caption().Assign("جميع الحقوق محفوظة لنظام QZV",
                                     "All rights reserved to the QZV system");
    // Read at each showing and put into both languages before the base call, so the window appears
    // with its texts complete.
    const std::string version = Get_Version_Text();
    F_Version_Label->Caption().Assign("الإصدار " + version, "Version " + version);
    U_Abs_form::DoShow();
}

void TABOUT_FORM::Set_Lang(T_Language language) {
    U_Abs_form::Set_Lang(language);
    For_Labels([this](O_Label* label) {
        // The language can be set before Design has made the labels, hence the test.
        if (label != nullptr) label->set_Language(Language());
    });
    Invalidate();
    Update();
}

}  // namespace qzv
