#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <veltrix/compiler/core/parser/parse/NonTerminal.hpp>

// The one dispatch of the sections of a body, shared by the three walks
// that read bodies: a model's own (buildModel), a nested one of a
// conditional section or a for loop (buildDeclarative), and the structure
// summary (extractStructureInfo). The table names, per node code, the kind
// of section; each walk says as data what it does with each kind, and one
// loop does it, building by the kind's builder into the kind's list.
namespace veltrix::compiler::core::sections {

// The nine kinds that have lists, in the order of the lists, then the two
// that only a model's own body holds once.
enum class Kind : std::uint8_t {
  declarations,
  branches,
  connections,
  equations,
  events,
  modecharts,
  conditionals,
  for_loops,
  annotations,
  setup,
  base_class,
};
inline constexpr std::size_t kind_count = static_cast<std::size_t>(Kind::base_class) + 1;

struct Row {
  NonTerminal::Value code;
  Kind kind;
};

// Every node the parser puts among the sections of a body.
inline constexpr std::array<Row, kind_count> rows{{
    {NonTerminal::ModelDeclarationBlock, Kind::declarations},
    {NonTerminal::BranchesBlock, Kind::branches},
    {NonTerminal::ConnectionsBlock, Kind::connections},
    {NonTerminal::EquationsBlock, Kind::equations},
    {NonTerminal::EventsBlock, Kind::events},
    {NonTerminal::ModechartBlock, Kind::modecharts},
    {NonTerminal::ConditionalSection, Kind::conditionals},
    {NonTerminal::ForLoopSection, Kind::for_loops},
    {NonTerminal::AnnotationsBlock, Kind::annotations},
    {NonTerminal::NonExprStmt, Kind::setup},
    {NonTerminal::Baseclass, Kind::base_class},
}};

// Row i is of kind i, so a kind is its row's index.
static_assert([] {
  for (std::size_t i = 0; i < kind_count; ++i)
    if (static_cast<std::size_t>(rows[i].kind) != i) return false;
  return true;
}());

// What a walk does with a section of one kind.
enum class Use : std::uint8_t {
  build,            // built and appended to the list of its kind
  pass_over,        // left unbuilt
  keep_setup,       // the model's setup parse tree; a second one raises MultipleSetupFunctions
  keep_base_class,  // the model's base class; a later one replaces an earlier one
  refuse_setup,     // IllegalSetupFunction
  components_only,  // built only when its keyword is "components", else passed over
  not_recognized,   // the internal assertion "Parse tree node not recognized."
};
using Uses = std::array<Use, kind_count>;

// A model's own body.
inline constexpr Uses model_uses{Use::build, Use::build, Use::build, Use::build,      Use::build,          Use::build,
                                 Use::build, Use::build, Use::build, Use::keep_setup, Use::keep_base_class};
// The body of a branch of a conditional section or of a for loop.
inline constexpr Uses nested_uses{Use::build, Use::build, Use::build, Use::build,        Use::build,         Use::build,
                                  Use::build, Use::build, Use::build, Use::refuse_setup, Use::not_recognized};
// The structure summary: top-level components declarations, connections
// and branches only. Conditional sections, for loops, modechart and
// annotations blocks are passed over like the setup function, the base
// class, equations and events, so nothing nested is summarised.
inline constexpr Uses structure_uses{Use::components_only, Use::build,     Use::build,     Use::pass_over,
                                     Use::pass_over,       Use::pass_over, Use::pass_over, Use::pass_over,
                                     Use::pass_over,       Use::pass_over, Use::pass_over};

// Only the nine kinds with lists are built or built by their keyword.
static_assert([] {
  for (Uses const& uses : {model_uses, nested_uses, structure_uses})
    for (Kind kind : {Kind::setup, Kind::base_class})
      if (uses[static_cast<std::size_t>(kind)] == Use::build ||
          uses[static_cast<std::size_t>(kind)] == Use::components_only)
        return false;
  return structure_uses[static_cast<std::size_t>(Kind::declarations)] == Use::components_only;
}());

// The row of a node code; null for a code that is no section.
inline Row const* row_of(NonTerminal::Value code) {
  for (Row const& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace veltrix::compiler::core::sections
