# Installs the build in BUILD under WORK, then builds the program in this folder against that copy and runs it.
function(run)
    execute_process(COMMAND ${ARGN} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/prefix)

# Each page's layout class lies beside its page's header.
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/../.. ABSOLUTE)
file(GLOB layouts RELATIVE ${source} ${source}/forms/*/*.layout)
if(NOT layouts)
    message(FATAL_ERROR "No layouts under ${source}/forms")
endif()
foreach(layout IN LISTS layouts)
    get_filename_component(folder ${layout} DIRECTORY)
    get_filename_component(page ${layout} NAME_WE)
    if(NOT EXISTS ${WORK}/prefix/include/dalvenn/${folder}/ui_${page}.h)
        message(FATAL_ERROR "${folder}/ui_${page}.h is not installed")
    endif()
endforeach()

run(${WORK}/prefix/bin/formhost --version)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK}/build -G ${GENERATOR} -DCMAKE_PREFIX_PATH=${WORK}/prefix)
run(${CMAKE_COMMAND} --build ${WORK}/build)
run(${WORK}/build/outsider)
