include(CMakePackageConfigHelpers)

# The installed pieces find each other wherever the prefix is.
file(RELATIVE_PATH libraries ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR})
set_target_properties(formhost PROPERTIES INSTALL_RPATH $ORIGIN/${libraries})
set_target_properties(dalvenn PROPERTIES INSTALL_RPATH $ORIGIN)

install(TARGETS corvane dalvenn EXPORT DalvennTargets)
install(TARGETS formhost)
# The pages' layout classes go beside these, by dalvenn_add_layouts.
install(DIRECTORY framework library forms DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/dalvenn FILES_MATCHING PATTERN *.h)

set(package ${CMAKE_INSTALL_LIBDIR}/cmake/Dalvenn)
write_basic_package_version_file(DalvennConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(EXPORT DalvennTargets NAMESPACE Dalvenn:: DESTINATION ${package})
install(FILES cmake/DalvennConfig.cmake ${PROJECT_BINARY_DIR}/DalvennConfigVersion.cmake DESTINATION ${package})
