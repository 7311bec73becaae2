// One synchronous HTTPS request with name=value pairs: a POST of the pairs as a form body
// ("application/x-www-form-urlencoded") or a GET with them as the query. Only https addresses
// are fetched, redirects are not followed (they could carry a request's secrets to another
// host), and the peer's certificate is checked (platform/net/secure_transfer.h).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qzv::plat {

using Http_Pairs = std::vector<std::pair<std::string, std::string>>;

struct Http_Reply {
    long status = 0;
    std::string body;
};

// 0 with the status and the body; -1 when no reply came, with the reason in `error` (the
// request's body is never part of it).
int Http_Post_Form(std::string_view url, const Http_Pairs& pairs, Http_Reply& reply,
                   std::string& error);
int Http_Get(std::string_view url, const Http_Pairs& query, Http_Reply& reply, std::string& error);

// The pairs as name=value joined by "&", names and values percent-encoded (a blank as %20, "+" as
// %2B, other bytes outside letters, digits and "-._~" as %XX).
std::string Url_Encoded_Pairs(const Http_Pairs& pairs);

}  // namespace qzv::plat
