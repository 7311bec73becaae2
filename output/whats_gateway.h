// The WhatsApp web gateway: a text or a file sent as one HTTPS form POST to the gateway's
// "messages/chat" or "messages/document" address under the base URL and the instance id, with
// the token, the receivers and the text or the file's bytes in Base64; the reply is a JSON array
// of objects (id, sent, message). The token is a secret: it is sent to the gateway only and
// never logged or put in a message.
#pragma once

#include <istream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qzv {

class Text_Lines;

using T_Whats_Pairs = std::vector<std::pair<std::string, std::string>>;

// One request: a POST of the pairs as the form body, or for "GET" (any case) a GET with the
// pairs whose trimmed name and value are both non-empty as the query. 0 with the status and the
// reply text; -1 when no reply came, the reply text then naming the error and its reason. The
// reason text is always returned empty.
int Whats_Http_Request(std::string_view url, std::string_view method, const T_Whats_Pairs& pairs,
                       std::string& reply, std::string& reason, int& status);

// The display text of a reply: one line per object of the array, id "=" sent and, when there
// is a message, a blank and the message, each line ended by a line break; empty for an empty
// reply. A reply not starting with "[" is read as one object. A reply that is not JSON gives
// its trimmed text (the two-argument form then answers false).
std::string Whats_Parse_Reply(std::string_view reply);
bool Whats_Parse_Reply(std::string_view reply, std::string& text);

// Checks the values and sends the text, or the file when a stream with bytes is given, to the
// receivers (numbers separated by ";" or ","; blanks and "+" are dropped): 0 with the gateway's
// reply as the message, else -1 with the reason as the message.
int Whats_Send_Message(std::string_view base_url, std::string_view instance, std::string_view token,
                       std::string& message, std::istream* file_stream, std::string_view file_name,
                       std::string_view text, std::string_view receivers);

// Sends through the session's gateway settings: -1108 when any of them is blank; else the file
// (read whole; a file that cannot be read raises File_Error) or, for a blank name, the text.
// The gateway's message goes to `message` when one is given.
int Whats_Send_File(std::string_view session_id, std::string_view receivers, std::string_view text,
                    std::string_view file_name, std::string* message = nullptr);
// Whats_Send_File for each file in order, stopping at the first result that is not 0 (0 for
// no files: nothing is sent).
int Whats_Send_Files(std::string_view session_id, std::string_view receivers, std::string_view text,
                     const Text_Lines& files, std::string* message = nullptr);

}  // namespace qzv
