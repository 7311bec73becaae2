// The root control: id, kind, language and mirroring, scaling, session and module.
#include "ui/controls/abs_control.h"

#include <cmath>

#include "core/system_params.h"
#include "core/text_basics.h"
#include "platform/gui/form.h"
#include "ui/controls/form_data.h"

namespace qzv {

// Keeps a control's position, language and direction in step, scales its bounds and font, and
// finds its session and module through the surrounding forms. A language change passes through
// Language_Will_Change, Take_Language and Turn_Reading_Direction in that order, since the last
// reads the direction that the second has set. Direction 0 means right to left. Scaled values are
// rounded here; under the default floating-point rounding mode 2.5 gives 2 and 3.5 gives 4.
int Round_Half_Even(double value) { return static_cast<int>(std::nearbyint(value)); }

// This test and the next include both end values and depend on the order of the enumerators, so
// where a new kind is inserted decides whether it counts as a column or a grid.
bool Is_Column_Kind(T_Control_Type type) { return type >= IS_COLUMN && type <= IS_MAX_COLUMN; }

bool Is_Grid_Kind(T_Control_Type type) { return type >= IS_Custom_GRID && type <= IS_QUERY_GRID; }

// A null pointer or a control of another class fails the cast and gives false.
bool Is_Grid_Control(const plat::Control* control) {
    const auto* c = dynamic_cast<const O_abs_Control*>(control);
    return c != nullptr && Is_Grid_Kind(c->Ctrl_Type());
}

O_abs_Control::O_abs_Control(plat::Component* owner) : plat::Panel(owner) {}

O_abs_Control::~O_abs_Control() = default;

void O_abs_Control::Create() {
    plat::Panel::Create();
    f_session_id_external.clear();
    // A virtual call, made here rather than in the constructor so that a derived class's override
    // is the one that runs.
    Init_Control_Type();
    F_Direction = 1;
    F_Old_Direction = 1;
    F_Lang = std::make_unique<O_Language>(BILENGUAL, LANG_NONE);
}

void O_abs_Control::set_Transparent(bool on) {
    F_Transparent = on;
    plat::Panel::set_Transparent(on);
}

void O_abs_Control::Init_Control_Type() { F_Control_Type = IS_EDIT; }

void O_abs_Control::Mirror_Position(int direction) {
    if (Is_Reading() || Parent() == nullptr) return;
    // Mirroring twice would undo itself: in a parent 500 wide, a control at 20 with width 100
    // moves to 380, and a second pass brings it back to 20. This test lets one change of direction
    // move it once.
    if (direction == F_Direction) return;
    F_Direction = direction;
    set_Left(Parent()->ClientWidth() - Left() - Width());
}

T_Language O_abs_Control::Language() const { return F_Lang ? F_Lang->Lang() : LATIN; }

bool O_abs_Control::Language_Will_Change(T_Language language) const {
    return F_Lang && language != F_Lang->Lang() && F_Lang->Mode() == BILENGUAL;
}

// Uses F_Lang without a test, so callers must first get true from Language_Will_Change. The old
// direction is saved before Mirror_Position overwrites it, which is what Direction_Changed
// compares.
void O_abs_Control::Take_Language(T_Language language) {
    F_Old_Direction = F_Direction;
    F_Lang->set_Lang(language);
    Mirror_Position(Get_Lang_Direction(language));
}

void O_abs_Control::Turn_Reading_Direction() {
    set_BiDiMode(F_Direction == 0 ? plat::BiDi_Mode::right_to_left
                                  : plat::BiDi_Mode::left_to_right);
}

void O_abs_Control::set_Language(T_Language language) {
    // Realigns the direction with the language being left, without moving the control, so that
    // Mirror_Position compares the new direction with the right one. This happens even when the
    // change is then refused.
    F_Direction = Get_Lang_Direction(Language());
    if (!Language_Will_Change(language)) return;
    Take_Language(language);
    Turn_Reading_Direction();
}

void O_abs_Control::set_ID(std::string_view id) {
    F_ID = Upper_Text(id);
    Invalidate();
}

void O_abs_Control::ScaleToRatio(double ratio) {
    SetBounds(Round_Half_Even(Left() * ratio), Round_Half_Even(Top() * ratio),
              Round_Half_Even(Width() * ratio), Round_Half_Even(Height() * ratio));
}

std::string O_abs_Control::Module_Id() const {
    Form_Data_Owner* form = Holding_Root_Form(this);
    return form ? form->Module_Id() : std::string();
}

std::string O_abs_Control::session_id() const {
    if (!Is_Empty_Text(f_session_id_external)) return f_session_id_external;
    const o_form_data* data = form_data();
    return data ? data->session_id : std::string();
}

void O_abs_Control::set_Name(const std::string& name) { plat::Panel::set_Name(Upper_Text(name)); }

void O_abs_Control::Click() {
    plat::Panel::Click();
    // The cast gives null both when there is no root form and when that form is not a control, and
    // then only the control's own click runs.
    if (auto* form = dynamic_cast<plat::Control*>(Owning_Root_Form(this))) form->Click();
}

void O_abs_Control::ChangeScale(int m, int d) {
    if (m == d || d == 0) return;
    // Bounds and font are copied before the inherited scaling, so the steps below start from
    // unscaled values and apply the ratio only once.
    const int left = Left(), top = Top(), width = Width(), height = Height();
    plat::Font font = Font_();
    plat::Panel::ChangeScale(m, d);
    const double ratio = static_cast<double>(m) / d;
    if (!ParentFont()) {
        font.set_Height(Round_Half_Even(font.Height() * ratio));
        set_Font(font);
    }
    // An unchanged width is taken as the sign that the panel did not scale the bounds. At 120 / 96
    // a width of 100 should become 125; if it is still 100, all four values are set here.
    if (Width() == width)
        SetBounds(Round_Half_Even(left * ratio), Round_Half_Even(top * ratio),
                  Round_Half_Even(width * ratio), Round_Half_Even(height * ratio));
}

// The pointer leads into the form's own data: the caller does not own it and must not keep it
// beyond the form's life.
o_form_data* O_abs_Control::form_data() const {
    Form_Data_Owner* form = Owning_Root_Form(this);
    return form ? &form->form_data() : nullptr;
}

T_Logic O_abs_Control::right2left() const {
    return Bool_To_Logic(Get_Lang_Direction(Language()) == 0);
}

T_Logic O_abs_Control::Direction_Changed() const {
    return Bool_To_Logic(F_Direction != F_Old_Direction);
}

std::string O_abs_Control::Ctrl_Name() const {
    const std::string name = Upper_Text(Name());
    return Is_Empty_Text(name) ? F_ID : name;
}

std::string O_abs_Control::Owner_Module_Id() const {
    Form_Data_Owner* form = Owning_Root_Form(this);
    return form ? form->Owner_Module_Id() : std::string();
}

}  // namespace qzv
