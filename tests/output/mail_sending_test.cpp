// Tests of e-mail by SMTP against a small SMTP peer on 127.0.0.1 (plain, STARTTLS and TLS from
// the start, with a certificate made for it): MAIL FROM, one RCPT TO per address, AUTH, the
// MIME parts decoding to the same bytes, the refusals made before anything is sent; and the
// remembered addresses on every backend.
#include "output/mail_sending.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "core/text_search.h"
#include "output/smtp_mail.h"
#include "platform/net/secure_transfer.h"
#include "tests/db/db_fixture.h"
#include "tests/output/loopback_peers.h"
#include "tests/output/smtp_peer.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

using test::Part_Bytes;
using test::Seen_Mail;
using test::Smtp_Peer;

// The texts of the RFC 2047 words of a header value, joined.
std::string Decoded_Words(std::string value) {
    std::string text;
    // Text outside the encoded words, such as the CR LF and blank of a folded header, is skipped,
    // so words split over lines join up again. A value with no encoded word gives an empty text.
    // The 10 added below is the length of the opening mark "=?UTF-8?B?".
    for (std::size_t at = value.find("=?UTF-8?B?"); at != std::string::npos;
         at = value.find("=?UTF-8?B?", at)) {
        // Base64 has no question mark, so the first "?=" after the opening mark ends this word.
        // The next search starts from there.
        const std::size_t end = value.find("?=", at + 10);
        std::string part;
        Base64_Text_To_Stream(value.substr(at + 10, end - at - 10), part);
        text += part;
        at = end;
    }
    return text;
}

class Smtp_Mail : public ::testing::Test {
protected:
    void SetUp() override {
        // The peer's certificate is made by the test itself, so TLS succeeds only while this file
        // is the trusted one. RefusalsSendNothing takes it away to make the handshake fail.
        plat::Set_Trusted_Certificates_File(certificate_.pem_file());
        plat::Set_Transfer_Timeout_Ms(10000);
        Default_Session_Id() = "S1";
        Open_Basic_Session("S1");
        Main_Sys_Params().put("S_SMTP_SERVER_NAME", "127.0.0.1");
        Main_Sys_Params().put("S_SMTP_USER_NAME", "mailer");
        // The parameter holds the password in its coded form. The tests expect the plain
        // "Pa55;Word" in AUTH, so Send_Mail has to decode it.
        Main_Sys_Params().put("S_SMTP_USER_PASSWORD", Code_Password("Pa55;Word"));
        Main_Sys_Params().put("S_SMTP_MAIL", "reports@example.test");
        pdf_ = "%PDF-1.4\n";
        // The cast wraps at 256, so the 300 bytes hold each byte value at least once, NUL, CR and
        // LF among them. An attachment changed as if it were text would no longer match.
        for (int i = 0; i < 300; ++i) pdf_ += static_cast<char>(i);
        pdf_path_ = (test::temp_folder() / "تقرير.pdf").string();
        std::ofstream(pdf_path_, std::ios::binary) << pdf_;
    }
    void TearDown() override {
        for (const char* name : {"S_SMTP_SERVER_NAME", "S_SMTP_USER_NAME", "S_SMTP_USER_PASSWORD",
                                 "S_SMTP_MAIL", "S_SMTP_PORT_NO", "S_SMTP_MODE"})
            Main_Sys_Params().put(name, "");
        // Closing is repeated until it answers something other than 0, so no opening of S1 is
        // carried into the next test.
        while (Close_Basic_Session("S1") == 0) {
        }
        Default_Session_Id().clear();
        plat::Set_Trusted_Certificates_File("");
        plat::Set_Transfer_Timeout_Ms(60000);
    }
    void Use_Peer(const Smtp_Peer& peer, const char* mode) {
        // Each peer has a port of its own, so this must run again for every new peer before a mail
        // is sent to it.
        Main_Sys_Params().put("S_SMTP_PORT_NO", std::to_string(peer.port()));
        if (*mode == '\0')
            Main_Sys_Params().remove("S_SMTP_MODE");  // read as absent: -1
        else
            Main_Sys_Params().put("S_SMTP_MODE", mode);
    }

