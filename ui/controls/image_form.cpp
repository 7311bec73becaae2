// The picture viewer window.
#include "ui/controls/image_form.h"

#include "platform/gui/application.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/show_image_form.h"

namespace qzv {

// Opens the viewer for one picture. The session's form is started, sized, given the picture and
// only then shown, because showing it is modal; without an application object nothing is opened.
int Show_Image_Form(std::string_view session_id, const plat::Picture& picture, int width,
                    int height) {
    if (plat::Application::Instance() == nullptr) return 0;
    auto form = Make_Session_Dialog<To_Show_image>(session_id);
    form->Start_Form(form.get());
    if (width > 0) form->set_ClientWidth(width);
    if (height > 0) form->set_ClientHeight(height);
    form->Show_Picture(picture);
    form->Show_Form(Logic_False, Logic_True);
    return 0;
}

}  // namespace qzv
