// Tests of the record image of a menu entry.
#include "data/menu_item_records.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(Menu_Item_Records, Menu2FldsInOrderAndHiddenEntries) {
    o_obj_Menu_Item item;
    item.set_menu_Id("M10");
    item.father_Id = "M1";
    item.ACaption = "فواتير";
    item.LCaption = "Invoices";
    item.Menu_Order = 7;
    O_Flds flds;
    EXPECT_EQ(item.Menu2Flds(flds), 0);
    EXPECT_EQ(
        Flds_Names_Comma_Text(&flds),
        "MENU_ID,FATHER_ID,ACAPTION,LCAPTION,FORM_ID,FORM_PARAM,DICT_ID,CAPTION_ID,ACCESSTYPE,"
        "ACTIVATE,VISIBLE,MENU_ORDER");
    EXPECT_EQ(flds.get_text("ACAPTION"), "فواتير");
    EXPECT_EQ(flds.Fld_By_Name("VISIBLE")->Data_Type(), IS_LOGIC);
    EXPECT_EQ(flds.get_logic("ACTIVATE"), '1');
    EXPECT_EQ(flds.get_num("MENU_ORDER"), 7);

    item.Hidden = true;
    O_Flds hidden;
    item.Menu2Flds(hidden);
    EXPECT_EQ(hidden.get_logic("ACTIVATE"), '0');
    EXPECT_EQ(hidden.get_logic("VISIBLE"), '0');
}

}  // namespace
}  // namespace qzv
