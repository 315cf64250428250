#pragma once

#pragma GCC visibility push(default)

#include <algorithm>
#include <cstddef>
#include <memory>
#include <ostream>
#include <qdf/NbId.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace qdf {

// A dotted identifier path ("a.b.c") of at least MinLength identifiers. The
// identifiers are shared between copies.
template <std::size_t MinLength>
class BasicNbIdPath {
 public:
  BasicNbIdPath() requires(MinLength == 0) = default;
  explicit BasicNbIdPath(NbId const& id) : ids_(std::make_shared<std::vector<NbId> const>(1, id)) {}
  // Throws std::invalid_argument when there are fewer than MinLength.
  explicit BasicNbIdPath(std::vector<NbId> ids) : ids_(std::make_shared<std::vector<NbId> const>(std::move(ids))) {
    check();
  }
  // Between path kinds; checked where the target needs more identifiers.
  template <std::size_t OtherMin>
  requires(OtherMin != MinLength) explicit BasicNbIdPath(BasicNbIdPath<OtherMin> const& other) : ids_(other.shared()) {
    check();
  }

  std::size_t size() const { return ids_ ? ids_->size() : 0; }
  bool empty() const { return size() == 0; }
  NbId const& operator[](std::size_t i) const { return (*ids_)[i]; }
  NbId const* begin() const { return ids_ ? ids_->data() : nullptr; }
  NbId const* end() const { return begin() + size(); }

  // A new path: this one followed by `id`.
  BasicNbIdPath append(NbId const& id) const {
    std::vector<NbId> ids(begin(), end());
    ids.push_back(id);
    return BasicNbIdPath(std::move(ids));
  }

  // The identifiers joined by ".".
  std::string str() const {
    std::string out;
    for (NbId const& id : *this) {
      if (!out.empty()) out += '.';
      out += id.view();
    }
    return out;
  }

  // True when both hold the very same identifiers (not merely equal ones).
  bool sameObject(BasicNbIdPath const& other) const { return ids_ == other.ids_; }

  std::shared_ptr<std::vector<NbId> const> const& shared() const { return ids_; }

  friend bool operator==(BasicNbIdPath const& a, BasicNbIdPath const& b) {
    return a.sameObject(b) || std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void check() const {
    if (size() < MinLength)
      throw std::invalid_argument("identifier path needs at least " + std::to_string(MinLength) + " identifiers");
  }

  std::shared_ptr<std::vector<NbId> const> ids_;
};

template <std::size_t MinLength>
std::ostream& operator<<(std::ostream& out, BasicNbIdPath<MinLength> const& path) {
  return out << path.str();
}

using NbIdPath = BasicNbIdPath<1>;

namespace detail {

// The identifiers of a dotted text ("a.b.c"), each piece checked by
// NbIdCheck, whose InvalidNbId passes out (an empty piece, as in "a..b", is
// no identifier). The empty text gives none.
std::vector<NbId> parse_ids(char const* text, std::size_t size);

}  // namespace detail

}  // namespace qdf

#pragma GCC visibility pop
