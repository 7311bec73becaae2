// A menu entry as the menu and permission tables store it, and its record image.
#pragma once

#include <string>

#include "core/field_records.h"
#include "core/object.h"

namespace qzv {

class o_obj_Menu_Item : public Object {
public:
    const std::string& menu_Id() const { return f_menu_id; }
    void set_menu_Id(std::string_view id) { f_menu_id = id; }

    // Adds MENU_ID, FATHER_ID, ACAPTION, LCAPTION, FORM_ID, FORM_PARAM, DICT_ID, CAPTION_ID and
    // ACCESSTYPE as texts, ACTIVATE and VISIBLE ('1' unless the entry is hidden) as logic and
    // MENU_ORDER as a number (fields already present keep their values). Answers 0.
    int Menu2Flds(O_Flds& flds) const;

    std::string father_Id;
    std::string ACaption;
    std::string LCaption;
    std::string Form_Id;
    std::string Form_Param;
    std::string Dict_Id;
    std::string Caption_Id;
    std::string AccessType;
    bool Hidden = false;
    int Menu_Order = 0;

private:
    std::string f_menu_id;
};

}  // namespace qzv
