#pragma once

#pragma GCC visibility push(default)

#include <qdf/Location.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Warning.hpp>
#include <string>

namespace qdf {

// The location as the first argument of a warning: "file:line".
inline std::u16string file_line_message(Location const& location) {
  return LocationException::loc2str(location, false);
}

// The same with the column: "file:line:column".
inline std::u16string file_line_column_message(Location const& location) {
  return LocationException::loc2str(location, true);
}

// Issues the warning MsgID made of the location text and the further
// arguments, in order.
template <class MsgID, class... Texts>
void file_line_warning(Location const& location, Texts&&... texts) {
  Warning::get().issueWarning(Message(MsgID(file_line_message(location), std::forward<Texts>(texts)...)));
}

}  // namespace qdf

#pragma GCC visibility pop
