/*
 * Turns a value into text in two ways: a flat token list with its type, unit, shape and elements,
 * and one expression for a user to read. Both take the element texts from the same helper, in
 * storage order; the token list keeps that order, while the matrix form regroups it by row.
 */
#include <kerv/core/Names.hpp>
#include <quant2/core/Expr.hpp>
#include <vald2/core/ValueText.hpp>

#include "ElementText.hpp"

namespace vald2::core {

namespace {

using kerv::core::ArraySize;

// The element texts of an array in storage order.
std::vector<std::string> element_texts(kerv::core::Constant const& data) {
  return std::visit(
      [](auto const& array) {
        std::vector<std::string> texts;
        for (unsigned long i = 0; i < array.size().numElements(); ++i)
          texts.push_back(detail::element_text(array.x()[i]));
        return texts;
      },
      data);
}

// The result refers into `data`, which must outlive it. The lambda spells out its reference return
// type because plain deduction would copy the size and leave a dangling reference.
ArraySize const& size_of(kerv::core::Constant const& data) {
  return std::visit([](auto const& array) -> ArraySize const& { return array.size(); }, data);
}

std::string matrix_text(ArraySize const& size, std::vector<std::string> const& elements) {
  if (elements.size() == 1) return elements[0];
  std::string text = "[";
  // Without elements the loop is skipped, so a 2 by 0 array gives [] and not [;].
  for (unsigned long i = 0; i < size.m() && !elements.empty(); ++i) {
    if (i != 0) text += ';';
    // Storage runs down the columns: a 2 by 3 array stored as 1 2 3 4 5 6 gives [1 3 5;2 4 6].
    for (unsigned long j = 0; j < size.n(); ++j) text += (j != 0 ? " " : "") + elements[i + size.m() * j];
  }
  return text + ']';
}

std::string reshape_text(ArraySize const& size, std::vector<std::string> const& elements) {
  std::string text = kerv::core::keyword::name(kerv::core::keyword::Reshape).str() + "([";
  for (std::size_t i = 0; i < elements.size(); ++i) text += (i != 0 ? " " : "") + elements[i];
  text += ']';
  for (std::size_t d = 0; d < size.size(); ++d) text += ',' + std::to_string(size(d));
  return text + ')';
}

}  // namespace

std::vector<ValueToken> value_to_value_tokens(Value const& value) {
  kerv::core::Constant const& data = value.data().data();
  // The cast needs the alternatives of Constant in the order of the type enumeration's values.
  auto const type = static_cast<kerv::core::type::Id>(data.index());
  ArraySize const& size = size_of(data);
  std::vector<ValueToken> tokens = {StringValueToken(kerv::core::to_user_name(type).str()),
                                    StringValueToken(value.unit().info().text()),
                                    NumericValueToken(std::to_string(size.size()))};
  // A 2 by 3 array ends up with 3 + 2 + 6 = 11 tokens.
  for (std::size_t d = 0; d < size.size(); ++d) tokens.push_back(NumericValueToken(std::to_string(size(d))));
  for (std::string& element : element_texts(data)) tokens.push_back(NumericValueToken(std::move(element)));
  return tokens;
}

std::u16string to_user_string(Value const& value) {
  kerv::core::Constant const& data = value.data().data();
  ArraySize const& size = size_of(data);
  std::vector<std::string> const elements = element_texts(data);
  std::string text = size.size() <= 2 ? matrix_text(size, elements) : reshape_text(size, elements);
  auto const type = static_cast<kerv::core::type::Id>(data.index());
  if (type != kerv::core::type::Double) text = kerv::core::to_user_name(type).str() + '(' + text + ')';
  if (!value.unit().info().factors().empty()) text = "value(" + text + ", '" + value.unit().info().text() + "')";
  // Every part is ASCII.
  return std::u16string(text.begin(), text.end());
}

}  // namespace vald2::core
