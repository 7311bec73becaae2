// Message boxes, the error box and the numbered messages kept in S_SYS_MESSAGE_TBL.
#include "data/message_boxes.h"

#include <atomic>
#include <utility>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/table_connections.h"

namespace qzv {

namespace {

// Builds the texts of message boxes and error lines and hands them to the installed presenter.
// Each box goes through Show_Message_Box, which picks the text and title of the box's language and
// is the one place that calls the presenter. The error routines settle the numbers that need no
// box, then fetch the message text, beep, build the line in both languages and show it. A text the
// message table lacks is loaded from S_SYS_MESSAGE_TBL and looked up again.
constexpr std::string_view title_caption_id = "S_MSG_FROM_SYS";
constexpr std::string_view number_caption_id = "S_MSG_NO";

std::string a_caption(std::string_view id, std::string_view default_text) {
    return Get_ACaption_Text(id, default_text);
}

std::string l_caption(std::string_view id, std::string_view default_text) {
    return Get_LCaption_Text(id, default_text);
}

bool is_first_language(T_Language language) { return language == Get_Lang1(); }

// Number 0 answers '1' and -10 to -1 answer '0' without a box; other numbers have none.
bool silent_number(int number, T_Logic& answer) {
    // The answer is written only where true is returned; on false the caller's variable is still
    // unset and must not be read.
    if (number == 0) {
        answer = Logic_True;
        return true;
    }
    if (number >= -10 && number <= -1) {
        answer = Logic_False;
        return true;
    }
    return false;
}

// The message text of the box's language; the other stays empty.
struct Message_Texts {
    std::string a_text, l_text, number;
};
// A lookup may run a query, so only the box's language is fetched. The line of the other language
// then holds just the caption and the number, and Show_Message_Box does not pick it.
Message_Texts message_texts(T_Language language, int number) {
    Message_Texts t;
    if (is_first_language(language))
        t.a_text = Get_AMessage_Text(number);
    else
        t.l_text = Get_LMessage_Text(number);
    t.number = Num_To_Text(number);
    return t;
}

// The two error lines: the caption of "S_MSG_NO" with each routine's default, its separator,
// the number, then the routine's tail.
struct Error_Lines {
    std::string a_line, l_line;
};
// The routines space their lines differently, hence the separators and tails as arguments. Caption
// "Message No", separator " :", number "-1106" and tail " Not found" give "Message No :-1106 Not
// found".
Error_Lines error_lines(std::string_view a_default, std::string_view a_separator,
                        std::string_view a_tail, std::string_view l_default,
                        std::string_view l_separator, std::string_view l_tail,
                        const std::string& number) {
    Error_Lines lines;
    lines.l_line = l_caption(number_caption_id, l_default) + std::string(l_separator) + number +
                   std::string(l_tail);
    lines.a_line = a_caption(number_caption_id, a_default) + std::string(a_separator) + number +
                   std::string(a_tail);
    return lines;
}

// A function-local static is ready at the first call, even during static initialisation, and the
// returned reference lets Set_Message_Presenter replace the pointer in place.
Message_Presenter*& presenter() {
    static Message_Presenter* installed = nullptr;
    return installed;
}

std::atomic<long> boxes_shown{0};

// The numbered messages that tell of a success.
constexpr int Data_Saved = -2001;
constexpr int Operation_Done = -2002;

// An error line, in the box kind its number calls for; off the desktop nothing is shown.
void show_error_box(T_Language language, int number, const Error_Lines& lines) {
    if (Main_Data().env_type != etdesktop) return;
    // Both lines go on to Show_Message_Box, which chooses one; -2002 gives mbInfo, for example,
    // and -1106 gives mbError.
    const int kind = number == Data_Saved || number == Operation_Done ? mbInfo : mbError;
    Show_Message_Box(language, lines.a_line, lines.l_line, kind);
}

constexpr std::string_view a_number_label = "رسالة رقم ";
constexpr std::string_view a_number_label_short = "رسالة رقم";

}  // namespace

// ---- Boxes ---------------------------------------------------------------------------------

Message_Presenter* Set_Message_Presenter(Message_Presenter* p) {
    return std::exchange(presenter(), p);
}

T_Logic Show_Message_Box(T_Language language, std::string_view a_text, std::string_view l_text,
                         int kind) {
    // This '0' cannot be told from a Cancel, so a routine that wants another answer while
    // suppressed has to test for it beforehand, as Show_Confirm_Box does.
    if (Messages_Suppressed() == Logic_True) return Logic_False;
    std::string text, title;
    if (is_first_language(language)) {
        text = a_text;
        title = a_caption(title_caption_id, "رسالة من النظام");
    } else {
        text = l_text;
        title = l_caption(title_caption_id, "Module Message");
    }
    Message_Presenter* shown_by = presenter();
    if (shown_by == nullptr) return Logic_False;
    // Counted before Present, so the box is already in the total while it is open; one dropped for
    // want of a presenter is not counted.
    ++boxes_shown;
    return shown_by->Present(language, text, title, kind);
}

long Message_Boxes_Shown() { return boxes_shown; }

// The presenter's answer is dropped, so the result does not tell whether a box was shown or how it
// was closed.
T_Logic Show_Info_Box(T_Language language, std::string_view a_text, std::string_view l_text) {
    if (Main_Data().env_type == etdesktop) Show_Message_Box(language, a_text, l_text, mbInfo);
    return Logic_False;
}

// With nobody to ask, the question counts as accepted. The test must come before Show_Message_Box,
// which would answer '0' while suppressed; on the desktop a missing presenter still gives '0'.
T_Logic Show_Confirm_Box(T_Language language, std::string_view a_text, std::string_view l_text) {
    if (Messages_Suppressed() == Logic_True || Main_Data().env_type != etdesktop) return Logic_True;
    return Show_Message_Box(language, a_text, l_text, mbConfirm);
}

T_Logic Show_Info_Caption_Box(T_Language language, std::string_view caption_id,
                              std::string_view a_default, std::string_view l_default) {
    return Show_Info_Box(language, a_caption(caption_id, a_default),
                         l_caption(caption_id, l_default));
}

T_Logic Show_Confirm_Caption_Box(T_Language language, std::string_view caption_id,
                                 std::string_view a_default, std::string_view l_default) {
    return Show_Confirm_Box(language, a_caption(caption_id, a_default),
                            l_caption(caption_id, l_default));
}

T_Logic Show_Message_No_Box(T_Language language, int number) {
    std::string a_text, l_text;
    if (is_first_language(language))
        a_text = Get_Message_AText(number);
    else
        l_text = Get_Message_LText(number);
    return Show_Info_Box(language, a_text, l_text);
}

T_Logic Show_Info_Msg(T_Language language, std::string_view a_text, std::string_view l_text) {
    return Show_Info_Box(language, a_text, l_text);
}
T_Logic Ask_Confirm_Msg(T_Language language, std::string_view a_text, std::string_view l_text) {
    return Show_Confirm_Box(language, a_text, l_text);
}
T_Logic Show_Info_Caption_Msg(T_Language language, std::string_view caption_id,
                              std::string_view a_default, std::string_view l_default) {
    return Show_Info_Caption_Box(language, caption_id, a_default, l_default);
}
T_Logic Ask_Confirm_Caption_Msg(T_Language language, std::string_view caption_id,
                                std::string_view a_default, std::string_view l_default) {
    return Show_Confirm_Caption_Box(language, caption_id, a_default, l_default);
}
T_Logic Show_Msg_No(T_Language language, int number) {
    return Show_Message_No_Box(language, number);
}

// ---- Numbered messages ---------------------------------------------------------------------

int Load_Sys_Message(std::string_view session_id, int number) {
    // Only 0 lets the load go on. A failed query and a missing row end in the same -1106, so the
    // caller cannot tell the cases apart.
    if (Table_Exist_By_Name(session_id, "S_SYS_MESSAGE_TBL") != 0) return -1106;
    const Text_Lines lines{"Select * ", "From &S_SYS_MESSAGE_TBL A",
                           "Where MESSAGE_ID=" + std::to_string(number), "Order By MESSAGE_ID"};
    O_Query query;
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0 || query.Eof()) return -1106;
    // The first row's texts are stored under OFFSET plus MODULE_MESSAGE_ID: -2000 and -1 are filed
    // as -2001. A later lookup by number finds them only where this sum equals the number asked
    // for.
    Add_Message_Text(query.AsInt("OFFSET") + query.AsInt("MODULE_MESSAGE_ID"),
                     query.AsText("ATEXT"), query.AsText("LTEXT"));
    return 0;
}

