#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <veltrix/compiler/core/parser/parse/LexToken.hpp>
#include <veltrix/compiler/core/parser/parse/State.hpp>
#include <veltrix/compiler/core/parser/parse/detail/CharClass.hpp>

// What one token does to the scanner state. The scanner applies it to each
// token as the token is handed out, and decides the next ambiguous case from
// the result; inline because it runs once per token.
namespace veltrix::compiler::core::detail {

// The status word kept beside the state: 0 nothing yet, 1 a statement began,
// 2 a statement began and only plain code tokens followed, 3 a token that
// makes the text more than plain code (a definition, an error marker).
enum ScanStatus : int { NOTHING_YET = 0, STMT_BEGUN = 1, PLAIN_CODE = 2, NOT_PLAIN = 3 };

namespace state_update_detail {

inline void clear_brackets(State& s) {
  s.parenDepth = 0;
  s.stk = 0;
}

// The state after a statement: in a model the next token continues a
// declaration or equation list, so an operand is expected.
inline void statement_end(State& s) { s.lState = s.cState == State::IN_MODEL ? State::SAW_OPER : State::BEGIN_STMT; }

inline bool operand_ended(State::LState l) { return l == State::SAW_INDXNM || l == State::SAW_EXPR; }

inline void push_bracket(State& s, std::uint32_t bit) {
  if (s.parenDepth < 32) {
    s.stk = (s.stk << 1) | bit;
    ++s.parenDepth;
  }
}

// True when a bracket was open.
inline bool pop_bracket(State& s) {
  if (s.parenDepth == 0) {
    return false;
  }
  s.stk >>= 1;
  --s.parenDepth;
  return true;
}

// What a kind does to the line flags, the kind of text and the status word,
// whatever else it does.
struct KindTraits {
  std::uint8_t setFlags = 0;                   // flags the kind sets...
  std::uint8_t clearFlags = State::CONTINUED;  // ...and clears, besides begin
  bool keepsBeginning = false;                 // the text still counts as at its beginning
  // NOT_PLAIN sets the status, PLAIN_CODE turns a begun statement plain,
  // NOTHING_YET leaves the status as it is.
  ScanStatus status = PLAIN_CODE;
};

inline constexpr std::array<KindTraits, kind_count> kind_traits = [] {
  std::array<KindTraits, kind_count> traits{};
  for (Kind k : {EOL, IEOL}) {
    traits[k].setFlags = State::BEGIN;
  }
  for (Kind k : {SEOL, CEOL}) {
    traits[k].setFlags = State::BEGIN | State::CONTINUED;
    traits[k].clearFlags = 0;
  }
  for (Kind k : {COMMENT, DOTDOTDOT}) {
    traits[k].clearFlags = 0;
  }
  for (Kind k : {BLKSTART, BLKCOM, BLKEND}) {
    traits[k].setFlags = State::BEGIN;
    traits[k].clearFlags = 0;
  }
  // Only blank lines, comments and continuations keep a text at its
  // beginning, so that a model may follow them.
  for (Kind k : {EOL, CEOL, IEOL, COMMENT, BLKSTART, BLKCOM, BLKEND, DOTDOTDOT, WHITE}) {
    traits[k].keepsBeginning = true;
  }
  // Line ends, comments, the continuation and white space leave the status.
  for (std::size_t k = EOL; k <= DOTDOTDOT; ++k) {
    traits[k].status = NOTHING_YET;
  }
  traits[WHITE].status = NOTHING_YET;
  // Definitions and error markers make a text more than plain code.
  for (Kind k : {FUNCTION, NESTED, DDOMAIN, COMPONENT, DOLLAR, BACKQUOTE, DOUBLEQUOTE, SHARP, DEEP_NEST, DEEP_STMT,
                 SEMERR, EOLERR, UNTERM, UNTERM_STRING_LITERAL, DEEP_PAREN, FP_ERR, RES_ERR, DEEP_COM}) {
    traits[k].status = NOT_PLAIN;
  }
  return traits;
}();

// Outside models and brackets, an operand, a gap and the start of another
// operand cannot be one expression: a statement begins at the second.
inline void command_look_ahead(State& s, char16_t const* text, std::size_t end, std::size_t position) {
  if (!operand_ended(s.lState) || s.parenDepth != 0 || s.has(State::LIST) || s.cState == State::IN_MODEL ||
      position >= end) {
    return;
  }
  char16_t const c = text[position];
  switch (char_class(c)) {
    case CharClass::Letter:
    case CharClass::Digit:
    case CharClass::LBracket:
    case CharClass::Tilde:
    case CharClass::Quote:
    case CharClass::DoubleQuote:
      s.lState = State::BEGIN_STMT;
      return;
    case CharClass::Dot:
      if (position + 1 < end && char_class(text[position + 1]) == CharClass::Digit) {
        s.lState = State::BEGIN_STMT;
      }
      return;
    default:
      return;
  }
}

}  // namespace state_update_detail

// Applies one token to the state and the status word. `text` up to `end`
// is the scanned text and `position` the scan position, which a few kinds
// look at.
inline void update_state(State& s, int& status, LexToken token, char16_t const* text, std::size_t end,
                         std::size_t position) {
  using namespace state_update_detail;
  Kind const kind = token.kind;
  KindTraits const& traits = kind_traits[kind];

  // Line flags and status, and the parameter list or name after "@".
  if (s.lState == State::BEGIN_STMT && status == NOTHING_YET) {
    status = STMT_BEGUN;
  }
  s.flags = static_cast<std::uint8_t>((s.flags & ~(State::BEGIN | traits.clearFlags)) | traits.setFlags);
  if (s.lState == State::SAW_AT) {
    if (kind == ID || kind == EEND) {
      s.lState = State::SAW_OPER;
    } else if (kind == LP) {
      s.set(State::ANON_PARAMS);
      s.lState = State::SAW_OPER;
    }
  }
  // DDOMAIN and COMPONENT go on to IN_MODEL below.
  if (s.cState == State::AT_BEGINNING && !traits.keepsBeginning) {
    s.cState = State::IN_FILE;
  }
  if (traits.status == NOT_PLAIN) {
    status = NOT_PLAIN;
  } else if (traits.status == PLAIN_CODE && status == STMT_BEGUN) {
    status = PLAIN_CODE;
  }

  switch (kind) {
    case FUNCTION:
      clear_brackets(s);
      if (s.cState == State::IN_MODEL) {
        s.indent = s.inFun = 3;
        s.cState = State::IN_METHOD;
      } else {
        s.indent = s.inFun = 1;
      }
      s.lState = State::SAW_OPER;
      break;
    case NESTED:
      clear_brackets(s);
      if (s.indent < 7) {
        s.indent = s.inFun = static_cast<std::uint8_t>(s.indent + 1);
      }
      if (s.cState == State::IN_MODEL) {
        s.cState = State::IN_METHOD;
        s.indent = 3;
      }
      s.set(State::ENDS);
      s.lState = State::SAW_OPER;
      break;
    case IF:
    case SWITCH:
    case WHILE:
    case FOR:
    case WHEN:
    case MODECHART:
    case MODES:
    case MODE:
    case TRANSITIONS:
    case INITIAL:
    case BRANCHES:
    case CONNECTIONS:
    case EQUATIONS:
    case EQUATION:
    case PARAMETERS:
    case VARIABLES:
    case NODES:
    case INPUTS:
    case OUTPUTS:
    case COMPONENTS:
    case DEFINITIONS:
    case MODECHARTS:
    case THROUGHS:
    case ANNOTATIONS:
      clear_brackets(s);
      ++s.indent;
      s.lState = State::SAW_OPER;
      break;
    case TRY:
      clear_brackets(s);
      ++s.indent;
      s.lState = State::BEGIN_STMT;
      break;
    case END:
      clear_brackets(s);
      if (s.indent > 0) {
        --s.indent;
      }
      if (s.cState == State::IN_METHOD && s.indent == 2) {
        s.cState = State::IN_MODEL;
        s.lState = State::SAW_OPER;
      } else if (s.cState == State::IN_MODEL && s.indent == 0) {
        s.cState = State::IN_FILE;
        s.inFun = 0;
        s.lState = State::BEGIN_STMT;
      } else {
        if (s.indent < s.inFun) {
          s.set(State::ENDS);
          --s.inFun;
        }
        s.lState = State::BEGIN_STMT;
      }
      break;
    case ELSE:
    case BREAK:
    case RETURN:
    case CATCH:
    case CONTINUE:
    case OTHERWISE:
      clear_brackets(s);
      s.lState = State::BEGIN_STMT;
      break;
    case ELSEIF:
    case ELSEWHEN:
    case CASE:
      clear_brackets(s);
      s.lState = State::SAW_OPER;
      break;
    case GLOBAL:
    case PERSISTENT:
      clear_brackets(s);
      s.set(State::LIST);
      s.lState = State::SAW_OPER;
      break;
    case DDOMAIN:
    case COMPONENT:
      s.indent = 1;
      s.cState = State::IN_MODEL;
      s.set(State::ENDS);
      s.lState = State::SAW_OPER;
      break;
    case ID:
    case EEND:
      switch (s.lState) {
        case State::BEGIN_STMT:
        case State::SAW_OPER:
        case State::SAW_EQUALS:
        case State::NORES:
          s.lState = State::SAW_INDXNM;
          break;
        default:
          break;
      }
      break;
    case INT:
    case FLOAT:
    case STRING:
    case STRING_LITERAL:
    case TRANS:
    case DOTTRANS:
    case DOLLAR:
    case BACKQUOTE:
    case DOUBLEQUOTE:
    case SHARP:
    case UNTERM:
    case UNTERM_STRING_LITERAL:
    case BADCHAR:
    case FP_ERR:
    case RES_ERR:
      s.lState = State::SAW_EXPR;
      break;
    case BANG:
      s.lState = State::BEGIN_STMT;
      break;
    case SEMI:
      if (s.parenDepth == 0) {
        s.stk = 0;
        statement_end(s);
      } else if ((s.stk & 1) == 0) {
        s.clear(State::LIST);
        clear_brackets(s);
        statement_end(s);
      } else {
        s.lState = State::SAW_OPER;
      }
      break;
    case COMMA:
      if (s.parenDepth == 0) {
        s.stk = 0;
        statement_end(s);
      } else {
        s.lState = State::SAW_OPER;
      }
      s.clear(State::LIST);
      break;
    case LP:
      push_bracket(s, 0);
      s.lState = State::SAW_OPER;
      break;
    case LB:
      push_bracket(s, 1);
      s.lState = State::SAW_OPER;
      break;
    case LC:
      // A brace right after a name indexes; elsewhere it builds a cell array.
      push_bracket(s, s.lState == State::SAW_INDXNM ? 0 : 1);
      s.lState = State::SAW_OPER;
      break;
    case RP:
      pop_bracket(s);
      if (s.has(State::ANON_PARAMS)) {
        s.clear(State::ANON_PARAMS);
        s.lState = State::SAW_OPER;
      } else {
        s.lState = State::SAW_INDXNM;
      }
      break;
    case RB:
      pop_bracket(s);
      if (s.listState != State::NO_LS && s.parenDepth == 0) {
        s.lState = State::DUAL_ARG;
        s.listState = State::V_LS;
      } else {
        s.lState = State::SAW_EXPR;
      }
      break;
    case RC:
      pop_bracket(s);
      s.lState = State::SAW_INDXNM;
      break;
    case NOT:
    case PLUS:
    case MINUS:
    case MUL:
    case DIV:
    case LDIV:
    case EXP:
    case COLON:
    case DOTMUL:
    case DOTDIV:
    case DOTLDIV:
    case DOTEXP:
    case AND:
    case OR:
    case ANDAND:
    case OROR:
    case LT:
    case GT:
    case LE:
    case GE:
    case EQ:
    case NE:
    case CNE:
      s.lState = State::SAW_OPER;
      break;
    case AT:
      if (operand_ended(s.lState)) {
        s.set(State::LIST);
      } else {
        s.lState = State::SAW_AT;
      }
      break;
    case DOT:
      s.lState = State::NORES;
      break;
    case EQUALS:
    case COLONEQUALS:
      s.lState = State::SAW_EQUALS;
      s.clear(State::LIST);
      break;
    case EOL:
    case IEOL:
      s.clear(State::LIST);
      clear_brackets(s);
      statement_end(s);
      break;
    case SEOL:
      s.clear(State::LIST);
      s.lState = State::SAW_OPER;
      break;
    case CEOL:
      s.set(State::CONTINUED);
      break;
    case COMMENT:
    case CPAD:
    case PRAGMA:
    case DOTDOTDOT:
    case WHITE:
      command_look_ahead(s, text, end, position);
      break;
    case BLKSTART:
      if (s.comDepth < 7) {
        ++s.comDepth;
      }
      break;
    case BLKEND:
      if (s.comDepth > 0) {
        --s.comDepth;
      }
      break;
    case DEEP_NEST:
    case DEEP_STMT:
    case DEEP_PAREN:
    case DEEP_COM:
      s.clear(State::LIST);
      clear_brackets(s);
      s.lState = State::SAW_OPER;
      break;
    case SEMERR:
    case EOLERR:
      s.clear(State::LIST);
      clear_brackets(s);
      s.lState = State::BEGIN_STMT;
      break;
    default:
      // EMPTY, LET, IN, ENTRY, CONNECT, EVENTS, INTERMEDIATES, DER, TIME,
      // ASSERT_, PRE, IMPORT_, DUAL, QUEST, ARROW, BLKCOM, DOTDOT
      break;
  }
}

}  // namespace veltrix::compiler::core::detail
