#include <bedrock/core/diag.hpp>
#include <ostream>
#include <qdf/Text.hpp>
#include <set>
#include <tk/i18n.hpp>
#include <vald2/core/ValueText.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/detail/TextAppend.hpp>

namespace veltrix::compiler::core {

namespace {

std::size_t op_index(OpExprType type) { return static_cast<std::size_t>(static_cast<std::uint32_t>(type)); }

std::uint64_t level_of(OpExprType type) { return op_expr_type_precedence[op_index(type)]; }

// Operators of these levels never chain in source text: a < b < c is refused
// and a : b : c is one three-operand range. An operand of the same level is
// therefore enclosed on either side.
bool same_level_is_enclosed(std::uint64_t level) {
  return level == level_of(OpExprType::LT) || level == level_of(OpExprType::COLON);
}

// A postfix operator written right after these would be read as part of
// them: 'a'' is an unterminated text, and 1.' is 1 with the other
// transpose.
bool joins_postfix(Expr const& operand) {
  if (operand.id() == Expr::index_of<CharacterVectorLiteral>) return true;
  if (operand.id() != Expr::index_of<NumberLiteral>) return false;
  std::string_view const text = operand.get<NumberLiteral>().value().view();
  return !text.empty() && text.back() == '.';
}

class ToStringVisitor {
 public:
  explicit ToStringVisitor(ToStringContext const& context) : c_(context) {}

  // Identifiers declared by a let-expression print as themselves in its
  // body; others as the enclosing mapping prints them.
  class FilterLet {
   public:
    FilterLet(std::set<qdf::NbId> const& declared, ToStringContext::MapIdentifierFcn const& enclosing)
        : declared_(declared), enclosing_(enclosing) {}
    qdf::BasicNbIdPath<1> operator()(qdf::NbId const& id) const {
      return declared_.contains(id) ? qdf::BasicNbIdPath<1>(id) : enclosing_(id);
    }

   private:
    std::set<qdf::NbId> const& declared_;
    ToStringContext::MapIdentifierFcn const& enclosing_;
  };

  std::u16string operator()(Time const&) const { return c_.leadingIndentStr() + u"time"; }
  std::u16string operator()(EndIndex const&) const { return c_.leadingIndentStr() + u"end"; }

  std::u16string operator()(NumberLiteral const& literal) const {
    std::u16string out = c_.leadingIndentStr();
    SimpleOutputter::append(out, literal.value());
    return out;
  }
  std::u16string operator()(CharacterVectorLiteral const& literal) const {
    std::u16string out = c_.leadingIndentStr();
    CharacterVectorOutputter::append(out, literal.value());
    return out;
  }

  std::u16string operator()(Variable const& variable) const {
    std::u16string out = c_.leadingIndentStr();
    if (variable.leadingPath().empty()) {
      appendMapped(out, variable.id().id());
    } else {
      out += to_string(variable.leadingPath(), c_);
      out += u'.';
      out += variable.id().string(c_);
    }
    if (auto const tail = variable.tail()) out += tail->string(c_.rvalue());
    return out;
  }

  std::u16string operator()(FullPathVariable const& variable) const {
    if (c_.asUserStr() && variable.originalVariable()) return value(*variable.originalVariable());
    std::u16string out = reservedName(FullPathVariable::ctor()) + u"(";
    auto const& paths = variable.paths();
    auto const printPath = [this](std::u16string& text, UniquePath const& path) { text += value(to_expr(path)); };
    if (paths.size() == 1) {
      printPath(out, paths.front());
    } else {
      out += u'[';
      detail::append_joined(out, paths, u", ", printPath);
      out += u']';
    }
    if (auto const& subs = variable.subs())
      for (Subscript const& sub : subs->subs()) out += u", " + sub.string(c_);
    return out + u")";
  }

  std::u16string operator()(RelativePathVariable const& variable) const {
    std::vector<Subscript> args{
        Subscript(NumberLiteral(qdf::detail::NumberStringCheck::make(detail::decimal_text(variable.depth().value())),
                                qdf::Range())),
        Subscript(Variable(variable.id(), qdf::Range()))};
    if (auto const& subs = variable.subs()) args.insert(args.end(), subs->subs().begin(), subs->subs().end());
    return value(Variable(Ident(RelativePathVariable::ctor(), qdf::Range()), IdSubsPath(),
                          Arguments(args, {}, qdf::Range()), qdf::Range()));
  }

