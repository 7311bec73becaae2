// Test support for the run-time menus: an entry added to a main menu by its id and father.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/desktop/run_main_menus.h"

namespace qzv::test {

// An entry of the menu placed under the father (at the top without one), captioned "ع" + the
// Latin caption and the Latin caption (the id when none is given), with the access type (a new
// entry's NO_ACCESS by default).
inline O_Menu_Item* Add_Menu_Entry(o_main_menu& menu, std::string_view id, std::string_view father,
                                   std::string_view lcaption = {},
                                   T_Access_Type access = NO_ACCESS) {
    const std::string caption(lcaption.empty() ? id : lcaption);
    O_Menu_Item* item = menu.Create_Menu_Item();
    item->set_Id(id);
    item->FFather_Id = std::string(father);
    item->set_ACaption("ع" + caption);
    item->set_LCaption(caption);
    item->set_Access_Type(access);
    EXPECT_EQ(menu.Add_Menu(item), Logic_True);
    return item;
}

}  // namespace qzv::test
