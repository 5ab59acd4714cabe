// SDL2 window, GL context and the translation of SDL events into the engine's input.
#include "platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <epoxy/gl.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Screenshot.h"
#include "platform/UiEventSystem.h"

namespace platform {

// Holds the SDL handles, out of the header's sight, and two flags for the subsystems this window
// has started. ~Window releases whatever is set here, so an opening that stops halfway needs no
// clean-up of its own.
struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  // PollEvents opens these when SDL announces a device; they stay open until the window is
  // destroyed.
  std::vector<SDL_GameController*> controllers;
  SDL_Rect windowed{};  // the window's place and size before fullscreen
  // SDL counts the starts of a subsystem. Each of these two flags stands for one start that the
  // destructor gives back with one SDL_QuitSubSystem.
  bool videoStarted = false;
  bool controllersStarted = false;
};

namespace {

constexpr float kStickPress = 0.5f;    // a stick past this reads as a pressed direction key
constexpr float kStickRelease = 0.3f;  // and back inside this as released (no chatter)

// A variable set to the empty string counts as unset.
bool IsSet(const char* value) { return value != nullptr && value[0] != '\0'; }

// Video started by StartVideoBeforeThreads and not yet taken over by a window.
bool videoStartedForOpen = false;

// SDL keeps process-wide state (its D-Bus connection among it) until SDL_Quit, which closing the
// last subsystem does not call: ends SDL when nothing of it is in use any more.
void QuitSdlWhenUnused() {
  // SDL_WasInit returns the mask of the subsystems still running, so a second window or any other
  // user of SDL in the process keeps it alive.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Starts SDL's video on the display, or on the offscreen driver when asked for (by the options or
// SDL_VIDEODRIVER); false with the reason otherwise. SDL's own fall-back to offscreen when no
// display answers is refused: a window nobody sees would run for ever.
bool StartVideo(const WindowOptions& options, WindowOpenError& error) {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  // Override priority lets the option win over SDL_VIDEODRIVER, which an ordinary hint would not.
  // The reset drops a driver hint left by an earlier call, so an offscreen window opened before
  // does not decide this one.
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  else SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  const bool offscreen = options.offscreen || (IsSet(forced) && std::string_view(forced) == "offscreen");
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // Answered before SDL is started, so nothing has to be undone. A driver forced by
  // SDL_VIDEODRIVER skips the test, since it may need neither variable.
  if (!offscreen && !IsSet(forced) && !IsSet(x11) && !IsSet(wayland)) {
    error = {true, "no display: DISPLAY and WAYLAND_DISPLAY are unset"};
    return false;
  }
  // With one kind of display named, only its driver is tried (no Wayland complaint on X).
  if (!offscreen && IsSet(x11) != IsSet(wayland)) SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet(x11) ? "x11" : "wayland");
  // Used for the messages only. With DISPLAY=:0 and WAYLAND_DISPLAY=wayland-0 both set, they name
  // ':0'.
  const std::string display = IsSet(x11) ? x11 : IsSet(wayland) ? wayland : "";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    QuitSdlWhenUnused();
    error.noDisplay = !offscreen;
    error.reason = offscreen ? std::string("SDL's offscreen video did not start: ") + SDL_GetError()
                             : "no display: '" + display + "' cannot be reached (" + SDL_GetError() + ")";
    return false;
  }
  // SDL tries its offscreen driver last when no display answers; that is a fault unless asked for.
  const char* chosen = SDL_GetCurrentVideoDriver();
  if (!offscreen && !IsSet(forced) && chosen && std::string_view(chosen) == "offscreen") {
    // Unlike in the failure above, the subsystem is running here and has to be quit before the
    // error is returned.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    QuitSdlWhenUnused();
    error = {true, "no display: '" + display + "' cannot be reached"};
    return false;
  }
  // On success the caller owes SDL one quit of the video subsystem; the window that takes it over
  // pays it in its destructor.
  return true;
}

// The window's icon from a PNG file; a missing or broken file leaves SDL's default (logged).
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  if (file.empty()) return;
  Picture icon = LoadPicture(file);
  if (icon.rgba.empty()) {
    Log().warn("window: icon '{}' could not be read", file.string());
    return;
  }
  // The surface borrows the pixels of `icon`, which must stay alive until SDL_FreeSurface. Rows
  // are width * 4 bytes apart (256 for a 64 pixel icon), and RGBA32 means the byte order R, G, B,
  // A on any processor.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width, icon.height, 32,
                                                            icon.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);  // SDL copies the pixels
  SDL_FreeSurface(surface);
}

