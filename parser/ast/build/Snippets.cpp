#include <algorithm>
#include <exception>
#include <memory>
#include <new>
#include <qdf/AsciiString.hpp>
#include <qdf/FileBuffer.hpp>
#include <qdf/FileName.hpp>
#include <qdf/LocationException.hpp>
#include <qdf/Text.hpp>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/build/Snippets.hpp>
#include <veltrix/compiler/core/parser/parse/Parser.hpp>

namespace veltrix::compiler::core {
namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;

// The fixed text around a snippet, which stands between head and tail. Every
// tail begins with a line end, so a snippet that ends in a comment cannot
// swallow the words that close the section.
struct Wrapper {
  std::u16string_view head;
  std::u16string_view tail;
};

// One wrapper per form: a component named dummy whose one section is where
// such a piece is legal, its keyword on line 2 (from 1), the snippet from
// line 3 on; the base class follows "component dummy < " on line 1.
namespace wrapper {
constexpr Wrapper base_class{u"component dummy < ", u"\nend\n"};
// The texts of a list stand one per line.
constexpr Wrapper equations{u"component dummy\n   equations\n", u"\n  end\nend\n"};
constexpr Wrapper branches{u"component dummy\n   branches\n", u"\n  end\nend\n"};
constexpr Wrapper connections{u"component dummy\n   connections\n", u"\n  end\nend\n"};
constexpr Wrapper events{u"component dummy\n   events\n", u"\n  end\nend\n"};
// Around the declaration "ids=value".
constexpr Wrapper parameters{u"component dummy\n  parameters \n", u";\n  end \nend \n"};
constexpr Wrapper annotations{u"component dummy\n   annotations\n", u"\n  end\nend\n"};
}  // namespace wrapper

// The line (from 0) of the wrapper text on which a snippet in `form` begins.
constexpr unsigned long first_snippet_line(Wrapper const& form) {
  return static_cast<unsigned long>(std::count(form.head.begin(), form.head.end(), u'\n'));
}

std::u16string wrap(Wrapper const& form, std::u16string_view snippet) {
  std::u16string text;
  text.reserve(form.head.size() + snippet.size() + form.tail.size());
  return text.append(form.head).append(snippet).append(form.tail);
}

// The texts with `separator` between neighbours.
template <class It>
std::u16string join_u16strings(std::u16string_view separator, It first, It last) {
  std::u16string joined;
  for (It it = first; it != last; ++it) {
    if (it != first) joined.append(separator);
    joined.append(*it);
  }
  return joined;
}

// Every byte in ASCII form, widened as an unsigned value so that the text
// names the bytes that were given.
std::string escape_to_ascii(char const* text, std::size_t count) {
  std::ostringstream out;
  for (std::size_t i = 0; i < count; ++i)
    qdf::to_ascii(out, static_cast<char16_t>(static_cast<unsigned char>(text[i])));
  return out.str();
}

std::u16string ascii_to_u16string(std::string const& text) {
  try {
    qdf::AsciiString const checked(text);
    return std::u16string(checked.str().begin(), checked.str().end());
  } catch (std::bad_alloc const&) {
    throw;
  } catch (std::exception const&) {
    throw std::logic_error("parsing non-ASCII std::string: " + escape_to_ascii(text.data(), text.size()));
  }
}

// How an argument of an ASCII overload reaches the UTF-16 overload: texts
// converted, anything else (the builder) as it is.
template <class T>
struct Utf16Form {
  using type = T const&;
  static T const& convert(T const& argument) { return argument; }
};
template <>
struct Utf16Form<std::string> {
  using type = std::u16string;
  static std::u16string convert(std::string const& text) { return ascii_to_u16string(text); }
};
template <>
struct Utf16Form<std::vector<std::string>> {
  using type = std::vector<std::u16string>;
  // In list order, so the first text that is not ASCII is the one reported.
  static std::vector<std::u16string> convert(std::vector<std::string> const& texts) {
    std::vector<std::u16string> converted;
    converted.reserve(texts.size());
    for (std::string const& text : texts) converted.push_back(ascii_to_u16string(text));
    return converted;
  }
};
template <class T>
using Utf16Parameter = std::remove_reference_t<typename Utf16Form<T>::type> const&;

// Every ASCII overload: converts its texts from left to right, all of them
// before anything is parsed, and calls the UTF-16 overload `parse` with them
// and its other arguments.
template <class Result, class... Args>
Result from_ascii(Result (*parse)(Utf16Parameter<Args>...), Args const&... args) {
  std::tuple<typename Utf16Form<Args>::type...> const converted{Utf16Form<Args>::convert(args)...};
  return std::apply(parse, converted);
}

ParseTree parse_source_text(std::u16string const& text, qdf::FileName const& file) {
  auto const units = std::make_shared<std::vector<char16_t> const>(text.begin(), text.end());
  Parser parser(qdf::FileBuffer<char16_t, qdf::FileBufferDisplay<char16_t>>(file, units));
  return parser.parse();
}

// The model file of `snippet` placed in `form`, parsed as the file `file`
// and built by `builder`. A syntax error of the parser is handed to
// `onSyntaxError`, which throws its own diagnostic or returns to let the
// parser's pass; nothing the builder raises is caught.
template <class OnSyntaxError>
ModelFile build_snippet(Wrapper const& form, std::u16string_view snippet, ASTBuilder const& builder,
                        qdf::FileName const& file, OnSyntaxError const& onSyntaxError) {
  ParseTree root;
  try {
    root = parse_source_text(wrap(form, snippet), file);
  } catch (qdf::LocationException const& error) {
    onSyntaxError(error);
    throw;
  }
  return builder.buildModelFile(root, FileSource::open);
}

// Lets a syntax error pass as the parser raised it.
void let_pass(qdf::LocationException const&) {}

// Raises the unlocated `Diag` naming `text` instead of a syntax error.
template <class Diag>
auto raise_instead(std::u16string const& text) {
  return [&text](qdf::LocationException const&) { throw make_unlocated_ast_exception<Diag>(text); };
}

// `piece`, or the unlocated `Diag` naming `snippet` when the snippet gave none.
template <class Diag, class Piece>
Piece const& required(Piece const* piece, std::u16string const& snippet) {
  if (!piece) throw make_unlocated_ast_exception<Diag>(snippet);
  return *piece;
}

DeclarativeSections const& sections_of(ModelFile const& file) { return file.model().declarativeSections(); }

template <class Item>
Item const* first_of(std::vector<Item> const& items) {
  return items.empty() ? nullptr : &items.front();
}

// The pieces the first-item parsers take: item 0 of the first block of the
// kind, or null when there is none (the snippet may close its section, or
// hold no item of the kind).
Through const* first_through(DeclarativeSections const& sections) {
  BranchBlock const* const block = first_of(sections.branchBlocks());
  return block && block->numOfThroughs() != 0 ? &block->through(0) : nullptr;
}
Connection const* first_connection(DeclarativeSections const& sections) {
  ConnectionBlock const* const block = first_of(sections.connectionBlocks());
  return block && block->numOfConnections() != 0 ? &block->connection(0) : nullptr;
}
WhenClause const* first_when_clause(DeclarativeSections const& sections) {
  EventBlock const* const block = first_of(sections.eventBlocks());
  return block ? first_of(block->events()) : nullptr;
}
AnnotationsBlock const* first_annotations_block(DeclarativeSections const& sections) {
  return first_of(sections.annotationsBlocks());
}
DeclarationItem const* first_declaration(DeclarativeSections const& sections) {
  DeclarationBlock const* const block = first_of(sections.declarationBlocks());
  return block && block->numOfDeclarations() != 0 ? &block->declaration(0) : nullptr;
}

// A parser of the first item of its section: `Diag` naming the snippet when
// the snippet does not parse or gives no such item.
template <class Diag, class Piece>
Piece first_piece(Wrapper const& form, std::u16string const& snippet, ASTBuilder const& builder,
                  Piece const* (*take)(DeclarativeSections const&)) {
  ModelFile const file = build_snippet(form, snippet, builder, qdf::FileName(), raise_instead<Diag>(snippet));
  return required<Diag>(take(sections_of(file)), snippet);
}

AnnotationsBlock annotations_block_from_string(std::u16string const& text) {
  return first_piece<diag::InvalidAnnotationSyntax>(wrapper::annotations, text, ASTBuilder(), &first_annotations_block);
}

ClassInitializer base_class_from_string(std::u16string const& text, ASTBuilder const& builder) {
  return build_snippet(wrapper::base_class, text, builder, qdf::FileName(), let_pass).model().baseClassName().value();
}

std::vector<EqnItem> eqn_items_from_strings(std::vector<std::u16string> const& texts, ASTBuilder const& builder,
                                            qdf::FileName const& file) {
  std::u16string const joined = join_u16strings(u", ", texts.begin(), texts.end());
  ModelFile const model = build_snippet(wrapper::equations, join_u16strings(u"\n", texts.begin(), texts.end()), builder,
                                        file, raise_instead<diag::InvalidExpressionSyntax>(joined));
  // One item per text: a text of two items, or of none, fails here.
  EquationBlock const* const block = first_of(sections_of(model).equationBlocks());
  if (!block || block->numOfEqnItems() != texts.size())
    throw make_unlocated_ast_exception<diag::InvalidExpressionSyntax>(joined);
  return block->eqnItems();
}

// The expression of `item`, from the snippet `text`.
Expr const& expression_of(EqnItem const& item, std::u16string const& text) {
  if (item.id() == EqnItem::index_of<EqnAssertion>)
    throw make_unlocated_ast_exception<diag::AssertionNotExpression>(text);
  return item.get<Expr>();
}

std::vector<Expr> exprs_from_strings(std::vector<std::u16string> const& texts, ASTBuilder const& builder,
                                     qdf::FileName const& file) {
  std::vector<EqnItem> const items = eqn_items_from_strings(texts, builder, file);
  std::vector<Expr> exprs;
  exprs.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) exprs.push_back(expression_of(items[i], texts[i]));
  return exprs;
}

