#include <algorithm>
#include <ostream>
#include <qdf/Text.hpp>
#include <set>
#include <utility>
#include <vald2/core/ValueText.hpp>
#include <vector>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/detail/NarrowWriting.hpp>
#include <veltrix/compiler/core/parser/ast/detail/OperatorRow.hpp>
#include <veltrix/compiler/core/parser/ast/detail/Printing.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

namespace veltrix::compiler::core {

namespace {

std::uint64_t level_of(OpExprType type) { return op_expr_type_precedence[detail::operator_row(type)]; }

// Operators of these levels never chain in source text: a < b < c is refused
// and a : b : c is one three-operand range. An operand of the same level is
// therefore enclosed on either side.
bool same_level_is_enclosed(std::uint64_t level) {
  return level == level_of(OpExprType::LT) || level == level_of(OpExprType::COLON);
}

bool is_operator(Expr const& e, std::initializer_list<OpExprType> types) {
  return e.id() == Expr::index_of<OpExpr> && std::ranges::find(types, e.get<OpExpr>().opType()) != types.end();
}

bool is_power(Expr const& e) { return is_operator(e, {OpExprType::POWER, OpExprType::DOT_POWER}); }

bool is_sign(Expr const& e) {
  return is_operator(e, {OpExprType::NOT, OpExprType::UNARY_PLUS, OpExprType::UNARY_MINUS});
}

// Whether a let-expression stands among the operands of `op` that print
// without brackets of their own: those of powers, signs and transposes
// below it. The scanner reads a let-expression's separators
// inside brackets as those of the brackets, so such a power, which the
// text could only have written bare, prints bare.
bool holds_bare_let(OpExpr const& top) {
  std::vector<OpExpr const*> pending{&top};
  while (!pending.empty()) {
    OpExpr const& op = *pending.back();
    pending.pop_back();
    for (unsigned long i = 0; i < op.numOfOperands(); ++i) {
      Expr const& e = op.operandAt(i);
      if (e.id() == Expr::index_of<LetExpr>) return true;
      if (e.id() != Expr::index_of<OpExpr>) continue;
      OpExpr const& below = e.get<OpExpr>();
      if (below.opType() != OpExprType::DER && below.precedence() <= level_of(OpExprType::UNARY_MINUS))
        pending.push_back(&below);
    }
  }
  return false;
}

// Signs over a let-expression, - ~let ... end, or over anything but a
// power that holds one bare, ~b' .^ let ... end'.
bool is_signed_let(Expr const& e) {
  Expr const* operand = &e;
  while (is_sign(*operand)) operand = &operand->get<OpExpr>().operandAt(0);
  if (operand == &e) return false;
  if (operand->id() == Expr::index_of<LetExpr>) return true;
  return operand->id() == Expr::index_of<OpExpr> && !is_power(*operand) && holds_bare_let(operand->get<OpExpr>());
}

// A sign over a power, -(b ^ c), as the exponent of a power.
bool is_signed_power(Expr const& e) { return is_sign(e) && is_power(e.get<OpExpr>().operandAt(0)); }

// The variable under a derivative of a derivative (of any number more) of
// it; null for a single derivative or one of anything else.
Expr const* derived_variable(OpExpr const& der) {
  Expr const* e = &der.operandAt(0);
  if (!is_operator(*e, {OpExprType::DER})) return nullptr;
  while (is_operator(*e, {OpExprType::DER})) e = &e->get<OpExpr>().operandAt(0);
  return e->id() == Expr::index_of<Variable> ? e : nullptr;
}

// Whether the text of `e` ends in a reserved word: a variable named by one
// of the keywords the grammar takes as names (mode, initial, entry), or
// derivatives written with ".der".
bool ends_in_reserved_word(Expr const& e) {
  if (e.id() == Expr::index_of<OpExpr>) return derived_variable(e.get<OpExpr>()) != nullptr;
  if (e.id() != Expr::index_of<Variable> || e.get<Variable>().tail()) return false;
  std::string_view const name = e.get<Variable>().id().id().view();
  std::u16string const wide(name.begin(), name.end());
  return reserved_word(wide.data(), wide.size()) != no_kind;
}

// A postfix operator written right after these would be read as part of
// them: 'a'' is an unterminated text, 1.' is 1 with the other transpose, and
// after the keyword time or any other reserved word a quote opens a text.
bool joins_postfix(Expr const& operand) {
  if (operand.id() == Expr::index_of<CharacterVectorLiteral> || operand.id() == Expr::index_of<Time>) return true;
  if (ends_in_reserved_word(operand)) return true;
  if (operand.id() != Expr::index_of<NumberLiteral>) return false;
  std::string_view const text = operand.get<NumberLiteral>().value().view();
  return !text.empty() && text.back() == '.';
}

void append_reserved(std::u16string& out, qdf::NbId const& name) { detail::append_widened(out, name.view()); }

// Each alternative but the operators, printed into `out`: under `c`, its
// nested values under `values` (c as a right value).
class Printer {
 public:
  Printer(std::u16string& out, ToStringContext const& c, ToStringContext const& values)
      : out_(out), c_(c), values_(values) {}