// Scancodes name places on the keyboard, not letters, so the W, A, S, D group stays under the same
// fingers on other layouts. On false `key` is left unset and must not be read.
bool KeyFromScancode(SDL_Scancode code, Key& key) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: key = Key::escape; return true;
    case SDL_SCANCODE_LEFT: key = Key::left; return true;
    case SDL_SCANCODE_RIGHT: key = Key::right; return true;
    case SDL_SCANCODE_UP: key = Key::up; return true;
    case SDL_SCANCODE_DOWN: key = Key::down; return true;
    case SDL_SCANCODE_A: key = Key::a; return true;
    case SDL_SCANCODE_D: key = Key::d; return true;
    case SDL_SCANCODE_W: key = Key::w; return true;
    case SDL_SCANCODE_S: key = Key::s; return true;
    case SDL_SCANCODE_SPACE: key = Key::space; return true;
    case SDL_SCANCODE_P: key = Key::p; return true;
    case SDL_SCANCODE_RETURN: key = Key::enter; return true;
    case SDL_SCANCODE_F11: key = Key::f11; return true;
    default: return false;
  }
}

// Buttons not listed, such as the shoulder buttons, give false and leave `out` unset, and
// PollEvents drops them.
bool PadButtonFrom(Uint8 button, PadButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::a; return true;
    case SDL_CONTROLLER_BUTTON_B: out = PadButton::b; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::start; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::dpadLeft; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::dpadRight; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::dpadUp; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::dpadDown; return true;
    default: return false;
  }
}

// Whether a window manager runs on the window's X display (one that announces itself, as every
// EWMH manager does: the root's _NET_SUPPORTING_WM_CHECK names a window that names itself).
// Other drivers (Wayland, offscreen) always have something that places windows.
bool HasWindowManager(SDL_Window* window) {
  // SDL_GetWindowWMInfo reads the version in the struct to know its layout, so it has to be filled
  // in before the call.
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  // A failed query also counts as having a manager, which leaves SetFullscreen on SDL's own way.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  Display* display = info.info.x11.display;
  // False creates the atom when no client has named it yet, so the property request below has a
  // valid one to ask for.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  // Reads the window id stored in the property of `of`; 0 when the property is absent or is not
  // exactly one window.
  const auto checkWindow = [&](::Window of) -> ::Window {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    ::Window named = 0;
    if (XGetWindowProperty(display, of, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &remaining, &data) ==
            Success && data != nullptr) {
      // Xlib delivers format 32 data as an array of long, also where long has 64 bits, so reading
      // it as a ::Window is right.
      if (type == XA_WINDOW && format == 32 && count == 1) named = *reinterpret_cast<::Window*>(data);
      XFree(data);
    }
    return named;
  };
  const ::Window manager = checkWindow(DefaultRootWindow(display));
  // A manager that has ended can leave its id on the root, so the root's word alone is not enough.
  // If the root names 0x400001, that window must name 0x400001 as well; if it answers 0, no
  // manager is assumed.
  return manager != 0 && checkWindow(manager) == manager;
}

// Looked up again for each event instead of being kept, so no pointer outlives the engine. Null
// without an engine or without the system; the callers then skip it.
InputSystem* FindInput() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<InputSystem>() : nullptr;
}
UiEventSystem* FindUi() {
  Engine* engine = Engine::TryGet();
  return engine ? engine->FindSystem<UiEventSystem>() : nullptr;
}

}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, WindowOpenError* error) {
  WindowOpenError fault;
  std::unique_ptr<Window> window = OpenOrExplain(options, fault);
  if (window) return window;
  // Passing `error` replaces the log line, so such a caller has to report the reason itself.
  if (error) *error = fault;
  else Log().error("window: {}", fault.reason);
  return nullptr;
}

bool Window::StartVideoBeforeThreads(const WindowOptions& options, WindowOpenError& error) {
  // A second call must not start video again: SDL would count two starts, while the one window
  // that takes over gives back a single one.
  if (videoStartedForOpen) return true;
  videoStartedForOpen = StartVideo(options, error);
  return videoStartedForOpen;
}

