// The SMTP sender over libcurl.
#include "platform/office/smtp_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/net/curl_options_p.h"

namespace qzv::plat {

namespace {

// Sends one mail as a libcurl upload: Smtp_Send sets the address, security, login and envelope on
// a fresh handle, then blocks in curl_easy_perform. During that call libcurl pulls the message
// through Read_Upload, which keeps its place in this struct by shortening the view.
struct Upload {
    std::string_view rest;
};

std::size_t Read_Upload(char* buffer, std::size_t size, std::size_t count, void* source) {
    Upload& upload = *static_cast<Upload*>(source);
    // Copies no more than the buffer holds: 100 bytes left with room for 64 go out as 64, then 36.
    // The next call returns 0, which ends the upload.
    const std::size_t n = std::min(size * count, upload.rest.size());
    std::memcpy(buffer, upload.rest.data(), n);
    upload.rest.remove_prefix(n);
    return n;
}

struct Smtp_Curl_Deleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct Smtp_Slist_Deleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// An IPv6 literal goes in brackets in the address.
std::string Host_In_Url(const std::string& host) {
    return host.find(':') != std::string::npos && host.front() != '[' ? "[" + host + "]" : host;
}

}  // namespace

int Smtp_Send(const Smtp_Server& server, std::string_view sender,
              const std::vector<std::string>& receivers, std::string_view message,
              std::string& error) {
    error.clear();
    std::unique_ptr<CURL, Smtp_Curl_Deleter> curl(curl_easy_init());
    if (!curl) {
        error = "the mail client could not start";
        return -1;
    }
    CURL* c = curl.get();
    char reason[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, reason);
    const bool tls = server.security == Smtp_Security::Tls;
    const std::string url = std::string(tls ? "smtps://" : "smtp://") + Host_In_Url(server.host) +
                            ":" + std::to_string(server.port);
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    Set_Secure_Curl_Options(c);
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     static_cast<long>(server.security == Smtp_Security::None ? CURLUSESSL_NONE
                                       : tls                                  ? CURLUSESSL_ALL
                                                                              : CURLUSESSL_TRY));
    if (!server.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    const std::string from = "<" + std::string(sender) + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    std::unique_ptr<curl_slist, Smtp_Slist_Deleter> rcpt;
    for (const std::string& receiver : receivers) {
        // libcurl copies the string into the list, so the temporary may go. On failure the list
        // built so far is still owned by rcpt and freed on return.
        curl_slist* grown = curl_slist_append(rcpt.get(), ("<" + receiver + ">").c_str());
        if (grown == nullptr) {
            error = "out of memory";
            return -1;
        }
        // Release comes before reset because a grown list keeps its head, and reset alone would
        // free it.
        rcpt.release();
        rcpt.reset(grown);
    }
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, rcpt.get());
    // Views the caller's message without copying; both must outlive the perform call.
    Upload upload{message};
    curl_easy_setopt(c, CURLOPT_READFUNCTION, Read_Upload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    const CURLcode result = curl_easy_perform(c);
    if (result != CURLE_OK) {
        error = reason[0] != '\0' ? reason : curl_easy_strerror(result);
        return -1;
    }
    return 0;
}

}  // namespace qzv::plat
