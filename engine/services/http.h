// HTTP that never blocks the loop: the exchanges run on a thread of their own, and each ends in a later tick.
// Certificates are checked, and only http and https are spoken. Only a GET without headers follows redirects, so that
// no key or report reaches a host that it was not meant for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Picture;

struct HttpRequest {
  std::string url;
  /// With a body the request is a POST; without, a GET.
  std::optional<std::string> body{};
  std::vector<std::pair<std::string, std::string>> headers{};
  bool chunked = false;
  /// Real seconds for the whole exchange.
  float timeout = 5;
};

struct HttpResponse {
  std::string url;
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Why no answer came: no connection, a time-out, a reply too large to be believed.
  std::string error;

  bool IsNetworkError() const { return !error.empty(); }
  bool IsHttpError() const { return status >= 400; }
  bool IsOk() const { return !IsNetworkError() && !IsHttpError(); }
};

namespace Http {

/// `done` is called once, during a later tick, unless `owner` is gone by then. The request itself is carried through
/// either way, so that a report sent just before a scene change still arrives.
void Send(const Object& owner, HttpRequest request, std::function<void(const HttpResponse&)> done = {});
/// The picture is empty when the download fails or is no picture.
void FetchPicture(const Object& owner, std::string url, std::function<void(const Picture&)> done);
int RequestsInFlight();

/// Makes a text safe as a query value.
std::string PercentEncode(std::string_view text);

/// For `Engine`.
void Poll();

}  // namespace Http

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