std::unique_ptr<Window> Window::OpenOrExplain(const WindowOptions& options, WindowOpenError& error) {
  // Takes over the start made by StartVideoBeforeThreads; its driver then stands, whatever
  // options.offscreen says here. Clearing the flag makes the next window start video for itself.
  if (videoStartedForOpen) videoStartedForOpen = false;
  else if (!StartVideo(options, error)) return nullptr;
  std::unique_ptr<Window> window(new Window());
  // Set before anything below can fail: an early return destroys `window`, and its destructor then
  // quits video.
  window->impl_->videoStarted = true;
  // SDL reads these attributes when it creates the window and the context, so they all have to be
  // set before SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // With high-DPI allowed the drawable can have more pixels than the window has units, which is
  // why PollEvents scales mouse positions.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  window->impl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                           options.width, options.height, flags);
  if (!window->impl_->window) {
    error.reason = std::string("could not be opened: ") + SDL_GetError();
    return nullptr;
  }
  // This also makes the context current, which SDL_GL_SetSwapInterval and glGetString below rely
  // on.
  window->impl_->context = SDL_GL_CreateContext(window->impl_->window);
  if (!window->impl_->context) {
    error.reason = std::string("no ") + (options.gles ? "OpenGL ES 3.0" : "OpenGL 3.3 core") + " context: " + SDL_GetError();
    return nullptr;
  }
  // The result is not looked at: a driver that refuses the interval does not stop the window from
  // opening.
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  window->videoDriver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  SetIcon(window->impl_->window, options.icon);
  window->StartControllers(options.controllerMappings);
  // The drawable may differ from the size asked for, on a high-DPI display for example, so the
  // reference size the members start with is replaced by the real one.
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window->impl_->window, &w, &h);
  window->HandleResize(w, h);
  Log().info("window: {} x {} on {}, {}", window->drawableWidth_, window->drawableHeight_, window->videoDriver_,
             reinterpret_cast<const char*>(glGetString(GL_VERSION)));
  return window;
}

// Controllers are optional: each failure here is logged at most, and the window opens all the
// same.
void Window::StartControllers(const std::filesystem::path& mappings) {
  // SDL reads SDL_GAMECONTROLLERCONFIG itself when the subsystem starts.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    Log().warn("window: no game controllers: {}", SDL_GetError());
    return;
  }
  // Set only after the start succeeded, so the destructor does not quit a subsystem that never
  // ran.
  impl_->controllersStarted = true;
  std::error_code missing;
  // The error_code overload does not throw. A player without a mappings file is the normal case
  // and is passed over in silence.
  if (mappings.empty() || !std::filesystem::is_regular_file(mappings, missing)) return;
  const int added = SDL_GameControllerAddMappingsFromFile(mappings.c_str());
  if (added < 0) {
    Log().warn("window: controller mappings '{}' could not be read: {}", mappings.string(), SDL_GetError());
    return;
  }
  controllerMappingsAdded_ = added;
  Log().info("window: {} controller mappings from {}", added, mappings.string());
}

std::string Window::ControllerMapping(const std::string& guid) {
  char* mapping = SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(guid.c_str()));
  if (!mapping) return {};
  // SDL hands over a string from its own allocator: it is copied first, then given back with
  // SDL_free, not with free or delete.
  std::string text = mapping;
  SDL_free(mapping);
  return text;
}

