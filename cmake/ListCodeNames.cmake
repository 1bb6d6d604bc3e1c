# cmake -DOUTPUT=<file> -DFOLDER=<src> -P ListCodeNames.cmake
#
# Writes the icons and the text keys that the code names as string literals ("Icons/Coin", "hud.rooms"), as two
# arrays for the content check: a text key is lower case with at least one dot, and a file name is no text key. The
# engine names no icon and no text of the game. A name that the code puts together, such as "Icons/Title/" + name, is
# not listed.
file(GLOB_RECURSE SOURCES ${FOLDER}/Game/*.cpp ${FOLDER}/Zelt/*.cpp ${FOLDER}/Preloading/*.cpp ${FOLDER}/Scenes/*.cpp
    ${FOLDER}/Platform/*.cpp)
set(icons "")
set(texts "")
foreach(source IN LISTS SOURCES)
    file(STRINGS ${source} lines REGEX "\"(Icons/[A-Za-z0-9/]*[A-Za-z0-9]|[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+)\"")
    foreach(line IN LISTS lines)
        string(REGEX MATCHALL "\"Icons/[A-Za-z0-9/]*[A-Za-z0-9]\"" found "${line}")
        list(APPEND icons ${found})
        string(REGEX MATCHALL "\"[a-z][a-z0-9_]*(\\.[a-z0-9_]+)+\"" found "${line}")
        list(FILTER found EXCLUDE REGEX "\\.(json|jsonl|zelt|png|svg)\"$")
        list(APPEND texts ${found})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES icons)
list(REMOVE_DUPLICATES texts)
list(SORT icons)
list(SORT texts)
list(JOIN icons ",\n    " icons)
list(JOIN texts ",\n    " texts)
set(text "// Made by cmake/ListCodeNames.cmake from the sources.\n\n")
string(APPEND text "constexpr std::string_view IconsInCode[] = {\n    ${icons}};\n\n")
string(APPEND text "constexpr std::string_view TextsInCode[] = {\n    ${texts}};\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} before)
endif()
if(NOT text STREQUAL before)
    file(WRITE ${OUTPUT} "${text}")
endif()
