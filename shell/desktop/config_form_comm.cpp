// The mail and WhatsApp fields of the configuration forms, kept as parameters with the two
// secrets coded (never shown, empty meaning unchanged), and their test mail and test WhatsApp.
#include <functional>
#include <string>

#include "core/numbers.h"
#include "core/password_texts.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "output/message_senders.h"
#include "shell/desktop/config_form_base.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {

namespace {

// Builds the mail and WhatsApp sheet of a configuration form and runs its two test sends. A table
// drives the edits: each entry becomes a control with the same name, and the test handlers later
// find the controls again by these names. Both handlers pass a sending function to one shared
// routine, which checks the test address first and turns the answer into a message. The controls
// must therefore be placed before a test button can work.
constexpr int Done_Successfully = -2002;
constexpr int Done_Not_Successfully = -2003;
// The mail and WhatsApp fields kept as parameters (field name = parameter name); the secrets in
// password mode.
struct Comm_Field {
    const char* name;
    const char* a_caption;
    const char* l_caption;
    int size;
    bool secret;
};
// Table order is screen order: the first five entries are the mail rows, the last three the
// WhatsApp rows. The names are repeated as plain strings in the lookups below, so a renamed entry
// must be changed there too.
constexpr Comm_Field Comm_Fields[] = {
    {"S_SMTP_SERVER_NAME", "خادم البريد", "SMTP Server", 100, false},
    {"S_SMTP_PORT_NO", "رقم المنفذ", "Port No", 5, false},
    {"S_SMTP_USER_NAME", "اسم مستخدم البريد", "Mail User Name", 100, false},
    {"S_SMTP_USER_PASSWORD", "كلمة السر", "User Password", 100, true},
    {"S_SMTP_MAIL", "البريد", "Mail Name", 100, false},
    {"S_WHATS_PROVIDER_URL", "عنوان المزود", "Provider URL", 200, false},
    {"S_WHATS_USER_ID", "رقم المستخدم", "User ID", 100, false},
    {"S_WHATS_TOKEN", "الرمز", "Token", 200, true},
};

// The provider URL's initial value: the default gateway's secure base address.
constexpr std::string_view Default_Whats_Provider = "https://api.ultramsg.com/";

// The plain text of a secret edit: its kept value is coded, typed or as loaded.
std::string Plain_Secret(const O_EDIT& edit) { return Decode_Password(edit.AsText()); }

// A number field's value; -1 when it is empty.
int Number_Or_Missing(std::string_view text) {
    // Blank text gives -1, so a missing port or mode stays distinct from a typed 0; " 25 " is
    // trimmed and gives 25.
    return Is_Empty_Text(text) ? -1 : Str_To_Int(Trim_Text(text));
}

}  // namespace