  // The identifiers that the let-expressions being printed declare, once
  // per declaring let, and the mapping that the outermost of them encloses.
  // In a let body an identifier that one of them declares prints as itself,
  // any other as the enclosing mapping prints it. Nested let-expressions
  // share one scope, so that mapping a name costs the same at any depth.
  struct LetScope {
    std::multiset<qdf::NbId> declared;
    ToStringContext::MapIdentifierFcn const& enclosing;
  };
  class FilterLet {
   public:
    explicit FilterLet(LetScope& scope) : scope_(&scope) {}
    qdf::BasicNbIdPath<1> operator()(qdf::NbId const& id) const {
      return scope_->declared.contains(id) ? qdf::BasicNbIdPath<1>(id) : scope_->enclosing(id);
    }
    LetScope& scope() const { return *scope_; }

   private:
    LetScope* scope_;
  };

  void operator()(Time const&) const { leading(u"time"); }
  void operator()(EndIndex const&) const { leading(u"end"); }

  void operator()(NumberLiteral const& literal) const {
    leading(u"");
    SimpleOutputter::append(out_, literal.value());
  }
  void operator()(CharacterVectorLiteral const& literal) const {
    leading(u"");
    CharacterVectorOutputter::append(out_, literal.value());
  }

  void operator()(Variable const& variable) const {
    leading(u"");
    if (variable.leadingPath().empty()) {
      detail::append_mapped(out_, variable.id().id(), c_);
    } else {
      detail::append(out_, variable.leadingPath(), c_);
      out_ += u'.';
      detail::append_widened(out_, variable.id().id().view());
    }
    if (auto const tail = variable.tail()) detail::append(out_, *tail, values_);
  }

  void operator()(FullPathVariable const& variable) const {
    if (c_.asUserStr() && variable.originalVariable()) return value(*variable.originalVariable());
    append_reserved(out_, FullPathVariable::ctor());
    out_ += u'(';
    auto const& paths = variable.paths();
    auto const printPath = [this](std::u16string&, UniquePath const& path) { value(to_expr(path)); };
    if (paths.size() == 1) {
      printPath(out_, paths.front());
    } else {
      out_ += u'[';
      detail::append_joined(out_, paths, u", ", printPath);
      out_ += u']';
    }
    if (auto const& subs = variable.subs())
      for (Subscript const& sub : subs->subs()) {
        out_ += u", ";
        detail::append(out_, sub, c_);
      }
    out_ += u')';
  }

  void operator()(RelativePathVariable const& variable) const {
    std::vector<Subscript> args{
        Subscript(NumberLiteral(qdf::detail::NumberStringCheck::make(detail::decimal_text(variable.depth().value())),
                                qdf::Range())),
        Subscript(Variable(variable.id(), qdf::Range()))};
    if (auto const& subs = variable.subs()) args.insert(args.end(), subs->subs().begin(), subs->subs().end());
    value(Variable(Ident(RelativePathVariable::ctor(), qdf::Range()), IdSubsPath(), Arguments(args, {}, qdf::Range()),
                   qdf::Range()));
  }