int Load_Default_Session_Message(int number) {
    return Load_Sys_Message(Default_Session_Id(), number);
}

// Only -1 sets off a load, and after a successful load the lookup is tried just once more, so a
// row filed under another number cannot cause a loop. Other results go back unchanged.
int Get_Sys_Message_Texts(int number, std::string& a_text, std::string& l_text) {
    int result = Get_Message_Texts(number, a_text, l_text);
    if (result == -1 && Load_Default_Session_Message(number) == 0)
        result = Get_Message_Texts(number, a_text, l_text);
    return result;
}

// Both texts are emptied first, so nothing the caller held before can be taken for the message
// when the lookup fails.
T_Logic Find_Sys_Message_Texts(int number, std::string& a_text, std::string& l_text) {
    a_text.clear();
    l_text.clear();
    return Bool_To_Logic(Get_Sys_Message_Texts(number, a_text, l_text) == 0);
}

std::string Get_AMessage_Text(int number) {
    std::string a_text, l_text;
    Find_Sys_Message_Texts(number, a_text, l_text);
    return a_text;
}

std::string Get_LMessage_Text(int number) {
    std::string a_text, l_text;
    Find_Sys_Message_Texts(number, a_text, l_text);
    return l_text;
}

// ---- Error boxes ---------------------------------------------------------------------------

