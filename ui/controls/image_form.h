// The picture viewer: a plain modal window that shows one picture.
#pragma once

#include <string_view>

#include "platform/gui/pictures.h"

namespace qzv {

// Shows the picture modally, at its natural size, or stretched to the width and height when
// they are positive. Answers 0 (also when there is no desktop to show it on).
int Show_Image_Form(std::string_view session_id, const plat::Picture& picture, int width,
                    int height);

}  // namespace qzv