// Rows start at 10 and step by 26, so the eight table entries end at 192 and the encryption combo
// lands at 218. A new entry pushes the combo down by itself, but not the fixed positions of the
// test controls.
void TConfig_Base_Form::Design_Communication_Controls(plat::WinControl* comm) {
    int top = 10;
    for (const Comm_Field& f : Comm_Fields) {
        O_EDIT* edit = Place_Edit(comm, f.name, 10, top, f.a_caption, f.l_caption);
        top += 26;
        edit->set_Fld_Name(f.name);
        edit->set_Saved2Disk(true);
        edit->set_SizeInChar(f.size);
        if (!f.secret) continue;
        // Kept coded, never shown, empty meaning unchanged.
        edit->set_Edit_Coded(true);
        edit->set_Keep_Secret_When_Empty(true);
        edit->Force_Mode(CONTROL_IS_PASSWORD);
    }
    // These lookups go by name, so they have to follow the loop that creates the edits.
    Control_Of("S_SMTP_PORT_NO")->set_Data_Type(IS_NUMBER);
    Control_Of("S_WHATS_PROVIDER_URL")->Init_Value().set_AsText(Default_Whats_Provider);
    O_PreComboBox* mode =
        Place_Combo(comm, "S_SMTP_MODE", 10, top, "نوع التشفير", "Encrypction Type");
    mode->set_Fld_Name("S_SMTP_MODE");
    mode->set_Saved2Disk(true);
    // The buffer values and the shown items pair up by position, "2" with "SSL/TLS", so the count
    // and all four lists must stay the same length. The test mail converts this control's text to
    // a number.
    mode->set_Items_Count(3);
    mode->set_Items_Buffer_Arabic({"0", "1", "2"});
    mode->set_Items_Buffer_Latin({"0", "1", "2"});
    mode->set_Items_Arabic({"None", "Auto", "SSL/TLS"});
    mode->set_Items_Latin({"None", "Auto", "SSL/TLS"});

    // The test controls sit in a second column: 10 is level with the server name row and 140 with
    // the provider URL row (10 + 5 * 26). Unlike the table's edits, they are given no field name
    // and no saving to disk here.
    Place_Edit(comm, "S_SMTP_TEST_MAIL", 370, 10, "ميل الإختبار", "Test Mail name");
    Place_Edit(comm, "S_WHATS_TEST", 370, 140, "رقم الإختبار", "Test Whats Number");
    Place_Button(comm, "test_mail_btn", 370, 36, 120, "إختبار الميل", "Test Mail",
                 [this](plat::Component* s) { test_mail_btnClick(s); });
    Place_Button(comm, "test_whats_btn", 370, 166, 120, "إختبار الواتس", "Test Whats",
                 [this](plat::Component* s) { test_whats_btnClick(s); });
}

void TConfig_Base_Form::test_mail_btnClick(plat::Component* sender) {
    (void)sender;
    // The settings are read from the controls inside the function, when the send runs, so the test
    // uses what the form holds at that moment. The password is decoded only for this call.
    Run_Test_Send("S_SMTP_TEST_MAIL", "رقم ميل الإختبار خالي", "Empty test Mail Name",
                  [this](const std::string& receiver) {
                      return Send_Smtp_Mail(
                          Control_Of("S_SMTP_SERVER_NAME")->AsText(),
                          Number_Or_Missing(Control_Of("S_SMTP_PORT_NO")->AsText()),
                          Control_Of("S_SMTP_USER_NAME")->AsText(),
                          Plain_Secret(*Secret_Of("S_SMTP_USER_PASSWORD")),
                          Control_Of("S_SMTP_MAIL")->AsText(), receiver, "test mail from qzv",
                          "Body of test mail from qzv",
                          Number_Or_Missing(Control_Of("S_SMTP_MODE")->AsText()));
                  });
}

void TConfig_Base_Form::test_whats_btnClick(plat::Component* sender) {
    (void)sender;
    Run_Test_Send("S_WHATS_TEST", "رقم الإختبار خالي", "Empty Test Number",
                  [this](const std::string& receiver) {
                      return Whats_Send_Message(Control_Of("S_WHATS_PROVIDER_URL")->AsText(),
                                                Control_Of("S_WHATS_USER_ID")->AsText(),
                                                Plain_Secret(*Secret_Of("S_WHATS_TOKEN")), receiver,
                                                "إختبار من QZV");
                  });
}

void TConfig_Base_Form::Run_Test_Send(const char* receiver_ctrl, std::string_view a_empty,
                                      std::string_view l_empty,
                                      const std::function<int(const std::string&)>& send) {
    // Trimming comes first, so an address of blanks alone counts as empty and nothing is sent.
    const std::string receiver = Trim_Text(Control_Of(receiver_ctrl)->AsText());
    if (receiver.empty()) {
        Show_Info_Msg(Language(), a_empty, l_empty);
        return;
    }
    // Only 0 counts as success; every other answer gives the same -2003, so the sender's own
    // number is not shown.
    Show_Error_Msg(Language(), send(receiver) == 0 ? Done_Successfully : Done_Not_Successfully);
}

}  // namespace qzv
