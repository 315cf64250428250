#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>
#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAsSetting.hpp>

#include "support/Together.hpp"

namespace veltrix::compiler::core {
namespace {

using Manager = FileDispatchReturnAsSetting::Manager;

constexpr FileDispatchReturnAs as(std::int32_t value) { return static_cast<FileDispatchReturnAs>(value); }

// Values at both ends of the word, so a narrower store would show.
constexpr FileDispatchReturnAs A = as(-1);
constexpr FileDispatchReturnAs B = as(std::numeric_limits<std::int32_t>::max());

std::int32_t global_value() { return FileDispatchReturnAsSetting::get().value(); }

// One step of a script over two slots of Managers on the process-wide
// setting, and the value expected after it.
struct Step {
  enum Kind {
    make,  // a Manager setting `value` into `slot`
    copy,  // a copy of the other slot's Manager into `slot`
    drop   // the Manager in `slot` destroyed
  } kind;
  unsigned slot;
  FileDispatchReturnAs value;
  std::int32_t expected;
};

struct Script {
  char const* name;
  std::vector<Step> steps;
};
void PrintTo(Script const& script, std::ostream* out) { *out << script.name; }

class Scripts : public testing::TestWithParam<Script> {};

TEST_P(Scripts, ValueAfterEachStep) {
  ASSERT_EQ(global_value(), 0);
  std::array<std::optional<Manager>, 2> slots;
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    Step const& step = GetParam().steps[i];
    switch (step.kind) {
      case Step::make:
        slots[step.slot].emplace(FileDispatchReturnAsSetting::get(), step.value);
        break;
      case Step::copy:
        slots[step.slot].emplace(*slots[1 - step.slot]);
        break;
      case Step::drop:
        slots[step.slot].reset();
        break;
    }
    EXPECT_EQ(global_value(), step.expected) << "after step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    FileDispatchReturnAsSetting, Scripts,
    testing::Values(
        Script{"one", {{Step::make, 0, A, A}, {Step::drop, 0, {}, 0}}},
        Script{"nested",
               {{Step::make, 0, A, A}, {Step::make, 1, B, B}, {Step::drop, 1, {}, A}, {Step::drop, 0, {}, 0}}},
        Script{"copyOutlivesFirst",
               {{Step::make, 0, A, A}, {Step::copy, 1, {}, A}, {Step::drop, 0, {}, A}, {Step::drop, 1, {}, 0}}},
        Script{"firstOutlivesCopy",
               {{Step::make, 0, A, A}, {Step::copy, 1, {}, A}, {Step::drop, 1, {}, A}, {Step::drop, 0, {}, 0}}},
        // Each record restores what it saved, whatever the setting holds: the
        // first pair ends at the inner Manager's saved A, and a second pair
        // made at A ends at the 0 its inner one saved.
        Script{"outOfOrder",
               {{Step::make, 0, A, A},
                {Step::make, 1, B, B},
                {Step::drop, 0, {}, 0},
                {Step::drop, 1, {}, A},
                {Step::make, 0, as(0), 0},
                {Step::make, 1, B, B},
                {Step::drop, 0, {}, A},
                {Step::drop, 1, {}, 0}}}),
    [](testing::TestParamInfo<Script> const& info) { return info.param.name; });

TEST(FileDispatchReturnAsSetting, OwnSettingIsIndependentOfTheProcessWideOne) {
  FileDispatchReturnAsSetting own;
  EXPECT_EQ(own.value(), 0);
  {
    Manager const manager(own, A);
    EXPECT_EQ(own.value(), A);
    EXPECT_EQ(global_value(), 0);
    Manager const global(FileDispatchReturnAsSetting::get(), B);
    EXPECT_EQ(own.value(), A);
  }
  EXPECT_EQ(own.value(), 0);
  EXPECT_EQ(global_value(), 0);
}

// ctest runs each test in a process of its own, so these are the first calls.
TEST(FileDispatchReturnAsSettingThreads, EightFirstCallsGetOneInstanceAtZero) {
  struct Seen {
    FileDispatchReturnAsSetting const* instance = nullptr;
    std::int32_t value = -1;
  };
  std::vector<Seen> const seen = ::test_support::gathered_together(8, [](unsigned) {
    FileDispatchReturnAsSetting const& setting = FileDispatchReturnAsSetting::get();
    return Seen{&setting, setting.value()};
  });
  for (unsigned t = 0; t < seen.size(); ++t) {
    EXPECT_EQ(seen[t].instance, &FileDispatchReturnAsSetting::get()) << "thread " << t;
    EXPECT_EQ(seen[t].value, 0) << "thread " << t;
  }
}

// Readers on other threads while Managers come and go on this one see only
// values that were set.
TEST(FileDispatchReturnAsSettingThreads, ReadsWhileManagersChangeTheValue) {
  FileDispatchReturnAsSetting& setting = FileDispatchReturnAsSetting::get();
  std::optional<Manager> outer(std::in_place, setting, A);
  std::atomic<bool> done = false;
  std::atomic<unsigned> strays = 0;
  std::vector<std::thread> readers;
  for (unsigned t = 0; t < 4; ++t)
    readers.emplace_back([&] {
      while (!done.load()) {
        FileDispatchReturnAs const value = setting.value();
        if (value != A && value != B) ++strays;
      }
    });
  for (unsigned i = 0; i < 2000; ++i) Manager const inner(setting, B);
  done = true;
  for (auto& reader : readers) reader.join();
  EXPECT_EQ(strays.load(), 0u);
  EXPECT_EQ(setting.value(), A);
  outer.reset();
  EXPECT_EQ(setting.value(), 0);
}

}  // namespace
}  // namespace veltrix::compiler::core
