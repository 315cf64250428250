#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// The categories of scanner kinds, as X(name) rows in value order from 0.
#define VELTRIX_CORE_KIND_CATEGORIES(X) \
  X(KEYWORDS)                           \
  X(OPERATORS)                          \
  X(STRINGS)                            \
  X(NUMERIC)                            \
  X(ERRORS)                             \
  X(UNTERMINATED_STRINGS)               \
  X(SYSTEM_COMMAND)                     \
  X(PLAIN)                              \
  X(COMMENTS)

struct KindCategory {
#define VELTRIX_CORE_ENUMERATOR(name) name,
  enum Value : std::int32_t { VELTRIX_CORE_KIND_CATEGORIES(VELTRIX_CORE_ENUMERATOR) };
#undef VELTRIX_CORE_ENUMERATOR

  KindCategory() = delete;
};

// Everything the scanner can return, as X(name, image, category, flags) rows
// in value order from 0. The image is the kind's one fixed text (u"" when it
// has none); the category is a KindCategory enumerator; the flags are the
// set bits by name (IMPLICIT_EOL, MODIFIES_WS, STMT_START, STMT_END,
// BRACKET_SKIP, joined by "|"), or NO_FLAGS. Names, images, the reserved
// words and the token conversion are all derived from this one list.
#define VELTRIX_CORE_KINDS(X)                                       \
  X(EMPTY, u"", PLAIN, NO_FLAGS)                                    \
  /* 1 to 52: the reserved words */                                 \
  X(FUNCTION, u"function", KEYWORDS, STMT_START)                    \
  X(NESTED, u"function", KEYWORDS, STMT_START)                      \
  X(IF, u"if", KEYWORDS, STMT_START)                                \
  X(SWITCH, u"switch", KEYWORDS, STMT_START)                        \
  X(TRY, u"try", KEYWORDS, STMT_START)                              \
  X(WHILE, u"while", KEYWORDS, STMT_START)                          \
  X(FOR, u"for", KEYWORDS, STMT_START)                              \
  X(END, u"end", KEYWORDS, STMT_END)                                \
  X(ELSE, u"else", KEYWORDS, STMT_START | STMT_END)                 \
  X(ELSEIF, u"elseif", KEYWORDS, STMT_START | STMT_END)             \
  X(BREAK, u"break", KEYWORDS, NO_FLAGS)                            \
  X(RETURN, u"return", KEYWORDS, NO_FLAGS)                          \
  X(WHEN, u"when", KEYWORDS, STMT_START)                            \
  X(ELSEWHEN, u"elsewhen", KEYWORDS, STMT_START | STMT_END)         \
  X(LET, u"let", KEYWORDS, STMT_START)                              \
  X(IN, u"in", KEYWORDS, STMT_START | STMT_END)                     \
  X(GLOBAL, u"global", KEYWORDS, NO_FLAGS)                          \
  X(PERSISTENT, u"persistent", KEYWORDS, NO_FLAGS)                  \
  X(CATCH, u"catch", KEYWORDS, STMT_START | STMT_END)               \
  X(CONTINUE, u"continue", KEYWORDS, NO_FLAGS)                      \
  X(CASE, u"case", KEYWORDS, STMT_START | STMT_END)                 \
  X(OTHERWISE, u"otherwise", KEYWORDS, STMT_START | STMT_END)       \
  X(DDOMAIN, u"domain", KEYWORDS, STMT_START)                       \
  X(COMPONENT, u"component", KEYWORDS, STMT_START)                  \
  X(PARAMETERS, u"parameters", KEYWORDS, STMT_START)                \
  X(VARIABLES, u"variables", KEYWORDS, STMT_START)                  \
  X(NODES, u"nodes", KEYWORDS, STMT_START)                          \
  X(INPUTS, u"inputs", KEYWORDS, STMT_START)                        \
  X(OUTPUTS, u"outputs", KEYWORDS, STMT_START)                      \
  X(COMPONENTS, u"components", KEYWORDS, STMT_START)                \
  X(DEFINITIONS, u"definitions", KEYWORDS, STMT_START)              \
  X(MODECHARTS, u"modecharts", KEYWORDS, STMT_START)                \
  X(MODECHART, u"modechart", KEYWORDS, STMT_START)                  \
  X(MODES, u"modes", KEYWORDS, STMT_START)                          \
  X(MODE, u"mode", KEYWORDS, STMT_START)                            \
  X(ENTRY, u"entry", KEYWORDS, STMT_START)                          \
  X(TRANSITIONS, u"transitions", KEYWORDS, STMT_START)              \
  X(INITIAL, u"initial", KEYWORDS, STMT_START)                      \
  X(THROUGHS, u"throughs", KEYWORDS, STMT_START)                    \
  X(BRANCHES, u"branches", KEYWORDS, STMT_START)                    \
  X(CONNECTIONS, u"connections", KEYWORDS, STMT_START)              \
  X(CONNECT, u"connect", KEYWORDS, NO_FLAGS)                        \
  X(EQUATIONS, u"equations", KEYWORDS, STMT_START)                  \
  X(EQUATION, u"equation", KEYWORDS, STMT_START)                    \
  X(EVENTS, u"events", KEYWORDS, STMT_START)                        \
  X(ANNOTATIONS, u"annotations", KEYWORDS, STMT_START)              \
  X(INTERMEDIATES, u"intermediates", KEYWORDS, STMT_START)          \
  X(DER, u"der", KEYWORDS, NO_FLAGS)                                \
  X(TIME, u"time", KEYWORDS, NO_FLAGS)                              \
  X(ASSERT_, u"assert", KEYWORDS, NO_FLAGS)                         \
  X(PRE, u"pre", KEYWORDS, NO_FLAGS)                                \
  X(IMPORT_, u"import", KEYWORDS, NO_FLAGS)                         \
  /* 53 to 60: the kinds that carry a text of their own */          \
  X(ID, u"", PLAIN, NO_FLAGS)                                       \
  X(EEND, u"", PLAIN, NO_FLAGS)                                     \
  X(INT, u"", NUMERIC, NO_FLAGS)                                    \
  X(FLOAT, u"", NUMERIC, NO_FLAGS)                                  \
  X(STRING, u"", STRINGS, BRACKET_SKIP)                             \
  X(STRING_LITERAL, u"", STRINGS, BRACKET_SKIP)                     \
  X(DUAL, u"", PLAIN, BRACKET_SKIP)                                 \
  X(BANG, u"!", SYSTEM_COMMAND, NO_FLAGS)                           \
  /* 61 to 103: punctuation and operators */                        \
  X(QUEST, u"?", ERRORS, NO_FLAGS)                                  \
  X(SEMI, u";", OPERATORS, NO_FLAGS)                                \
  X(COMMA, u",", OPERATORS, NO_FLAGS)                               \
  X(LP, u"(", OPERATORS, NO_FLAGS)                                  \
  X(RP, u")", OPERATORS, NO_FLAGS)                                  \
  X(LB, u"[", OPERATORS, NO_FLAGS)                                  \
  X(RB, u"]", OPERATORS, NO_FLAGS)                                  \
  X(LC, u"{", OPERATORS, NO_FLAGS)                                  \
  X(RC, u"}", OPERATORS, NO_FLAGS)                                  \
  X(TRANS, u"'", OPERATORS, NO_FLAGS)                               \
  X(DOTTRANS, u".'", OPERATORS, NO_FLAGS)                           \
  X(NOT, u"~", OPERATORS, NO_FLAGS)                                 \
  X(AT, u"@", OPERATORS, NO_FLAGS)                                  \
  X(DOLLAR, u"$", ERRORS, NO_FLAGS)                                 \
  X(BACKQUOTE, u"`", ERRORS, NO_FLAGS)                              \
  X(DOUBLEQUOTE, u"\"", ERRORS, NO_FLAGS)                           \
  X(SHARP, u"#", ERRORS, NO_FLAGS)                                  \
  X(PLUS, u"+", OPERATORS, NO_FLAGS)                                \
  X(MINUS, u"-", OPERATORS, NO_FLAGS)                               \
  X(MUL, u"*", OPERATORS, NO_FLAGS)                                 \
  X(DIV, u"/", OPERATORS, NO_FLAGS)                                 \
  X(LDIV, u"\\", OPERATORS, NO_FLAGS)                               \
  X(EXP, u"^", OPERATORS, NO_FLAGS)                                 \
  X(COLON, u":", OPERATORS, NO_FLAGS)                               \
  X(DOT, u".", OPERATORS, NO_FLAGS)                                 \
  X(DOTMUL, u".*", OPERATORS, NO_FLAGS)                             \
  X(DOTDIV, u"./", OPERATORS, NO_FLAGS)                             \
  X(DOTLDIV, u".\\", OPERATORS, NO_FLAGS)                           \
  X(DOTEXP, u".^", OPERATORS, NO_FLAGS)                             \
  X(AND, u"&", OPERATORS, NO_FLAGS)                                 \
  X(OR, u"|", OPERATORS, NO_FLAGS)                                  \
  X(ANDAND, u"&&", OPERATORS, NO_FLAGS)                             \
  X(OROR, u"||", OPERATORS, NO_FLAGS)                               \
  X(LT, u"<", OPERATORS, NO_FLAGS)                                  \
  X(GT, u">", OPERATORS, NO_FLAGS)                                  \
  X(LE, u"<=", OPERATORS, NO_FLAGS)                                 \
  X(GE, u">=", OPERATORS, NO_FLAGS)                                 \
  X(EQ, u"==", OPERATORS, NO_FLAGS)                                 \
  X(NE, u"~=", OPERATORS, NO_FLAGS)                                 \
  X(EQUALS, u"=", OPERATORS, NO_FLAGS)                              \
  X(COLONEQUALS, u":=", OPERATORS, NO_FLAGS)                        \
  X(CNE, u"", PLAIN, NO_FLAGS)                                      \
  X(ARROW, u"->", PLAIN, NO_FLAGS)                                  \
  /* 104 to 107: line ends */                                       \
  X(EOL, u"", PLAIN, MODIFIES_WS)                                   \
  X(SEOL, u"", PLAIN, IMPLICIT_EOL | MODIFIES_WS)                   \
  X(CEOL, u"", PLAIN, IMPLICIT_EOL | MODIFIES_WS)                   \
  X(IEOL, u"", PLAIN, IMPLICIT_EOL | MODIFIES_WS)                   \
  /* 108 to 113: comments */                                        \
  X(COMMENT, u"", COMMENTS, BRACKET_SKIP)                           \
  X(BLKSTART, u"", COMMENTS, MODIFIES_WS | BRACKET_SKIP)            \
  X(BLKCOM, u"", COMMENTS, BRACKET_SKIP)                            \
  X(BLKEND, u"", COMMENTS, MODIFIES_WS | BRACKET_SKIP)              \
  X(CPAD, u"%%", COMMENTS, MODIFIES_WS | BRACKET_SKIP)              \
  X(PRAGMA, u"%#", COMMENTS, BRACKET_SKIP)                          \
  /* 114 to 127: continuations, white space and error markers */    \
  X(DOTDOTDOT, u"...", KEYWORDS, NO_FLAGS)                          \
  X(DOTDOT, u"..", KEYWORDS, NO_FLAGS)                              \
  X(DEEP_NEST, u"", PLAIN, NO_FLAGS)                                \
  X(DEEP_STMT, u"", PLAIN, NO_FLAGS)                                \
  X(WHITE, u"", PLAIN, MODIFIES_WS)                                 \
  X(SEMERR, u"", ERRORS, NO_FLAGS)                                  \
  X(EOLERR, u"", ERRORS, NO_FLAGS)                                  \
  X(UNTERM, u"", UNTERMINATED_STRINGS, BRACKET_SKIP)                \
  X(UNTERM_STRING_LITERAL, u"", UNTERMINATED_STRINGS, BRACKET_SKIP) \
  X(BADCHAR, u"", ERRORS, NO_FLAGS)                                 \
  X(DEEP_PAREN, u"", ERRORS, NO_FLAGS)                              \
  X(FP_ERR, u"", ERRORS, NO_FLAGS)                                  \
  X(RES_ERR, u"", ERRORS, NO_FLAGS)                                 \
  X(DEEP_COM, u"", ERRORS, NO_FLAGS)

