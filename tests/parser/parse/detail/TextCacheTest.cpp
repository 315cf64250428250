#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/parse/detail/TextCache.hpp>

namespace veltrix::compiler::core::detail {
namespace {

std::u16string word(std::size_t i) {
  std::u16string text;
  for (std::size_t n = i;; n /= 26) {
    text += static_cast<char16_t>(u'a' + n % 26);
    if (n < 26) break;
  }
  return text;
}

// Whatever the cache has seen and however often it grew, it answers with the
// handle the process-wide table gives: texts that share a prefix, a hash
// slot or a length never get each other's handle.
TEST(TextCache, EveryTextGetsItsOwnInternedHandle) {
  TextCache cache(0);
  std::vector<std::u16string> words;
  for (std::size_t i = 0; i < 5000; ++i) words.push_back(word(i));
  for (int pass = 0; pass < 2; ++pass) {
    for (std::u16string const& text : words) {
      EXPECT_EQ(cache.intern(text.data(), text.size()), qdf::UTableString(text))
          << std::string(text.begin(), text.end());
    }
  }
  EXPECT_TRUE(cache.intern(nullptr, 0).empty());
}

}  // namespace
}  // namespace veltrix::compiler::core::detail
