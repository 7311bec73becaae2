// The location chooser, the location password dialog and the connection step.
#include "shell/desktop/location_dialogs.h"

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "dictionary/system_table_utils.h"
#include "platform/gui/keys.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/password_policy.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/list_boxes.h"

namespace qzv {

namespace {

// Settles which data folder a desktop run works in, before Init_Module runs. Connect_Data_Location
// goes through the sources in a fixed order: the command line, a location guarded by a password, a
// single location, and last the chooser. Two modal forms serve it through Choose_Location and
// Ask_Location_Password, which build the form for the session, show it and hand the picked record
// back in the row argument. Each form keeps its outcome in a flag that is true only after an
// accepted choice, so closing it in another way counts as no choice.
constexpr int Location_Tries_Limit = 3;
// The run has no usable connection: "DATABASE IS NOT OPENED".
constexpr int No_Connection = -1050;

}  // namespace

// ---- The chooser

TChoose_Location_Form::TChoose_Location_Form(plat::Component* owner) : O_Form(owner) {}

void TChoose_Location_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "Choose_Location_Form", 360, 250, "اختيار الموقع", "Choose Location");
    F_LOC_LIST = plat::Make<O_ListBox>(this);
    F_LOC_LIST->set_Name("LOC_LIST");
    F_LOC_LIST->set_Parent(this);
    F_LOC_LIST->SetBounds(10, 10, 340, 190);
    // A double click runs the same handler as the OK button, so the folder test applies to both.
    F_LOC_LIST->set_OnDblClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    Place_Dialog_Button(this, "OK_Btn", 60, 215, "موافق", "OK")
        ->set_OnClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    Place_Dialog_Button(this, "O_UserBtn1", 200, 215, "إلغاء", "Cancel")
        ->set_OnClick([this](plat::Component* sender) { O_UserBtn1Click(sender); });
    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
}

// Fills LOC_LIST one for one and in the order of F_Loc_List_Flds, because OK_BtnClick uses the
// list position as an index into that vector.
void TChoose_Location_Form::FormStart(plat::Component* sender) {
    (void)sender;
    OK_Close = Logic_False;
    Selected_Flds.reset();
    F_Loc_List_Flds = Location_Entries(session_id());
    for (const T_Location_Entry& entry : F_Loc_List_Flds)
        F_LOC_LIST->Add_Item(entry.AName, entry.LName, entry.Folder, entry.Folder);
    // The first entry is preselected so that Enter works at once; an empty list has no item 0 to
    // select.
    if (!F_Loc_List_Flds.empty()) F_LOC_LIST->set_Selected_Item(0);
}

void TChoose_Location_Form::OK_BtnClick(plat::Component* sender) {
    (void)sender;
    // The entries can run out while the form is open, since an entry with an invalid folder is
    // dropped. OK then does nothing, and Cancel still closes the form.
    if (F_Loc_List_Flds.empty()) return;
    int index = F_LOC_LIST->Selected_Item();
    // A missing or outdated selection falls back to the first entry: with 3 entries, both -1 and 3
    // become 0. Index 0 exists because the empty case has already returned.
    if (index < 0 || index >= static_cast<int>(F_Loc_List_Flds.size())) index = 0;
    T_Location_Entry& entry = F_Loc_List_Flds[static_cast<size_t>(index)];
    if (!Is_Location_Folder(entry.Folder)) {
        Show_Message_Box(Language(), "مسار خاطئ", "Invalid Path", 0);
        // Both lists must lose the same position to stay aligned: dropping index 1 of 3 moves the
        // old entry 2 to 1 in each. The reference entry points into the vector and must not be
        // used after the erase. The form stays open for another pick.
        F_LOC_LIST->Delete_Item(index);
        F_Loc_List_Flds.erase(F_Loc_List_Flds.begin() + index);
        return;
    }
    Main_Loc_Path = entry.Folder;
    OK_Close = Logic_True;
    // The record is moved out of its list entry; Choose_Location takes it from Selected_Flds once
    // the form has closed.
    Selected_Flds = std::move(entry.Row);
    Close();
}

void TChoose_Location_Form::O_UserBtn1Click(plat::Component* sender) {
    (void)sender;
    OK_Close = Logic_False;
    Close();
}

void TChoose_Location_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                         plat::Shift_State shift) {
    if (key == plat::vk::enter) {
        // Enter is used up here: the key is cleared and the base form does not get it.
        key = 0;
        OK_BtnClick(sender);
        return;
    }
    O_Form::KeysHandling(sender, key, shift);
}

int Choose_Location(std::string_view session_id, O_Flds& row, bool& shown) {
    auto form = Make_Session_Dialog<TChoose_Location_Form>(session_id);
    form->Main_Loc_Path = Get_Session_Path(session_id);
    // The form is started before it is shown, because the number of entries, known only after
    // FormStart, decides whether to show it at all.
    form->Start_Form(form.get());
    // With 0 or 1 entries no window appears and shown is false; with 2 it appears and shown is
    // true. Both cases can end in -1, and Connect_Data_Location tells them apart by this flag.
    shown = form->F_Loc_List_Flds.size() >= 2;
    if (!shown) return -1;
    form->Show_Form(Logic_False, Logic_True);
    if (form->OK_Close != Logic_True || !form->Selected_Flds) return -1;
    row.Assign(*form->Selected_Flds);
    return 0;
}

// ---- The location password

TLoc_Password_Form::TLoc_Password_Form(plat::Component* owner) : O_Form(owner) {}