// Releases in dependency order: controllers before their subsystem, the context before its window,
// the window before video. The checks matter because OpenOrExplain also destroys windows that were
// only partly set up.
Window::~Window() {
  for (SDL_GameController* pad : impl_->controllers) SDL_GameControllerClose(pad);
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  if (impl_->controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (impl_->videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  QuitSdlWhenUnused();
}

// Empties SDL's queue and turns each event into a call of one of the Handle methods, which reach
// the engine's systems.
void Window::PollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: HandleQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) HandleFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) HandleFocus(false);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key key;
        // Auto-repeat is dropped, so a held key gives one KeyDown. Otherwise holding F11 would
        // switch fullscreen back and forth.
        if (!e.key.repeat && KeyFromScancode(e.key.keysym.scancode, key)) HandleKey(key, e.type == SDL_KEYDOWN);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        // SDL also makes mouse events out of touches. The same touch arrives as a finger event
        // below, so passing both would report it twice.
        if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
        // Motion is let through first because its event has no button field to compare.
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        int windowW = 1, windowH = 1;
        SDL_GetWindowSize(impl_->window, &windowW, &windowH);
        // SDL gives mouse positions in window units, HandlePointer takes drawable pixels. A window
        // 540 units wide with 1080 pixels has sx = 2, so x = 100 becomes 200.
        const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowW);
        const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowH);
        const Vec2 p = e.type == SDL_MOUSEMOTION ? Vec2(e.motion.x, e.motion.y) : Vec2(e.button.x, e.button.y);
        const PointerAction action = e.type == SDL_MOUSEMOTION ? PointerAction::move
                                     : e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::down
                                                                     : PointerAction::up;
        HandlePointer(0, action, p * Vec2(sx, sy));
        break;
      }
      // SDL's finger ids are not small indices, so the remainder folds them into the pointer slots
      // after the mouse. Were kMaxPointers 5, finger 9 would become pointer 1 + 9 % 4 = 2.
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        // Finger 0 is the mouse pointer, so touches start at 1.
        const int id = 1 + static_cast<int>(e.tfinger.fingerId % (InputSystem::kMaxPointers - 1));
        const PointerAction action = e.type == SDL_FINGERMOTION ? PointerAction::move
                                     : e.type == SDL_FINGERDOWN ? PointerAction::down
                                                                : PointerAction::up;
        // Finger positions run from 0 to 1 across the window, so they are multiplied by the
        // drawable size directly: 0.5 on 1080 pixels is 540.
        HandlePointer(id, action, Vec2(e.tfinger.x * static_cast<float>(drawableWidth_),
                                       e.tfinger.y * static_cast<float>(drawableHeight_)));
        break;
      }
      case SDL_CONTROLLERDEVICEADDED:
        // In this event `which` is the device index that SDL_GameControllerOpen expects. SDL also
        // sends the event for pads plugged in at the start, so no separate scan is needed, and a
        // pad has to be open before its buttons and axes are reported.
        if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) impl_->controllers.push_back(pad);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: {
        PadButton button;
        if (PadButtonFrom(e.cbutton.button, button)) HandlePadButton(button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      }
      case SDL_CONTROLLERAXISMOTION: {
        // The raw range is -32768 .. 32767, so the lowest value comes out just below -1;
        // HandlePadAxis only compares it with thresholds. A raw 16384 gives 0.50002, just enough
        // to press.
        const float value = static_cast<float>(e.caxis.value) / 32767.0f;
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) HandlePadAxis(PadAxis::leftX, value);
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) HandlePadAxis(PadAxis::leftY, value);
        break;
      }
      default: break;
    }
  }
  // Every frame, not on size events alone: without a window manager a fullscreen switch sends none.
  RefreshSize();
}

void Window::Present() { SDL_GL_SwapWindow(impl_->window); }

// Compares first, so the input system hears of a size only when it differs from the one held,
// though this runs on each poll.
void Window::RefreshSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  if (w != drawableWidth_ || h != drawableHeight_) HandleResize(w, h);
}

void Window::SetFullscreen(bool fullscreen) {
  if (!impl_->window) {
    fullscreen_ = fullscreen;
    return;
  }
  // More than a shortcut: covering the display a second time would overwrite the saved windowed
  // rectangle with the fullscreen one, and the way back would be lost.
  if (fullscreen == fullscreen_) return;
  // With a manager SDL does the switch, and FULLSCREEN_DESKTOP keeps the display's current mode.
  // If SDL refuses, fullscreen_ keeps its old value, so the next call tries again.
  if (!HasWindowManager(impl_->window)) {
    CoverDisplayByHand(fullscreen);
  } else if (SDL_SetWindowFullscreen(impl_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log().warn("window: fullscreen could not be changed: {}", SDL_GetError());
    return;
  }
  fullscreen_ = fullscreen;
  // Takes a size that has already changed at once; one that a window manager applies later is
  // picked up by PollEvents.
  RefreshSize();
}

// Without a window manager nobody answers SDL's fullscreen request (SDL would believe the window
// covers the display while it keeps its size): the window is made borderless, moved and sized to
// the display, and put back where it was.
void Window::CoverDisplayByHand(bool fullscreen) {
  SDL_Window* window = impl_->window;
  if (fullscreen) {
    // Saved before the window is touched, as the way back depends on these values.
    SDL_GetWindowPosition(window, &impl_->windowed.x, &impl_->windowed.y);
    SDL_GetWindowSize(window, &impl_->windowed.w, &impl_->windowed.h);
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) != 0) return;
    SDL_SetWindowBordered(window, SDL_FALSE);
    // Display bounds are in desktop coordinates: a second screen to the right of one 1920 wide
    // starts at x = 1920, not 0.
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
  } else {
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, impl_->windowed.w, impl_->windowed.h);
    SDL_SetWindowPosition(window, impl_->windowed.x, impl_->windowed.y);
  }
  SDL_RaiseWindow(window);
}

