// The HTTPS client over libcurl.
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <memory>

#include "platform/net/curl_options_p.h"

namespace qzv::plat {

namespace {

// Builds a form body or a query from name and value pairs and runs one blocking libcurl transfer
// for it. Http_Post_Form and Http_Get differ in where the encoded pairs go; both end in Perform,
// which creates a handle for the one request and frees it on return. This callback appends each
// block received to the reply's body, and returning the full byte count tells libcurl to go on.
std::size_t Append_Reply(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

bool Is_Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string Percent_Encoded(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // Read as unsigned char so that the shift and mask below index the hex digits within 0 to 15.
    // Byte 0xC3 gives 12 and 3, hence "%C3".
    for (const unsigned char c : text) {
        if (Is_Unreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

struct Curl_Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct Slist_Deleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

int Perform(const std::string& url, const std::string* form_body, Http_Reply& reply,
            std::string& error) {
    // Clears what an earlier request left, so a failure leaves status 0 and an empty body.
    reply = Http_Reply{};
    error.clear();
    std::unique_ptr<CURL, Curl_Deleter> curl(curl_easy_init());
    if (!curl) {
        error = "the HTTP client could not start";
        return -1;
    }
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    Set_Secure_Curl_Options(c);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Append_Reply);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &reply.body);
    // No "Expect: 100-continue" wait before a large body.
    std::unique_ptr<curl_slist, Slist_Deleter> headers(
        curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded"));
    // Appending to an existing list returns the same head. The owner must release it before reset,
    // or reset would free the list it is to hold. If appending fails, the first header stays
    // owned.
    if (curl_slist* grown = curl_slist_append(headers.get(), "Expect:")) {
        headers.release();
        headers.reset(grown);
    }
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (form_body != nullptr) {
        // The explicit size lets the body hold zero bytes. libcurl does not copy POSTFIELDS, so
        // the caller's string must live until the transfer ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(form_body->size()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, form_body->c_str());
    }
    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        // libcurl may leave the buffer empty, in which case the general text for the code is used.
        error = message[0] != '\0' ? message : curl_easy_strerror(result);
        // A transfer can break off midway; the part already appended is dropped.
        reply.body.clear();
        return -1;
    }
    // An HTTP error such as 404 also arrives here and returns 0, so callers must check the status.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &reply.status);
    return 0;
}

}  // namespace

std::string Url_Encoded_Pairs(const Http_Pairs& pairs) {
    std::string text;
    for (const auto& [name, value] : pairs) {
        if (!text.empty()) text += '&';
        text += Percent_Encoded(name) + '=' + Percent_Encoded(value);
    }
    return text;
}

int Http_Post_Form(std::string_view url, const Http_Pairs& pairs, Http_Reply& reply,
                   std::string& error) {
    const std::string body = Url_Encoded_Pairs(pairs);
    return Perform(std::string(url), &body, reply, error);
}

int Http_Get(std::string_view url, const Http_Pairs& query, Http_Reply& reply, std::string& error) {
    std::string full(url);
    if (!query.empty())
        full += (full.find('?') == std::string::npos ? "?" : "&") + Url_Encoded_Pairs(query);
    return Perform(full, nullptr, reply, error);
}

}  // namespace qzv::plat
