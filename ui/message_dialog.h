// The system's own message dialog: a dialog form with the icon of its kind, the word-wrapped
// message and OK (and Cancel) buttons, sized from the average character of its font in dialog
// units, laid out right to left for a right-to-left language, shown on top and modally. It is the
// presenter of the message boxes on the desktop.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "data/message_boxes.h"
#include "platform/gui/canvas.h"
#include "platform/gui/form.h"

namespace qzv {

// The icon of a box kind: a question for a confirmation, information, error, else a warning.
plat::Standard_Icon Box_Icon(int kind);

// Average character width (the 52 letters A-Z, a-z measured together, div 52) and height in the
// canvas font.
plat::Point Get_Ave_Char_Size(plat::Canvas& canvas);

class TMessageForm : public plat::Form {
protected:
    // The form without a resource, in the message font, for the box language.
    TMessageForm(plat::Component* owner, T_Language language);

public:
    void Create() override;
    T_Language L() const { return L_; }

private:
    // The window's writing direction: right to left when the language's direction is 0.
    void CreateParams();
    T_Language L_;
};

// The form laid out for the text, title and kind; the caller frees it.
plat::Owned<TMessageForm> Create_Message_Form(T_Language language, const std::string& text,
                                              const std::string& title, int kind);
// Shows the form on top and modally on the desktop while messages are not suppressed; '1' when
// the operator closed it with OK, '0' otherwise (and when nothing was shown).
T_Logic Show_Message_Form(T_Language language, const std::string& text, const std::string& title,
                          int kind);

// Shows the message boxes with Show_Message_Form; installed by the desktop at start-up.
class Message_Dialog_Presenter : public Message_Presenter {
public:
    T_Logic Present(T_Language language, const std::string& text, const std::string& title,
                    int kind) override {
        return Show_Message_Form(language, text, title, kind);
    }
};

}  // namespace qzv
