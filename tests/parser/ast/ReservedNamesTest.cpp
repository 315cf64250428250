#include <gtest/gtest.h>

#include <cstddef>
#include <latch>
#include <string_view>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/ast/EqnAssertion.hpp>
#include <veltrix/compiler/core/parser/ast/detail/DefaultIdent.hpp>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;

// Every name the syntax tree makes once, on first use.
struct ReservedName {
  char const* owner;
  qdf::NbId const& (*name)();
  char const* text;
};

ReservedName const reserved_names[] = {
    {"FullPathVariable::ctor", &FullPathVariable::ctor, "internal_full_path__"},
    {"RelativePathVariable::ctor", &RelativePathVariable::ctor, "internal_relative_path__"},
    {"ValueRef::ctor", &ValueRef::ctor, "internal_value_ref__"},
    {"ValueRef::idTailCtor", &ValueRef::idTailCtor, "internal_value_ref_id_tail__"},
    {"ValueRef::subsTailCtor", &ValueRef::subsTailCtor, "internal_value_ref_subs_tail__"},
    {"ObjectRef::ctor", &ObjectRef::ctor, "internal_object_ref__"},
    {"BaseClassPathElement::id", &BaseClassPathElement::id, "base"},
    {"MemberPathElement::id", &MemberPathElement::id, "member"},
    {"ArrayMemberPathElement::id", &ArrayMemberPathElement::id, "arraymember"},
    {"NativeFunctionCall::ctor", &NativeFunctionCall::ctor, "internal_native_function_call__"},
    {"NumbraFunctionCall::ctor", &NumbraFunctionCall::ctor, "internal_numbra_function_call__"},
    {"VeltrixFunctionCall::ctor", &VeltrixFunctionCall::ctor, "internal_veltrix_function_call__"},
    {"VeltrixLocalFunctionCall::ctor", &VeltrixLocalFunctionCall::ctor, "internal_veltrix_local_function_call__"},
    {"MRVIndex::ctor", &MRVIndex::ctor, "internal_mrv_index__"},
    {"TransitionExpr::ctor", &TransitionExpr::ctor, "internal_transition_expr__"},
    {"ModechartEqnExpr::ctor", &ModechartEqnExpr::ctor, "internal_modechart_eqn_expr__"},
    {"ConcreteValueExpr::constructorName", &ConcreteValueExpr::constructorName, "concrete_value__"},
    {"EqnAssertion::ctor", &EqnAssertion::ctor, "assert"},
    {"EqnAssertion::MessageObject::ctor", &EqnAssertion::MessageObject::ctor, "message"},
    {"EqnAssertion::MemberText::ctor", &EqnAssertion::MemberText::ctor, "text"},
    {"EqnAssertion::RefText::ctor", &EqnAssertion::RefText::ctor, "text"},
    {"detail::default_id", &detail::default_id, "x"},
};

TEST(ReservedNames, HaveTheirExactTextsAndAreMadeOnce) {
  for (auto const& reserved : reserved_names) {
    qdf::NbId const& name = reserved.name();
    EXPECT_EQ(name.view(), std::string_view(reserved.text)) << reserved.owner;
    EXPECT_EQ(&reserved.name(), &name) << reserved.owner;
  }
}

// What one thread saw of every reserved name: where it lives and its text.
struct Answer {
  qdf::NbId const* name;
  std::string_view text;

  bool operator==(Answer const&) const = default;
};

// Run alone (each test is its own process under ctest), this makes the
// first use of every name; each thread starts at a different name, so that
// the first uses of each overlap.
TEST(ReservedNamesFirstUse, EightThreadsStartingTogetherAgree) {
  constexpr unsigned thread_count = 8;
  constexpr std::size_t name_count = std::size(reserved_names);
  std::latch start(thread_count);
  std::vector<std::vector<Answer>> answers(thread_count, std::vector<Answer>(name_count));
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (std::size_t step = 0; step < name_count; ++step) {
        std::size_t const n = (t + step) % name_count;
        qdf::NbId const& name = reserved_names[n].name();
        answers[t][n] = {&name, name.view()};
      }
    });
  for (auto& thread : threads) thread.join();
  for (std::size_t n = 0; n < name_count; ++n) EXPECT_EQ(answers[0][n].text, reserved_names[n].text);
  for (unsigned t = 1; t < thread_count; ++t) EXPECT_EQ(answers[t], answers[0]) << "thread " << t;
}

}  // namespace