  std::u16string operator()(UnitExpr const& unitExpr) const {
    return c_.leadingIndentStr() + c_.unitExprFcn()(unitExpr, c_);
  }

  std::u16string operator()(ValueExpr const& valueExpr) const {
    std::u16string out = c_.leadingIndentStr() + u"value(" + value(valueExpr.expr()) + u",";
    SingleQuoteOutputter::append(out, valueExpr.unit().value());
    if (auto const& text = valueExpr.cvLiteral()) {
      out += u',';
      CharacterVectorOutputter::append(out, text->value());
    }
    return out + u")";
  }

  std::u16string operator()(MatrixExpr const& matrix) const {
    std::u16string out = c_.leadingIndentStr() + u"[";
    detail::append_joined(out, matrix.rows(), u"; ", [this](std::u16string& text, std::vector<Expr> const& row) {
      detail::append_joined(text, row, u", ", [this](std::u16string& t, Expr const& e) { t += value(e); });
    });
    return out + u"]";
  }

  std::u16string operator()(FieldValueArrayExpr const& array) const {
    bool const asStruct = c_.fvaAsStruct();
    std::u16string out = asStruct ? u"struct(" : u"{";
    detail::append_joined(out, array.pairList(), u", ", [&](std::u16string& text, IdentValuePair const& pair) {
      std::u16string const name = pair.ident().string(c_);
      text += asStruct ? u"'" + name + u"', {" + value(pair.value()) + u"}" : name + u" = " + value(pair.value());
    });
    return out + (asStruct ? u")" : u"}");
  }

  std::u16string operator()(IfExpr const& ifExpr) const {
    bool const oneLine = c_.indent().count == 0;
    std::u16string out = c_.leadingIndentStr() + u"if " + value(ifExpr.condition()) + (oneLine ? u", " : u"\n");
    appendItems(out, ifExpr.ifEqnItems(), c_);
    for (ElseifBranch const& branch : ifExpr.elseifBranches()) out += branch.string(c_);
    out += c_.indentStr() + u"else" + itemSeparator();
    appendItems(out, ifExpr.elseEqnItems(), c_);
    return out + c_.indentStr() + u"end";
  }

  std::u16string operator()(OpExpr const& op) const {
    OpExprType const type = op.opType();
    if (op_index(type) >= op_expr_type_count) BEDROCK_TERMINATE("Operator type not recognized.");
    char16_t const* const symbol = op_expr_type_strings[op_index(type)];
    std::u16string out = c_.leadingIndentStr();
    switch (type) {
      case OpExprType::DER:
        out += symbol;
        out += detail::enclosed(value(op.operandAt(0)));
        break;
      case OpExprType::NOT:
      case OpExprType::UNARY_PLUS:
      case OpExprType::UNARY_MINUS:
        out += symbol;
        out += operand(op, 0, Side::LEFT);
        break;
      case OpExprType::TRANSPOSE:
      case OpExprType::DOT_TRANSPOSE:
        out += joins_postfix(op.operandAt(0)) ? detail::enclosed(value(op.operandAt(0))) : operand(op, 0, Side::LEFT);
        out += symbol;
        break;
      case OpExprType::COLON3:
        out += operand(op, 0, Side::RIGHT);
        out += u" : ";
        out += operand(op, 1, Side::RIGHT);
        out += u" : ";
        out += operand(op, 2, Side::RIGHT);
        break;
      case OpExprType::POWER:
      case OpExprType::DOT_POWER:
        // A power is always enclosed, where no precedence asks for it too.
        out += u'(';
        out += operand(op, 0, Side::LEFT);
        appendRightOperand(out, op);
        out += u')';
        break;
      default:
        out += binaryChain(op);
    }
    return out;
  }

  std::u16string operator()(LetExpr const& let) const {
    std::u16string out = c_.leadingIndentStr() + u"let" + itemSeparator();
    ToStringContext const items = c_.incrementIndent(1);
    std::set<qdf::NbId> declared;
    for (IdListValuePair const& declaration : let.declarations()) {
      out += declaration.string(items) + u";" + itemSeparator();
      opt_ident_vector_handler(declaration.ids(), [&](Ident const& id, unsigned long) { declared.insert(id.id()); });
    }
    out += c_.indentStr() + u"in" + itemSeparator();
    ToStringContext body(c_);
    body.mapIdentifierFcn(FilterLet(declared, c_.mapIdentifierFcn()));
    appendItems(out, let.eqnItemList(), body);
    return out + c_.indentStr() + u"end";
  }