void TLoc_Password_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "Loc_Password_Form", 360, 150, "كلمة سر الموقع", "Location Password");
    F_SYS_CUST_ID =
        Place_Dialog_Edit(this, "SYS_CUST_ID", 10, "رقم العميل", "Customer ID", CONTROL_IS_EDITED);
    F_SYS_CUST_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { SYS_CUST_IDValidate(sender, ok); });
    F_PASSWORD =
        Place_Dialog_Edit(this, "PASSWORD", 42, "كلمة السر", "Password", CONTROL_IS_PASSWORD);
    F_PASSWORD->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { PASSWORDValidate(sender, ok); });
    F_CUST_NAME = Place_Dialog_Edit(this, "CUST_NAME", 74, "الاسم", "Name", CONTROL_IS_DISPLAYED);
    F_OK_BTN = Place_Dialog_Button(this, "OK_BTN", 60, 110, "موافق (F2)", "Accept (F2)");
    F_OK_BTN->set_OnClick([this](plat::Component* sender) { OK_BTNClick(sender); });
    Place_Dialog_Button(this, "Canel_Btn", 200, 110, "إلغاء", "Cancel")
        ->set_OnClick([this](plat::Component* sender) { Canel_BtnClick(sender); });
    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
}

// Clears the result, the tries, the hash and the row, so that nothing typed in an earlier showing
// counts in this one.
void TLoc_Password_Form::FormStart(plat::Component* sender) {
    (void)sender;
    is_Valid = Logic_False;
    Tray_Times = 0;
    F_Cust_Pass.clear();
    Loc_Flds.clear_data();
}

// Looks up the typed id and keeps what the later steps need: the stored hash for Check_Password
// and the whole row for Ask_Location_Password.
int TLoc_Password_Form::Check_Location() {
    O_Flds row;
    const int r = Read_Location_Row(session_id(), F_SYS_CUST_ID->AsText(), row);
    Show_Error_Msg(Language(), r);
    if (r != 0) return r;
    F_Cust_Pass = row.get_text("PATH_PASS");
    F_CUST_NAME->set_AsText(
        Trim_Text(row.get_text("PATH_ANAME") + " " + row.get_text("PATH_LNAME")));
    Loc_Flds.Assign(row);
    return 0;
}

int TLoc_Password_Form::Check_Password() {
    const int r = Verify_Loc_Password(F_Cust_Pass, F_PASSWORD->AsText());
    is_Valid = Bool_To_Logic(r == 0);
    if (r != 0) {
        ++Tray_Times;
        Show_Error_Msg(Language(), r);
        // Tries are counted from 1, so the third wrong password closes the form; is_Valid is
        // already false by then and the caller gets -1.
        if (Tray_Times >= Location_Tries_Limit) Close();
        return r;
    }
    Set_Session_Path_Id(session_id(), Trim_Text(F_SYS_CUST_ID->AsText()));
    Close();
    return 0;
}

void TLoc_Password_Form::SYS_CUST_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Bool_To_Logic(Check_Location() == 0);
}

void TLoc_Password_Form::PASSWORDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // While no location row is held, the && stops before Check_Password, so the field is refused
    // without using up a try.
    ok = Bool_To_Logic(Loc_Flds.count() > 0 && Check_Password() == 0);
}

void TLoc_Password_Form::OK_BTNClick(plat::Component* sender) {
    (void)sender;
    // The location is read again so that the hash belongs to the id now in the field; if that
    // fails, the password is not tried.
    if (Check_Location() == 0) Check_Password();
}

void TLoc_Password_Form::Canel_BtnClick(plat::Component* sender) {
    (void)sender;
    is_Valid = Logic_False;
    Close();
}

void TLoc_Password_Form::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                      plat::Shift_State shift) {
    if (!Key_Presses_Button(key, plat::vk::F(2), F_OK_BTN))
        O_Form::KeysHandling(sender, key, shift);
}

int Ask_Location_Password(std::string_view session_id, O_Flds& row) {
    auto form = Make_Session_Dialog<TLoc_Password_Form>(session_id);
    form->Show_Form(Logic_True, Logic_True);
    if (form->is_Valid != Logic_True) return -1;
    row.Assign(form->Loc_Flds);
    return 0;
}

// ---- The connection step

int Connect_Data_Location(std::string_view session_id) {
    // A folder given on the command line wins over everything else and is stored with a closing
    // backslash; none of the checks below run.
    if (const std::string folder = Command_Line_Path(); !Is_Empty_Text(folder)) {
        Set_Session_Path(session_id, Add_Back_Slash(folder));
        return 0;
    }
    const O_DB_Info* loc = Get_Loc_DB_Info();
    // The order matters: loc is tested before it is dereferenced, and the table is looked for only
    // when the local connection data is complete.
    if (!loc || DB_Data_Is_Incomplete(loc->db_data()) == Logic_True ||
        Table_Exist(session_id, "S_LOC_TBL") != 0)
        return Check_Session_DB_Data(session_id);
    O_Flds row;
    // Zero means yes here: some location has a password, so neither the single location nor the
    // chooser is tried, and a cancelled dialog ends the step with -1.
    if (Has_Loc_Path_Passwords(session_id) == 0) {
        if (Ask_Location_Password(session_id, row) != 0) return -1;
        return Use_Location(session_id, row, Logic_True);
    }
    if (Read_Single_Location(session_id, row) != 0) {
        bool shown = false;
        if (Choose_Location(session_id, row, shown) != 0) {
            // The chooser was on screen and gave no record, so the user's refusal stands and no
            // other folder is tried.
            if (shown) return -1;
            // Nothing to choose from: the run stays in its folder when that can connect.
            return Check_Session_DB_Data(session_id) == 0 ? 0 : No_Connection;
        }
    }
    return Use_Location(session_id, row, Logic_False);
}

}  // namespace qzv
