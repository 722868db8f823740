# Writes the full case foldings (status F) of the Unicode CaseFolding data as a
# C++ table, one row per folded code point, in the file's ascending order.
# Qt folds one code point to one (status C and S); these are the rows where a
# letter folds to several, such as the German sharp s to "ss".
#   cmake -DINPUT=CaseFolding.txt -DOUTPUT=table.inc -P casefolding.cmake
file(STRINGS ${INPUT} lines REGEX "^[0-9A-F]+; F; ")
file(STRINGS ${INPUT} version LIMIT_COUNT 1)
set(rows "")
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9A-F]+); F; ([0-9A-F ]+);")
        message(FATAL_ERROR "unexpected line in ${INPUT}: ${line}")
    endif()
    set(from ${CMAKE_MATCH_1})
    string(REPLACE " " ";" targets "${CMAKE_MATCH_2}")
    list(LENGTH targets count)
    if(count GREATER 3)
        message(FATAL_ERROR "a folding longer than three code points: ${line}")
    endif()
    set(to "")
    foreach(target IN LISTS targets)
        string(APPEND to "0x${target}, ")
    endforeach()
    string(APPEND rows "    {0x${from}, {${to}}},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from ${version} by casefolding.cmake; do not edit.\n${rows}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