  std::u16string operator()(ConcreteValueExpr const& concrete) const {
    if (c_.asUserStr()) return vald2::core::to_user_string(concrete.value());
    std::u16string out = reservedName(ConcreteValueExpr::constructorName()) + u"(";
    detail::append_joined(out, vald2::core::value_to_value_tokens(concrete.value()), u",",
                          [](std::u16string& text, vald2::core::ValueToken const& token) {
                            text += qdf::utf8_string_to_ustring(vald2::core::as_numbra(token));
                          });
    return out + u")";
  }

  std::u16string operator()(MRVIndex const& index) const {
    if (c_.asUserStr()) return value(index.expr());
    std::u16string out = reservedName(MRVIndex::ctor()) + u"(" + value(index.expr()) + u",";
    detail::append_decimal(out, index.rvIndex());
    out += u',';
    detail::append_decimal(out, index.numRvs());
    return out + u")";
  }

  // Both parts print with the default settings: they are read back alone.
  std::u16string operator()(TransitionExpr const& transition) const {
    if (c_.asUserStr()) return value(transition.expr());
    return reservedName(TransitionExpr::ctor()) + u"(" + to_string(transition.expr()) + u"," +
           to_string(transition.preCondition()) + u")";
  }

  std::u16string operator()(ModechartEqnExpr const& equation) const {
    if (c_.asUserStr()) return value(Expr(equation.expr()));
    return reservedName(ModechartEqnExpr::ctor()) + u"(" + to_string(Expr(equation.expr())) + u")";
  }

  std::u16string operator()(NativeFunctionCall const& call) const {
    return wrapped(NativeFunctionCall::ctor(), calleeText(call));
  }
  std::u16string operator()(VeltrixFunctionCall const& call) const {
    return wrapped(VeltrixFunctionCall::ctor(), calleeText(call));
  }

  std::u16string operator()(NumbraFunctionCall const& call) const {
    std::u16string const text = calleeText(call);
    if (c_.asUserStr()) return text;
    std::u16string out = reservedName(NumbraFunctionCall::ctor()) + u"(" + text;
    for (bool flag : {call.isEnum(), call.dottedEnum(), call.evalCompileTime()}) out += flag ? u",1" : u",0";
    return out + u")";
  }

  std::u16string operator()(VeltrixLocalFunctionCall const& call) const {
    std::u16string text = detail::widened(call.fcnId().view());
    if (auto const args = call.arguments()) text += args->string(c_.rvalue());
    if (c_.asUserStr()) return text;
    std::u16string out = reservedName(VeltrixLocalFunctionCall::ctor()) + u"(";
    detail::append_path(out, call.path());
    return out + u"," + text + u")";
  }

  std::u16string operator()(ValueRef const& ref) const {
    if (c_.asUserStr() && ref.originalVariable()) return value(*ref.originalVariable());
    std::u16string out = reservedName(ValueRef::ctor()) + u"(";
    if (ref.leadingPath().empty()) {
      appendMapped(out, ref.id().id());
    } else {
      out += to_string(ref.leadingPath(), c_) + u"." + ref.id().string(c_);
    }
    if (auto const& tail = ref.tail()) {
      out += u',';
      out += to_string(*tail, c_);
    }
    return out + u")";
  }

  // The path prints with the default settings, whatever the caller asks.
  std::u16string operator()(ObjectRef const& ref) const {
    if (c_.asUserStr() && ref.originalVariable()) return value(*ref.originalVariable());
    return reservedName(ObjectRef::ctor()) + u"(" + to_string(ref.ref().list(), ToStringContext()) + u")";
  }

 private:
  // Under a right-value context already, no copy is needed.
  std::u16string value(Expr const& e) const { return c_.asRValue() ? to_string(e, c_) : to_string(e, c_.rvalue()); }

