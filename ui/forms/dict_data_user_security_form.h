// The objects data security form: for a chosen company, module and dictionary, the codes one
// user or one group (rows under "G_" + group id) may only use, or may not use, as the
// dictionary's security type says. Opened from a form's "OBJ_DATA_SEC" popup entry for the
// dictionary of the form's key control, or from the menus for any dictionary.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/data_security_forms.h"

namespace qzv {

class O_Column;
class o_radiogroupbox;

class TDict_Data_User_Security_Form : public TDict_Choice_Security_Form {
protected:
    explicit TDict_Data_User_Security_Form(plat::Component* owner);

public:
    // The properties component "DICT_DATA_SECURITY_FORM" on S_USER_ACCESS_TBL, the choosers,
    // SEC_TYPE, USER_CTRL with USER_CTRL_NAME and OBJ_ACCESS_GRID with ID_CTRL and OBJ_NAME.
    void Design() override;

    // ---- Handlers.
    // The choosers filled and the chosen dictionary applied; ID_CTRL accepts summary codes.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // Every row written again; a list of the signed-in user reloads his secured codes.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // The grid emptied.
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // COMP_ID the chosen company, DICT_ID the chosen dictionary and USER_ID the user, or "G_"
    // and the group.
    void OBJ_ACCESS_GRIDKey_Flds_Event(O_Flds& keys);
    // User: USER_CTRL codes of S_USER; Group: of S_GROUP; on a change the code, its name and
    // the grid are emptied.
    void SEC_TYPEChangeValue(plat::Component* sender);
    // A valid user or group fills the grid with its rows.
    void USER_CTRLValidate(O_Control* sender, T_Logic& ok);

    bool Group_Chosen() const;
    // USER_ID of the rows: the user, or "G_" + the group.
    std::string Owner_Id() const;
    O_Column* ID_CTRL() const { return F_ID_CTRL; }
    o_radiogroupbox* SEC_TYPE() const { return F_SEC_TYPE; }

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // ID_CTRL codes of the dictionary, the grid's caption by its security type, the rows of
    // the current key read.
    void Apply_Dict(const std::string& dict_id) override;

private:
    void Fill_Rows();

    O_Column* F_ID_CTRL = nullptr;          // owned as a component
    o_radiogroupbox* F_SEC_TYPE = nullptr;  // owned as a component
};

// Opens the form for the owner module and the dictionary (empty for any) modally in the current
// session, and frees it.
void Show_Dict_Data_User_Security_Form(std::string_view module_id, std::string_view dict_id,
                                       T_Language language);
// Makes the two data security forms the openers of a form's "USER_DATA_SEC" and "OBJ_DATA_SEC"
// popup entries.
void Install_Data_Security_Forms();

}  // namespace qzv
