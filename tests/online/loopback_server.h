// A server on loopback that notes every request it gets, for tests of what the game sends. Paths that it has not been
// told about answer "{}"; `Answer` gives one a status and a body of its own, and `Hold` keeps its answer back.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace brawlora {

struct SeenRequest {
  std::string method, path, body;
  std::multimap<std::string, std::string> query;
  httplib::Headers headers;

  std::string Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? std::string() : found->second;
  }
  std::string Query(const std::string& name) const {
    const auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
  }
};

class LoopbackServer {
 public:
  LoopbackServer() {
    const auto note = [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      seen_.push_back({request.method,
                       request.path,
                       request.body,
                       {request.params.begin(), request.params.end()},
                       request.headers});
      while (held_.contains(request.path) && !stopping_) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        lock.lock();
      }
      const auto answer = answers_.find(request.path);
      if (answer == answers_.end()) {
        response.set_content("{}", "application/json");
      } else {
        response.status = answer->second.first;
        response.set_content(answer->second.second, "text/plain");
      }
    };
    server_.Get(".*", note).Post(".*", note);
    // A connection kept open would hold up the server's end for as long as the game might still use it.
    server_.set_keep_alive_max_count(1);
    base_ = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  ~LoopbackServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }

  /// "http://127.0.0.1:PORT".
  const std::string& Base() const { return base_; }

  void Answer(const std::string& path, int status, std::string body) {
    const std::lock_guard lock(mutex_);
    answers_[path] = {status, std::move(body)};
  }

  /// Requests of that path are noted, but wait for `Release` (or the end of the server) before they are answered.
  void Hold(const std::string& path) {
    const std::lock_guard lock(mutex_);
    held_.insert(path);
  }
  void Release(const std::string& path) {
    const std::lock_guard lock(mutex_);
    held_.erase(path);
  }

  std::vector<SeenRequest> Seen(const std::string& path) const {
    const std::lock_guard lock(mutex_);
    std::vector<SeenRequest> matching;
    for (const SeenRequest& request : seen_) {
      if (request.path == path) matching.push_back(request);
    }
    return matching;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::string base_;
  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::set<std::string> held_;
  std::atomic<bool> stopping_ = false;
};

}  // namespace brawlora
