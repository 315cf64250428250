#pragma once

#pragma GCC visibility push(default)

#include <qdf/Exception.hpp>
#include <qdf/Location.hpp>
#include <string>

namespace qdf {

// A diagnostic about a place in a source.
class LocationException : public MessageException {
 public:
  LocationException(Message message, Location location, bool showColumn);

  Location const& location() const { return location_; }
  bool showColumn() const { return showColumn_; }
  Message const& fullMessage() const { return message(); }

  // "file:line" or "file:line:column", counted from 1; the file part and its
  // colon are left out when the file has no name.
  static std::u16string loc2str(Location const& location, bool showColumn);

 private:
  Location location_;
  bool showColumn_;
};

}  // namespace qdf

#pragma GCC visibility pop
