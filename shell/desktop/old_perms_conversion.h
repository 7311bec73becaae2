// The conversion of menu rights stored in the older digit form: their flags were laid out one
// place apart from today's letters, so the start rewrites them on the run-time menu.
#pragma once

namespace qzv {

class O_Menu_Item;
class o_main_menu;

// When the item's rights are in the old form, rewrites its flags from a copy of them: for a
// read-write entry add := old update, update := old delete, delete := old print, print := old
// access and access := old add; for a process entry access := old access or old print. Then the
// same for every sub-item.
void Convert_Menu_Item_Perms(O_Menu_Item& item);
// Convert_Menu_Item_Perms on every top item of the menu, unless the signed-in user is a super
// user of the direct-selling module "SA", whose rights stay as they are.
void Convert_Old_Perms(o_main_menu& menu);

}  // namespace qzv
