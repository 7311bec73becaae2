// Sending e-mail with the session's settings and remembering the addresses.
#include "output/mail_sending.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/transaction_writes.h"
#include "output/message_senders.h"
#include "output/smtp_mail.h"

namespace qzv {

namespace {

constexpr int Mail_Not_Configured = -1108;
constexpr int Mail_Without_Receiver = -1235;
// Save_User_Email writes and User_Emails reads with this table and the id below; changing either
// value leaves the rows already stored unfound.
constexpr std::string_view Values_Table = "S_VALUES_TBL";
constexpr std::string_view User_Email_Id = "USER_EMAIL";

}  // namespace

int Send_Mail(std::string_view session_id, std::string_view to, std::string_view cc,
              const Text_Lines& attachments, const Text_Lines& body, std::string_view subject,
              std::string* error) {
    // Addresses in `cc` alone are not enough. This test precedes the settings, so a mail that
    // lacks both a receiver and a server answers -1235.
    if (Mail_Addresses(to).empty()) return Mail_Without_Receiver;
    const o_main_sys_params& params = Get_Session_Main_Params(session_id);
    const std::string server = params.smtp_mail_server();
    const std::string user = params.smtp_user();
    const std::string password = params.smtp_password();
    if (Is_Empty_Text(server) || Is_Empty_Text(user) || Is_Empty_Text(password))
        return Mail_Not_Configured;
    std::string receivers(to);
    // The sender takes a single receiver text, so copies are joined to the main receivers and are
    // not told apart from there on. A `cc` without an address adds nothing, not even a ";".
    if (!Mail_Addresses(cc).empty()) receivers += ";" + std::string(cc);
    std::vector<std::string> files;
    // Blank lines in the attachment list are skipped instead of being passed on as file names.
    for (const Text_Line& file : attachments.items())
        if (!Is_Empty_Text(file.text)) files.push_back(Trim_Text(file.text));
    std::string text;
    // The line break goes between lines only: "a" and "b" give "a\r\nb", with none at the end.
    for (int i = 0; i < body.count(); ++i) text += (i > 0 ? "\r\n" : "") + body[i];
    return Send_Smtp_Mail(server, params.smtp_mail_port(), user, password, params.smtp_send_mail(),
                          receivers, subject, text, params.smtp_mode(), files, error);
}

int Save_User_Email(std::string_view session_id, std::string_view address) {
    const std::string email = Trim_Text(address);
    // Table_Exist answers 0 when the table is there. A missing table counts as success, so it does
    // not stop Save_User_Emails.
    if (email.empty() || Table_Exist(session_id, Values_Table) != 0) return 0;
    O_Flds keys;
    keys.Add_Text_Fld("DICT_ID", User_Email_Id);
    keys.Add_Text_Fld("DICT_VAL", Get_Session_User_Id(session_id));
    keys.Add_Text_Fld("FLD_NAME", email);
    // 0 means a row was found. The company is added to the fields only after this lookup, so an
    // address the user stored under another company counts as known too.
    if (Table_Rec_Found(session_id, Values_Table, &keys, "") == 0) return 0;
    keys.Add_Text_Fld("FLD_VAL", email);
    keys.Add_Text_Fld("COMP_NO", Get_Session_Comp_Id(session_id));
    return Insert_Std_Rec(session_id, "00", Values_Table, keys);
}

int Save_User_Emails(std::string_view session_id, std::string_view addresses) {
    return Write_In_Session_Transaction(session_id, [&]() {
        for (const std::string& address : Mail_Addresses(addresses))
            if (const int result = Save_User_Email(session_id, address); result != 0) return result;
        return 0;
    });
}

Text_Lines User_Emails(std::string_view session_id) {
    Text_Lines emails;
    // The condition names the user but no company, in line with the lookup in Save_User_Email.
    Get_Fld_Values_List(session_id, Values_Table, "FLD_VAL", emails,
                        "DICT_ID=" + Sql_Text_Literal(User_Email_Id) +
                            " And DICT_VAL=" + Sql_Text_Literal(Get_Session_User_Id(session_id)));
    return emails;
}

}  // namespace qzv
