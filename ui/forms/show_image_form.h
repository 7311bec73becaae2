// The picture viewer: a modal form of 656 by 526 pixels, centred, whose picture control fills
// it and closes it when clicked.
#pragma once

#include "ui/forms/dictionary_form.h"

namespace qzv::plat {
class Picture;
}

namespace qzv {

class O_Image;

class To_Show_image : public O_Form {
protected:
    explicit To_Show_image(plat::Component* owner);

public:
    // IMAGE_CTRL over the client area, stretched.
    void Create() override;

    // The picture into IMAGE_CTRL.
    void Show_Picture(const plat::Picture& picture);

    O_Image* IMAGE_CTRL = nullptr;  // owned by the form
};

}  // namespace qzv
