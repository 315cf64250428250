/*
 * Writes random source files from a seed and an index, as plain text without building a tree. One
 * Generator makes one file: file() chooses a function or a model, the section writers lay out
 * indented lines, and the expression writers fill them, calling one another with a growing depth
 * that bounds the recursion. All draws come from one random source, so the order of calls is part
 * of the result, and an added, dropped or moved draw changes what follows it. On the way,
 * expressions, equation items and blocks are recorded as pieces, which piece_file wraps into small
 * models.
 */
#include "SourceGenerator.hpp"

#include <array>
#include <string_view>
#include <utility>

#include "SplitMix64.hpp"

namespace veltrix::compiler::core::test_support {

namespace {

constexpr std::array<std::string_view, 16> names{"v", "i", "p",  "n",     "x",    "y",     "T",   "flow",
                                                 "k", "R", "c1", "omega", "heat", "T_ref", "rho", "gain"};
// Keywords the grammar also takes as names.
// The longer names of written models, which the benchmark profile mixes in.
constexpr std::array<std::string_view, 10> long_names{"torque", "current", "k_spring", "b_damp", "p_atm",
                                                      "length", "alpha",   "offset",   "power",  "theta"};
// Drawn only by nameOrKeyword, for names that are being declared. References to variables go
// through variable(), which leaves out mode and initial.
constexpr std::array<std::string_view, 4> keyword_names{"mode", "initial", "entry", "value"};
constexpr std::array<std::string_view, 8> functions{"sin", "exp", "max", "lib.util.smooth", "f", "g", "atan2", "abs"};
constexpr std::array<std::string_view, 8> units{"m/s", "V", "1", "N*m", "kg/m^3", "J/(kg*K)", "rad/s", "K"};
// The forms differ on purpose in point, exponent letter and imaginary suffix. The last number is
// 2^64 + 1, more than an unsigned 64-bit integer holds, so it must survive as something other than
// such an integer.
constexpr std::array<std::string_view, 12> numbers{"1",  "1.", ".5",    "1d3", "2.5e-3", "2i",
                                                   "3j", "0",  "1E+12", "42",  "0.125",  "18446744073709551617"};
// The blanks belong to the operators: chain() and expr() put operands directly beside them. The
// prefixes below carry none and stand right against their operand.
constexpr std::array<std::string_view, 10> arithmetic{" + ",  " - ",  " * ",   " .* ", " / ",
                                                      " ./ ", " \\ ", " .\\ ", " ^ ",  " .^ "};
constexpr std::array<std::string_view, 6> comparisons{" < ", " <= ", " > ", " >= ", " == ", " ~= "};
constexpr std::array<std::string_view, 4> logical{" & ", " | ", " && ", " || "};
constexpr std::array<std::string_view, 3> prefixes{"-", "+", "~"};
// Several hold what would mislead a scanner that looked inside comments: quotes that open no
// string, brackets that do not match, and the dots that continue a line elsewhere. A comment runs
// to the end of its line, so whoever writes one must write the line end next.
constexpr std::array<std::string_view, 6> comments{
    "% the constitutive relation", "% it's a 'quoted' note", "%   (brackets] and ...", "%% Section", "%#keep",
    "% -------------------------"};
// Concrete values of the four element types, shapes and special elements.
constexpr std::array<std::string_view, 10> concrete_values{
    "concrete_value__('double','1',2,1,1,0.5)",
    "concrete_value__('double','m/s',2,1,3,-inf,inf,nan)",
    "concrete_value__('double','1',2,2,2,-0,1e+300,5e-324,-2.5)",
    "concrete_value__('double','1',2,0,0)",
    "concrete_value__('double','K',3,1,2,2,1,2,3,4)",
    "concrete_value__('int32','m',2,1,2,-2147483648,2147483647)",
    "concrete_value__('uint64','1',2,1,3,18446744073709551615,9007199254740993,0)",
    "concrete_value__('boolean','1',2,2,1,1,0)",
    "concrete_value__('boolean','1',2,1,1,1)",
    "concrete_value__('uint64','1',2,1,1,9007199254740995)",
};

// Texts are joined with <<, never +: C++ evaluates the left operand of <<
// before the right one, but either operand of + first, and most parts are
// calls that draw from the one random source, so only << makes the same
// files from a seed whatever the compiler.
std::string operator<<(std::string left, std::string const& right) {
  // The left operand is a copy, so a chain may begin with a member such as eol_ or with modes[i]
  // and leave it unchanged. One operand of each << has to be a std::string already, as two
  // literals would not find this operator; a string_view needs the explicit std::string(...)
  // around it, since it does not convert by itself.
  left += right;
  return left;
}

class Generator {
 public:
  // The index is mixed in as index + 1, so that index 0 changes the seed too. The factor is odd,
  // so multiplying by it modulo 2^64 maps different indices to different values, and each file of
  // a corpus starts from its own state. A file can thus be made again from seed and index alone,
  // without those before it. The line ending is the first draw and holds for the whole file.
  Generator(std::uint64_t seed, std::size_t index, Profile profile)
      : random_(seed ^ (0xD1B54A32D192ED03ull * (index + 1))),
        index_(index),
        benchmark_(profile == Profile::benchmark),
        commentScale_(benchmark_ ? 6 : 1),
        eol_(random_.chance(25) ? "\r\n" : "\n") {}