  // Operators of one level are written left-associatively: a right operand
  // of the same level is enclosed, a left one only where the level does not
  // chain.
  enum class Side { LEFT, RIGHT };
  static bool encloses(OpExpr const& op, Expr const& operand, Side side) {
    std::uint64_t const level = op.precedence();
    std::uint64_t const q = expr_precedence(operand);
    return q > level || (q == level && (side == Side::RIGHT || same_level_is_enclosed(level)));
  }

  std::u16string operand(OpExpr const& op, unsigned long i, Side side) const {
    Expr const& e = op.operandAt(i);
    return encloses(op, e, side) ? detail::enclosed(value(e)) : value(e);
  }

  static bool isPlainBinary(Expr const& e) {
    if (e.id() != Expr::index_of<OpExpr>) return false;
    OpExprType const type = e.get<OpExpr>().opType();
    return op_index(type) < op_expr_type_count && op_expr_type_arity[op_index(type)] == 2 &&
           type != OpExprType::POWER && type != OpExprType::DOT_POWER;
  }

  // A binary operator without indentation. The left operands that print
  // bare as binary operators themselves (a + b + c ...) are walked in a
  // loop, not by recursion, so that long sums print on a small stack; the
  // output function is asked for each of them as for any operand.
  std::u16string binaryChain(OpExpr const& top) const {
    std::vector<OpExpr const*> chain{&top};
    std::u16string out;
    ToStringContext const values = c_.rvalue();
    for (;;) {
      OpExpr const& parent = *chain.back();
      Expr const& left = parent.operandAt(0);
      if (encloses(parent, left, Side::LEFT)) {
        out = detail::enclosed(value(left));
        break;
      }
      if (!isPlainBinary(left)) {
        out = value(left);
        break;
      }
      if (auto const& output = values.outputFcn()) {
        if (auto text = output(left, values)) {
          out = std::move(*text);
          break;
        }
      }
      chain.push_back(&left.get<OpExpr>());
    }
    for (auto op = chain.rbegin(); op != chain.rend(); ++op) appendRightOperand(out, **op);
    return out;
  }

  // " ", the operator, " ", the right operand.
  void appendRightOperand(std::u16string& out, OpExpr const& op) const {
    out += u' ';
    out += op_expr_type_strings[op_index(op.opType())];
    out += u' ';
    out += operand(op, 1, Side::RIGHT);
  }

  std::u16string itemSeparator() const { return c_.indent().count == 0 ? u" " : u"\n"; }

  void appendMapped(std::u16string& out, qdf::NbId const& id) const { detail::append_path(out, c_.mapIdentifier(id)); }

  static std::u16string reservedName(qdf::NbId const& name) { return detail::widened(name.view()); }

  // Each item at the raised indentation, ended by ";" and the separator.
  void appendItems(std::u16string& out, std::vector<EqnItemHandle> const& items, ToStringContext const& c) const {
    ToStringContext const raised = c.incrementIndent(1);
    for (EqnItemHandle const& item : items) out += to_string(item.get(), raised) + u";" + itemSeparator();
  }

  // The callee, its first identifier mapped, then the argument list.
  template <class Call>
  std::u16string calleeText(Call const& call) const {
    qdf::BasicNbIdPath<1> const& path = call.path();
    std::u16string out;
    appendMapped(out, path[0]);
    for (std::size_t i = 1; i < path.size(); ++i) {
      out += u'.';
      detail::append_widened(out, path[i].view());
    }
    if (auto const args = call.arguments()) out += args->string(c_.rvalue());
    return out;
  }

  std::u16string wrapped(qdf::NbId const& name, std::u16string const& text) const {
    return c_.asUserStr() ? text : reservedName(name) + u"(" + text + u")";
  }

  ToStringContext const& c_;
};

ToStringContext user_context() {
  ToStringContext context;
  context.asUserStr(true);
  return context;
}

}  // namespace

std::u16string to_string(Expr const& expr, ToStringContext const& context) {
  if (auto const& output = context.outputFcn())
    if (auto text = output(expr, context)) return std::move(*text);
  return expr.visit(ToStringVisitor(context));
}

std::u16string to_string(Expr const& expr) { return to_string(expr, ToStringContext()); }

std::u16string to_user_string(Expr const& expr) { return to_string(expr, user_context()); }

std::ostream& operator<<(std::ostream& out, Expr const& expr) { return out << tk::i18n::to_string(to_string(expr)); }

}  // namespace veltrix::compiler::core
