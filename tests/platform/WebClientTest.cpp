// Web requests against a local HTTP server: replies, forms, pictures, failures, slow and dropped
// requests, all driven by polling frames the way the game does.
#include "platform/WebClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>
#include <stb/stb_image_write.h>

namespace {

using namespace std::chrono_literals;
using platform::WebClient;
using platform::WebClientSettings;
using platform::WebForm;
using platform::WebReplyKind;
using platform::WebRequest;

constexpr auto kDeadline = 30s;

// Server handlers wait on a gate until the test opens it; the test sees how many are waiting.
class Gate {
 public:
  void Hold() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    opened_.wait_for(lock, 120s, [this] { return open_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    opened_.notify_all();
  }
  int Arrived() const {
    std::lock_guard lock(mutex_);
    return arrived_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable opened_;
  bool open_ = false;
  int arrived_ = 0;
};

// An HTTP server on 127.0.0.1 at a port the OS picked, listening in its own thread.
class LocalServer {
 public:
  explicit LocalServer(
      std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {
    std::signal(SIGPIPE, SIG_IGN);  // handlers may write to a client that already gave up
    setenv("no_proxy", "127.0.0.1,localhost", 1);  // a proxy from the environment must not step in
    server_->set_keep_alive_timeout(1);
  }
  ~LocalServer() { Stop(); }
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  httplib::Server& Routes() { return *server_; }

  bool Start() {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() only ends a listen loop that is already running.
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!server_->is_running()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  void Stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
  }

  int Port() const { return port_; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  std::thread thread_;
};

// A port nothing listens on: bound by us, then released.
int ClosedPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

struct TestPicture {
  int width;
  int height;
  int channels;
  std::vector<std::uint8_t> pixels;  // `channels` bytes per pixel
  std::vector<std::uint8_t> rgba;    // what decoding must give
};

std::string EncodePng(const TestPicture& picture) {
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(append, &png, picture.width, picture.height, picture.channels,
                         picture.pixels.data(), picture.width * picture.channels);
  return png;
}

// 3x2 pictures in the three layouts a server may send; all decode to the same kind of RGBA.
std::vector<TestPicture> TestPictures() {
  // clang-format off
  return {
      {3, 2, 4,
       {255, 0, 0, 255,   0, 255, 0, 128,   0, 0, 255, 0,
        10, 20, 30, 40,   50, 60, 70, 80,   90, 100, 110, 120},
       {255, 0, 0, 255,   0, 255, 0, 128,   0, 0, 255, 0,
        10, 20, 30, 40,   50, 60, 70, 80,   90, 100, 110, 120}},
      {3, 2, 3,
       {255, 0, 0,   0, 255, 0,   0, 0, 255,
        1, 2, 3,     4, 5, 6,     7, 8, 9},
       {255, 0, 0, 255,   0, 255, 0, 255,   0, 0, 255, 255,
        1, 2, 3, 255,     4, 5, 6, 255,     7, 8, 9, 255}},
      {3, 2, 1,
       {0, 100, 200,
        1, 2, 255},
       {0, 0, 0, 255,   100, 100, 100, 255,   200, 200, 200, 255,
        1, 1, 1, 255,   2, 2, 2, 255,         255, 255, 255, 255}},
  };
  // clang-format on
}

// What the form handler saw, read by the test after the reply arrived.
struct ReceivedForm {
  std::mutex mutex;
  std::string method;
  std::string contentType;
  std::string body;
  std::string decodedCity;
};

class WebClientTest : public testing::Test {
 protected:
  void SetUp() override {
    auto& routes = server.Routes();
    routes.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello runner", "text/plain");
    });
    routes.Post("/form", [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(form.mutex);
      form.method = request.method;
      form.contentType = request.get_header_value("Content-Type");
      form.body = request.body;
      form.decodedCity = request.get_param_value("städte");
      response.set_content("stored", "text/plain");
    });
    routes.Get(R"(/picture/(\d+))",
               [](const httplib::Request& request, httplib::Response& response) {
                 response.set_content(EncodePng(TestPictures().at(std::stoul(request.matches[1]))),
                                      "image/png");
               });
    routes.Get("/not-a-picture", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("certainly not a picture", "image/png");
    });
    routes.Get("/cut-picture", [](const httplib::Request&, httplib::Response& response) {
      const std::string png = EncodePng(TestPictures().front());
      response.set_content(png.substr(0, png.size() / 2), "image/png");
    });
    routes.Get(R"(/status/(\d+))",
               [](const httplib::Request& request, httplib::Response& response) {
                 response.status = std::stoi(request.matches[1]);
                 response.set_content("no such track", "text/plain");
               });
    routes.Get("/held", [this](const httplib::Request&, httplib::Response& response) {
      gate.Hold();
      ++heldReplies;
      response.set_content("worth the wait", "text/plain");
    });
    routes.Get(R"(/echo/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content("echo " + std::string(request.matches[1]), "text/plain");
    });
    routes.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      const int left = std::stoi(request.matches[1]);
      if (left == 0) {
        response.set_content("arrived", "text/plain");
      } else {
        response.set_redirect("/hop/" + std::to_string(left - 1));
      }
    });
    routes.Get("/loop", [](const httplib::Request&, httplib::Response& response) {
      response.set_redirect("/loop");
    });
    routes.Get(R"(/bytes/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
      response.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    routes.Get(R"(/chunked/(\d+))",
               [](const httplib::Request& request, httplib::Response& response) {
                 const std::size_t total = std::stoul(request.matches[1]);
                 response.set_chunked_content_provider(
                     "text/plain", [total](std::size_t offset, httplib::DataSink& sink) {
                       if (offset >= total) {
                         sink.done();
                         return true;
                       }
                       const std::string chunk(std::min<std::size_t>(100, total - offset), 'y');
                       return sink.write(chunk.data(), chunk.size());
                     });
               });
    ASSERT_TRUE(server.Start());
  }

