/*
 * Builds the exceptions of kerv::core, each carrying a message whose name matches its class, under
 * one shared component.
 */
#include <kerv/core/Exceptions.hpp>

namespace kerv::core {

namespace {

qdf::Message kerv_message(char const* name, std::vector<catalog_core::MsgArgument> arguments = {}) {
  // Counted before the move below: function arguments are evaluated in no fixed order, so calling
  // size() there could see an already emptied vector.
  std::size_t const count = arguments.size();
  return qdf::Message(catalog_core::BaseMsgID("quadrel:kerv:core", name, count, std::move(arguments)));
}

}  // namespace

InvalidExpressions1::InvalidExpressions1() : MessageException(kerv_message("InvalidExpressions1")) {}

ArraySizeTooLarge::ArraySizeTooLarge() : MessageException(kerv_message("ArraySizeTooLarge")) {}

ReshapeMismatch::ReshapeMismatch() : MessageException(kerv_message("ReshapeMismatch")) {}

ConcatenationMismatch::ConcatenationMismatch(std::size_t dimension)
    : MessageException(kerv_message("ConcatenationMismatch", {static_cast<long>(dimension)})) {}

ElementTypeMismatch::ElementTypeMismatch() : MessageException(kerv_message("ElementTypeMismatch")) {}

}  // namespace kerv::core
