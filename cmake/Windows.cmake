# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program: one file, with Qt and the compiler's runtime linked
# in from the static kit (scripts/windows-kit.sh); its icon and version
# resource, the notices of what it carries, and the installer and the
# portable archive (CPack's NSIS and ZIP generators, from the same install
# rules).

# -static takes in MinGW's C++ runtime and winpthreads as well, so that the
# program needs nothing but Windows' own libraries. Every program made after
# this one (the tests, the Win32 tools) links the same way.
target_link_options(lifespan PRIVATE -static)
add_link_options(-static)

# Each section of the program file starts on a page, as in memory. Wine then
# maps the file's pages as they are used, where it reads a section at any
# other offset whole into memory of its own: the program's ten megabytes of
# code at every start. Windows maps either kind.
target_link_options(lifespan PRIVATE -Wl,--file-alignment,4096)

# The application title, on the taskbar button, is the program file's name
# with every letter after the first in lower case: the file is Lifespan.exe.
set_target_properties(lifespan PROPERTIES OUTPUT_NAME Lifespan)

# The icon resource is made from the same XPM as every other icon.
set(LIFESPAN_ICON_ICO ${PROJECT_BINARY_DIR}/generated/lifespan.ico)
lifespan_icon(${LIFESPAN_ICON_ICO} "the Windows icon")
set(LIFESPAN_START_MENU_NAME "Продолжительность жизни")
set(LIFESPAN_RC_DESCRIPTION "${LIFESPAN_START_MENU_NAME}: тест")
configure_file(resources/lifespan.rc.in ${PROJECT_BINARY_DIR}/generated/lifespan.rc @ONLY)
target_sources(lifespan PRIVATE ${PROJECT_BINARY_DIR}/generated/lifespan.rc)
set_source_files_properties(${PROJECT_BINARY_DIR}/generated/lifespan.rc
    PROPERTIES OBJECT_DEPENDS ${LIFESPAN_ICON_ICO})

# Stripping stamps a Windows program file with the time it ran, unless
# SOURCE_DATE_EPOCH gives one: with the time of the sources' last change,
# the installer and the archive ship the same bytes, build after build.
# This first install rule sets it for the strips of every later one.
execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE sources_changed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT sources_changed MATCHES "^[0-9]+$")
    set(sources_changed 0)
endif()
install(CODE "set(ENV{SOURCE_DATE_EPOCH} ${sources_changed})")

configure_file(LICENSE ${PROJECT_BINARY_DIR}/generated/LICENSE.txt COPYONLY)

# The licences of what the program carries: Qt and the components the kit
# compiled into it (recorded by the kit's build), and MinGW-w64's runtime,
# from the Debian packages that provide it.
cmake_path(GET Qt6_DIR PARENT_PATH qt_cmake_dir)
cmake_path(GET qt_cmake_dir PARENT_PATH qt_lib_dir)
cmake_path(GET qt_lib_dir PARENT_PATH qt_kit)
set(qt_attributions ${qt_kit}/share/lifespan/qt-attributions.json)
if(NOT EXISTS ${qt_attributions})
    message(FATAL_ERROR "The Qt kit ${qt_kit} has no record of its components: build it with scripts/windows-kit.sh")
endif()
set(runtime_parts)
foreach(part libstdc++.a libgcc.a libgcc_eh.a libwinpthread.a libmingw32.a libmingwex.a libmsvcrt.a crt2.o)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${part}
        OUTPUT_VARIABLE part_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${part_path}" OR NOT EXISTS "${part_path}")
        message(FATAL_ERROR "The compiler's ${part} was not found")
    endif()
    list(APPEND runtime_parts ${part_path})
endforeach()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(LIFESPAN_NOTICES ${PROJECT_BINARY_DIR}/generated/THIRD-PARTY-NOTICES.txt)
add_custom_command(OUTPUT ${LIFESPAN_NOTICES}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/cmake/windows/notices.py
        ${LIFESPAN_NOTICES} ${Qt6_VERSION} ${qt_attributions} "${LIFESPAN_BUNDLED_FACES}" ${runtime_parts}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/windows/notices.py ${qt_attributions} ${LIFESPAN_BUNDLED_FACES}
    COMMENT "Writing the notices of the third-party software in the program"
    VERBATIM)
add_custom_target(lifespan_notices ALL DEPENDS ${LIFESPAN_NOTICES})

set(LIFESPAN_WINDOWS_EXTRA_FILES "" CACHE PATH
    "A folder whose files are shipped too, each at its place under it (the upgrade tests give an earlier version files a later one drops)")

# Every file the program ships, by its place in the install folder, listed
# for the installer (generated/ShippedFiles.nsh): it replaces them one by one
# and the uninstaller removes them one by one, so that a file in use is
# replaced or removed at the next restart instead of being skipped.
set(shipped_files "$<TARGET_FILE_NAME:lifespan>")
set(shipped_folders)
function(lifespan_ship folder)
    foreach(file ${ARGN})
        install(FILES ${file} DESTINATION ${folder})
        set(name "$<PATH:GET_FILENAME,${file}>")
        if(NOT folder STREQUAL ".")
            set(name "${folder}\\${name}")
        endif()
        list(APPEND shipped_files "${name}")
    endforeach()
    if(NOT folder STREQUAL ".")
        list(APPEND shipped_folders ${folder})
    endif()
    set(shipped_files "${shipped_files}" PARENT_SCOPE)
    set(shipped_folders "${shipped_folders}" PARENT_SCOPE)
endfunction()
lifespan_ship(. ${PROJECT_BINARY_DIR}/generated/LICENSE.txt ${LIFESPAN_NOTICES})
if(LIFESPAN_WINDOWS_EXTRA_FILES)
    file(GLOB_RECURSE extra_files RELATIVE ${LIFESPAN_WINDOWS_EXTRA_FILES} ${LIFESPAN_WINDOWS_EXTRA_FILES}/*)
    list(SORT extra_files)
    foreach(extra ${extra_files})
        cmake_path(GET extra PARENT_PATH extra_folder)
        if(NOT extra_folder)
            set(extra_folder .)
        endif()
        lifespan_ship(${extra_folder} ${LIFESPAN_WINDOWS_EXTRA_FILES}/${extra})
    endforeach()
    list(REMOVE_DUPLICATES shipped_folders)
endif()

list(TRANSFORM shipped_files PREPEND "!insertmacro LIFESPAN_SHIPPED_FILE \"")
list(TRANSFORM shipped_files APPEND "\"")
list(TRANSFORM shipped_folders PREPEND "!insertmacro LIFESPAN_SHIPPED_FOLDER \"")
list(TRANSFORM shipped_folders APPEND "\"")
list(JOIN shipped_files "\n" shipped_files)
list(JOIN shipped_folders "\n" shipped_folders)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/generated/ShippedFiles.nsh CONTENT
"; The files and folders the program ships, made by cmake/Windows.cmake.
!macro LIFESPAN_SHIPPED_FOLDERS
${shipped_folders}
!macroend
!macro LIFESPAN_SHIPPED_FILES
${shipped_files}
!macroend
")
