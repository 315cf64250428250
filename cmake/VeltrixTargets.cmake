# Compiler settings every target of the project shares.
option(VELTRIX_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
function(veltrix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<BOOL:${VELTRIX_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()

# A stand-in platform library: a shared library named veltrix-<name> whose
# headers live in platform/<name>/include and whose sources are in src/.
function(veltrix_platform_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/platform/${name})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/src/*.cpp)
  add_library(${name} SHARED ${sources})
  add_library(Veltrix::${name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES
    OUTPUT_NAME veltrix-${name}
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    EXPORT_NAME ${name}
    INSTALL_RPATH "$ORIGIN")
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${dir}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PUBLIC Boost::headers ${ARG_DEPENDS})
  veltrix_warnings(${name})
  install(TARGETS ${name} EXPORT VeltrixCoreTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${dir}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
    FILES_MATCHING PATTERN "*.hpp")
endfunction()
