# Settings that all of the project's targets share.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
# Programs and libraries side by side, where Windows looks for them.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(VITREA_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vitrea)

# Doubles must come out the same on every platform: no fused operations, and no x87 registers.
add_compile_options(-ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^i.86$")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

function(vitrea_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion -Woverloaded-virtual
                                           $<$<BOOL:${VITREA_STRICT}>:-Werror>)
endfunction()

# One of the two libraries. Hosts know it as Vitrea::<name>.
function(vitrea_shared_library target name)
  add_library(Vitrea::${name} ALIAS ${target})
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${name} INSTALL_RPATH "$ORIGIN")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                              $<INSTALL_INTERFACE:${VITREA_INSTALL_INCLUDEDIR}>)
  vitrea_warnings(${target})
  if(WIN32)
    set_target_properties(${target} PROPERTIES PREFIX "")
    # Hosts compile inline members themselves, so no source file needs to emit all that it sees.
    target_compile_options(${target} PRIVATE -fno-keep-inline-dllexport)
  elseif(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Unique symbols would keep the library from ever being unloaded.
    target_compile_options(${target} PRIVATE -fno-gnu-unique -fno-semantic-interposition -fno-plt)
    target_link_options(${target} PRIVATE LINKER:-z,defs)
  endif()
endfunction()
