#pragma once

#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAs.hpp>
#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAsSetting.hpp>

namespace veltrix::compiler::core {

// The restore record of a Manager and its copies: the setting it belongs to
// (not owned) and the value to put back into it when the record goes.
class FileDispatchReturnAsSettingManagerData {
 public:
  FileDispatchReturnAsSettingManagerData(FileDispatchReturnAsSetting& setting, FileDispatchReturnAs saved) noexcept;
  FileDispatchReturnAsSettingManagerData(FileDispatchReturnAsSettingManagerData const&) = delete;
  FileDispatchReturnAsSettingManagerData& operator=(FileDispatchReturnAsSettingManagerData const&) = delete;
  // Stores the saved value, whatever the setting holds by then.
  ~FileDispatchReturnAsSettingManagerData();

 private:
  FileDispatchReturnAsSetting* setting_;
  FileDispatchReturnAs saved_;
};

}  // namespace veltrix::compiler::core