  // To be called once per Generator: it uses up the random source and moves the recorded pieces
  // out.
  GeneratedFile file() {
    GeneratedFile file;
    std::string text;
    if (random_.chance(50)) text += "% " << std::string(random_.chance(50) ? "A generated file" : "") << eol_;
    if (random_.chance(20)) text += eol_;
    std::string name;
    // The benchmark profile cycles through the kinds by index, so every run of six files holds the
    // same mix: index 6 gives a function F6, index 7 a model M7 with a long setup function, and 8
    // to 11 ordinary models. Otherwise one file in six on average is a function.
    std::size_t const kind = benchmark_ ? index_ % 6 : random_.below(6);
    if (kind == 0) {
      name = "F" << std::to_string(index_);
      text += imports();
      text += function(name, 0);
    } else {
      name = "M" << std::to_string(index_);
      text += imports();
      text += model(name, benchmark_ && kind == 1);
    }
    std::size_t const locals = random_.below(3);
    // Zero to two local functions follow the main entity, named local0 and local1 so that they
    // cannot clash.
    for (std::size_t i = 0; i < locals; ++i) text += eol_ << function("local" << std::to_string(i), 0);
    file.name = widened(name << ".vlx");
    file.text = widened(text);
    file.pieces = std::move(pieces_);
    return file;
  }

 private:
  // Widens unit by unit, which is right only while the generated text is ASCII, as all the tables
  // and literals here are.
  static std::u16string widened(std::string const& text) { return std::u16string(text.begin(), text.end()); }

  static std::string indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

  std::string line(int depth, std::string const& text) { return indent(depth) << text << eol_; }

  std::string endLine(int depth) { return line(depth, random_.chance(10) ? "end % closes" : "end"); }

  // Callers record a text once it is complete, so the pieces inside it come before it: for "(a +
  // b)" the inner "a + b" is listed ahead of the whole.
  void record(GeneratedPiece::Kind kind, std::string const& text) { pieces_.push_back({kind, text}); }

  // Names --------------------------------------------------------------

  std::string name() {
    // The test of benchmark_ comes first and so spares the draw in the other profile. The two
    // profiles therefore use up the random numbers differently, and the same seed and index give
    // unrelated files in each.
    std::string n(benchmark_ && random_.chance(30) ? random_.pick(long_names) : random_.pick(names));
    if (random_.chance(20)) n += std::to_string(random_.below(10));
    return n;
  }
  std::string nameOrKeyword() { return random_.chance(8) ? std::string(random_.pick(keyword_names)) : name(); }
  std::string dotted(std::size_t most) {
    std::string path = name();
    // Gives one to `most` parts, as below(most) is at most most - 1. The count is drawn once, in
    // the loop's initializer; drawn in the condition, it would change from step to step. The other
    // loops that count down follow the same pattern.
    for (std::size_t i = random_.below(most); i > 0; --i) path.append(".").append(name());
    return path;
  }
  std::string typeName() { return "lib." << dotted(2); }

  // Equation expressions ------------------------------------------------

  std::string number() { return std::string(random_.pick(numbers)); }

  std::string text() {
    switch (random_.below(4)) {
      case 0:
        return "'it''s ''quoted'''";
      case 1:
        return "\"say \"\"hi\"\"\"";
      case 2:
        return "\"plain\"";
      default:
        return "'plain text'";
    }
  }

  // A subscript of a variable: an expression, a range, end or ":".
  std::string subscript(int depth) {
    switch (random_.below(7)) {
      case 0:
        return "end";
      case 1:
        return "end - 1";
      case 2:
        return ":";
      case 3:
        return "1 : end";
      case 4:
        return "1 : 2 : end";
      default:
        // The subscript's brackets count as a level, so depth grows here as it does in calls,
        // matrices and parentheses.
        return eqn(depth + 1);
    }
  }
  std::string subscripts(int depth) {
    std::string s = subscript(depth);
    for (std::size_t i = random_.below(3); i > 0; --i) s += ", " << subscript(depth);
    return s;
  }

  // A variable: a dotted path whose parts may take subscripts.
  std::string variable(int depth) {
    // The scanner reads mode and initial as keywords that open a block and
    // end any bracket around them, even as names: they name only
    // declarations.
    if (random_.chance(6))
      return std::string(random_.chance(50) ? "entry" : "value") << (random_.chance(50) ? ".x" : "");
    std::string v = name();
    std::size_t const parts = random_.below(3);
    for (std::size_t i = 0; i <= parts; ++i) {
      if (i > 0) v += "." << name();
      // From depth 3 on a variable takes no subscripts. primary() relies on this, since a variable
      // is one of the two things it falls back on to end the recursion.
      if (depth < 3 && random_.chance(15)) v += "(" << subscripts(depth) << ")";
    }
    return v;
  }

  // Positional arguments come first, then named ones, up to two of each. The separator of a named
  // argument depends on whether anything was written before it, so the result may be "", "v, :",
  // "x = 1" or "v, x := 1".
  std::string arguments(int depth) {
    std::string args;
    std::size_t const positional = random_.below(3);
    for (std::size_t i = 0; i < positional; ++i) args += (i ? ", " : "") << (random_.chance(10) ? ":" : eqn(depth + 1));
    std::size_t const named = random_.chance(25) ? 1 + random_.below(2) : 0;
    for (std::size_t i = 0; i < named; ++i)
      args += (args.empty() ? "" : ", ") << name() << (random_.chance(30) ? " := " : " = ") << eqn(depth + 1);
    return args;
  }

  std::string call(int depth) { return std::string(random_.pick(functions)) << "(" << arguments(depth) << ")"; }
  // Reserved calls take calls without ":" arguments.
  std::string plainCall(int depth) {
    // Zero or one argument, and never ":", which arguments() could produce.
    return std::string(random_.pick(functions)) << "(" << (random_.chance(70) ? eqn(depth + 1) : "") << ")";
  }

