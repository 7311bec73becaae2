// The desktop's clipboard, as text.
#pragma once
#include <string>

namespace qzv::plat {

// The clipboard's text (UTF-8); empty when it holds no text.
std::string Clipboard_Text();
void Set_Clipboard_Text(const std::string& text);

}  // namespace qzv::plat
