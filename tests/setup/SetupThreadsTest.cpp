#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "setup/SetupHelpers.hpp"
#include "support/Together.hpp"

namespace veltrix::compiler::core {
namespace {

// Eight threads hash, compare, digest, strip and print one statement whose
// hashes none has computed yet: the cached hash words are filled in by
// all of them at once, and every thread sees the same answers.
TEST(SetupThreads, EightThreadsReadOneSharedStatement) {
  char const* const body =
      "if a.b > 1 && c\n"
      "  x = [1, 2; 3, 4]';\n"
      "  myErr('a:b', 'it''s')\n"
      "elseif d\n"
      "  y.z = {2, 'm'};\n"
      "else\n"
      "  myWarn('c:d', 'w');\n"
      "end\n"
      "v = value(w, 'K', 'note');";
  SimpleSetupStmt const shared = setup_test::converted(body);
  SimpleSetupStmt const twin = setup_test::converted(body);
  auto const answers = test_support::gathered_together(8, [&](unsigned) {
    std::string image;
    qdf::DigestSink sink = [&image](char const* data, unsigned long size) { image.append(data, size); };
    incorporate_data(sink, shared);
    SimpleSetupStmt copy = shared;
    strip_annotation_inplace(copy);
    return std::tuple(hash_value(shared), shared == twin, compare(shared, twin), setup_test::printed(shared), image,
                      strip(shared) == strip(twin), equal_ignore_annotation(copy, shared));
  });
  for (auto const& answer : answers) {
    EXPECT_EQ(answer, answers.front());
    EXPECT_EQ(std::get<0>(answer), hash_value(twin));
    EXPECT_TRUE(std::get<1>(answer));
    EXPECT_EQ(std::get<2>(answer), 0);
    EXPECT_TRUE(std::get<5>(answer));
    EXPECT_TRUE(std::get<6>(answer));
  }
  EXPECT_EQ(std::get<3>(answers.front()).substr(0, 19), "if a.b > 1 && c\n  x");
}

}  // namespace
}  // namespace veltrix::compiler::core
