// The menu attribute form: edits the Arabic and Latin captions and the in-bar mark of one menu
// entry and stores the entry as its company's row of S_Menu_Tbl.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_EDIT;
class O_Menu_Item;
class O_Text_EDIT;
class O_UserBtn;

class TO_Menu_Attribute : public O_Form {
protected:
    // Built by plat::Make.
    explicit TO_Menu_Attribute(plat::Component* owner) : O_Form(owner) {}

public:
    // MENU_CAPTION, IN_BAR, the hidden USER_NO, Save_btn and Cancel_btn, and the form
    // properties without a close question.
    void Design() override;

    // ---- Handlers.
    // Not saved; the controls show the entry's captions and in-bar mark.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // The entry takes the captions and the mark and is saved as the row of the session's company
    // and its id; saved, the form closes. A failed save is shown, the entry keeps its values and
    // the form stays open.
    void SAVE_BTNClick(plat::Component* sender);
    void Cancel_btnClick(plat::Component* sender);

    // ---- State.
    O_Menu_Item* Menu_Item = nullptr;  // the edited entry, not owned
    std::string Main_menu_Id;
    T_Logic Saved = Logic_False;

    O_Text_EDIT* Menu_Caption = nullptr;  // owned by the form
    O_CHECKBOX* InBar = nullptr;
    O_EDIT* USER_NO = nullptr;
    O_UserBtn* Save_btn = nullptr;
    O_UserBtn* Cancel_btn = nullptr;
};

}  // namespace qzv
