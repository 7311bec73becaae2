// Tests of the WhatsApp gateway client against a small HTTPS peer on 127.0.0.1 with a
// certificate made for it: the request's address, content type, field order and encoding, the
// replies the gateway gives (an array, one object, 401, a text that is not JSON, a redirect, no
// answer) and a refused connection; the checks made before anything is sent; the reply's
// display text; the sends through the session's settings.
#include "output/whats_gateway.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "core/text_search.h"
#include "output/message_senders.h"
#include "platform/net/secure_transfer.h"
#include "tests/output/whats_gateway_peer.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

// The trusted certificate file and the transfer timeout are set through free functions and not on
// an object, so TearDown puts them back for the tests that follow. The peer presents the same
// certificate that SetUp makes trusted.
class Whats_Gateway : public ::testing::Test {
protected:
    void SetUp() override {
        plat::Set_Trusted_Certificates_File(certificate_.pem_file());
        plat::Set_Transfer_Timeout_Ms(10000);
    }
    void TearDown() override {
        plat::Set_Trusted_Certificates_File("");
        plat::Set_Transfer_Timeout_Ms(60000);
    }

    // Must stay above gateway_, whose constructor takes the TLS context from it.
    test::Loopback_Certificate certificate_{(test::temp_folder() / "gateway.pem").string()};
    test::Gateway_Peer gateway_{certificate_};
};

// The form fields of a body, in order, decoded.
std::vector<std::pair<std::string, std::string>> Form_Fields(const std::string& body) {
    // Undoes form encoding: "%2B" becomes a plus and a bare plus becomes a blank, so "tok%2Ben"
    // gives "tok+en". A percent sign without two characters after it is kept as it is.
    const auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size()) {
                out +=
                    static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                i += 2;
            } else {
                out += text[i] == '+' ? ' ' : text[i];
            }
        }
        return out;
    };
    std::vector<std::pair<std::string, std::string>> fields;
    std::stringstream parts(body);
    // The body is split before it is decoded, so an encoded "&" or "=" inside a value does not cut
    // it. A part without "=" comes out with its whole text as both name and value.
    for (std::string part; std::getline(parts, part, '&');)
        fields.emplace_back(decode(part.substr(0, part.find('='))),
                            decode(part.substr(part.find('=') + 1)));
    return fields;
}

TEST_F(Whats_Gateway, TextAndFileRequestsCarryTheirFieldsInOrder) {
    // The ids come as a number and as a text, and sent as a text and as a boolean; the display
    // text must treat both forms alike.
    gateway_.answer("200 OK", R"([{"id":5,"sent":"true","message":"ok"},{"id":"6","sent":false}])");
    std::string message;
    // Each value carries something to be tidied: a slash after the address, blanks round the
    // instance and token, plus signs and blanks in the receivers. " +20 100; +20 101 " has to
    // arrive as "20100,20101", while the plus inside the token and the message must survive.
    ASSERT_EQ(Whats_Send_Message(gateway_.base() + "/", " inst7 ", " tok+en ", message, nullptr, "",
                                 " مرحبا + hello ", " +20 100; +20 101 "),
              0)
        << message;
    EXPECT_EQ(message, "5=true ok\n6=false\n");

    // A PDF of more than 57 bytes: its Base64 would break lines at 76 characters.
    std::string pdf = "%PDF-1.4\n";
    // With the 9 characters of the heading this makes 73 bytes, or 100 Base64 characters. The
    // values include a zero byte and, at i = 38 (266 - 256 = 10), a line feed, so a file handled
    // as text would not come back equal.
    for (int i = 0; i < 64; ++i) pdf += static_cast<char>(i * 7);
    std::istringstream file(pdf);
    gateway_.answer("200 OK", R"( {"id":" 9 ","sent":"true"} )");
    ASSERT_EQ(Whats_Send_Message(gateway_.base(), "inst7", "tok+en", message, &file,
                                 "/tmp/reports/تقرير 1.pdf", "caption", "201"),
              0)
        << message;
    EXPECT_EQ(message, "9=true\n");

    const std::vector<test::Seen_Request> seen = gateway_.seen();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen[0].method_path, "POST /inst7/messages/chat HTTP/1.1");
    EXPECT_EQ(seen[0].content_type, "application/x-www-form-urlencoded");
    // Looks at the raw body, since decoding would hide whether the plus and the comma were sent as
    // %2B and %2C.
    EXPECT_NE(seen[0].body.find("token=tok%2Ben&to=20100%2C20101&body="), std::string::npos)
        << seen[0].body;
    using Fields = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Form_Fields(seen[0].body),
              (Fields{{"token", "tok+en"}, {"to", "20100,20101"}, {"body", "مرحبا + hello"}}));

    // Passing a file turns the request from chat to document, and only the last part of the file's
    // path is sent as its name.
    EXPECT_EQ(seen[1].method_path, "POST /inst7/messages/document HTTP/1.1");
    const Fields fields = Form_Fields(seen[1].body);
    // Stops the test here if the count is wrong, because the fields are read by index below.
    ASSERT_EQ(fields.size(), 5U);
    EXPECT_EQ(fields[0], (std::pair<std::string, std::string>{"token", "tok+en"}));
    EXPECT_EQ(fields[1].second, "201");
    EXPECT_EQ(fields[2], (std::pair<std::string, std::string>{"filename", "تقرير 1.pdf"}));
    EXPECT_EQ(fields[3].first, "document");
    EXPECT_EQ(fields[3].second.find_first_of("\r\n"), std::string::npos);
    std::string decoded;
    Base64_Text_To_Stream(fields[3].second, decoded);
    EXPECT_EQ(decoded, pdf);
    EXPECT_EQ(fields[4], (std::pair<std::string, std::string>{"caption", "caption"}));
}

