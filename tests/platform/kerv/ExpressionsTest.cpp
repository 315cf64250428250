/*
 * Checks a list whose copies share one block of elements until one of them is changed. Changing a
 * shared list gives it a block of its own; a list that owns its block alone fills the free room
 * first. The tests compare contents, capacity and sharing, and use a counting element type to
 * follow lifetimes and failed copies. The non-empty variant wraps the same list and must refuse
 * both forms of an empty one.
 */
#include <gtest/gtest.h>

#include <kerv/core/tmpl/Expressions.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using kerv::core::InvalidExpressions1;
using kerv::core::tmpl::Expressions;
using kerv::core::tmpl::Expressions1;

std::vector<int> items(Expressions<int> const& list) { return std::vector<int>(list.begin(), list.end()); }

Expressions<int> null_list() { return Expressions<int>(); }
// Built from an empty range, unlike the default-constructed list above; the two must not count as
// sharing.
Expressions<int> shared_empty_list() {
  std::vector<int> const none;
  return Expressions<int>(none.begin(), none.end());
}

TEST(Expressions, NullAndSharedEmptyBlockReadAlike) {
  Expressions<int> const lists[] = {null_list(), shared_empty_list()};
  EXPECT_FALSE(lists[0].shares(lists[1]));  // two representations...
  for (Expressions<int> const& list : lists) {
    // ... that no reader tells apart.
    EXPECT_EQ(list.size(), 0u);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.capacity(), 0u);
    Expressions<int> const copy = list;
    EXPECT_TRUE(copy.empty());
    // Holds for the null list too: a copy counts as sharing even when there are no elements.
    EXPECT_TRUE(copy.shares(list));
    Expressions<int> grown = list;
    grown.push_back(7);
    EXPECT_EQ(items(grown), std::vector<int>{7});
    EXPECT_TRUE(list.empty());
    EXPECT_THROW(Expressions1<int>{list}, InvalidExpressions1);
  }
}

