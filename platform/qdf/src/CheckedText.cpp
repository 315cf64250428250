/*
 * Builds the one-argument message that exceptions for rejected text carry.
 */
#include <qdf/CheckedText.hpp>

namespace qdf::detail {

catalog_core::BaseMsgID invalid_text_message(char const* name, std::u16string text) {
  return catalog_core::BaseMsgID("quadrel:qdf", name, 1, {std::move(text)});
}

}  // namespace qdf::detail
