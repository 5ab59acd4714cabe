// Waiting routines: C++20 coroutines owned by a component and resumed by the engine once per
// frame when what they wait for has happened.
//
//   Routine Countdown() {
//     co_await WaitSeconds{1.0f};            // scaled game time
//     co_await WaitRealtime{0.5f};           // unscaled time
//     co_await NextFrame{};
//     co_await WaitUntil{[this] { return ready; }};
//
// Awaiters hold nothing that owns memory (see WaitUntil): GCC 12 can destroy the temporary of a
// co_await expression twice.
//   }
//   StartRoutine(Countdown());
//
// A routine runs at once up to its first wait. Every wait lasts at least until the next frame.
// Routines stop when their component is destroyed or its object is deactivated.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

struct RoutineWait {
  enum class Kind : std::uint8_t { nextFrame, scaledTime, unscaledTime, condition };
  Kind kind = Kind::nextFrame;
  double until = 0.0;
  std::uint64_t setOnFrame = 0;
  std::function<bool()> condition;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Hands the coroutine over to its runner (the engine).
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Identifies a started routine, for stopping it.
using RoutineId = std::uint64_t;

namespace detail {
void SetWait(Routine::promise_type& promise, RoutineWait::Kind kind, double seconds,
             std::function<bool()> condition);
}

struct WaitSeconds {  // scaled game time; waits forever at time scale 0
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::scaledTime, seconds, {});
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {  // unscaled time
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::unscaledTime, seconds, {});
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::nextFrame, 0.0, {});
  }
  void await_resume() const noexcept {}
};

// Checked once per frame, from the next frame on. The condition is copied into the routine, so
// it must be trivially destructible (a lambda capturing `this` or plain values): awaiters are
// temporaries, and GCC 12 may destroy a temporary of a co_await expression twice, which is only
// harmless for trivially destructible ones. Keep anything owning in a named local of the routine.
template <class F>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<F>,
                "capture only plain values or pointers; keep owning objects in routine locals");
  F condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::condition, 0.0, std::function<bool()>(condition));
  }
  void await_resume() const noexcept {}
};
template <class F>
WaitUntil(F) -> WaitUntil<F>;

}  // namespace platform
