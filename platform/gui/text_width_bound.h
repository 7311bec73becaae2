// Upper bounds of text widths in one font, cheap enough to take over many thousands of texts:
// each character's widest advance (alone, mirrored, and in each joining form) and the widening
// each pair of neighbours adds, all measured once through the full shaping and kept. A text's
// bound is never below Canvas::Text_Width and equals it when no neighbours narrow each other,
// so the widest of many texts is found by measuring exactly only those whose bound could win.
#pragma once

#include <memory>
#include <string_view>

#include "platform/gui/fonts.h"

namespace qzv::plat {

class Text_Width_Bound {
public:
    Text_Width_Bound();
    ~Text_Width_Bound();
    Text_Width_Bound(const Text_Width_Bound&) = delete;
    Text_Width_Bound& operator=(const Text_Width_Bound&) = delete;

    // The font bounded; a different face, size or style drops what was kept.
    void set_Font(const Font& font);
    // At least the text's width in pixels; a text that is not valid UTF-8 is measured exactly.
    int Bound(std::string_view text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qzv::plat
