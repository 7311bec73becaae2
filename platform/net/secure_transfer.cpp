// The shared settings of outgoing connections.
#include "platform/net/secure_transfer.h"

#include <mutex>

namespace qzv::plat {

namespace {

// Holds the process-wide transfer settings in one function-local static, created on first use.
// Every getter and setter takes its mutex, and the path is returned as a copy, so a reader keeps
// its own string while another thread sets a new one.
struct Transfer_Settings {
    std::mutex lock;
    std::string trusted;
    long timeout_ms = 60000;
};

Transfer_Settings& settings() {
    static Transfer_Settings s;
    return s;
}

}  // namespace

void Set_Trusted_Certificates_File(std::string_view path) {
    std::lock_guard guard(settings().lock);
    settings().trusted = std::string(path);
}

std::string Trusted_Certificates_File() {
    std::lock_guard guard(settings().lock);
    return settings().trusted;
}

void Set_Transfer_Timeout_Ms(long milliseconds) {
    std::lock_guard guard(settings().lock);
    settings().timeout_ms = milliseconds;
}

long Transfer_Timeout_Ms() {
    std::lock_guard guard(settings().lock);
    return settings().timeout_ms;
}

}  // namespace qzv::plat
