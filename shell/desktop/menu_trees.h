// Helpers shared by the window menus: the accelerator character of a numbered caption and the
// freeing of an item with everything below it.
#pragma once

#include "platform/gui/menus.h"

namespace qzv {

// The character after "&" for an accelerator number: '0' + n below 10, 'A' + n - 10 from 10 on
// (-1 gives '/').
char Accelerator_Char(int order);
// Frees the item with everything below it, the last first.
void Free_Menu_Tree(plat::Menu_Item* item);

}  // namespace qzv