  void TearDown() override { gate.Open(); }

  // One game frame: the engine polls, then the frame's time passes.
  void Frame(WebClient& webClient) {
    webClient.Poll();
    std::this_thread::sleep_for(5ms);
  }

  // Runs frames until `done` holds or a generous deadline passes.
  bool FramesUntil(WebClient& webClient, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frame(webClient);
    }
    return true;
  }

  bool Finish(WebClient& webClient, const std::shared_ptr<WebRequest>& request) {
    return FramesUntil(webClient, [&] { return request->IsDone(); });
  }

  Gate gate;
  ReceivedForm form;
  std::atomic<int> heldReplies{0};
  LocalServer server;
  WebClient client;  // declared last: its connections close before the server stops
};

TEST_F(WebClientTest, GetDeliversTextReply) {
  auto request = client.Get(server.Url("/hello"));
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(client.PendingCount(), 1u);

  ASSERT_TRUE(Finish(client, request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Error(), "");
  EXPECT_EQ(request->Text(), "hello runner");
  EXPECT_EQ(request->StatusCode(), 200);
  EXPECT_EQ(request->Picture(), nullptr);
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientTest, PostFormSendsFieldsInOrderUrlEncoded) {
  WebForm fields;
  fields.Add("player name", "Anna Lena")
      .Add("a&b", "x=y")
      .Add("städte", "Köln & Wien")
      .Add("empty", "")
      .Add("plain", "A-z_0.9~");
  auto request = client.PostForm(server.Url("/form"), fields);

  ASSERT_TRUE(Finish(client, request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "stored");
  std::lock_guard lock(form.mutex);
  EXPECT_EQ(form.method, "POST");
  EXPECT_EQ(form.contentType, "application/x-www-form-urlencoded");
  EXPECT_EQ(form.body,
            "player%20name=Anna%20Lena&a%26b=x%3Dy&st%C3%A4dte=K%C3%B6ln%20%26%20Wien&empty=&plain="
            "A-z_0.9~");
  EXPECT_EQ(form.decodedCity, "Köln & Wien");
}

TEST_F(WebClientTest, EmptyFormPostsEmptyBody) {
  auto request = client.PostForm(server.Url("/form"), WebForm{});
  ASSERT_TRUE(Finish(client, request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  std::lock_guard lock(form.mutex);
  EXPECT_EQ(form.method, "POST");
  EXPECT_EQ(form.body, "");
}

TEST_F(WebClientTest, PictureReplyDecodesToRgba) {
  const auto pictures = TestPictures();
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE("channels " + std::to_string(pictures[i].channels));
    auto request = client.Get(server.Url("/picture/" + std::to_string(i)), WebReplyKind::picture);
    ASSERT_TRUE(Finish(client, request));
    EXPECT_FALSE(request->HasError()) << request->Error();
    ASSERT_NE(request->Picture(), nullptr);
    EXPECT_EQ(request->Picture()->width, pictures[i].width);
    EXPECT_EQ(request->Picture()->height, pictures[i].height);
    EXPECT_EQ(request->Picture()->rgba, pictures[i].rgba);
  }
}

TEST_F(WebClientTest, PictureThatDoesNotDecodeIsAnError) {
  for (const std::string path : {"/not-a-picture", "/cut-picture"}) {
    SCOPED_TRACE(path);
    auto request = client.Get(server.Url(path), WebReplyKind::picture);
    ASSERT_TRUE(Finish(client, request));
    EXPECT_TRUE(request->HasError());
    EXPECT_NE(request->Error(), "");
    EXPECT_EQ(request->Picture(), nullptr);
    EXPECT_EQ(request->StatusCode(), 200);
  }
}

TEST_F(WebClientTest, PictureOverThePixelLimitIsAnError) {
  WebClientSettings settings;
  settings.maxPicturePixels = 5;  // the test pictures have 6
  WebClient limited(settings);
  auto request = limited.Get(server.Url("/picture/0"), WebReplyKind::picture);
  ASSERT_TRUE(Finish(limited, request));
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Picture(), nullptr);
}

TEST_F(WebClientTest, HttpErrorStatusIsAnErrorKeepingTheBody) {
  for (const int status : {404, 500}) {
    for (const auto kind : {WebReplyKind::text, WebReplyKind::picture}) {
      SCOPED_TRACE(std::to_string(status) + (kind == WebReplyKind::text ? " text" : " picture"));
      auto request = client.Get(server.Url("/status/" + std::to_string(status)), kind);
      ASSERT_TRUE(Finish(client, request));
      EXPECT_TRUE(request->HasError());
      EXPECT_NE(request->Error(), "");
      EXPECT_EQ(request->StatusCode(), status);
      EXPECT_EQ(request->Text(), "no such track");
      EXPECT_EQ(request->Picture(), nullptr);
    }
  }
}

TEST_F(WebClientTest, RefusedConnectionIsAnErrorWithEmptyBody) {
  auto request = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/hello");
  ASSERT_TRUE(Finish(client, request));
  EXPECT_TRUE(request->HasError());
  EXPECT_NE(request->Error(), "");
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(request->StatusCode(), 0);
  EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(WebClientTest, UnsupportedSchemeIsAnError) {
  auto request = client.Get("file:///etc/hostname");
  ASSERT_TRUE(Finish(client, request));
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Text(), "");
}

TEST_F(WebClientTest, SlowReplySucceedsWhileFramesKeepRunning) {
  auto request = client.Get(server.Url("/held"));
  ASSERT_TRUE(FramesUntil(client, [&] { return gate.Arrived() == 1; }));

  // The server holds the reply for longer than 10 s while the game keeps running frames.
  int framesWhileHeld = 0;
  const auto heldSince = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - heldSince < 10500ms) {
    Frame(client);
    ++framesWhileHeld;
    ASSERT_FALSE(request->IsDone()) << request->Error();
  }
  EXPECT_EQ(client.PendingCount(), 1u);
  gate.Open();

  ASSERT_TRUE(Finish(client, request));
  EXPECT_FALSE(request->HasError()) << request->Error();
  EXPECT_EQ(request->Text(), "worth the wait");
  // A Poll that waited on the network would have left only a handful of frames.
  EXPECT_GT(framesWhileHeld, 100);
}

TEST_F(WebClientTest, DroppedRequestStillCompletesAndIsReleased) {
  auto request = client.Get(server.Url("/held"));
  std::weak_ptr<WebRequest> watch = request;
  request.reset();
  ASSERT_TRUE(FramesUntil(client, [&] { return gate.Arrived() == 1; }));
  EXPECT_FALSE(watch.expired());  // the client keeps the running request alive
  EXPECT_EQ(client.PendingCount(), 1u);

  gate.Open();
  ASSERT_TRUE(FramesUntil(client, [&] { return client.PendingCount() == 0; }));
  EXPECT_EQ(heldReplies.load(), 1);
  EXPECT_TRUE(watch.expired());
}

TEST_F(WebClientTest, ConcurrentRequestsCompleteIndependently) {
  auto held = client.Get(server.Url("/held"));
  std::vector<std::shared_ptr<WebRequest>> quick;
  for (int i = 0; i < 5; ++i) quick.push_back(client.Get(server.Url("/echo/" + std::to_string(i))));
  auto picture = client.Get(server.Url("/picture/1"), WebReplyKind::picture);

  ASSERT_TRUE(FramesUntil(client, [&] {
    return picture->IsDone() &&
           std::all_of(quick.begin(), quick.end(), [](const auto& r) { return r->IsDone(); });
  }));
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(quick[i]->HasError()) << quick[i]->Error();
    EXPECT_EQ(quick[i]->Text(), "echo " + std::to_string(i));
  }
  ASSERT_NE(picture->Picture(), nullptr);
  EXPECT_EQ(picture->Picture()->rgba, TestPictures()[1].rgba);
  EXPECT_FALSE(held->IsDone());
  EXPECT_EQ(client.PendingCount(), 1u);

  gate.Open();
  ASSERT_TRUE(Finish(client, held));
  EXPECT_EQ(held->Text(), "worth the wait");
}

