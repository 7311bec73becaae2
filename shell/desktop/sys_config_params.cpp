// The system configuration form's parameters: the general parameters of all users with their
// controls (shown from and copied into the session's parameter list, then written in a fixed
// order), the images folder chosen through a file, and the mail and WhatsApp settings kept as
// parameters with their secrets coded.
#include <iterator>
#include <string>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/panel.h"
#include "shell/desktop/sys_config_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/labels_and_frames.h"

namespace qzv {

namespace {

// Handles the general parameters from a single table, whose rows tie a stored parameter to a
// control and a kind that decides how its value is shown and turned into text.
// Design_Param_Controls makes the controls from the table, and Show_Params fills them when the
// form starts. On a save Read_Params copies the controls into the session's parameter list and
// Write_Params stores that list, so the two must run in this order. A new parameter of an existing
// kind needs only a row.
enum class Config_Param_Kind { check, number, text, color };

struct Config_Param {
    // The key in the session's list and in the stored parameters. It may differ from the control's
    // name: S_FOCUS_COLOR is edited in EDIT_FOCUS_COLOR.
    const char* param;
    // Must be unique on the form, since the show and read steps find the control by this name
    // alone.
    const char* control;
    Config_Param_Kind kind;
    // One text, passed as both the Arabic and the Latin caption of check boxes and edits.
    const char* caption;
    // Used by the number kind only. SYS_BAREED_INTERVAL has 2, so a part of a minute can be
    // entered; the other numbers are whole.
    int decimals;
};

// In the order the save writes them.
constexpr Config_Param Config_Params[] = {
    {"_FORM_TRANS_LOG", "S_SAVE_FORM_TRANS_LOG", Config_Param_Kind::check,
     "Save Data Entry Changes", 0},
    {"_USE_OUTLOOK_MAIL", "S_USE_OUTLOOK_MAIL", Config_Param_Kind::check, "Use Outlook Mail", 0},
    {"S_USE_BAREED", "S_USE_BAREED", Config_Param_Kind::check, "Use Bareed", 0},
    {"SYS_BAREED_INTERVAL", "SYS_BAREED_INTERVAL", Config_Param_Kind::number,
     "Bareed Check Interval (Minutes)", 2},
    {"SYS_BAREED_LOAD_DAYS", "SYS_BAREED_LOAD_DAYS", Config_Param_Kind::number,
     "Bareed Prev Load Interval (Days)", 0},
    {"S_USE_CONCURENCY", "S_USE_CONCURENCY", Config_Param_Kind::check, "Use Data Concuency", 0},
    {"S_USE_CONSOLID_COMP", "S_USE_CONSOLID_COMP", Config_Param_Kind::check, "Use Consolid Comp.",
     0},
    {"_OLD_DATE_PREFIX", "_OLD_DATE_PREFIX", Config_Param_Kind::check,
     "Old date system prefix (3 digits)", 0},
    {"_SHOW_MENU_BUTTONS", "_SHOW_MENU_BUTTONS", Config_Param_Kind::check, "Show menu as buttons",
     0},
    {"_IMAGE2FILE", "_IMAGE2FILE", Config_Param_Kind::check, "Save images as files", 0},
    {"_IMAGE_PATH", "_IMAGE_PATH", Config_Param_Kind::text, "Images Path", 0},
    {"_ADD_SITE_FLD", "_ADD_SITE_FLD", Config_Param_Kind::check, "Save Site id with data", 0},
    {"_ASSIGN_FORM2TAB", "_ASSIGN_FORM2TAB", Config_Param_Kind::check,
     "Show Forms in separate sheets", 0},
    {"S_comp_logo_width", "_COMP_LOGO_WIDTH", Config_Param_Kind::number, "Comp. Logo width", 0},
    {"S_comp_logo_HEIGHT", "_COMP_LOGO_HEIGHT", Config_Param_Kind::number, "Comp. Logo Height", 0},
    {"S_FOCUS_COLOR", "EDIT_FOCUS_COLOR", Config_Param_Kind::color, "Edit Focus Color", 0},
    // The four on PASSWORD_PANEL.
    {"S_PASSWORD_LEN", "S_PASSWORD_LEN", Config_Param_Kind::number, "Min. Password Length", 0},
    {"S_PASSWORD_DAYS", "S_PASSWORD_DAYS", Config_Param_Kind::number, "Password validity days", 0},
    {"S_PASSWORD_COMPOUND", "S_PASSWORD_COMPOUND", Config_Param_Kind::check,
     "Compound password(Numbers - Letters)", 0},
    {"S_OLD_PASSWORD_TIMES", "S_OLD_PASSWORD_TIMES", Config_Param_Kind::number,
     "Rejected Old Password Times", 0},
};
// Index of S_PASSWORD_LEN, counted from 0. Rows from here to the end go on the password panel, so
// a row inserted before them must raise this number, and a general row must not be added at the
// end.
constexpr int First_Password_Param = 16;

}  // namespace

// Places the rows from top to bottom in table order, each kind moving the next position down by
// its own height: 22 for a check box, 24 for an edit, 44 for a colour frame.
void TSys_Config_form::Design_Param_Controls(plat::WinControl* params) {
    auto* panel = Make_Placed<plat::Panel>(params, "PASSWORD_PANEL", 370, 200, 360, 120);
    int top = 10;
    for (int i = 0; i < static_cast<int>(std::size(Config_Params)); ++i) {
        const Config_Param& p = Config_Params[i];
        const bool on_panel = i >= First_Password_Param;
        plat::WinControl* parent = on_panel ? static_cast<plat::WinControl*>(panel) : params;
        const int left = on_panel ? 5 : 10;
        // The panel counts from its own top edge, so the position starts anew at its first row.
        // Its rows then stand at 5, 29, 53 and 75 and end at 99, inside the height of 120.
        if (i == First_Password_Param) top = 5;
        switch (p.kind) {
            case Config_Param_Kind::check:
                Place_Check(parent, p.control, left, top, p.caption, p.caption);
                top += 22;
                break;
            case Config_Param_Kind::color:
                Place_Color_Frame(parent, p.control, left, top, p.caption);
                top += 44;
                break;
            case Config_Param_Kind::number:
            case Config_Param_Kind::text: {
                O_EDIT* edit = Place_Edit(parent, p.control, left, top, p.caption, p.caption);
                if (p.kind == Config_Param_Kind::number) {
                    edit->set_Data_Type(IS_NUMBER);
                    edit->set_Decimals(p.decimals);
                } else {
                    edit->set_SizeInChar(60);
                }
                top += 24;
                break;
            }
        }
    }
    // Works only after the loop has made the control, and needs the row of "_IMAGE_PATH" to stay a
    // text or number kind, because only those are placed as an O_EDIT with a user button.
    auto* images_path = dynamic_cast<O_EDIT*>(Control_Of("_IMAGE_PATH"));
    images_path->set_User_Button_Visible(true);
    images_path->set_User_Button_Click(
        [this](plat::Component* s) { IMAGE_PATHUser_Button_Click(s); });
}

void TSys_Config_form::IMAGE_PATHUser_Button_Click(plat::Component* sender) {
    (void)sender;
    O_Control* path = Control_Of("_IMAGE_PATH");
    plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
    dialog->Filter = "all|*.*";
    // Opens at the path in the control, even one not saved yet, and at the session's images folder
    // when the control is empty.
    dialog->InitialDir =
        Is_Empty_Text(path->AsText()) ? Get_Session_Images_Path(session_id()) : path->AsText();
    if (!dialog->Execute()) return;
    // The pictures are looked for below the path, so it is the folder of the file chosen.
    path->set_AsText(Add_Back_Slash(Get_File_Dir(dialog->FileName)));
}

void TSys_Config_form::Show_Params() {
    const o_main_sys_params& params = Get_Session_Main_Params(session_id());
    for (const Config_Param& p : Config_Params) {
        switch (p.kind) {
            case Config_Param_Kind::check:
                // Only the exact text "1" ticks the box; any other text, an empty one included,
                // shows it unticked.
                Check_Of(p.control)->set_Checked(params.get_param_text(p.param) == "1");
                break;
            case Config_Param_Kind::color:
                Frame_Of(p.control)->set_Color(params.get_param_int(p.param));
                break;
            case Config_Param_Kind::number:
            case Config_Param_Kind::text:
                Control_Of(p.control)->set_AsText(params.get_param_text(p.param));
                break;
        }
    }
}

// Changes the session's own list at once, before anything is stored. Save_Config loads the list
// again after the writes, so that it ends with the stored values.
void TSys_Config_form::Read_Params() {
    o_main_sys_params& params = Get_Session_Main_Params(session_id());
    for (const Config_Param& p : Config_Params) {
        switch (p.kind) {
            case Config_Param_Kind::check:
                // An unticked box is written as "0" and not left out, so switching a setting off
                // replaces an earlier "1".
                params.add_param_text(p.param, Check_Of(p.control)->Checked() ? "1" : "0");
                break;
            case Config_Param_Kind::color:
                // The colour is kept as a decimal number in text, 255 as "255", which Show_Params
                // reads back with get_param_int.
                params.add_param_text(p.param, std::to_string(Frame_Of(p.control)->Color_()));
                break;
            case Config_Param_Kind::number:
            case Config_Param_Kind::text:
                params.add_param_text(p.param, Control_Of(p.control)->AsText());
                break;
        }
    }
}

// Stores what the session's list holds and does not look at the controls, so Read_Params must have
// run before it.
void TSys_Config_form::Write_Params() {
    const std::string sid = session_id();
    const std::string comp = Get_Session_Comp_Id(sid);
    const o_main_sys_params& params = Get_Session_Main_Params(sid);
    int first_failure = 0;
    for (const Config_Param& p : Config_Params) {
        // The session's company id limits the values to that company, unlike the style save, which
        // passes "NO" in its place to reach all companies.
        const int r =
            Save_Param_Value(sid, "00", comp, params.get_param_text(p.param), p.param, "NO");
        // The loop goes on after a failure but keeps the first one: answers of 0, -5 and -7 leave
        // -5. An error number the session already carries is not replaced by it below.
        if (first_failure == 0) first_failure = r;
    }
    // A failed write fails the save: the process form rolls back on the session's error.
    if (first_failure != 0 && Get_Session_Error_No(sid) == 0)
        Set_Session_Error_No(sid, first_failure);
}

}  // namespace qzv
