# The Windows program: its icon and version resource, the libraries that go
# beside it, and the installer and the portable archive (CPack's NSIS and
# ZIP generators, from the same install rules).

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

# There is no windeployqt for a cross-built kit: the libraries and plug-ins
# the program loads are named here. Everything goes into one folder.
set(qt_libraries Qt6::Core Qt6::Gui Qt6::Widgets)
set(deployed_libraries)
foreach(library ${qt_libraries})
    list(APPEND deployed_libraries $<TARGET_FILE:${library}>)
endforeach()
# The C++ runtime of the compiler that built the kit and the program.
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${runtime_path}" OR NOT EXISTS "${runtime_path}")
        message(FATAL_ERROR "The compiler's ${runtime} was not found")
    endif()
    list(APPEND deployed_libraries ${runtime_path})
endforeach()
configure_file(LICENSE ${PROJECT_BINARY_DIR}/generated/LICENSE.txt COPYONLY)

set(LIFESPAN_WINDOWS_EXTRA_FILES "" CACHE STRING
    "Further files shipped beside the program (the upgrade tests give an earlier version one that a later one drops)")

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
lifespan_ship(. ${deployed_libraries} ${PROJECT_BINARY_DIR}/generated/LICENSE.txt ${LIFESPAN_WINDOWS_EXTRA_FILES})
lifespan_ship(platforms $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>)
lifespan_ship(styles $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>)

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
# The libraries come from the kit and the compiler with their symbols; the
# program's own files are stripped by CPack.
install(CODE "
    file(GLOB_RECURSE libraries \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/*.dll\")
    foreach(library \${libraries})
        execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \"\${library}\" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
")
