#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "AstHelpers.hpp"

namespace {

using namespace ast_test;

// Two values of the handle's type that tell themselves apart, and what a
// default handle holds.
struct ExprValues {
  using Handle = ExprHandle;
  static Expr first() { return number("1"); }
  static Expr second() { return variable("v"); }
  static std::string name(Expr const& e) {
    return e.id() == Expr::index_of<NumberLiteral> ? e.get<NumberLiteral>().value().str()
                                                   : e.get<Variable>().id().id().str();
  }
  static bool isDefault(Expr const& e) { return e.id() == Expr::index_of<Time>; }
};

struct EqnItemValues {
  using Handle = EqnItemHandle;
  static EqnItem first() { return Expr(number("1")); }
  static EqnItem second() { return EqnAssertion(variable("p"), EqnAssertion::NoMessage(), boost::none, qdf::Range()); }
  static std::string name(EqnItem const& item) {
    return item.id() == EqnItem::index_of<Expr> ? ExprValues::name(item.get<Expr>())
                                                : ExprValues::name(item.get<EqnAssertion>().predicate());
  }
  static bool isDefault(EqnItem const& item) {
    return item.id() == EqnItem::index_of<Expr> && ExprValues::isDefault(item.get<Expr>());
  }
};

struct NameValues {
  using Handle = NamedArgumentNameHandle;
  static NamedArgumentName first() { return NamedArgumentName(valueRef("r")); }
  static NamedArgumentName second() { return NamedArgumentName(variable("v")); }
  static std::string name(NamedArgumentName const& n) {
    return n.visit([](auto const& held) { return held.id().id().str(); });
  }
  static bool isDefault(NamedArgumentName const& n) { return n.id() == 0 && name(n) == "x"; }
};

template <class Values>
class CowHandle : public testing::Test {};
using HandleKinds = testing::Types<ExprValues, EqnItemValues, NameValues>;
TYPED_TEST_SUITE(CowHandle, HandleKinds);

TYPED_TEST(CowHandle, ADefaultHandleHoldsTheDefaultValue) {
  typename TypeParam::Handle const handle;
  EXPECT_TRUE(TypeParam::isDefault(handle.get()));
}

TYPED_TEST(CowHandle, CopiesShareAndAWriteGoesToAPrivateCopy) {
  typename TypeParam::Handle first(TypeParam::first());
  typename TypeParam::Handle const second = first;
  EXPECT_TRUE(first.shares(second));
  EXPECT_EQ(&std::as_const(first).get(), &second.get());
  auto& written = first.get();
  EXPECT_FALSE(first.shares(second));
  written = TypeParam::second();
  EXPECT_EQ(TypeParam::name(first.get()), TypeParam::name(TypeParam::second()));
  EXPECT_EQ(TypeParam::name(second.get()), TypeParam::name(TypeParam::first()));
}

TYPED_TEST(CowHandle, ASoleHandleWritesInPlace) {
  typename TypeParam::Handle only(TypeParam::first());
  auto const* const before = &std::as_const(only).get();
  { typename TypeParam::Handle const dropped = only; }
  EXPECT_EQ(&only.get(), before);
  only.get() = TypeParam::second();
  EXPECT_EQ(&std::as_const(only).get(), before);
}

TYPED_TEST(CowHandle, TakesOverAGivenValueButNoEmptyPointer) {
  using Value = std::remove_cvref_t<decltype(TypeParam::first())>;
  auto owned = std::make_unique<Value>(TypeParam::first());
  Value const* const raw = owned.get();
  typename TypeParam::Handle a(std::move(owned));
  EXPECT_EQ(&std::as_const(a).get(), raw);
  EXPECT_THROW(typename TypeParam::Handle(std::unique_ptr<Value>()), std::logic_error);
  Value movable = TypeParam::second();
  typename TypeParam::Handle b(std::move(movable));
  swap(a, b);
  EXPECT_EQ(&std::as_const(b).get(), raw);
  EXPECT_EQ(TypeParam::name(a.get()), TypeParam::name(TypeParam::second()));
}

// A handle whose other owner, on another thread, read the value and let go
// writes in place only after that read; under ThreadSanitizer a write not
// ordered after it is a reported race. The writer starts at staggered times,
// so it finds the value both still shared and already its own.
TEST(CowHandleThreads, AWriteInPlaceComesAfterTheReadsOfOwnersThatLetGo) {
  for (int round = 0; round < 200; ++round) {
    ExprHandle writer(ExprValues::first());
    std::string read;
    std::thread reader([copy = writer, &read]() mutable {
      read = ExprValues::name(std::as_const(copy).get());
      ExprHandle const dropped = std::move(copy);
    });
    for (int wait = 0; wait < round % 20 * 50; ++wait) std::this_thread::yield();
    writer.get() = ExprValues::second();
    reader.join();
    EXPECT_EQ(read, ExprValues::name(ExprValues::first()));
    EXPECT_EQ(ExprValues::name(std::as_const(writer).get()), ExprValues::name(ExprValues::second()));
  }
}

}  // namespace
