#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <tk/filesystem.hpp>
#include <tk/utf.hpp>

namespace tk::filesystem {

static_assert(file_status::file_type_mask == S_IFMT && file_status::fifo_file == S_IFIFO &&
              file_status::character_file == S_IFCHR && file_status::directory_file == S_IFDIR &&
              file_status::block_file == S_IFBLK && file_status::regular_file == S_IFREG &&
              file_status::socket_file == S_IFSOCK);

namespace {

std::error_code last_error() { return {errno, std::generic_category()}; }

// The portable separator '\\' in the host's syntax.
std::u16string to_host_syntax(std::u16string text) {
  for (char16_t& unit : text)
    if (unit == u'\\') unit = detail::path_traits<char, char16_t>::separator;
  return text;
}

// The bytes of `p` for a system call, or nothing for a path holding a NUL,
// which the call would silently cut short.
bool access_form(upath const& p, std::string& bytes) {
  bytes = detail::make_native_access_form(p.string());
  return bytes.find('\0') == std::string::npos;
}

}  // namespace

namespace detail {

std::u16string extract_stem(std::u16string_view filePath) {
  // Through the project's codec: the standard conversion throws on lone surrogates.
  return utf::utf8_to_utf16(path(utf::utf16_to_utf8(filePath)).stem().string());
}

upath make_native_form(std::u16string const& text, bool native) {
  return upath(native ? text : to_host_syntax(text), native_syntax);
}

void concatenate_pathname(std::u16string& path, std::u16string const& other, bool native) {
  constexpr char16_t separator = path_traits<char, char16_t>::separator;
  if (!path.empty() && path.back() != separator) path += separator;
  path += native ? other : to_host_syntax(other);
}

std::string make_native_access_form(std::u16string const& text) { return utf::utf16_to_utf8(text); }

bool names_one_entry(std::u16string_view text) {
  return !text.empty() && text != u"." && text != u".." &&
         text.find_first_of(std::u16string_view(u"/\0", 2)) == std::u16string_view::npos;
}

}  // namespace detail

file_status status(upath const& p) {
  std::string bytes;
  struct stat info {};
  if (!access_form(p, bytes) || ::stat(bytes.c_str(), &info) != 0) return file_status();
  return file_status(static_cast<std::uint32_t>(info.st_mode));
}

std::error_code create_directory(upath const& p) {
  std::string bytes;
  if (!access_form(p, bytes)) return std::make_error_code(std::errc::invalid_argument);
  return ::mkdir(bytes.c_str(), 0777) == 0 ? std::error_code() : last_error();
}

std::error_code remove_file(upath const& p) {
  std::string bytes;
  if (!access_form(p, bytes)) return std::make_error_code(std::errc::invalid_argument);
  return ::unlink(bytes.c_str()) == 0 ? std::error_code() : last_error();
}

output_file output_file::create_new(upath const& p, std::error_code& error) {
  std::string bytes;
  if (!access_form(p, bytes)) {
    error = std::make_error_code(std::errc::invalid_argument);
    return output_file(-1);
  }
  // O_EXCL fails on any existing entry, a symbolic link included, without
  // opening it, so a FIFO or device there never blocks or receives bytes.
  int const descriptor = ::open(bytes.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  error = descriptor >= 0 ? std::error_code() : last_error();
  return output_file(descriptor);
}

output_file::~output_file() {
  if (is_open()) ::close(descriptor_);
}

std::error_code output_file::write(std::string_view bytes) noexcept {
  if (!is_open()) return std::make_error_code(std::errc::bad_file_descriptor);
  while (!bytes.empty()) {
    ssize_t const written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return last_error();
    }
    // A write that takes nothing would never end the loop.
    if (written == 0) return std::make_error_code(std::errc::io_error);
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code output_file::close() noexcept {
  if (!is_open()) return std::make_error_code(std::errc::bad_file_descriptor);
  // The descriptor is gone after close() whatever it reports, so it is
  // never closed twice.
  int const result = ::close(std::exchange(descriptor_, -1));
  return result == 0 ? std::error_code() : last_error();
}

}  // namespace tk::filesystem