  std::string matrix(int depth) {
    // Three draws in eight give the odd shapes: no rows at all, a row that holds only a comma, and
    // an empty first row.
    switch (random_.below(8)) {
      case 0:
        return "[]";
      case 1:
        return "[1, 2; , ; 3]";
      case 2:
        return "[;" << eqn(depth + 1) << "]";
      default:
        break;
    }
    std::size_t const rows = 1 + random_.below(3);
    std::string m = "[";
    for (std::size_t r = 0; r < rows; ++r) {
      if (r > 0) m += random_.chance(80) ? "; " : eol_;
      // Drawn anew for each row, so rows may differ in length, as in "[v, 1; x]": the text need
      // only parse, not make sense as a matrix.
      std::size_t const columns = 1 + random_.below(3);
      for (std::size_t c = 0; c < columns; ++c) m += (c ? (random_.chance(70) ? ", " : " , ") : "") << eqn(depth + 1);
    }
    return m << "]";
  }

  std::string fieldValues(int depth) {
    std::string f = "{" << name() << " = " << eqn(depth + 1);
    for (std::size_t i = random_.below(3); i > 0; --i) f += ", " << name() << " = " << eqn(depth + 1);
    return f << "}";
  }

  std::string ifExpr(int depth) {
    // Drawn once for the whole expression, so that all its separators agree. On one line it reads
    // "if a, b; else c; end"; over lines, each comma after a condition and each blank after a
    // semicolon becomes a line end.
    bool const lines = random_.chance(30);
    std::string const sep = lines ? eol_ : " ";
    std::string e = "if " << eqn(depth + 1) << (lines ? eol_ : ", ") << eqn(depth + 1) << ";" << sep;
    for (std::size_t i = random_.below(2); i > 0; --i)
      e += "elseif " << eqn(depth + 1) << (lines ? eol_ : ", ") << eqn(depth + 1) << ";" << sep;
    return e << "else" << sep << eqn(depth + 1) << ";" << sep << "end";
  }

  std::string declaration(int depth) {
    // The call is made with depth + 1 although no bracket stands around it, which keeps if- and
    // let-expressions out of its arguments.
    if (random_.chance(25)) return "[" << name() << ", ~, " << name() << "] = " << call(depth + 1);
    return name() << " = " << eqn(depth + 1);
  }

  std::string letExpr(int depth) {
    std::string e = "let " << declaration(depth) << ";";
    for (std::size_t i = random_.below(2); i > 0; --i) e += " " << declaration(depth) << ";";
    return e << " in " << eqn(depth + 1) << "; end";
  }

  // A reserved pseudo-call in its well-formed shape.
  std::string reserved(int depth) {
    switch (random_.below(12)) {
      case 0:
        // The table includes values that are easily damaged: signed zero, infinities,
        // not-a-number, and the uint64 elements 9007199254740993 and 9007199254740995. These two
        // are 2^53 + 1 and 2^53 + 3, which a double cannot hold, so a path through double would
        // print other digits.
        return std::string(random_.pick(concrete_values));
      case 1:
        return "internal_mrv_index__(" << plainCall(depth) << "," << std::to_string(1 + random_.below(2)) << ",3)";
      case 2:
        return "internal_transition_expr__(" << name() << " > 1," << name() << ")";
      case 3:
        // The form with an if-expression is kept for depth 0, in line with primary(), which writes
        // none deeper down. The substitute still gives a reserved call.
        if (depth > 0) return "internal_transition_expr__(time,time)";
        return "internal_modechart_eqn_expr__(if " << name() << ", 1; else 2; end)";
      case 4:
        return "internal_native_function_call__(" << (random_.chance(30) ? name() : plainCall(depth)) << ")";
      case 5:
        return "internal_numbra_function_call__(g(" << name() << ")," << std::to_string(random_.below(2)) << ",0,"
                                                    << std::to_string(random_.below(2)) << ")";
      case 6:
        return "internal_veltrix_function_call__(lib.h(" << name() << "))";
      case 7:
        return "internal_veltrix_local_function_call__(pkg.file,loc(" << name() << "))";
      case 8:
        return valueRef();
      case 9:
        return "internal_object_ref__(" << name() << "." << name() << ")";
      case 10:
        return random_.chance(50) ? "internal_full_path__(member(1).base)"
                                  : "internal_full_path__([base.member(4), member(2)], 2, :)";
      default:
        return "internal_relative_path__(" << std::to_string(1 + random_.below(3)) << ", " << name() << ")";
    }
  }

  std::string valueRef() {
    switch (random_.below(4)) {
      case 0:
        return "internal_value_ref__(" << name() << ")";
      case 1:
        return "internal_value_ref__(" << name() << "." << name() << ",internal_value_ref_id_tail__(" << name() << "))";
      case 2:
        return "internal_value_ref__(" << name() << "." << name() << ",internal_value_ref_subs_tail__(" << name()
                                       << ", 2))";
      default:
        return "internal_value_ref__(" << name() << "." << name() << "." << name() << ")";
    }
  }