  void operator()(UnitExpr const& unitExpr) const {
    detail::append_leading_indent(out_, c_);
    // The default function's text goes into the buffer as it is made.
    if (&c_.unitExprFcn() != ToStringContext::makeDefaultUnitExprFcn().get()) {
      out_ += c_.unitExprFcn()(unitExpr, c_);
      return;
    }
    detail::append_default_unit_expr(out_, unitExpr, c_);
  }

  void operator()(ValueExpr const& valueExpr) const {
    leading(u"value(");
    value(valueExpr.expr());
    out_ += u',';
    SingleQuoteOutputter::append(out_, valueExpr.unit().value());
    if (auto const& text = valueExpr.cvLiteral()) {
      out_ += u',';
      CharacterVectorOutputter::append(out_, text->value());
    }
    out_ += u')';
  }

  void operator()(MatrixExpr const& matrix) const {
    leading(u"[");
    detail::append_joined(out_, matrix.rows(), u"; ", [this](std::u16string& text, std::vector<Expr> const& row) {
      detail::append_joined(text, row, u", ", [this](std::u16string&, Expr const& e) { value(e); });
    });
    out_ += u']';
  }

  void operator()(FieldValueArrayExpr const& array) const {
    bool const asStruct = c_.fvaAsStruct();
    out_ += asStruct ? u"struct(" : u"{";
    detail::append_joined(out_, array.pairList(), u", ", [&](std::u16string& text, IdentValuePair const& pair) {
      if (asStruct) text += u'\'';
      detail::append_widened(text, pair.ident().id().view());
      text += asStruct ? u"', {" : u" = ";
      value(pair.value());
      if (asStruct) text += u'}';
    });
    out_ += asStruct ? u')' : u'}';
  }

  void operator()(IfExpr const& ifExpr) const {
    leading(u"if ");
    value(ifExpr.condition());
    out_ += c_.indent().count == 0 ? u", " : u"\n";
    appendItems(ifExpr.ifEqnItems(), c_);
    for (ElseifBranch const& branch : ifExpr.elseifBranches()) detail::append(out_, branch, c_);
    detail::append_indent(out_, c_);
    out_ += u"else";
    out_ += itemSeparator();
    appendItems(ifExpr.elseEqnItems(), c_);
    detail::append_indent(out_, c_);
    out_ += u"end";
  }

  void operator()(OpExpr const& op) const;

  void operator()(LetExpr const& let) const {
    leading(u"let");
    out_ += itemSeparator();
    ToStringContext const items = c_.incrementIndent(1);
    std::vector<qdf::NbId> declared;
    for (IdListValuePair const& declaration : let.declarations()) {
      detail::append(out_, declaration, items);
      out_ += u';';
      out_ += itemSeparator();
      opt_ident_vector_handler(declaration.ids(), [&](Ident const& id, unsigned long) { declared.push_back(id.id()); });
    }
    detail::append_indent(out_, c_);
    out_ += u"in";
    out_ += itemSeparator();
    // Inside another let body the scope of the enclosing lets takes this
    // one's names for as long as its body prints.
    if (FilterLet const* const enclosing = c_.mapIdentifierFcn().target<FilterLet>()) {
      LetScope& scope = enclosing->scope();
      struct Declare {
        LetScope& scope;
        std::vector<qdf::NbId> const& names;
        ~Declare() {
          for (qdf::NbId const& name : names) scope.declared.erase(scope.declared.find(name));
        }
      } const declare{scope, declared};
      scope.declared.insert(declared.begin(), declared.end());
      appendItems(let.eqnItemList(), c_);
    } else {
      LetScope scope{std::multiset<qdf::NbId>(declared.begin(), declared.end()), c_.mapIdentifierFcn()};
      ToStringContext body(c_);
      body.mapIdentifierFcn(FilterLet(scope));
      appendItems(let.eqnItemList(), body);
    }
    detail::append_indent(out_, c_);
    out_ += u"end";
  }

