# marigold_folder(<target> <folder> [PUBLIC ...] [PRIVATE ...]): a library of every source file in a folder.
function(marigold_folder target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        list(REMOVE_ITEM ARGN PUBLIC PRIVATE)
        add_library(${target} INTERFACE)
        target_link_libraries(${target} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} ${ARGN})
    # Headers are included by their folder's name: "Engine/Core/Event.h", "Support/TestRun.h".
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()
