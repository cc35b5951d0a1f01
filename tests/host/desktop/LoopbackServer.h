#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

namespace orvanta {

/// An HTTP server on a free loopback port, which has a fixed answer for each path.
class LoopbackServer {
public:
    /// Each answer is all that follows "HTTP/1.1 ".
    explicit LoopbackServer(std::map<std::string, std::string> answers)
        : answers_(std::move(answers)), socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        // The port is left at 0, so the system picks a free one, and getsockname then writes it
        // into this address.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(socket_, generic, size) != 0 || ::listen(socket_, SOMAXCONN) != 0 ||
            ::getsockname(socket_, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        // Started last, since the thread uses the socket and the answers.
        thread_ = std::thread([this] { serve(); });
    }
    // The thread holds a pointer to this object, which must therefore stay where it is.
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    // Shutting the socket down makes the waiting accept fail, which ends the loop. Closing comes
    // after the join, so the thread cannot meet a number that has been given to another file.
    ~LoopbackServer() {
        ::shutdown(socket_, SHUT_RDWR);
        thread_.join();
        ::close(socket_);
    }

    [[nodiscard]] std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void serve() const {
        for (int client = 0; (client = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(client)) {
            std::string request;
            // Reads byte by byte to stop exactly at the blank line, or earlier if the client hangs
            // up.
            for (char c = 0; !request.ends_with("\r\n\r\n") && ::read(client, &c, 1) == 1;) {
                request += c;
            }
            const std::string answer = "HTTP/1.1 " + answerTo(request);
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    [[nodiscard]] std::string answerTo(const std::string& request) const {
        for (const auto& [path, answer] : answers_) {
            // The space after the path demands a full match, query included: "/" does not answer
            // for "/empty".
            if (request.starts_with("GET " + path + " ")) return answer;
        }
        return "404 Not Found\r\n\r\nThere is no such page.";
    }

    std::map<std::string, std::string> answers_;
    int socket_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace orvanta
