// The bonus adjustment process forms: one class over a table of members (add a bonus, modify
// its amount, stop it, remove it). Each loads a list of distributors from the first worksheet of
// a spreadsheet into its in-memory rows, shows them in a grid as a preview and applies the loaded
// rows to the chosen month's bonus rows, at once ("Save with loading") or with the process
// button "Save Data".
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_adjustments.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_Data_Table;
class O_Date_EDIT;
class O_Grid;
class O_Month_EDIT;
class O_UserBtn;
struct T_Form_Class;

struct T_Bonus_Adjust_Member {
    const char* Class_Name;
    const char* Form_Id;
    const char* ACaption;
    const char* LCaption;
    T_Bonus_Adjust_Kind Kind;
};

// Every member, in menu order.
std::span<const T_Bonus_Adjust_Member> Bonus_Adjust_Members();

class TP_DS_DISTR_BONUS_ADJUST : public O_PForm {
public:
    TP_DS_DISTR_BONUS_ADJUST(plat::Component* owner, const T_Bonus_Adjust_Member& member);
    ~TP_DS_DISTR_BONUS_ADJUST() override;

    void Design() override;

    const T_Bonus_Adjust_Member& Member() const { return f_member; }
    // "Load From Excel": the file chosen in the dialog loaded; a cancelled dialog does nothing.
    void Load_Click(plat::Component* sender);
    // The workbook read into the loaded rows and cleaned; then previewed in the grid, or, with
    // SAVE_WITH_LOADING, applied in a transaction of its own. 0 or the failing code.
    int Load_File(std::string_view file_name);
    // The loaded rows applied (the process, or a load with SAVE_WITH_LOADING): 0 or the failing
    // code; distributors unknown to the system are listed in a message. A committed apply
    // empties the loaded rows, so a second press applies nothing again.
    int Apply_Loaded();
    // The loaded rows (they outlive a clear of the form).
    O_Data_Table& Loaded() const { return *f_rows; }

    O_UserBtn* o_button1 = nullptr;  // owned as components
    O_Grid* DATA_GRID = nullptr;
    O_CHECKBOX* SAVE_WITH_LOADING = nullptr;
    O_Month_EDIT* BONUS_MONTH = nullptr;
    O_ComboBox* BONUS_TYPE = nullptr;
    O_Date_EDIT* EXP_DATE = nullptr;  // the add form only

private:
    const T_Bonus_Adjust_Member& f_member;
    std::unique_ptr<O_Data_Table> f_rows;
};

// The form class of the member of that class name, made with its member.
T_Form_Class Bonus_Adjust_Form_Class(std::string_view class_name);

}  // namespace qzv
