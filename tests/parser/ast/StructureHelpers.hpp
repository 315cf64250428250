#pragma once

#include <cstdint>
#include <initializer_list>
#include <kerv/core/tmpl/Expressions.hpp>
#include <qdf/Range.hpp>
#include <veltrix/compiler/core/parser/ast/Ident.hpp>
#include <veltrix/compiler/core/parser/ast/IdentValuePair.hpp>
#include <veltrix/compiler/core/parser/ast/detail/InternalRelations.hpp>

#include "AstHelpers.hpp"

namespace ast_test {

// The internal equality and hash of a structure type.
template <class T>
bool equal(T const& a, T const& b) {
  return detail::InternalRelations<T>::equal(a, b);
}
template <class T>
std::uint64_t hash(T const& x) {
  return detail::InternalRelations<T>::hash(x);
}

inline Ident ident(char const* text, qdf::Range const& range = qdf::Range()) { return Ident(qdf::NbId(text), range); }

// Identifiers without positions, or each at `line` after the one before.
inline kerv::core::tmpl::Expressions<Ident> idents(std::initializer_list<char const*> texts, unsigned long line = 0) {
  kerv::core::tmpl::Expressions<Ident> ids;
  unsigned long column = 0;
  for (char const* text : texts) {
    ids.push_back(ident(text, line == 0 ? qdf::Range() : span(line, column, 1)));
    column += 2;
  }
  return ids;
}

// name = number.
inline IdentValuePair pair(char const* name, char const* value, qdf::Location const& location = qdf::Location()) {
  return IdentValuePair(ident(name), number(value), location);
}

}  // namespace ast_test
