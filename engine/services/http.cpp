#include "engine/services/http.h"

#include <curl/curl.h>
#include <fmt/core.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <list>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {
namespace {

using Done = std::function<void(const HttpResponse&)>;

constexpr std::size_t kLargestReply = 4 << 20;
constexpr long kMostRedirects = 4;
/// Large, because the sockets are read only once a tick.
constexpr long kReadBuffer = 128 << 10;
/// What one transfer may take in during one tick. The rest waits in the socket for the next tick, so that a large
/// reply arriving all at once cannot hold up a frame.
constexpr std::size_t kReadPerTick = 128 << 10;
/// A reply comes in as pieces of this size, joined when it is whole. Growing one text instead would copy what has come
/// so far each time it doubles, and take and give back large blocks of memory: a reply of some megabytes, or one
/// refused as too large, would then cost a tick several milliseconds.
constexpr std::size_t kPieceSize = 64 << 10;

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
    if (multi_) curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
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

  /// A new tick: the transfer may read again, and goes on if it stopped for this tick's share.
  void NewTick() {
    readThisTick_ = 0;
    if (std::exchange(paused_, false) && easy_) curl_easy_pause(easy_, CURLPAUSE_CONT);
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
    if (self.readThisTick_ >= kReadPerTick) {
      // The library keeps these bytes and hands them over again once the transfer goes on.
      self.paused_ = true;
      return CURL_WRITEFUNC_PAUSE;
    }
    self.tooLarge_ = self.received_ + count > kLargestReply;
    if (self.tooLarge_) return 0;
    self.Keep(std::string_view(bytes, count));
    self.readThisTick_ += count;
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
  std::size_t readThisTick_ = 0;
  bool paused_ = false;
};

/// The library is started by the first request, so a run that sends none pays nothing.
class Client {
 public:
  ~Client() {
    transfers.clear();
    if (multi_) curl_multi_cleanup(multi_);
  }

  CURLM* Multi() {
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (started && !multi_) multi_ = curl_multi_init();
    return multi_;
  }

  /// Moves the bytes that are ready, and hands over the transfers that have ended, oldest first.
  std::list<Transfer> TakeEnded() {
    for (Transfer& transfer : transfers) transfer.NewTick();
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      for (Transfer& transfer : transfers) {
        if (message->msg == CURLMSG_DONE && transfer.Uses(message->easy_handle)) transfer.End(message->data.result);
      }
    }
    std::list<Transfer> ended;
    for (auto next = transfers.begin(); next != transfers.end();) {
      const auto transfer = next++;
      if (transfer->IsOver()) ended.splice(ended.end(), transfers, transfer);
    }
    return ended;
  }

  std::list<Transfer> transfers;

 private:
  CURLM* multi_ = nullptr;
};

}  // namespace

void Http::Send(const Object& owner, HttpRequest request, Done done) {
  Client& client = Service<Client>();
  client.transfers.emplace_back(owner, std::move(request), std::move(done)).Begin(client.Multi());
}

int Http::RequestsInFlight() { return static_cast<int>(Service<Client>().transfers.size()); }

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
