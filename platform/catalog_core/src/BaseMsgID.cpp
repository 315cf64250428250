/*
 * Builds a message identifier by moving its parts in, then rejects a wrong argument count.
 */
#include <catalog_core/BaseMsgID.hpp>
#include <stdexcept>

namespace catalog_core {

BaseMsgID::BaseMsgID(std::string component, std::string name, std::size_t argumentCount,
                     std::vector<MsgArgument> arguments)
    : component_(std::move(component)), name_(std::move(name)), arguments_(std::move(arguments)) {
  // Reads the members, since the parameters have been moved from by now.
  if (arguments_.size() != argumentCount)
    throw std::invalid_argument("message " + id() + " takes " + std::to_string(argumentCount) + " arguments, not " +
                                std::to_string(arguments_.size()));
}

}  // namespace catalog_core
