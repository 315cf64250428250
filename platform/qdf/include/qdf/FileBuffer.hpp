#pragma once

#pragma GCC visibility push(default)

#include <cstddef>
#include <memory>
#include <qdf/FileName.hpp>
#include <string>
#include <vector>

namespace qdf {

// How a buffer names itself in messages: by its file name.
template <class Char>
struct FileBufferDisplay {
  static std::u16string name(FileName const& fileName) { return fileName.str(); }
};

// The text of one source file with its name. The text is shared between
// copies and never changes.
template <class Char, class Display = FileBufferDisplay<Char>>
class FileBuffer {
 public:
  using Text = std::vector<Char>;

  FileBuffer(FileName fileName, std::shared_ptr<Text const> text)
      : fileName_(std::move(fileName)), text_(text ? std::move(text) : std::make_shared<Text const>()) {}

  FileName const& fileName() const { return fileName_; }
  std::u16string displayName() const { return Display::name(fileName_); }
  std::shared_ptr<Text const> const& text() const { return text_; }
  // Null when the text is empty.
  Char const* data() const { return text_->empty() ? nullptr : text_->data(); }
  std::size_t size() const { return text_->size(); }

 private:
  FileName fileName_;
  std::shared_ptr<Text const> text_;
};

}  // namespace qdf

#pragma GCC visibility pop
