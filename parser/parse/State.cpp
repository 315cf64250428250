/*
 * Turns a scanner state into readable text and compares two states. The name tables are indexed by
 * enumerator value through name_of, which rejects values beyond a table, and dump strings those
 * names together with the flags and counters that are set.
 */
#include <stdexcept>
#include <string>
#include <veltrix/compiler/core/parser/parse/State.hpp>
#include <veltrix/compiler/core/parser/parse/detail/DumpText.hpp>

namespace veltrix::compiler::core {

namespace {

using detail::put_number;
using detail::put_text;

// Position is the enumerator's numeric value, so a change to the enum's order needs the same
// change here.
constexpr char16_t const* l_state_names[] = {u"BEGIN_STMT", u"DUAL_ARG", u"SAW_INDXNM", u"SAW_EXPR",
                                             u"SAW_OPER",   u"SAW_AT",   u"SAW_EQUALS", u"NORES"};
constexpr char16_t const* c_state_names[] = {u"AT_BEGINNING", u"IN_FILE", u"IN_MODEL", u"IN_METHOD"};
constexpr char16_t const* list_state_names[] = {u"NO_LS", u"F_LS", u"V_LS"};

// The flags as the dump names them, in dump order.
struct FlagName {
  State::Flag flag;
  char16_t const* text;
};
constexpr FlagName flag_names[] = {{State::ANON_PARAMS, u" @"},
                                   {State::CONTINUED, u" ..."},
                                   {State::LIST, u" list"},
                                   {State::BEGIN, u" begin"},
                                   {State::ENDS, u" ENDs"}};

// The name of `value` in `names`; a value outside them (a field a caller set
// to no enumerator) raises std::logic_error.
template <std::size_t N>
char16_t const* name_of(char16_t const* const (&names)[N], unsigned value, char const* what) {
  // Being unsigned, a negative field value wraps to a huge one and is refused too; with the eight
  // LState names, 7 gives NORES and 8 throws.
  if (value >= N)
    throw std::logic_error(std::string("Internal error: ") + what + " " + std::to_string(value) +
                           " is no scanner state.");
  return names[value];
}

}  // namespace

char16_t const* State::lStateName(LState state) { return name_of(l_state_names, state, "LState"); }
char16_t const* State::cStateName(CState state) { return name_of(c_state_names, state, "CState"); }
char16_t const* State::listStateName(ListState state) { return name_of(list_state_names, state, "ListState"); }

// Writes without a bound, so the caller's buffer must hold the longest dump and its terminator.
// The result points at the terminator, where more text can be appended. A bad cState throws after
// the first name is already written.
char16_t* State::dump(char16_t* out) const {
  out = put_text(out, lStateName(lState));
  *out++ = u' ';
  out = put_text(out, cStateName(cState));
  for (auto const& f : flag_names) {
    if (has(f.flag)) {
      out = put_text(out, f.text);
    }
  }
  if (listState != NO_LS) {
    out = put_text(out, listStateName(listState));
  }
  if (inFun != 0) {
    out = put_number(put_text(out, u" InFun=0x"), inFun, 10);
  }
  // The stack is shown only while a parenthesis is open, so states that differ in stk alone at
  // depth 0 dump alike yet compare unequal.
  if (parenDepth != 0) {
    out = put_number(put_text(out, u" (="), parenDepth, 10);
    out = put_number(put_text(out, u" Stk=0x"), stk, 16);
  }
  if (comDepth != 0) {
    out = put_number(put_text(out, u" Com="), comDepth, 10);
  }
  if (indent != 0) {
    out = put_number(put_text(out, u" Indent="), indent, 10);
  }
  *out = 0;
  return out;
}

bool State::operator==(State const& other) const {
  // Masking with all_flags keeps bits outside the defined flags from making two states differ.
  return cState == other.cState && lState == other.lState && indent == other.indent && inFun == other.inFun &&
         parenDepth == other.parenDepth && comDepth == other.comDepth && listState == other.listState &&
         stk == other.stk && (flags & all_flags) == (other.flags & all_flags);
}

}  // namespace veltrix::compiler::core
