#pragma once

#include <boost/optional.hpp>
#include <string>
#include <string_view>

namespace vald2::core::detail {

// Element texts of the printed form: numbers the scanner reads as one number
// token (after minus signs), or inf and nan.
std::string element_text(bool value);
std::string element_text(int value);
std::string element_text(unsigned long value);
std::string element_text(double value);

// The element a numeric token spells, when the type holds it exactly. Any
// number of leading minus signs is allowed; each flips the sign.
template <class T>
boost::optional<T> parse_element(std::string_view text);

template <>
boost::optional<bool> parse_element(std::string_view text);
template <>
boost::optional<int> parse_element(std::string_view text);
template <>
boost::optional<unsigned long> parse_element(std::string_view text);
template <>
boost::optional<double> parse_element(std::string_view text);

}  // namespace vald2::core::detail
