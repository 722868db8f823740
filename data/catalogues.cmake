# The program's translation catalogues, read at configure time by what the
# install lays out in every language (the menu entry, the metainfo, the GNOME
# Shell extension's texts): zv_catalogues lists them, sorted, and a change to
# any of them configures again.
file(GLOB zv_catalogues ${CMAKE_SOURCE_DIR}/resources/translations/quenmark-zlv_*.ts)
list(SORT zv_catalogues)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zv_catalogues})

# A text as the catalogue's XML escapes it, back to the text itself.
function(zv_unescape_xml out text)
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
