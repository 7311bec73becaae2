// The picture viewer form.
#include "ui/forms/show_image_form.h"

#include "ui/controls/image_control.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

To_Show_image::To_Show_image(plat::Component* owner) : O_Form(owner) {}

void To_Show_image::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "Image_Form", 656, 526, "", "");
    Place_Form_Properties(this, "DS_TOUCH_ORDER_BTN_FORM");
    IMAGE_CTRL = plat::Make<O_Image>(this);
    IMAGE_CTRL->set_Name("IMAGE_CTRL");
    IMAGE_CTRL->set_Parent(this);
    IMAGE_CTRL->set_Align(plat::Align::client);
    IMAGE_CTRL->set_Stretch(true);
    IMAGE_CTRL->OnClick = [this](plat::Component*) { Close(); };
}

void To_Show_image::Show_Picture(const plat::Picture& picture) {
    T_Picture shown;
    static_cast<plat::Picture&>(shown) = picture;
    // Drawn as it is over the whole control, whatever kind of picture it is.
    shown.set_Image_Type(stjpg);
    IMAGE_CTRL->set_PictureType(imDBase);
    IMAGE_CTRL->set_Picture(shown);
}

}  // namespace qzv
