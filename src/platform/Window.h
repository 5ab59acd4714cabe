// The desktop window: SDL2, portrait and resizable, with an OpenGL 3.3 core context. It turns
// mouse, touch, key and game-controller events into the engine's input (pointer positions in
// reference pixels of the letter-boxed picture) and reports focus changes. SDL's offscreen driver
// (drawn and read back, never shown) is used only when asked for: without a display a window
// fails to open and says so.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/Input.h"
#include "platform/Letterbox.h"

namespace platform {

struct WindowOptions {
  std::string title = "Trundelo";
  int width = Screen::kReferenceWidth;
  int height = Screen::kReferenceHeight;
  bool hidden = false;
  bool vsync = true;
  // An OpenGL ES 3.0 context instead of desktop GL 3.3 core (as on Android; the shaders are the
  // same bodies).
  bool gles = false;
  // SDL's offscreen driver instead of the display's (also chosen by SDL_VIDEODRIVER=offscreen).
  bool offscreen = false;
  // The window's icon (a PNG); none when empty or unreadable (logged).
  std::filesystem::path icon;
  // The player's own controller mappings (SDL's gamecontrollerdb.txt format), read when the file
  // exists; SDL_GAMECONTROLLERCONFIG's mappings are read by SDL itself.
  std::filesystem::path controllerMappings;
};

// Why a window did not open.
struct WindowOpenError {
  bool noDisplay = false;  // no display to show it on: DISPLAY unset or unreachable
  std::string reason;
};

// Controller inputs as the window layer sees them (an SDL game controller's layout).
enum class PadButton : std::uint8_t { a, b, start, dpadLeft, dpadRight, dpadUp, dpadDown };
enum class PadAxis : std::uint8_t { leftX, leftY };  // -1 .. 1, y down as controllers report
enum class PointerAction : std::uint8_t { down, move, up };

class Window {
 public:
  // Opens the window and makes its context current. nullptr when there is no display, SDL has no
  // video driver or no GL 3.3 context can be made: the reason goes to `error` when given, else
  // to the log.
  static std::unique_ptr<Window> Open(const WindowOptions& options = {}, WindowOpenError* error = nullptr);
  // Starts SDL's video for the next Open, which takes it over; false with the reason Open would
  // give. For a program about to start threads: starting video may fork a helper (D-Bus's
  // session-bus autolaunch), and a child forked while another thread holds a lock (a sanitizer's
  // allocator, for one) can hang before it reaches exec.
  static bool StartVideoBeforeThreads(const WindowOptions& options, WindowOpenError& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Passes the pending window events to the running engine's input; call before each frame.
  void PollEvents();
  // Shows the frame drawn since the last call.
  void Present();

  // Fills the screen, or goes back to the window's size and place before; with or without a
  // window manager (without one the window is moved and sized by hand).
  void SetFullscreen(bool fullscreen);
  bool fullscreen() const { return fullscreen_; }
  bool focused() const { return focused_; }
  bool quitRequested() const { return quitRequested_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  Letterbox letterbox() const { return Letterbox::Fit(drawableWidth_, drawableHeight_); }
  // "x11", "wayland", "offscreen" ...
  const std::string& videoDriver() const { return videoDriver_; }
  // How many controller mappings the player's own file added (0 without one).
  int controllerMappingsAdded() const { return controllerMappingsAdded_; }
  // The mapping SDL knows for a controller GUID (32 hex digits), empty when none.
  static std::string ControllerMapping(const std::string& guid);

  // Called with the new state whenever the window gains or loses the input focus.
  std::function<void(bool focused)> onFocusChanged;

  // The translation layer below the SDL event pump (positions in drawable pixels, origin top left).
  void HandlePointer(int id, PointerAction action, Vec2 drawablePoint);
  void HandleKey(Key key, bool down);
  void HandlePadButton(PadButton button, bool down);
  void HandlePadAxis(PadAxis axis, float value);
  void HandleFocus(bool focused);
  void HandleResize(int drawableWidth, int drawableHeight);
  void HandleQuit() { quitRequested_ = true; }

 private:
  struct Impl;
  Window();
  static std::unique_ptr<Window> OpenOrExplain(const WindowOptions& options, WindowOpenError& error);
  void StartControllers(const std::filesystem::path& mappings);
  void RefreshSize();  // takes the drawable size from SDL when it changed
  void CoverDisplayByHand(bool fullscreen);
  void SetDirection(int axisIndex, int direction);  // -1, 0, 1 on a stick axis

  std::unique_ptr<Impl> impl_;
  std::string videoDriver_;
  int drawableWidth_ = Screen::kReferenceWidth;
  int drawableHeight_ = Screen::kReferenceHeight;
  int stickDirection_[2] = {0, 0};
  int controllerMappingsAdded_ = 0;
  bool fullscreen_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
};

}  // namespace platform
