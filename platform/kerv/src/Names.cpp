/*
 * Maps keyword and element type ids to names, built once on first use and returned by reference.
 */
#include <array>
#include <kerv/core/Names.hpp>
#include <stdexcept>

namespace kerv::core {

namespace keyword {

qdf::NbId const& name(Id keyword) {
  static qdf::NbId const reshape("reshape");
  if (keyword != Reshape) throw std::invalid_argument("kerv::core::keyword::name: no such keyword");
  return reshape;
}

}  // namespace keyword

qdf::NbId const& to_user_name(type::Id type) {
  // Indexed by the numeric value of type::Id, so the order here must follow that enum.
  static std::array<qdf::NbId, 4> const names = {qdf::NbId("boolean"), qdf::NbId("int32"), qdf::NbId("uint64"),
                                                 qdf::NbId("double")};
  if (type >= names.size()) throw std::invalid_argument("kerv::core::to_user_name: no such element type");
  return names[type];
}

}  // namespace kerv::core
