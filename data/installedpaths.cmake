# Runs at install time, once the prefix is final: writes the two files that
# name the installed program, the menu entry (its Exec line) and the file
# beside the GNOME Shell extension that tells it what to start.
#
# In: zv_program, zv_entry_template, zv_entry, zv_extension_program.

# The Exec value inside double quotes, written the way the program writes its
# own autostart entry, so that both entries start the same file: the quoting
# rule of the Exec key first, the escapes of string values on top, and "%"
# kept from being read as a field code.
function(zv_exec_argument path result)
    string(REPLACE "\\" "\\\\" quoted "${path}")
    string(REPLACE "\"" "\\\"" quoted "${quoted}")
    string(REPLACE "$" "\\$" quoted "${quoted}")
    string(REPLACE "`" "\\`" quoted "${quoted}")
    string(REPLACE "\\" "\\\\" quoted "${quoted}")
    string(REPLACE "\n" "\\n" quoted "${quoted}")
    string(REPLACE "\r" "\\r" quoted "${quoted}")
    string(REPLACE "\t" "\\t" quoted "${quoted}")
    string(REPLACE "%" "%%" quoted "${quoted}")
    set(${result} "${quoted}" PARENT_SCOPE)
endfunction()

# A staged install (DESTDIR) writes below the staging folder; the manifest,
# like CMake's own entries, names the file where it will finally be.
function(zv_write_installed path content)
    set(target "$ENV{DESTDIR}${path}")
    message(STATUS "Installing: ${target}")
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    file(WRITE "${target}" "${content}")
    set(CMAKE_INSTALL_MANIFEST_FILES ${CMAKE_INSTALL_MANIFEST_FILES} "${path}" PARENT_SCOPE)
endfunction()

zv_exec_argument("${zv_program}" zv_exec)
file(READ "${zv_entry_template}" zv_entry_text)
string(REPLACE "ZV_INSTALLED_PROGRAM" "${zv_exec}" zv_entry_text "${zv_entry_text}")
zv_write_installed("${zv_entry}" "${zv_entry_text}")
zv_write_installed("${zv_extension_program}" "${zv_program}\n")
