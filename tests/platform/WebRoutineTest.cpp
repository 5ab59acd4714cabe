// A routine waiting for a web request, with the web client polled by the engine each frame.
#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

#include "platform/EngineTestSupport.h"
#include "platform/WebClient.h"

namespace enginetest {
namespace {

// A component's routine asks the web client for a page, suspends until the request is done, then
// keeps the reply text and raises a flag. The test answers from a local HTTP server on its own
// thread and steps the engine until that flag is up.
class Fetcher : public ComponentT<Fetcher> {
 public:
  const char* TypeName() const override { return "Fetcher"; }
  std::string reply;
  bool finished = false;
  Routine Fetch(std::string url) {
    auto request = Engine::Get().FindSystem<WebClient>()->Get(std::move(url));
    co_await WaitForRequest{request};
    reply = request->Text();
    finished = true;
  }
};

TEST(WebRoutineTest, RoutineResumesWhenTheEnginePolledTheReply) {
  httplib::Server server;
  server.Get("/score", [](const httplib::Request&, httplib::Response& res) { res.set_content("1|Ana|4200", "text/plain"); });
  // Binding before the thread starts makes the chosen port known here and lets early connections
  // queue.
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread serving([&] { server.listen_after_bind(); });

  {
    // The inner scope destroys the engine while the server still runs.
    Engine engine;
    engine.AddSystem<WebClient>();
    Fetcher* fetcher = GameObject::Create("Board")->AddComponent<Fetcher>();
    fetcher->StartRoutine(fetcher->Fetch("http://127.0.0.1:" + std::to_string(port) + "/score"));
    // Allows at least 3000 × 2 ms, six seconds, before giving up.
    for (int frame = 0; frame < 3000 && !fetcher->finished; ++frame) {
      engine.Frame(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(fetcher->finished);
    EXPECT_EQ(fetcher->reply, "1|Ana|4200");
  }
  server.stop();
  serving.join();
}

}  // namespace
}  // namespace enginetest
