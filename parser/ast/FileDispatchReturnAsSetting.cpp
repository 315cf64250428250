#include <boost/make_shared.hpp>
#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAsSetting.hpp>
#include <veltrix/compiler/core/parser/ast/detail/FileDispatchReturnAsSettingManagerData.hpp>

namespace veltrix::compiler::core {

FileDispatchReturnAsSetting::FileDispatchReturnAsSetting() noexcept : value_(0) {}

FileDispatchReturnAs FileDispatchReturnAsSetting::value() const noexcept {
  return static_cast<FileDispatchReturnAs>(value_.load(std::memory_order_relaxed));
}

FileDispatchReturnAsSetting& FileDispatchReturnAsSetting::get() {
  static FileDispatchReturnAsSetting* const instance = new FileDispatchReturnAsSetting;
  return *instance;
}

void FileDispatchReturnAsSetting::store(FileDispatchReturnAs value) noexcept {
  value_.store(value, std::memory_order_relaxed);
}

// The record is made before the store, so a failed allocation has nothing to
// undo.
FileDispatchReturnAsSetting::Manager::Manager(FileDispatchReturnAsSetting& setting, FileDispatchReturnAs newValue)
    : record_(boost::make_shared<FileDispatchReturnAsSettingManagerData>(setting, setting.value())) {
  setting.store(newValue);
}

}  // namespace veltrix::compiler::core