  // An operand: a primary, or anything else in parentheses.
  std::string primary(int depth) {
    // This ends the recursion. From depth 3 on only a variable without subscripts or a number is
    // left, neither of which calls back into the expression writers; at depth 2 half the draws
    // stop here already. Without it the text could grow without bound.
    if (depth >= 3 || (depth == 2 && random_.chance(50))) return random_.chance(50) ? variable(depth) : number();
    // The numbers of cases are the weights: four in 24 for a variable, two each for numbers, calls
    // and reserved calls, and the remaining four (20 to 23) for an expression in parentheses.
    switch (random_.below(24)) {
      case 0:
      case 1:
      case 2:
      case 3:
        return variable(depth);
      case 4:
      case 5:
        return number();
      case 6:
        return text();
      case 7:
        return "time";
      case 8:
        return "{" << eqn(depth + 1) << ", '" << std::string(random_.pick(units)) << "'}";
      case 9:
        return "value(" << eqn(depth + 1) << ", '" << std::string(random_.pick(units)) << "'"
                        << (random_.chance(50) ? ", " << text() : "") << ")";
      case 10:
        return matrix(depth);
      case 11:
        return fieldValues(depth);
      case 12:
      case 13:
        // Inside brackets the scanner reads a let-expression's separators
        // as those of the brackets, and takes the end of an if-expression
        // for the end of the brackets.
        if (depth > 0) return fieldValues(depth);
        // Depth 0 means that no bracket is open, so a writer that opens one has to pass a greater
        // depth to what it encloses. Both forms also pass depth + 1 to their parts, so neither
        // ever holds another if- or let-expression.
        return random_.chance(50) ? ifExpr(depth) : letExpr(depth);
      case 14:
        return "der(" << eqn(depth + 1) << ")";
      case 15:
        return variable(depth) << (random_.chance(70) ? ".der" : ".der.der");
      case 16:
      case 17:
        return call(depth);
      case 18:
      case 19:
        return reserved(depth);
      default:
        return "(" << eqn(depth + 1) << ")";
    }
  }

  // A primary with postfix or prefix operators, or an exponent with a sign.
  std::string operand(int depth) {
    switch (random_.below(10)) {
      case 0:
        return std::string(random_.pick(prefixes)) << primary(depth);
      case 1:
        // The postfix operator always follows a closing parenthesis, whatever the operand inside
        // is.
        return "(" << primary(depth + 1) << ")" << (random_.chance(50) ? "'" : ".'");
      case 2: {
        std::string const base = primary(depth);
        std::string const sign(random_.chance(50) ? " ^ " : " .^ ");
        return base << sign << std::string(random_.pick(prefixes)) << primary(depth + 1);
      }
      case 3: {
        // Gives a signed exponent that is itself raised to a power, such as "x ^ -2 ^ k", where
        // the tree depends on how the sign and the two powers bind.
        std::string const base = primary(depth);
        std::string const exponent = primary(depth + 1);
        return base << " ^ -" << exponent << " ^ " << primary(depth + 1);
      }
      default:
        return primary(depth);
    }
  }

  // A chain of operands of one kind of operator, or a single comparison or
  // range of such chains (comparisons and ranges do not chain).
  std::string chain(int depth) {
    std::string e = operand(depth);
    // Up to three links at depth 0 but at most one below, since operands may expand again and the
    // text would otherwise grow quickly with depth.
    std::size_t const links = random_.below(depth > 0 ? 2 : 4);
    for (std::size_t i = 0; i < links; ++i) {
      // Each link draws its own operator, so "a + b * c ^ d" can arise and precedence matters in
      // reading it back.
      e += random_.pick(arithmetic);
      // A continuation comes after the operator and before its right operand. It breaks the line,
      // so it is kept to depth 0; the rest of that line may only be a comment.
      if (depth == 0 && random_.chance(8))
        e += "..." << std::string(random_.chance(30) ? " % more" : "") << eol_ << "    ";
      e += operand(depth);
    }
    return e;
  }

  std::string eqn(int depth) {
    std::string e;
    // Beyond depth 2 the plain chain has one chance in four rather than seven in ten. Every case
    // still ends, because operand() and chain() pass their depth on to primary(), which stops
    // there.
    switch (random_.below(depth > 2 ? 4 : 10)) {
      case 0:
        // Comparisons do not chain, so one stands in brackets.
        e = "((" << chain(depth + 1) << ")" << std::string(random_.pick(comparisons)) << chain(depth + 1) << ")";
        break;
      case 1:
        e = operand(depth) << std::string(random_.pick(logical)) << operand(depth);
        break;
      case 2:
        e = chain(depth) << " : " << chain(depth) << (random_.chance(50) ? " : " << chain(depth) : "");
        break;
      default:
        e = chain(depth);
        break;
    }
    // Recorded at every depth, so an expression inside another one is also a piece of its own.
    record(GeneratedPiece::Kind::expression, e);
    return e;
  }

  // Equation items ------------------------------------------------------

  std::string assertion() {
    // Drawn before the switch, so all forms share one simple comparison and differ only in what
    // follows it.
    std::string const predicate = name() << " > " << number();
    std::string a = "assert(" << predicate;
    switch (random_.below(8)) {
      case 0:
        break;
      case 1:
        a += ", " << text();
        break;
      case 2:
        a += ", 'comp:Id', 'it''s wrong'";
        break;
      case 3:
        a += ", message('m:small', 'it''s', text(" << name() << "." << name() << "), text(internal_value_ref__("
                                                   << name() << ")))";
        break;
      case 4:
        a += ", 'text', Action = " << call(1);
        break;
      case 5:
        a += ", Warn = true";
        break;
      case 6:
        a += ", Warn = false";
        break;
      default:
        a += ", message('a:b')";
        break;
    }
    return a << ")";
  }

