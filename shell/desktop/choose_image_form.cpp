// The picture chooser: its controls, the loading of the chosen file and the two ways callers
// use it (a bitmap, an icon).
#include "shell/desktop/choose_image_form.h"

#include "core/basic_sessions.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/dialog_controls.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/image_control.h"
#include "ui/controls/panels.h"
#include "ui/controls/pictures.h"

namespace qzv {

namespace {

constexpr int Chooser_Width = 360;
constexpr int Chooser_Height = 330;
constexpr int Buttons_Top = 295;

// The picture kind of the format the bytes showed.
t_stream_Type Kind_Of_Format(plat::Image_Format format) {
    switch (format) {
        case plat::Image_Format::bitmap:
            return stBmp;
        case plat::Image_Format::jpeg:
            return stjpg;
        case plat::Image_Format::png:
            return stPng;
        case plat::Image_Format::gif:
            return stGif;
        case plat::Image_Format::icon:
            return stico;
        case plat::Image_Format::none:
            // An unrecognised format becomes stAny, which neither caller below puts in its allowed
            // set, so it is refused.
            break;
    }
    return stAny;
}

// The chooser made for the session in the language, started, with the allowed kinds, showing
// the picture given.
plat::Owned<To_choose_image_Form> Open_Chooser(std::string_view session_id, T_Language language,
                                               t_stream_Type_set allowed, t_stream_Type result,
                                               const plat::Bitmap& shown) {
    plat::Owned<To_choose_image_Form> form{plat::Make<To_choose_image_Form>(nullptr)};
    // The form must survive its own closing: the callers read F_data_ok and the picture from it
    // afterwards, and the returned owner frees it.
    form->set_release_On_Close(false);
    form->set_session_id(session_id);
    form->Start_Form(form.get());
    form->set_Language(language);
    form->f_images_set = allowed;
    form->f_result_image_type = result;
    T_Picture picture;
    if (!shown.Empty()) picture.Assign_Bitmap(shown);
    picture.set_Image_Type(stBmp);
    // The current picture goes straight into the image control, not through Show_Loaded, so
    // F_data_ok stays false and a user who just closes the form has chosen nothing.
    form->ICON_IMAGE()->set_Picture(picture);
    form->Show_Form_Mode(Logic_True, Logic_False);
    return form;
}

}  // namespace

To_choose_image_Form::To_choose_image_Form(plat::Component* owner) : O_Form(owner) {
    set_System_Form(Logic_True);
}

void To_choose_image_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "O_CHOOSE_IMAGE_FORM", Chooser_Width, Chooser_Height, "Image", "Image");

    F_Load_Btn = Place_Dialog_Button(this, "Load_Btn", 10, Buttons_Top, "Lo&ad From Disk",
                                     "Lo&ad From Disk");
    F_Load_Btn->set_Visible(false);
    F_Clear_Btn = Place_Dialog_Button(this, "Clear_Btn", 130, Buttons_Top, "&مسح", "Clear&");
    F_Clear_Btn->set_OnClick([this](plat::Component* sender) { Clear_BtnClick(sender); });
    F_OK_Btn = Place_Dialog_Button(this, "OK_Btn", 250, Buttons_Top, "م&وافق", "&OK");
    F_OK_Btn->set_OnClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    // OK stays off until Show_Loaded has a picture.
    F_OK_Btn->set_Enabled(false);

    F_Image_Panel = plat::Make<O_Panel>(this);
    F_Image_Panel->set_Name("Image_Panel");
    F_Image_Panel->set_Parent(this);
    // The panel fills the width less 10 on each side (10 + 340 = 350 of 360) and ends at 250,
    // above the file name edit at 260.
    F_Image_Panel->SetBounds(10, 10, 340, 240);
    F_ICON_IMAGE = plat::Make<O_Image>(this);
    F_ICON_IMAGE->set_Name("ICON_IMAGE");
    F_ICON_IMAGE->set_Parent(F_Image_Panel);
    F_ICON_IMAGE->SetBounds(10, 10, 320, 220);
    F_ICON_IMAGE->set_ID("ICON_IMAGE");
    F_ICON_IMAGE->set_Center(true);
    F_ICON_IMAGE->set_Stretch(true);

    F_FULL_FILE_NAME = Place_Dialog_Edit(this, "FULL_FILE_NAME", 260, "ملف التحميل",
                                         "Loaded file name", CONTROL_IS_EDITED);
    F_FULL_FILE_NAME->set_SizeInChar(255);
    F_FULL_FILE_NAME->set_User_Button_Visible(true);
    F_FULL_FILE_NAME->set_User_Button_Click(
        [this](plat::Component* sender) { FULL_FILE_NAMEUser_Button_Click(sender); });
    // Stands at the same height as the file name edit, which works because it is kept hidden; it
    // only carries the extension from Load_Image_File to FILE_EXT_CTRLChange.
    F_FILE_EXT_CTRL =
        Place_Dialog_Edit(this, "FILE_EXT_CTRL", 260, "إمتداد ملف", "file Ext", CONTROL_IS_EDITED);
    F_FILE_EXT_CTRL->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);

    F_OpenDialog = plat::Make<plat::Open_Dialog>(this);
    F_OpenDialog->DefaultExt = "JPG";
}

