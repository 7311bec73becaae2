// Peers for the tests of the outgoing messages: a TCP server on 127.0.0.1 at a free port that
// serves each connection on its own thread, plain or TLS from the start (or after STARTTLS), and
// a self-signed certificate for 127.0.0.1 made in memory, its PEM file trusted by the client.
#pragma once

#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace qzv::test {

// A key and a self-signed certificate whose subject and alternative name are 127.0.0.1.
class Loopback_Certificate {
public:
    explicit Loopback_Certificate(const std::string& pem_file) : pem_file_(pem_file) {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        if (key_ == nullptr || cert_ == nullptr) throw std::runtime_error("no key");
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert_), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 86400);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert_, name);
        X509_EXTENSION* san =
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
        X509_add_ext(cert_, san, -1);
        X509_EXTENSION_free(san);
        X509_sign(cert_, key_, EVP_sha256());
        FILE* out = std::fopen(pem_file.c_str(), "w");
        if (out == nullptr) throw std::runtime_error("cannot write " + pem_file);
        PEM_write_X509(out, cert_);
        std::fclose(out);
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert_);
        SSL_CTX_use_PrivateKey(ctx_, key_);
    }
    ~Loopback_Certificate() {
        SSL_CTX_free(ctx_);
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    Loopback_Certificate(const Loopback_Certificate&) = delete;
    Loopback_Certificate& operator=(const Loopback_Certificate&) = delete;

    const std::string& pem_file() const { return pem_file_; }
    SSL_CTX* context() const { return ctx_; }

private:
    std::string pem_file_;
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
    SSL_CTX* ctx_ = nullptr;
};

// One accepted connection: lines and bytes read, text written, TLS started on request.
class Peer_Connection {
public:
    explicit Peer_Connection(int fd) : fd_(fd) {}
    ~Peer_Connection() {
        if (ssl_ != nullptr) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    Peer_Connection(const Peer_Connection&) = delete;
    Peer_Connection& operator=(const Peer_Connection&) = delete;

    bool start_tls(SSL_CTX* ctx) {
        ssl_ = SSL_new(ctx);
        SSL_set_fd(ssl_, fd_);
        return SSL_accept(ssl_) == 1;
    }
    bool secure() const { return ssl_ != nullptr; }

    // A line without its CR LF; false at the end of the stream.
    bool read_line(std::string& line) {
        line.clear();
        for (;;) {
            const std::size_t end = buffer_.find("\r\n");
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 2);
                return true;
            }
            if (!fill()) return false;
        }
    }
    bool read_bytes(std::size_t n, std::string& bytes) {
        while (buffer_.size() < n)
            if (!fill()) return false;
        bytes = buffer_.substr(0, n);
        buffer_.erase(0, n);
        return true;
    }
    // Reads until the client closes (a peer that never answers).
    void wait_closed() {
        while (fill()) buffer_.clear();
    }
    void write(std::string_view text) {
        if (ssl_ != nullptr)
            SSL_write(ssl_, text.data(), static_cast<int>(text.size()));
        else
            (void)::send(fd_, text.data(), text.size(), MSG_NOSIGNAL);
    }

private:
    bool fill() {
        char chunk[4096];
        const long n = ssl_ != nullptr ? SSL_read(ssl_, chunk, sizeof chunk)
                                       : ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    int fd_;
    SSL* ssl_ = nullptr;
    std::string buffer_;
};

// Listens on 127.0.0.1 and serves each connection in turn on its thread (TLS from the start
// when a context is given) until it is destroyed.
class Loopback_Peer {
public:
    using Serve = std::function<void(Peer_Connection&)>;

    Loopback_Peer(Serve serve, SSL_CTX* tls) : serve_(std::move(serve)), tls_(tls) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~Loopback_Peer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    Loopback_Peer(const Loopback_Peer&) = delete;
    Loopback_Peer& operator=(const Loopback_Peer&) = delete;

    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    void run() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) continue;
            ++connections_;
            Peer_Connection connection(fd);
            if (tls_ != nullptr && !connection.start_tls(tls_)) continue;
            serve_(connection);
        }
    }

    Serve serve_;
    SSL_CTX* tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// A port on 127.0.0.1 where nothing listens (taken and given back at once).
inline int Closed_Loopback_Port() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

}  // namespace qzv::test