  // Writes one item without indentation or line end, which items() adds; the recorded piece is
  // therefore bare too. Only the plain equation carries its own semicolon. Here `depth` counts
  // indentation, while the numbers given to operand() and eqn() count nesting of expressions: the
  // two are unrelated.
  std::string item(int depth) {
    std::string it;
    if (random_.chance(12))
      it = assertion();
    else if (random_.chance(8))
      it = name() << " == " << ifExprLines(depth);
    else
      it = operand(0) << " == " << eqn(0) << ";";
    record(GeneratedPiece::Kind::item, it);
    return it;
  }

  // An if-expression over lines, as a conditional equation.
  std::string ifExprLines(int depth) {
    // Conditions and branches are made at expression depth 1, not 0, so none of them contains a
    // further if- or let-expression.
    std::string e = "if " << eqn(1) << eol_ << indent(depth + 1) << eqn(1) << ";" << eol_;
    if (random_.chance(40))
      e += indent(depth) << "elseif " << eqn(1) << eol_ << indent(depth + 1) << eqn(1) << ";" << eol_;
    return e << indent(depth) << "else" << eol_ << indent(depth + 1) << eqn(1) << ";" << eol_ << indent(depth) << "end";
  }

  std::string attributes() {
    if (!random_.chance(25)) return "";
    std::string a = "(" << std::string(random_.chance(50) ? "Access" : "ExternalAccess") << " = " << name();
    if (random_.chance(30)) a += ", Hidden = true";
    return a << ")";
  }

  std::string items(int depth, std::size_t most) {
    std::string s;
    for (std::size_t i = 1 + random_.below(most); i > 0; --i) {
      if (benchmark_ && random_.chance(90)) s += line(depth, std::string(random_.pick(comments)));
      s += indent(depth) << item(depth);
      // The comment stands between the item and its line end, which therefore has to be added
      // after it. In the benchmark profile the chance is 15 * 6 = 90 and for the block comment 5 *
      // 6 = 30; a factor above 6 would take the first past 100.
      if (random_.chance(15 * commentScale_)) s += " " << std::string(random_.pick(comments));
      s += eol_;
      if (random_.chance(5 * commentScale_))
        s += indent(depth) << "%{" << eol_ << indent(depth) << "  a block comment" << eol_ << indent(depth) << "%}"
                           << eol_;
    }
    return s;
  }

  // Blocks -----------------------------------------------------------------

  std::string equations(int depth) {
    return line(depth, "equations" << attributes()) << items(depth + 1, benchmark_ ? 12 : 5) << endLine(depth);
  }

  std::string declarations(int depth) {
    std::string keyword;
    std::string body;
    std::size_t const count = 1 + random_.below(4);
    // Half the draws give parameters, variables or intermediates, a quarter inputs or outputs, and
    // a quarter nodes or components. The number of entries is drawn before, and is one to four for
    // every kind.
    switch (random_.below(8)) {
      case 0:
      case 1:
      case 2:
      case 3: {
        constexpr std::array<std::string_view, 3> typed{"parameters", "variables", "intermediates"};
        keyword = random_.pick(typed);
        for (std::size_t i = 0; i < count; ++i) body += line(depth + 1, typedItem());
        break;
      }
      case 4:
      case 5:
        keyword = random_.chance(50) ? "inputs" : "outputs";
        for (std::size_t i = 0; i < count; ++i)
          body += line(depth + 1, random_.chance(40) ? nameOrKeyword() : typedItem());
        break;
      default:
        keyword = random_.chance(50) ? "nodes" : "components";
        for (std::size_t i = 0; i < count; ++i) {
          if (random_.chance(40))
            body += line(depth + 1,
                         name() << "(" << name() << (random_.chance(50) ? ", " << name() : "") << ") = " << typeName());
          else
            body += line(depth + 1,
                         name() << " = " << typeName() << (random_.chance(30) ? "(" << arguments(1) << ")" : ""));
        }
        break;
    }
    return line(depth, keyword << attributes()) << body << endLine(depth);
  }

  std::string typedItem() {
    if (random_.chance(15)) return "[" << nameOrKeyword() << ", ~, " << name() << "] = " << call(1);
    return nameOrKeyword() << (random_.chance(25) ? " := " : " = ") << eqn(0)
                           << (random_.chance(20) ? (random_.chance(50) ? ";" : ",") : "")
                           << (random_.chance(15) ? " " << std::string(random_.pick(comments)) : "");
  }

  std::string branchEnd() {
    switch (random_.below(5)) {
      case 0:
        return "*";
      case 1:
        return valueRef();
      default:
        return dotted(2);
    }
  }

  std::string branches(int depth) {
    std::string body;
    for (std::size_t i = 1 + random_.below(3); i > 0; --i) {
      std::string through = name() << (random_.chance(25) ? "(" << number() << ")" : "") << " : ";
      std::string const from = branchEnd();
      std::string to = branchEnd();
      // At most one end of a branch may be "*". When both came out so, the second is replaced by a
      // plain name, giving for example "i : * -> p".
      if (from == "*" && to == "*") to = dotted(1);
      body += line(depth + 1, through << from << " -> " << to);
    }
    return line(depth, "branches") << body << endLine(depth);
  }

  std::string connectionArg() {
    switch (random_.below(6)) {
      case 0:
        return "*";
      case 1:
        return valueRef();
      case 2:
        return "internal_object_ref__(" << name() << ")";
      default:
        return dotted(2);
    }
  }

  std::string connections(int depth) {
    std::string body;
    for (std::size_t i = 1 + random_.below(3); i > 0; --i) {
      // A connection has two to four arguments. The first is never a lone "*", which only
      // connectionArg() writes; an operand is made at depth 1 because the bracket of connect is
      // already open.
      std::string c = "connect(" << (random_.chance(20) ? operand(1) : dotted(2));
      for (std::size_t n = 1 + random_.below(3); n > 0; --n) c += ", " << connectionArg();
      body += line(depth + 1, c << ")");
    }
    return line(depth, "connections") << body << endLine(depth);
  }

