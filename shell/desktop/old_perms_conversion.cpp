// Converting old-form menu rights.
#include "shell/desktop/old_perms_conversion.h"

#include "data/permissions.h"
#include "data/users_groups.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/run_menu_items.h"

namespace qzv {

// Moves the flags of rights kept in the old form to their present places, walking the run-time
// menu from its top items down through every sub-item. Which flags move depends on the item's
// access type, and other types keep theirs. An item not in the old form is left alone, but the
// walk still goes below it.
void Convert_Menu_Item_Perms(O_Menu_Item& item) {
    O_Perms& perms = item.Perm();
    if (perms.old_format()) {
        O_Perms old;
        // The copy keeps the old flags readable while they are overwritten: on a read-write entry
        // with only the old update flag on, add ends on and the other four off.
        old.Assign(perms);
        switch (item.Access_Type()) {
            case READ_WRITE_ACCESS:
                perms.Put(ptADD_PERM, old.Perm(ptUPD_PERM));
                perms.Put(ptUPD_PERM, old.Perm(ptDEL_PERM));
                perms.Put(ptDEL_PERM, old.Perm(ptPRN_PERM));
                perms.Put(ptPRN_PERM, old.Perm(ptACCESS_PERM));
                perms.Put(ptACCESS_PERM, old.Perm(ptADD_PERM));
                break;
            case PROCESS_ACCESS:
                perms.Put(ptACCESS_PERM, Bool_To_Logic(old.Perm(ptACCESS_PERM) == Logic_True ||
                                                       old.Perm(ptPRN_PERM) == Logic_True));
                break;
            default:
                break;
        }
    }
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* sub = item.Get_Item(i)) Convert_Menu_Item_Perms(*sub);
}

void Convert_Old_Perms(o_main_menu& menu) {
    if (Current_User().Is_Super("SA") == Logic_True) return;
    for (int i = 0; i < menu.Count(); ++i)
        if (O_Menu_Item* item = menu.Get_item(i)) Convert_Menu_Item_Perms(*item);
}

}  // namespace qzv
