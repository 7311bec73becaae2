// The seven permission check boxes of the permission forms (Add, Modify, Delete, Print, Access,
// Display, Customize) and the one table of which of them an entry's access type lets the
// administrator change. The forms differ only in what a tick does, which each gives as a hook.
#pragma once

#include <array>
#include <functional>

#include "core/enumerations.h"

namespace qzv {

class O_CHECKBOX;
class O_Form;
class O_Perms;

// The permission kinds whose boxes the access type enables: none for NO_ACCESS; Access, Add,
// Modify, Delete and Print for READ_WRITE_ACCESS; Access, Print, Display and Customize for
// REPORT_ACCESS; Access for PROCESS_ACCESS; all seven for ALL_ACCESS. False for
// SECURITY_ACCESS, which leaves the boxes as they are.
bool Perm_Kinds_Enabled(T_Access_Type type, t_perm_type_set& kinds);

// What a changed box does: the box's kind and its value '0' or '1'.
using T_Perm_Tick = std::function<void(T_Perm_Type kind, T_Logic value)>;

class O_Perm_Check_Boxes {
public:
    // The boxes in their order of kinds on the form.
    static constexpr std::array<T_Perm_Type, 7> Kinds = {ptADD_PERM,
                                                         ptUPD_PERM,
                                                         ptDEL_PERM,
                                                         ptPRN_PERM,
                                                         ptACCESS_PERM,
                                                         ptDISP_PERM,
                                                         ptCustomize_Report_Perm};

    // ADD_CHK, MOD_CHK, DEL_CHK, PRN_CHK, ACCESS_CHK, DISP_CHK and CUSTOM_CHK placed in a
    // column from the top at the left, each displayed only; a validated box runs the tick once
    // the boxes are started.
    void Place(O_Form* form, int left, int top, T_Perm_Tick tick);
    O_CHECKBOX* Box(T_Perm_Type kind) const;

    // By the access type of the permissions: an enabled box shows its flag, a disabled box is
    // cleared to '0'; SECURITY_ACCESS changes nothing.
    void Show(const O_Perms& perms);
    // Ticks ACCESS_CHK.
    void Tick_Access();

    // Before the start a changed box does nothing.
    T_Logic Started() const { return f_started; }
    void set_Started(T_Logic on) { f_started = on; }

private:
    void Validated(T_Perm_Type kind);

    std::array<O_CHECKBOX*, Kinds.size()> f_boxes{};  // owned by the form
    T_Perm_Tick f_tick;
    T_Logic f_started = Logic_False;
};

}  // namespace qzv
