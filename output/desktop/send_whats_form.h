// The WhatsApp send form: the receivers' mobile numbers in a grid (kept as values of the
// dictionary "S_MOBILE_DATA" with their owners' names), the text and the files to send, and the
// outcome of the send shown to the user.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Grid;
class O_UserBtn;

class Tsend_whats_form : public O_Form {
protected:
    explicit Tsend_whats_form(plat::Component* owner);

public:
    // "CHOOSE_PREPRINT", "إرسال عبر الوتس" / "Send By WhatsApp", centred, fixed border: the grid
    // MOBILE_GRID (MOBILE_NO, MOBILE_OWNER_NAME), SAVE_WITH_OK and the buttons.
    void Design() override;
    // The stored numbers read into the grid; SAVE_WITH_OK checked.
    void Start_Form(plat::Component* sender) override;

    const Text_Lines& file_list() const { return f_file_list; }
    void set_file_list(const Text_Lines& files) { f_file_list = files; }
    // The first file, or empty.
    std::string attatched_file_name() const;
    // Adds the file unless the list holds it already (ignoring case).
    void set_attatched_file_name(std::string_view file);
    std::string message_text;
    T_Logic OK_Close = Logic_False;

    // The numbers of the grid's rows joined by ",".
    std::string Receivers() const;
    // The grid's rows kept as the dictionary's values: 0 or the save's error (shown).
    int Save_Numbers();
    // The text and files to the numbers; the outcome shown: -2002 after a send, else the error.
    // -1235 (shown; nothing sent) without a number.
    int Send();
    void OK_BtnClick(plat::Component* sender);
    void Save_BtnClick(plat::Component* sender);
    void O_UserBtn1Click(plat::Component* sender);

    O_Grid* MOBILE_GRID() const { return F_Grid; }
    O_CHECKBOX* SAVE_WITH_OK() const { return F_Save_With_Ok; }
    void Notification(plat::Component* c, plat::Operation op) override;

private:
    void MOBILE_NO_Valid(O_Column* col, int row, T_Logic& ok);
    // The outcome of an operation in the form's language: -2002, the error's message, or the
    // gateway's text when the error has no message.
    void Show_Outcome(int result, const std::string& message);

    Text_Lines f_file_list;
    O_Grid* F_Grid = nullptr;              // owned as a component
    O_CHECKBOX* F_Save_With_Ok = nullptr;  // owned as a component
};

// The send form for the text and the files, shown modally.
void Show_Send_Whats_Form(std::string_view session_id, T_Language language, std::string_view text,
                          const Text_Lines& files);

}  // namespace qzv
