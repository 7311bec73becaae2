// What the user form and the group form share: the data-entry form on S_USER_TBL with the key
// edit, USER_NAME_CTRL and the user-type radio group USER_TYPE ("A" Administrator, "C" Super
// User, "N" Normal User, "I" Data Entry, "O" Output User), the chosen module, the menu
// permissions opened per module, the refusal of a higher user by an operator who is no
// administrator, and the module row and permission rows a save writes.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/permissions.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/form_layout.h"

namespace qzv {

class O_CHECKBOX;
class O_Column;
class O_ComboBox;
class O_EDIT;
class O_Grid;
class O_Security_Class;
class O_UserBtn;
class Text_Lines;
class o_radiogroupbox;

// The radio index of a stored letter: A 0, C 1, N 2, I 3, O 4, any other 2; the group form also
// shows M and S as Super User (1).
int User_Letter_Radio_Index(std::string_view letter, bool group_form);
// The radio index of a type: administrator 0, module-company super user 1, data entry 3,
// output user 4, any other 2.
int User_Type_Radio_Index(T_User_Type type);

// A control of the user or group form, named, placed and captioned; the save handlers write
// what it holds, so it is no field of the framework's own save.
template <class T>
T* Place_Security_Control(O_Form* form, const char* id, int left, int top, int width, int height,
                          std::string_view a_caption, std::string_view l_caption) {
    T* control = Place_Control<T>(form, id, left, top, width, height);
    control->set_ID(id);
    control->Caption().Assign(a_caption, l_caption);
    control->set_Saved2Table(Logic_False);
    return control;
}

// The drop-down's items: their stored values and their captions in each language; the first
// one chosen.
void Set_Choice_Items(O_ComboBox& combo, const Text_Lines& values, const Text_Lines& arabic,
                      const Text_Lines& latin);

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

    // ---- Module choice, shared controls, buttons and the membership grid
public:
    O_ComboBox* MODULES() const { return F_MODULES; }
    o_radiogroupbox* START_LANG() const { return F_START_LANG; }
    O_CHECKBOX* HAS_CONFIG_CHECK() const { return F_HAS_CONFIG_CHECK; }
    O_EDIT* SITE_ID() const { return F_SITE_ID; }
    O_CHECKBOX* SITE_IS_PREFIX() const { return F_SITE_IS_PREFIX; }
    O_UserBtn* User_Perm_Btn() const { return F_User_Perm_Btn; }
    O_UserBtn* Advanced_Btn() const { return F_Advanced_Btn; }
    // The groups of a user, or the members of a group: the code column (GROUP_ID or USER_ID,
    // saved) and the name column (GROUP_NAME or USER_NAME, shown only).
    O_Grid* USER_GRID() const { return F_USER_GRID; }

    // What the permission and configuration buttons open, called with the form when its id is
    // not empty. The permission button opens Fire_Permission unless replaced; the configuration
    // button nothing until its form is seated.
    std::function<void(TSecurity_Object_Form&)> On_Permission;
    std::function<void(TSecurity_Object_Form&)> On_Configuration;
    // The permission form for the typed id and the chosen module, shown modally: the edited
    // permissions stay in the opened lists until the save writes them.
    void Fire_Permission();

    // MODULES filled with the modules in use in this run ("00", modules unknown to the session
    // and consolidation modules left out), else the form's owner module alone; the first one
    // chosen, the list disabled with one item or none.
    void Fill_Modules();
    // A changed MODULES: the chosen module taken and the object shown for it.
    void ModulesValidate(O_Control* sender, T_Logic& ok);
    // The module taken as the chosen one; when it changed, the object shown for it.
    void Choose_Module(std::string_view module_id);
    // The object's settings of the chosen module (made and read when missing) take the radio
    // type, so that each module visited keeps the type given to it until the save.
    void USER_TYPEValidate(O_Control* sender, T_Logic& ok);
    // A changed type: the permission button open for the types that take menu permissions
    // (Normal User in the user form, every type but Administrator in the group form), and
    // HAS_CONFIG_CHECK ticked exactly for an Administrator.
    void User_Type_Changed();
    // HAS_CONFIG_CHECK ticked or not, and Advanced_Btn enabled with it: a value put from code
    // does not run the box's change handler.
    void Put_Has_Config(bool on);
    // SITE_IS_PREFIX ticked or not, and SITE_ID enabled with it (its text kept, so that a loaded
    // object's site is saved back as it was).
    void Put_Site_Is_Prefix(bool on);
    // START_LANG's value: '1' Latin, '0' Arabic.
    T_Language Start_Language() const;
    // The grid's code cell: the code must name an existing group (user form) or user (group
    // form), and no other row may hold it (-1130); the name cell shows its name.
    void Member_Id_Valid(O_Column* col, int row, T_Logic& ok);
    // The grid filled with the memberships of the typed id, names shown; emptied for a new id.
    void Load_Members();

protected:
    // The controls above placed and wired (security_form_controls.cpp).
    void Create_Shared_Controls();
    // At start: the site controls hidden without work sites, MODULES filled, the type entries
    // restricted.
    void Start_Shared_Controls();
    void Create_Members_Grid();
    // The object shown again after the chosen module changed.
    virtual void Module_Changed() = 0;
    // The user or group being edited.
    virtual O_Security_Class& Edited_Object() = 0;
    // The memberships written with the record; 0 or the grid's failure.
    int Save_Members();
    // Every row of the grid taken as new, so that the save writes again the memberships that
    // were deleted with the object's rights.
    void Renew_Members();

private:
    O_ComboBox* F_MODULES = nullptr;           // owned as a component
    o_radiogroupbox* F_START_LANG = nullptr;   // owned as a component
    O_CHECKBOX* F_HAS_CONFIG_CHECK = nullptr;  // owned as a component
    O_EDIT* F_SITE_ID = nullptr;               // owned as a component
    O_CHECKBOX* F_SITE_IS_PREFIX = nullptr;    // owned as a component
    O_UserBtn* F_User_Perm_Btn = nullptr;      // owned as a component
    O_UserBtn* F_Advanced_Btn = nullptr;       // owned as a component
    O_Grid* F_USER_GRID = nullptr;             // owned as a component
};

}  // namespace qzv
