/*
 * Provides one ListHead shared by all callers, built on first use.
 */
#include <kerv/core/tmpl/Expressions.hpp>

namespace kerv::core::tmpl::detail {

ListHead* shared_empty_head() noexcept {
  static ListHead head(0);
  return &head;
}

}  // namespace kerv::core::tmpl::detail