  void operator()(ConcreteValueExpr const& concrete) const {
    if (c_.asUserStr()) {
      out_ += vald2::core::to_user_string(concrete.value());
      return;
    }
    append_reserved(out_, ConcreteValueExpr::constructorName());
    out_ += u'(';
    detail::append_joined(out_, vald2::core::value_to_value_tokens(concrete.value()), u",",
                          [](std::u16string& text, vald2::core::ValueToken const& token) {
                            text += qdf::utf8_string_to_ustring(vald2::core::as_numbra(token));
                          });
    out_ += u')';
  }

  void operator()(MRVIndex const& index) const {
    if (c_.asUserStr()) return value(index.expr());
    append_reserved(out_, MRVIndex::ctor());
    out_ += u'(';
    value(index.expr());
    out_ += u',';
    detail::append_decimal(out_, index.rvIndex());
    out_ += u',';
    detail::append_decimal(out_, index.numRvs());
    out_ += u')';
  }

  // Both parts print with the default settings: they are read back alone.
  void operator()(TransitionExpr const& transition) const {
    if (c_.asUserStr()) return value(transition.expr());
    append_reserved(out_, TransitionExpr::ctor());
    out_ += u'(';
    detail::append(out_, transition.expr(), ToStringContext());
    out_ += u',';
    detail::append(out_, transition.preCondition(), ToStringContext());
    out_ += u')';
  }

  void operator()(ModechartEqnExpr const& equation) const {
    if (c_.asUserStr()) return value(Expr(equation.expr()));
    append_reserved(out_, ModechartEqnExpr::ctor());
    out_ += u'(';
    detail::append(out_, Expr(equation.expr()), ToStringContext());
    out_ += u')';
  }

  void operator()(NativeFunctionCall const& call) const {
    wrapped(NativeFunctionCall::ctor(), [&] { appendCallee(call); });
  }
  void operator()(VeltrixFunctionCall const& call) const {
    wrapped(VeltrixFunctionCall::ctor(), [&] { appendCallee(call); });
  }

  void operator()(NumbraFunctionCall const& call) const {
    wrapped(NumbraFunctionCall::ctor(), [&] {
      appendCallee(call);
      if (!c_.asUserStr())
        for (bool flag : {call.isEnum(), call.dottedEnum(), call.evalCompileTime()}) out_ += flag ? u",1" : u",0";
    });
  }

  void operator()(VeltrixLocalFunctionCall const& call) const {
    wrapped(VeltrixLocalFunctionCall::ctor(), [&] {
      if (!c_.asUserStr()) {
        detail::append_path(out_, call.path());
        out_ += u',';
      }
      detail::append_widened(out_, call.fcnId().view());
      if (auto const args = call.arguments()) detail::append(out_, *args, values_);
    });
  }

  void operator()(ValueRef const& ref) const {
    if (c_.asUserStr() && ref.originalVariable()) return value(*ref.originalVariable());
    append_reserved(out_, ValueRef::ctor());
    out_ += u'(';
    if (ref.leadingPath().empty()) {
      detail::append_mapped(out_, ref.id().id(), c_);
    } else {
      detail::append(out_, ref.leadingPath(), c_);
      out_ += u'.';
      detail::append_widened(out_, ref.id().id().view());
    }
    if (auto const& tail = ref.tail()) {
      out_ += u',';
      detail::append(out_, *tail, c_);
    }
    out_ += u')';
  }

  // The path prints with the default settings, whatever the caller asks.
  void operator()(ObjectRef const& ref) const {
    if (c_.asUserStr() && ref.originalVariable()) return value(*ref.originalVariable());
    append_reserved(out_, ObjectRef::ctor());
    out_ += u'(';
    detail::append(out_, ref.ref().list(), ToStringContext());
    out_ += u')';
  }

