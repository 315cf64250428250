#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <memory>
#include <qdf/Digest.hpp>
#include <quant2/core/Factors.hpp>
#include <string>

namespace quant2::core {

// Where a unit expression would look its symbols up. Units here are syntax
// only, so there is nothing to look up and every getter is alike.
class ContextGetter {};

// What a unit expression knows of itself.
class ExprInfo {
 public:
  explicit ExprInfo(Factors factors);

  Factors const& factors() const noexcept { return factors_; }
  // The canonical text, as to_raw_expr writes it.
  std::string const& text() const noexcept { return text_; }
  std::uint64_t hash() const noexcept { return hash_; }

 private:
  Factors factors_;
  std::string text_;
  std::uint64_t hash_;
};

// A unit expression: an immutable record shared by its copies.
class Expr {
 public:
  Expr(ContextGetter const& context, Factors const& factors);

  ExprInfo const& info() const noexcept { return *info_; }

  bool operator==(Expr const& other) const noexcept {
    return info_ == other.info_ || info_->factors() == other.info_->factors();
  }

 private:
  std::shared_ptr<ExprInfo const> info_;
};

// 0 equal, 1 less, 2 greater: factor by factor in symbol order, the symbols
// by their bytes as signed values, then the exponents; fewer factors first
// when one list is a prefix of the other.
int compare(Expr const& a, Expr const& b);
std::uint64_t hash_value(Expr const& unit);
// The canonical text's bytes in one call.
void incorporate_data(qdf::DigestSink& sink, Expr const& unit);

}  // namespace quant2::core

#pragma GCC visibility pop
