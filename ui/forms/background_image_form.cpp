// The background image chooser form and the root forms' popup entry that opens it.
#include "ui/forms/background_image_form.h"

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/scroll_box.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/image_control.h"
#include "ui/controls/panels.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Lets an operator pick or remove the picture behind a form and stores it as a file named by
// session and form name. Choose_Background_Image sets the session, language and form name, then
// shows the form modally, and the start handler displays the stored picture. Load and Clear change
// only the preview, f_file_name and F_Image_Cleared; the disk is touched when OK runs Save_Image.
// The outcome goes back through f_ok_save, answered as 0 or -1, and the root form reloads its
// background only on 0.
O_UserBtn* Make_Image_Button(TO_background_Image_Form* form, const char* name, int left,
                             const char* a_caption, const char* l_caption,
                             plat::Notify_Event on_click) {
    auto* button = Place_Control<O_UserBtn>(form, name, left, 8, 120, 26);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

// The file's spelling on disk, whatever the case of its letters; the name itself when absent.
std::string existing_spelling(const std::string& file_name) {
    const std::string found = Find_File_Ignore_Case(file_name);
    return found.empty() ? file_name : found;
}

}  // namespace

TO_background_Image_Form::TO_background_Image_Form(plat::Component* owner) : O_Form(owner) {}

TO_background_Image_Form::~TO_background_Image_Form() = default;

