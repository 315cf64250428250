#include "support/DepthShapes.hpp"

#include <array>
#include <cctype>
#include <ostream>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

namespace veltrix::compiler::core::test_support {

namespace {

// Builds a text and keeps the place where each opener starts.
class Writer {
 public:
  Writer& put(std::string_view s) {
    for (char c : s) {
      text_.text += c;
      if (c == '\n') {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
    }
    return *this;
  }
  Writer& repeat(std::string_view s, std::size_t times) {
    for (std::size_t i = 0; i < times; ++i) put(s);
    return *this;
  }
  // `opener` `times` times, each marked.
  Writer& open(std::string_view opener, std::size_t times) {
    for (std::size_t i = 0; i < times; ++i) {
      text_.openers.push_back({line_, column_});
      put(opener);
    }
    return *this;
  }
  DeepText take() { return std::move(text_); }

 private:
  DeepText text_;
  unsigned long line_ = 1;
  unsigned long column_ = 1;
};

// A model whose equations section holds one equation; the writer stands
// where the equation's right side begins.
Writer equation() {
  Writer w;
  w.put("component M\nequations\nx == ");
  return w;
}

DeepText end_equation(Writer& w) { return w.put("\nend\nend\n").take(); }

// "x == first op first op ...": a chain of `size` operands.
DeepText chain_in_equation(std::string_view first, std::string_view link, std::size_t size) {
  Writer w = equation();
  w.put(first).repeat(link, size - 1);
  return end_equation(w);
}

// A file of statements "x = first link link ...".
DeepText chain_in_statements(std::string_view first, std::string_view link, std::size_t size) {
  Writer w;
  w.put("x = ").put(first).repeat(link, size - 1).put("\n");
  return w.take();
}

// before, `size` openers, inner, `size` closers, after.
DeepText nest(std::string_view before, std::string_view opener, std::string_view inner, std::string_view closer,
              std::string_view after, std::size_t size) {
  Writer w;
  w.put(before).open(opener, size).put(inner).repeat(closer, size);
  return w.put(after).take();
}

// "x == opener opener ... inner closer closer ...".
DeepText nest_in_equation(std::string_view opener, std::string_view inner, std::string_view closer, std::size_t size) {
  return nest("component M\nequations\nx == ", opener, inner, closer, "\nend\nend\n", size);
}

// A model's sections nested `size` deep around an equations section.
DeepText nest_sections(std::string_view opener, std::size_t size) {
  return nest("component M\n", opener, "equations\nx == 1\nend\n", "end\n", "end\n", size);
}

constexpr std::array shapes{
    DepthShape{"sum", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a", " + a", n); }},
    DepthShape{"product", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a", "*a", n); }},
    DepthShape{"power chain", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a", "^a", n); }},
    DepthShape{"transposes", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a'", "'", n); }},
    DepthShape{"der chain", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a.der", ".der", n); }},
    DepthShape{"range", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a", ":a", n); }},
    DepthShape{"continued lines", false, nullptr, true,
               [](std::size_t n) { return chain_in_equation("a", " + ...\n  a", n); }},
    DepthShape{"dotted name", false, nullptr, true, [](std::size_t n) { return chain_in_equation("a", ".a", n); }},
    DepthShape{"row", false, nullptr, true,
               [](std::size_t n) {
                 Writer w = equation();
                 w.put("[a").repeat(", a", n - 1).put("]");
                 return end_equation(w);
               }},
    DepthShape{"arguments", false, nullptr, true,
               [](std::size_t n) {
                 Writer w = equation();
                 w.put("f(a").repeat(", a", n - 1).put(")");
                 return end_equation(w);
               }},
    DepthShape{"equations", false, nullptr, false,
               [](std::size_t n) {
                 Writer w;
                 w.put("component M\nequations\n").repeat("x == 1\n", n).put("end\nend\n");
                 return w.take();
               }},
    DepthShape{"and chain", false, nullptr, false, [](std::size_t n) { return chain_in_statements("a", " && a", n); }},
    DepthShape{"and chain in equations", false, nullptr, true,
               [](std::size_t n) { return chain_in_equation("a", " && a", n); }},
    DepthShape{"statement path", false, nullptr, false,
               [](std::size_t n) { return chain_in_statements("a", ".a", n); }},
    DepthShape{"subscripts", false, nullptr, false,
               [](std::size_t n) { return chain_in_statements("a(1)", "(1)", n); }},
    DepthShape{"statements", false, nullptr, false,
               [](std::size_t n) {
                 Writer w;
                 w.repeat("x = 1\n", n);
                 return w.take();
               }},
    DepthShape{"sections", true, "NestingTooDeep", false, [](std::size_t n) { return nest_sections("if c\n", n); }},
    DepthShape{"for sections", true, "NestingTooDeep", false,
               [](std::size_t n) { return nest_sections("for i = 1\n", n); }},
    DepthShape{"if-expressions", true, "NestingTooDeep", true,
               [](std::size_t n) { return nest_in_equation("if c, ", "1", " else 0 end", n); }},
    DepthShape{"let-expressions", true, "NestingTooDeep", true,
               [](std::size_t n) { return nest_in_equation("let y = 1 in ", "y", " end", n); }},
    DepthShape{"unary minus", true, "NestingTooDeep", true,
               [](std::size_t n) { return nest_in_equation("-", "a", "", n); }},
    DepthShape{"unary plus", true, "NestingTooDeep", true,
               [](std::size_t n) { return nest_in_equation("+", "a", "", n); }},
    DepthShape{"not", true, "NestingTooDeep", true, [](std::size_t n) { return nest_in_equation("~", "a", "", n); }},
    DepthShape{"signed exponents", true, "NestingTooDeep", true,
               [](std::size_t n) {
                 Writer w = equation();
                 w.put("a");
                 for (std::size_t i = 0; i < n; ++i) w.put("^").open("-", 1).put("a");
                 return end_equation(w);
               }},
    DepthShape{"anonymous functions", true, "NestingTooDeep", false,
               [](std::size_t n) {
                 Writer w;
                 w.put("f = ").open("@(x) ", n).put("x\n");
                 return w.take();
               }},
    DepthShape{"setup if-statements", true, "DeepStatements", false,
               [](std::size_t n) {
                 return nest("component M\nfunction setup\n", "if c\n", "x = 1;\n", "end\n", "end\nend\n", n);
               }},
    DepthShape{"while statements", true, "DeepStatements", false,
               [](std::size_t n) { return nest("", "while c\n", "x = 1;\n", "end\n", "", n); }},
};

}  // namespace

std::span<DepthShape const> depth_shapes() { return shapes; }

std::vector<DepthShape> equation_shapes() {
  std::vector<DepthShape> found;
  for (DepthShape const& shape : shapes)
    if (shape.equation) found.push_back(shape);
  return found;
}

std::size_t largest_size(DepthShape const& shape) { return shape.limited ? Parser::max_nesting : 200000; }

std::string identifier(DepthShape const& shape) {
  std::string name;
  for (char c : std::string_view(shape.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

void PrintTo(DepthShape const& shape, std::ostream* out) { *out << shape.name; }

std::string long_sum(std::size_t terms) { return shapes[0].make(terms).text; }

}  // namespace veltrix::compiler::core::test_support