TEST_F(Whats_Gateway, FailedSendsSayWhyWithoutTheToken) {
    // Each reply makes the send answer -1, and the message starts with the HTTP status or, for a
    // 200 that is not JSON, is the trimmed reply itself.
    const struct {
        const char* name;
        const char* status;
        const char* reply;
        const char* extra;
        const char* message_begins;
    } cases[] = {
        {"unauthorised", "401 Unauthorized", "{}", "", "401:"},
        {"a text that is not JSON", "200 OK", " Gateway busy \n", "", "Gateway busy"},
        {"a redirect is not followed", "302 Found", "",
         "Location: https://127.0.0.1:1/elsewhere\r\n", "302:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gateway_.answer(c.status, c.reply, c.extra);
        std::string message;
        EXPECT_EQ(Whats_Send_Message(gateway_.base(), "i", "secret-token", message, nullptr, "",
                                     "hi", "1"),
                  -1);
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the text.
        EXPECT_EQ(message.rfind(c.message_begins, 0), 0U) << message;
        if (std::string(c.message_begins) == "Gateway busy") {
            EXPECT_EQ(message, "Gateway busy");
        }
    }
    EXPECT_EQ(gateway_.seen().size(), 3U);  // one request each, the redirect not followed

    // No reply in time, no listener, a certificate not trusted: the client's reason.
    plat::Set_Transfer_Timeout_Ms(300);
    // The peer still takes the request but holds the connection open, so the send ends by the 300
    // ms timeout set above.
    gateway_.never_answer();
    std::string message;
    const std::string refused = "https://127.0.0.1:" + std::to_string(test::Closed_Loopback_Port());
    for (const std::string& base : {gateway_.base(), refused}) {
        EXPECT_EQ(Whats_Send_Message(base, "i", "secret-token", message, nullptr, "", "hi", "1"),
                  -1);
        EXPECT_EQ(message.rfind("Http_Error : ", 0), 0U) << message;
        EXPECT_EQ(message.find("secret-token"), std::string::npos);
    }
    plat::Set_Trusted_Certificates_File("");
    plat::Set_Transfer_Timeout_Ms(10000);
    // A new peer is needed because gateway_ stays silent from now on. The timeout was raised again
    // so that the failure comes from the certificate and not from a short wait.
    test::Gateway_Peer untrusted(certificate_);
    EXPECT_EQ(
        Whats_Send_Message(untrusted.base(), "i", "secret-token", message, nullptr, "", "hi", "1"),
        -1);
    EXPECT_EQ(message.rfind("Http_Error : ", 0), 0U) << message;
    EXPECT_TRUE(untrusted.seen().empty());  // the token never left
}

TEST(Whats_Gateway_Checks, NothingIsSentWithoutEveryValue) {
    // The streams live outside the table because its rows hold only pointers to them.
    std::istringstream empty_file;
    std::istringstream some_file("x");
    // Each row spoils one value, and a blank one counts as missing. The receivers " + " are empty
    // once the plus and the blanks are removed. An empty file does not replace the text, so that
    // row reports the message body. A send that got past the checks would bring back a connection
    // error instead of these exact texts.
    const struct {
        const char* base;
        const char* instance;
        const char* token;
        const char* receivers;
        const char* text;
        std::istringstream* file;
        const char* file_name;
        const char* message;
    } cases[] = {
        {" ", "i", "t", "1", "hi", nullptr, "", "Invalid Null Base URL"},
        {"https://127.0.0.1:1", " ", "t", "1", "hi", nullptr, "", "Invalid Null Instance ID."},
        {"https://127.0.0.1:1", "i", "", "1", "hi", nullptr, "", "Invalid Null Token"},
        {"https://127.0.0.1:1", "i", "t", " + ", "hi", nullptr, "", "Invalid Null Receiver"},
        {"https://127.0.0.1:1", "i", "t", "1", "  ", nullptr, "", "Invalid Null Message Body"},
        {"https://127.0.0.1:1", "i", "t", "1", "  ", &empty_file, "a.pdf",
         "Invalid Null Message Body"},
        {"https://127.0.0.1:1", "i", "t", "1", "hi", &some_file, " ",
         "Invalid Null attachement File Name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::string message = "old";
        EXPECT_EQ(Whats_Send_Message(c.base, c.instance, c.token, message, c.file, c.file_name,
                                     c.text, c.receivers),
                  -1);
        EXPECT_EQ(message, c.message);
    }
}

TEST(Whats_Gateway_Checks, ReplyDisplayText) {
    // Each object gives a line "id=sent message" with its values trimmed. The bare 2 in the array
    // is passed over, and an object without an id still gives "=false". A blank reply counts as
    // JSON with nothing to show, while a text that is not JSON is shown as it came.
    const struct {
        const char* reply;
        const char* text;
        bool json;
    } cases[] = {
        {R"({"id":5,"sent":true,"message":"ok"})", "5=true ok\n", true},
        {R"([{"id":" 1 ","sent":" true ","message":" m "},2,{"sent":false}])", "1=true m\n=false\n",
         true},
        {"  ", "", true},
        {"<html>busy</html>", "<html>busy</html>", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        std::string text;
        EXPECT_EQ(Whats_Parse_Reply(c.reply, text), c.json);
        EXPECT_EQ(text, c.text);
        // The form with one argument must give the same text as the one that also reports whether
        // the reply was JSON.
        EXPECT_EQ(Whats_Parse_Reply(c.reply), c.text);
    }
}

class Whats_Session_Sends : public Whats_Gateway {
protected:
    void SetUp() override {
        // The base class's steps come first here and last in TearDown, so the certificate and
        // timeout settings hold while the session is open.
        Whats_Gateway::SetUp();
        Default_Session_Id() = "W1";
        Open_Basic_Session("W1");
        gateway_.answer("200 OK", R"([{"id":1,"sent":"true"}])");
    }
    void TearDown() override {
        // The settings are not part of the fixture, so they are blanked to keep later tests from
        // finding a gateway address or token.
        for (const char* name : {"S_WHATS_PROVIDER_URL", "S_WHATS_USER_ID", "S_WHATS_TOKEN"})
            Main_Sys_Params().put(name, "");
        // Closes again until the answer is no longer 0, so no hold on the session is left over.
        while (Close_Basic_Session("W1") == 0) {
        }
        Default_Session_Id().clear();
        Whats_Gateway::TearDown();
    }
};

TEST_F(Whats_Session_Sends, SettingsFilesAndTheConfigurationTest) {
    Main_Sys_Params().put("S_WHATS_PROVIDER_URL", gateway_.base());
    Main_Sys_Params().put("S_WHATS_USER_ID", "inst");
    EXPECT_EQ(Whats_Send_File("W1", "1", "hi", ""), -1108);  // no token
    Main_Sys_Params().set_whats_token("tok");

    const std::string a = (test::temp_folder() / "a.pdf").string();
    const std::string b = (test::temp_folder() / "b.pdf").string();
    std::ofstream(a) << "AAA";
    std::ofstream(b) << "BBB";
    std::string message;
    // Each file goes out as its own request, yet the message holds one line and not one for each
    // send.
    EXPECT_EQ(Whats_Send_Files("W1", "1", "cap", Text_Lines{a, b}, &message), 0);
    EXPECT_EQ(message, "1=true\n");
    EXPECT_EQ(Whats_Send_Files("W1", "1", "cap", Text_Lines{}), 0);
    // The missing file throws before a request is made, as the count of four below confirms.
    EXPECT_THROW(Whats_Send_File("W1", "1", "cap", a + ".missing"), std::runtime_error);
    // The configuration forms' five-value send reaches the gateway when no sender is installed.
    EXPECT_EQ(Whats_Send_Message(gateway_.base(), "inst", "tok", "1", "test"), 0);
    // An error status makes the send fail even though the reply has no text.
    gateway_.answer("500 Internal Server Error", "");
    EXPECT_EQ(Whats_Send_Message(gateway_.base(), "inst", "tok", "1", "test"), -1);

    const std::vector<test::Seen_Request> seen = gateway_.seen();
    // Two files and two chat messages. The send without a token, the empty list and the missing
    // file reached the peer with nothing.
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(Form_Fields(seen[1].body)[2],
              (std::pair<std::string, std::string>{"filename", "b.pdf"}));
    EXPECT_EQ(seen[2].method_path, "POST /inst/messages/chat HTTP/1.1");
}

}  // namespace
}  // namespace qzv
