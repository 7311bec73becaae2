// The approval levels of one user: a grid of the dictionaries for which the user has an approval
// level in a module, one S_CLOSE_USER_DICT_TBL row per dictionary under the module, the session's
// company and the user. The user form keeps the form, fills it for the user it shows and writes
// its rows when it saves the user.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Column;
class O_Flds;
class O_Grid;
class O_UserBtn;

class TUser_Close_Level : public O_Form {
protected:
    explicit TUser_Close_Level(plat::Component* owner);

public:
    // The frame "USER_CLOSE_LEVEL", USER_LEVEL_GRID with DICT_ID "Dictionaries" and CLOSE_LEVEL
    // "Approval Level" ("No Level" stored as an empty text, "Level 1" to "Level 9" as "1" to
    // "9"), and Close_Btn.
    void Create() override;

    // ---- Handlers.
    // OWNER_MODULE_ID, OWNER_COMP_ID (the session's company) and OWNER_USER_ID of each row.
    void User_Level_GridKey_Flds_Event(O_Flds& keys);
    // -1130 for a dictionary that another row holds already.
    void DICT_ID_COL_Valid(O_Column* col, int row, T_Logic& ok);
    void Close_BtnClick(plat::Component* sender);

    // DICT_ID lists the visible voucher dictionaries of the module that have a table.
    void Fill_Dicts(std::string_view module_id);
    // The rows of the user in the module read into the grid, unless they are shown already;
    // an empty user shows none.
    void Show_Owner(std::string_view user_id, std::string_view module_id);
    // The grid emptied and the owner forgotten, so that the next showing reads again.
    void Forget_Owner();
    // The grid's rows written for the owner shown, as a grid of the form whose save writes
    // them (so that its rollback gives the rows' save marks back): the grid save's answer; 0
    // when no owner was shown.
    int Save_Levels(O_Form& saving_form);

    const std::string& Owner_User_Id() const { return F_Owner_User_Id; }
    const std::string& Owner_Module() const { return F_Owner_Module_Id; }
    O_Grid* USER_LEVEL_GRID() const { return F_USER_LEVEL_GRID; }
    O_UserBtn* Close_Btn() const { return F_Close_Btn; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    std::string F_Owner_User_Id;
    std::string F_Owner_Module_Id;
    O_Grid* F_USER_LEVEL_GRID = nullptr;  // owned as a component
    O_UserBtn* F_Close_Btn = nullptr;     // owned as a component
};

}  // namespace qzv
