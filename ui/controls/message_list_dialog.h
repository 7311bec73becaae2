// The message list dialog: many lines at once (the errors of a grid or a business check, the
// trace list) in a memo under a title line, in Arabic or Latin, with OK or Yes/No buttons and
// buttons to save the lines to a text file or clear them. A plain form of the desktop layer.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/edits.h"
#include "platform/gui/form.h"

namespace qzv {

enum T_Buttons_Type : int { btYES, btYESNO };

class TERROR_DLG : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TERROR_DLG(plat::Component* owner) : plat::Form(owner) {}

public:
    // Lays the controls out (client area 805 x 598), centred on the screen, with btYES.
    void Create() override;

    T_Language language() const { return f_language; }
    // Stores the language, sets the buttons and the caption, then the captions of the language.
    void set_language(T_Language value);
    T_Buttons_Type Buttons_Type() const { return f_buttons_type; }
    // A different type sets the buttons and the caption.
    void set_Buttons_Type(T_Buttons_Type value);

    // Appends each text that is not blank as a line of its own, the Arabic one first.
    void Add_Text(std::string_view a_text, std::string_view l_text);
    // Add_Text with the two texts of the message number.
    void Add_Error(int number);
    int Lines_Count() const;
    void Clear();

    // The modal result, or 0 without showing while messages are suppressed.
    int showmodal();
    using plat::Form::Show;
    int Show(int, int) { return showmodal(); }

    void Button_YesClick(plat::Component* sender);
    void Button_OKClick(plat::Component* sender);
    void BUTTON_NOClick(plat::Component* sender);
    void Clear_BTNClick(plat::Component* sender);
    // Asks for a file name and appends the lines to that file; a cancelled choice writes
    // nothing, and a file that cannot be written is reported.
    void Save_BTNClick(plat::Component* sender);

    plat::Memo* ERROR_TEXT = nullptr;
    plat::Button* Button_Yes = nullptr;
    plat::Button* BUTTON_NO = nullptr;
    plat::Button* Button_OK = nullptr;
    plat::Button* Save_BTN = nullptr;
    plat::Button* Clear_BTN = nullptr;
    plat::Label* ERROR_TITLE = nullptr;

private:
    void Set_Buttons();
    plat::Button* add_button(const char* name, int left, int top,
                             void (TERROR_DLG::*handler)(plat::Component*));

    T_Language f_language = ARABIC;
    T_Buttons_Type f_buttons_type = btYES;
};

// Nothing for an empty list; else a dialog in the language with every line of the list (a line
// holding "@" gives the parts before and after its first "@"), titled by the title of the
// language, shown modally and freed.
void Show_List_Dialog(T_Language language, std::string_view a_title, std::string_view l_title,
                      const Text_Lines& list);
void Show_List_Current_Language(std::string_view a_title, std::string_view l_title,
                                const Text_Lines& list);
void Show_Errors_List(const Text_Lines& list);

}  // namespace qzv
