// The lowest root form: form data, ids and names, state, times and the creation steps.
#include "ui/controls/abs_form.h"

#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "platform/gui/colors.h"

namespace qzv {

namespace {
// The form state is a set of at most 32 operations.
constexpr int State_Limit = 32;
}  // namespace

// Holds a root form's identity, session, start and end times and the set of operations it is
// running, much of it in f_form_data. Create runs its steps in a fixed order: inherited creation,
// start time, session, form objects, design, and last the type and defaults, which therefore
// override what the design has set. The state methods all work on one set, which Running_State
// queries.
o_Abs_form::o_Abs_form(plat::Component* owner) : plat::Form(owner) {}

o_Abs_form::~o_Abs_form() = default;

void o_Abs_form::Create() {
    plat::Form::Create();
    // A start time that is already present is kept.
    if (F_Start_Time.empty()) Set_Start_Time();
    set_session_id(Default_Session_Id());
    Init_Form_Objects();
    Read_Design([this] { Design(); });
    F_no_popup_menu = false;
    set_Form_Type(ftAbs_Form);
    Set_Form_Defaults();
}

// ---- Virtual operations --------------------------------------------------------------------

std::string o_Abs_form::Module_Id() { return f_form_data.Module_Id(); }

T_Language_Mode o_Abs_form::Lang_Mode() { return Lang().Mode(); }

void o_Abs_form::set_Lang_Mode(T_Language_Mode mode) {
    // The language is switched while the mode is bilingual, the only mode in which a control's
    // Language_Will_Change accepts a change. The requested mode is therefore set last; a mode
    // other than Arab or English leaves the language as it is.
    Lang().set_Mode(BILENGUAL);
    if (mode == Arab) Set_Lang(Get_Lang1());
    if (mode == English) Set_Lang(Get_Lang2());
    Lang().set_Mode(mode);
}

// Does nothing at this level, so here set_Lang_Mode changes the mode alone.
void o_Abs_form::Set_Lang(T_Language language) { (void)language; }

void o_Abs_form::Init_Form_Objects() { F_Caption_Id.clear(); }

void o_Abs_form::Set_Form_Defaults() {
    // The system scales its forms itself (Loaded), not the layer.
    set_Color(plat::color::btn_face);
    F_release_On_Close = true;
    set_KeyPreview(true);
    // Turns every value other than Logic_True into Logic_False, while a true set earlier survives.
    if (F_System_Form != Logic_True) F_System_Form = Logic_False;
    F_Is_Master_Form = Logic_False;
}

void o_Abs_form::set_session_id(std::string_view id) { f_form_data.session_id = id; }

std::string o_Abs_form::session_id() { return f_form_data.session_id; }

void o_Abs_form::Set_Start_Time() { F_Start_Time = Now_Time_Text(); }

void o_Abs_form::Set_End_Time() { F_End_Time = Now_Time_Text(); }

std::string o_Abs_form::Owner_Module_Id() { return f_form_data.owner_module_id; }

std::string o_Abs_form::Form_Name() {
    const std::string name = Upper_Text(Name());
    const std::string id = Upper_Text(F_Id);
    // A name that begins with the id is cut back to it: with id ORDERS, the name Orders_1 gives
    // ORDERS. The empty test is needed because an empty id would match every name and return
    // blank.
    if (!id.empty() && name.compare(0, id.size(), id) == 0) return id;
    return name;
}

// ---- State and names -----------------------------------------------------------------------

void o_Abs_form::Add_Form_State(T_Form_Operation operation) {
    f_form_data.form_state.Include(operation);
}

void o_Abs_form::Add_Unique_Form_State(T_Form_Operation operation) {
    f_form_data.form_state.Include(operation);
}

// The set keeps no count, so one removal ends an operation however often it was added.
void o_Abs_form::Remove_Form_State(T_Form_Operation operation) {
    f_form_data.form_state.Exclude(operation);
}

void o_Abs_form::Clear_Form_State() { f_form_data.form_state = T_Form_state{}; }

T_Logic o_Abs_form::Running_State(T_Form_Operation operation) const {
    // Operations numbered 32 and above lie outside the set and are answered as not running without
    // a lookup; 31 is the last one looked up.
    if (static_cast<int>(operation) >= State_Limit) return Logic_False;
    return Bool_To_Logic(f_form_data.form_state.Has(operation));
}

T_Logic o_Abs_form::right2left() const {
    return Bool_To_Logic(Get_Lang_Direction(Language()) == 0);
}

T_Logic o_Abs_form::left2right() const { return right2left() == Logic_True ? '0' : '1'; }

void o_Abs_form::set_Name(const std::string& name) {
    // The id is upper-cased while the name is passed on in its given case, unlike O_abs_Control,
    // which upper-cases the name itself.
    F_Id = Upper_Text(name);
    plat::Form::set_Name(name);
}

}  // namespace qzv
