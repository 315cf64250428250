#pragma once

#include <benchmark/benchmark.h>

#include <vector>
#include <veltrix/compiler/core/parser/ast/build/ASTBuilder.hpp>
#include <veltrix/compiler/core/parser/parse/ParseTree.hpp>

// The corpus taken to syntax trees, for the benchmarks of building, printing
// and tree memory.
namespace veltrix::compiler::core::bench {

// The file built from `tree` with its source open.
ParsedFile build(ASTBuilder const& builder, ParseTree const& tree);

// False, with the benchmark marked failed, when some corpus file does not
// build: a figure over part of the corpus would mislead.
bool corpus_builds(benchmark::State& state);

std::vector<ParseTree> parse_corpus();
std::vector<ParsedFile> build_corpus(ASTBuilder const& builder);

}  // namespace veltrix::compiler::core::bench