  std::string updates(int depth) {
    std::string u;
    for (std::size_t i = 1 + random_.below(2); i > 0; --i) {
      u += line(depth, name() << " = " << eqn(0));
    }
    return u;
  }

  std::string events(int depth) {
    std::string body;
    for (std::size_t i = 1 + random_.below(2); i > 0; --i) {
      body += line(depth + 1, "when " << eqn(1)) << updates(depth + 2);
      // Up to two elsewhen clauses follow, each with its own updates. They share the one end
      // written below with their when.
      for (std::size_t e = random_.below(3); e > 0; --e)
        body += line(depth + 1, "elsewhen " << eqn(1)) << updates(depth + 2);
      body += endLine(depth + 1);
    }
    return line(depth, "events") << body << endLine(depth);
  }

  std::string mode(int depth, std::vector<std::string> const& modes, std::size_t i) {
    std::string head = "mode " << modes[i];
    // The second name takes an "x" at its end, as in "mode {m1, m1x}", so it cannot equal any name
    // in `modes`, all of which end in a digit.
    if (random_.chance(20)) head = "mode {" << modes[i] << ", " << modes[i] << "x}";
    std::string body;
    // Equations may come before the entry section, after it, in both places or not at all, so a
    // mode's body can be empty.
    if (random_.chance(50)) body += equations(depth + 1);
    if (random_.chance(40)) body += line(depth + 1, "entry") << updates(depth + 2) << endLine(depth + 1);
    if (random_.chance(20)) body += equations(depth + 1);
    return line(depth, head) << body << endLine(depth);
  }

  std::string modechart(int depth) {
    std::vector<std::string> modes;
    // Names follow the current size, giving m0 and m1 and at times m2. There are at least two, so
    // modes[0] below exists.
    for (std::size_t i = 2 + random_.below(2); i > 0; --i) modes.push_back("m" << std::to_string(modes.size()));
    std::string modesSection = line(depth + 1, "modes");
    for (std::size_t i = 0; i < modes.size(); ++i) modesSection += mode(depth + 2, modes, i);
    modesSection += endLine(depth + 1);
    std::string transitions = line(depth + 1, "transitions");
    for (std::size_t i = 1 + random_.below(3); i > 0; --i) {
      // A transition links two or three modes drawn independently, so a mode may lead back to
      // itself.
      std::string t = modes[random_.below(modes.size())] << " -> " << modes[random_.below(modes.size())];
      if (random_.chance(30)) t += " -> " << modes[random_.below(modes.size())];
      transitions += line(depth + 2, t << " : " << eqn(1));
    }
    transitions += endLine(depth + 1);
    std::string initial = line(depth + 1, "initial")
                          << line(depth + 2, modes[0] << " : " << eqn(1)) << endLine(depth + 1);
    std::array<std::string*, 3> sections{&modesSection, &transitions, &initial};
    std::string body;
    // All three sections are made first, then written in rotated order: start 2 gives initial,
    // modes, transitions. The first is always kept and each of the others with a chance of 80, so
    // a chart has at least one section. The draws for a section left out are used up all the same.
    for (std::size_t start = random_.below(3), i = 0; i < 3; ++i)
      if (i == 0 || random_.chance(80)) body += *sections[(start + i) % 3];
    return line(depth, name() << " = modechart") << body << endLine(depth);
  }

  std::string modecharts(int depth) {
    std::string body;
    for (std::size_t i = 1 + random_.below(2); i > 0; --i) body += modechart(depth + 1);
    return line(depth, "modecharts" << attributes()) << body << endLine(depth);
  }

  std::string annotationPairs() {
    std::string p = name() << " = " << eqn(1);
    if (random_.chance(40)) p += ", " << name() << " = " << text();
    return p;
  }

  std::string annotations(int depth) {
    std::string body;
    for (std::size_t i = 1 + random_.below(3); i > 0; --i) {
      // A line holds bare pairs, or pairs attached to one member or to a bracketed list of two.
      switch (random_.below(3)) {
        case 0:
          body += line(depth + 1, annotationPairs());
          break;
        case 1:
          body += line(depth + 1, name() << " : " << annotationPairs());
          break;
        default:
          body += line(depth + 1, "[" << name() << ", " << name() << "] : " << annotationPairs());
          break;
      }
    }
    return line(depth, "annotations") << body << endLine(depth);
  }

  // Setup functions: statements --------------------------------------------

  std::string expr(int depth) {
    // Expressions of setup functions have their own writer, apart from eqn(), and are not recorded
    // as pieces. Beyond depth 1 only the first three cases, all leaves, can be drawn, so nesting
    // ends at depth 2.
    std::string e;
    switch (random_.below(depth > 1 ? 3 : 9)) {
      case 0:
        e = name();
        break;
      case 1:
        e = number();
        break;
      case 2:
        e = name() << "." << name();
        break;
      case 3:
        // The second row separates its elements by a blank instead of a comma, which takes a
        // different path through the scanner than the first row.
        e = "[" << expr(depth + 1) << ", " << expr(depth + 1) << "; " << expr(depth + 1) << " " << expr(depth + 1)
                << "]";
        break;
      case 4:
        e = name() << "(" << expr(depth + 1) << (random_.chance(30) ? ", end" : "") << ")";
        break;
      case 5:
        e = "(" << expr(depth + 1) << ")'";
        break;
      case 6:
        e = random_.chance(50) ? "'it''s'" : "'plain'";
        break;
      default:
        e = expr(depth + 1) << std::string(random_.chance(50) ? random_.pick(arithmetic) : random_.pick(comparisons))
                            << "(" << expr(depth + 1) << ")";
        break;
    }
    return e;
  }

