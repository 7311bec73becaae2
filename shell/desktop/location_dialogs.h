// The data location of a desktop run: the location chooser, the location password dialog and
// the connection step that Init runs first (argument 1, the local database's S_LOC_TBL, a
// password when some location has one, the single matching location, else the chooser).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_records.h"
#include "shell/data_location.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_EDIT;
class O_ListBox;
class O_UserBtn;

// "Choose Location": LOC_LIST with "Current Site" first and the other locations; OK (also a
// double click and Enter) takes the selected entry when its folder is a location folder, else
// says "Invalid Path" and drops the entry; Cancel closes without a choice.
class TChoose_Location_Form : public O_Form {
protected:
    explicit TChoose_Location_Form(plat::Component* owner);

public:
    void Create() override;

    void OK_BtnClick(plat::Component* sender);
    void O_UserBtn1Click(plat::Component* sender);
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    O_ListBox* LOC_LIST() const { return F_LOC_LIST; }
    std::vector<T_Location_Entry> F_Loc_List_Flds;  // one per list entry
    std::string Main_Loc_Path;
    T_Logic OK_Close = Logic_False;
    std::unique_ptr<O_Flds> Selected_Flds;

private:
    void FormStart(plat::Component* sender);

    O_ListBox* F_LOC_LIST = nullptr;  // owned as a component
};

// The location password: SYS_CUST_ID ("Customer ID") names the location (-1082 blank, -1089
// unknown), PASSWORD is verified against its stored hash (-1084 counts a try; the third closes);
// a good password sets the session's path id and closes; F2 presses OK.
class TLoc_Password_Form : public O_Form {
protected:
    explicit TLoc_Password_Form(plat::Component* owner);

public:
    void Create() override;

    void SYS_CUST_IDValidate(O_Control* sender, T_Logic& ok);
    void PASSWORDValidate(O_Control* sender, T_Logic& ok);
    void OK_BTNClick(plat::Component* sender);
    void Canel_BtnClick(plat::Component* sender);
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    O_EDIT* SYS_CUST_ID() const { return F_SYS_CUST_ID; }
    O_EDIT* PASSWORD() const { return F_PASSWORD; }
    O_EDIT* CUST_NAME() const { return F_CUST_NAME; }
    int Tray_Times = 0;
    O_Flds Loc_Flds;
    T_Logic is_Valid = Logic_False;

private:
    void FormStart(plat::Component* sender);
    // The typed location's row: 0, or its error shown.
    int Check_Location();
    // The typed password against the location's: 0 or -1084.
    int Check_Password();

    std::string F_Cust_Pass;          // the stored hash of the typed location
    O_EDIT* F_SYS_CUST_ID = nullptr;  // owned as a component
    O_EDIT* F_PASSWORD = nullptr;     // owned as a component
    O_EDIT* F_CUST_NAME = nullptr;    // owned as a component
    O_UserBtn* F_OK_BTN = nullptr;    // owned as a component
};

// The chooser in the session: shown modally only with two entries or more (`shown` tells);
// 0 with the chosen record, else -1.
int Choose_Location(std::string_view session_id, O_Flds& row, bool& shown);
// The password dialog in the current language: 0 with the location's row, else -1.
int Ask_Location_Password(std::string_view session_id, O_Flds& row);

// The connection step: 0 when the run can go on. Argument 1 becomes the working folder and
// nothing is read. Without a complete local connection or without S_LOC_TBL only the
// session's system connection is checked (-1 when incomplete). A location with a password asks
// for it; otherwise the single location of this folder, else the chooser, is used. When the
// chooser has nothing to offer, the run goes on in this folder if its system connection is
// complete, else -1050 says why it cannot.
int Connect_Data_Location(std::string_view session_id);

}  // namespace qzv