TEST_F(WebClientTest, FollowsRedirectsUpToTheLimit) {
  struct Case {
    std::string path;
    bool succeeds;
  };
  WebClientSettings settings;
  settings.maxRedirects = 3;
  WebClient limited(settings);
  for (const auto& [path, succeeds] :
       {Case{"/hop/3", true}, Case{"/hop/4", false}, Case{"/loop", false}}) {
    SCOPED_TRACE(path);
    auto request = limited.Get(server.Url(path));
    ASSERT_TRUE(Finish(limited, request));
    EXPECT_EQ(request->HasError(), !succeeds) << request->Error();
    EXPECT_EQ(request->Text(), succeeds ? "arrived" : "");
  }
}

TEST_F(WebClientTest, ReplyLargerThanTheCapIsAnError) {
  struct Case {
    std::string path;
    bool succeeds;
  };
  WebClientSettings settings;
  settings.maxReplyBytes = 1000;
  WebClient limited(settings);
  for (const auto& [path, succeeds] : {Case{"/bytes/1000", true}, Case{"/bytes/1001", false},
                                       Case{"/chunked/1000", true}, Case{"/chunked/4000", false}}) {
    SCOPED_TRACE(path);
    auto request = limited.Get(server.Url(path));
    ASSERT_TRUE(Finish(limited, request));
    EXPECT_EQ(request->HasError(), !succeeds) << request->Error();
    EXPECT_EQ(request->Text().size(), succeeds ? 1000u : 0u);
  }
}