T_Logic Show_Error_Msg(T_Language language, int number) {
    T_Logic answer;
    if (silent_number(number, answer)) return answer;
    Message_Texts t = message_texts(language, number);
    // Comes before show_error_box tests the environment, so the beep is also requested off the
    // desktop.
    Beep_Sound();
    Error_Lines lines = error_lines(a_number_label, " :", " " + t.a_text, "Message No", " :",
                                    " " + t.l_text, t.number);
    show_error_box(language, number, lines);
    return Logic_False;
}

T_Logic Show_Unheld_Error_Msg(T_Language language, int number) {
    // The pushed mode must be taken off exactly once. The destructor of Restore does so after
    // Show_Error_Msg has finished, also when it throws, so the caller's mode comes back.
    Push_Messages_Mode(Logic_False);
    struct Restore {
        ~Restore() { Pop_Messages_Mode(); }
    } restore;
    return Show_Error_Msg(language, number);
}

T_Logic Show_Error_Msg_Text(T_Language language, int number, std::string_view a_extra,
                            std::string_view l_extra) {
    T_Logic answer;
    if (silent_number(number, answer)) return answer;
    Message_Texts t = message_texts(language, number);
    Beep_Sound();
    // The extra text is joined without a space, so the caller supplies the gap: "No record" with "
    // A1" ends in "No record A1", with "A1" in "No recordA1".
    Error_Lines lines =
        error_lines(a_number_label, ":", " " + t.a_text + std::string(a_extra), "Message No", " :",
                    " " + t.l_text + std::string(l_extra), t.number);
    show_error_box(language, number, lines);
    return Logic_False;
}

T_Logic Show_Error_Msg_Caption(T_Language language, int number, std::string_view caption_id,
                               std::string_view a_default, std::string_view l_default) {
    // The captions are fetched before the number is examined, so also for numbers such as 0 that
    // show nothing.
    return Show_Error_Msg_Text(language, number, a_caption(caption_id, a_default),
                               l_caption(caption_id, l_default));
}

T_Logic Show_Error_Msg_Ext(T_Language language, int number, std::string_view a_extra,
                           std::string_view l_extra, T_Logic position) {
    T_Logic answer;
    if (silent_number(number, answer)) return answer;
    Message_Texts t = message_texts(language, number);
    Beep_Sound();
    const std::string a_x(a_extra), l_x(l_extra);
    // With text "Not found", extra "A1", number 7 and the default caption, the Latin line is
    // "Message No :7 Not found  A1" for '0' and "Message No :7  A1 Not found" for another flag.
    Error_Lines lines =
        position == Logic_False
            ? error_lines(a_number_label_short, " :", " " + t.a_text + "  " + a_x, "Message No ",
                          ":", " " + t.l_text + "  " + l_x, t.number)
            : error_lines(a_number_label_short, " :", " " + a_x + " " + t.a_text, "Message No",
                          " :", "  " + l_x + " " + t.l_text, t.number);
    show_error_box(language, number, lines);
    return Logic_False;
}

T_Logic Ask_Error_Msg(T_Language language, int number) {
    // Tested before silent_number, so the order decides the answer: -3 gives '1' while suppressed
    // but '0' otherwise.
    if (Messages_Suppressed() == Logic_True) return Logic_True;
    T_Logic answer;
    if (silent_number(number, answer)) return answer;
    Message_Texts t = message_texts(language, number);
    Beep_Sound();
    Error_Lines lines = error_lines(a_number_label_short, " :", " " + t.a_text, "Message No", " :",
                                    " " + t.l_text, t.number);
    // Off the desktop the beep has already been requested, and Show_Confirm_Box, reached from
    // here, answers '1' without a box.
    return Ask_Confirm_Msg(language, lines.a_line, lines.l_line);
}

}  // namespace qzv
