// A plain message box in Arabic or English (laid out right to left for Arabic): an error with
// a beep, a yes/no question, an information, or an OK/Cancel confirmation.
#pragma once
#include <string>

namespace qzv::plat {

enum class Box_Kind { error, question, information, confirmation };
enum class Box_Language { arabic, english };

// Shows the box modally and answers the modal result (modal::ok, yes, no or cancel).
int Message_Box(const std::string& text, const std::string& title, Box_Kind kind,
                Box_Language language);

class Form;
class Label;
// The text of a message form: a word-wrapped label named "Message" on the form, right-aligned
// and laid out right to left when asked. The caller places it.
Label* Make_Message_Label(Form* form, const std::string& text, bool right_to_left);

}  // namespace qzv::plat
