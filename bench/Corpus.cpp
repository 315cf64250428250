#include "Corpus.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <tk/utf.hpp>

#include "support/SplitMix64.hpp"

namespace veltrix::compiler::core::bench {

namespace {

using Random = test_support::SplitMix64;

constexpr std::array<std::string_view, 32> names{
    "v",     "i",      "p",     "n",     "x",      "y",        "T",      "Q",     "flow",  "rate", "tau",
    "gain",  "offset", "omega", "theta", "torque", "current",  "power",  "heat",  "mass",  "area", "length",
    "alpha", "beta",   "R",     "C",     "L",      "k_spring", "b_damp", "T_ref", "p_atm", "rho"};

constexpr std::array<std::string_view, 12> functions{"sin",  "cos",   "exp", "log", "sqrt", "abs",
                                                     "tanh", "atan2", "max", "min", "sign", "network.function.smooth"};

constexpr std::array<std::string_view, 14> units{"m/s", "V",   "A",  "Ohm", "K", "W",     "N*m",
                                                 "kg",  "m^2", "Pa", "1",   "s", "rad/s", "J/(kg*K)"};

constexpr std::array<std::string_view, 8> binary_operators{" + ", " - ", "*", " * ", "/", ".*", "^", " ./ "};

constexpr std::array<std::string_view, 6> relations{" > ", " < ", " >= ", " <= ", " == ", " ~= "};

constexpr std::array<std::string_view, 10> comments{
    "% the constitutive relation",
    "% see the design note on sign conventions",
    "%   tolerance chosen from bench measurements",
    "% TODO: check the limit at zero",
    "% Copyright 2011-2024 The Veltrix Authors",
    "%% Section",
    "% units: 'm/s' -> 'km/h'",
    "%#keep unused",
    "% a comment with 'quotes' and (brackets]",
    "% -----------------------------------------------------------------",
};

// One source file under construction.
class Writer {
 public:
  Writer(Random& random, bool crlf) : random_(random), crlf_(crlf) {}

  std::u16string take() { return std::move(text_); }

  void put(std::string_view s) {
    for (char c : s) {
      text_ += static_cast<char16_t>(static_cast<unsigned char>(c));
    }
  }
  void newline() { put(crlf_ ? "\r\n" : "\n"); }
  void line(std::string_view s) {
    indentation();
    put(s);
    newline();
  }
  void indentation() {
    for (int i = 0; i < depth_; ++i) {
      put("    ");
    }
  }
  void open(std::string_view keyword) {
    line(keyword);
    ++depth_;
  }
  void close() {
    --depth_;
    line("end");
  }

  void name() {
    put(random_.pick(names));
    if (random_.chance(30)) {
      put(std::to_string(random_.below(10)));
    }
  }
  void variable() {
    name();
    if (random_.chance(25)) {
      put(".");
      name();
    }
    if (random_.chance(15)) {
      put("(");
      put(std::to_string(1 + random_.below(4)));
      put(random_.chance(30) ? ":end)" : ")");
    }
  }
  void number() {
    switch (random_.below(10)) {
      case 0:
        put(std::to_string(random_.below(1000)));
        break;
      case 1:
        put(std::to_string(random_.below(100)) + "." + std::to_string(random_.below(1000)));
        break;
      case 2:
        put("." + std::to_string(1 + random_.below(99)));
        break;
      case 3:
        put(std::to_string(1 + random_.below(9)) + "e" + std::to_string(random_.below(12)));
        break;
      case 4:
        put(std::to_string(1 + random_.below(9)) + ".5e-" + std::to_string(1 + random_.below(9)));
        break;
      case 5:
        put(std::to_string(1 + random_.below(9)) + "i");
        break;
      case 6:
        put(std::to_string(random_.below(10)) + ".");
        break;
      case 7:
        put("1E+" + std::to_string(random_.below(20)));
        break;
      default:
        put(std::to_string(random_.below(10)));
        break;
    }
  }
  void unit_value() {
    put("{");
    number();
    put(", '");
    put(random_.pick(units));
    put("'}");
  }
  void string_literal() { put(random_.chance(20) ? "'it''s a ''quoted'' text'" : "'plain text'"); }
  void matrix() {
    std::size_t const rows = 1 + random_.below(3);
    std::size_t const columns = 1 + random_.below(4);
    put("[");
    for (std::size_t r = 0; r < rows; ++r) {
      if (r > 0) put("; ");
      for (std::size_t c = 0; c < columns; ++c) {
        if (c > 0) put(random_.chance(50) ? " " : ", ");
        if (random_.chance(70))
          number();
        else
          variable();
        if (random_.chance(10)) put("'");
      }
    }
    put("]");
  }
  void operand(int level) {
    switch (random_.below(level > 2 ? 4 : 12)) {
      case 0:
      case 1:
        variable();
        break;
      case 2:
        number();
        break;
      case 3:
        unit_value();
        break;
      case 4:
        put(in_setup_ ? "abs(" : "der(");  // der is a word of equations only
        variable();
        put(")");
        break;
      case 5:
        put(random_.pick(functions));
        put("(");
        expression(level + 1);
        put(")");
        break;
      case 6:
        put("(");
        expression(level + 1);
        put(")");
        break;
      case 7:
        put("value(");
        variable();
        put(", '");
        put(random_.pick(units));
        put("')");
        break;
      case 8:
        matrix();
        break;
      case 9:
        put("-");
        variable();
        break;
      case 10:
        variable();
        put("'");
        break;
      default:
        put(random_.pick(functions));
        put("(");
        expression(level + 1);
        put(", ");
        operand(level + 1);
        put(")");
        break;
    }
  }
  void expression(int level = 0) {
    operand(level);
    std::size_t const terms = level > 1 ? random_.below(2) : random_.below(6);
    for (std::size_t t = 0; t < terms; ++t) {
      put(random_.pick(binary_operators));
      operand(level);
      // A long right-hand side goes on over a continuation line.
      if (level == 0 && t == 2 && random_.chance(30)) {
        put(" ...");
        if (random_.chance(30)) put(" % next term");
        newline();
        indentation();
        put("        ");
      }
    }
  }
  void condition() {
    variable();
    put(random_.pick(relations));
    expression(2);
    if (random_.chance(20)) {
      put(" && ");
      variable();
      put(" > 0");
    }
  }
  void comment_line() {
    if (random_.chance(40)) line(random_.pick(comments));
  }
  void trailing_comment() {
    if (random_.chance(20)) {
      put("  ");
      put(random_.pick(comments));
    }
  }