 private:
  // The leading indentation, then `text`.
  template <class Text>
  void leading(Text const& text) const {
    detail::append_leading_indent(out_, c_);
    out_ += text;
  }

  void value(Expr const& e) const { detail::append(out_, e, values_); }

  char16_t const* itemSeparator() const { return c_.indent().count == 0 ? u" " : u"\n"; }

  // Each item at the raised indentation, ended by ";" and the separator.
  void appendItems(std::vector<EqnItemHandle> const& items, ToStringContext const& c) const {
    ToStringContext const raised = c.incrementIndent(1);
    for (EqnItemHandle const& item : items) {
      detail::append(out_, item.get(), raised);
      out_ += u';';
      out_ += itemSeparator();
    }
  }

  // The callee, its first identifier mapped, then the argument list.
  template <class Call>
  void appendCallee(Call const& call) const {
    qdf::BasicNbIdPath<1> const& path = call.path();
    detail::append_mapped(out_, path[0], c_);
    for (std::size_t i = 1; i < path.size(); ++i) {
      out_ += u'.';
      detail::append_widened(out_, path[i].view());
    }
    if (auto const args = call.arguments()) detail::append(out_, *args, values_);
  }

  // The text `body` writes, inside the reserved call `name` unless the text
  // is for users.
  template <class Body>
  void wrapped(qdf::NbId const& name, Body&& body) const {
    if (!c_.asUserStr()) {
      append_reserved(out_, name);
      out_ += u'(';
    }
    body();
    if (!c_.asUserStr()) out_ += u')';
  }

  std::u16string& out_;
  ToStringContext const& c_;
  ToStringContext const& values_;
};

// An operator expression and every operator expression among its operands,
// however deep, printed in one loop over a list of the pieces still to
// write (the next on top), so that neither long sums nor deeply nested
// right operands take stack. The operands print under `values` (a right
// value); the output function is asked for each, as for any operand.
class OperatorPrinter {
 public:
  OperatorPrinter(std::u16string& out, ToStringContext const& values)
      : out_(out), values_(values), kept_(borrow()), pieces_(kept_ ? *kept_ : own_) {}
  OperatorPrinter(OperatorPrinter const&) = delete;
  OperatorPrinter& operator=(OperatorPrinter const&) = delete;
  ~OperatorPrinter() {
    if (kept_) {
      kept_->clear();
      thread_pieces = kept_;
    }
  }

  void run(OpExpr const& top) {
    push(top);
    while (!pieces_.empty()) {
      Piece const piece = pieces_.back();
      pieces_.pop_back();
      if (piece.text) {
        if (piece.spaced) out_ += u' ';
        out_ += piece.text;
        if (piece.spaced) out_ += u' ';
        continue;
      }
      Expr const& e = *piece.operand;
      if (piece.enclosed) {
        out_ += u'(';
        pieces_.push_back(text(u")"));
      }
      if (auto const& output = values_.outputFcn()) {
        if (auto written = output(e, values_)) {
          out_ += *written;
          continue;
        }
      }
      if (e.id() == Expr::index_of<OpExpr>)
        push(e.get<OpExpr>(), piece.form, piece.beforePostfix);
      else
        e.visit(Printer(out_, values_, values_));
    }
  }

 private:
  // How a power prints. On its own it is enclosed. Inside a chain of
  // powers it is not, as the parser groups a ^ b ^ c from the left: as the
  // left operand of a power that is followed by one more power at most
  // (`once`), or by any number (`many`). The parser also moves a power out
  // of a signed exponent, a ^ -b ^ c arriving as (a ^ -b) ^ c, so a power
  // followed by one more power may write a signed exponent over a power,
  // a ^ -(b ^ c), bare as a ^ -b ^ c: the power after it moves that power
  // back in. Chains of powers and of signed exponents thus print without a
  // bracket per link.
  enum class PowerForm { enclosed, once, many };