    test::Loopback_Certificate certificate_{(test::temp_folder() / "smtp.pem").string()};
    std::string pdf_;
    std::string pdf_path_;
};

TEST_F(Smtp_Mail, OneMailToEveryAddressInEachMode) {
    const struct {
        const char* name;
        const char* mode;
        bool offer_starttls;
        bool tls_from_start;
        bool secure;
    } cases[] = {
        {"plain", "0", true, false, false},
        {"STARTTLS when offered", "1", true, false, true},
        {"no STARTTLS offered", "1", false, false, false},
        {"absent mode as STARTTLS", "", true, false, true},
        {"TLS from the start", "2", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Smtp_Peer peer(certificate_, c.offer_starttls, c.tls_from_start);
        Use_Peer(peer, c.mode);
        std::string error;
        // The address text has blanks around an address and a semicolon at its end. Both must
        // vanish: two RCPT TO lines are expected below, with no empty third one.
        ASSERT_EQ(Send_Mail("S1", " a@x.test ; b@y.test;", "", Text_Lines{pdf_path_},
                            Text_Lines{"سطر أول", "second line"}, "تقرير المبيعات Sales", &error),
                  0)
            << error;
        const std::vector<Seen_Mail> mails = peer.mails();
        ASSERT_EQ(mails.size(), 1U);
        const Seen_Mail& mail = mails[0];
        EXPECT_EQ(mail.secure, c.secure);
        // AUTH PLAIN sends NUL, user, NUL, password: 1 + 6 + 1 + 9 = 17 bytes. The length is given
        // because the text would otherwise end at its first NUL.
        EXPECT_EQ(mail.auth, std::string("\0mailer\0Pa55;Word", 17));
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and allows parameters after the address.
        EXPECT_EQ(mail.from.rfind("MAIL FROM:<reports@example.test>", 0), 0U) << mail.from;
        EXPECT_EQ(mail.to, (std::vector<std::string>{"RCPT TO:<a@x.test>", "RCPT TO:<b@y.test>"}));
        EXPECT_NE(mail.data.find("\r\nTo: a@x.test, b@y.test\r\n"), std::string::npos);
        EXPECT_NE(mail.data.find("Content-Type: multipart/mixed; boundary="), std::string::npos);
        // The subject may be folded over several lines, so its end is taken from the Date header
        // that follows it and not from the next line break.
        const std::size_t subject = mail.data.find("Subject: ");
        const std::size_t date = mail.data.find("\r\nDate: ");
        EXPECT_EQ(Decoded_Words(mail.data.substr(subject, date - subject)), "تقرير المبيعات Sales");
        EXPECT_EQ(Part_Bytes(mail.data, "text/plain; charset=UTF-8"), "سطر أول\r\nsecond line");
        EXPECT_EQ(Part_Bytes(mail.data, "Content-Type: application/pdf"), pdf_);
        // The blank line ends the headers of the part, so the cut keeps a folded file name whole
        // and leaves out the encoded PDF.
        const std::size_t name = mail.data.find("filename=");
        EXPECT_EQ(Decoded_Words(mail.data.substr(name, mail.data.find("\r\n\r\n", name) - name)),
                  "تقرير.pdf");
    }
}

TEST_F(Smtp_Mail, RefusalsSendNothing) {
    Smtp_Peer peer(certificate_, true, false);
    Use_Peer(peer, "1");
    const Text_Lines body{"b"};
    // A text of only blanks and semicolons leaves no address and has its own result, -1235. A line
    // break in a header or an address answers -1108, since what follows it would be read as a
    // further header or SMTP command.
    const struct {
        const char* name;
        const char* to;
        const char* subject;
        int result;
    } cases[] = {
        {"no address", " ; ", "s", -1235},
        {"CR LF in the subject", "a@x.test", "s\r\nBcc: c@z.test", -1108},
        {"LF in an address", "a@x.test\nRCPT TO:<c@z.test>", "s", -1108},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send_Mail("S1", c.to, "", Text_Lines{}, body, c.subject), c.result);
    }
    // A file name is a header too.
    const std::string odd = (test::temp_folder() / "a\rb.pdf").string();
    // The file really exists, so the refusal comes from the carriage return in its name and not
    // from a missing attachment.
    std::ofstream(odd) << "x";
    EXPECT_EQ(Send_Mail("S1", "a@x.test", "", Text_Lines{odd}, body, "s"), -1108);
    // No connection was even opened: these checks come before the network is touched.
    EXPECT_EQ(peer.connections(), 0);

    // A user name without a password is refused with the same result, again before connecting.
    Main_Sys_Params().put("S_SMTP_USER_PASSWORD", "");
    EXPECT_EQ(Send_Mail("S1", "a@x.test", "", Text_Lines{}, body, "s"), -1108);
    EXPECT_EQ(peer.connections(), 0);

    // An untrusted certificate stops the mail before the password is sent.
    plat::Set_Trusted_Certificates_File("");
    // The password must be back in place, or the mail would be refused for its absence and the
    // certificate never looked at.
    Main_Sys_Params().put("S_SMTP_USER_PASSWORD", Code_Password("Pa55;Word"));
    std::string error;
    // The peer offers STARTTLS and mode 1 takes it, so this time the failure comes after
    // connecting, with -1 and a message that must not show the password.
    EXPECT_EQ(Send_Mail("S1", "a@x.test", "", Text_Lines{}, body, "s", &error), -1);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("Pa55"), std::string::npos);
    EXPECT_TRUE(peer.mails().empty());
}

