// The WhatsApp gateway client.
#include "output/whats_gateway.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/file_helpers.h"
#include "platform/net/http_client.h"
#include "platform/net/json_reader.h"

namespace qzv {

namespace {

// Sends a chat text or a document through the gateway's HTTP interface and gives back its reply as
// readable text. Whats_Send_Files calls Whats_Send_File for each path; that takes the address,
// instance and token from the session's parameters, loads the file and calls Whats_Send_Message.
// This checks its arguments, posts the form through Whats_Http_Request and has Whats_Parse_Reply
// turn the JSON into lines. Zero means success throughout, while a file that cannot be opened
// raises File_Error instead of returning a code.
constexpr int Whats_Settings_Missing = -1108;

// The receivers as the gateway takes them: no blanks or "+", numbers separated by ",".
std::string Whats_Receivers(std::string_view receivers) {
    // For example "+12 3;45" becomes "123,45".
    return Replace_Char(Remove_Chars_In_Set(receivers, " +"), U';', U',');
}

std::string Whats_Url(std::string_view base_url, std::string_view instance, bool document) {
    std::string url = Trim_Text(base_url);
    // The slash is added when absent, so a base address works with or without it.
    if (url.empty() || url.back() != '/') url += '/';
    return url + Trim_Text(instance) + (document ? "/messages/document" : "/messages/chat");
}

// The whole stream from its start; empty when none is given or it holds nothing.
std::string Stream_Bytes(std::istream* stream) {
    if (stream == nullptr) return {};
    // Earlier reading may have left the stream in a failed state, in which seekg would do nothing;
    // clear comes first for that reason.
    stream->clear();
    stream->seekg(0, std::ios::beg);
    return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
}

std::string File_Name_Only(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

int Whats_Http_Request(std::string_view url, std::string_view method, const T_Whats_Pairs& pairs,
                       std::string& reply, std::string& reason, int& status) {
    reason.clear();
    status = 0;
    plat::Http_Reply answer;
    std::string error;
    int result = 0;
    // Any method other than GET, in whatever letter case, is sent as a form POST.
    if (Upper_Text(method) == "GET") {
        plat::Http_Pairs query;
        // A query leaves out pairs with a blank name or value and trims the rest; the POST branch
        // passes its pairs on unchanged.
        for (const auto& [name, value] : pairs)
            if (!Is_Empty_Text(name) && !Is_Empty_Text(value))
                query.emplace_back(Trim_Text(name), Trim_Text(value));
        result = plat::Http_Get(url, query, answer, error);
    } else {
        result = plat::Http_Post_Form(url, pairs, answer, error);
    }
    if (result != 0) {
        // The transport error takes the place of the reply body, and Whats_Send_Message shows it
        // to its caller as the message.
        reply = "Http_Error : " + error;
        return -1;
    }
    // Any HTTP answer counts as a completed request, even an error status, so the caller must test
    // status as well as the result.
    status = static_cast<int>(answer.status);
    reply = std::move(answer.body);
    return 0;
}

bool Whats_Parse_Reply(std::string_view reply, std::string& text) {
    text.clear();
    std::string json = Trim_Text(reply);
    // An empty reply counts as readable and gives an empty text.
    if (json.empty()) return true;
    // A single object is wrapped so that one object and a list take the same path: {"id":"7"}
    // becomes [{"id":"7"}].
    if (json.front() != '[') json = "[" + json + "]";
    std::vector<plat::Json_Members> objects;
    std::string error;
    if (!plat::Json_Array_Objects(json, objects, error)) {
        text = Trim_Text(reply);
        return false;
    }
    for (const plat::Json_Members& object : objects) {
        // An absent member reads as empty text, so an object without an id still gives a line,
        // beginning with "=".
        const auto member = [&object](const char* name) {
            const auto found = object.find(name);
            return found == object.end() ? std::string() : Trim_Text(found->second);
        };
        text += member("id") + "=" + member("sent");
        // Id 7, sent true and message ok give the line "7=true ok"; without a message member the
        // line is "7=true".
        if (object.count("message") != 0) text += " " + member("message");
        text += "\n";
    }
    return true;
}

std::string Whats_Parse_Reply(std::string_view reply) {
    std::string text;
    // The result is dropped on purpose: for a reply that is not JSON the text is the trimmed reply
    // itself.
    Whats_Parse_Reply(reply, text);
    return text;
}

int Whats_Send_Message(std::string_view base_url, std::string_view instance, std::string_view token,
                       std::string& message, std::istream* file_stream, std::string_view file_name,
                       std::string_view text, std::string_view receivers) {
    message.clear();
    // Cleaned before the checks, so receivers made up of blanks and plus signs count as missing.
    const std::string to = Whats_Receivers(receivers);
    const struct {
        bool missing;
        const char* text;
    } checks[] = {{Is_Empty_Text(base_url), "Invalid Null Base URL"},
                  {Is_Empty_Text(instance), "Invalid Null Instance ID."},
                  {Is_Empty_Text(token), "Invalid Null Token"},
                  {Is_Empty_Text(to), "Invalid Null Receiver"}};
    // The checks run in table order and the first missing value gives the message.
    for (const auto& check : checks) {
        if (!check.missing) continue;
        message = check.text;
        return -1;
    }
    const std::string bytes = Stream_Bytes(file_stream);
    // The content decides, not the name: a null or empty stream selects the chat address, any
    // bytes the document address.
    const bool send_file = !bytes.empty();
    const std::string url = Whats_Url(base_url, instance, send_file);
    // Text may be blank when a file goes along, since it is then just the caption.
    if (Is_Empty_Text(text) && !send_file) {
        message = "Invalid Null Message Body";
        return -1;
    }
    if (send_file && Is_Empty_Text(file_name)) {
        message = "Invalid Null attachement File Name";
        return -1;
    }
    T_Whats_Pairs pairs = {{"token", Trim_Text(token)}, {"to", to}};
    if (send_file || !Is_Empty_Text(file_name)) {
        pairs.emplace_back("filename", Trim_Text(File_Name_Only(file_name)));
        // The file travels inside the form as one unbroken Base64 value.
        pairs.emplace_back("document", Remove_Chars_In_Set(Stream_To_Base64_Text(bytes), "\r\n"));
        pairs.emplace_back("caption", Trim_Text(text));
    } else {
        pairs.emplace_back("body", Trim_Text(text));
    }
    std::string reply, reason;
    int status = 0;
    if (Whats_Http_Request(url, "Post", pairs, reply, reason, status) != 0) {
        message = reply;
        return -1;
    }
    // Any status but 200 is a failure and the body is not parsed; a 404 gives the message "404:".
    if (status != 200) {
        message = std::to_string(status) + ":";
        return -1;
    }
    // A reply that is not JSON is no confirmation: its text is the message and the send failed.
    return Whats_Parse_Reply(reply, message) ? 0 : -1;
}

int Whats_Send_File(std::string_view session_id, std::string_view receivers, std::string_view text,
                    std::string_view file_name, std::string* message) {
    const o_main_sys_params& params = Get_Session_Main_Params(session_id);
    const std::string url = params.whats_provider_url();
    const std::string instance = params.whats_user();
    const std::string token = params.whats_token();
    // Returns before the message is written, so the caller must go by the code here.
    if (Is_Empty_Text(url) || Is_Empty_Text(instance) || Is_Empty_Text(token))
        return Whats_Settings_Missing;
    // Declared outside the block below because stream points to it until the message has been
    // sent.
    std::istringstream file;
    std::istream* stream = nullptr;
    // Without a file name the stream stays null and the text goes out as a chat message.
    if (!Is_Empty_Text(file_name)) {
        std::ifstream in(std::string(Trim_Text(file_name)), std::ios::binary);
        if (!in) throw File_Error("Cannot open file " + std::string(file_name));
        std::ostringstream whole;
        whole << in.rdbuf();
        file.str(whole.str());
        stream = &file;
    }
    std::string answer;
    const int result =
        Whats_Send_Message(url, instance, token, answer, stream, file_name, text, receivers);
    if (message != nullptr) *message = std::move(answer);
    return result;
}

int Whats_Send_Files(std::string_view session_id, std::string_view receivers, std::string_view text,
                     const Text_Lines& files, std::string* message) {
    // Each file is a message of its own carrying the same text. The first failure ends the loop,
    // with the files before it already sent; an empty list sends nothing and returns 0. The
    // message holds the answer of the last call that wrote one.
    for (int i = 0; i < files.count(); ++i)
        if (const int result = Whats_Send_File(session_id, receivers, text, files[i], message);
            result != 0)
            return result;
    return 0;
}

}  // namespace qzv
