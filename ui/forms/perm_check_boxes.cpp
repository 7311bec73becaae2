// The permission check boxes: the enabling table, their placing, showing and ticking.
#include "ui/forms/perm_check_boxes.h"

#include <cstddef>
#include <utility>

#include "data/permissions.h"
#include "ui/controls/check_box.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// Places seven permission boxes, enables them by access type and passes the user's ticks to a
// hook. Place has to run first, as it creates the boxes and stores the hook; Show then sets modes
// and values, and ticks reach the hook only once the boxes are started. Kinds, Perm_Boxes and
// f_boxes run in parallel, so one index must mean the same permission in all three.
struct Perm_Box_Spec {
    const char* id;
    const char* a_caption;
    const char* l_caption;
};
// In the order of O_Perm_Check_Boxes::Kinds.
constexpr Perm_Box_Spec Perm_Boxes[] = {
    {"ADD_CHK", "إضافة", "Add"},
    {"MOD_CHK", "تعديل", "Modify"},
    {"DEL_CHK", "إلغاء", "Delete"},
    {"PRN_CHK", "طباعة", "Print"},
    {"ACCESS_CHK", "أستخدام", "Access"},
    {"DISP_CHK", "عرض", "Display"},
    {"CUSTOM_CHK", "تعديل تشكل", "Customize "},
};
constexpr int Box_Width = 120;
constexpr int Box_Height = 22;
// Measured from top to top, so boxes 22 high stand 4 apart; with top 10 the seventh starts at 10 +
// 6 * 26 = 166.
constexpr int Box_Gap = 26;

}  // namespace

bool Perm_Kinds_Enabled(T_Access_Type type, t_perm_type_set& kinds) {
    switch (type) {
        case NO_ACCESS:
            kinds = {};
            return true;
        case READ_WRITE_ACCESS:
            kinds = {ptACCESS_PERM, ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM};
            return true;
        case REPORT_ACCESS:
            kinds = {ptACCESS_PERM, ptPRN_PERM, ptDISP_PERM, ptCustomize_Report_Perm};
            return true;
        case PROCESS_ACCESS:
            kinds = {ptACCESS_PERM};
            return true;
        case ALL_ACCESS:
            kinds = Full_Perm_Set();
            return true;
        case SECURITY_ACCESS:
            break;
    }
    // The set has not been written on this path, so a caller must test the result before using it,
    // as Show does.
    return false;
}

void O_Perm_Check_Boxes::Place(O_Form* form, int left, int top, T_Perm_Tick tick) {
    f_tick = std::move(tick);
    for (std::size_t i = 0; i < Kinds.size(); ++i) {
        const Perm_Box_Spec& spec = Perm_Boxes[i];
        auto* box = Place_Control<O_CHECKBOX>(
            form, spec.id, left, top + static_cast<int>(i) * Box_Gap, Box_Width, Box_Height);
        box->set_ID(spec.id);
        box->Caption().Assign(spec.a_caption, spec.l_caption);
        box->set_Saved2Disk(false);
        box->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
        const T_Perm_Type kind = Kinds[i];
        // The kind is captured by value, so each box reports its own. The handler also holds this
        // object's address, which must stay valid while the boxes can fire.
        box->set_OnValidate([this, kind](O_Control*, T_Logic&) { Validated(kind); });
        f_boxes[i] = box;
    }
}

// Null for a kind outside Kinds, and for every kind until Place has run.
O_CHECKBOX* O_Perm_Check_Boxes::Box(T_Perm_Type kind) const {
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (Kinds[i] == kind) return f_boxes[i];
    return nullptr;
}

void O_Perm_Check_Boxes::Show(const O_Perms& perms) {
    t_perm_type_set enabled;
    if (!Perm_Kinds_Enabled(perms.Access_Type(), enabled)) return;
    for (std::size_t i = 0; i < Kinds.size(); ++i) {
        O_CHECKBOX* box = f_boxes[i];
        if (box == nullptr) continue;
        const bool on = enabled.Has(Kinds[i]);
        box->Put_Mode(on ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED_NON_STOP);
        // Clearing a disabled box keeps a tick from a previously shown entry from staying visible.
        box->set_AsLogic(on ? perms.Get_Logic(Kinds[i]) : Logic_False);
    }
}

void O_Perm_Check_Boxes::Tick_Access() {
    if (O_CHECKBOX* box = Box(ptACCESS_PERM)) box->set_AsLogic(Logic_True);
}

void O_Perm_Check_Boxes::Validated(T_Perm_Type kind) {
    if (f_started != Logic_True || !f_tick) return;
    f_tick(kind, Box(kind)->AsLogic() == Logic_True ? Logic_True : Logic_False);
}

}  // namespace qzv
