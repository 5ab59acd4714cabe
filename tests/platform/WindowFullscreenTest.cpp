// Fullscreen on a real X server without a window manager (Xvfb started by the test): F11 covers
// the screen with the window itself, not only in SDL's belief, and a second F11 puts it back.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/Window.h"
#include "support/ScopedEnvironment.h"

// Starts a private X server, opens a window on it and toggles fullscreen with F11, comparing the
// size the window believes it has with the size the server reports through xwininfo. The server
// must be running before DISPLAY is set, and DISPLAY must be set before the window opens. The
// server process inherits this program's environment through environ.
extern char** environ;

namespace {

using namespace platform;

// An Xvfb server on a free display number, ended with the test.
class VirtualScreen {
 public:
  VirtualScreen(const char* size) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    const std::string fd = std::to_string(pipeEnds[1]);
    const std::string screen = std::string(size) + "x24";
    // Xvfb picks a free display number itself and writes it to the descriptor named after
    // -displayfd.
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const bool started = posix_spawnp(&pid_, "Xvfb", &quiet, nullptr, const_cast<char**>(argv), environ) == 0;
    posix_spawn_file_actions_destroy(&quiet);
    // The parent drops its write end before reading. Otherwise a server that dies without writing
    // would leave the read below waiting instead of ending with 0 bytes, which keeps display_
    // empty.
    close(pipeEnds[1]);
    char number[16] = {};
    if (started && read(pipeEnds[0], number, sizeof number - 1) > 0) display_ = std::string(":") + std::to_string(std::atoi(number));
    close(pipeEnds[0]);
    // After a failed spawn the pid has no defined value. Zero makes the destructor return early,
    // since kill with pid 0 would signal the test's own process group.
    if (!started) pid_ = 0;
  }
  ~VirtualScreen() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = 0;
  std::string display_;
};

// The window's real geometry as the X server has it ("WxH+X+Y"), read by xwininfo.
std::string ServerGeometry(const std::string& display, const char* title) {
  const std::string command = "DISPLAY=" + display + " xwininfo -name " + title + " 2>/dev/null | awk '/-geometry/ {print $2}'";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  char line[64] = {};
  if (!pipe || !std::fgets(line, sizeof line, pipe.get())) return "";
  std::string geometry = line;
  while (!geometry.empty() && geometry.back() == '\n') geometry.pop_back();
  // Drops the position, so "480x800+0+0" becomes "480x800".
  return geometry.substr(0, geometry.find_first_of("+-"));
}

TEST(WindowFullscreen, WithoutAWindowManagerF11CoversTheScreenAndComesBack) {
  if (std::system("command -v Xvfb >/dev/null && command -v xwininfo >/dev/null") != 0)
    GTEST_SKIP() << "Xvfb or xwininfo missing";
  VirtualScreen screen("720x1280");
  ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
  testing_support::ScopedEnvironment environment;
  environment.Set("DISPLAY", screen.display());
  environment.Unset("WAYLAND_DISPLAY");
  environment.Unset("SDL_VIDEODRIVER");
  WindowOpenError error;
  auto window = Window::Open({.title = "fullscreen-test", .vsync = false}, &error);
  ASSERT_NE(window, nullptr) << error.reason;
  ASSERT_EQ(window->videoDriver(), "x11");
  const auto settle = [&] {
    for (int i = 0; i < 5; ++i) window->PollEvents();
  };
  settle();
  EXPECT_EQ(ServerGeometry(screen.display(), "fullscreen-test"), "480x800");

  // The second round shows that coming back leaves nothing behind that blocks the next toggle.
  for (int round = 0; round < 2; ++round) {
    window->HandleKey(Key::f11, true);
    window->HandleKey(Key::f11, false);
    settle();
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(window->drawableWidth(), 720) << round;
    EXPECT_EQ(window->drawableHeight(), 1280) << round;
    EXPECT_EQ(ServerGeometry(screen.display(), "fullscreen-test"), "720x1280") << "the window itself covers the screen";
    // The scale is the smaller of 720/480 = 1.5 and 1280/800 = 1.6, so the picture is 720x1200 and
    // the 80 spare rows split into 40 above and 40 below.
    const Letterbox box = window->letterbox();
    EXPECT_EQ(box.width, 720) << "the letter-box follows the new size";
    EXPECT_EQ(box.height, 1200);
    EXPECT_EQ(box.y, 40);

    window->HandleKey(Key::f11, true);
    window->HandleKey(Key::f11, false);
    settle();
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(window->drawableWidth(), 480) << round;
    EXPECT_EQ(window->drawableHeight(), 800) << round;
    EXPECT_EQ(ServerGeometry(screen.display(), "fullscreen-test"), "480x800") << "back to its own size";
  }
}

}  // namespace
