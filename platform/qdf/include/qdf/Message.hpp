#pragma once

#pragma GCC visibility push(default)

#include <catalog_core/BaseMsgID.hpp>
#include <string>
#include <vector>

namespace qdf {

// A diagnostic to show: its message ID with the arguments filled in. The
// catalog turns it into words; `text()` is the form for logs and what().
class Message {
 public:
  explicit Message(catalog_core::BaseMsgID id) : id_(std::move(id)) {}

  catalog_core::BaseMsgID const& msgId() const { return id_; }
  // The full identifier, "component:name".
  std::string id() const { return id_.id(); }
  std::vector<catalog_core::MsgArgument> const& arguments() const { return id_.arguments(); }

  // "component:name(argument, argument)", texts in UTF-8.
  std::string text() const;

  friend bool operator==(Message const&, Message const&) = default;

 private:
  catalog_core::BaseMsgID id_;
};

}  // namespace qdf

#pragma GCC visibility pop
