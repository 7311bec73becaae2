// What the data security forms share: the grid of S_USER_ACCESS_TBL rows (one code of one
// dictionary per user, a group's rows under "G_" + group id), the titles that follow the
// dictionary's security type (DATA_SEC_TYPE 1: the listed codes are the only ones allowed;
// anything else: they are refused), the save that writes every row again, the reload of the
// signed-in user's secured codes after a save that concerns him, and the company, module and
// dictionary choosers of the two forms that pick the dictionary.
#pragma once

#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_ComboBox;
class O_Column;
class O_EDIT;
class O_Flds;
class O_Grid;

inline constexpr std::string_view User_Access_Table = "S_USER_ACCESS_TBL";

// The owner id of a group's rows: "G_" followed by the group id.
std::string Group_Owner_Id(std::string_view group_id);
// The dictionary's security type; 0 for an unknown dictionary.
int Dict_Security_Type(std::string_view session_id, std::string_view dict_id);
// "مستخدمين مسموح لهم فقط بإستخدام البيانات" / "Users Can only Access Data" for type 1, else
// "مستخدمين غير مسموح لهم إستخدام البيانات" / "Users Can not Access Data".
void Assign_Users_Access_Title(O_Text& text, int sec_type);
// The signed-in user's secured codes of the dictionary read again; the dictionary joins
// User_Dict_Security when it is not there yet. Nothing for an unknown dictionary.
void Reload_Own_Secured_Codes(std::string_view session_id, std::string_view dict_id);

class TData_Security_Form : public O_PForm {
protected:
    explicit TData_Security_Form(plat::Component* owner);

public:
    // A system form without control attributes, internal mail or form security.
    void Create() override;

    O_Grid* Access_Grid() const { return F_Access_Grid; }

    // Every non-empty row marked changed, so that the save writes all rows again.
    void Mark_Rows_Changed();
    // The rows written (Mark_Rows_Changed first when asked): the grid save's answer.
    int Save_Access_Grid(bool all_rows);
    // Reload_Own_Secured_Codes after the rows were written; should the process roll back, the
    // codes are read again as they stand.
    void Reload_Own_Codes(std::string_view dict_id);

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // The grid on S_USER_ACCESS_TBL with a row counter, the code column stored in the field
    // and its name column (not stored), placed at the rectangle.
    O_Grid* Place_Access_Grid(const char* id, int left, int top, int width, int height);
    O_Column* Add_Code_Column(const char* id, std::string_view field, std::string_view a_caption,
                              std::string_view l_caption);
    O_Column* Add_Name_Column(const char* id, const char* code_id, std::string_view a_caption,
                              std::string_view l_caption);

private:
    O_Grid* F_Access_Grid = nullptr;  // owned as a component
};

// The form that picks a company, a module and one of the module's dictionaries, then edits the
// access rows of the chosen dictionary.
class TDict_Choice_Security_Form : public TData_Security_Form {
protected:
    explicit TDict_Choice_Security_Form(plat::Component* owner);

public:
    // The dictionary the form was opened for (or empty) and the one last chosen.
    std::string f_current_dict_id;
    std::string f_last_dict_id;

    O_ComboBox* COMP_LIST() const { return F_COMP_LIST; }
    O_ComboBox* MODULE_LIST() const { return F_MODULE_LIST; }
    O_ComboBox* DICT_NAME() const { return F_DICT_NAME; }

    // The chosen company (the session's when none), module and dictionary.
    std::string Chosen_Comp_Id();
    std::string Chosen_Dict_Id() const;

    // COMP_LIST from S_Master_Comp_Tbl, MODULE_LIST the owner module alone when opened for a
    // dictionary, else the installed modules; each disabled below two items and set to the
    // session's company and the owner module; then DICT_NAME listed.
    void Fill_Choosers();
    // DICT_NAME: only the dictionary the form was opened for (disabled), else the visible basic
    // and voucher dictionaries of the owner module that have a table; f_last_dict_id chosen
    // when it is offered, else the first item.
    void List_Dicts();
    // DICT_NAME's validation: the choice remembered in f_last_dict_id; the chosen dictionary
    // applied when it changed.
    void Dict_NameValidate(O_Control* sender, T_Logic& ok);
    void Dict_NameChangeValue(plat::Component* sender);
    // The chosen dictionary applied (Apply_Dict) when it differs from the one applied last.
    void Apply_Chosen_Dict();
    // The saved fields of each row: MODULE_ID the owner module and ACCESS_TYPE the chosen
    // dictionary's security type as a number.
    void Add_Saved_Flds(O_Flds& flds);
    // Every row written again; a list that concerns the signed-in user reloads his secured
    // codes of the dictionary at once. The save's answer.
    int Save_Rows(bool concerns_signed_in_user);

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // The form's name and size, its properties component "DICT_DATA_SECURITY_FORM" on
    // S_USER_ACCESS_TBL (captioned "Users Can not Access Data", cleared after the process) and
    // COMP_LIST, MODULE_LIST and DICT_NAME at the form's top. Answers the properties component
    // for the form's hooks.
    O_PFrmProp* Place_Choice_Design(const char* name, int height);
    // What the form does with a newly chosen dictionary.
    virtual void Apply_Dict(const std::string& dict_id) = 0;
    std::string f_applied_dict_id;

private:
    O_ComboBox* F_COMP_LIST = nullptr;    // owned as a component
    O_ComboBox* F_MODULE_LIST = nullptr;  // owned as a component
    O_ComboBox* F_DICT_NAME = nullptr;    // owned as a component
};

}  // namespace qzv
