/*
 * Checks how VlxFilePrinter writes package entities to disk as files and directories, and above
 * all what it refuses to touch. Entities are parsed from small sources, printed below a fresh
 * temporary root, and compared with the bytes of their stream form. The helper raised turns an
 * exception into a comparable value, so a test can demand both the diagnostic's name and the path
 * it reports. listing also sees entries beside the root, which exposes anything written outside
 * it. Several tests reuse one printer, since it has to be back at its root after success and after
 * failure.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/make_shared.hpp>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <qdf/LocationException.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <veltrix/compiler/core/parser/ast/Directory.hpp>
#include <veltrix/compiler/core/parser/ast/ModelFile.hpp>
#include <veltrix/compiler/core/parser/ast/VLXFunctionFile.hpp>
#include <veltrix/compiler/core/parser/ast/VlxFilePrinter.hpp>

#include "parser/ast/build/BuildHelpers.hpp"
#include "support/TemporaryDirectory.hpp"

namespace {

using namespace build_test;
using Entity = boost::shared_ptr<PackageEntity>;
namespace stdfs = std::filesystem;

// The source is parsed under the name plus ".vlx", which is also the file name the tests expect on
// disk: model("R") ends up as R.vlx.
Entity model(std::string const& name) {
  return boost::make_shared<ModelFile>(plain_builder().buildModelFile(
      parse_file("component " + name + "\nend\n", tk::utf::utf8_to_utf16(name + ".vlx")), FileSource::open));
}

Entity function(std::string const& name) {
  return boost::make_shared<VLXFunctionFile>(plain_builder().buildVLXFunctionFile(
      parse_file("function y = " + name + "(x)\n  definitions\n    y = x\n  end\nend\n",
                 tk::utf::utf8_to_utf16(name + ".vlx")),
      FileSource::open));
}

Entity directory(std::u16string const& name, std::vector<Entity> const& entries) {
  return boost::make_shared<Directory>(name, entries);
}

// The expected content of a written file: whatever the entity's stream operator gives.
std::string bytes_of(PackageEntity const& entity) {
  std::ostringstream out;
  out << entity;
  return out.str();
}

// The diagnostic an action raised: its name and its one argument.
struct Raised {
  std::string name;
  std::u16string path;
  friend bool operator==(Raised const&, Raised const&) = default;
  friend std::ostream& operator<<(std::ostream& out, Raised const& r) {
    return out << r.name << "(" << tk::utf::utf16_to_utf8(r.path) << ")";
  }
};

// The texts returned for a located, foreign or missing diagnostic match none of the names the
// tests expect, so such an outcome shows up as an ordinary failed comparison.
Raised raised(std::function<void()> const& action) {
  try {
    action();
  } catch (qdf::LocationException const&) {
    return {"a located diagnostic", u""};
  } catch (qdf::MessageException const& e) {
    auto const& arguments = e.message().arguments();
    // The count is checked before element 0 is read below.
    if (e.message().msgId().component() != "quadrel:veltrix:compiler:core:ast" || arguments.size() != 1)
      return {"another diagnostic", u""};
    return {e.message().msgId().name(), std::get<std::u16string>(arguments[0])};
  }
  return {"nothing", u""};
}

// A printer over `root`, a fresh directory inside a temporary one, so that
// whatever escapes the root is seen beside it.
class VlxFilePrinterTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so temporary_ exists by the time root() asks
  // for its path.
  VlxFilePrinterTest() { stdfs::create_directory(root()); }

  stdfs::path root() const { return temporary_.path() / "root"; }
  std::u16string text(stdfs::path const& relative) const { return (root() / relative).u16string(); }
  VlxFilePrinter printer(stdfs::path const& relative = {}) const {
    // An empty relative path is handled apart because appending one to a path would add a trailing
    // separator, which would then show up in the reported paths.
    return VlxFilePrinter(VlxFilePrinter::Path((relative.empty() ? root() : root() / relative).u16string()));
  }

  // Every entry below the temporary directory, relative to the root.
  std::set<std::string> listing() const {
    // The root itself is listed as ".", and anything beside it would begin with "../".
    std::set<std::string> found;
    for (auto const& entry : stdfs::recursive_directory_iterator(temporary_.path()))
      found.insert(stdfs::relative(entry.path(), root()).generic_string());
    return found;
  }
  // A file that cannot be opened reads as an empty string.
  std::string read(stdfs::path const& relative) const {
    std::ifstream in(root() / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The bytes and modification time of every regular file below the root.
  std::map<std::string, std::pair<std::string, stdfs::file_time_type>> snapshot() const {
    std::map<std::string, std::pair<std::string, stdfs::file_time_type>> files;
    for (auto const& entry : stdfs::recursive_directory_iterator(root()))
      if (entry.is_regular_file()) {
        stdfs::path const relative = stdfs::relative(entry.path(), root());
        files[relative.generic_string()] = {read(relative), entry.last_write_time()};
      }
    return files;
  }

  test_support::TemporaryDirectory temporary_;
};

TEST_F(VlxFilePrinterTest, AFileEntityBecomesExactlyOneFileOfItsStreamBytes) {
  for (Entity const& entity : {model("R"), function("f")}) {
    printer().printFile(*entity);
    EXPECT_EQ(read(tk::utf::utf16_to_utf8(entity->name())), bytes_of(*entity));
  }
  // The whole listing is compared, so leftover helper files would be noticed too.
  EXPECT_EQ(listing(), (std::set<std::string>{".", "R.vlx", "f.vlx"}));
}

TEST_F(VlxFilePrinterTest, DirectoriesMirrorTheEntityTreeAndTheNextCallWritesBeside) {
  VlxFilePrinter writer = printer();
  writer.printFile(*directory(u"D", {model("R"), function("f")}));
  // After D is finished, P must appear beside it and not inside it, and likewise T.vlx must land
  // in P after the nested Q.
  writer.printFile(*directory(u"P", {directory(u"Q", {model("S")}), model("T")}));
  writer.printFile(*model("U"));
  EXPECT_EQ(listing(),
            (std::set<std::string>{".", "D", "D/R.vlx", "D/f.vlx", "P", "P/Q", "P/Q/S.vlx", "P/T.vlx", "U.vlx"}));
  EXPECT_EQ(read("P/Q/S.vlx"), bytes_of(*model("S")));
}

TEST_F(VlxFilePrinterTest, ASecondRunStopsAtOnceAndChangesNothing) {
  Entity const file = model("R");
  Entity const tree = directory(u"D", {model("S"), function("f")});
  printer().printFile(*file);
  printer().printFile(*tree);
  // A run that looked inside D would write S.vlx again.
  stdfs::remove(root() / "D" / "S.vlx");
  // Taken after the removal, so that it describes the state the second run has to leave alone. It
  // includes modification times, since a rewrite with identical bytes would not show in the
  // content.
  auto const before = snapshot();

  EXPECT_EQ(raised([&] { printer().printFile(*file); }), (Raised{"CodeGenExistingFile", text("R.vlx")}));
  // The report names D itself, the topmost existing directory, and not an entry within it.
  EXPECT_EQ(raised([&] { printer().printFile(*tree); }), (Raised{"CodeGenExistingDir", text("D")}));
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(stdfs::exists(root() / "D" / "S.vlx"));
}

TEST_F(VlxFilePrinterTest, TheEmptyDirectoryNameIsTheCurrentDirectory) {
  // The empty name adds no path component, so the target is the root, which already exists.
  EXPECT_EQ(raised([&] { printer().printFile(*directory(u"", {model("R")})); }),
            (Raised{"CodeGenExistingDir", root().u16string()}));
  EXPECT_EQ(listing(), (std::set<std::string>{"."}));

  // Here the printer's own root does not exist yet. The empty directory name stands for it, so it
  // is created and R.vlx goes straight into it.
  printer("new").printFile(*directory(u"", {model("R")}));
  EXPECT_EQ(listing(), (std::set<std::string>{".", "new", "new/R.vlx"}));
}

TEST_F(VlxFilePrinterTest, WhatIsAlreadyAtATargetIsNeitherOpenedNorFollowed) {
  struct Case {
    char const* what;
    std::function<void(stdfs::path const&)> plant;  // at the target
    Entity entity;
    char const* target;
    char const* diagnostic;
  };
  // With a reader waiting, a printer that opened the FIFO would not hang the
  // test but leave its bytes to be read.
  int fifoReader = -1;
  auto const fifo = [&fifoReader](stdfs::path const& at) {
    ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
    // Opening a FIFO for reading with O_NONBLOCK returns at once even though nobody has it open
    // for writing.
    fifoReader = ::open(at.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fifoReader, 0);
  };
  auto const regular = [](stdfs::path const& at) { std::ofstream(at) << "kept"; };
  auto const folder = [](stdfs::path const& at) { stdfs::create_directory(at); };
  // Makes a planter that puts a symbolic link at the target. If make is given, it first creates
  // what the link points to; an empty one leaves the link dangling. The inner lambda captures by
  // value because it is called after link_to has returned.
  auto const link_to = [](char const* pointed, std::function<void(stdfs::path const&)> make) {
    return [=](stdfs::path const& at) {
      if (make) make(at.parent_path() / pointed);
      stdfs::create_symlink(pointed, at);
    };
  };
  // A link to an existing object of the wanted kind is reported as existing. An object of the
  // wrong kind, a FIFO or a dangling link is reported as a failure to open.
  std::vector<Case> const cases{
      {"a directory at a file's target", folder, model("R"), "R.vlx", "FailToOpenFile"},
      {"a regular file at a directory's target", regular, directory(u"D", {model("R")}), "D", "FailToOpenFile"},
      {"a FIFO at a file's target", fifo, model("R"), "R.vlx", "FailToOpenFile"},
      {"a dangling link at a file's target", link_to("planted", {}), model("R"), "R.vlx", "FailToOpenFile"},
      {"a dangling link at a directory's target", link_to("planted", {}), directory(u"D", {}), "D", "FailToOpenFile"},
      {"a link to a regular file", link_to("pointed", regular), model("R"), "R.vlx", "CodeGenExistingFile"},
      {"a link to a directory", link_to("pointed", folder), directory(u"D", {model("R")}), "D", "CodeGenExistingDir"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    // A new directory for each case, so that nothing planted earlier can affect the checks.
    test_support::TemporaryDirectory const place;
    c.plant(place.path() / c.target);
    // symlink_status describes the entry itself without following a link, so replacing a link by a
    // file would be seen.
    auto const before = stdfs::symlink_status(place.path() / c.target).type();
    VlxFilePrinter writer(VlxFilePrinter::Path(place.path().u16string()));
    EXPECT_EQ(raised([&] { writer.printFile(*c.entity); }),
              (Raised{c.diagnostic, (place.path() / c.target).u16string()}));
    EXPECT_EQ(stdfs::symlink_status(place.path() / c.target).type(), before);
    // A creating open that followed the dangling link would have made this file.
    EXPECT_FALSE(stdfs::exists(place.path() / "planted"));
    EXPECT_FALSE(stdfs::exists(place.path() / "pointed" / "R.vlx"));
    // Where the link led to a regular file, its content must be untouched.
    if (stdfs::is_regular_file(place.path() / "pointed")) {
      std::ifstream in(place.path() / "pointed");
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
    }
  }
  char byte = 0;
  // With nothing written the read gives 0 for end of file, or -1; a result of 1 would mean that
  // the printer had opened the FIFO and written to it.
  EXPECT_LE(::read(fifoReader, &byte, 1), 0);
  ::close(fifoReader);
}

TEST_F(VlxFilePrinterTest, AnUnwritableDirectoryTakesNothing) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  stdfs::create_directory(root() / "ro");
  // Read and search permission without write: names in the directory can be looked up, but no
  // entry can be created.
  stdfs::permissions(root() / "ro", stdfs::perms::owner_read | stdfs::perms::owner_exec);
  EXPECT_EQ(raised([&] { printer("ro").printFile(*model("R")); }), (Raised{"FailToOpenFile", text("ro/R.vlx")}));
  EXPECT_EQ(raised([&] { printer("ro").printFile(*directory(u"D", {})); }), (Raised{"FailToOpenFile", text("ro/D")}));
  EXPECT_EQ(listing(), (std::set<std::string>{".", "ro"}));
}

TEST_F(VlxFilePrinterTest, NamesThatLeaveTheirDirectoryAreRefusedBeforeAnythingIsMade) {
  // The count of 3 keeps the embedded null character, which a plain literal would cut off. A
  // single dot is refused as well, although the empty name is accepted as the current directory.
  std::u16string const names[] = {u"..", u"../x", u"a/b", u"/abs", u".", std::u16string(u"a\0b", 3), u"a/"};
  for (std::u16string const& name : names) {
    // The expected path is joined as text, because the path operator would let "/abs" replace the
    // root.
    EXPECT_EQ(raised([&] { printer().printFile(*directory(name, {model("R")})); }),
              (Raised{"FailToOpenFile", root().u16string() + u"/" + name}));
    // The same names one level down: D is created before its entry is reached, and the report has
    // to include it.
    EXPECT_EQ(raised([&] { printer().printFile(*directory(u"D", {directory(name, {model("R")})})); }),
              (Raised{"FailToOpenFile", text("D") + u"/" + name}));
    // remove throws on a directory that is not empty, so this also demands that nothing was made
    // inside D.
    stdfs::remove(root() / "D");
  }
  EXPECT_EQ(listing(), (std::set<std::string>{"."}));
  EXPECT_FALSE(stdfs::exists("/abs/R.vlx"));
}

TEST_F(VlxFilePrinterTest, AFailedWriteLeavesNoFile) {
  Entity const file = model("R");
  // The file has to be longer than the limit set below, or the write would succeed.
  ASSERT_GT(bytes_of(*file).size(), 8u);
  VlxFilePrinter writer = printer();
  // The size limit holds for a whole process, so it is set in a child and the test runner can go
  // on writing its own output.
  pid_t const child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Files may not grow beyond 8 bytes here; the failed write reports EFBIG.
    rlimit const small{8, 8};
    // The default action of SIGXFSZ ends the process; ignored, it lets the write return an error
    // that the printer can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // Status 2 tells a failed setup from a wrong diagnostic, which gives 1. _exit runs no
    // destructors, so the child does not delete the temporary directory that the parent still
    // needs.
    if (::setrlimit(RLIMIT_FSIZE, &small) != 0) ::_exit(2);
    Raised const got = raised([&] { writer.printFile(*file); });
    ::_exit(got == Raised{"FailToOpenFile", text("R.vlx")} ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The file had been created by the time the write failed, so the printer has to remove it again.
  EXPECT_EQ(listing(), (std::set<std::string>{"."}));
}

TEST_F(VlxFilePrinterTest, AFailureInTheSecondOfThreeEntriesKeepsTheFirstAndReturnsToTheRoot) {
  stdfs::path const workingDirectory = stdfs::current_path();
  VlxFilePrinter writer = printer();
  // A.vlx is written, E is created, and then a/b is refused inside it. C comes after the failure
  // and is never reached.
  Entity const tree = directory(u"D", {model("A"), directory(u"E", {directory(u"a/b", {})}), model("C")});
  EXPECT_EQ(raised([&] { writer.printFile(*tree); }), (Raised{"FailToOpenFile", text("D/E/a/b")}));
  // The printer may not leave the process in another working directory.
  EXPECT_EQ(stdfs::current_path(), workingDirectory);
  // The same printer is used again after failing two levels down; Z.vlx must land in the root and
  // not in D/E.
  writer.printFile(*model("Z"));
  EXPECT_EQ(listing(), (std::set<std::string>{".", "D", "D/A.vlx", "D/E", "Z.vlx"}));
  EXPECT_EQ(read("D/A.vlx"), bytes_of(*model("A")));
}

}  // namespace
