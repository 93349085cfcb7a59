#include "engine/services/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <list>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {
namespace {

using Done = std::function<void(const HttpResponse&)>;

constexpr std::size_t kLargestReply = 4 << 20;
constexpr long kMostRedirects = 4;
constexpr long kReadBuffer = 128 << 10;
/// A reply comes in as pieces of this size, joined when it is whole. Growing one text instead would copy what has come
/// so far each time it doubles, and take and give back large blocks of memory.
constexpr std::size_t kPieceSize = 64 << 10;
/// How long the network thread sleeps at most when no socket wakes it: a time-out is noticed within this.
constexpr int kLongestWaitMilliseconds = 100;

/// A proxy named by the environment could not reach a server on this device.
std::string HostsWithoutProxy() {
  const char* given = std::getenv("no_proxy");
  if (!given) given = std::getenv("NO_PROXY");
  if (given && std::string_view(given) == "*") return given;
  return fmt::format("localhost,127.0.0.1,::1,{}", given ? given : "");
}

/// One exchange, from the request to the answer.
class Transfer {
 public:
  Transfer(const Object& owner, HttpRequest request, Done done)
      : owner_(owner), request_(std::move(request)), done_(std::move(done)) {
    response_.url = request_.url;
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    Detach();
    curl_slist_free_all(headers_);
  }

  /// Lets the library go of the exchange, on the thread that runs it, before it is handed over.
  void Detach() {
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    multi_ = nullptr;
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
  }

  void Begin(CURLM* multi) {
    for (const auto& [name, value] : request_.headers) {
      const std::string line = name + ": " + value;
      if (line.find_first_of("\r\n") != std::string::npos) return Fail("a header holds a line break");
      AddHeader(line);
    }
    easy_ = curl_easy_init();
    if (!easy_ || !multi) return Fail("the HTTP library could not start");
    Configure();
    multi_ = multi;
    if (curl_multi_add_handle(multi, easy_) != CURLM_OK) Fail("the request could not be started");
  }

  void End(CURLcode result) {
    if (result != CURLE_OK) {
      const bool tooLarge = tooLarge_ || result == CURLE_FILESIZE_EXCEEDED;
      return Fail(tooLarge ? "the reply is too large" : curl_easy_strerror(result));
    }
    const char* elsewhere = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &elsewhere);
    if (elsewhere) return Fail("a redirect was not followed");
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    JoinPieces();
    over_ = true;
  }

  bool Uses(const CURL* easy) const { return easy_ == easy; }
  bool IsOver() const { return over_; }

  void Deliver() const {
    if (owner_ && done_) done_(response_);
  }

 private:
  void Configure() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long{std::max(RoundToInt(request_.timeout * 1000), 1)});
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // A time-out must not wait for a stalled name look-up.
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReadBuffer);
    // A reply that announces a size beyond belief is refused before any of it is read into a tick.
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestReply));
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    if (request_.body) {
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body->data());
      curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      AddHeader("Expect:");
      if (request_.chunked) AddHeader("Transfer-Encoding: chunked");
    } else if (request_.headers.empty()) {
      curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
      curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
      curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "http,https" : "https");
    }
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
  }

  void AddHeader(const std::string& line) { headers_ = curl_slist_append(headers_, line.c_str()); }

  void Fail(std::string why) {
    pieces_.clear();
    response_.body.clear();
    response_.error = std::move(why);
    over_ = true;
  }

  static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
    Transfer& self = *static_cast<Transfer*>(context);
    self.tooLarge_ = self.received_ + count > kLargestReply;
    if (self.tooLarge_) return 0;
    self.Keep(std::string_view(bytes, count));
    return count;
  }

  void Keep(std::string_view bytes) {
    received_ += bytes.size();
    while (!bytes.empty()) {
      if (pieces_.empty() || pieces_.back().size() == kPieceSize) pieces_.emplace_back().reserve(kPieceSize);
      std::vector<char>& piece = pieces_.back();
      const std::size_t taken = std::min(bytes.size(), kPieceSize - piece.size());
      piece.insert(piece.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(taken));
      bytes.remove_prefix(taken);
    }
  }

  void JoinPieces() {
    response_.body.reserve(received_);
    for (const std::vector<char>& piece : pieces_) response_.body.append(piece.data(), piece.size());
    pieces_.clear();
  }

  Ref<const Object> owner_;
  HttpRequest request_;
  Done done_;
  HttpResponse response_;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::vector<std::vector<char>> pieces_;
  std::size_t received_ = 0;
  bool tooLarge_ = false;
  bool over_ = false;
};