  // A text, or else an operand, enclosed in parentheses or not.
  struct Piece {
    char16_t const* text;
    bool spaced;
    Expr const* operand;
    bool enclosed;
    PowerForm form = PowerForm::enclosed;
    // A postfix operator follows: a power printed bare must not end in an
    // operand that joins it.
    bool beforePostfix = false;
  };
  static Piece text(char16_t const* text, bool spaced = false) { return {text, spaced, nullptr, false}; }
  static Piece bare(Expr const& operand, PowerForm form = PowerForm::enclosed) {
    return {nullptr, false, &operand, false, form};
  }

  // Operators of one level are written left-associatively: a right operand
  // of the same level is enclosed, a left one only where the level does not
  // chain.
  enum class Side { LEFT, RIGHT };
  static Piece operand(OpExpr const& op, unsigned long i, Side side) {
    std::uint64_t const level = op.precedence();
    Expr const& e = op.operandAt(i);
    std::uint64_t const q = expr_precedence(e);
    bool const enclosed = q > level || (q == level && (side == Side::RIGHT || same_level_is_enclosed(level)));
    return {nullptr, false, &e, enclosed};
  }

  // The first operand of a range. The parser groups a chain a : b : c : d
  // : e by threes from the left, ((a : b : c) : d : e), so a three-operand
  // range there reads back bare, and a long chain prints without a bracket
  // per link; any other range there is enclosed.
  static Piece rangeStart(OpExpr const& op) {
    Piece first = operand(op, 0, Side::RIGHT);
    Expr const& e = op.operandAt(0);
    if (e.id() == Expr::index_of<OpExpr> && e.get<OpExpr>().opType() == OpExprType::COLON3) first.enclosed = false;
    return first;
  }

  // The pieces of `op`, printed in `form` if it is a power or the sign of a
  // power's exponent, and before a postfix operator or not, pushed last
  // first.
  void push(OpExpr const& op, PowerForm form = PowerForm::enclosed, bool beforePostfix = false) {
    char16_t const* const symbol = op_expr_type_strings[detail::checked_operator_row(op.opType())];
    auto const write = [&](std::initializer_list<Piece> pieces) {
      pieces_.insert(pieces_.end(), std::rbegin(pieces), std::rend(pieces));
    };
    switch (op.opType()) {
      case OpExprType::DER:
        if (Expr const* variable = derived_variable(op)) return pushDotDerivatives(op, *variable);
        return write({text(symbol), text(u"("), bare(op.operandAt(0)), text(u")")});
      case OpExprType::NOT:
      case OpExprType::UNARY_PLUS:
      case OpExprType::UNARY_MINUS: {
        Piece sign = operand(op, 0, Side::LEFT);
        if (is_power(op.operandAt(0))) sign.form = form;
        return write({text(symbol), sign});
      }
      case OpExprType::TRANSPOSE:
      case OpExprType::DOT_TRANSPOSE: {
        Piece first = operand(op, 0, Side::LEFT);
        first.enclosed = first.enclosed || joins_postfix(op.operandAt(0));
        first.beforePostfix = true;
        return write({first, text(symbol)});
      }
      case OpExprType::COLON:
        return write({rangeStart(op), text(symbol, true), operand(op, 1, Side::RIGHT)});
      case OpExprType::COLON3:
        return write({rangeStart(op), text(symbol, true), operand(op, 1, Side::RIGHT), text(symbol, true),
                      operand(op, 2, Side::RIGHT)});
      case OpExprType::POWER:
      case OpExprType::DOT_POWER: {
        // A power on its own is enclosed, where no precedence asks for it too.
        Piece base = operand(op, 0, Side::LEFT);
        if (is_power(op.operandAt(0)))
          base = bare(op.operandAt(0), form == PowerForm::enclosed ? PowerForm::once : PowerForm::many);
        Piece exponent = operand(op, 1, Side::RIGHT);
        if (form == PowerForm::once && is_signed_power(op.operandAt(1)))
          exponent = bare(op.operandAt(1), PowerForm::once);
        // a ^ -let ... end: the let cannot have a bracket, nor the sign
        // around it. Where one more power follows, the parser moves it out
        // of the exponent, as for a signed power.
        if (form != PowerForm::many && is_signed_let(op.operandAt(1))) exponent.enclosed = false;
        // Only a power on its own is looked through, once: a chain's links
        // below it print bare anyway.
        bool const bareLet = form == PowerForm::enclosed && holds_bare_let(op);
        if (bareLet && beforePostfix && (is_sign(op.operandAt(1)) || joins_postfix(op.operandAt(1))))
          exponent.enclosed = true;
        if (form != PowerForm::enclosed || bareLet) return write({base, text(symbol, true), exponent});
        return write({text(u"("), base, text(symbol, true), exponent, text(u")")});
      }
      default:
        return write({operand(op, 0, Side::LEFT), text(symbol, true), operand(op, 1, Side::RIGHT)});
    }
  }

