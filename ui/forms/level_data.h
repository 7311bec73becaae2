// The level-data dialog of a levelled code: from a code edit's code it shows the father code,
// the code's own part at its level and the level, and builds the code back from them. The
// dialog's values are held here (Father_Id, Id_In_Level, Level) and shown by its controls
// FATHER_ID, ID_IN_LEVEL and LEVEL.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_CustomControl;
class O_EDIT;
class O_Format;
class O_Num_EDIT;
class O_UserBtn;

class TLevel_Data : public O_Form {
protected:
    explicit TLevel_Data(plat::Component* owner);

public:
    ~TLevel_Data() override;

    // The father, the part in the level, the level, the hidden DETAILED box and the buttons.
    void Create() override;

    // The calling code edit (not owned; forgotten when it goes).
    O_CustomControl* F_Parent_Ctrl() const { return f_parent_ctrl; }
    void set_Parent_Ctrl(O_CustomControl* control);

    // Level L of the edit's code (at least 2), the father as the code cut to level L - 1, and
    // the code's own part at level L.
    void Copy_Ctrl2Form();
    // The size of Id_In_Level: the width of the level Level, 20 outside the format's levels.
    void Prepare_Level_Id();
    // The father's significant text, the separator, Id_In_Level and the rest of the format's
    // empty code, into the calling edit.
    void Copy_Form2Ctrl();
    // A father at the deepest level or below: -1108; else Level follows it and Id_In_Level is
    // prepared and cleared; 0.
    int Valid_Father_Id();
    // A level above the format's levels: -1108; else Id_In_Level is prepared; 0.
    int Valid_Level();
    // The condition of the father's search: summary codes at the level above Level.
    std::string Father_Search_Filter() const;

    // The values into the controls and back.
    void Show_Values();
    void Read_Values();
    // A changed father code: a summary code of the dictionary's table (when it has one), then
    // Valid_Father_Id; 0 or the error.
    int Valid_Father_Code();
    // When the father code validates, the calling edit receives the code and the dialog closes.
    void OK_BtnClick(plat::Component* sender);
    // The father emptied, so that its check holds nothing; the dialog closes.
    void Cancel_BtnClick(plat::Component* sender);

    O_EDIT* FATHER_ID = nullptr;  // owned by the form
    O_EDIT* ID_IN_LEVEL = nullptr;
    O_Num_EDIT* LEVEL = nullptr;
    O_CHECKBOX* DETAILED = nullptr;
    O_UserBtn* OK_Btn = nullptr;
    O_UserBtn* Cancel_Btn = nullptr;

    std::string Father_Id;
    std::string Id_In_Level;
    int Level = 0;
    int Id_In_Level_Size = 20;

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_Format& format() const;

    O_CustomControl* f_parent_ctrl = nullptr;  // not owned
};

// The dialog for a code edit: made, given the edit, filled from the edit, shown modally and
// freed.
void Show_Level_Data(O_CustomControl& control);

}  // namespace qzv