/// The exchanges run on a thread of their own, so that no tick waits on a socket, reads a reply of megabytes in, or
/// pays for a connection that the library closes: a tick only hands the ended ones over. The thread, and the library,
/// start with the first request, so a run that sends none pays nothing.
class Client {
 public:
  Client() = default;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  ~Client() {
    if (network_.joinable()) {
      {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
      }
      curl_multi_wakeup(multi_);
      network_.join();
    }
    // Ended and unfinished exchanges alike go without a word: whoever waited has gone with the engine. Those still
    // running let the library go of them first.
    running_.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  void Add(const Object& owner, HttpRequest request, Done done) {
    std::list<Transfer> added;
    Transfer& transfer = added.emplace_back(owner, std::move(request), std::move(done));
    const bool started = Start();
    // Without the library the exchange fails at once, and is told in the next tick as any other ending is.
    if (!started) transfer.Begin(nullptr);
    {
      const std::scoped_lock lock(mutex_);
      std::list<Transfer>& into = started ? waiting_ : ended_;
      into.splice(into.end(), added);
    }
    ++inFlight_;
    if (started) curl_multi_wakeup(multi_);
  }

  /// The exchanges that have ended since the last call, oldest first.
  std::list<Transfer> TakeEnded() {
    std::list<Transfer> ended;
    {
      const std::scoped_lock lock(mutex_);
      ended.swap(ended_);
    }
    inFlight_ -= static_cast<int>(ended.size());
    return ended;
  }

  /// Sent and not yet handed over: touched by the loop's thread alone.
  int InFlight() const { return inFlight_; }

 private:
  bool Start() {
    if (network_.joinable()) return true;
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) return false;
    if (!multi_) multi_ = curl_multi_init();
    if (!multi_) return false;
    network_ = std::thread([this] { Run(); });
    return true;
  }

  /// The network thread: takes the new exchanges in, moves the bytes that are ready, and passes the ended ones back.
  void Run() {
    for (;;) {
      {
        std::list<Transfer> added;
        {
          const std::scoped_lock lock(mutex_);
          if (stopping_) return;
          added.swap(waiting_);
        }
        for (Transfer& transfer : added) transfer.Begin(multi_);
        running_.splice(running_.end(), added);
      }
      int count = 0;
      curl_multi_perform(multi_, &count);
      while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        for (Transfer& transfer : running_) {
          if (message->msg == CURLMSG_DONE && transfer.Uses(message->easy_handle)) transfer.End(message->data.result);
        }
      }
      std::list<Transfer> ended;
      for (auto next = running_.begin(); next != running_.end();) {
        const auto transfer = next++;
        if (!transfer->IsOver()) continue;
        transfer->Detach();
        ended.splice(ended.end(), running_, transfer);
      }
      if (!ended.empty()) {
        const std::scoped_lock lock(mutex_);
        ended_.splice(ended_.end(), ended);
      }
      curl_multi_poll(multi_, nullptr, 0, kLongestWaitMilliseconds, nullptr);
    }
  }

  CURLM* multi_ = nullptr;
  std::thread network_;
  std::mutex mutex_;
  /// Under `mutex_`: sent and not yet begun, and ended and not yet handed over.
  std::list<Transfer> waiting_;
  std::list<Transfer> ended_;
  bool stopping_ = false;
  /// The network thread's own.
  std::list<Transfer> running_;
  int inFlight_ = 0;
};

}  // namespace

void Http::Send(const Object& owner, HttpRequest request, Done done) {
  Service<Client>().Add(owner, std::move(request), std::move(done));
}

int Http::RequestsInFlight() { return Service<Client>().InFlight(); }

void Http::Poll() {
  if (RequestsInFlight() == 0) return;
  for (const Transfer& transfer : Service<Client>().TakeEnded()) transfer.Deliver();
}

std::string Http::PercentEncode(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Md5Hex(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  std::string hex;
  for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

}  // namespace engine
