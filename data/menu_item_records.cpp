// The record image of a menu entry.
#include "data/menu_item_records.h"

namespace qzv {

int o_obj_Menu_Item::Menu2Flds(O_Flds& flds) const {
    flds.Add_Text_Fld("MENU_ID", f_menu_id);
    flds.Add_Text_Fld("FATHER_ID", father_Id);
    flds.Add_Text_Fld("ACAPTION", ACaption);
    flds.Add_Text_Fld("LCAPTION", LCaption);
    flds.Add_Text_Fld("FORM_ID", Form_Id);
    flds.Add_Text_Fld("FORM_PARAM", Form_Param);
    flds.Add_Text_Fld("DICT_ID", Dict_Id);
    flds.Add_Text_Fld("CAPTION_ID", Caption_Id);
    flds.Add_Text_Fld("ACCESSTYPE", AccessType);
    const T_Logic shown = Hidden ? Logic_False : Logic_True;
    flds.Add_Logic_Fld("ACTIVATE", shown);
    flds.Add_Logic_Fld("VISIBLE", shown);
    flds.Add_Num_Fld("MENU_ORDER", Menu_Order);
    return 0;
}

}  // namespace qzv
