// The picture chooser: a small modal form that loads one picture file from the disk. It serves
// the menu pictures (any picture kind, handed back as a bitmap) and the program's icon (icon
// files only). OK closes it only after a picture was loaded; closing it otherwise leaves the
// caller's picture untouched.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/canvas.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_EDIT;
class O_Image;
class O_Panel;
class O_UserBtn;
namespace plat {
class Open_Dialog;
class Picture;
}  // namespace plat

class To_choose_image_Form : public O_Form {
protected:
    explicit To_choose_image_Form(plat::Component* owner);

public:
    // Caption "Image", centred; the buttons, the picture in its panel, the file name edit with
    // its user button, the hidden extension edit and the open-file dialog.
    void Create() override;

    // ---- Handlers.
    // No picture loaded, OK disabled; the dialog (every file, from the working folder) asks
    // for a file, which Load_Image_File then takes.
    void FULL_FILE_NAMEUser_Button_Click(plat::Component* sender);
    // The file name and the picture cleared; whether a picture was loaded stays.
    void Clear_BtnClick(plat::Component* sender);
    // Closes only when a picture was loaded.
    void OK_BtnClick(plat::Component* sender);
    // Clear is enabled when the extension is blank or names a picture kind.
    void FILE_EXT_CTRLChange(plat::Component* sender);

    // The chosen file: the picture cleared, the file name shown and the kind taken from the
    // extension of the file's own name (a dot in a folder name does not count). A kind outside
    // the allowed set, or content whose format (found from its bytes) is not allowed or cannot
    // be decoded, shows "Wrong file type" and loads nothing; else the picture is loaded, OK is
    // enabled and '1' answered.
    T_Logic Load_Image_File(std::string_view file_name);
    // No picture loaded and the picture cleared.
    void Clear_Flags();

    // ---- Fields.
    T_Logic F_data_ok = Logic_False;
    t_stream_Type_set f_images_set;
    t_stream_Type f_result_image_type = stBmp;

    // ---- Components.
    O_UserBtn* Load_Btn() const { return F_Load_Btn; }
    O_UserBtn* Clear_Btn() const { return F_Clear_Btn; }
    O_UserBtn* OK_Btn() const { return F_OK_Btn; }
    O_Image* ICON_IMAGE() const { return F_ICON_IMAGE; }
    O_EDIT* FULL_FILE_NAME() const { return F_FULL_FILE_NAME; }
    O_EDIT* FILE_EXT_CTRL() const { return F_FILE_EXT_CTRL; }
    plat::Open_Dialog* OpenDialog() const { return F_OpenDialog; }

private:
    // The picture shown, repainted; OK enabled with '1'.
    void Show_Loaded(const plat::Picture& picture, t_stream_Type kind);
    void Refuse_File();

    O_UserBtn* F_Load_Btn = nullptr;            // owned as a component
    O_UserBtn* F_Clear_Btn = nullptr;           // owned as a component
    O_UserBtn* F_OK_Btn = nullptr;              // owned as a component
    O_Panel* F_Image_Panel = nullptr;           // owned as a component
    O_Image* F_ICON_IMAGE = nullptr;            // owned as a component
    O_EDIT* F_FULL_FILE_NAME = nullptr;         // owned as a component
    O_EDIT* F_FILE_EXT_CTRL = nullptr;          // owned as a component
    plat::Open_Dialog* F_OpenDialog = nullptr;  // owned as a component
};

// Lets the user replace the bitmap (any picture kind): 0 when a picture was chosen (the bitmap
// then holds it), -1179 when not.
int Choose_Bitmap_Image(std::string_view session_id, T_Language language, plat::Bitmap& bitmap);
// The same for an icon, icon files only; the chosen picture becomes the icon with its
// transparent colour left clear.
int Choose_Icon_Image(std::string_view session_id, T_Language language, plat::Picture& icon);

}  // namespace qzv
