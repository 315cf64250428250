#pragma once

#include <cstddef>
#include <cstdint>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// What the scanner carries from token to token. It decides the ambiguous
// cases of the language: a quote as transpose or character vector, "end" as
// block end or index, a blank in square brackets as element separator,
// "function" as a new or a nested function, line ends inside brackets.
//
// A default State is the state at the start of a text.
struct VELTRIX_CORE_API State {
  // What kind of text the scanner is in.
  enum CState : std::uint8_t {
    AT_BEGINNING,  // only white space, line ends, continuations and plain or block comments so far
    IN_FILE,
    IN_MODEL,   // after "component" or "domain"
    IN_METHOD,  // a function inside a model
  };

  // What the last significant token allows next.
  enum LState : std::uint8_t {
    BEGIN_STMT,  // a statement begins
    DUAL_ARG,    // command-syntax words follow
    SAW_INDXNM,  // after a name or ")": an operand that can be indexed
    SAW_EXPR,    // after a literal or "]"
    SAW_OPER,    // after an operator or keyword: an operand is expected
    SAW_AT,      // after "@"
    SAW_EQUALS,  // after "=" or ":="
    NORES,       // after ".": the next word is a field name, not a keyword
  };

  // Command-word lists; only a caller's setState makes these non-zero.
  enum ListState : std::uint8_t { NO_LS, F_LS, V_LS };

  // The bits of `flags`; bits 5 to 7 stay 0.
  enum Flag : std::uint8_t {
    ANON_PARAMS = 1u << 0,  // "@": the parameter list "@(" of an anonymous function is open
    CONTINUED = 1u << 1,    // the current line continues the previous one (after SEOL or CEOL)
    LIST = 1u << 2,         // in a "global" or "persistent" list, or after an "@" that followed an operand
    ENDS = 1u << 3,         // the functions of the text are closed by "end"
    BEGIN = 1u << 4,        // the scanner stands at the start of a line
  };
  static constexpr std::uint8_t all_flags = ANON_PARAMS | CONTINUED | LIST | ENDS | BEGIN;

  CState cState = AT_BEGINNING;
  LState lState = BEGIN_STMT;
  std::uint8_t indent = 0;      // nesting level of keyword blocks
  std::uint8_t inFun = 0;       // block level of the innermost open function
  std::uint8_t parenDepth = 0;  // open brackets of all three kinds, 0 to 32
  std::uint8_t comDepth = 0;    // open block comments, 0 to 7
  ListState listState = NO_LS;
  std::uint8_t flags = BEGIN;
  // One bit per open bracket, innermost in bit 0: 1 for "[" and for a "{"
  // that builds a cell array, 0 for "(" and for a "{" that indexes.
  std::uint32_t stk = 0;

  bool has(Flag flag) const { return (flags & flag) != 0; }
  void set(Flag flag) { flags = static_cast<std::uint8_t>(flags | flag); }
  void clear(Flag flag) { flags = static_cast<std::uint8_t>(flags & ~flag); }

  // The enumerator names; a value outside the enumerators raises
  // std::logic_error, and so does dump for a state that holds one.
  static char16_t const* lStateName(LState state);
  static char16_t const* cStateName(CState state);
  static char16_t const* listStateName(ListState state);

  // The longest dump, its terminating NUL included, fits this many units.
  static constexpr std::size_t dump_capacity = 128;
  // Writes a readable form, e.g. "SAW_OPER IN_FILE begin (=1  Stk=0x1  Indent=2 ",
  // NUL-terminated, and returns a pointer to the NUL.
  char16_t* dump(char16_t* out) const;

  // All fields equal (of `flags`, the five bits that have a meaning).
  bool operator==(State const& other) const;
};

}  // namespace veltrix::compiler::core
