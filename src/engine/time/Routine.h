#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace Lumenfall {

// What a routine can wait for, besides another routine.
struct Wait {
  float seconds = 0;
};
inline Wait NextFrame() { return {}; }
inline Wait WaitSeconds(float seconds) { return {seconds}; }

// A function that waits across frames; Behaviour::StartRoutine runs it. Take its arguments by value, and do not
// write one as a lambda with captures: both would be gone by the time it resumes.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait wait) {
      secondsLeft = wait.seconds;
      return {};
    }
    std::suspend_always await_transform(Routine routine) {
      inner = std::make_unique<Routine>(std::move(routine));
      return {};
    }

    float secondsLeft = 0;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;
  };

  Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (m_frame) m_frame.destroy();
  }

 private:
  friend class RoutineActivity;

  explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

  std::coroutine_handle<promise_type> m_frame;
};

}  // namespace Lumenfall
