#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <qdf/Exception.hpp>
#include <qdf/LocationException.hpp>
#include <string>
#include <variant>

namespace snippet_test {

// The unlocated diagnostic that `run` ends with; a located one, another
// exception or none fails the test.
template <class Run>
std::optional<qdf::MessageException> unlocated_failure(Run&& run) {
  try {
    run();
  } catch (qdf::LocationException const& located) {
    ADD_FAILURE() << "located diagnostic " << located.message().id();
    return std::nullopt;
  } catch (qdf::MessageException const& failure) {
    return failure;
  }
  ADD_FAILURE() << "no diagnostic";
  return std::nullopt;
}

// Checks that `run` ends with the diagnostic `name` of the syntax tree's
// component, without location, whose one argument is `text` (UTF-16 or
// narrow).
template <class Run, class Text>
void expect_unlocated(Run&& run, std::string const& name, Text const& text) {
  std::optional<qdf::MessageException> const failure = unlocated_failure(run);
  if (!failure) return;
  EXPECT_EQ(failure->message().id(), "quadrel:veltrix:compiler:core:ast:" + name);
  ASSERT_EQ(failure->message().arguments().size(), 1u);
  ASSERT_TRUE(std::holds_alternative<Text>(failure->message().arguments()[0]));
  EXPECT_EQ(std::get<Text>(failure->message().arguments()[0]), text);
}

}  // namespace snippet_test
