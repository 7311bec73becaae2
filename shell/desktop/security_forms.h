// What the user form and the group form share: the data-entry form on S_USER_TBL with the key
// edit, USER_NAME_CTRL and the user-type radio group USER_TYPE ("A" Administrator, "C" Super
// User, "N" Normal User, "I" Data Entry, "O" Output User), the chosen module, the menu
// permissions opened per module, the refusal of a higher user by an operator who is no
// administrator, and the module row and permission rows a save writes.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/permissions.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_EDIT;
class O_Security_Class;
class o_radiogroupbox;

// The radio index of a stored letter: A 0, C 1, N 2, I 3, O 4, any other 2; the group form also
// shows M and S as Super User (1).
int User_Letter_Radio_Index(std::string_view letter, bool group_form);
// The radio index of a type: administrator 0, module-company super user 1, data entry 3,
// output user 4, any other 2.
int User_Type_Radio_Index(T_User_Type type);

class TSecurity_Object_Form : public O_DEForm {
protected:
    explicit TSecurity_Object_Form(plat::Component* owner);

public:
    // The key edit (named by the derived form), USER_NAME_CTRL, USER_TYPE and the save and
    // delete handlers; the type entries restricted at start and on every clear.
    void Create() override;

    // ---- The user-type radio group.
    // The type of the checked entry.
    T_User_Type Radio_User_Type() const;
    // The letter of the checked entry (`get_user_Type`).
    std::string get_user_Type() const;
    // Checks the entry of the stored letter (`Put_User_Type`).
    void Put_User_Type(std::string_view letter);
    virtual void Show_User_Type(T_User_Type type);
    // Administrator and Super User disabled for an operator who is no administrator.
    void Restrict_User_Types();
    // -1280 when the operator is no administrator and the radio shows Administrator or Super
    // User; 0 otherwise.
    int Check_User_Security() const;
    // Whether the program's user is an administrator.
    static bool Operator_Is_Admin();

    // The module of MODULES: the form's owner module unless one was chosen.
    std::string Chosen_Module_Id();
    void set_Chosen_Module_Id(std::string_view module_id) { f_module_id = module_id; }

    // The save and delete of the whole object inside the framework's transaction: 0, or the
    // first failing step's error (the operation then rolls back).
    virtual int Save_Object() = 0;
    virtual int Delete_Object() = 0;

    O_EDIT* Id_Edit() const { return F_Id_Edit; }
    O_EDIT* USER_NAME_CTRL() const { return F_Name_Edit; }
    o_radiogroupbox* USER_TYPE() const { return F_USER_TYPE; }

    // The menu permissions opened for the object, one list per module; emptied by a new id, a
    // clear and a successful save.
    O_Main_Menu_Perm_list f_modules_main_menu_perm;

protected:
    // The key edit's id and caption, the letter of OBJ_TYPE and whether M and S show as Super
    // User.
    virtual const char* Key_Id() const = 0;
    virtual char Obj_Type() const = 0;
    virtual bool Is_Group_Form() const = 0;

    // The object's module settings of the chosen module take the radio type (unless the object
    // is an administrator) and are written: Save_Module_Security's answer.
    int Save_Module_Row(O_Security_Class& object);
    // The object's menu permission rows of the chosen module deleted when the radio is not
    // Normal User; with Normal User each opened module's permissions written. 0 or the first
    // failure.
    int Save_Menu_Perms(std::string_view id);
    // The object's permission rows of the chosen module (when not Normal User) and those of
    // every opened module deleted. 0 or the first failure.
    int Remove_Menu_Perms(std::string_view id);
    // The object with the form's session and company.
    void Prepare_Object(O_Security_Class& object);
    // The edited object made anew for a new id.
    virtual void Reset_Object() = 0;
    // The start of an id's validation: ok '1' and USER_TYPE enabled; when the id changed, the
    // object made anew and the opened permissions dropped. Whether a new, non-empty id is to
    // be loaded.
    bool Take_Typed_Id(T_Logic& ok);
    std::string Typed_Id() const;
    std::string Last_Id;

private:
    void FormSave(plat::Component* sender);
    void FormDelete(plat::Component* sender);

    std::string f_module_id;
    O_EDIT* F_Id_Edit = nullptr;             // owned as a component
    O_EDIT* F_Name_Edit = nullptr;           // owned as a component
    o_radiogroupbox* F_USER_TYPE = nullptr;  // owned as a component
};

}  // namespace qzv
