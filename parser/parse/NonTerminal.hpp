#pragma once

#include <cstdint>
#include <iosfwd>
#include <veltrix/compiler/core/export.hpp>

namespace veltrix::compiler::core {

// The interior nodes of the concrete parse tree, as X(name) rows in code
// order from 0; other stages dispatch on these codes, so each keeps its
// number and its name.
#define VELTRIX_CORE_NON_TERMINALS(X) \
  X(Case)                             \
  X(Colon)                            \
  X(Colon3)                           \
  X(Stmts)                            \
  X(Functions)                        \
  X(ForStmt)                          \
  X(ArrayBody)                        \
  X(FileGoal)                         \
  X(PlusExponent)                     \
  X(MinusExponent)                    \
  X(NotExponent)                      \
  X(Matrix)                           \
  X(WhileStmt)                        \
  X(NoFcnInputs)                      \
  X(FcnInputs)                        \
  X(Row)                              \
  X(ElseifStmt)                       \
  X(SwitchStmt)                       \
  X(PossibleElseif)                   \
  X(Cases)                            \
  X(CommandDual)                      \
  X(IdList)                           \
  X(IdTList)                          \
  X(Id_or_keyword_1)                  \
  X(UnaryPlus)                        \
  X(UnaryMinus)                       \
  X(Not)                              \
  X(At)                               \
  X(Add)                              \
  X(Sub)                              \
  X(ExprList)                         \
  X(CellArray)                        \
  X(FcnNoOutputs)                     \
  X(FcnOneOutput)                     \
  X(FcnManyOutputs)                   \
  X(NoElse)                           \
  X(Else)                             \
  X(NoOtherwise)                      \
  X(Otherwise)                        \
  X(ParenExpr)                        \
  X(Assign)                           \
  X(MultiAssign)                      \
  X(IdSeq)                            \
  X(Power)                            \
  X(DotPower)                         \
  X(Transpose)                        \
  X(DotTranspose)                     \
  X(IfStmt)                           \
  X(Dot)                              \
  X(CellIndex)                        \
  X(Subsref)                          \
  X(OpenFcnDef)                       \
  X(ClosedFcnDef)                     \
  X(Mul)                              \
  X(DotMul)                           \
  X(Div)                              \
  X(DotDiv)                           \
  X(RDiv)                             \
  X(DotRDiv)                          \
  X(Global)                           \
  X(Persistent)                       \
  X(Lt)                               \
  X(Le)                               \
  X(Gt)                               \
  X(Ge)                               \
  X(Eq)                               \
  X(Ne)                               \
  X(ExprStmt)                         \
  X(NonExprStmt)                      \
  X(TryStmt)                          \
  X(NoCatch)                          \
  X(Catch)                            \
  X(CatchE)                           \
  X(DualParameters)                   \
  X(AnonymousFunction)                \
  X(OrOr)                             \
  X(Or)                               \
  X(And)                              \
  X(AndAnd)                           \
  X(DotParen)                         \
  X(AvPairs)                          \
  X(AvPair)                           \
  X(Model)                            \
  X(Baseclass)                        \
  X(ModelSections)                    \
  X(ConditionalSection)               \
  X(OptElseifSection)                 \
  X(ElseifSection)                    \
  X(OptElseSection)                   \
  X(ElseSection)                      \
  X(ForLoopSection)                   \
  X(ModelDeclarationBlock)            \
  X(ModelItemDeclarationList)         \
  X(ModelItemDeclaration)             \
  X(ObjectArrayItemDeclaration)       \
  X(ModelItemUntypedDeclaration)      \
  X(EquationsBlock)                   \
  X(EqnExprs)                         \
  X(EqnItems)                         \
  X(EqnIfExpr)                        \
  X(PossibleEqnElseif)                \
  X(EqnElseExpr)                      \
  X(Equation)                         \
  X(EqnLetExpr)                       \
  X(EqnDecls)                         \
  X(EqnDecl)                          \
  X(WhenClause)                       \
  X(PossibleEqnElsewhen)              \
  X(EqnElsewhen)                      \
  X(EqnUpdates)                       \
  X(EqnUpdate)                        \
  X(Der)                              \
  X(ValueExpr)                        \
  X(UnitExpression)                   \
  X(EqnAssert)                        \
  X(EqnArgs)                          \
  X(EqnNamedArgList)                  \
  X(EqnNamedArg)                      \
  X(EventsBlock)                      \
  X(EventList)                        \
  X(ConnectionsBlock)                 \
  X(ConnectionList)                   \
  X(Connection)                       \
  X(ConnectionArgList)                \
  X(BranchesBlock)                    \
  X(ThroughList)                      \
  X(Through)                          \
  X(TypeSpecifier)                    \
  X(ImportStmtList)                   \
  X(ImportStmt)                       \
  X(FieldValueArray)                  \
  X(ModechartBlock)                   \
  X(ModechartDeclarationList)         \
  X(ModechartDeclaration)             \
  X(ModechartDefinition)              \
  X(ModechartInternal)                \
  X(ModesSection)                     \
  X(ModeDeclarationList)              \
  X(ModeDeclaration)                  \
  X(ModeInternals)                    \
  X(TransitionsSection)               \
  X(TransitionList)                   \
  X(Transition)                       \
  X(InitialSection)                   \
  X(InitialList)                      \
  X(InitialMode)                      \
  X(AnnotationsBlock)                 \
  X(AnnotationList)                   \
  X(ItemAnnotation)                   \
  X(VLXFunctions)                     \
  X(VLXFunction)                      \
  X(VLXFunctionSections)              \
  X(VLXFunctionDefinitionsBlock)      \
  X(VLXFunctionEqnItems)              \
  X(VLXFunctionEqnItem)               \
  X(VLXFunctionEqnExpr)

struct VELTRIX_CORE_API NonTerminal {
#define VELTRIX_CORE_ENUMERATOR(name) name,
  enum Value : std::int32_t { VELTRIX_CORE_NON_TERMINALS(VELTRIX_CORE_ENUMERATOR) };
#undef VELTRIX_CORE_ENUMERATOR

  // The value's name, or null for a value outside Case to VLXFunctionEqnExpr.
  static char const* name(Value code);
  // True for the comparison nodes Lt, Le, Gt, Ge, Eq and Ne.
  static bool isRelational(Value code);

  NonTerminal() = delete;
};

// Writes the value's name; for a value without a name writes nothing and sets
// badbit, as inserting a null text does.
VELTRIX_CORE_API std::ostream& operator<<(std::ostream& out, NonTerminal::Value code);

}  // namespace veltrix::compiler::core
