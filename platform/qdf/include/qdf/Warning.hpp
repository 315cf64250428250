#pragma once

#pragma GCC visibility push(default)

#include <functional>
#include <mutex>
#include <qdf/Message.hpp>

namespace qdf {

// The process-wide channel for warnings. By default a warning is written to
// standard error; a handler installed in its place receives it instead.
class Warning {
 public:
  using Handler = std::function<void(Message const&)>;

  static Warning& get();

  void issueWarning(Message const& message);
  // Installs `handler` (an empty one restores the default) and returns the
  // one it replaces.
  Handler setHandler(Handler handler);

  // Installs a handler for the life of the object, then puts back the old one.
  class ScopedHandler {
   public:
    explicit ScopedHandler(Handler handler) : previous_(get().setHandler(std::move(handler))) {}
    ~ScopedHandler() { get().setHandler(std::move(previous_)); }
    ScopedHandler(ScopedHandler const&) = delete;
    ScopedHandler& operator=(ScopedHandler const&) = delete;

   private:
    Handler previous_;
  };

 private:
  Warning() = default;

  std::mutex mutex_;
  Handler handler_;
};

}  // namespace qdf

#pragma GCC visibility pop