// The parser's `error` with its line counted in the snippet (its first line
// being line 1 when shown); a place before the snippet counts as its first
// line.
qdf::LocationException counted_in_snippet(qdf::LocationException const& error) {
  constexpr unsigned long first = first_snippet_line(wrapper::equations);
  qdf::LineColumn const& at = error.location().lineColumn();
  qdf::LineColumn const moved(at.line() - std::min(at.line(), first), at.column());
  return qdf::LocationException(error.fullMessage(), qdf::Location(error.location().fileName(), moved),
                                error.showColumn());
}

std::vector<Expr> exprs_from_string(std::u16string const& text, ASTBuilder const& builder, qdf::FileName const& file) {
  ModelFile const model = build_snippet(wrapper::equations, text, builder, file,
                                        [](qdf::LocationException const& error) { throw counted_in_snippet(error); });
  std::vector<Expr> exprs;
  if (EquationBlock const* const block = first_of(sections_of(model).equationBlocks()))
    for (EqnItem const& item : block->eqnItems()) exprs.push_back(expression_of(item, text));
  return exprs;
}

}  // namespace

// The snippet is the base-class clause of the component header.
Name str_to_astname(std::u16string const& text) { return base_class_from_string(text, ASTBuilder()).name(); }
Name str_to_astname(std::string const& text) { return from_ascii<Name>(&str_to_astname, text); }