TEST(Expressions, CopiesShareUntilOneIsChanged) {
  Expressions<int> a = {1, 2, 3};
  Expressions<int> b = a;
  EXPECT_TRUE(a.shares(b));
  // b leaves the shared block here, so a is its only owner from now on and can grow in place
  // below.
  b.push_back(4);
  EXPECT_FALSE(a.shares(b));
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(items(b), (std::vector<int>{1, 2, 3, 4}));

  // A list no one shares grows in place while it has room.
  int const* const storage = &a[0];
  a.push_back(4);
  EXPECT_EQ(&a[0], storage);
  EXPECT_EQ(a.capacity(), 4u);
  // All four slots are taken, so the fifth element moves the list to a block of eight.
  a.push_back(5);
  EXPECT_EQ(a.capacity(), 8u);
  EXPECT_EQ(items(a), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Expressions, CapacityGrowsToTheNextPowerOfTwo) {
  // Entry n - 1 is the capacity with n elements: 5 elements need 8 slots, 9 need 16 and 17 need
  // 32.
  std::size_t const expected[] = {1, 2, 4, 4, 8, 8, 8, 8, 16, 16, 16, 16, 16, 16, 16, 16, 32};
  Expressions<int> list;
  for (std::size_t n = 1; n <= std::size(expected); ++n) {
    list.push_back(static_cast<int>(n));
    EXPECT_EQ(list.capacity(), expected[n - 1]) << n << " elements";
  }
  EXPECT_EQ(list.size(), std::size(expected));
  EXPECT_EQ(list.front(), 1);
}

// Records when copies of it are made and destroyed.
struct Tracked {
  // Shared by pointer among an element and its copies. It must outlive them all, because the
  // destructor still writes to it.
  struct Log {
    long alive = 0;
    std::vector<int> destroyed;
    int copiesBeforeFailure = -1;  // -1: copies never fail
  };
  Tracked(int id, Log& log) : id(id), log(&log) { ++log.alive; }
  // Declaring this copy constructor leaves the type without a move constructor, so moves are
  // counted and can fail as copies do.
  Tracked(Tracked const& other) : id(other.id), log(other.log) {
    // Throws before alive is raised. The destructor of an object whose constructor threw never
    // runs, so the count stays balanced.
    if (log->copiesBeforeFailure == 0) throw std::runtime_error("copy failed");
    if (log->copiesBeforeFailure > 0) --log->copiesBeforeFailure;
    ++log->alive;
  }
  ~Tracked() {
    --log->alive;
    log->destroyed.push_back(id);
  }
  int id;
  Tracked::Log* log;
};

TEST(Expressions, ElementsLiveUntilTheLastCopyGoesAndGoLastFirst) {
  Tracked::Log log;
  {
    // Held by pointer so that the first list can be destroyed while b still lives.
    auto a = std::make_unique<Expressions<Tracked>>();
    for (int id = 0; id < 3; ++id) a->push_back(Tracked(id, log));
    Expressions<Tracked> const b = *a;
    // Forgets the temporaries, and any elements left behind as the block grew, so that only later
    // destructions are seen.
    log.destroyed.clear();
    a.reset();
    EXPECT_TRUE(log.destroyed.empty());
    EXPECT_EQ(log.alive, 3);
  }
  EXPECT_EQ(log.destroyed, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(log.alive, 0);
}

TEST(Expressions, AFailedCopyLeavesBothListsAsTheyWere) {
  Tracked::Log log;
  {
    Expressions<Tracked> a;
    for (int id = 0; id < 3; ++id) a.push_back(Tracked(id, log));
    Expressions<Tracked> b = a;
    // Elements 0 and 1 are copied and the third copy throws. The two finished copies must be
    // destroyed again, or alive would stay above 3.
    log.copiesBeforeFailure = 2;  // the copy of the shared block fails at its third element
    EXPECT_THROW(b.push_back(Tracked(9, log)), std::runtime_error);
    EXPECT_TRUE(b.shares(a));
    EXPECT_EQ(b.size(), 3u);
    EXPECT_EQ(log.alive, 3);
    log.copiesBeforeFailure = -1;
  }
  EXPECT_EQ(log.alive, 0);
}

// A node that holds a list of nodes like itself: the list type must accept an
// element type that is not complete yet.
struct Tree {
  int label;
  Expressions<Tree> children;
  Expressions1<Tree> const* parentPath = nullptr;
};

TEST(Expressions, HoldNodesThatHoldListsOfThemselves) {
  Tree leaf{2, {}};
  // The root, labelled 1, has children 2 and 3, and child 3 holds a copy of leaf 2.
  Tree root{1, {leaf, Tree{3, {leaf}}}};
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[1].children[0].label, 2);
  Expressions1<Tree> const path{root};
  EXPECT_EQ(path.front().children.back().label, 3);
}

TEST(Expressions1, IsNeverEmptyAndSharesTheList) {
  EXPECT_THROW(Expressions1<int>{null_list()}, InvalidExpressions1);
  EXPECT_THROW(Expressions1<int>{shared_empty_list()}, InvalidExpressions1);
  try {
    Expressions1<int> const never{null_list()};
    // Reached only if the constructor fails to throw; printing the size then shows what was built.
    ADD_FAILURE() << "made a list of " << never.size();
  } catch (qdf::MessageException const& e) {
    EXPECT_EQ(e.message().id(), "quadrel:kerv:core:InvalidExpressions1");
  }

  Expressions<int> const list = {4, 5};
  Expressions1<std::string> const words = {"a", "b"};
  Expressions1<int> path(list);
  EXPECT_TRUE(path.list().shares(list));
  EXPECT_EQ(path.size(), 2u);
  EXPECT_EQ(path.front(), 4);
  EXPECT_EQ(words.back(), "b");
  // path shared its block with list until now, so the append must not show in list.
  path.push_back(6);
  EXPECT_EQ(items(path.list()), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(items(list), (std::vector<int>{4, 5}));

  // After the move both lists share one block, which is how path keeps its three elements.
  Expressions1<int> const moved = std::move(path);
  EXPECT_EQ(path.size(), 3u);  // what was moved from is never empty
  EXPECT_TRUE(moved.shares(path));
}

}  // namespace
