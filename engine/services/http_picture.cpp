/*
 * Decodes the reply inside the callback given to `Send`, thus during `Poll`, and calls `done`
 * unchecked, so it must hold a function.
 */
#include "engine/draw/picture.h"
#include "engine/services/http.h"

namespace engine {

void Http::FetchPicture(const Object& owner, std::string url, std::function<void(const Picture&)> done) {
  constexpr float kTimeout = 15;
  Send(owner, {.url = std::move(url), .timeout = kTimeout}, [done = std::move(done)](const HttpResponse& response) {
    done(response.IsOk() ? Picture::Decode(response.body).value_or(Picture()) : Picture());
  });
}

}  // namespace engine
