# The search folds text the way Unicode's full case folding does; Qt offers the
# one-to-one foldings only, so the rest are generated from the Unicode data of
# the build host (Debian's unicode-data package).
find_file(ZV_CASE_FOLDING CaseFolding.txt PATHS /usr/share/unicode /usr/share/unicode-data
          NO_DEFAULT_PATH REQUIRED)
set(zv_case_folding_table ${CMAKE_BINARY_DIR}/help/fullcasefolding.inc)
add_custom_command(OUTPUT ${zv_case_folding_table}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${ZV_CASE_FOLDING} -DOUTPUT=${zv_case_folding_table}
            -P ${CMAKE_CURRENT_LIST_DIR}/casefolding.cmake
    DEPENDS ${ZV_CASE_FOLDING} ${CMAKE_CURRENT_LIST_DIR}/casefolding.cmake VERBATIM)
target_sources(zv_help PRIVATE ${zv_case_folding_table})
