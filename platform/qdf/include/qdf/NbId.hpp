#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <iosfwd>
#include <qdf/CheckedText.hpp>
#include <qdf/Exception.hpp>
#include <string>
#include <string_view>

namespace qdf {

class NbId;

// A text that is no identifier was made into one; the argument is the text.
class InvalidNbId : public MessageException {
 public:
  explicit InvalidNbId(std::u16string text);
};

namespace detail {

// The identifier rule: an ASCII letter, then ASCII letters, digits and "_".
// Keywords are identifiers too; there is no length limit.
struct NbIdRule {
  using Error = InvalidNbId;
  static bool accepts(std::string_view text) noexcept;
  static bool accepts(std::u16string_view text) noexcept;
};
// valid(text), and make(text), which gives the identifier spelled by `text`
// or throws InvalidNbId.
using NbIdCheck = TextCheck<NbId, NbIdRule>;

}  // namespace detail

// An identifier: interned narrow text that passed the identifier rule (or
// the empty identifier of a default-constructed one).
class NbId : public detail::CheckedText<NbId> {
 public:
  NbId() = default;
  // Throws InvalidNbId when `text` is no identifier.
  explicit NbId(std::string_view text) : NbId(detail::NbIdCheck::make(text)) {}

 private:
  friend detail::NbIdCheck;
  explicit NbId(TableString checked) : CheckedText(checked) {}
};

// 0 equal, 1 less, 2 greater, in the order of <=>.
int compare(NbId const& a, NbId const& b);
std::uint64_t hash_value(NbId const& id);
std::ostream& operator<<(std::ostream& out, NbId const& id);

}  // namespace qdf

#pragma GCC visibility pop
