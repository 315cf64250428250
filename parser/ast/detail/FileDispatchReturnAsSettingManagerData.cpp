#include <veltrix/compiler/core/parser/ast/detail/FileDispatchReturnAsSettingManagerData.hpp>

namespace veltrix::compiler::core {

FileDispatchReturnAsSettingManagerData::FileDispatchReturnAsSettingManagerData(FileDispatchReturnAsSetting& setting,
                                                                               FileDispatchReturnAs saved) noexcept
    : setting_(&setting), saved_(saved) {}

FileDispatchReturnAsSettingManagerData::~FileDispatchReturnAsSettingManagerData() { setting_->store(saved_); }

}  // namespace veltrix::compiler::core
