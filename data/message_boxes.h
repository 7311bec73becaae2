// Message boxes: information and confirmation boxes in the box's language, the error box that
// shows "Message No", the number and the text of a numbered message (with a beep), and the
// lookup of numbered messages that the message table lacks in S_SYS_MESSAGE_TBL.
//
// Boxes appear only in the desktop environment while messages are not suppressed; otherwise an
// information box answers '0', a confirmation '1', and an error box '0' (number 0: '1'). The
// desktop layer shows them through the presenter it installs at start-up; without one nothing
// is shown and a box answers '0'.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// Box kinds: 1 confirmation (OK and Cancel, a question icon), 2 information (OK), 3 error (OK);
// any other non-zero value OK only, 0 no button, both with the warning icon.
constexpr int mbConfirm = 1;
constexpr int mbInfo = 2;
constexpr int mbError = 3;

// What shows a box on the desktop.
class Message_Presenter {
public:
    virtual ~Message_Presenter() = default;
    // Shows the box modally: '1' when the operator closed it with OK, '0' otherwise (and when
    // nothing was shown).
    virtual T_Logic Present(T_Language language, const std::string& text, const std::string& title,
                            int kind) = 0;
};

// How many boxes the presenter was given since the start: a step that failed after a box told
// the operator why need not add a box of its own.
long Message_Boxes_Shown();

// Installs the presenter the boxes use (not owned; nullptr removes it) and answers the one
// installed before.
Message_Presenter* Set_Message_Presenter(Message_Presenter* presenter);

// Boxes. The language chooses the text: the Arabic one for the first system language, the
// Latin one otherwise.
T_Logic Show_Message_Box(T_Language language, std::string_view a_text, std::string_view l_text,
                         int kind);
T_Logic Show_Info_Box(T_Language language, std::string_view a_text, std::string_view l_text);
T_Logic Show_Confirm_Box(T_Language language, std::string_view a_text, std::string_view l_text);
T_Logic Show_Info_Caption_Box(T_Language language, std::string_view caption_id,
                              std::string_view a_default, std::string_view l_default);
T_Logic Show_Confirm_Caption_Box(T_Language language, std::string_view caption_id,
                                 std::string_view a_default, std::string_view l_default);
// The number's text from the message table only.
T_Logic Show_Message_No_Box(T_Language language, int number);

// The same under the names business code calls.
T_Logic Show_Info_Msg(T_Language language, std::string_view a_text, std::string_view l_text);
T_Logic Ask_Confirm_Msg(T_Language language, std::string_view a_text, std::string_view l_text);
T_Logic Show_Info_Caption_Msg(T_Language language, std::string_view caption_id,
                              std::string_view a_default, std::string_view l_default);
T_Logic Ask_Confirm_Caption_Msg(T_Language language, std::string_view caption_id,
                                std::string_view a_default, std::string_view l_default);
T_Logic Show_Msg_No(T_Language language, int number);

// Numbered messages: the message table first, then S_SYS_MESSAGE_TBL.
int Load_Sys_Message(std::string_view session_id, int number);
int Load_Default_Session_Message(int number);
int Get_Sys_Message_Texts(int number, std::string& a_text, std::string& l_text);
T_Logic Find_Sys_Message_Texts(int number, std::string& a_text, std::string& l_text);
std::string Get_AMessage_Text(int number);
std::string Get_LMessage_Text(int number);

// Error boxes. 0 answers '1' and -1 to -10 answer '0' without showing anything; any other
// number beeps (also while boxes are suppressed) and shows its line; they answer '0'. The box is
// an error box, except for the numbers that report a success ("Data is saved .", "Operation Done
// Successfully"), which are information boxes.
T_Logic Show_Error_Msg(T_Language language, int number);
T_Logic Show_Error_Msg_Text(T_Language language, int number, std::string_view a_extra,
                            std::string_view l_extra);
T_Logic Show_Error_Msg_Caption(T_Language language, int number, std::string_view caption_id,
                               std::string_view a_default, std::string_view l_default);
// The extra text after the message text (flag '0') or before it (any other flag).
T_Logic Show_Error_Msg_Ext(T_Language language, int number, std::string_view a_extra,
                           std::string_view l_extra, T_Logic position);
// The error line shown also while boxes are held back (a form's start holds them): for a
// failure the operator must see.
T_Logic Show_Unheld_Error_Msg(T_Language language, int number);
// The error line as a confirmation: '1' at once (without a beep) while suppressed, else the
// operator's choice.
T_Logic Ask_Error_Msg(T_Language language, int number);

}  // namespace qzv