ClassInitializer str_to_classinitializer(std::u16string const& text, ASTBuilder const& builder) {
  return base_class_from_string(text, builder);
}

EqnItem str_to_asteqnitem(std::u16string const& text, ASTBuilder const& builder) {
  return eqn_items_from_strings({text}, builder, qdf::FileName()).front();
}
EqnItem str_to_asteqnitem(std::string const& text, ASTBuilder const& builder) {
  return from_ascii<EqnItem>(&str_to_asteqnitem, text, builder);
}
EqnItem str_to_asteqnitem(std::u16string const& text) { return str_to_asteqnitem(text, ASTBuilder()); }
EqnItem str_to_asteqnitem(std::string const& text) { return from_ascii<EqnItem>(&str_to_asteqnitem, text); }

Expr str_to_astexpr(std::u16string const& text, ASTBuilder const& builder) {
  return exprs_from_strings({text}, builder, qdf::FileName()).front();
}
Expr str_to_astexpr(std::string const& text, ASTBuilder const& builder) {
  return from_ascii<Expr>(&str_to_astexpr, text, builder);
}
Expr str_to_astexpr(std::u16string const& text) { return str_to_astexpr(text, ASTBuilder()); }
Expr str_to_astexpr(std::string const& text) { return from_ascii<Expr>(&str_to_astexpr, text); }

