// The gateway settings: their file, the one object of the program and the form that edits them.
#include "shell/desktop/sms_config.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/os_helpers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/ini_files.h"
#include "data/message_boxes.h"
#include "data/text_files.h"
#include "shell/desktop/dialog_controls.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// Loads, edits and saves the web gateway's settings for short messages. One O_SMS object serves
// the whole program; the form fills it from the session's file at start, shows its contents in
// edits, a check box and a grid, and on saving collects the controls back into it before writing.
// Reading turns parameter sections into sortable text keys, while writing numbers the parameters
// afresh from their place in the list. Errors travel back as a number, with 0 for success, and
// decide whether the form closes.
constexpr const char* Params_Col = "PARAMS";

// A number written with leading zeros to three characters.
std::string Zero_Padded(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", number);
    return text;
}

}  // namespace

// ---- The settings

void O_SMS::Clear() {
    // The save handler relies on this before it adds the grid's rows, since Add appends and old
    // parameters would otherwise stay in front of the new ones.
    F_URL.clear();
    F_Message_Param_Name.clear();
    F_Message_Encoded = Logic_False;
    F_To_Param_Name.clear();
    F_Params.clear();
}

int O_SMS::Load_From_Ini(std::string_view session_id) {
    return Load_From_File(SMS_File_Name(session_id));
}

int O_SMS::Load_From_File(std::string_view file_name) {
    // Parameters are appended further down, so a second load without this would list them twice.
    F_Params.clear();
    const O_Ini_File file(file_name);
    // Each parameter is keyed by its ORDER and its section's place, so that sorting the keys
    // as text puts the parameters in ORDER and keeps the file's order between equal ones.
    std::vector<std::string> keyed;
    for (int i = 0; i < file.Sections().count(); ++i) {
        const O_Ini_Section& section = *file.Sections().Get_Item(i);
        if (section.Name() == "MAIN") {
            // Several [MAIN] sections overwrite one another, so the last one read wins.
            F_URL = section.ReadString("URL", "");
            F_Message_Param_Name = section.ReadString("MSG_PARAM_NAME", "");
            F_Message_Encoded = section.ReadLogic("MSG_ENCODED", Logic_False);
            F_To_Param_Name = section.ReadString("TO_PARAM_NAME", "");
        } else if (section.Name().find("PARAM_") != std::string::npos) {
            const std::string data = section.ReadString("DATA", "");
            // A section without DATA gives no key, yet its place still counts in i; that leaves
            // gaps between places but does not change the order.
            if (data.empty()) continue;
            // With ORDER=2 in the section at place 3 and DATA=a;b the entry is "002_003;a;b". The
            // place differs for each section, so it settles equal ORDER values before the data is
            // compared.
            keyed.push_back(Zero_Padded(section.ReadInteger("ORDER", 0)) + "_" + Zero_Padded(i) +
                            ";" + data);
        }
    }
    std::sort(keyed.begin(), keyed.end());
    for (const std::string& entry : keyed) {
        // The key holds no semicolon, so the first one found is the separator and later ones stay
        // in the data: "002_003;a;b" gives back "a;b". Data that is blank after trimming is
        // dropped here.
        std::string text = Trim_Text(std::string_view(entry).substr(entry.find(';') + 1));
        if (!text.empty()) F_Params.push_back(std::move(text));
    }
    return 0;
}

std::vector<std::string> O_SMS::File_Lines() const {
    // The section and key names must match those Load_From_File looks for, or a saved value would
    // not be read back.
    std::vector<std::string> lines = {
        "[MAIN]",
        "URL=" + F_URL,
        "MSG_PARAM_NAME=" + F_Message_Param_Name,
        std::string("MSG_ENCODED=") + (F_Message_Encoded == Logic_True ? "1" : "0"),
        "TO_PARAM_NAME=" + F_To_Param_Name,
        ""};
    for (std::size_t n = 0; n < F_Params.size(); ++n) {
        // Section names count from 1 and ORDER from 0, so the first parameter is written as
        // [PARAM_1] with ORDER=0. The loader sorts by ORDER and uses the number in the name for
        // nothing.
        lines.push_back("[PARAM_" + std::to_string(n + 1) + "]");
        lines.push_back("DATA=" + F_Params[n]);
        lines.push_back("ORDER=" + std::to_string(n));
        lines.emplace_back();
    }
    return lines;
}

int O_SMS::Save2Ini(std::string_view session_id) const {
    return Save_To_File(SMS_File_Name(session_id));
}

int O_SMS::Save_To_File(std::string_view file_name) const {
    Text_Lines lines;
    for (const std::string& line : File_Lines()) lines.add(line);
    // The result goes back unchanged, so the form can turn it into a message.
    return Replace_Text_File(file_name, lines, false);
}

O_SMS& SMS_Settings() {
    // Made at the first call and shared by all callers, whatever their session; the form therefore
    // loads the session's file before it shows anything.
    static O_SMS settings;
    return settings;
}

// Loading, saving and the error message all take the path from here, so they name the same file
// for the same session.
std::string SMS_File_Name(std::string_view session_id) {
    return Add_Back_Slash(Get_Session_Path(session_id)) + "INI/QZVSMS.CFG";
}

// ---- The form

TO_SMS_Config_Form::TO_SMS_Config_Form(plat::Component* owner) : O_Form(owner) {
    set_System_Form(Logic_True);
}

