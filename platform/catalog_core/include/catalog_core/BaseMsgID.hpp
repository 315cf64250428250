#pragma once

#pragma GCC visibility push(default)

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace catalog_core {

// One argument of a message: an integer, narrow text or UTF-16 text.
using MsgArgument = std::variant<long, std::string, std::u16string>;

// A message identifier of a catalog: the component ("quadrel:...:parse"), the
// diagnostic's name and its arguments. The catalog, not this type, holds the
// texts the identifier stands for.
class BaseMsgID {
 public:
  // Throws std::invalid_argument when the arguments are not as many as the
  // diagnostic declares.
  BaseMsgID(std::string component, std::string name, std::size_t argumentCount, std::vector<MsgArgument> arguments);

  std::string const& component() const { return component_; }
  std::string const& name() const { return name_; }
  // The full identifier: component, a colon and the name.
  std::string id() const { return component_ + ':' + name_; }
  std::vector<MsgArgument> const& arguments() const { return arguments_; }

  friend bool operator==(BaseMsgID const&, BaseMsgID const&) = default;

 private:
  std::string component_;
  std::string name_;
  std::vector<MsgArgument> arguments_;
};

// A string literal as a template argument.
template <std::size_t N>
struct FixedString {
  char text[N];
  constexpr FixedString(char const (&literal)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = literal[i];
  }
};

// The message-ID type of one diagnostic, built from its arguments in order:
//   struct MissingEnd : catalog_core::MsgID<"quadrel:...:parse", "MissingEnd", std::u16string> {
//     using MsgID::MsgID;
//   };
template <FixedString Component, FixedString Name, class... Args>
class MsgID : public BaseMsgID {
 public:
  static constexpr std::size_t argument_count = sizeof...(Args);
  static constexpr char const* component_text = Component.text;
  static constexpr char const* name_text = Name.text;

  explicit MsgID(Args... args)
      : BaseMsgID(Component.text, Name.text, argument_count,
                  std::vector<MsgArgument>{MsgArgument(std::move(args))...}) {}
};

}  // namespace catalog_core

#pragma GCC visibility pop
