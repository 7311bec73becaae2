// The background image chooser: picks from a file the background picture a form shows, for
// the signed-in user or (administrators) for all users of the company. The picture is stored
// as the file's bytes under the ".jpg" name the forms look for; Clear followed by OK deletes
// the stored picture.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_IFFrmProp;
class O_Image;
class O_Panel;
class O_UserBtn;
namespace plat {
class Open_Dialog;
class Scroll_Box;
}  // namespace plat

class TO_background_Image_Form : public O_Form {
protected:
    explicit TO_background_Image_Form(plat::Component* owner);

public:
    ~TO_background_Image_Form() override;

    // A system form without control attributes, internal mail or form security.
    void Create() override;
    // The buttons, the picture in its scroll box on IMAGE_PANEL, FOR_ALL and the open dialog.
    void Design() override;

    // FOR_ALL only for administrators; the user's picture when there is one (FOR_ALL cleared),
    // else the company's (FOR_ALL ticked), else none.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // The picture emptied, neither saved nor cleared.
    void O_IFFrmProp1Clear(plat::Component* sender);
    // The open dialog, in the working folder: the chosen file is kept and shown.
    void Load_BtnClick(plat::Component* sender);
    // The picture emptied and marked cleared.
    void Clear_BtnClick(plat::Component* sender);
    // Save_Image, then the form closes.
    void OK_BtnClick(plat::Component* sender);
    void FormShow(plat::Component* sender);

    // The picture of the file (decoded by its content), typed JPEG for ".JPEG", ".JPG" and
    // ".GIF", else bitmap; empty when the file does not exist. The cleared mark is reset.
    void Show_Image_File(std::string_view file_name);
    // The target is the company's picture with FOR_ALL ticked by an administrator, else the
    // user's. After Clear it
    // is deleted; else a chosen existing file replaces it byte for byte. Either sets f_ok_save.
    void Save_Image();

    std::string f_form_name;
    std::string f_file_name;
    T_Logic f_ok_save = Logic_False;
    T_Logic F_Image_Cleared = Logic_False;

    O_UserBtn* Load_Btn = nullptr;  // the controls are owned by the form
    O_UserBtn* Clear_Btn = nullptr;
    O_UserBtn* OK_Btn = nullptr;
    O_Panel* IMAGE_PANEL = nullptr;
    plat::Scroll_Box* Image_Box = nullptr;
    O_Image* FORM_IMAGE = nullptr;
    O_CHECKBOX* FOR_ALL = nullptr;
    plat::Open_Dialog* Open_Dialog = nullptr;
    O_IFFrmProp* O_IFFrmProp1 = nullptr;

private:
    std::string target_file();
};

// Shows the chooser for the form name modally: 0 when a picture was saved (or deleted), else -1.
int Choose_Background_Image(std::string_view session_id, std::string_view form_name,
                            T_Language language);

}  // namespace qzv
