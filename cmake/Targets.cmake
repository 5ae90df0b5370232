# A versioned shared library whose headers are included by their path from the top of the tree.
function(dalvenn_add_library name)
    add_library(${name} SHARED ${ARGN})
    add_library(Dalvenn::${name} ALIAS ${name})
    set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
    target_compile_features(${name} PUBLIC cxx_std_17)
    target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/dalvenn>)
endfunction()

# Turns each NAME.layout into ui_NAME.h, by way of a Qt Designer file, for the target to include. With INSTALL, each
# is installed beside the headers of its layout's folder, where an installed header of that folder would find it.
function(dalvenn_add_layouts target)
    cmake_parse_arguments(PARSE_ARGV 1 arg INSTALL "" "")
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/layouts)
    file(MAKE_DIRECTORY ${folder})
    foreach(layout IN LISTS arg_UNPARSED_ARGUMENTS)
        get_filename_component(page ${layout} NAME_WE)
        add_custom_command(
            OUTPUT ${folder}/ui_${page}.h
            BYPRODUCTS ${folder}/${page}.ui
            COMMAND layoutc ${layout} ${page}.ui
            COMMAND Qt5::uic ${page}.ui -o ui_${page}.h
            WORKING_DIRECTORY ${folder}
            DEPENDS layoutc ${layout}
            COMMENT "Compiling the layout of ${page}"
            VERBATIM)
        set_source_files_properties(${folder}/ui_${page}.h PROPERTIES SKIP_AUTOGEN ON)
        target_sources(${target} PRIVATE ${folder}/ui_${page}.h)
        if(arg_INSTALL)
            get_filename_component(source ${layout} DIRECTORY)
            file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
            install(FILES ${folder}/ui_${page}.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/dalvenn/${source})
        endif()
    endforeach()
    target_include_directories(${target} PRIVATE ${folder})
endfunction()
