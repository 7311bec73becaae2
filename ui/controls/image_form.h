// The picture viewer: a modal form that shows one picture.
#pragma once

#include <string_view>

#include "platform/gui/pictures.h"

namespace qzv {

// Shows the picture modally in the viewer (To_Show_image), 656 by 526 pixels or, when they are
// positive, of the width and height asked for. Answers 0 (also when there is no desktop to show
// it on).
int Show_Image_Form(std::string_view session_id, const plat::Picture& picture, int width,
                    int height);

}  // namespace qzv
