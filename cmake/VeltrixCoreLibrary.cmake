# The library veltrix_core. Its public headers sit beside their sources under
# parser/, analysis/ and setup/ and are included as
# <veltrix/compiler/core/parser/...>; headers in a detail/ folder are internal.
set(VELTRIX_SOURCE_FOLDERS parser analysis setup)
set(VELTRIX_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/include)
set(VELTRIX_HEADER_ROOT ${VELTRIX_INCLUDE_ROOT}/veltrix/compiler/core)
file(MAKE_DIRECTORY ${VELTRIX_HEADER_ROOT})

set(VELTRIX_CORE_SOURCES)
foreach(folder IN LISTS VELTRIX_SOURCE_FOLDERS)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${VELTRIX_HEADER_ROOT}/${folder} SYMBOLIC)
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND VELTRIX_CORE_SOURCES ${folder_sources})
  endif()
endforeach()

# The grammar is compiled by Bison at build time; the generated parser is
# internal and never committed.
set(VELTRIX_GRAMMAR ${PROJECT_SOURCE_DIR}/parser/parse/detail/VLXParser.yy)
set(VELTRIX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(VELTRIX_GRAMMAR_REPORT ${VELTRIX_GENERATED_DIR}/parser/parse/detail/VLXParser.output)
if(EXISTS ${VELTRIX_GRAMMAR})
  file(MAKE_DIRECTORY ${VELTRIX_GENERATED_DIR}/parser/parse/detail)
  bison_target(VLXParser ${VELTRIX_GRAMMAR} ${VELTRIX_GENERATED_DIR}/parser/parse/detail/VLXParser.cpp
    DEFINES_FILE ${VELTRIX_GENERATED_DIR}/parser/parse/detail/VLXParser.hpp
    VERBOSE REPORT_FILE ${VELTRIX_GRAMMAR_REPORT}
    COMPILE_FLAGS "-Wno-conflicts-sr -Wno-conflicts-rr")
  list(APPEND VELTRIX_CORE_SOURCES ${BISON_VLXParser_OUTPUTS})
endif()

# One compilation serves the shared library and the static one the tests link,
# so tests reach internals without exporting them.
add_library(veltrix_core_objects OBJECT ${VELTRIX_CORE_SOURCES})
set_target_properties(veltrix_core_objects PROPERTIES CXX_VISIBILITY_PRESET hidden)
target_compile_definitions(veltrix_core_objects PRIVATE veltrix_core_EXPORTS)
target_include_directories(veltrix_core_objects PUBLIC ${VELTRIX_INCLUDE_ROOT} PRIVATE ${VELTRIX_GENERATED_DIR})
target_link_libraries(veltrix_core_objects PUBLIC
  Veltrix::qdf Veltrix::tk Veltrix::bedrock Veltrix::catalog_core Veltrix::kerv Veltrix::quant2 Veltrix::vald2
  Boost::headers)
veltrix_warnings(veltrix_core_objects)

add_library(veltrix_core SHARED $<TARGET_OBJECTS:veltrix_core_objects>)
add_library(Veltrix::core ALIAS veltrix_core)
set_target_properties(veltrix_core PROPERTIES
  OUTPUT_NAME veltrix-core
  VERSION ${PROJECT_VERSION}
  SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
  EXPORT_NAME core
  INSTALL_RPATH "$ORIGIN")
generate_export_header(veltrix_core
  BASE_NAME VELTRIX_CORE
  EXPORT_MACRO_NAME VELTRIX_CORE_API
  EXPORT_FILE_NAME ${VELTRIX_HEADER_ROOT}/export.hpp)
target_include_directories(veltrix_core PUBLIC
  $<BUILD_INTERFACE:${VELTRIX_INCLUDE_ROOT}>
  $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
target_link_libraries(veltrix_core PUBLIC
  Veltrix::qdf Veltrix::tk Veltrix::bedrock Veltrix::catalog_core Veltrix::kerv Veltrix::quant2 Veltrix::vald2
  Boost::headers)

add_library(veltrix_core_testing STATIC $<TARGET_OBJECTS:veltrix_core_objects>)
target_include_directories(veltrix_core_testing PUBLIC ${VELTRIX_INCLUDE_ROOT} ${VELTRIX_GENERATED_DIR})
target_link_libraries(veltrix_core_testing PUBLIC
  Veltrix::qdf Veltrix::tk Veltrix::bedrock Veltrix::catalog_core Veltrix::kerv Veltrix::quant2 Veltrix::vald2
  Boost::headers)
