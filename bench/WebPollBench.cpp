// The frame cost of a big picture reply: a 4096 x 4096 PNG served locally; the worker receives and
// decodes it, and the benchmark times only the Poll that hands the finished picture to the game
// (it used to decode inside that Poll: 135-151 ms in one frame).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebClient.h"

namespace {

std::string BigPng(int side) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 12));
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(append, &png, side, side, 3, pixels.data(), side * 3);
  return png;
}

void BM_WebPollOfABigPicture(benchmark::State& state) {
  std::signal(SIGPIPE, SIG_IGN);
  ::setenv("no_proxy", "127.0.0.1,localhost", 1);
  static const std::string png = BigPng(4096);
  httplib::Server server;
  server.Get("/big.png", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(png, "image/png");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  platform::WebClient client;
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/big.png";
  for (auto _ : state) {
    state.PauseTiming();
    auto request = client.Get(url, platform::WebReplyKind::picture);
    while (!client.HasFinishedReplies()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    state.ResumeTiming();
    client.Poll();
    benchmark::DoNotOptimize(request->Picture());
    state.PauseTiming();
    request.reset();  // freeing 64 MB of pixels is the game's business later, not the poll's
    state.ResumeTiming();
  }
  server.stop();
  serving.join();
}
BENCHMARK(BM_WebPollOfABigPicture)->Unit(benchmark::kMicrosecond)->Iterations(5);

}  // namespace
