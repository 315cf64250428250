#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <qdf/Exception.hpp>
#include <qdf/TableString.hpp>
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
struct NbIdCheck {
  static bool valid(std::string_view text) noexcept;
  static bool valid(std::u16string_view text) noexcept;
  // The identifier spelled by `text`; throws InvalidNbId when it is none.
  static NbId make(std::string_view text);
  static NbId make(std::u16string_view text);
};

}  // namespace detail

// An identifier: interned narrow text that passed the identifier rule (or
// the empty identifier of a default-constructed one).
class NbId {
 public:
  NbId() = default;
  // Throws InvalidNbId when `text` is no identifier.
  explicit NbId(std::string_view text) : NbId(detail::NbIdCheck::make(text)) {}

  TableString const& text() const { return text_; }
  char const* data() const { return text_.data(); }
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  std::string_view view() const { return text_.view(); }
  std::string str() const { return text_.str(); }
  std::uint64_t hash() const { return text_.hash(); }

  friend bool operator==(NbId const&, NbId const&) = default;
  // By text: bytes as signed values, a proper prefix first.
  friend std::strong_ordering operator<=>(NbId const& a, NbId const& b) { return a.text_ <=> b.text_; }

 private:
  friend struct detail::NbIdCheck;
  explicit NbId(TableString checked) : text_(checked) {}

  TableString text_;
};

// 0 equal, 1 less, 2 greater, in the order of <=>.
int compare(NbId const& a, NbId const& b);
std::uint64_t hash_value(NbId const& id);
std::ostream& operator<<(std::ostream& out, NbId const& id);

}  // namespace qdf
