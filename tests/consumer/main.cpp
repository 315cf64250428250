// Uses the installed package the way a caller does: public headers only,
// linked against Veltrix::core. It calls at least one function of every
// public class and catches every exception type the library throws at its
// callers, so that a function or instantiation the shared library fails to
// export stops the link here, and an exception whose type does not cross the
// library boundary is not caught.
#include <boost/make_shared.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <kerv/core/Array.hpp>
#include <qdf/AsciiString.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <quant2/core/Expr.hpp>
#include <quant2/core/Factors.hpp>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <veltrix/compiler/core/analysis/ArrayMatrixConversion.hpp>
#include <veltrix/compiler/core/analysis/CompilerEvalAndPathOrder.hpp>
#include <veltrix/compiler/core/analysis/ExprTransformVisitor.hpp>
#include <veltrix/compiler/core/analysis/UsageCollectors.hpp>
#include <veltrix/compiler/core/analysis/VariableVisitor.hpp>
#include <veltrix/compiler/core/parser/ast/AnnotationsBlock.hpp>
#include <veltrix/compiler/core/parser/ast/BranchBlock.hpp>
#include <veltrix/compiler/core/parser/ast/CallConversions.hpp>
#include <veltrix/compiler/core/parser/ast/ClassInitializer.hpp>
#include <veltrix/compiler/core/parser/ast/ComponentStructureInfo.hpp>
#include <veltrix/compiler/core/parser/ast/ConnectionBlock.hpp>
#include <veltrix/compiler/core/parser/ast/CvLiteralConverter.hpp>
#include <veltrix/compiler/core/parser/ast/DeclarationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/EntryBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EqnItem.hpp>
#include <veltrix/compiler/core/parser/ast/EquationBlock.hpp>
#include <veltrix/compiler/core/parser/ast/EventBlock.hpp>
#include <veltrix/compiler/core/parser/ast/ExprPrinter.hpp>
#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAsSetting.hpp>
#include <veltrix/compiler/core/parser/ast/ImportStmt.hpp>
#include <veltrix/compiler/core/parser/ast/InitialSection.hpp>
#include <veltrix/compiler/core/parser/ast/ModechartBlock.hpp>
#include <veltrix/compiler/core/parser/ast/Model.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/NamePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/ReferenceConversions.hpp>
#include <veltrix/compiler/core/parser/ast/TransitionsSection.hpp>
#include <veltrix/compiler/core/parser/ast/UniquePathConversions.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunction.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/ast/ValueRefConversions.hpp>
#include <veltrix/compiler/core/parser/ast/VlxFilePrinter.hpp>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/ast/build/ReferenceSnippets.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/Lexer.hpp>
#include <veltrix/compiler/core/parser/parse/MarkupListener.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTreeVisitor.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>
#include <veltrix/compiler/core/parser/parse/Tokenizer.hpp>
#include <veltrix/compiler/core/setup/SetupDiagnostics.hpp>
#include <veltrix/compiler/core/setup/SetupExpr.hpp>
#include <veltrix/compiler/core/setup/SetupPrinter.hpp>
#include <veltrix/compiler/core/setup/SimpleSetupConversion.hpp>

using namespace veltrix::compiler::core;

