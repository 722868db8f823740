# The extension's texts in every language of the program's catalogues, written
# as "texts.json" beside the installed extension: for each language code, the
# texts of the context zv::gnomeextension (app/gnomeextensiontexts.h) by the
# name each carries as its disambiguation. Spanish, the source language, has
# the source texts; an unfinished translation is left out, so the extension
# falls back on another language.
#
# Included by data/install.cmake, which names the extension's folder in
# zv_extension_dir and the catalogues in zv_catalogues (data/catalogues.cmake).

set(zv_texts_context "zv::gnomeextension")

function(zv_texts_json_string out text)
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "\n" "\\n" text "${text}")
    string(REPLACE "\t" "\\t" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(zv_texts_json "{}")
foreach(catalogue IN LISTS zv_catalogues)
    get_filename_component(code ${catalogue} NAME_WE)
    string(REPLACE "quenmark-zlv_" "" code ${code})
    file(READ ${catalogue} content)
    string(FIND "${content}" "<name>${zv_texts_context}</name>" start)
    if(start EQUAL -1)
        continue()
    endif()
    string(SUBSTRING "${content}" ${start} -1 block)
    string(FIND "${block}" "</context>" end)
    string(SUBSTRING "${block}" 0 ${end} block)
    string(JSON zv_texts_json SET "${zv_texts_json}" "${code}" "{}")
    while(TRUE)
        string(FIND "${block}" "<message>" first)
        string(FIND "${block}" "</message>" last)
        if(first EQUAL -1 OR last EQUAL -1)
            break()
        endif()
        math(EXPR length "${last} - ${first}")
        string(SUBSTRING "${block}" ${first} ${length} message)
        math(EXPR after "${last} + 10")
        string(SUBSTRING "${block}" ${after} -1 block)
        if(NOT message MATCHES "<comment>([^<]+)</comment>")
            continue()
        endif()
        set(name "${CMAKE_MATCH_1}")
        if(code STREQUAL "es")
            string(REGEX MATCH "<source>([^<]*)</source>" found "${message}")
        else()
            string(REGEX MATCH "<translation>([^<]+)</translation>" found "${message}")
        endif()
        if(NOT found)
            continue()
        endif()
        zv_unescape_xml(text "${CMAKE_MATCH_1}")
        zv_texts_json_string(text "${text}")
        string(JSON zv_texts_json SET "${zv_texts_json}" "${code}" "${name}" "${text}")
    endwhile()
endforeach()

set(zv_texts_file ${CMAKE_BINARY_DIR}/zv_install/extension/texts.json)
file(WRITE ${zv_texts_file}.new "${zv_texts_json}\n")
file(COPY_FILE ${zv_texts_file}.new ${zv_texts_file} ONLY_IF_DIFFERENT)
file(REMOVE ${zv_texts_file}.new)
install(FILES ${zv_texts_file} DESTINATION ${zv_extension_dir})
