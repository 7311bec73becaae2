// The message list dialog: its layout, its two languages and button sets, and the list helpers.
#include "ui/controls/message_list_dialog.h"

#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/text_files.h"
#include "platform/gui/dialogs.h"

namespace qzv {

namespace {

// Shows many text lines at once in a modal window and lets the user answer, save them or clear
// them. Create builds the controls that every other method uses through plain pointers, so it has
// to run first. The language and the button type are kept as state, and changing either rewrites
// captions through Set_Buttons. Show_List_Dialog runs the whole path: it builds the dialog, sets
// the language, fills the memo, sets the title and shows it.
constexpr int button_width = 75, button_height = 25;
// Only the first separator splits a line: "A@B@C" gives "A" and "B@C".
constexpr char line_separator = '@';

// The captions of a button in the second language (the designed ones) and in Arabic.
struct Button_Captions {
    // A pointer to member, not a button, so that one constant table serves every dialog instance.
    plat::Button* TERROR_DLG::*button;
    const char* latin;
    const char* arabic;
};
constexpr Button_Captions button_captions[] = {
    {&TERROR_DLG::Save_BTN, "Save", "حفظ"},      {&TERROR_DLG::Button_Yes, "Yes", "موافق"},
    {&TERROR_DLG::BUTTON_NO, "No", "غير موافق"}, {&TERROR_DLG::Button_OK, "OK", "نعم"},
    {&TERROR_DLG::Clear_BTN, "Clear", "مسح"},
};

}  // namespace

// The caption is left unset here; Create gives it from the table. The click closure holds this
// dialog and the member handler, so it is valid only while the dialog lives.
plat::Button* TERROR_DLG::add_button(const char* name, int left, int top,
                                     void (TERROR_DLG::*handler)(plat::Component*)) {
    plat::Button* button = plat::Make<plat::Button>(this);
    button->set_Name(name);
    button->set_Parent(this);
    button->SetBounds(left, top, button_width, button_height);
    button->OnClick = [this, handler](plat::Component* sender) { (this->*handler)(sender); };
    return button;
}

void TERROR_DLG::Create() {
    plat::Form::Create();
    set_Name("ERROR_DLG");
    set_BorderStyle(plat::Border_Style::dialog);
    set_ClientWidth(805);
    set_ClientHeight(598);

    ERROR_TEXT = plat::Make<plat::Memo>(this);
    ERROR_TEXT->set_Name("ERROR_TEXT");
    ERROR_TEXT->set_Parent(this);
    ERROR_TEXT->SetBounds(12, 68, 781, 461);
    ERROR_TEXT->set_Color(plat::color::btn_face);
    plat::Font text_font = Font_();
    text_font.Color_ = plat::color::black;
    ERROR_TEXT->set_Font(text_font);

    Button_Yes = add_button("Button_Yes", 213, 554, &TERROR_DLG::Button_YesClick);
    BUTTON_NO = add_button("BUTTON_NO", 468, 553, &TERROR_DLG::BUTTON_NOClick);
    Button_OK = add_button("Button_OK", 344, 554, &TERROR_DLG::Button_OKClick);
    Save_BTN = add_button("Save_BTN", 616, 553, &TERROR_DLG::Save_BTNClick);
    Clear_BTN = add_button("Clear_BTN", 48, 553, &TERROR_DLG::Clear_BTNClick);
    // All five buttons must exist by now, since the table is followed without null checks.
    for (const Button_Captions& c : button_captions) (this->*c.button)->set_Caption(c.latin);

    ERROR_TITLE = plat::Make<plat::Label>(this);
    ERROR_TITLE->set_Name("ERROR_TITLE");
    ERROR_TITLE->set_Parent(this);
    ERROR_TITLE->set_Left(12);
    ERROR_TITLE->set_Top(38);
    ERROR_TITLE->set_Transparent(true);
    ERROR_TITLE->set_Caption("System Message");

    set_Position(plat::Form_Position::screen_center);
    Set_Buttons();
}

// OK and the Yes/No pair are never visible together. The window caption is rewritten here too, so
// a caller that wants another one must set it afterwards.
void TERROR_DLG::Set_Buttons() {
    const bool yes_no = f_buttons_type == btYESNO;
    const bool arabic = f_language == ARABIC;
    Button_Yes->set_Visible(yes_no);
    BUTTON_NO->set_Visible(yes_no);
    Button_OK->set_Visible(!yes_no);
    if (yes_no)
        set_Caption(arabic ? "رسالة إستعلام" : "Confirmation dialog");
    else
        set_Caption(arabic ? "رسالة تأكيد " : "Information dialog");
}

void TERROR_DLG::set_Buttons_Type(T_Buttons_Type value) {
    // Without this return, setting the same type again would replace the caption that set_language
    // left.
    if (value == f_buttons_type) return;
    f_buttons_type = value;
    Set_Buttons();
}

void TERROR_DLG::set_language(T_Language value) {
    // There is no early return for an unchanged language: the field starts as ARABIC while Create
    // gives Latin captions, so setting ARABIC the first time still has work to do.
    f_language = value;
    Set_Buttons();
    const bool arabic = value == ARABIC;
    // A dialog switched back from Arabic gets its designed captions again.
    for (const Button_Captions& c : button_captions)
        (this->*c.button)->set_Caption(arabic ? c.arabic : c.latin);
    // Has to follow Set_Buttons, which writes its own caption. A later change of button type
    // replaces this one.
    set_Caption(arabic ? "رسالة" : "Message");
}

void TERROR_DLG::Add_Text(std::string_view a_text, std::string_view l_text) {
    if (!Is_Empty_Text(a_text)) ERROR_TEXT->Add_Line(std::string(a_text));
    if (!Is_Empty_Text(l_text)) ERROR_TEXT->Add_Line(std::string(l_text));
}

// Both texts are added whatever the dialog's language is, so one message can take two lines and
// count twice in Lines_Count.
void TERROR_DLG::Add_Error(int number) {
    Add_Text(Get_AMessage_Text(number), Get_LMessage_Text(number));
}

int TERROR_DLG::Lines_Count() const { return static_cast<int>(ERROR_TEXT->Lines().size()); }

void TERROR_DLG::Clear() { ERROR_TEXT->Clear(); }

int TERROR_DLG::showmodal() {
    // Show(int, int) and Show_List_Dialog pass through this test; calling ShowModal directly skips
    // it.
    if (Messages_Suppressed() == Logic_True) return 0;
    return ShowModal();
}

// Yes and OK give the same result, so the caller tells them apart only by the button type it
// chose.
void TERROR_DLG::Button_YesClick(plat::Component*) { set_ModalResult(plat::modal::ok); }
void TERROR_DLG::Button_OKClick(plat::Component*) { set_ModalResult(plat::modal::ok); }
void TERROR_DLG::BUTTON_NOClick(plat::Component*) { set_ModalResult(plat::modal::cancel); }
void TERROR_DLG::Clear_BTNClick(plat::Component*) { ERROR_TEXT->Clear(); }

void TERROR_DLG::Save_BTNClick(plat::Component*) {
    plat::Owned<plat::Save_Dialog> dialog(plat::Make<plat::Save_Dialog>(nullptr));
    if (!dialog->Execute()) return;
    Text_Lines lines;
    for (const std::string& line : ERROR_TEXT->Lines()) lines.add(line);
    // The lines are appended, so saving twice to one file writes them twice. A result other than 0
    // is shown in brackets after the file name, for example " (5)".
    const int result = Append_Text_Lines(dialog->FileName, lines);
    if (result == 0) return;
    const std::string code = " (" + std::to_string(result) + ")";
    Show_Info_Msg(f_language, "تعذر حفظ الرسائل في الملف " + dialog->FileName + code,
                  "The messages could not be saved to the file " + dialog->FileName + code);
}

void Show_List_Dialog(T_Language language, std::string_view a_title, std::string_view l_title,
                      const Text_Lines& list) {
    if (list.empty()) return;
    plat::Owned<TERROR_DLG> dialog(plat::Make<TERROR_DLG>(nullptr));
    dialog->set_language(language);
    for (const Text_Line& item : list.items()) {
        const std::string& line = item.text;
        const std::size_t at = line.find(line_separator);
        if (at == std::string::npos)
            dialog->ERROR_TEXT->Add_Line(line);
        else
            dialog->Add_Text(std::string_view(line).substr(0, at),
                             std::string_view(line).substr(at + 1));
    }
    dialog->ERROR_TITLE->set_Caption(std::string(language == ARABIC ? a_title : l_title));
    // The result is dropped. While messages are suppressed, the dialog is still built and filled,
    // then freed unseen.
    dialog->showmodal();
}

void Show_List_Current_Language(std::string_view a_title, std::string_view l_title,
                                const Text_Lines& list) {
    Show_List_Dialog(Main_Data().Current_Language, a_title, l_title, list);
}

void Show_Errors_List(const Text_Lines& list) { Show_List_Current_Language("", "", list); }

}  // namespace qzv