Expr str_to_astexpr_with_dummy_filename(std::string const& text) {
  return exprs_from_strings({ascii_to_u16string(text)}, ASTBuilder(), qdf::FileName(u"dummy.vlx")).front();
}

std::vector<Expr> strs_to_astexprs(std::vector<std::u16string> const& texts) {
  return exprs_from_strings(texts, ASTBuilder(), qdf::FileName());
}
std::vector<Expr> strs_to_astexprs(std::vector<std::string> const& texts) {
  return from_ascii<std::vector<Expr>>(&strs_to_astexprs, texts);
}

std::vector<Expr> str_to_astexprs(std::u16string const& text) {
  return exprs_from_string(text, ASTBuilder(), qdf::FileName());
}
std::vector<Expr> str_to_astexprs(std::string const& text) {
  return from_ascii<std::vector<Expr>>(&str_to_astexprs, text);
}

Through str_to_astthrough(std::u16string const& text, ASTBuilder const& builder) {
  return first_piece<diag::InvalidThroughSyntax>(wrapper::branches, text, builder, &first_through);
}
Through str_to_astthrough(std::u16string const& text) { return str_to_astthrough(text, ASTBuilder()); }
Through str_to_astthrough(std::string const& text) { return from_ascii<Through>(&str_to_astthrough, text); }

Connection str_to_astconnection(std::u16string const& text, ASTBuilder const& builder) {
  return first_piece<diag::InvalidConnectionSyntax>(wrapper::connections, text, builder, &first_connection);
}
Connection str_to_astconnection(std::u16string const& text) { return str_to_astconnection(text, ASTBuilder()); }
Connection str_to_astconnection(std::string const& text) { return from_ascii<Connection>(&str_to_astconnection, text); }

// When clauses have no diagnostic of their own.
WhenClause str_to_whenclause(std::u16string const& text, ASTBuilder const& builder) {
  return first_piece<diag::InvalidConnectionSyntax>(wrapper::events, text, builder, &first_when_clause);
}
WhenClause str_to_whenclause(std::u16string const& text) { return str_to_whenclause(text, ASTBuilder()); }
WhenClause str_to_whenclause(std::string const& text) { return from_ascii<WhenClause>(&str_to_whenclause, text); }

IdListValuePair str_to_IdListValuePair(std::u16string const& ids, std::u16string const& value,
                                       ASTBuilder const& builder) {
  std::u16string const declaration = ids + u"=" + value;
  ModelFile const file = build_snippet(wrapper::parameters, declaration, builder, qdf::FileName(), let_pass);
  return id_list_value(required<diag::InvalidExpressionSyntax>(first_declaration(sections_of(file)), declaration));
}
IdListValuePair str_to_IdListValuePair(std::string const& ids, std::string const& value, ASTBuilder const& builder) {
  return from_ascii<IdListValuePair>(&str_to_IdListValuePair, ids, value, builder);
}
IdListValuePair str_to_IdListValuePair(std::u16string const& ids, std::u16string const& value) {
  return str_to_IdListValuePair(ids, value, ASTBuilder());
}
IdListValuePair str_to_IdListValuePair(std::string const& ids, std::string const& value) {
  return from_ascii<IdListValuePair>(&str_to_IdListValuePair, ids, value);
}

IdentValuePair str_to_ivpair(std::u16string const& text) {
  return required<diag::InvalidAnnotationSyntax>(first_of(annotations_block_from_string(text).classAnnotations()),
                                                 text);
}
IdentValuePair str_to_ivpair(std::string const& text) { return from_ascii<IdentValuePair>(&str_to_ivpair, text); }

MemberAnnotation str_to_annotation(std::u16string const& text) {
  return required<diag::InvalidAnnotationSyntax>(first_of(annotations_block_from_string(text).annotations()), text);
}
MemberAnnotation str_to_annotation(std::string const& text) {
  return from_ascii<MemberAnnotation>(&str_to_annotation, text);
}

}  // namespace veltrix::compiler::core