TEST(Mime_Mail, LongArabicSubjectFoldsIntoWholeCharacterWords) {
    std::string subject;
    // Each round adds five letters of two bytes and a blank, so the subject has 440 bytes and
    // cannot fit into one encoded word.
    for (int i = 0; i < 40; ++i) subject += "تقرير ";
    const std::string words = Mime_Header_Word(subject);
    EXPECT_EQ(Decoded_Words(words), subject);
    std::size_t start = 0;
    // RFC 2047 allows an encoded word 75 characters. The step of 3 passes over the CR, LF and
    // blank of the fold.
    for (std::size_t end; (end = words.find("\r\n ", start)) != std::string::npos; start = end + 3)
        EXPECT_LE(end - start, 75U);
    EXPECT_EQ(Mime_Header_Word("Plain subject"), "Plain subject");
    EXPECT_EQ(Mail_Addresses(" a ;; b ;"), (std::vector<std::string>{"a", "b"}));
}

class Remembered_Emails : public test::Db_Test {
protected:
    // The row count below is exact, so no addresses from an earlier run may be in the table.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
};

TEST_P(Remembered_Emails, OneRowPerNewAddressOfTheUser) {
    ASSERT_EQ(Save_User_Emails(sid_, "a@x.test; b@y.test;"), 0);
    // The same two addresses in the other order must add no rows.
    ASSERT_EQ(Save_User_Emails(sid_, "b@y.test;a@x.test"), 0);
    const std::string user = Get_Session_User_Id(sid_);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID = 'USER_EMAIL' AND DICT_VAL = '" + user +
                                        "' AND FLD_NAME = FLD_VAL AND COMP_NO = '001'"
                                        " AND MODULE_ID = '00'"),
              2);
    std::set<std::string> emails;
    const Text_Lines remembered = User_Emails(sid_);
    // Collected into a set, because the order in which the addresses come back is not part of the
    // test.
    for (const Text_Line& email : remembered.items()) emails.insert(email.text);
    EXPECT_EQ(emails, (std::set<std::string>{"a@x.test", "b@y.test"}));
}

// Runs the test once for each backend, so the SQL behind the saving must work on both.
INSTANTIATE_TEST_SUITE_P(Backends, Remembered_Emails, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
