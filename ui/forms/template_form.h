// The template dialog of a data-entry form: the shown record marked as a template or not, or a
// new record started as a copy of a template (or of any record) chosen by its code.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_DEForm;
class O_EDIT;
class O_UserBtn;
class o_radiogroupbox;

class TO_Template_Form : public O_Form {
protected:
    explicit TO_Template_Form(plat::Component* owner);

public:
    ~TO_Template_Form() override;

    // The choices, the code to load from and the two buttons.
    void Create() override;

    // The choices of TEMPLATE_TYPE.
    enum Choice { Save_As_Template = 0, Unsave_Template, Load_Template, Load_General };

    // The data-entry form the dialog acts on (not owned; forgotten when it goes).
    O_Form* Parent_Form() const { return f_parent_form; }
    void set_Parent_Form(O_Form* form);
    // The parent's last key control, taken at the start; none without one.
    O_CustomControl* Parent_Key_Control() const { return f_key_control; }

    // Save As Template preselected on a template, else Unsave Template; ID takes the key
    // control's dictionary and captions.
    void FormStart(plat::Component* sender);
    int Chosen() const;
    // ID is typed only for the two loads.
    void Set_Id_Mode();
    // The search condition of ID: the key control's, with IS_TEMPLATE = "1" (behind the
    // parent's template alias) for Load from Template.
    std::string Id_Search_Condition() const;
    // ID must exist in the key control's dictionary table; for Load from Template a row that
    // is no template gives -1106. 0 or the error.
    int Valid_Template_Id();
    // Carries out the choice, then closes.
    void OK_BtnClick(plat::Component* sender);
    void O_UserBtn2Click(plat::Component* sender);

    o_radiogroupbox* TEMPLATE_TYPE = nullptr;  // owned by the form
    O_EDIT* ID = nullptr;
    O_UserBtn* OK_Btn = nullptr;
    O_UserBtn* O_UserBtn2 = nullptr;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // The parent loads the record of ID's code as a new record that is no template.
    void Load_Into_Parent();

    O_Form* f_parent_form = nullptr;           // not owned
    O_CustomControl* f_key_control = nullptr;  // not owned
};

// The dialog of the data-entry form, shown modally in its language and freed.
void Show_Template_Form(O_DEForm& form);

}  // namespace qzv
