// The WhatsApp gateway's peer for tests: an HTTPS server on 127.0.0.1 that records each request
// and answers it as the test says.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "core/text_basics.h"
#include "tests/output/loopback_peers.h"

namespace qzv::test {

// What the peer saw of one request.
struct Seen_Request {
    // The full request line with its HTTP version, such as "POST /inst7/messages/chat HTTP/1.1".
    std::string method_path;
    std::string content_type;
    std::string body;
};

// The gateway peer: records each request and answers it as the test says.
class Gateway_Peer {
public:
    explicit Gateway_Peer(const Loopback_Certificate& certificate)
        : peer_([this](Peer_Connection& c) { serve(c); }, certificate.context()) {}

    // The answer holds for each later request until it is set again. Lines in extra must end with
    // their own "\r\n", because they are put straight in front of Content-Length.
    void answer(std::string status_line, std::string body, std::string extra = "") {
        std::lock_guard lock(mutex_);
        status_line_ = std::move(status_line);
        reply_ = std::move(body);
        extra_headers_ = std::move(extra);
    }
    // Stays in force for the life of the peer; answer() does not undo it.
    void never_answer() {
        std::lock_guard lock(mutex_);
        silent_ = true;
    }
    std::vector<Seen_Request> seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }
    std::string base() const { return "https://127.0.0.1:" + std::to_string(peer_.port()); }

private:
    // Handles one request per connection, as the reply announces with "Connection: close". Without
    // a Content-Length header the length stays 0 and the body is empty.
    void serve(Peer_Connection& c) {
        Seen_Request request;
        std::string line;
        if (!c.read_line(request.method_path)) return;
        std::size_t length = 0;
        while (c.read_line(line) && !line.empty()) {
            const std::string name = Upper_Text(line.substr(0, line.find(':')));
            const std::string value = Trim_Text(line.substr(line.find(':') + 1));
            if (name == "CONTENT-TYPE") request.content_type = value;
            if (name == "CONTENT-LENGTH") length = std::stoul(value);
        }
        c.read_bytes(length, request.body);
        // The request is recorded before any answer, so a test whose send has returned with a
        // reply finds it in seen().
        std::unique_lock lock(mutex_);
        seen_.push_back(request);
        if (silent_) {
            // Waiting with the lock held would block seen() and answer() for as long as the client
            // keeps the connection open.
            lock.unlock();
            c.wait_closed();
            return;
        }
        c.write("HTTP/1.1 " + status_line_ + "\r\nContent-Type: application/json\r\n" +
                extra_headers_ + "Content-Length: " + std::to_string(reply_.size()) +
                "\r\nConnection: close\r\n\r\n" + reply_);
    }

    std::mutex mutex_;
    std::string status_line_ = "200 OK";
    std::string reply_;
    std::string extra_headers_;
    bool silent_ = false;
    std::vector<Seen_Request> seen_;
    // Declared last because its handler uses the members above, which must exist before the first
    // connection.
    Loopback_Peer peer_;
};

}  // namespace qzv::test