TEST_F(WebClientTest, ServerThatNeverRepliesTimesOut) {
  WebClientSettings settings;
  settings.totalTimeout = 300ms;
  WebClient impatient(settings);
  auto request = impatient.Get(server.Url("/held"));
  ASSERT_TRUE(Finish(impatient, request));
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Text(), "");
  EXPECT_EQ(impatient.PendingCount(), 0u);
}

TEST_F(WebClientTest, ShuttingDownAbandonsRunningRequests) {
  auto shortLived = std::make_unique<WebClient>();
  auto request = shortLived->Get(server.Url("/held"));
  ASSERT_TRUE(FramesUntil(*shortLived, [&] { return gate.Arrived() == 1; }));
  shortLived.reset();
  EXPECT_TRUE(request->IsDone());
  EXPECT_TRUE(request->HasError());
  EXPECT_EQ(request->Text(), "");
}

// A self-signed certificate for 127.0.0.1 only (valid 2000 to 2199) and its key.
constexpr const char* kLocalCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBajCCAQ+gAwIBAgIBATAKBggqhkjOPQQDAjAUMRIwEAYDVQQDDAkxMjcuMC4w
LjEwIBcNMDAwMTAxMDAwMDAwWhgPMjE5OTEyMzEwMDAwMDBaMBQxEjAQBgNVBAMM
CTEyNy4wLjAuMTBZMBMGByqGSM49AgEGCCqGSM49AwEHA0IABAjwlze7arILbZhR
hNcK9cq948rjtloe7aGCIByTNrbL5qztXg6DK3kgYOK1AWtKEWEW7q4HVcVsfdtz
raChjNujUDBOMA8GA1UdEwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATALBgNV
HQ8EBAMCAoQwHQYDVR0OBBYEFF89EAeaguVvUT1y+UAXCtyGziQ8MAoGCCqGSM49
BAMCA0kAMEYCIQDqRyenG4IGcD3cDdnpkfhlYFmTQwcULqmEvQ1q/SIE+gIhALSR
Zibl7IKEdKHhsdHOAPxFIxJGCknYm+SdQn2oQH8U
-----END CERTIFICATE-----
)";
constexpr const char* kLocalKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgxInqwSsRIUIES252
OV/nb12soIZWsB7vCT1JzFbyROihRANCAAQI8Jc3u2qyC22YUYTXCvXKvePK47Za
Hu2hgiAckza2y+as7V4Ogyt5IGDitQFrShFhFu6uB1XFbH3bc62goYzb
-----END PRIVATE KEY-----
)";

