/*
 * Checks the path helpers and file operations of tk::filesystem on a POSIX system. The path tests
 * work on text alone, while the FilesystemOnDisk tests set up real files, links and fifos in a
 * temporary directory and compare what the functions report. Operations return an error code that
 * tests false on success, so EXPECT_FALSE around such a call expects it to succeed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tk/filesystem.hpp>

#include "support/TemporaryDirectory.hpp"

namespace {

namespace fs = tk::filesystem;
using test_support::TemporaryDirectory;

TEST(FilesystemPath, NativeFormsAndJoins) {
  // In the native form a backslash is an ordinary character of a name and stays; in the other form
  // it becomes a separator.
  EXPECT_EQ(fs::detail::make_native_form(u"a\\b", true), fs::upath(u"a\\b", fs::detail::native_syntax));
  EXPECT_EQ(fs::detail::make_native_form(u"a\\b", false).string(), u"a/b");

  struct Case {
    std::u16string path, other;
    bool native;
    std::u16string joined;
  };
  // One slash goes between the parts, unless the path is empty or already ends in one.
  Case const cases[] = {
      {u"root", u"R.vlx", true, u"root/R.vlx"},
      {u"root/", u"R.vlx", true, u"root/R.vlx"},
      {u"", u"R.vlx", true, u"R.vlx"},  // no separator that would make it absolute
      {u"/", u"x", true, u"/x"},
      {u"root", u"a\\b", true, u"root/a\\b"},
      {u"root", u"a\\b", false, u"root/a/b"},
  };
  for (Case const& c : cases) {
    std::u16string path = c.path;
    fs::detail::concatenate_pathname(path, c.other, c.native);
    EXPECT_EQ(path, c.joined);
  }
  // Names go to the system as UTF-8: U+00E9 becomes the bytes c3 a9.
  EXPECT_EQ(fs::detail::make_native_access_form(u"d/m\u00e9.vlx"), "d/m\xc3\xa9.vlx");
}

TEST(FilesystemPath, OneEntryOfADirectory) {
  // Three dots make an ordinary name, unlike one or two, and a backslash does not separate entries
  // here.
  for (std::u16string_view name : {u"R.vlx", u"a\\b", u"...", u".hidden", u"x y"})
    EXPECT_TRUE(fs::detail::names_one_entry(name)) << tk::filesystem::path(std::u16string(name)).string();
  // A slash in any place, the two special names and the empty text are refused. So is a null byte,
  // at which a C string would end and name the entry a instead.
  for (std::u16string_view name :
       {std::u16string_view(u""), std::u16string_view(u"."), std::u16string_view(u".."), std::u16string_view(u"../x"),
        std::u16string_view(u"a/b"), std::u16string_view(u"/abs"), std::u16string_view(u"a/"),
        std::u16string_view(u"a\0b", 3)})
    EXPECT_FALSE(fs::detail::names_one_entry(name)) << tk::filesystem::path(std::u16string(name)).string();
}

// Each test runs on a fixture object of its own and so has its own root_; at() turns a name below
// it into a upath.
class FilesystemOnDisk : public ::testing::Test {
 protected:
  fs::upath at(std::string const& name) const { return fs::upath((root_.path() / name).u16string()); }
  std::string read(std::string const& name) const {
    std::ifstream in(root_.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  TemporaryDirectory root_;
};

TEST_F(FilesystemOnDisk, StatusTellsTheKindAndFollowsLinks) {
  // The unnamed stream is closed at the end of the statement, so the file is complete before
  // status looks at it.
  std::ofstream(root_.path() / "file") << "x";
  ASSERT_EQ(::mkfifo((root_.path() / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("file", root_.path() / "to-file");
  std::filesystem::create_symlink("missing", root_.path() / "dangling");
  struct Case {
    char const* name;
    std::uint32_t type;
  };
  // Type 0 means that nothing was found, and a link whose target is missing gives it too.
  Case const cases[] = {{"file", fs::file_status::regular_file},
                        {"fifo", fs::file_status::fifo_file},
                        {"to-file", fs::file_status::regular_file},
                        {"dangling", 0},
                        {"missing", 0},
                        {".", fs::file_status::directory_file}};
  for (Case const& c : cases) EXPECT_EQ(fs::status(at(c.name)).type(), c.type) << c.name;
  // Cut at the null byte this path would be the current directory, so a type of 0 shows that it
  // was not cut.
  EXPECT_EQ(fs::status(fs::upath(std::u16string(u".\0x", 3))).type(), 0u);
  // The bits outside the type mask are the permissions, and they have to match what the standard
  // library reads.
  EXPECT_EQ(fs::status(at("file")).bits() & ~fs::file_status::file_type_mask,
            static_cast<std::uint32_t>(std::filesystem::status(root_.path() / "file").permissions()));
}

TEST_F(FilesystemOnDisk, DirectoryCreationTellsExistsFromOtherFailures) {
  EXPECT_FALSE(fs::create_directory(at("d")));
  EXPECT_EQ(fs::status(at("d")).type(), fs::file_status::directory_file);
  std::filesystem::create_symlink("missing", root_.path() / "dangling");
  // A dangling link takes up its name as well: creation has to report it and must not make the
  // target, which the next check confirms.
  for (char const* taken : {"d", "dangling"}) EXPECT_EQ(fs::create_directory(at(taken)), std::errc::file_exists);
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "missing"));
  EXPECT_EQ(fs::create_directory(at("no/such")), std::errc::no_such_file_or_directory);
  EXPECT_EQ(fs::create_directory(fs::upath(std::u16string(u"x\0y", 3))), std::errc::invalid_argument);
}

TEST_F(FilesystemOnDisk, ANewFileIsWrittenWholeAndClosedOnce) {
  std::error_code error;
  fs::output_file out = fs::output_file::create_new(at("new"), error);
  ASSERT_FALSE(error);
  ASSERT_TRUE(out.is_open());
  EXPECT_FALSE(out.write("abc"));
  // The second write continues after the first, and all 1048576 bytes have to arrive, as the final
  // comparison shows.
  EXPECT_FALSE(out.write(std::string(1 << 20, 'z')));
  EXPECT_FALSE(out.close());
  EXPECT_FALSE(out.is_open());
  // After the first close the system may give the same descriptor number to another file, so a
  // second close has to fail without reaching the system with the old number.
  EXPECT_EQ(out.close(), std::errc::bad_file_descriptor);
  EXPECT_EQ(out.write("x"), std::errc::bad_file_descriptor);
  EXPECT_EQ(read("new"), "abc" + std::string(1 << 20, 'z'));
}

TEST_F(FilesystemOnDisk, ExclusiveCreationNeverOpensOrFollowsWhatIsThere) {
  std::ofstream(root_.path() / "file") << "kept";
  // Opening a fifo for writing can block until a reader comes, so a create_new that opened it
  // might hang here.
  ASSERT_EQ(::mkfifo((root_.path() / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("file", root_.path() / "to-file");
  std::filesystem::create_symlink("planted", root_.path() / "dangling");
  std::filesystem::create_directory(root_.path() / "dir");
  // Whatever holds the name, be it a link with or without a target, the answer is file_exists and
  // the returned file is not open.
  for (char const* taken : {"file", "fifo", "to-file", "dangling", "dir"}) {
    std::error_code error;
    fs::output_file const out = fs::output_file::create_new(at(taken), error);
    EXPECT_EQ(error, std::errc::file_exists) << taken;
    EXPECT_FALSE(out.is_open()) << taken;
  }
  // These two checks cover the links: the existing target keeps its text, and the missing one has
  // not come into being.
  EXPECT_EQ(read("file"), "kept");
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "planted"));

  std::error_code error;
  // The call fills error, so error is compared in a statement of its own afterwards.
  EXPECT_FALSE(fs::output_file::create_new(at("no/such"), error).is_open());
  EXPECT_EQ(error, std::errc::no_such_file_or_directory);
  EXPECT_FALSE(fs::output_file::create_new(fs::upath(std::u16string(u"x\0y", 3)), error).is_open());
  EXPECT_EQ(error, std::errc::invalid_argument);
}

TEST_F(FilesystemOnDisk, RemovalTakesOneFileAndNoDirectory) {
  std::ofstream(root_.path() / "file") << "x";
  std::filesystem::create_directory(root_.path() / "dir");
  EXPECT_FALSE(fs::remove_file(at("file")));
  EXPECT_FALSE(std::filesystem::exists(root_.path() / "file"));
  EXPECT_EQ(fs::remove_file(at("file")), std::errc::no_such_file_or_directory);
  // Any error will do here, since systems differ in the code they give for unlinking a directory.
  EXPECT_TRUE(fs::remove_file(at("dir")));
  EXPECT_TRUE(std::filesystem::is_directory(root_.path() / "dir"));
}

}  // namespace
