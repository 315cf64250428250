#pragma once

#include <qdf/Location.hpp>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/Family.hpp>
#include <veltrix/compiler/core/parser/ast/IgnoreValue.hpp>
#include <veltrix/compiler/core/parser/ast/Node.hpp>
#include <veltrix/compiler/core/parser/ast/WhenClause.hpp>

namespace veltrix::compiler::core {

// events when-clauses end: the events block of a model, one pointer to a
// shared record. Equal when it is the same record or the clauses in order
// are; the location takes no part.
class VELTRIX_CORE_API EventBlock
    : public detail::RecordNode<EventBlock, detail::Field<"events", std::vector<WhenClause>>,
                                detail::Field<"location", detail::IgnoreValue<qdf::Location>>> {
 public:
  // `events` in source order, maybe none; `location` is where the keyword
  // stands.
  EventBlock(std::vector<WhenClause> const& events, qdf::Location const& location);
  VELTRIX_AST_RECORD_NODE(EventBlock);

  std::vector<WhenClause> const& events() const;
  qdf::Location const& location() const;
  // "events", each clause one step deeper followed by ";", and "end", with
  // no line end after it.
  std::u16string string(unsigned long indent, unsigned long step) const;
};

VELTRIX_AST_RELATIONS(EventBlock, equal, hash);

}  // namespace veltrix::compiler::core
