include(CMakeFindDependencyMacro)
find_dependency(Qt5 5.15 COMPONENTS Widgets)
find_dependency(Boost)

include(${CMAKE_CURRENT_LIST_DIR}/DalvennTargets.cmake)
