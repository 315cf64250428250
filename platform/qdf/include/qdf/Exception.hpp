#pragma once

#pragma GCC visibility push(default)

#include <exception>
#include <qdf/FileName.hpp>
#include <qdf/Message.hpp>
#include <string>
#include <vector>

namespace qdf {

// A place an exception passed through, as recorded by whoever caught it.
class StackFrame {
 public:
  StackFrame(FileName fileName, std::u16string text, unsigned long line)
      : fileName_(std::move(fileName)), text_(std::move(text)), line_(line) {}

  FileName const& fileName() const { return fileName_; }
  std::u16string const& text() const { return text_; }
  unsigned long line() const { return line_; }

  friend bool operator==(StackFrame const&, StackFrame const&) = default;

 private:
  FileName fileName_;
  std::u16string text_;
  unsigned long line_;
};

// The root of the product family's exceptions: a text and the frames that
// catchers attached on the way out.
class Exception : public std::exception {
 public:
  explicit Exception(std::string what) : what_(std::move(what)) {}

  char const* what() const noexcept override { return what_.c_str(); }

  std::vector<StackFrame> const& stack() const { return stack_; }
  void stack(std::vector<StackFrame> const& frames) { stack_ = frames; }

 private:
  std::string what_;
  std::vector<StackFrame> stack_;
};

// An exception that carries a diagnostic.
class MessageException : public Exception {
 public:
  explicit MessageException(Message message);

  Message const& message() const { return message_; }

 protected:
  MessageException(Message message, std::string what);

 private:
  Message message_;
};

// A typed getter asked a tagged union for an alternative it does not hold.
class BadGet : public Exception {
 public:
  explicit BadGet(std::string wantedType);

  std::string const& wantedType() const { return wantedType_; }

 private:
  std::string wantedType_;
};

}  // namespace qdf

#pragma GCC visibility pop
