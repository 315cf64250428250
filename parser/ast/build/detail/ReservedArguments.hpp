#pragma once

#include <cstddef>

// Where each reserved pseudo-call has its positional arguments, in the order
// the printers of the internal kinds write them, and how many it needs.
namespace veltrix::compiler::core::reserved_arguments {

// internal_value_ref__(path) or (path, tail); internal_value_ref_id_tail__(id).
struct ValueRefArgs {
  static constexpr std::size_t path = 0, tail = 1;
  static constexpr std::size_t least = 1, most = 2;
};
struct IdTailArgs {
  static constexpr std::size_t id = 0, count = 1;
};
// internal_object_ref__(path).
struct ObjectRefArgs {
  static constexpr std::size_t path = 0, count = 1;
};
// internal_full_path__(paths, subscripts...).
struct FullPathArgs {
  static constexpr std::size_t paths = 0, subscripts = 1;
};
// internal_relative_path__(depth, name, subscripts...).
struct RelativePathArgs {
  static constexpr std::size_t depth = 0, name = 1, subscripts = 2;
};
// internal_mrv_index__(expr, rvIndex, numRvs).
struct MRVIndexArgs {
  static constexpr std::size_t expr = 0, rvIndex = 1, numRvs = 2, count = 3;
};
// internal_transition_expr__(expr, preCondition).
struct TransitionArgs {
  static constexpr std::size_t expr = 0, preCondition = 1, count = 2;
};
// internal_modechart_eqn_expr__(if-expression).
struct ModechartEqnArgs {
  static constexpr std::size_t expr = 0, count = 1;
};
// internal_native_function_call__(callee) and
// internal_veltrix_function_call__(callee).
struct CallArgs {
  static constexpr std::size_t callee = 0, count = 1;
};
// internal_numbra_function_call__(callee, isEnum, dottedEnum, evalCompileTime).
struct NumbraCallArgs {
  static constexpr std::size_t callee = 0, isEnum = 1, dottedEnum = 2, evalCompileTime = 3, count = 4;
};
// internal_veltrix_local_function_call__(path, function).
struct LocalCallArgs {
  static constexpr std::size_t path = 0, function = 1, count = 2;
};

}  // namespace veltrix::compiler::core::reserved_arguments
