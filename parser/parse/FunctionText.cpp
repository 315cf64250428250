#include <array>
#include <cstdint>
#include <string_view>
#include <vector>
#include <veltrix/compiler/core/parser/parse/FunctionText.hpp>
#include <veltrix/compiler/core/parser/parse/Kind.hpp>
#include <veltrix/compiler/core/parser/parse/detail/TextLayout.hpp>

namespace veltrix::compiler::core {

namespace {

// The text of every token code that keeps none of its own: the image of the
// first scanner kind that converts to it.
std::u16string_view spelling(TokenId::Value code) {
  constexpr std::size_t codes = TokenId::VALUE - TokenId::FILE_LINE_COLUMN + 1;
  static std::array<std::u16string_view, codes> const images = [] {
    std::array<std::u16string_view, codes> table{};
    for (std::size_t k = 0; k < kind_count; ++k) {
      std::u16string_view& image = table[TokenId::convert(Kind(k)) - TokenId::FILE_LINE_COLUMN];
      if (image.empty()) image = kind_image(Kind(k));
    }
    return table;
  }();
  if (code < TokenId::FILE_LINE_COLUMN || code > TokenId::VALUE) return {};
  return images[code - TokenId::FILE_LINE_COLUMN];
}

// Writes a function definition from a work list of nodes to finish, so that
// neither long chains nor deep nesting recurse.
class FunctionWriter {
 public:
  FunctionWriter(std::u16string& out, unsigned long indent, unsigned long step)
      : out_(out), indent_(indent), step_(step) {}

  void write(ParseTree const& function) {
    pending_.push_back({&function, 0, 0});
    while (!pending_.empty()) {
      Pending const next = pending_.back();
      pending_.pop_back();
      resume(next);
    }
  }

 private:
  // A node written up to item (or member) `next`, at block level `level`.
  struct Pending {
    ParseTree const* node;
    std::uint32_t next;
    std::uint32_t level;
  };

  // Writes the items of a node from p.next on, up to the first child, which
  // goes on the work list above the rest of the node.
  void resume(Pending p) {
    ParseTree const& node = *p.node;
    if (node.type() == ParseTreeData::TERMINAL) return token(node.token(), p.level);
    detail::Layout const& layout = detail::layout_of(node);
    std::size_t const count = node.count();
    if (p.next == 0 && !layout.list && (count < layout.fewest || count > layout.most)) detail::refuse_tree();
    if (layout.list) return member(node, layout, p);
    for (std::size_t i = p.next; i < layout.items.size(); ++i) {
      detail::LayoutItem const& item = layout.items[i];
      switch (item.op) {
        case detail::LayoutItem::TEXT:
          emit(item.text, p.level);
          break;
        case detail::LayoutItem::BEGIN:
          blank_ = true;
          break;
        case detail::LayoutItem::BREAK:
          lineBreak();
          break;
        case detail::LayoutItem::CHILD:
        case detail::LayoutItem::OPTIONAL_CHILD:
        case detail::LayoutItem::DEEPER: {
          if (item.child >= count) break;  // a statement without its separator
          ParseTree const& child = node.child(item.child);
          if (item.op == detail::LayoutItem::OPTIONAL_CHILD && child.isTerminalType(TokenId::EMPTYTOKEN)) break;
          if (i + 1 < layout.items.size()) pending_.push_back({&node, static_cast<std::uint32_t>(i + 1), p.level});
          pending_.push_back({&child, 0, p.level + (item.op == detail::LayoutItem::DEEPER ? 1u : 0u)});
          return;
        }
      }
    }
  }

  // Writes member p.next of a list, after its separator.
  void member(ParseTree const& list, detail::Layout const& layout, Pending p) {
    std::size_t const count = list.count();
    if (p.next >= count) return;
    if (p.next > 0 && !layout.separator.empty()) emit(layout.separator, p.level);
    if (p.next + 1 < count) pending_.push_back({&list, p.next + 1, p.level});
    ParseTree const& item = list.child(p.next);
    if (layout.keepsEmptyMembers && count > 1 && item.type() == ParseTreeData::NONTERMINAL && item.count() == 0)
      return emit(u",", p.level);
    pending_.push_back({&item, 0, p.level});
  }

  void token(Token const& token, std::uint32_t level) {
    TokenId::Value const code = token.code();
    if (code == TokenId::EOL) return lineBreak();
    std::u16string_view const text = token.text().empty() ? spelling(code) : token.text().view();
    if (text.empty()) detail::refuse_tree();
    // "1.^2" would read as 1 .^ 2.
    if (code == TokenId::EXP && !out_.empty() && out_.back() == u'.') blank_ = true;
    emit(text, level);
  }

  void emit(std::u16string_view text, std::uint32_t level) {
    if (lineStart_) {
      out_.append(indent_ + level * step_, u' ');
    } else if (blank_) {
      out_ += u' ';
    }
    lineStart_ = blank_ = false;
    out_ += text;
  }

  void lineBreak() {
    out_ += u'\n';
    lineStart_ = true;
    blank_ = false;
  }

  std::u16string& out_;
  unsigned long const indent_;
  unsigned long const step_;
  bool lineStart_ = true;
  bool blank_ = false;  // a blank before the next text, unless a line starts there
  std::vector<Pending> pending_;
};

}  // namespace

void append_function_text(std::u16string& out, ParseTree const& function, unsigned long indent, unsigned long step) {
  if (!function.isNonTerminalType(NonTerminal::NonExprStmt) || function.count() != 1 ||
      !function.child(0).isNonTerminalType(NonTerminal::ClosedFcnDef))
    detail::refuse_tree();
  std::size_t const start = out.size();
  try {
    FunctionWriter(out, indent, step).write(function);
  } catch (...) {
    out.resize(start);
    throw;
  }
}

}  // namespace veltrix::compiler::core