  std::string statements(int depth, int nesting) {
    std::string s;
    for (std::size_t i = 1 + random_.below(3); i > 0; --i) {
      // `depth` is only indentation; `nesting` counts the enclosing control statements and ends
      // the recursion. At nesting 2 just the first five cases remain, all simple statements, so an
      // if may hold a loop but that loop holds no further block.
      switch (random_.below(nesting > 1 ? 5 : 13)) {
        case 0:
          s += line(depth, name() << " = " << expr(0) << ";");
          break;
        case 1:
          s += line(depth, name() << "." << name() << " = " << expr(0) << ";");
          break;
        case 2:
          s += line(depth, name() << "(" << expr(1) << ") = " << expr(0) << ";");
          break;
        case 3:
          s += line(depth, "[" << name() << ", " << name() << "] = size(" << expr(1) << ");");
          break;
        case 4:
          s += line(depth, random_.chance(50) ? "error('" << name() << " must be positive.');"
                                              : "warning('lib:warn', 'it''s %d', " << name() << ");");
          break;
        case 5:
          s += line(depth, "if " << expr(1)) << statements(depth + 1, nesting + 1);
          if (random_.chance(50))
            s += line(depth, "elseif " << expr(1) << ", "
                                       << "error('no');");
          if (random_.chance(50)) s += line(depth, "else") << statements(depth + 1, nesting + 1);
          s += line(depth, "end");
          break;
        case 6:
          // break or continue comes last in the loop's body, and only here, so neither is ever
          // written outside a loop.
          s += line(depth, "for " << name() << " = 1:" << number())
               << statements(depth + 1, nesting + 1) << line(depth + 1, random_.chance(50) ? "break;" : "continue;")
               << line(depth, "end");
          break;
        case 7:
          s += line(depth, "while " << expr(1)) << statements(depth + 1, nesting + 1) << line(depth, "end");
          if (random_.chance(30)) s += line(depth, "return;");
          break;
        case 8:
          s += line(depth, "switch " << name())
               << line(depth + 1, "case " << number()) << statements(depth + 2, nesting + 1)
               << line(depth + 1, "case {1, 'a'}") << statements(depth + 2, nesting + 1);
          if (random_.chance(50)) s += line(depth + 1, "otherwise") << statements(depth + 2, nesting + 1);
          s += line(depth, "end");
          break;
        case 9:
          s += line(depth, name() << " = " << (random_.chance(50) ? "@(" << name() << ") " << expr(1) : "@sin") << ";");
          break;
        case 10:
          // The pair shows both uses of braces: to build a list of cells and to index one, the
          // latter also with end.
          s += line(depth, name() << " = {" << expr(1) << ", " << expr(1) << "};")
               << line(depth, name() << "{" << number() << "} = " << name() << "{end};");
          break;
        case 11:
          s += line(depth, name() << ".(" << name() << ") = " << expr(0) << ";");
          break;
        default:
          s += line(depth, std::string(random_.pick(comments)));
          break;
      }
    }
    return s;
  }

  // A setup function of `rounds` runs of statements.
  std::string setup(int depth, std::size_t rounds = 1) {
    // `rounds` multiplies the length: each run adds one to three statements, which may themselves
    // hold blocks.
    std::string s = line(depth, "function setup");
    for (std::size_t i = 0; i < rounds; ++i) s += statements(depth + 1, 0);
    return s << line(depth, "end");
  }

  // Bodies -----------------------------------------------------------------

  // The sections of a body; `nested` inside a conditional section or for
  // loop, `inLoop` inside a for loop (which holds no annotations).
  std::string body(int depth, bool nested, bool inLoop, bool& setupWritten) {
    std::string s;
    // Benchmark bodies grow in breadth rather than depth, as written ones do.
    std::size_t const count = benchmark_ ? (nested ? 1 + random_.below(2) : 3 + random_.below(6))
                              : nested   ? std::size_t{1} << random_.below(3)
                                         : std::size_t{3} << random_.below(7);
    for (std::size_t i = 0; i < count; ++i) {
      std::string block;
      // Cases 9 and 10 lead back into body(), and a nested body deeper than 6 draws below them. A
      // model's body starts at depth 1, so the recursion ends at depth 7 at the latest.
      switch (random_.below(nested && depth > 6 ? 9 : 12)) {
        case 0:
        case 1:
          block = declarations(depth);
          break;
        case 2:
          block = equations(depth);
          break;
        case 3:
          block = branches(depth);
          break;
        case 4:
          block = connections(depth);
          break;
        case 5:
          block = events(depth);
          break;
        case 6:
          block = modecharts(depth);
          break;
        case 7:
          // In a loop the block stays empty and is skipped below, so a body may have fewer
          // sections than `count`, or even none.
          if (!inLoop) block = annotations(depth);
          break;
        case 8:
          // A model gets at most one setup function, and only in its outermost body; other draws
          // of this case become equations. The flag is a reference so that model() can see
          // afterwards whether one was written.
          if (!nested && !setupWritten) {
            setupWritten = true;
            block = setup(depth);
          } else {
            block = equations(depth);
          }
          break;
        case 9:
          block = conditional(depth, inLoop, setupWritten);
          break;
        case 10:
          block = forLoop(depth, setupWritten);
          break;
        default:
          block = declarations(depth);
          break;
      }
      if (block.empty()) continue;
      record(GeneratedPiece::Kind::block, block);
      s += block;
      if (random_.chance(10)) s += eol_;
      if (random_.chance(10 * commentScale_)) s += line(depth, std::string(random_.pick(comments)));
    }
    return s;
  }