void To_choose_image_Form::Clear_Flags() {
    F_data_ok = Logic_False;
    F_ICON_IMAGE->set_Picture(T_Picture());
}

void To_choose_image_Form::FULL_FILE_NAMEUser_Button_Click(plat::Component* sender) {
    (void)sender;
    // Taken back before the dialog opens, since Load_Image_File doesn't reset them when it refuses
    // a file. After a cancelled dialog OK therefore stays off until a file loads.
    F_data_ok = Logic_False;
    F_OK_Btn->set_Enabled(false);
    F_OpenDialog->Filter = "all|*.*";
    F_OpenDialog->InitialDir = Get_Session_Path(session_id());
    if (F_OpenDialog->Execute()) Load_Image_File(F_OpenDialog->FileName);
}

// A file passes two tests, first by its extension and then by its bytes, since a file can carry a
// wrong ending. With only stico allowed, a PNG file renamed to end in ico passes the first, but
// its bytes give stPng and the second refuses it.
T_Logic To_choose_image_Form::Load_Image_File(std::string_view file_name) {
    F_ICON_IMAGE->set_Picture(T_Picture());
    F_FULL_FILE_NAME->set_AsText(file_name);
    F_FILE_EXT_CTRL->set_AsText(Upper_Text(Get_File_Ext(file_name)));
    // Called by hand, as Create sets no change handler on the hidden edit.
    FILE_EXT_CTRLChange(F_FILE_EXT_CTRL);
    if (!f_images_set.Has(Text_To_Stream_Type(F_FILE_EXT_CTRL->AsText()))) {
        Refuse_File();
        return Logic_False;
    }
    T_Picture loaded;
    // The load is tried first, as the format is that of the picture just read.
    if (!loaded.Load_From_File(std::string(file_name)) ||
        !f_images_set.Has(Kind_Of_Format(loaded.Format()))) {
        Refuse_File();
        return Logic_False;
    }
    Show_Loaded(loaded, loaded.Format() == plat::Image_Format::jpeg ? stjpg : stBmp);
    return Logic_True;
}

void To_choose_image_Form::Show_Loaded(const plat::Picture& picture, t_stream_Type kind) {
    T_Picture shown;
    // Assigns only the plat::Picture part, so a JPEG is kept as loaded. The other kinds (icon,
    // PNG, GIF, bitmap) are turned into a bitmap and marked stBmp by the caller's choice of kind.
    if (kind == stjpg)
        static_cast<plat::Picture&>(shown) = picture;
    else
        shown.Assign_Bitmap(picture.To_Bitmap());
    shown.set_Image_Type(kind);
    F_ICON_IMAGE->set_Picture(shown);
    F_data_ok = Logic_True;
    F_OK_Btn->set_Enabled(true);
}

void To_choose_image_Form::Refuse_File() {
    Show_Info_Msg(Language(), "نوع الملف خطأ", "Wrong file type");
}

void To_choose_image_Form::Clear_BtnClick(plat::Component* sender) {
    (void)sender;
    F_FULL_FILE_NAME->set_AsText("");
    F_ICON_IMAGE->set_Picture(T_Picture());
}

void To_choose_image_Form::OK_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_data_ok == Logic_True) Close();
}

void To_choose_image_Form::FILE_EXT_CTRLChange(plat::Component* sender) {
    (void)sender;
    const std::string ext = F_FILE_EXT_CTRL->AsText();
    F_Clear_Btn->set_Enabled(Is_Empty_Text(ext) || Is_Image_File_Name(ext));
}

int Choose_Bitmap_Image(std::string_view session_id, T_Language language, plat::Bitmap& bitmap) {
    plat::Owned<To_choose_image_Form> form =
        Open_Chooser(session_id, language, {stico, stBmp, stGif, stjpg, stPng}, stBmp, bitmap);
    if (form->F_data_ok != Logic_True) return -1179;
    // To_Bitmap also converts a JPEG that was kept in its own format, so the caller gets a bitmap
    // whatever file was chosen.
    bitmap = form->ICON_IMAGE()->Picture().To_Bitmap();
    return 0;
}

int Choose_Icon_Image(std::string_view session_id, T_Language language, plat::Picture& icon) {
    plat::Owned<To_choose_image_Form> form =
        Open_Chooser(session_id, language, {stico}, stico, icon.To_Bitmap());
    if (form->F_data_ok != Logic_True) return -1179;
    // The chooser holds a loaded icon file as a bitmap, so it has to be turned back into an icon
    // here.
    Bitmap_To_Icon(form->ICON_IMAGE()->Picture().To_Bitmap(), icon);
    return 0;
}

}  // namespace qzv