namespace {

// Counts the wrong answers of the whole run. Every step reports through check, and main turns the
// count into the exit code.
int failures = 0;

// Reports and carries on, so one run lists every wrong answer instead of stopping at the first.
// The text names the group of calls that was tested, since one condition often joins many of them.
void check(bool ok, char const* what) {
  if (!ok) {
    std::printf("consumer: wrong answer from %s\n", what);
    ++failures;
  }
}

// Runs `operation` and reports whether it raised an E.
template <class E, class Operation>
void expect_thrown(Operation&& operation, char const* what) {
  try {
    // An exception of a type other than E is not caught here. It leaves the function, and since
    // main has no handler either, it ends the program instead of being counted. A type derived
    // from E does count as E.
    operation();
  } catch (E const&) {
    return;
  }
  check(false, what);
}

// The default range, given to nodes that come from no source text. Comparing range() with it later
// shows that a node hands back the range it was built with.
qdf::Range none() { return qdf::Range(); }
Expr name(char const* text) { return Variable(qdf::NbId(text), none()); }
Expr number(char const* text) { return NumberLiteral(qdf::detail::NumberStringCheck::make(text), none()); }
Ident ident(char const* text) { return Ident(qdf::NbId(text), none()); }
// A value of the given size with an empty set of unit factors. The size is what callers vary: {1,
// 1} makes a scalar, {1, 2} a value that cannot serve as an assertion's action.
vald2::core::Value unitless(kerv::core::ArraySize const& size) {
  return vald2::core::Value(vald2::core::ValueData(kerv::core::Constant(kerv::core::Array<double>(size))),
                            quant2::core::Expr(quant2::core::ContextGetter(), quant2::core::Factors()));
}

struct Comments : MarkupListener {
  // A pointer rather than a vector, because clone() copies the listener: every copy then appends
  // to the same vector, and the caller sees the comments whichever copy was notified. The vector
  // has to be alive whenever notify runs.
  std::vector<std::u16string>* seen;
  explicit Comments(std::vector<std::u16string>* seen) : seen(seen) {}
  void notify(std::u16string const& text, qdf::LineColumn const&) override { seen->push_back(text); }
  std::unique_ptr<MarkupListener> clone() const override { return std::make_unique<Comments>(*this); }
};

// Counts identifier tokens: wants() selects the token code, and visit() then needs no test of its
// own.
struct Identifiers : ParseTreeVisitor {
  int count = 0;
  bool wants(TokenId::Value code) override { return code == TokenId::ID; }
  void visit(Token const&) override { ++count; }
};

void scanning_and_parsing() {
  // The number passed with the word equations is its length, 9 characters.
  check(TokenId::convert(FUNCTION) == TokenId::FUNCTION_TOKEN && std::u16string(kind_image(IF)) == u"if" &&
            reserved_word(u"equations", 9) == EQUATIONS && kind_category(IF) == KindCategory::KEYWORDS,
        "the kind and token tables");
  check(std::string(NonTerminal::name(NonTerminal::Add)) == "Add", "NonTerminal::name");
  // A default location prints as 1:1 here, although its line() is 0, as the checks on names and
  // imports further down show.
  check(qdf::LocationException::loc2str(qdf::Location(), true) == u"1:1", "loc2str");

  // create() hands over a raw pointer, and the unique_ptr takes ownership of it at once.
  std::unique_ptr<Tokenizer> scanner(Tokenizer::create());
  // A named string, so that the buffer whose pointer goes to setInput is still there when next()
  // reads the first token.
  std::u16string const text = u"x = 1;";
  scanner->setInput(text.data(), Tokenizer::checkedLength(text.size()), true);
  LexToken const first = scanner->next();
  // The buffers take their size from the constants of the classes that fill them, so they keep
  // fitting if a dump grows.
  char16_t dump[State::dump_capacity];
  scanner->state().dump(dump);
  char16_t tokenDump[LexToken::dump_capacity];
  // The token for x has length 1. dump() returns a pointer into the buffer, and the character it
  // points at must be zero.
  check(first.kind == ID && first.length == 1 && *first.dump(tokenDump) == 0, "Tokenizer and LexToken");

  Lexer lexer(qdf::AsciiString("x % note\n"), qdf::FileName(u"m.vlx"));
  std::vector<std::u16string> comments;
  lexer.markupListener(Comments(&comments));
  Token const token = lexer.next();
  // The comment stands after the first token, so the listener hears of it only when the lexer
  // reads on. The loop drains the input for that reason and ends at the end-of-input token.
  while (lexer.next().code() != TokenId::EOI) {
  }
  check(token.code() == TokenId::ID && token.range().begin() == token.location() && comments.size() == 1,
        "Lexer and Token");

  Parser parser(qdf::AsciiString("component M\nequations\n  x == y + 1;\nend\nend\n"), qdf::FileName(u"M.vlx"));
  ParseTree const tree = parser.parse();
  Identifiers identifiers;
  tree.visit(identifiers);
  // The three identifiers are M, x and y; keywords, operators and the number 1 have other token
  // codes and are not counted.
  check(identifiers.count == 3 && tree.equal(tree) && hash_value(tree) == hash_value(tree) &&
            tree.data().type() == ParseTreeData::NONTERMINAL && !tree.getText().empty(),
        "Parser and ParseTree");

  // The equation lacks its right-hand side, so parsing must end in a diagnostic that carries a
  // location.
  expect_thrown<qdf::LocationException>(
      [] { Parser(qdf::AsciiString("component M\nequations x == ;\nend\nend\n"), qdf::FileName(u"M.vlx")).parse(); },
      "a parse diagnostic");

  // The length 7 counts the token as written, with both outer quotes and the doubled quote inside.
  // The conversions drop the outer pair and turn the doubled quote into one, which leaves it's.
  Token const quoted(TokenId::STRING, qdf::Location(), u"'it''s'", 7);
  check(ASTBuilder().toCvLiteral(quoted).value() == u"it's" &&
            CvLiteralConverter().to_cv_literal(quoted).value() == u"it's",
        "ASTBuilder and CvLiteralConverter");
}

void expressions() {
  qdf::NbIdPath const f(qdf::NbId("f"));
  // One expression of every kind, 24 in all. The checks below reach into this list by position,
  // for example 12 for the sum and 22 for the value reference, so an entry added or moved shifts
  // those numbers.
  std::vector<Expr> const kinds{
      Time(),
      EndIndex(),
      number("1"),
      CharacterVectorLiteral(u"c", none()),
      name("v"),
      FullPathVariable(UniquePath{UniquePathElement(MemberPathElement(3))}, boost::none, boost::none, none()),
      RelativePathVariable(qdf::Positive<unsigned long>(1), qdf::NbId("r"), boost::none, none()),
      UnitExpr(name("u"), UnitLiteral(quant2::core::ExprString("m"), none()), none()),
      ValueExpr(number("2"), UnitLiteral(quant2::core::ExprString("s"), none()), none()),
      MatrixExpr({{number("1"), name("a")}}, none()),
      FieldValueArrayExpr({IdentValuePair(ident("a"), number("1"), qdf::Location())}, none()),
      IfExpr(name("c"), {EqnItem(number("1"))}, {}, {ElseifBranch(name("d"), {EqnItem(number("2"))})}, none()),
      OpExpr(OpExprType::ADD, name("a"), number("1"), none()),
      LetExpr({IdListValuePair({OptIdent(ident("x")), OptIdent(Tilde(none()))}, number("1"), false)},
              {EqnItem(name("x"))}, none()),
      ConcreteValueExpr(unitless({1, 1}), none()),
      MRVIndex(name("g"), 1, 2, none()),
      TransitionExpr(name("t"), name("p")),
      ModechartEqnExpr(IfExpr()),
      NativeFunctionCall(f, {number("1")}, {}, none()),
      NumbraFunctionCall(f, {name("x")}, true, false, false, none()),
      VeltrixFunctionCall(f, none()),
      VeltrixLocalFunctionCall(f, qdf::NbId("h"), {number("3")}, none()),
      ValueRef(ident("w"), {IdValueIndices(ident("q"), boost::none)}, ValueRefTail(ident("z")), boost::none, none()),
      ObjectRef(kerv::core::tmpl::Expressions1<IdValueIndices>{IdValueIndices(ident("o"), boost::none)}, boost::none,
                none()),
  };
  for (Expr const& e : kinds) {
    // A copy is stripped and then compared with the untouched original: annotations must count
    // neither for equality and order nor for the hash.
    Expr stripped = e;
    strip_annotation_inplace(stripped);
    unsigned long bytes = 0;
    // The sink only adds up the lengths it is given. The check asks that each kind feeds something
    // into a digest, not which bytes.
    qdf::DigestSink sink = [&bytes](char const*, unsigned long n) { bytes += n; };
    incorporate_data(sink, e);
    check(compare(e, stripped) == 0 && e == stripped && equal_ignore_annotation(e, stripped) &&
              hash_value(e) == hash_value(stripped) && bytes > 0 && !to_string(e).empty(),
          "the family and the printer of every kind");
    // The range is not compared with anything; the call is there so that the function is linked
    // and run for every kind.
    static_cast<void>(expr_range(e));
  }

  // This reference and those below point into the vector, which is const and stays in place until
  // the function ends.
  OpExpr const& sum = kinds[12].get<OpExpr>();
  check(
      sum.numOfOperands() == 2 && sum.precedence() == 4 && sum.arity() == 2 && OpExpr::typeString(sum.opType()) == u"+",
      "OpExpr");
  IfExpr const& choice = kinds[11].get<IfExpr>();
  check(choice.numOfIfEqnItems() == 1 && choice.elseifBranch(0).numOfEqnItems() == 1 &&
            choice.location().lineColumn().line() == 0,
        "IfExpr and ElseifBranch");
  // The declaration is [x, ~] = 1: it lists two entries, but the tilde binds nothing, so only one
  // of them counts as effective.
  LetExpr const& let = kinds[13].get<LetExpr>();
  check(let.numOfDeclarations() == 1 && number_of_effective_ids(let.declarationAt(0)) == 1 &&
            to_string(let.declarationAt(0).ids()[1]) == u"~" && let.range() == none(),
        "LetExpr, IdListValuePair, OptIdent, Tilde");
  // This call was built with one positional argument, so noArgs() is false. The call at position
  // 20 was built with a path and a range alone and must answer true.
  VeltrixLocalFunctionCall const& local = kinds[21].get<VeltrixLocalFunctionCall>();
  check(local.path().size() == 1 && local.posArgs().size() == 1 && local.namedArgs().empty() && !local.noArgs() &&
            local.arguments() && local.range() == none() && local.fcnId() == qdf::NbId("h"),
        "the call accessors");
  // Of the three flags given to the Numbra call only the first is true, and isEnum() must report
  // that one.
  check(kinds[19].get<NumbraFunctionCall>().isEnum() && kinds[18].get<NativeFunctionCall>().posArgs().size() == 1 &&
            kinds[20].get<VeltrixFunctionCall>().noArgs(),
        "the other calls");
  check(kinds[2].get<NumberLiteral>().range() == none() && kinds[3].get<CharacterVectorLiteral>().value() == u"c" &&
            kinds[7].get<UnitExpr>().unit().value().view() == "m" && kinds[8].get<ValueExpr>().range() == none(),
        "literals, units and values");
  // firstId() of the reference is q, the start of its leading path, and not w, the identifier of
  // the reference itself.
  check(kinds[5].get<FullPathVariable>().paths().size() == 1 &&
            kinds[6].get<RelativePathVariable>().depth().value() == 1 &&
            kinds[22].get<ValueRef>().firstId().id() == qdf::NbId("q") && kinds[23].get<ObjectRef>().ref().size() == 1,
        "paths and references");
  check(kinds[9].get<MatrixExpr>().numOfRows() == 1 && kinds[10].get<FieldValueArrayExpr>().numPairs() == 1 &&
            kinds[14].get<ConcreteValueExpr>().location() == qdf::Location() && kinds[15].get<MRVIndex>().numRvs() == 2,
        "aggregates and internal nodes");
  // The modechart node wraps a default if-expression, which has no items in its first branch.
  check(kinds[16].get<TransitionExpr>().range() == none() &&
            kinds[17].get<ModechartEqnExpr>().expr().numOfIfEqnItems() == 0 &&
            kinds[0].get<Time>().location() == qdf::Location() && kinds[1].get<EndIndex>().range() == none(),
        "leaves and modechart nodes");

  // Position 0 holds Time, so asking it for an operator expression must raise rather than return
  // something unrelated.
  expect_thrown<qdf::BadGet>([&] { kinds[0].get<OpExpr>(); }, "a getter of another kind");
  // An addition needs two operands and gets one here, so the constructor itself refuses.
  expect_thrown<std::logic_error>([&] { OpExpr(OpExprType::ADD, name("a"), none()); },
                                  "an operator of too few operands");
  expect_thrown<qdf::InvalidNbId>([] { qdf::NbId("1x"); }, "an identifier that is none");
}

void names_and_items() {
  // Two positional arguments, the number 1 and a bare colon, and then n = 2. The colon has no
  // expression to take a position from, so it is given a location of its own.
  Arguments const args({Subscript(number("1")), Subscript(Subscript::COLON, qdf::Location())},
                       {NamedArgument(NamedArgumentName(name("n").get<Variable>()), number("2"))}, none());
  // Written out, this is a(1).f(1, :, n = 2): f is the final identifier and a(1) the leading path.
  // That is why leading_id() gives a, and why the subscripts keep it from being a plain path of
  // identifiers.
  Variable const call(ident("f"), IdSubsPath{IdParenSubs(ident("a"), ParenSubs({Subscript(number("1"))}, none()))},
                      args, none());
  check(call.tail()->string(ToStringContext()) == u"(1, :, n = 2)" && range(args) == none() &&
            to_string(call.leadingPath(), ToStringContext()) == u"a(1)" && !is_idpath(call) &&
            leading_id(call).id() == qdf::NbId("a") && args.namedArgs()[0].location() == qdf::Location(),
        "Variable, Arguments, Subscript, NamedArgument, IdParenSubs, ParenSubs");
  // A copy, because stripping changes the path in place and call is const.
  IdSubsPath path = call.leadingPath();
  strip_annotation_inplace(path);
  check(path.size() == 1 && compare_subscript_sequences(args.posArgs().begin(), args.posArgs().end(),
                                                        args.posArgs().begin(), args.posArgs().end()) == 0,
        "the path and subscript family");
  NamedArgumentNameHandle const handle{NamedArgumentName(ValueRef())};
  // The 22 is the id of a value reference, the same number as its position in the list of kinds in
  // expressions().
  check(hash_value(handle) == hash_value(NamedArgumentName(ValueRef())) && to_expr(handle.get()).id() == 22,
        "NamedArgumentName and its handle");
  // Each of the first five conversions must answer with an empty result for this call instead of
  // raising. A unique path, in contrast, survives the way to an expression and back with its one
  // element.
  check(!to_valueref(call) && !to_objectref(call) && !to_pathtailpair(call) && !to_nativefunctioncall(call) &&
            to_unique_path(to_expr(UniquePath{UniquePathElement(ArrayMemberPathElement(1, 2))})).size() == 1,
        "the conversions");
  // Four printers write to one narrow stream with nothing between them. A lone quote comes out as
  // four: the opening one, the quote doubled, and the closing one.
  std::ostringstream narrow;
  narrow << UniquePathElement(BaseClassPathElement()) << args << ParenSubs({}, none());
  CharacterVectorOutputter()(narrow, u"'");
  check(narrow.str() == "base(1, :, n = 2)()''''", "the narrow printers");
  ExprHandle const expr(number("1"));
  check(hash_value(expr) == hash_value(number("1")), "ExprHandle");

  // The message joins plain text, the name of a member and a reference, and the two kinds that are
  // not plain text print as text(...). There is no action, so none appears in the printed
  // assertion.
  EqnAssertion const assertion(
      name("p"),
      EqnAssertion::MessageObject(
          *qdf::MessageId::make("a:b"),
          {std::u16string(u"t"), EqnAssertion::MemberText(qdf::NbIdPath(qdf::NbId("m")), none()),
           EqnAssertion::RefText(ValueRef(), none())}),
      boost::none, none());
  EqnItem const item(assertion);
  EqnItemHandle const itemHandle(item);
  // A default value reference prints with the name x. The order is strict as well: the assertion
  // must not be less than itself.
  check(
      to_string(item, ToStringContext()) == u"assert(p, message('a:b', 't', text(m), text(internal_value_ref__(x))))" &&
          compare(itemHandle, EqnItemHandle(item)) == 0 && !(assertion < assertion) && eqnitem_line(item) == 0 &&
          EqnAssertion::PreformattedMessage(qdf::MessageId(), u"x").text() == u"x",
      "EqnAssertion, EqnItem and its handle");
  expect_thrown<qdf::LocationException>(
      [] {
        // An action cannot be made from a value of size 1 by 2, so the conversion reports a
        // diagnostic with a location.
        EqnAssertion::toActionType(unitless({1, 2}), qdf::Location());
      },
      "an action of the wrong type");

  ToStringContext context;
  // The context decides how unit expressions are printed. This function refuses each one by
  // raising, for callers that do not expect any.
  context.unitExprFcn(make_error_always_unit_expr_fcn());
  Expr const unit = UnitExpr(name("u"), UnitLiteral(quant2::core::ExprString("m"), none()), none());
  // Written out instead of using expect_thrown, since the content of the exception matters too: it
  // has to carry the unit expression that was refused.
  try {
    to_string(unit, context);
    check(false, "UnexpectedUnitExpr");
  } catch (UnexpectedUnitExpr const& e) {
    check(e.unitExpr().unit().value().view() == "m", "UnexpectedUnitExpr");
  }
  // The same context gets another function, which replaces the refusing one and prints the unit
  // expression as a call of k. to_user_string takes no context and uses braces.
  context.unitExprFcn(make_ctor_unit_expr_fcn(qdf::NbIdPath(qdf::NbId("k"))));
  check(to_string(unit, context) == u"k(u, 'm')" && to_user_string(unit) == u"{u, 'm'}" &&
            attributes_string({IdentValuePair(ident("a"), number("1"), qdf::Location())}) == u"(a = 1)",
        "ToStringContext");
}

void structure() {
  Name const base("lib.Base");
  check(base.string() == u"lib.Base" && base.path().size() == 2 && base.location() == qdf::Location() &&
            base.line() == 0 && Name(base.ids()).ids().size() == 2,
        "Name");
  // The flag marks an unqualified import and is what adds .* to the text; the argument of string()
  // is the number of leading spaces.
  ImportStmt const import(base, true, qdf::Location());
  check(import.string(2) == u"  import lib.Base.*" && import.isUnqualified() && import.importName().ids().size() == 2 &&
            import.location() == qdf::Location() && import.line() == 0,
        "ImportStmt");
  ClassInitializer const initializer(base, {NamedArgument(NamedArgumentName(name("a").get<Variable>()), number("1"))});
  check(initializer.string() == u"lib.Base(a = 1)" && initializer.name().ids().size() == 2 &&
            initializer.args().size() == 1,
        "ClassInitializer");
  IdentValuePair const attribute(ident("a"), number("1"), qdf::Location());
  MemberAnnotation const member({ident("x")}, {attribute});
  AnnotationsBlock const annotations({attribute}, {member}, qdf::Location());
  // Throughout this file the first argument of string() is the indentation to start at and the
  // second the step for each nested level. The class annotation a = 1 stays at the starting
  // column, while the member annotation below it moves in by one step.
  check(annotations.string(0, 2) == u"annotations\na = 1\n  x : a = 1;\nend" && member.string(0, 2) == u"x : a = 1;" &&
            member.ids().size() == 1 && member.attributes().size() == 1 && annotations.classAnnotations().size() == 1 &&
            annotations.annotations().size() == 1 && annotations.location() == qdf::Location(),
        "AnnotationsBlock and MemberAnnotation");

  IdParenIds const lhs(ident("nd"), {ident("i")});
  ObjectArrayElementDecl const element(lhs, name("e"));
  // Not const, because the same variable later takes a declaration of another form.
  DeclarationItem item(element);
  DeclarationItem stripped = item;
  strip_annotation_inplace(stripped);
  unsigned long bytes = 0;
  qdf::DigestSink sink = [&bytes](char const*, unsigned long n) { bytes += n; };
  incorporate_data(sink, item);
  // item.id() tells which form the item holds, 2 for an element of an object array, while the id
  // of the right-hand side tells the kind of its expression, 4 for a variable.
  check(to_string(item, ToStringContext()) == u"nd(i) = e" && lhs.string() == u"nd(i)" &&
            lhs.id().id() == qdf::NbId("nd") && lhs.indices().size() == 1 && element.LHS().indices().size() == 1 &&
            element.RHS().id() == 4 && item == stripped && compare(item, stripped) == 0 &&
            equal_ignore_annotation(item, stripped) && hash_value(item) == hash_value(stripped) && bytes > 8 &&
            location(item) == qdf::Location() && item.id() == 2 && ObjectArrayElementDecl().LHS().indices().empty() &&
            IdParenIds().indices().empty(),
        "DeclarationItem, ObjectArrayElementDecl and IdParenIds");
  item = DeclarationItem(IdListValuePair());
  // A default pair still declares one identifier. The printed block further down shows it as x =
  // time.
  check(id_list_value(item).ids().size() == 1, "id_list_value");
  // A default item holds some other form, so id_list_value() must raise instead of returning a
  // reference to nothing.
  expect_thrown<qdf::BadGet>([] { id_list_value(DeclarationItem()); }, "id_list_value of another form");

  DeclarationBlock block(MemberType::PARAMETER, {attribute}, {item}, qdf::Location());
  DeclarationBlock other(DeclarationBlock::declarationType(TokenId::OUTPUTS), {}, {}, qdf::Location());
  // After the swap, block is the empty outputs block, and other holds the parameters with their
  // attribute and item. The checks below read the parameters from other, which tests the swap
  // along with the accessors.
  swap(block, other);
  unsigned long blockBytes = 0;
  qdf::DigestSink blockSink = [&blockBytes](char const*, unsigned long n) { blockBytes += n; };
  incorporate_data(blockSink, other);
  // The two blocks are unequal, yet neither is less than the other, so the order does not tell
  // these two apart and must not stand in for equality.
  check(other.string(0, 2) == u"parameters(a = 1)\n  x = time;\nend" && block.type() == MemberType::OUTPUT &&
            !(block == other) && block != other && !(block < other) && !(other < block) &&
            hash_value(block) != hash_value(other) && blockBytes > 4 && other.numOfAttributes() == 1 &&
            other.attribute(0).ident().id() == qdf::NbId("a") && other.attributes().size() == 1 &&
            other.numOfDeclarations() == 1 && other.declaration(0).id() == 1 && other.declarations().size() == 1 &&
            other.location() == qdf::Location() && DeclarationBlock::typeString(MemberType::NODE) == u"nodes",
        "DeclarationBlock");
  // A member type has two spellings: its own name and the name of the function that goes with it,
  // here through and through_variable.
  check(std::string(MemberType::name(MemberType::THROUGH)) == "through" &&
            std::string(MemberType::function(MemberType::THROUGH)) == "through_variable" &&
            std::string(ModelType::name(ModelType::domain)) == "domain",
        "MemberType and ModelType");
  // none has no entry in the table of names, so the lookup raises instead of reading outside it.
  expect_thrown<std::logic_error>([] { MemberType::name(MemberType::none); }, "a member type outside the table");
  expect_thrown<std::logic_error>([] { IdParenIds(ident("nd"), {}); }, "an element without indices");
  // The cast picks the constructor that takes a C string; a null pointer there has to raise and
  // not be read.
  expect_thrown<std::logic_error>([] { Name(static_cast<char const*>(nullptr)); }, "a name of no text");
  // Between the two dots stands an empty identifier, which makes the whole name invalid.
  expect_thrown<qdf::InvalidNbId>([] { Name("a..b"); }, "a name that is none");
}

void behaviour_blocks() {
  IdentValuePair const attribute(ident("a"), number("1"), qdf::Location());
  EquationBlock const equations({EqnItem(name("x"))}, {attribute}, qdf::Location());
  // With attributes the header has them after a space. Without any, the space stays at the end of
  // the line, as the expected texts in models_and_functions() show.
  check(equations.string(0, 2) == u"equations (a = 1)\n  x;\nend" && !equations.isEmpty() &&
            equations.numOfEqnItems() == 1 && equations.eqnItem(0).id() == 0 && equations.eqnItems().size() == 1 &&
            equations.eqnExprs().size() == 1 && equations.eqnAssertions().empty() &&
            equations.attributes().size() == 1 && equations.location() == qdf::Location() &&
            equations == EquationBlock({EqnItem(name("x"))}, {attribute}, qdf::Location()) &&
            hash_value(equations) != 0,
        "EquationBlock");
  EntryBlock const entry({attribute}, qdf::Range());
  check(entry.string(0, 2) == u"entry\n  a = 1;\nend" && entry.actions().size() == 1 && entry.range() == none() &&
            entry == EntryBlock({attribute}, none()) && hash_value(entry) != 0,
        "EntryBlock");

  ImplicitReference const star(none());
  // Copied out by value, because get() is called on a temporary expression that is gone at the end
  // of this statement.
  Variable const port = name("p").get<Variable>();
  // A leaf is either the implicit reference, id 0, or a variable, id 1. This one is a variable.
  ThroughLeaf end(port);
  ThroughLeaf stripped = end;
  strip_annotation_inplace(stripped);
  unsigned long bytes = 0;
  qdf::DigestSink sink = [&bytes](char const*, unsigned long n) { bytes += n; };
  incorporate_data(sink, end);
  // The exact hash of a default leaf is fixed here, so a change to the hashing or to the default
  // leaf shows up even where equal values would still hash alike.
  check(star.string() == u"*" && star.range() == none() && end == stripped && compare(ThroughLeaf(star), end) == 1 &&
            equal_ignore_annotation(end, stripped) && hash_value(ThroughLeaf()) == 0xcb34c5ae03d8f098ULL && bytes > 8 &&
            end.id() == 1,
        "ImplicitReference and ThroughLeaf");
  Through const through(IdParenSubs(ident("i"), boost::none), end, star, qdf::Location());
  BranchBlock const branches({through}, qdf::Location());
  // The text has the form identifier : from -> to, so the variable p is the start and the star the
  // end.
  check(through.string(ToStringContext()) == u"i : p -> *" && through.lhs().ident().id() == qdf::NbId("i") &&
            through.from() == end && through.to().id() == 0 && through.location() == qdf::Location() &&
            branches.string(0, 2) == u"branches\n  i : p -> *;\nend" && branches.numOfThroughs() == 1 &&
            !branches.isEmpty() && branches.through(0) == through && branches.throughs().size() == 1 &&
            branches.location() == qdf::Location() && hash_value(through) != hash_value(branches) &&
            branches == BranchBlock({through}, qdf::Location()),
        "Through and BranchBlock");

  ConnectionArg argument(port);
  ConnectionArg strippedArgument = argument;
  strip_annotation_inplace(strippedArgument);
  // The first argument of a connection may also be the implicit reference, id 1 here, while an
  // ordinary expression such as a has id 0.
  ConnectionFirstArg first(star);
  ConnectionFirstArg strippedFirst = first;
  strip_annotation_inplace(strippedFirst);
  unsigned long argumentBytes = 0;
  qdf::DigestSink argumentSink = [&argumentBytes](char const*, unsigned long n) { argumentBytes += n; };
  incorporate_data(argumentSink, argument);
  // Both arguments go into the same sink, so the byte count checked below is the sum of the two.
  incorporate_data(argumentSink, first);
  std::ostringstream streamed;
  streamed << argument << first;
  check(to_string(argument, ToStringContext()) == u"p" && to_string(first, ToStringContext()) == u"*" &&
            streamed.str() == "p*" && argument == strippedArgument && first == strippedFirst &&
            compare(argument, strippedArgument) == 0 && compare(first, strippedFirst) == 0 &&
            equal_ignore_annotation(argument, strippedArgument) && equal_ignore_annotation(first, strippedFirst) &&
            hash_value(first) == 0xc6bf1a65fce686ecULL && hash_value(argument) != 0 && argumentBytes > 16 &&
            connection_arg_range(argument) == none() && connection_arg_location(argument) == qdf::Location() &&
            connectionFirstArg_range(first) == none() && connectionFirstArg_location(first) == qdf::Location() &&
            connectionFirstArg_line(first) == 0 && argument.id() == 1 && first.id() == 1,
        "ConnectionArg and ConnectionFirstArg");
  Connection const connection(name("a"), {argument}, qdf::Location());
  // A connection with no remaining arguments is allowed and prints as connect(*).
  ConnectionBlock const connections({connection, Connection(first, {}, qdf::Location())}, qdf::Location());
  // numOfArguments() counts the first argument as well, and argument() uses the same numbering:
  // index 0 is the first argument, index 1 the first of the remaining ones.
  check(connection.string(ToStringContext()) == u"connect(a,p)" && connection.firstArg().id() == 0 &&
            connection.remainingArguments().size() == 1 && connection.numOfArguments() == 2 &&
            connection.argument(1) == argument && connection.location() == qdf::Location() &&
            connections.string(0, 2) == u"connections\n  connect(a,p);\n  connect(*);\nend" &&
            connections.numOfConnections() == 2 && !connections.isEmpty() && connections.connection(0) == connection &&
            connections.connections().size() == 2 && connections.location() == qdf::Location() &&
            hash_value(connections) != hash_value(connection) &&
            connections == ConnectionBlock(connections.connections(), qdf::Location()),
        "Connection and ConnectionBlock");
}

void events_and_modecharts() {
  IdentValuePair const update(ident("x"), number("1"), qdf::Location());
  WhenBranch const when(name("c"), {update});
  // An empty body is allowed and leaves just the header line in the printed text.
  ElseWhenBranch const elseWhen(name("d"), {});
  WhenClause const clause(when, {elseWhen});
  EventBlock const events({clause}, qdf::Location());
  // The branches print without a closing end, each finishing with a line break, and the clause
  // appends one end after the last of them.
  check(events.string(0, 2) == u"events\n  when c\n    x = 1;\n  elsewhen d\n  end;\nend" &&
            when.string(0, 2) == u"when c\n  x = 1;\n" && elseWhen.string(0, 2) == u"elsewhen d\n" &&
            clause.string(0, 2) == u"when c\n  x = 1;\nelsewhen d\nend" && when.predicate() == name("c") &&
            when.body().size() == 1 && when.location() == qdf::Location() && elseWhen.body().empty() &&
            elseWhen.predicate() == name("d") && elseWhen.location() == qdf::Location() &&
            clause.whenBranch() == when && clause.elseWhens().size() == 1 && events.events().size() == 1 &&
            events.location() == qdf::Location() && events == EventBlock({clause}, qdf::Location()) &&
            hash_value(events) != 0 && hash_value(clause) != 0 && hash_value(when) == hash_value(WhenBranch(when)) &&
            hash_value(elseWhen) != 0 && elseWhen == ElseWhenBranch(name("d"), {}),
        "EventBlock, WhenClause, WhenBranch and ElseWhenBranch");

  Transition const transition({ident("a"), ident("b")}, name("c"));
  InitialMode const initial(ident("a"), name("d"));
  TransitionsSection const transitions({transition});
  InitialSection const initials({initial});
  // The starting indentation need not be a multiple of the step: 1 gives a single leading space. A
  // transition or initial mode printed alone has no semicolon; its section adds it.
  check(transitions.string(0, 2) == u"transitions\n  a->b : c;\nend" && transition.string(1, 2) == u" a->b : c" &&
            initials.string(0, 2) == u"initial\n  a : d;\nend" && initial.string(0, 2) == u"a : d" &&
            transition.modes().size() == 2 && transition.predicate() == name("c") &&
            initial.id().id() == qdf::NbId("a") && initial.predicate() == name("d") &&
            transitions.transitions().size() == 1 && initials.initialModes().size() == 1 &&
            transitions == TransitionsSection({transition}) && initials == InitialSection({initial}) &&
            hash_value(transitions) != hash_value(initials) && hash_value(transition) != hash_value(initial) &&
            transition == Transition(transition) && initial == InitialMode(initial),
        "TransitionsSection, Transition, InitialSection and InitialMode");
  // Construction and printing are both inside the call, so the check holds whichever of the two
  // raises.
  expect_thrown<std::logic_error>([] { Transition({}, name("c")).string(0, 2); }, "a transition without modes");

  Mode const mode({ident("a")}, {}, {EntryBlock({update}, none())}, none());
  ModesSection const modes({mode});
  // The three sections are handed over as lists, since a modechart may hold several sections of
  // each sort. They print in the order modes, transitions, initial.
  Modechart const chart({modes}, {transitions}, {initials}, none());
  ModechartDeclaration const declaration(ident("mc"), chart);
  ModechartBlock const modecharts({update}, {declaration}, qdf::Location());
  check(mode.string(0, 2) == u"mode a\n  entry\n    x = 1;\n  end\nend" && mode.ids().size() == 1 &&
            mode.equationBlocks().empty() && mode.entryBlocks().size() == 1 && mode.range() == none() &&
            modes.string(0, 2) == u"modes\n  mode a\n    entry\n      x = 1;\n    end\n  end\nend" &&
            modes.modes().size() == 1 && hash_value(modes) != hash_value(mode) && modes == ModesSection({mode}) &&
            mode == Mode(mode),
        "ModesSection and Mode");
  // The expected texts are composed from the parts: a declaration is its header followed by the
  // chart printed two columns further in, and the block repeats this with the declaration. A
  // change in layout thus has to be written down once, in the chart's own text.
  check(chart.string(0, 2) ==
                u"modechart\n  modes\n    mode a\n      entry\n        x = 1;\n      end\n    end\n  end\n"
                u"  transitions\n    a->b : c;\n  end\n  initial\n    a : d;\n  end\nend" &&
            chart.modesSections().size() == 1 && chart.transitionsSections().size() == 1 &&
            chart.initialSections().size() == 1 && chart.range() == none() && chart.location() == qdf::Location() &&
            declaration.string(0, 2) == u"mc = ...\n" + chart.string(2, 2) &&
            declaration.id().id() == qdf::NbId("mc") && declaration.modechart() == chart &&
            modecharts.string(0, 2) == u"modecharts(x = 1)\n" + declaration.string(2, 2) + u"\nend" &&
            modecharts.attributes().size() == 1 && modecharts.declarations().size() == 1 &&
            modecharts.location() == qdf::Location() &&
            modecharts == ModechartBlock({update}, {declaration}, qdf::Location()) &&
            hash_value(modecharts) != hash_value(declaration) && hash_value(chart) != 0,
        "ModechartBlock, ModechartDeclaration and Modechart");
}

// A caller's visitor of package entities.
struct EntityKinds : ASTVisitor<void> {
  // One letter for each entity visited, so the string records the order of the visits as well as
  // their number.
  std::string seen;
  void visit(Directory const&) override { seen += 'd'; }
  void visit(ModelFile const&) override { seen += 'm'; }
  void visit(VLXFunctionFile const&) override { seen += 'f'; }
};

// Writes `package`, whose first entry's bytes are `firstBytes`, into a
// temporary directory twice: the second time finds the directory there.
void print_to_disk(Directory const& package, std::string const& firstBytes) {
  // mkdtemp replaces the six X in place, so the pattern must be a writable string. Afterwards it
  // holds the name of the new directory.
  std::string pattern = (std::filesystem::temp_directory_path() / "veltrix-consumer-XXXXXX").string();
  // Without a directory nothing below can work, so the failure is counted and the function ends
  // here.
  if (::mkdtemp(pattern.data()) == nullptr) return check(false, "a temporary directory");
  std::filesystem::path const root = pattern;
  VlxFilePrinter printer(VlxFilePrinter::Path(root.u16string()));
  printer.printFile(package);
  // Binary mode keeps line breaks as they are on disk, so the comparison is byte for byte.
  std::ifstream in(root / "pkg" / "R.vlx", std::ios::binary);
  check(std::string(std::istreambuf_iterator<char>(in), {}) == firstBytes &&
            std::filesystem::is_regular_file(root / "pkg" / "f.vlx"),
        "VlxFilePrinter");
  // Stays empty if the second printing raises nothing, and the comparison below then fails as it
  // should.
  std::string again;
  try {
    // The directory pkg exists from the first run, so printing again must be refused with a
    // message instead of writing over it.
    printer.printFile(package);
  } catch (qdf::MessageException const& e) {
    again = e.message().msgId().name();
  }
  check(again == "CodeGenExistingDir", "VlxFilePrinter at an existing directory");
  // Wrong answers are only counted and do not end the function, so the cleanup is reached after
  // them as well.
  std::filesystem::remove_all(root);
}

// Entities made here, so the equivalence's cast meets type information from
// both sides of the library boundary.
void package_entities(Model const& model, VLXFunction const& function) {
  boost::unordered_map<qdf::NbId, VLXFunction> const locals{{qdf::NbId("f"), function}};
  auto const modelFile = boost::make_shared<ModelFile>(model, std::vector<ImportStmt>(), locals);
  auto const functionFile = boost::make_shared<VLXFunctionFile>(function, std::vector<ImportStmt>(),
                                                                boost::unordered_map<qdf::NbId, VLXFunction>());
  Directory const package(u"pkg", {modelFile, functionFile});
  // Built from new objects with the same content, so isEquivalent() must compare what the entries
  // hold and not their addresses.
  Directory const again(u"pkg", {boost::make_shared<ModelFile>(model, std::vector<ImportStmt>(), locals),
                                 boost::make_shared<VLXFunctionFile>(function, std::vector<ImportStmt>(),
                                                                     boost::unordered_map<qdf::NbId, VLXFunction>())});
  EntityKinds kinds;
  package.accept(kinds);
  // Accepting a visitor does not go down into a directory's entries: the package gives only the d,
  // and the loop adds m and f.
  for (auto const& entry : package.entities()) entry->accept(kinds);
  std::ostringstream streamed;
  streamed << *modelFile;
  // The names of the files come from what they hold, R.vlx from the component R. rfind with
  // position 0 tests for a prefix, and the streamed text must be as long as the one string()
  // returns.
  check(package.isEquivalent(again) && !modelFile->isEquivalent(*functionFile) && !package.isEquivalent(*modelFile) &&
            modelFile->localIsEquivalent(*modelFile) && kinds.seen == "dmf" && package.numberEntities() == 2 &&
            modelFile->name() == u"R.vlx" && functionFile->name() == u"f.vlx" &&
            functionFile->vlxFunction().name().id() == qdf::NbId("f") &&
            modelFile->model().name().id() == qdf::NbId("R") && modelFile->importStmts().empty() &&
            modelFile->localVLXFunctions().size() == 1 && streamed.str().rfind("% R.vlx\ncomponent R\n", 0) == 0 &&
            streamed.str().size() == modelFile->string(0, 2).size() &&
            package.string(0, 2) == u"pkg\n\n" + modelFile->string(2, 2) + u"\n" + functionFile->string(2, 2) + u"\n",
        "package entities");
  // An entry that points at nothing is refused when the directory is built, before anything could
  // visit it.
  expect_thrown<std::invalid_argument>([] { Directory(u"d", {boost::shared_ptr<PackageEntity>()}); },
                                       "Directory with a null entry");
  // What the model file streams is also what its file on disk must contain.
  print_to_disk(package, streamed.str());
}

void models_and_functions() {
  IdentValuePair const attribute(ident("a"), number("1"), qdf::Location());
  EquationBlock const equations({EqnItem(name("x"))}, {}, qdf::Location());
  // The equations go into the fourth of eight lists. The lists are told apart by position, and the
  // others stay empty.
  SemanticSections const inner({}, {}, {}, {equations}, {}, {}, {}, {});
  ForLoop const loop(attribute, inner);
  DeclarativeSections const body(inner, {});
  IfSection const first(name("c"), body);
  ElseifSection const next(name("d"), body);
  ElseSection const last(body);
  ConditionalSection const section(first, {next}, last);
  // This constructor takes the lists directly instead of a SemanticSections. The conditional
  // section and the loop are nevertheless found through semanticSections(), as the checks below
  // show.
  DeclarativeSections const all({}, {}, {}, {}, {}, {}, {}, {section}, {loop});
  // A default if-section has time as its predicate. When all is printed, the conditional section
  // comes before the loop, each followed by a line break.
  check(loop.string(0, 2) == u"for a = 1\n  equations \n    x;\n  end\nend" &&
            loop.idValuePair().ident() == attribute.ident() && loop.body().equationBlocks().size() == 1 &&
            IfSection().string(0, 2) == u"if time\n" && first.predicate() == name("c") &&
            next.declarations().equationBlocks().size() == 1 &&
            next.string(0, 2) == u"elseif d\n  equations \n    x;\n  end\n" &&
            last.string(0, 2) == u"else\n  equations \n    x;\n  end\n" && section.elseSection() &&
            section.ifSection().declarations().semanticSections().equationBlocks().size() == 1 &&
            section.elseifSections().size() == 1 && all.conditionalSections().size() == 1 &&
            all.semanticSections().forLoops().size() == 1 && all.annotationsBlocks().empty() &&
            all.declarationBlocks().empty() && all.branchBlocks().empty() && all.connectionBlocks().empty() &&
            all.eventBlocks().empty() && all.modechartBlocks().empty() && inner.declarationBlocks().empty() &&
            inner.branchBlocks().empty() && inner.connectionBlocks().empty() && inner.eventBlocks().empty() &&
            inner.modechartBlocks().empty() && inner.conditionalSections().empty() && inner.forLoops().empty() &&
            all.string(0, 2) == section.string(0, 2) + u"\n" + loop.string(0, 2) + u"\n" &&
            inner.string(0, 2) == body.string(0, 2) && SemanticSections().string(0, 2).empty(),
        "the bodies and their sections");

  // The equations of this model lie only inside its conditional section and its loop, so
  // hasNonEmptyEquationBlock() must be false for it. The next model has an equation block at its
  // own level and answers true.
  Model const model(ModelType::domain, ident("D"), ClassInitializer(Name("Base"), {}), all, {attribute},
                    FileSource::closed, ParseTree(), qdf::Location());
  Model const listed(ModelType::component, ident("R"), boost::none, {}, {}, {}, {equations}, {}, {}, {}, {}, {},
                     FileSource::open, ParseTree(), qdf::Location());
  std::ostringstream streamed;
  streamed << listed << FileSource::closed;
  // Starts with the other value, so that reading closed has a visible effect.
  FileSource read = FileSource::open;
  std::istringstream("closed") >> read;
  check(listed.string(0, 2) == u"component R\n  equations \n    x;\n  end\nend \n" &&
            streamed.str() == "component R\n  equations \n    x;\n  end\nend \nclosed" && read == FileSource::closed &&
            model.type() == ModelType::domain && model.name().id() == qdf::NbId("D") && model.numOfAttributes() == 1 &&
            model.attribute(0).ident() == attribute.ident() && model.attributes().size() == 1 &&
            model.baseClassName() && model.declarativeSections().conditionalSections().size() == 1 &&
            model.modelSource() == FileSource::closed && model.setupFunctionParseTree().type() == 0 &&
            !model.hasSetupFunctionParseTree() && !model.hasNonEmptyEquationBlock() &&
            listed.hasNonEmptyEquationBlock() && model.location() == qdf::Location(),
        "Model and FileSource");

  kerv::core::tmpl::Expressions<OptIdent> const y{OptIdent(ident("y"))};
  FunctionEqnItem item(IdListValuePair(y, name("x"), false));
  FunctionEqnItem stripped = item;
  strip_annotation_inplace(stripped);
  FunctionEqnItem other;
  // other starts as a default item and receives the stripped one, so the comparisons below test
  // the swap and the stripping at once.
  swap(other, stripped);
  unsigned long itemBytes = 0;
  qdf::DigestSink itemSink = [&itemBytes](char const*, unsigned long n) { itemBytes += n; };
  incorporate_data(itemSink, item);
  DefinitionsBlock const definitions({item}, {attribute}, qdf::Location());
  // The list type is spelled out because the constructor takes a non-empty list of definitions
  // blocks here.
  VLXFunction const function(ident("f"), {ident("y")}, {ident("x")},
                             kerv::core::tmpl::Expressions1<DefinitionsBlock>{definitions}, FileSource::open);
  // The expected text reuses the block's own text at two columns further in, between the header
  // and the end of the function.
  check(to_string(item, ToStringContext()) == u"y = x" && item == other && compare(item, other) == 0 &&
            equal_ignore_annotation(item, other) && hash_value(item) == hash_value(other) && itemBytes > 8 &&
            functioneqnitem_location(item) == qdf::Location() && item.id() == 0 &&
            definitions.string(0, 2) == u"definitions (a = 1)\n  y = x\nend \n" && definitions.items().size() == 1 &&
            definitions.attributes().size() == 1 && definitions.location() == qdf::Location() &&
            function.string(0, 2) == u"function [ y ] = f( x )\n" + definitions.string(2, 2) + u"end \n" &&
            function.name().id() == qdf::NbId("f") && function.outputs().size() == 1 && function.inputs().size() == 1 &&
            function.definitionsBlocks().size() == 1 && function.functionSource() == FileSource::open,
        "VLXFunction, DefinitionsBlock and FunctionEqnItem");

  ComponentStructureInfo const info({}, {}, {}, {});
  check(info.numOfImports() == 0 && info.importStmts().empty() && info.numOfDeclarationBlocks() == 0 &&
            info.connectionBlocks().empty() && info.branchBlocks().empty(),
        "ComponentStructureInfo");

  package_entities(listed, function);
}

// A caller's transform: every name becomes 0.
class Zeroes : public ExprTransformVisitor {
 public:
  using ExprTransformVisitor::operator();
  // Declaring one operator() would hide the inherited overloads for the other kinds; the using
  // declaration above keeps them visible.
  Expr operator()(Variable const&) override { return NumberLiteral(qdf::NumberString(0.0), qdf::Range()); }
};

void analyses() {
  Expr const x = name("x");
  Zeroes zeroes;
  // The wrapper made by to_compiler_eval is itself a variable with x as its argument, so the
  // transform replaces the whole of it and the result is the number alone.
  Expr const zero = expr_transform(to_compiler_eval(x), zeroes);
  Expr const matrix = MatrixExpr({{NumberLiteral(qdf::NumberString(1.0), qdf::Range())}}, qdf::Range());
  LetDeclNameStack const stack({}, {});
  check(zero.id() == Expr::index_of<NumberLiteral> && compiler_eval(to_compiler_eval(x)).has_value() &&
            concrete_value_to_matrix(matrix_to_concrete_value(matrix)).id() == Expr::index_of<MatrixExpr> &&
            !stack.lookup(qdf::NbId("x")) && shallowest_first_minimize_base_cmp({}, {}) == 0,
        "the analyses");

  // A caller's walk, and the collectors.
  int variables = 0;
  VariableVisitFcns fcns;
  fcns.variableFcn = [&variables](Variable const& node, VariableRecursion const& recursion) {
    ++variables;
    // Without this call the walk would stop at the wrapper and the count would be 1. Descending
    // also reaches the x inside it, which makes 2.
    recursion.recurse(node);
  };
  visit_variables(to_compiler_eval(x), fcns, ASSERTIONS | CONDITIONS);
  boost::unordered::unordered_set<qdf::NbId> ids;
  UsedIds()(x, ids);
  boost::unordered::unordered_set<FullPathVariable> paths;
  UsedFullPathVariables()(x, paths);
  // The default pair declares x, so the expression x needs exactly this declaration. With the
  // empty stack nothing declares x, and the result is empty.
  std::vector<IdListValuePair> const declarations{IdListValuePair()};
  check(variables == 2 && ids.size() == 1 && paths.empty() && used_ids(x).size() == 1 && used_fpvs(x).empty() &&
            used_variables(x, CONDITIONS).size() == 1 && used_valuerefs(x, CONDITIONS).empty() &&
            UsedLetDecls(declarations)(x).size() == 1 && used_let_decls(x, stack).empty(),
        "the walk and the collectors");
  // One scope of names and none of declarations: the lengths differ, so the collector must raise
  // before it pairs them up.
  expect_thrown<std::out_of_range>([&] { used_let_decls(x, LetDeclNameStack({{}}, {})); },
                                   "a stack whose scopes disagree");
}

// A setup function through its conversion, with a caller's diagnostic
// function, and the statements it gives.
void setup() {
  Parser parser(
      qdf::AsciiString("component M\nfunction setup\nif p\n  fail('m:n', 't')\nend\nx.y = (1 + z)';\nend\nend\n"),
      qdf::FileName(u"M.vlx"));
  ParseTree const root = parser.parse();
  ParseTree const& model = root.child(1);
  // The setup function is the last child of the component. It and model are references into the
  // tree, so root has to stay alive while they are used.
  ParseTree const& function = model.child(model.count() - 1);
  SetupMessageLookup const lookup = [](qdf::NbId const& name) -> boost::optional<SetupMessageBuilder> {
    // An empty result means that the name is no diagnostic function; only fail is recognised.
    if (name.view() != "fail") return boost::none;
    return SetupMessageBuilder(
        [](std::vector<std::u16string> const& texts) -> boost::variant<SimpleSetupErrorStmt, SimpleSetupWarningStmt> {
          // The texts arrive in the order they were written: 'm:n' becomes the message id and 't'
          // the message. at() raises if the call had fewer than two.
          return SimpleSetupErrorStmt(*qdf::MessageId::make(texts.at(0)), texts.at(1), qdf::Range());
        });
  };
  SimpleSetupStmt const statement = to_simple_setup_stmt(function, lookup);
  // Stripping works in place, so it is done on a copy and compared with the original.
  SimpleSetupStmt copy = statement;
  strip_annotation_inplace(copy);
  std::string image;
  qdf::DigestSink sink = [&image](char const* data, unsigned long size) { image.append(data, size); };
  incorporate_data(sink, statement);
  std::ostringstream text;
  out(text, statement, 0);
  // The body converts to a block of two statements, the if and the assignment, and the positions
  // used below follow that order.
  auto const& block = statement.get<kerv::core::tmpl::Expressions<SimpleSetupStmt>>();
  SimpleSetupIfStmt const& branching = block[0].get<SimpleSetupIfStmt>();
  SimpleSetupWarningStmt const warning(qdf::MessageId(), u"w", qdf::Range());
  // The call to fail comes out as error('m:n', 't'), because the builder returned an error
  // statement. Stripping a second time must change nothing.
  check(text.str() == "if p\n  error('m:n', 't');\nend\nx.y = (1 + z)';\n" && block.size() == 2 &&
            equal_ignore_annotation(copy, statement) && compare(statement, copy) == 0 && hash_value(statement) != 0 &&
            image.size() > 8 && strip(branching).predicate() == branching.predicate() &&
            strip(strip(statement)) == strip(statement) &&
            block[1].get<SimpleSetupAsgnStmt>().lhs().ids().size() == 2 &&
            warning == SimpleSetupWarningStmt(qdf::MessageId(), u"w", qdf::Range()) &&
            to_setup_expr(ParseTree()) == boost::none,
        "the setup conversion");
  std::ostringstream one;
  out(one, block[1].get<SimpleSetupAsgnStmt>(), 1);
  out(one, branching, 0);
  out(one, block, 0);
  detail::out(one, "error", qdf::MessageId(), u"", 0);
  // Only the length is compared: the stream holds the whole block again and the single statements
  // besides.
  check(one.str().size() > text.str().size(), "the setup printers");
  // The component around the function is passed instead of the function itself.
  expect_thrown<std::logic_error>([&] { to_simple_setup_stmt(model, lookup); }, "a tree that is no setup function");
  check(
      std::string(quadrel::veltrix::compiler::core::setup::SimpleSetupWithZeroLhs().name()) == "SimpleSetupWithZeroLhs",
      "the setup diagnostics");
}

// The process-wide setting and one of the caller's own, each changed for a
// scope; the copy made here shares the record made in the library.
void dispatch_setting() {
  FileDispatchReturnAsSetting& global = FileDispatchReturnAsSetting::get();
  // Independent of the process-wide object, so both can be changed at the same time and each must
  // return to its own earlier value.
  FileDispatchReturnAsSetting own;
  auto const seven = static_cast<FileDispatchReturnAs>(7);
  bool during = false;
  {
    FileDispatchReturnAsSetting::Manager const manager(global, seven);
    // A second holder of the same change. When the block ends, the copy goes before the original,
    // and the setting must still come back to 0 once both are gone.
    FileDispatchReturnAsSetting::Manager const copy = manager;
    FileDispatchReturnAsSetting::Manager const mine(own, seven);
    // Has to be read inside the block, since the managers undo their changes when it ends.
    during = global.value() == seven && own.value() == seven && &FileDispatchReturnAsSetting::get() == &global;
  }
  check(during && global.value() == 0 && own.value() == 0, "the file-dispatch setting");
}

void snippets() {
  // The parser for one expression takes narrow text and the one for several takes wide text; both
  // must give the same first expression. The id of the value reference is b, the end of its path,
  // and not the second argument c.
  check(str_to_astexpr("a + 1") == str_to_astexprs(u"a + 1").at(0) &&
            str_to_valueref("a(1).b", "c").id() == ident("b") && str_to_objectref("a(2)").ref().size() == 1,
        "the snippet parsers");
  expect_thrown<qdf::MessageException>([] { str_to_astthrough(""); }, "an empty branches snippet");
}

}  // namespace

// The steps share nothing but the failure count, so their order does not matter. A single wrong
// answer is enough for exit code 1, which is what the caller of the program sees.
int main() {
  scanning_and_parsing();
  expressions();
  names_and_items();
  structure();
  behaviour_blocks();
  events_and_modecharts();
  models_and_functions();
  analyses();
  setup();
  dispatch_setting();
  snippets();
  std::puts(failures == 0 ? "consumer: ok" : "consumer: wrong answers");
  return failures == 0 ? 0 : 1;
}
