// A server on loopback that answers every request badly, in one of the ways a broken or spiteful server can: a reply
// of its choosing, one cut off in the middle, or none at all until the server goes. It speaks HTTP/1.1 by hand, so
// that it can break the protocol where a proper server library would not. A path may be given a reply of its own,
// for the steps of an exchange that come before the one under test.
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace brawlora {

struct HostileReply {
  /// `Unannounced` sends the body in chunks, without saying its size first.
  enum class Manner { Whole, CutOff, Silent, Unannounced };

  Manner manner = Manner::Whole;
  int status = 200;
  std::string body;
  std::string contentType = "application/json";
};

class HostileServer {
 public:
  HostileServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 64) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("the hostile server could not listen");
    }
    base_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    acceptor_ = std::thread([this] { Accept(); });
  }
  HostileServer(const HostileServer&) = delete;
  HostileServer& operator=(const HostileServer&) = delete;

  ~HostileServer() {
    stop_ = true;
    acceptor_.join();
    for (std::thread& connection : connections_) connection.join();
    close(listener_);
  }

  /// "http://127.0.0.1:PORT".
  const std::string& Base() const { return base_; }

  /// How every path is answered from now on, unless it has a reply of its own.
  void AnswerAll(HostileReply reply) {
    const std::lock_guard lock(mutex_);
    all_ = std::move(reply);
  }
  void Answer(const std::string& path, HostileReply reply) {
    const std::lock_guard lock(mutex_);
    paths_[path] = std::move(reply);
  }
  /// Requests that have arrived at that path, their query left off.
  int Count(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    const auto found = counts_.find(path);
    return found == counts_.end() ? 0 : found->second;
  }

 private:
  static constexpr int kPollMilliseconds = 10;

  void Accept() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      if (poll(&waiting, 1, kPollMilliseconds) <= 0) continue;
      const int client = accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      connections_.emplace_back([this, client] {
        Serve(client);
        close(client);
      });
    }
  }

  /// False once the server is stopping or the client has gone.
  bool Read(int client, std::string& into) const {
    while (!stop_) {
      pollfd waiting{client, POLLIN, 0};
      const int ready = poll(&waiting, 1, kPollMilliseconds);
      if (ready == 0) continue;
      char bytes[4096];
      const ssize_t got = ready < 0 ? -1 : recv(client, bytes, sizeof bytes, 0);
      if (got <= 0) return false;
      into.append(bytes, static_cast<std::size_t>(got));
      return true;
    }
    return false;
  }

  void Serve(int client) {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (!Read(client, request)) return;
    }
    const std::size_t headEnd = request.find("\r\n\r\n") + 4;
    const std::string head = request.substr(0, headEnd);
    if (head.find("Transfer-Encoding: chunked") != std::string::npos) {
      while (!request.ends_with("0\r\n\r\n")) {
        if (!Read(client, request)) return;
      }
    } else if (const std::size_t length = head.find("Content-Length: "); length != std::string::npos) {
      const std::size_t expected = headEnd + std::stoul(head.substr(length + 16));
      while (request.size() < expected) {
        if (!Read(client, request)) return;
      }
    }

    const std::size_t pathStart = head.find(' ') + 1;
    const std::string target = head.substr(pathStart, head.find(' ', pathStart) - pathStart);
    const std::string path = target.substr(0, target.find('?'));
    HostileReply reply;
    {
      const std::lock_guard lock(mutex_);
      ++counts_[path];
      const auto own = paths_.find(path);
      reply = own == paths_.end() ? all_ : own->second;
    }
    if (reply.manner == HostileReply::Manner::Silent) {
      std::string ignored;
      while (Read(client, ignored)) ignored.clear();
      return;
    }
    const std::string status = "HTTP/1.1 " + std::to_string(reply.status) +
                               " Hostile\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    if (reply.manner == HostileReply::Manner::Unannounced) {
      constexpr std::size_t kChunk = 64 << 10;
      std::string chunked = status + "Transfer-Encoding: chunked\r\n\r\n";
      for (std::size_t at = 0; at < reply.body.size(); at += kChunk) {
        const std::string piece = reply.body.substr(at, kChunk);
        chunked += fmt::format("{:x}\r\n{}\r\n", piece.size(), piece);
      }
      Write(client, chunked + "0\r\n\r\n");
      return;
    }
    const bool cutOff = reply.manner == HostileReply::Manner::CutOff;
    // A cut-off reply promises more than it sends, then hangs up.
    const std::size_t promised = cutOff ? reply.body.size() * 2 + 100 : reply.body.size();
    Write(client, status + "Content-Length: " + std::to_string(promised) + "\r\n\r\n" + reply.body);
  }

  void Write(int client, const std::string& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size() && !stop_) {
      pollfd waiting{client, POLLOUT, 0};
      const int ready = poll(&waiting, 1, kPollMilliseconds);
      if (ready == 0) continue;
      const ssize_t put = ready < 0 ? -1 : send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      // The client may hang up on a reply that it finds too large.
      if (put <= 0) return;
      sent += static_cast<std::size_t>(put);
    }
  }

  int listener_ = -1;
  std::string base_;
  std::atomic<bool> stop_ = false;
  std::thread acceptor_;
  std::vector<std::thread> connections_;
  mutable std::mutex mutex_;
  HostileReply all_;
  std::map<std::string, HostileReply> paths_;
  std::map<std::string, int> counts_;
};

}  // namespace brawlora