  void declarations(std::string_view keyword, std::size_t count) {
    open(random_.chance(15) ? std::string(keyword) + "(Access = private)" : std::string(keyword));
    for (std::size_t k = 0; k < count; ++k) {
      indentation();
      name();
      put(std::to_string(k));
      put(" = ");
      if (random_.chance(60))
        unit_value();
      else
        expression(1);
      put(";");
      trailing_comment();
      newline();
    }
    close();
  }
  void nodes() {
    open("nodes");
    line("p = network.electrical.pin; % +:left");
    line("n = network.electrical.pin; % -:right");
    line("H = network.thermal.port;");
    close();
  }
  void components() {
    open("components(ExternalAccess = observe)");
    for (std::size_t k = 0; k < 3; ++k) {
      indentation();
      put("c");
      put(std::to_string(k));
      put(" = lib.elements.Resistor(R = ");
      variable();
      put(");");
      newline();
    }
    close();
  }
  void branches() {
    open("branches");
    line("i : p.i -> n.i;");
    line("Q : H.Q -> *;");
    close();
  }
  void connections() {
    open("connections");
    line("connect(p, c0.p);");
    line("connect(c0.n, c1.p, c2.p);");
    line("connect(c2.n, n, *);");
    close();
  }
  void equations(std::size_t count) {
    open("equations");
    line("assert(R > 0, 'The resistance must be positive.');");
    for (std::size_t k = 0; k < count; ++k) {
      comment_line();
      indentation();
      switch (random_.below(8)) {
        case 0: {
          put("y == if ");
          condition();
          put(", ");
          expression(1);
          put(" elseif ");
          condition();
          put(", ");
          expression(1);
          put(" else ");
          expression(1);
          put(" end;");
          break;
        }
        case 1: {
          put("let");
          newline();
          indentation();
          put("    w = ");
          expression(1);
          put(";");
          newline();
          indentation();
          put("in");
          newline();
          indentation();
          put("    ");
          variable();
          put(" == w * ");
          expression(1);
          put(";");
          newline();
          indentation();
          put("end");
          break;
        }
        case 2:
          put("der(");
          variable();
          put(") == ");
          expression();
          put(";");
          break;
        default:
          variable();
          put(" == ");
          expression();
          put(";");
          break;
      }
      trailing_comment();
      newline();
    }
    close();
  }
  void events() {
    open("events");
    indentation();
    put("when edge(");
    condition();
    put(")");
    newline();
    line("    k = k + 1;");
    indentation();
    put("elsewhen ");
    condition();
    newline();
    line("    k = 0;");
    line("end");
    close();
  }
  void modecharts() {
    open("modecharts(ExternalAccess = observe)");
    open("mc = modechart");
    open("modes");
    for (std::string_view mode : {"on", "off", "fault"}) {
      open(std::string("mode ") + std::string(mode));
      equations(2);
      open("entry");
      line("count = count + 1;");
      close();
      close();
    }
    close();
    open("transitions");
    line("on -> off : t > t_off;");
    line("off -> on : t > t_on && v < v_max;");
    line("on -> fault -> off : i > {10, 'A'};");
    close();
    open("initial");
    line("off : true;");
    close();
    close();
    close();
  }
  void annotations() {
    open("annotations");
    line("[p, n] : Side = top;");
    line("R : ExternalAccess = none;");
    line("Icon = 'resistor.svg';");
    close();
  }
  void setup() {
    open("function setup");
    open("if R <= 0");
    line("error('Resistance must be greater than zero.');");
    close();
    line("M = [1 2; 3 4]';");
    line("s = 'don''t';");
    line("k = [x' y' -z'];");
    close();
  }
  void header_comment() {
    line("% A generated model for the benchmarks.");
    if (random_.chance(50)) {
      line("%{");
      line("  This block comment describes the model:");
      line("  its ports, parameters and equations.");
      line("%}");
    }
  }