// Both systems get the same point in reference pixels, input before UI, and either of them may be
// absent.
void Window::HandlePointer(int id, PointerAction action, Vec2 drawablePoint) {
  const Vec2 p = letterbox().ToReference(drawablePoint, drawableHeight_);
  InputSystem* input = FindInput();
  UiEventSystem* ui = FindUi();
  switch (action) {
    case PointerAction::down:
      if (input) input->PointerDown(id, p);
      if (ui) ui->PointerDown(id, p);
      break;
    case PointerAction::move:
      if (input) input->PointerMove(id, p);
      if (ui) ui->PointerMove(id, p);
      break;
    case PointerAction::up:
      if (input) input->PointerUp(id, p);
      if (ui) ui->PointerUp(id, p);
      break;
  }
}

void Window::HandleKey(Key key, bool down) {
  // Handled before the engine is looked up, so F11 works without one. The key is still passed on
  // to the input system afterwards.
  if (key == Key::f11 && down) SetFullscreen(!fullscreen_);
  InputSystem* input = FindInput();
  if (!input) return;
  if (down) input->KeyDown(key);
  else input->KeyUp(key);
}

void Window::HandlePadButton(PadButton button, bool down) {
  // Indexed by PadButton, so the order must follow that enum: dpadUp is 5 and finds Key::up. A new
  // button needs its entry here at the same position.
  static constexpr Key kKeys[] = {Key::space, Key::escape, Key::p, Key::left, Key::right, Key::up, Key::down};
  HandleKey(kKeys[static_cast<int>(button)], down);
}

// Between the two thresholds the old direction is kept. From rest, 0.6 presses (1), 0.4 keeps it
// pressed and 0.2 releases it (0); a following 0.4 stays released.
void Window::HandlePadAxis(PadAxis axis, float value) {
  const int index = static_cast<int>(axis);
  int direction = stickDirection_[index];
  if (value <= -kStickPress) direction = -1;
  else if (value >= kStickPress) direction = 1;
  else if (value > -kStickRelease && value < kStickRelease) direction = 0;
  SetDirection(index, direction);
}

// The old key is released before the new one is pressed, so a stick flicked from 1 to -1 sends
// right up, then left down, and both are never held by the stick at once. An unchanged direction
// sends nothing.
void Window::SetDirection(int axisIndex, int direction) {
  int& current = stickDirection_[axisIndex];
  if (current == direction) return;
  // Controllers report y down: pushing the stick up is a negative y.
  const Key negative = axisIndex == 0 ? Key::left : Key::up;
  const Key positive = axisIndex == 0 ? Key::right : Key::down;
  if (current != 0) HandleKey(current < 0 ? negative : positive, false);
  current = direction;
  if (current != 0) HandleKey(current < 0 ? negative : positive, true);
}

void Window::HandleFocus(bool focused) {
  // focused_ starts as true, so a first focus-gained event is no change and calls nobody.
  if (focused == focused_) return;
  focused_ = focused;
  if (InputSystem* input = FindInput()) input->FocusChanged(focused);
  if (onFocusChanged) onFocusChanged(focused);
}

void Window::HandleResize(int drawableWidth, int drawableHeight) {
  // An empty drawable is ignored and the last usable size kept, since the letterbox and the
  // pointer scaling are worked out from it.
  if (drawableWidth <= 0 || drawableHeight <= 0) return;
  drawableWidth_ = drawableWidth;
  drawableHeight_ = drawableHeight;
  if (InputSystem* input = FindInput()) input->SetScreenSize(drawableWidth, drawableHeight);
}

}  // namespace platform
