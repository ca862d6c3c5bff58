# What `cmake --install` gives: both libraries, their headers, and the files that find_package(Vitrea) looks for.

include(CMakePackageConfigHelpers)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Vitrea)

install(TARGETS Vitrea32U ZRL32U EXPORT Vitrea)
install(DIRECTORY Vitrea runtime DESTINATION ${VITREA_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.h")
install(EXPORT Vitrea NAMESPACE Vitrea:: FILE VitreaConfig.cmake DESTINATION ${package_dir})
write_basic_package_version_file(VitreaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VitreaConfigVersion.cmake DESTINATION ${package_dir})