// An HTTPS server with the local certificate, written to a folder of the test's own.
class WebClientHttpsTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() /
             ("trundelo-web-" + std::to_string(getpid()) + "-" +
              testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "cert.pem") << kLocalCertificate;
    std::ofstream(folder / "key.pem") << kLocalKey;
    auto tls = std::make_unique<httplib::SSLServer>((folder / "cert.pem").c_str(),
                                                    (folder / "key.pem").c_str());
    ASSERT_TRUE(tls->is_valid());
    server = std::make_unique<LocalServer>(std::move(tls));
    server->Routes().Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello over tls", "text/plain");
    });
    ASSERT_TRUE(server->Start());
  }

  void TearDown() override {
    server.reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
  std::unique_ptr<LocalServer> server;
};

TEST_F(WebClientHttpsTest, ServerMustBeTrustedAndMatchTheHost) {
  struct Case {
    const char* name;
    bool trustLocalCertificate;
    std::string url;
    bool succeeds;
  };
  const std::string port = std::to_string(server->Port());
  for (const auto& [name, trustLocal, url, succeeds] : {
           Case{"unknown authority", false, "https://127.0.0.1:" + port + "/hello", false},
           Case{"trusted", true, "https://127.0.0.1:" + port + "/hello", true},
           Case{"trusted but another host name", true, "https://localhost:" + port + "/hello",
                false},
       }) {
    SCOPED_TRACE(name);
    WebClientSettings settings;
    if (trustLocal) settings.caBundle = (folder / "cert.pem").string();
    WebClient client(settings);
    auto request = client.Get(url);
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (!request->IsDone() && std::chrono::steady_clock::now() < deadline) {
      client.Poll();
      std::this_thread::sleep_for(5ms);
    }
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->HasError(), !succeeds) << request->Error();
    EXPECT_EQ(request->Text(), succeeds ? "hello over tls" : "");
  }
}

}  // namespace

namespace {

// A big picture is received, inflated and decoded by the worker: by the time Poll hands it over,
// the picture is whole, so the frame that polls it only moves it (bench/WebPollBench measures it).
TEST(WebClientWorker, ABigPictureIsDecodedBeforeThePollThatHandsItOver) {
  TestPicture big{2048, 2048, 3, {}, {}};
  big.pixels.resize(static_cast<std::size_t>(big.width * big.height * 3));
  for (std::size_t i = 0; i < big.pixels.size(); ++i) big.pixels[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
  const std::string png = EncodePng(big);
  LocalServer server;
  server.Routes().Get("/big.png", [&png](const httplib::Request&, httplib::Response& response) {
    response.set_content(png, "image/png");
  });
  ASSERT_TRUE(server.Start());
  WebClient client;
  auto request = client.Get(server.Url("/big.png"), WebReplyKind::picture);
  // No Poll while the reply arrives and decodes.
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (!client.HasFinishedReplies() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_TRUE(client.HasFinishedReplies());
  EXPECT_FALSE(request->IsDone()) << "only Poll marks a request done, on the game's thread";
  client.Poll();
  ASSERT_TRUE(request->IsDone());
  ASSERT_NE(request->Picture(), nullptr) << request->Error();
  EXPECT_EQ(request->Picture()->width, 2048);
  EXPECT_EQ(request->Picture()->rgba.size(), std::size_t{2048} * 2048 * 4);
  EXPECT_EQ(request->Picture()->rgba[4], big.pixels[3]);
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