#define VELTRIX_CORE_ENUMERATOR(name, image, category, flags) name,
enum Kind : std::uint32_t { VELTRIX_CORE_KINDS(VELTRIX_CORE_ENUMERATOR) };
#undef VELTRIX_CORE_ENUMERATOR

#define VELTRIX_CORE_ONE(name, image, category, flags) +1
inline constexpr std::size_t kind_count = 0 VELTRIX_CORE_KINDS(VELTRIX_CORE_ONE);
#undef VELTRIX_CORE_ONE
static_assert(kind_count == 128 && DEEP_COM == 127);
static_assert(IMPORT_ == 52 && ID == 53 && EOL == 104 && DOTDOTDOT == 114);

// What reserved_word answers for a text that spells no reserved word.
inline constexpr Kind no_kind = static_cast<Kind>(~std::uint32_t{0});

// The argument of every Kind function must be a kind below kind_count, that of
// kind_category_name one of the nine categories.
VELTRIX_CORE_API char16_t const* kind_name(Kind kind);
VELTRIX_CORE_API char16_t const* kind_uname(Kind kind);
VELTRIX_CORE_API char16_t const* kind_image(Kind kind);
VELTRIX_CORE_API KindCategory::Value kind_category(Kind kind);
VELTRIX_CORE_API char16_t const* kind_category_name(KindCategory::Value category);

VELTRIX_CORE_API bool is_implicit_eol(Kind kind);
VELTRIX_CORE_API bool can_modify_whitespace(Kind kind);
VELTRIX_CORE_API bool is_statement_start(Kind kind);
VELTRIX_CORE_API bool is_statement_end(Kind kind);
VELTRIX_CORE_API bool is_bracket_skip(Kind kind);

VELTRIX_CORE_API bool is_reserved_word(Kind kind);
// The kind of the reserved word spelled by exactly `length` characters of
// `text` (case matters), or no_kind.
VELTRIX_CORE_API Kind reserved_word(char16_t const* text, std::size_t length);
// The reserved words in kind order; "function" twice, for FUNCTION and NESTED.
VELTRIX_CORE_API std::vector<std::u16string> reserved_words();

}  // namespace veltrix::compiler::core
