# The installable package: find_package(VeltrixCore CONFIG) gives Veltrix::core.
install(TARGETS veltrix_core EXPORT VeltrixCoreTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(folder IN LISTS VELTRIX_SOURCE_FOLDERS)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/${folder}/
      DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/veltrix/compiler/core/${folder}
      FILES_MATCHING PATTERN "*.hpp" PATTERN "detail" EXCLUDE)
  endif()
endforeach()
install(FILES ${VELTRIX_HEADER_ROOT}/export.hpp
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/veltrix/compiler/core)

set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/VeltrixCore)
install(EXPORT VeltrixCoreTargets NAMESPACE Veltrix:: DESTINATION ${config_dir})
configure_package_config_file(cmake/VeltrixCoreConfig.cmake.in
  ${PROJECT_BINARY_DIR}/VeltrixCoreConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VeltrixCoreConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VeltrixCoreConfig.cmake
  ${PROJECT_BINARY_DIR}/VeltrixCoreConfigVersion.cmake DESTINATION ${config_dir})
