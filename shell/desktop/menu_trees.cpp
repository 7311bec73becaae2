// Helpers shared by the window menus.
#include "shell/desktop/menu_trees.h"

namespace qzv {

char Accelerator_Char(int order) {
    return order < 10 ? static_cast<char>('0' + order) : static_cast<char>('A' + order - 10);
}

void Free_Menu_Tree(plat::Menu_Item* item) {
    while (item->Count() > 0) Free_Menu_Tree(item->Items(item->Count() - 1));
    item->Free();
}

}  // namespace qzv
