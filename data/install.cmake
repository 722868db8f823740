# What `cmake --install` lays out beside the program: its entry in the
# applications menu, its icon in the hicolor theme, its AppStream metainfo and
# its GNOME Shell extension. The names come from common/identity.h, so that the
# menu entry is the desktop file the program names to the display server (the
# shell matches its windows to the entry by it), the extension is the one the
# program asks the user to enable, and the metainfo's release is the version
# the program reports.
include(GNUInstallDirs)

set(zv_identity_header ${CMAKE_SOURCE_DIR}/common/identity.h)
file(READ ${zv_identity_header} zv_identity)
foreach(name AppName AppId OrganizationDomain Version ReleaseDate)
    if(NOT zv_identity MATCHES "k${name}\\{\"([^\"]+)\"\\}")
        message(FATAL_ERROR "k${name} not found in ${zv_identity_header}")
    endif()
    set(zv_${name} ${CMAKE_MATCH_1})
endforeach()
set(zv_app_name ${zv_AppName})
set(zv_app_id ${zv_AppId})
set(zv_organization_domain ${zv_OrganizationDomain})
set(zv_version ${zv_Version})
set(zv_release_date ${zv_ReleaseDate})
set(zv_extension_uuid zelvane@${zv_organization_domain})

# The menu entry's comment and the metainfo's summary are the program's own
# description, "Organizador de íconos del escritorio.", in every language its
# catalogues hold; the untranslated value is the English one, as the program
# speaks English where no language is set.
set(zv_description "Organizador de íconos del escritorio.")
string(REPLACE "." "\\." zv_description_pattern "${zv_description}")
include(${CMAKE_CURRENT_LIST_DIR}/catalogues.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zv_identity_header})
set(zv_comments "")
set(zv_summaries "")
set(zv_english "")
foreach(catalogue IN LISTS zv_catalogues)
    get_filename_component(code ${catalogue} NAME_WE)
    string(REPLACE "quenmark-zlv_" "" code ${code})
    if(code STREQUAL "es")
        set(text "${zv_description}")
    else()
        file(READ ${catalogue} content)
        # An unfinished entry carries a type and is left out.
        if(NOT content MATCHES "<source>${zv_description_pattern}</source>[ \t\r\n]*<translation>([^<]+)</translation>")
            continue()
        endif()
        zv_unescape_xml(text "${CMAKE_MATCH_1}")
    endif()
    if(code STREQUAL "en")
        set(zv_english "${text}")
    endif()
    string(APPEND zv_comments "Comment[${code}]=${text}\n")
    # A summary is a phrase, not a sentence.
    string(REGEX REPLACE "(\\.|。|।)$" "" summary "${text}")
    string(REPLACE "&" "&amp;" summary "${summary}")
    string(REPLACE "<" "&lt;" summary "${summary}")
    string(APPEND zv_summaries "  <summary xml:lang=\"${code}\">${summary}</summary>\n")
    if(code STREQUAL "en")
        set(zv_english_summary "${summary}")
    endif()
endforeach()
if(NOT zv_english)
    message(FATAL_ERROR "the English catalogue lacks \"${zv_description}\"")
endif()
set(zv_comments "Comment=${zv_english}\n${zv_comments}")
set(zv_summaries "  <summary>${zv_english_summary}</summary>\n${zv_summaries}")

# The Exec value names the installed program, whose place is known only at
# install time (`cmake --install --prefix` may move it): the placeholder stays
# for the install step to fill.
set(zv_exec "ZV_INSTALLED_PROGRAM")
set(zv_install_files ${CMAKE_BINARY_DIR}/zv_install)
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.desktop.in
               ${zv_install_files}/${zv_app_id}.desktop.in @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/app.metainfo.xml.in
               ${zv_install_files}/${zv_app_id}.metainfo.xml @ONLY)

install(FILES ${CMAKE_SOURCE_DIR}/resources/icons/logo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${zv_app_id}.svg)
install(FILES ${zv_install_files}/${zv_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(zv_extension_dir ${CMAKE_INSTALL_DATADIR}/gnome-shell/extensions/${zv_extension_uuid})
file(GLOB zv_extension_files CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/gnome-extension/*.js ${CMAKE_SOURCE_DIR}/gnome-extension/metadata.json)
install(FILES ${zv_extension_files} DESTINATION ${zv_extension_dir})
include(${CMAKE_SOURCE_DIR}/gnome-extension/texts.cmake)
install(CODE "
    set(zv_program \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${zv_app_name}\")
    set(zv_entry_template \"${zv_install_files}/${zv_app_id}.desktop.in\")
    set(zv_entry \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${zv_app_id}.desktop\")
    set(zv_extension_program \"\${CMAKE_INSTALL_PREFIX}/${zv_extension_dir}/program\")
    include(\"${CMAKE_CURRENT_LIST_DIR}/installedpaths.cmake\")
")
