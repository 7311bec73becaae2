// The picture viewer window.
#include "ui/controls/image_form.h"

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"

namespace qzv {

int Show_Image_Form(std::string_view /*session_id*/, const plat::Picture& picture, int width,
                    int height) {
    if (plat::Application::Instance() == nullptr) return 0;
    plat::Owned<plat::Form> form(plat::Make<plat::Form>(nullptr));
    form->set_Name("Image_Form");
    form->set_Position(plat::Form_Position::screen_center);
    form->set_ClientWidth(width > 0 ? width : picture.Width());
    form->set_ClientHeight(height > 0 ? height : picture.Height());
    auto* image = plat::Make<plat::Image>(form.get());
    image->set_Name("Image");
    image->set_Parent(form.get());
    image->set_Align(plat::Align::client);
    image->set_Stretch(true);
    image->set_Picture(picture);
    form->ShowModal();
    return 0;
}

}  // namespace qzv
