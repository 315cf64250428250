#include <sstream>
#include <string>
#include <utility>
#include <veltrix/compiler/core/parser/ast/AstDiagnostics.hpp>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/ast/VlxFilePrinter.hpp>

namespace veltrix::compiler::core {

namespace {

namespace diag = quadrel::veltrix::compiler::core::ast;
namespace fs = tk::filesystem;
using Path = VlxFilePrinter::Path;

// The entry `name` of `directory`. A name that would reach anywhere else (a
// separator, "." or "..", a NUL that cuts the system's text short) is
// refused before anything is made; the empty name is `directory` itself
// where `emptyIsHere` allows it.
Path join(Path const& directory, std::u16string const& name, bool emptyIsHere) {
  if (name.empty() && emptyIsHere) return directory;
  Path const entry = fs::detail::make_native_form(name, true);
  std::u16string text = directory.string();
  fs::detail::concatenate_pathname(text, entry.string(), (entry.flags() & fs::detail::native_syntax) != 0);
  if (!fs::detail::names_one_entry(entry.string())) throw make_unlocated_ast_exception<diag::FailToOpenFile>(text);
  return Path(std::move(text), directory.flags() & entry.flags());
}

// Puts the saved directory back however the entries' writing ends.
class DirectoryRestorer {
 public:
  DirectoryRestorer(Path& current, Path entered) : current_(current), saved_(std::move(entered)) {
    std::swap(current_, saved_);
  }
  ~DirectoryRestorer() { std::swap(current_, saved_); }
  DirectoryRestorer(DirectoryRestorer const&) = delete;
  DirectoryRestorer& operator=(DirectoryRestorer const&) = delete;

 private:
  Path& current_;
  Path saved_;
};

}  // namespace

VlxFilePrinter::VlxFilePrinter(Path const& root) : current_(root) {}

VlxFilePrinter::~VlxFilePrinter() = default;

void VlxFilePrinter::printFile(PackageEntity const& entity) { entity.accept(*this); }

void VlxFilePrinter::visit(Directory const& directory) {
  Path target = join(current_, directory.name(), true);
  if (std::error_code const failure = fs::create_directory(target)) {
    // A link to a directory counts as the directory it names.
    if (failure == std::errc::file_exists && fs::status(target).type() == fs::file_status::directory_file)
      throw make_unlocated_ast_exception<diag::CodeGenExistingDir>(target.string());
    throw make_unlocated_ast_exception<diag::FailToOpenFile>(target.string());
  }
  DirectoryRestorer const inside(current_, std::move(target));
  for (auto const& entry : directory.entities()) entry->accept(*this);
}

void VlxFilePrinter::visit(ModelFile const& file) { writeFile(file); }

void VlxFilePrinter::visit(VLXFunctionFile const& file) { writeFile(file); }

void VlxFilePrinter::writeFile(PackageEntity const& file) const {
  Path const target = join(current_, file.name(), false);
  // The whole text exists before the disk is touched, so nothing that
  // fails while printing can leave a file behind.
  std::ostringstream text;
  text << file;
  std::string const bytes = std::move(text).str();

  std::error_code failure;
  fs::output_file out = fs::output_file::create_new(target, failure);
  if (failure) {
    // Only a regular file, or a link to one, is a file that exists already;
    // whatever else is there stays unopened.
    if (failure == std::errc::file_exists && fs::status(target).type() == fs::file_status::regular_file)
      throw make_unlocated_ast_exception<diag::CodeGenExistingFile>(target.string());
    throw make_unlocated_ast_exception<diag::FailToOpenFile>(target.string());
  }
  failure = out.write(bytes);
  std::error_code const closed = out.close();
  if (failure || closed) {
    // A partial file would pass for a written one in the next run.
    fs::remove_file(target);
    throw make_unlocated_ast_exception<diag::FailToOpenFile>(target.string());
  }
}

}  // namespace veltrix::compiler::core
