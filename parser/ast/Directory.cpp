/*
 * Implements a directory node whose printing and comparison recurse through its entries' own
 * string and isEquivalent. Null entries are refused on construction, so both walks dereference
 * each entry without a test.
 */
#include <algorithm>
#include <stdexcept>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>

namespace veltrix::compiler::core {

Directory::Directory(std::u16string const& name, std::vector<boost::shared_ptr<PackageEntity>> entities)
    : name_(name), entities_(std::move(entities)) {
  // Tests the member, not the parameter, which has already been moved from.
  if (std::any_of(entities_.begin(), entities_.end(), [](auto const& entry) { return !entry; }))
    throw std::invalid_argument("a directory entry is null");
}

std::u16string Directory::name() const { return name_; }

std::vector<boost::shared_ptr<PackageEntity>> const& Directory::entities() const { return entities_; }

unsigned long Directory::numberEntities() const { return entities_.size(); }

std::u16string Directory::string(unsigned long indent, unsigned long step) const {
  // With indent 2 and step 2 the name follows 2 blanks and the entries are printed with indent 4.
  std::u16string text(indent, u' ');
  text += name_;
  text += u"\n\n";
  for (auto const& entry : entities_) {
    text += entry->string(indent + step, step);
    text += u'\n';
  }
  return text;
}

bool Directory::localIsEquivalent(Directory const& other) const {
  // The four-iterator form of std::equal returns false for lists of different lengths.
  return name_ == other.name_ &&
         std::equal(entities_.begin(), entities_.end(), other.entities_.begin(), other.entities_.end(),
                    [](auto const& a, auto const& b) { return a->isEquivalent(*b); });
}

void Directory::accept(ASTVisitor<void>& visitor) const { visitor.visit(*this); }

}  // namespace veltrix::compiler::core
