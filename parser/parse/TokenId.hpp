/*
 * Numbers the parser's tokens and declares the functions that classify them. The one row list
 * feeds both the enumeration here and the name table in TokenId.cpp, so a change to a row reaches
 * both. TokenId.cpp asserts at compile time that there are 129 rows running from 258 to 386
 * without a gap, so adding a token means changing that assertion too. A scanner Kind becomes a
 * Value through convert; the other functions then depend on the Value alone and keep no state.
 */
#pragma once

#include <cstdint>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/MemberType.hpp>
#include <veltrix/compiler/core/parser/ast/ModelType.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>

namespace veltrix::compiler::core {

// The lexical tokens the parser consumes, as X(name, code) rows in code
// order; the codes are the parser's external token numbers, so each keeps
// its number and its name.
#define VELTRIX_CORE_TOKEN_IDS(X) \
  X(FILE_LINE_COLUMN, 258)        \
  X(EOI, 259)                     \
  X(SOI, 260)                     \
  X(EMPTYTOKEN, 261)              \
  X(PLUS, 262)                    \
  X(MINUS, 263)                   \
  X(MUL, 264)                     \
  X(DOTMUL, 265)                  \
  X(DIV, 266)                     \
  X(DOTDIV, 267)                  \
  X(LDIV, 268)                    \
  X(DOTLDIV, 269)                 \
  X(EXP, 270)                     \
  X(DOTEXP, 271)                  \
  X(TRANS, 272)                   \
  X(DOTTRANS, 273)                \
  X(LT, 274)                      \
  X(LE, 275)                      \
  X(GT, 276)                      \
  X(GE, 277)                      \
  X(EQ, 278)                      \
  X(NE, 279)                      \
  X(CNE, 280)                     \
  X(AND, 281)                     \
  X(ANDAND, 282)                  \
  X(OR, 283)                      \
  X(OROR, 284)                    \
  X(NOT, 285)                     \
  X(LB, 286)                      \
  X(RB, 287)                      \
  X(LP, 288)                      \
  X(RP, 289)                      \
  X(LC, 290)                      \
  X(RC, 291)                      \
  X(EQUALS, 292)                  \
  X(COLONEQUALS, 293)             \
  X(DOT, 294)                     \
  X(COMMA, 295)                   \
  X(SEMI, 296)                    \
  X(COLON, 297)                   \
  X(AT, 298)                      \
  X(BANG, 299)                    \
  X(ARROW, 300)                   \
  X(ID, 301)                      \
  X(NUMBER, 302)                  \
  X(STRING, 303)                  \
  X(STRING_LITERAL, 304)          \
  X(QUEST, 305)                   \
  X(BREAK, 306)                   \
  X(CASE, 307)                    \
  X(CATCH, 308)                   \
  X(ELSE, 309)                    \
  X(ELSEIF, 310)                  \
  X(ELSEWHEN, 311)                \
  X(END, 312)                     \
  X(FOR, 313)                     \
  X(FUNCTION_TOKEN, 314)          \
  X(GLOBAL, 315)                  \
  X(IF, 316)                      \
  X(WHEN, 317)                    \
  X(OTHERWISE, 318)               \
  X(PERSISTENT, 319)              \
  X(RETURN, 320)                  \
  X(SWITCH, 321)                  \
  X(TRY, 322)                     \
  X(WHILE, 323)                   \
  X(LET, 324)                     \
  X(IN, 325)                      \
  X(DDOMAIN, 326)                 \
  X(COMPONENT, 327)               \
  X(PARAMETERS, 328)              \
  X(VARIABLES, 329)               \
  X(NODES, 330)                   \
  X(INPUTS, 331)                  \
  X(OUTPUTS, 332)                 \
  X(COMPONENTS, 333)              \
  X(INTERMEDIATES, 334)           \
  X(ANNOTATIONS, 335)             \
  X(DEFINITIONS, 336)             \
  X(MODECHARTS, 337)              \
  X(MODECHART, 338)               \
  X(MODES, 339)                   \
  X(MODE, 340)                    \
  X(ENTRY, 341)                   \
  X(TRANSITIONS, 342)             \
  X(INITIAL, 343)                 \
  X(THROUGHS, 344)                \
  X(BRANCHES, 345)                \
  X(CONNECTIONS, 346)             \
  X(CONNECT, 347)                 \
  X(EQUATIONS, 348)               \
  X(EQUATION, 349)                \
  X(EVENTS, 350)                  \
  X(DER, 351)                     \
  X(TIME, 352)                    \
  X(CONTINUE, 353)                \
  X(EEND, 354)                    \
  X(NESTED, 355)                  \
  X(EOL, 356)                     \
  X(COMMENT, 357)                 \
  X(DOTDOTDOT, 358)               \
  X(BLOCK_COMMENT, 359)           \
  X(CODEPAD_COMMENT, 360)         \
  X(MARKUP_COMMENT, 361)          \
  X(NBOK_COMMENT, 362)            \
  X(DUAL, 363)                    \
  X(BAD_NUMBER, 364)              \
  X(UNTERM, 365)                  \
  X(UNTERM_STRING_LITERAL, 366)   \
  X(INCOMPLETE_COMMENT, 367)      \
  X(BAD_CHAR, 368)                \
  X(BAD_DOTDOTDOT, 369)           \
  X(INTERNAL_ERROR, 370)          \
  X(DEEP_PAREN, 371)              \
  X(WHITE, 372)                   \
  X(EOLERR, 373)                  \
  X(SEMERR, 374)                  \
  X(NEGERR, 375)                  \
  X(DEEP_NEST, 376)               \
  X(DEEP_STMT, 377)               \
  X(DEEP_COM, 378)                \
  X(IMPORT_, 379)                 \
  X(STMTDO, 380)                  \
  X(EXPDO, 381)                   \
  X(ARRDO, 382)                   \
  X(OLDFUN, 383)                  \
  X(INVISIBLECOMMA, 384)          \
  X(ASSERT_, 385)                 \
  X(VALUE, 386)

// Serves as a scope for the enumeration and its static functions, with the default constructor
// deleted. The enumeration is unscoped, so a code is written TokenId::ID, not TokenId::Value::ID.
struct VELTRIX_CORE_API TokenId {
// Turns a row such as X(PLUS, 262) into "PLUS = 262,". The comma left after the last row is
// allowed in an enumeration.
#define VELTRIX_CORE_ENUMERATOR(name, code) name = code,
  // The fixed underlying type lets a Value hold any 32-bit number, including one that no row
  // names. Such a number can therefore be cast to Value and passed to the functions below, which
  // answer it with null, false or none.
  enum Value : std::int32_t { VELTRIX_CORE_TOKEN_IDS(VELTRIX_CORE_ENUMERATOR) };
#undef VELTRIX_CORE_ENUMERATOR