  // Two derivatives or more of a variable, der(der(x)), print as x.der.der,
  // which nests no bracket per derivative; one prints as der(x).
  void pushDotDerivatives(OpExpr const& op, Expr const& variable) {
    for (Expr const* e = &op.operandAt(0); e != &variable; e = &e->get<OpExpr>().operandAt(0))
      pieces_.push_back(text(u".der"));
    pieces_.push_back(text(u".der"));
    pieces_.push_back(bare(variable));
  }

  // The thread's list of pieces is kept from one print to the next, so
  // that long texts do not make their room anew each time. One print at a
  // time holds it; a print nested in it (through a function of the context)
  // uses a list of its own. The list's owner clears the pointer to it when
  // the thread's objects are destroyed, so that a print after that (from an
  // object of static storage duration, at exit) uses its own list as well.
  static constinit thread_local std::vector<Piece>* thread_pieces;
  struct ThreadPiecesOwner {
    std::vector<Piece> list;
    ThreadPiecesOwner() noexcept { thread_pieces = &list; }
    ~ThreadPiecesOwner() { thread_pieces = nullptr; }
  };
  static std::vector<Piece>* borrow() {
    static constinit thread_local bool adopted = false;
    if (!adopted) {
      adopted = true;
      thread_local ThreadPiecesOwner owner;
    }
    return std::exchange(thread_pieces, nullptr);
  }

  std::u16string& out_;
  ToStringContext const& values_;
  std::vector<Piece>* const kept_;
  std::vector<Piece> own_;
  std::vector<Piece>& pieces_;
};

constinit thread_local std::vector<OperatorPrinter::Piece>* OperatorPrinter::thread_pieces = nullptr;

void Printer::operator()(OpExpr const& op) const {
  detail::append_leading_indent(out_, c_);
  OperatorPrinter(out_, values_).run(op);
}

ToStringContext user_context() {
  ToStringContext context;
  context.asUserStr(true);
  return context;
}

}  // namespace

void detail::append_default_unit_expr(std::u16string& out, UnitExpr const& unitExpr, ToStringContext const& context) {
  out += u'{';
  append(out, unitExpr.expr(), context);
  out += u", ";
  SingleQuoteOutputter::append(out, unitExpr.unit().value());
  out += u'}';
}

void detail::append(std::u16string& out, Expr const& expr, ToStringContext const& context) {
  if (auto const& output = context.outputFcn()) {
    if (auto text = output(expr, context)) {
      out += *text;
      return;
    }
  }
  if (context.asRValue()) {
    expr.visit(Printer(out, context, context));
  } else {
    ToStringContext const values = context.rvalue();
    expr.visit(Printer(out, context, values));
  }
}

std::u16string to_string(Expr const& expr, ToStringContext const& context) { return detail::printed(expr, context); }

std::u16string to_string(Expr const& expr) { return to_string(expr, ToStringContext()); }

std::u16string to_user_string(Expr const& expr) { return to_string(expr, user_context()); }

std::ostream& operator<<(std::ostream& out, Expr const& expr) { return detail::write_narrow(out, expr); }

}  // namespace veltrix::compiler::core
