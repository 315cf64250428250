#include <iostream>
#include <qdf/Warning.hpp>

namespace qdf {

Warning& Warning::get() {
  static Warning instance;
  return instance;
}

void Warning::issueWarning(Message const& message) {
  Handler handler;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  // Outside the lock: a handler may issue warnings of its own.
  if (handler)
    handler(message);
  else
    std::cerr << "warning: " << message.text() << '\n';
}

Warning::Handler Warning::setHandler(Handler handler) {
  std::lock_guard lock(mutex_);
  std::swap(handler, handler_);
  return handler;
}

}  // namespace qdf