void TO_SMS_Config_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "O_SMS_CONFIG_FORM", 460, 420, "إعدادات الرسائل القصيرة",
                     "SMS Configuration");
    F_URL = Place_Dialog_Edit(this, "URL", 10, "URL", "URL", CONTROL_IS_EDITED);
    F_Message_Param_Name = Place_Dialog_Edit(this, "MESSAGE_PARAM_NAME", 42, "Msg Param",
                                             "Msg Param", CONTROL_IS_EDITED);
    F_Number_Param_Name = Place_Dialog_Edit(this, "NUMBER_PARAM_NAME", 74, "Number Param",
                                            "Number Param", CONTROL_IS_EDITED);
    F_URL->set_SizeInChar(200);
    F_Message_Param_Name->set_SizeInChar(100);
    F_Number_Param_Name->set_SizeInChar(100);
    F_Msg_Encoded =
        Place_Data_Control<O_CHECKBOX>(this, "MSG_ENCODED", 106, 200, "Msg Encoded", "Msg Encoded");
    // The three edits share one handler, which switches the keyboard before typing and refuses
    // nothing.
    for (O_EDIT* edit : {F_URL, F_Message_Param_Name, F_Number_Param_Name})
        edit->set_OnPreValidate(
            [this](O_Control* sender, T_Logic& ok) { PreValidLatin(sender, ok); });

    F_Params_Grid = Place_Control<O_Grid>(this, "PARAMS_GRID", 16, 138, 428, 230);
    F_Params_Grid->set_ID("PARAMS_GRID");
    plat::Make<O_Counter_Column>(this)->set_Parent(F_Params_Grid);
    O_Column* params = F_Params_Grid->Add_column(Params_Col, IS_EDIT);
    params->Caption().Assign("SMS Parameters", "SMS Parameters");
    params->set_Col_Width(380);
    // The column's event has other arguments than an edit's, so this adapts it; a null sender is
    // fine because PreValidLatin does not use it.
    params->On_PreValid = [this](O_Column*, int, T_Logic& ok) { PreValidLatin(nullptr, ok); };

    F_SAVE_BTB = Place_Dialog_Button(this, "SAVE_BTB", 180, 380, "&حفظ", "S&ave");
    F_SAVE_BTB->set_OnClick([this](plat::Component* sender) { SAVE_BTBClick(sender); });
    OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
}

void TO_SMS_Config_Form::PreValidLatin(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // Entry is allowed in each case; the only effect is the keyboard change, made just for a
    // right-to-left form.
    ok = Logic_True;
    // The values are Latin text whatever the form's direction.
    if (Right_To_Left()) Set_Lang_Keyboard(LATIN);
}

void TO_SMS_Config_Form::FormStart(plat::Component* sender) {
    (void)sender;
    O_SMS& sms = SMS_Settings();
    // Reading the file again at each start replaces parameters left in the shared object by an
    // earlier save that failed.
    sms.Load_From_Ini(session_id());
    F_URL->set_AsText(sms.F_URL);
    F_Message_Param_Name->set_AsText(sms.F_Message_Param_Name);
    F_Msg_Encoded->set_AsLogic(sms.F_Message_Encoded);
    F_Number_Param_Name->set_AsText(sms.F_To_Param_Name);
    // Old rows go first, so that starting the form again does not add the parameters below the
    // previous ones.
    F_Params_Grid->Delete_Rows_data();
    for (const std::string& param : sms.Params())
        F_Params_Grid->Set_astext(Params_Col, F_Params_Grid->Get_New_Row(), param);
    // The spare row lets the user type a new parameter at once; left empty, it is skipped on
    // saving.
    F_Params_Grid->Get_New_Row();
}

void TO_SMS_Config_Form::SAVE_BTBClick(plat::Component* sender) {
    (void)sender;
    O_SMS& sms = SMS_Settings();
    // The shared object is changed before the file is written, so after a failed write it already
    // holds the new values while the file may not.
    sms.Clear();
    sms.F_URL = F_URL->AsText();
    sms.F_Message_Param_Name = F_Message_Param_Name->AsText();
    sms.F_Message_Encoded = F_Msg_Encoded->AsLogic();
    sms.F_To_Param_Name = F_Number_Param_Name->AsText();
    // Grid rows count from 1, and the row order becomes the sending order. Rows "a", empty, "b"
    // are saved as two parameters with ORDER 0 and 1.
    for (int row = 1; row <= F_Params_Grid->Row_Count(); ++row) {
        const std::string text = F_Params_Grid->Get_astext(Params_Col, row);
        if (!Is_Empty_Text(text)) sms.Add(text);
    }
    const int result = sms.Save2Ini(session_id());
    if (result != 0) {
        // A settings file that was not written is reported, and the form keeps the settings.
        const std::string reason = SMS_File_Name(session_id()) + ": " +
                                   std::error_code(result, std::generic_category()).message();
        Show_Error_Msg_Text(Language(), result, reason, reason);
        // Leaving before Close keeps the typed values on screen for another try.
        return;
    }
    Close();
}

void Open_SMS_Config_Form(std::string_view session_id) {
    // The owning pointer must outlive the modal call below; it frees the form when this function
    // returns.
    plat::Owned<TO_SMS_Config_Form> form = Make_Session_Dialog<TO_SMS_Config_Form>(session_id);
    form->Start_Form(form.get());
    form->Show_Form_Mode(Logic_True, Logic_False);
}

}  // namespace qzv
