/*
 * Checks in a death test that the terminate macro prints its text, then the source place, then the
 * enclosing function.
 */
#include <gtest/gtest.h>

#include <bedrock/core/diag.hpp>

namespace {

TEST(DiagDeathTest, TerminateNamesTextAndPlace) {
  EXPECT_DEATH(BEDROCK_TERMINATE("Parse tree node not recognized."),
               "Parse tree node not recognized\\.(.|\n)*DiagTest\\.cpp:[0-9]+(.|\n)*TestBody");
}

}  // namespace
