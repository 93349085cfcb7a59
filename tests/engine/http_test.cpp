/*
 * Checks HTTP requests against a real server on the local machine, which runs on its own thread
 * for the length of a test. The echo route sends back what it received, so a test can compare one
 * string. Answers come while the engine ticks, so Exchange sends a request and then calls Drain,
 * which ticks until none is in flight.
 */
#include "engine/services/http.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/draw/picture.h"
#include "engine/draw/screenshot.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/services/files.h"
#include "tests/support/probe.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using httplib::Request;
using httplib::Response;

class HttpTest : public testing::Test {
 protected:
  HttpTest() {
    const auto echo = [this](const Request& request, Response& response) {
      // Handlers run on the server's threads while the test reads this, hence the atomic.
      ++echoes;
      response.body = request.method + "|" + request.get_param_value("q") + "|" + request.get_header_value("key") +
                      "|" + request.get_header_value("Transfer-Encoding") + "|" + request.body;
    };
    server.Get("/echo", echo).Post("/echo", echo);
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/echo"); });
    server.Get("/huge", [](const Request&, Response& response) { response.body.assign(5 << 20, 'x'); });
    server.Get("/large", [this](const Request&, Response& response) { response.body = large; });
    server.Get("/picture", [this](const Request&, Response& response) { response.body = picture; });
    server.Get("/slow", [](const Request&, Response&) { std::this_thread::sleep_for(300ms); });
    server.set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port picked by the system is known and base
    // is complete before any test runs.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }

  ~HttpTest() override {
    // The thread sits in listen_after_bind until the server stops, so stopping must come before
    // joining.
    server.stop();
    serving.join();
  }

  void Drain() {
    for (; Http::RequestsInFlight() > 0; std::this_thread::sleep_for(1ms)) run.Tick();
  }

  HttpResponse Exchange(HttpRequest request) {
    std::vector<HttpResponse> answers;
    Http::Send(owner, std::move(request), [&](const HttpResponse& response) { answers.push_back(response); });
    // Even a request that fails at once must not answer from inside Send.
    EXPECT_TRUE(answers.empty());
    Drain();
    EXPECT_EQ(answers.size(), 1u);
    // at throws when no answer came, where a plain index would read past the end.
    return answers.at(0);
  }

  httplib::Server server;
  std::thread serving;
  std::atomic<int> echoes = 0;
  std::string base;
  std::string picture;
  /// Over a megabyte that differs all along, so that a piece lost, doubled or out of place shows.
  std::string large = [] {
    std::string text;
    for (int i = 0; text.size() < (1 << 20) + 12345; ++i) text += std::to_string(i) + ',';
    return text;
  }();
  Engine run;
  Object owner;
};

TEST_F(HttpTest, CarriesQueriesHeadersAndBodies) {
  EXPECT_EQ(Exchange({base + "/echo?q=" + Http::PercentEncode("a&b=é +")}).body, "GET|a&b=é +|||");
  // A request with a body goes out as POST, one without as GET.
  EXPECT_EQ(Exchange({base + "/echo", "{}", {{"key", "k"}}}).body, "POST||k||{}");
  EXPECT_EQ(Exchange({.url = base + "/echo", .body = "{}", .chunked = true}).body, "POST|||chunked|{}");
  EXPECT_TRUE(Exchange({base + "/large"}).body == large);
  const HttpResponse missing = Exchange({base + "/nothing"});
  // An answer with an error status is still an answer, not a network error.
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.IsNetworkError());
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(HttpTest, WhatCannotBeCarriedOutIsANetworkError) {
  // In order: no address, a scheme that is not web, a port where nothing should listen, a body of
  // 5 MiB, a wait of 50 ms for an answer that takes 300, and a header value whose line break would
  // add a header of its own.
  for (const HttpRequest& request : std::vector<HttpRequest>{{""},
                                                             {"file:///etc/passwd"},
                                                             {"http://127.0.0.1:1/"},
                                                             {base + "/huge"},
                                                             {.url = base + "/slow", .timeout = 0.05f},
                                                             {base + "/echo", {}, {{"key", "k\r\nHost: other"}}}}) {
    const HttpResponse response = Exchange(request);
    EXPECT_TRUE(response.IsNetworkError()) << request.url;
    EXPECT_EQ(response.body, "");
  }
}

TEST_F(HttpTest, AKeyDoesNotFollowARedirect) {
  EXPECT_FALSE(Exchange({base + "/moved", {}, {{"key", "secret"}}}).IsOk());
  // The count shows that the redirect's target was not even asked, not just that its answer was
  // dropped.
  EXPECT_EQ(echoes, 0);
  EXPECT_EQ(Exchange({base + "/moved"}).body, "GET||||");
}

TEST_F(HttpTest, APictureArrivesDecodedOrEmpty) {
  const TempFolder folder;
  run.SetScreenSize({8, 4});
  Screenshot::Take().Save(folder.Path() / "shot.png");
  picture = ReadFile(folder.Path() / "shot.png").value();

  std::map<std::string, Vec2> sizes;
  for (const std::string path : {"/picture", "/echo", "/nothing"}) {
    // path is copied, since the answer comes after the loop's own string is gone.
    Http::FetchPicture(owner, base + path, [&, path](const Picture& fetched) { sizes[path] = fetched.Size(); });
  }
  Drain();
  EXPECT_EQ(sizes, (std::map<std::string, Vec2>{{"/picture", {8, 4}}, {"/echo", {}}, {"/nothing", {}}}));
}

TEST_F(HttpTest, ASceneChangeDropsTheAnswerButNotTheRequest) {
  Scene::Register("Empty", [] {});
  GameObject& sender = GameObject::Create();
  sender.Add<Probe>().After(0, [] { ADD_FAILURE() << "a routine outlived its scene"; });
  Http::Send(sender, {base + "/echo", "report"}, [](const HttpResponse&) { ADD_FAILURE(); });
  Scene::Load("Empty");
  Http::Send(owner, {base + "/echo"}, [&](const HttpResponse&) { Http::Send(owner, {base + "/echo"}); });
  Drain();
  // The request whose answer was dropped, the one after the scene change and the one sent from its
  // answer.
  EXPECT_EQ(echoes, 3);
  // Still in flight when the fixture is torn down, and its answer must not come then.
  Http::Send(owner, {base + "/echo"}, [](const HttpResponse&) { ADD_FAILURE() << "answered after the end"; });
}

}  // namespace
}  // namespace engine