  // The value's name, or null for a value outside FILE_LINE_COLUMN to VALUE.
  static char16_t const* toString(Value code);
  // The token code of a scanner kind; kinds without a code of their own,
  // and values outside the kinds, give INTERNAL_ERROR.
  static Value convert(Kind kind);
  // True when the kind that converts to the code is a reserved word; where several kinds share a
  // code, the highest kind decides. A code outside FILE_LINE_COLUMN to VALUE gives false.
  // Token::storeText builds on this answer, so a code that becomes reserved also starts to keep
  // its text.
  static bool isReservedKeyword(Value code);
  // DDOMAIN and COMPONENT give their model type, every other code none.
  static ModelType::Value modelType(Value code);
  // A section keyword gives the member type it declares, every other code
  // none. The member-type table holds each keyword beside its type and is
  // checked against this at compile time.
  static constexpr MemberType::Value memberType(Value code) {
    // Each case names both sides, so the result does not depend on how MemberType numbers its
    // values. The switch has to stay a constant expression for the compile-time check of the
    // member-type table.
    switch (code) {
      case PARAMETERS:
        return MemberType::PARAMETER;
      case VARIABLES:
        return MemberType::VARIABLE;
      case NODES:
        return MemberType::NODE;
      case INPUTS:
        return MemberType::INPUT;
      case OUTPUTS:
        return MemberType::OUTPUT;
      // Only the plural section keyword (333) belongs here. The singular COMPONENT (327) opens a
      // model and falls to the default; modelType is the function that answers it.
      case COMPONENTS:
        return MemberType::COMPONENT;
      case INTERMEDIATES:
        return MemberType::INTERMEDIATE;
      // As with components, the singular MODECHART (338) gives none.
      case MODECHARTS:
        return MemberType::MODECHART;
      case THROUGHS:
        return MemberType::THROUGH;
      // BRANCHES, CONNECTIONS, EQUATIONS and EVENTS end up here as well, so none does not mean
      // that the code is no keyword. Numbers outside the enumeration also give none.
      default:
        return MemberType::none;
    }
  }

  TokenId() = delete;
};

}  // namespace veltrix::compiler::core