  std::string conditional(int depth, bool inLoop, bool& setupWritten) {
    // inLoop is passed on unchanged, so a conditional section inside a loop still counts as in the
    // loop and gets no annotations.
    std::string s = line(depth, "if " << eqn(1)) << body(depth + 1, true, inLoop, setupWritten);
    for (std::size_t i = random_.below(2); i > 0; --i)
      s += line(depth, "elseif " << eqn(1)) << body(depth + 1, true, inLoop, setupWritten);
    if (random_.chance(60)) s += line(depth, "else") << body(depth + 1, true, inLoop, setupWritten);
    return s << endLine(depth);
  }

  std::string forLoop(int depth, bool& setupWritten) {
    // Sets inLoop for everything beneath, however deep; nothing further down resets it.
    return line(depth, "for " << name() << " = 1:" << number())
           << body(depth + 1, true, true, setupWritten) << endLine(depth);
  }

  std::string baseClass() {
    switch (random_.below(5)) {
      case 0:
        return "";
      case 1:
        return " < " << typeName() << "()";
      case 2:
        return " < " << typeName() << "(" << name() << " = " << eqn(1) << ", " << name() << " := " << eqn(1) << ")";
      default:
        return " < " << typeName();
    }
  }

  // A model; `longSetup`, a component of parameters and a long setup function.
  std::string model(std::string const& modelName, bool longSetup) {
    // A long setup always belongs to a component, and in that case no number is drawn for the
    // choice.
    std::string head = longSetup || random_.chance(80) ? "component" : "domain";
    if (random_.chance(25)) head += " (" << annotationPairs() << ")";
    head += " " << modelName << baseClass();
    std::string s = line(0, head);
    // Leaves the general body out: one block of declarations, then a setup function of 3 to 8
    // runs, each of one to three statements.
    if (longSetup) return s << declarations(1) << setup(1, 3 + random_.below(6)) << line(0, "end");
    bool setupWritten = false;
    s += body(1, false, false, setupWritten);
    // Written models set their parameters up nearly always.
    if (benchmark_ && !setupWritten) s += setup(1);
    return s << line(0, "end");
  }

  std::string imports() {
    std::string s;
    for (std::size_t i = random_.below(3); i > 0; --i)
      s += "import " << typeName() << (random_.chance(40) ? ".*" : "") << (random_.chance(50) ? ";" : "") << eol_;
    return s;
  }

  // A function written in the language, with its definitions blocks.
  std::string function(std::string const& functionName, int depth) {
    // Drawn even when the bracketed pair replaces it on the next line, so this name counts in the
    // sequence of draws.
    std::string outputs = name();
    if (random_.chance(40)) outputs = "[" << name() << ", " << name() << "]";
    std::string head = "function " << outputs << " = " << functionName;
    if (random_.chance(70)) head += "(" << name() << (random_.chance(50) ? ", " << name() : "") << ")";
    std::string s = line(depth, head);
    for (std::size_t i = 1 + random_.below(2); i > 0; --i)
      s += line(depth + 1, "definitions" << attributes()) << functionItems(depth + 2) << endLine(depth + 1);
    return s << endLine(depth);
  }

  std::string functionItems(int depth) {
    std::string s;
    for (std::size_t i = 1 + random_.below(3); i > 0; --i)
      s += line(depth, random_.chance(15) ? assertion() : declaration(0) << ";");
    return s;
  }

  // Must stay the first member: members are initialized in order of declaration, and eol_ draws
  // from it. For the same reason benchmark_ has to come before commentScale_.
  SplitMix64 random_;
  std::size_t index_;
  bool benchmark_;
  unsigned commentScale_;  // comments are this many times as frequent
  std::string eol_;
  std::vector<GeneratedPiece> pieces_;
};

}  // namespace

GeneratedFile generated_file(std::uint64_t seed, std::size_t index, Profile profile) {
  return Generator(seed, index, profile).file();
}

// Wraps a piece so that it can be read alone: an expression "v + 1" becomes the equation "x == v +
// 1;" in a component P. The frame always uses "\n", even when the piece holds "\r\n" inside, so
// line ends may be mixed.
std::u16string piece_file(GeneratedPiece const& piece) {
  std::string text;
  switch (piece.kind) {
    case GeneratedPiece::Kind::expression:
      // No brackets: the scanner would read a let-expression's separators
      // inside them as theirs.
      text = "component P\nequations\nx == " << piece.text << ";\nend\nend\n";
      break;
    case GeneratedPiece::Kind::item:
      text = "component P\nequations\n" << piece.text << "\nend\nend\n";
      break;
    case GeneratedPiece::Kind::block:
      // A block was recorded with its own last line end, so "end" follows it directly; the other
      // two kinds need one added.
      text = "component P\n" << piece.text << "end\n";
      break;
  }
  return std::u16string(text.begin(), text.end());
}

char const* kind_name(GeneratedPiece::Kind kind) {
  switch (kind) {
    case GeneratedPiece::Kind::expression:
      return "expression";
    case GeneratedPiece::Kind::item:
      return "equation item";
    case GeneratedPiece::Kind::block:
      return "block";
  }
  // Reached only by a value that none of the cases names; a new kind needs a case here and in
  // piece_file, which would otherwise return an empty text.
  return "piece";
}

}  // namespace veltrix::compiler::core::test_support