void TO_background_Image_Form::Create() {
    O_Form::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

void TO_background_Image_Form::Design() {
    O_Form::Design();
    set_Name("O_background_Image_Form");
    set_ClientWidth(560);
    set_ClientHeight(440);
    set_Position(plat::Form_Position::screen_center);
    O_IFFrmProp1 = plat::Make<O_IFFrmProp>(this);
    O_IFFrmProp1->set_Name("O_IFFrmProp1");
    O_IFFrmProp1->set_Parent(this);
    O_IFFrmProp1->Caption().Assign("Image", "Image");
    // The opener reads the outcome after the closing and frees the form.
    O_IFFrmProp1->set_release_On_Close(false);
    O_IFFrmProp1->OnStartForm = [this](plat::Component* s) { O_IFFrmProp1StartForm(s); };
    O_IFFrmProp1->OnClear = [this](plat::Component* s) { O_IFFrmProp1Clear(s); };

    // Each button is 120 wide with a gap of 8, so the left edges step by 128: 8, 136, 264.
    Load_Btn = Make_Image_Button(this, "Load_Btn", 8, " تحميل من القرص", "Lo&ad From Disk",
                                 [this](plat::Component* s) { Load_BtnClick(s); });
    Clear_Btn = Make_Image_Button(this, "Clear_Btn", 136, "&مسح", "Clear&",
                                  [this](plat::Component* s) { Clear_BtnClick(s); });
    OK_Btn = Make_Image_Button(this, "OK_Btn", 264, "م&وافق", "&OK",
                               [this](plat::Component* s) { OK_BtnClick(s); });
    FOR_ALL =
        Place_Data_Control<O_CHECKBOX>(this, "FOR_ALL", 40, 200, "لكل المستخدمين", "For All Users");
    IMAGE_PANEL = Place_Control<O_Panel>(this, "IMAGE_PANEL", 8, 68, 544, 364);
    Image_Box = Place_Control<plat::Scroll_Box>(IMAGE_PANEL, "Image_Box", 0, 0, 544, 364);
    Image_Box->set_Align(plat::Align::client);
    FORM_IMAGE = Place_Control<O_Image>(Image_Box, "FORM_IMAGE", 0, 0, 544, 364);
    FORM_IMAGE->set_Saved2Disk(false);
    Open_Dialog = plat::Make<plat::Open_Dialog>(this);
    Open_Dialog->DefaultExt = "bmp";
    // Labels and masks alternate between the bars: the label "bmp,JPG" carries two masks joined by
    // a semicolon, the other two labels one each.
    Open_Dialog->Filter = "bmp,JPG|*.BMP;*.JPG|JPEG|*.JPEG|JPG|*.JPG";
    OnShow = [this](plat::Component* s) { FormShow(s); };
}

void TO_background_Image_Form::O_IFFrmProp1StartForm(plat::Component*) {
    if (Current_User().Is_Admin() != Logic_True) FOR_ALL->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // Both searches ignore letter case and answer an empty text when there is no file, so the
    // tests below need no separate existence check. The path found is not put in f_file_name: OK
    // without Load or Clear copies nothing.
    const std::string user_file =
        Find_File_Ignore_Case(Get_User_Background_File_Name(session_id(), f_form_name));
    const std::string comp_file =
        Find_File_Ignore_Case(Get_Comp_Background_File_Name(session_id(), f_form_name));
    if (!user_file.empty()) {
        FOR_ALL->set_AsLogic(Logic_False);
        Show_Image_File(user_file);
    } else if (!comp_file.empty()) {
        FOR_ALL->set_AsLogic(Logic_True);
        Show_Image_File(comp_file);
    }
}

void TO_background_Image_Form::O_IFFrmProp1Clear(plat::Component*) {
    FORM_IMAGE->Picture().Clear();
    FORM_IMAGE->Picture_Changed();
    f_ok_save = Logic_False;
    F_Image_Cleared = Logic_False;
}

void TO_background_Image_Form::Load_BtnClick(plat::Component*) {
    Open_Dialog->InitialDir = Get_Session_Path(session_id());
    // A cancelled dialog changes nothing, so after Clear the mark still stands and OK still
    // deletes.
    if (!Open_Dialog->Execute()) return;
    f_file_name = Open_Dialog->FileName;
    Show_Image_File(f_file_name);
}

void TO_background_Image_Form::Clear_BtnClick(plat::Component*) {
    // This is only a mark; Save_Image does the deleting. It outranks a file loaded earlier, whose
    // name stays in f_file_name: Load, Clear, OK deletes.
    F_Image_Cleared = Logic_True;
    FORM_IMAGE->Picture().Clear();
    FORM_IMAGE->Picture_Changed();
}

void TO_background_Image_Form::OK_BtnClick(plat::Component*) {
    // Saving comes before closing because the opener reads f_ok_save once the modal showing ends.
    // The form closes even when nothing was saved.
    Save_Image();
    Close();
}

void TO_background_Image_Form::FormShow(plat::Component*) { F_Image_Cleared = Logic_False; }

void TO_background_Image_Form::Show_Image_File(std::string_view file_name) {
    T_Picture& picture = FORM_IMAGE->Picture();
    // Emptied before the existence test, so a missing file does not leave the previous picture on
    // view.
    picture.Clear();
    if (Is_File_Exist(file_name) == Logic_True) {
        // The bytes decide how the picture is read; the extension only names its kind.
        picture.Load_From_File(std::string(file_name));
        const std::string ext = Upper_Text(Get_File_Ext(file_name));
        picture.set_Image_Type(ext == "JPEG" || ext == "JPG" || ext == "GIF" ? stjpg : stBmp);
        // The ranges follow the picture's own size, so that one of 1000 by 800 can be scrolled
        // through the box of 544 by 364.
        Image_Box->set_Range(plat::Scroll_Kind::horizontal, picture.Width());
        Image_Box->set_Range(plat::Scroll_Kind::vertical, picture.Height());
    }
    FORM_IMAGE->Picture_Changed();
    // This also takes back an earlier Clear: Clear, Load, OK copies the new file instead of only
    // deleting the stored one.
    F_Image_Cleared = Logic_False;
}

std::string TO_background_Image_Form::target_file() {
    // FOR_ALL is ticked at start whenever only the company's picture exists; it counts for
    // administrators only, so that no other user replaces the company's picture.
    return FOR_ALL->AsLogic() == Logic_True && Current_User().Is_Admin() == Logic_True
               ? Get_Comp_Background_File_Name(session_id(), f_form_name)
               : Get_User_Background_File_Name(session_id(), f_form_name);
}

void TO_background_Image_Form::Save_Image() {
    const std::string target = target_file();
    if (F_Image_Cleared == Logic_True) {
        Delete_Disk_File(existing_spelling(target));
        f_ok_save = Logic_True;
        return;
    }
    // Tested before the deletion below, so OK with no file chosen, or with one that has since
    // gone, keeps the stored picture and leaves f_ok_save as it was.
    if (Is_Empty_Text(f_file_name) || Is_File_Exist(f_file_name) != Logic_True) return;
    // The old file goes under its spelling on disk: where letter case matters, a stored "a.jpg"
    // would otherwise remain beside a new "A.jpg".
    Delete_Disk_File(existing_spelling(target));
    try {
        if (Copy_Disk_File(f_file_name, target) == Logic_True) f_ok_save = Logic_True;
    } catch (const File_Error& error) {
        // A copy error ends here as a message; f_ok_save is not set, so the opener gets -1.
        Show_Info_Msg(Language(), error.what(), error.what());
    }
}

int Choose_Background_Image(std::string_view session_id, std::string_view form_name,
                            T_Language language) {
    plat::Owned<TO_background_Image_Form> chooser(plat::Make<TO_background_Image_Form>(nullptr));
    // Session and form name must be set before Show_Form, because the start handler builds the
    // picture file names from them.
    chooser->set_session_id(session_id);
    chooser->set_Language(language);
    chooser->f_form_name = std::string(form_name);
    chooser->Show_Form(Logic_True, Logic_True);
    return chooser->f_ok_save == Logic_True ? 0 : -1;
}

// ---- The root forms' entry --------------------------------------------------------------------

void o_preForm::Add_Background_Image_Menu() {
    Add_Popup_Menu_secured(
        "BACKGROUND_IMAGE", "S_MENU_BACKGROUND_FORM_IMAGE",
        [this](plat::Component* s) { Choose_Background(s); }, nullptr, Logic_True,
        "Background Image", "صورة الخلفية");
    if (APopupMenu() != nullptr) APopupMenu()->set_Language(Language());
}

void o_preForm::Choose_Background(plat::Component*) {
    // On -1 the present background stays and no redraw is asked for.
    if (Choose_Background_Image(session_id(), Name(), Language()) != 0) return;
    Load_Background();
    Invalidate();
}

}  // namespace qzv
