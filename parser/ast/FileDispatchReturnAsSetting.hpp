#pragma once

#include <atomic>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <veltrix/compiler/core/export.hpp>
#include <veltrix/compiler/core/parser/ast/FileDispatchReturnAs.hpp>

namespace veltrix::compiler::core {

class FileDispatchReturnAsSettingManagerData;

// One FileDispatchReturnAs value, changed only for the lifetime of a
// Manager. The process-wide instance is get(); callers may make their own,
// which are independent of it. Nothing inside the library reads it.
//
// The value is read and written without ordering: a read on another thread
// sees the earlier or the later value, never a torn one, and is no data
// race. Anything else a caller publishes together with a change needs the
// caller's own synchronisation.
class VELTRIX_CORE_API FileDispatchReturnAsSetting {
 public:
  // Sets a value for as long as the Manager or a copy of it lives; the last
  // copy puts back the value the setting held when the first was made,
  // whatever it holds then. A Manager must not outlive its setting.
  class VELTRIX_CORE_API Manager {
   public:
    // If allocating the restore record fails, the setting is left as it was.
    Manager(FileDispatchReturnAsSetting& setting, FileDispatchReturnAs newValue);

   private:
    // Shared by the copies; its destruction restores the value.
    boost::shared_ptr<FileDispatchReturnAsSettingManagerData> record_;
  };

  // Value 0.
  FileDispatchReturnAsSetting() noexcept;
  FileDispatchReturnAsSetting(FileDispatchReturnAsSetting const&) = delete;
  FileDispatchReturnAsSetting& operator=(FileDispatchReturnAsSetting const&) = delete;

  FileDispatchReturnAs value() const noexcept;

  // The process-wide instance, made on the first call (also when first calls
  // overlap on several threads) and never destroyed, so it can be read and
  // managed during the destruction of other statics.
  static FileDispatchReturnAsSetting& get();

 private:
  friend class FileDispatchReturnAsSettingManagerData;

  void store(FileDispatchReturnAs value) noexcept;

  std::atomic<std::int32_t> value_;
};

}  // namespace veltrix::compiler::core
