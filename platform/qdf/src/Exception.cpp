/*
 * Composes the texts that the exceptions report: a message gives its own text, and a located one
 * puts its position in front.
 */
#include <qdf/Exception.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Text.hpp>

namespace qdf {

// The message is copied, not moved, because message.text() is read in the same call and the order
// of evaluating arguments is unspecified.
MessageException::MessageException(Message message) : MessageException(message, message.text()) {}

MessageException::MessageException(Message message, std::string what)
    : Exception(std::move(what)), message_(std::move(message)) {}

BadGet::BadGet(std::string wantedType)
    : Exception("bad get: the value does not hold " + wantedType), wantedType_(std::move(wantedType)) {}

LocationException::LocationException(Message message, Location location, bool showColumn)
    : MessageException(message, ustring_to_local_encoded_string(loc2str(location, showColumn)) + ": " + message.text()),
      location_(std::move(location)),
      showColumn_(showColumn) {}

std::u16string LocationException::loc2str(Location const& location, bool showColumn) {
  std::u16string out = location.fileName().str();
  if (!out.empty()) out += u':';
  auto const append = [&out](unsigned long n) {
    for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
  };
  append(location.lineColumn().line() + 1);
  if (showColumn) {
    out += u':';
    append(location.lineColumn().column() + 1);
  }
  return out;
}

}  // namespace qdf
