#pragma once

#pragma GCC visibility push(default)

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace tk::filesystem {

using std::filesystem::path;

namespace detail {

// The text types of a path: `Narrow` is what the operating system is handed,
// `Wide` what the path is kept in.
template <class Narrow, class Wide>
struct path_traits {
  using narrow_string = std::basic_string<Narrow>;
  using string_type = std::basic_string<Wide>;
  static constexpr Wide separator = Wide('/');
};

// Bits of a path's flag word.
inline constexpr std::uint32_t native_syntax = 1;

}  // namespace detail

// A path as text and a flag word. The flag `detail::native_syntax` says the
// text is in the host's own syntax, where only '/' separates components;
// without it the text is portable syntax, where '\\' separates as well.
template <class Narrow, class Wide, class Traits>
class basic_path {
 public:
  using string_type = typename Traits::string_type;

  basic_path() = default;
  explicit basic_path(string_type text, std::uint32_t flags = detail::native_syntax)
      : text_(std::move(text)), flags_(flags) {}

  string_type const& string() const { return text_; }
  std::uint32_t flags() const { return flags_; }

  friend bool operator==(basic_path const&, basic_path const&) = default;

 private:
  string_type text_;
  std::uint32_t flags_ = detail::native_syntax;
};

using upath = basic_path<char, char16_t, detail::path_traits<char, char16_t>>;

namespace detail {

// The file name without its directory and its last extension ("a/b.vlx"
// gives "b"; a name that starts with its only dot keeps it).
std::u16string extract_stem(std::u16string_view filePath);

// `text` as a path in the host's syntax; `native` says it already is, so a
// '\\' in it is an ordinary character.
upath make_native_form(std::u16string const& text, bool native);

// Appends `other` to `path` with one separator between them (none after an
// empty `path` or one that ends in a separator); `native` is `other`'s
// native_syntax flag.
void concatenate_pathname(std::u16string& path, std::u16string const& other, bool native);

// The bytes handed to the operating system for `text` (UTF-8).
std::string make_native_access_form(std::u16string const& text);

// Whether host-syntax `text` names one entry of a directory: a single
// component other than "." and "..", holding no NUL.
bool names_one_entry(std::u16string_view text);

}  // namespace detail

// What is at a path; `type()` is the type bits, one of the constants below.
class file_status {
 public:
  static constexpr std::uint32_t file_type_mask = 0xF000;
  static constexpr std::uint32_t fifo_file = 0x1000;
  static constexpr std::uint32_t character_file = 0x2000;
  static constexpr std::uint32_t directory_file = 0x4000;
  static constexpr std::uint32_t block_file = 0x6000;
  static constexpr std::uint32_t regular_file = 0x8000;
  static constexpr std::uint32_t socket_file = 0xC000;

  explicit file_status(std::uint32_t bits = 0) : bits_(bits) {}

  std::uint32_t bits() const { return bits_; }
  std::uint32_t type() const { return bits_ & file_type_mask; }

 private:
  std::uint32_t bits_;
};

// The status of what `p` names, following symbolic links; no type bits when
// nothing is there or it cannot be read.
file_status status(upath const& p);

// Makes the directory `p`. Empty on success; std::errc::file_exists when
// anything, even a dangling link, is already there; otherwise the failure.
std::error_code create_directory(upath const& p);

// Removes the one non-directory entry `p`; empty on success.
std::error_code remove_file(upath const& p);

// A file this process has just made, written through unbuffered checked
// calls. Closes on destruction, ignoring the result: call close() to see it.
class output_file {
 public:
  // Makes the new file `p` for writing. It never opens what is already
  // there and never follows a symbolic link at `p`: anything at `p` gives
  // std::errc::file_exists in `error`, and the result is not open.
  static output_file create_new(upath const& p, std::error_code& error);

  output_file(output_file&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  output_file& operator=(output_file&&) = delete;
  ~output_file();

  bool is_open() const { return descriptor_ >= 0; }
  // Writes all of `bytes`, resuming after short writes and interruptions.
  std::error_code write(std::string_view bytes) noexcept;
  // Closes the file; a closed file reports std::errc::bad_file_descriptor.
  std::error_code close() noexcept;

 private:
  explicit output_file(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace tk::filesystem

#pragma GCC visibility pop
