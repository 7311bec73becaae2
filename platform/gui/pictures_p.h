// Private: the image a picture holds, for the layer's own use (window icons).
#pragma once
#include <QImage>

#include "platform/gui/pictures.h"

namespace qzv::plat {

const QImage& Picture_Image(const Picture& picture);

}  // namespace qzv::plat
