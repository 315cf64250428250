// Uses the installed package the way a caller does: public headers only,
// linked against Veltrix::core.
#include <cstdio>
#include <qdf/LocationException.hpp>
#include <string>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/TokenId.hpp>

int main() {
  using namespace veltrix::compiler::core;
  bool const ok = TokenId::convert(FUNCTION) == TokenId::FUNCTION_TOKEN && std::u16string(kind_image(IF)) == u"if" &&
                  reserved_word(u"equations", 9) == EQUATIONS &&
                  qdf::LocationException::loc2str(qdf::Location(), true) == u"1:1";
  std::puts(ok ? "consumer: ok" : "consumer: wrong answers");
  return ok ? 0 : 1;
}
