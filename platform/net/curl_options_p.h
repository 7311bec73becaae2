// The options every libcurl transfer of the platform layer sets: TLS 1.2 or later with the
// peer's certificate and host name checked, the trusted certificates, the time limit, no
// redirects, no signals (transfers run on any thread). Included by the platform's .cpp files only.
#pragma once

#include <curl/curl.h>

#include "platform/net/secure_transfer.h"

namespace qzv::plat {

inline void Set_Secure_Curl_Options(CURL* curl) {
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string trusted = Trusted_Certificates_File();
    if (!trusted.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, trusted.c_str());
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Transfer_Timeout_Ms());
}

}  // namespace qzv::plat
