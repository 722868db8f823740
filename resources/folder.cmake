# The program's built-in files: the logo at every size the windows and the tray
# ask for (rendered from one drawing at build time), the flags of the language
# chooser, one compiled translation catalogue per interface language, and the
# manual (every file under help/<language>/, as :/help/<language>/<file>). All of
# them go into a single resource bundle inside zv_resources; resources.cpp
# holds the function that registers it.
set(zv_languages es ja en de fr it pt ar he ru zh ko nl hi tr eo)
set(zv_logo_sizes 16 22 24 32 48 64 128 256)
set(zv_generated ${CMAKE_CURRENT_BINARY_DIR}/zv_resources)
find_program(ZV_RSVG_CONVERT rsvg-convert REQUIRED)

set(zv_qrc_entries "")
set(zv_logo ${CMAKE_CURRENT_LIST_DIR}/icons/logo.svg)
foreach(size IN LISTS zv_logo_sizes)
    set(png ${zv_generated}/icons/logo-${size}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${zv_generated}/icons
        COMMAND ${ZV_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${zv_logo}
        DEPENDS ${zv_logo} VERBATIM)
    string(APPEND zv_qrc_entries "    <file alias=\"icons/logo-${size}.png\">${png}</file>\n")
endforeach()

set(zv_ts_files)
foreach(code IN LISTS zv_languages)
    string(APPEND zv_qrc_entries
        "    <file alias=\"flags/flag_${code}.svg\">${CMAKE_CURRENT_LIST_DIR}/flags/flag_${code}.svg</file>\n")
    set(ts ${CMAKE_CURRENT_LIST_DIR}/translations/quenmark-zlv_${code}.ts)
    set(qm ${zv_generated}/i18n/quenmark-zlv_${code}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${zv_generated}/i18n
        COMMAND Qt6::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts} Qt6::lrelease VERBATIM)
    string(APPEND zv_qrc_entries "    <file alias=\"i18n/quenmark-zlv_${code}.qm\">${qm}</file>\n")
    list(APPEND zv_ts_files ${ts})
endforeach()

# A glob, so that a new page of the manual needs no edit here: adding a file
# makes the next build reconfigure and pick it up.
file(GLOB_RECURSE zv_help_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}
     ${CMAKE_CURRENT_LIST_DIR}/help/*)
list(SORT zv_help_files)
foreach(file IN LISTS zv_help_files)
    string(APPEND zv_qrc_entries "    <file alias=\"${file}\">${CMAKE_CURRENT_LIST_DIR}/${file}</file>\n")
endforeach()

file(CONFIGURE OUTPUT ${zv_generated}/zv_resources.qrc @ONLY
     CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${zv_qrc_entries}  </qresource>\n</RCC>\n")
qt6_add_resources(zv_resource_sources ${zv_generated}/zv_resources.qrc)
target_sources(zv_resources PRIVATE ${zv_resource_sources})

# The catalogues are refreshed from every folder's sources by the target
# zv_update_translations, defined once all libraries are known.
set_property(GLOBAL PROPERTY ZV_TS_FILES ${zv_ts_files})