  void model(std::size_t index, std::size_t size) {
    header_comment();
    if (random_.chance(50)) line("import network.electrical.*;");
    line("import lib.elements.Resistor;");
    bool const domain = index % 11 == 0;
    std::string head = domain ? "domain" : "component";
    if (random_.chance(30)) head += " (Propagation = blocks)";
    head += " Model" + std::to_string(index);
    if (random_.chance(50)) head += " < lib.base.Branch";
    open(head);
    comment_line();
    if (!domain) nodes();
    declarations("parameters", size);
    declarations("variables", size);
    if (domain) {
      close();
      return;
    }
    declarations("inputs", 2);
    declarations("outputs", 2);
    declarations("intermediates", size / 2 + 1);
    components();
    branches();
    connections();
    equations(size * 2);
    events();
    if (random_.chance(50)) modecharts();
    annotations();
    setup();
    close();
  }

  void statement(std::size_t k) {
    indentation();
    switch (random_.below(5)) {
      case 0:
        put("a(k) = ");
        expression();
        put(";");
        break;
      case 1:
        put("c = {1, 'two', [3 4]};");
        break;
      case 2:
        put("b = x(end) .* a';");
        break;
      case 3:
        put("t");
        put(std::to_string(k));
        put(" = ");
        matrix();
        put(";");
        break;
      default:
        variable();
        put(" = ");
        expression();
        put(";");
        break;
    }
    trailing_comment();
    newline();
  }
  // A component whose long setup function holds the statement language:
  // loops, conditionals, switch, anonymous functions.
  void setup_model(std::size_t index, std::size_t size) {
    header_comment();
    open("component Setup" + std::to_string(index));
    declarations("parameters", 3);
    line("function setup");
    ++depth_;
    in_setup_ = true;
    comment_line();
    line("a = zeros(n, 1);");
    open("for k = 1:numel(x)");
    for (std::size_t k = 0; k < size; ++k) statement(k);
    close();
    open("if n > 2");
    statement(0);
    --depth_;
    line("elseif n < 0");
    ++depth_;
    statement(1);
    --depth_;
    line("else");
    ++depth_;
    statement(2);
    close();
    open("while true");
    line("break;");
    close();
    open("switch n");
    line("case 1");
    statement(3);
    line("otherwise");
    statement(4);
    close();
    line("f = @(t) t.^2 + 1;");
    in_setup_ = false;
    close();
    close();
  }
  void language_function(std::size_t index) {
    line("function y = fn" + std::to_string(index) + "(x, a)");
    ++depth_;
    open("definitions");
    line("y = a * x + 1;");
    indentation();
    put("z = ");
    expression();
    put(";");
    newline();
    close();
    close();
  }

 private:
  Random& random_;
  bool crlf_;
  int depth_ = 0;
  bool in_setup_ = false;
  std::u16string text_;
};

std::u16string utf16(std::string_view s) { return {s.begin(), s.end()}; }

std::vector<CorpusFile> generate() {
  Random random(20240611);
  std::vector<CorpusFile> files;
  for (std::size_t index = 0; index < 180; ++index) {
    Writer writer(random, index % 5 == 4);  // every fifth file has CR LF line ends
    std::size_t const size = 6 + random.below(30);
    std::string name;
    switch (index % 6) {
      case 4:
        writer.language_function(index);
        name = "fn" + std::to_string(index);
        break;
      case 5:
        writer.setup_model(index, size);
        name = "Setup" + std::to_string(index);
        break;
      default:
        writer.model(index, size);
        name = "Model" + std::to_string(index);
        break;
    }
    files.push_back({utf16(name + ".vlx"), writer.take()});
  }
  return files;
}

}  // namespace

std::vector<CorpusFile> const& corpus_files() {
  static std::vector<CorpusFile> const files = generate();
  return files;
}

std::vector<SourceBuffer> const& corpus_buffers() {
  static std::vector<SourceBuffer> const buffers = [] {
    std::vector<SourceBuffer> out;
    for (CorpusFile const& file : corpus_files()) {
      out.emplace_back(qdf::FileName(file.name),
                       std::make_shared<std::vector<char16_t> const>(file.text.begin(), file.text.end()));
    }
    return out;
  }();
  return buffers;
}

std::size_t corpus_source_bytes() {
  static std::size_t const bytes = [] {
    std::size_t sum = 0;
    for (auto const& file : corpus_files()) {
      sum += tk::utf::utf16_to_utf8(file.text).size();
    }
    return sum;
  }();
  return bytes;
}

}  // namespace veltrix::compiler::core::bench
