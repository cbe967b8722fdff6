# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The Windows program under Wine: the installer and the installed program
# used from outside, through an inspection tool built for Windows.
add_executable(lifespan_wintool ${CMAKE_CURRENT_LIST_DIR}/wintool.cpp)
target_include_directories(lifespan_wintool PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
target_compile_definitions(lifespan_wintool PRIVATE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_link_libraries(lifespan_wintool PRIVATE dwmapi)

# What a user downloads: one program file that needs nothing but Windows'
# own libraries and carries no builder's path, the licence texts beside it,
# and a notice for every component compiled in.
add_test(NAME windows_one_file
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
        python3 ${CMAKE_CURRENT_LIST_DIR}/one_file.py $<TARGET_FILE:lifespan>
        ${PROJECT_BINARY_DIR}/lifespan-${PROJECT_VERSION}-win64.zip ${CMAKE_OBJDUMP})
set_tests_properties(windows_one_file PROPERTIES LABELS windows)


# The upgrade tests install an earlier version first: it is built from the
# same sources, with this build's toolchain and kit, as the tests start.
set(earlier ${PROJECT_BINARY_DIR}/earlier-version)
add_test(NAME windows_earlier_version
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/earlier-version.sh ${PROJECT_SOURCE_DIR} ${earlier}
        -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE} "-DCMAKE_PREFIX_PATH=${CMAKE_PREFIX_PATH}"
        -DQT_HOST_PATH=${QT_HOST_PATH} -DQT_HOST_PATH_CMAKE_DIR=${QT_HOST_PATH_CMAKE_DIR}
        -DLIFESPAN_XPM2PNG=${LIFESPAN_XPM2PNG} -DLIFESPAN_LINK_HOST=${LIFESPAN_LINK_HOST})
set_tests_properties(windows_earlier_version PROPERTIES
    LABELS windows TIMEOUT 1200 FIXTURES_SETUP earlier_version)

# A recording stand-in for Windows' UI Automation core: the end-to-end suite
# puts it into the Wine prefix's system folder and reads what the program
# asks Windows to say to a screen reader.
add_library(lifespan_uia_recorder SHARED ${CMAKE_CURRENT_LIST_DIR}/uia-recorder.cpp)
set_target_properties(lifespan_uia_recorder PROPERTIES OUTPUT_NAME uiautomationcore PREFIX "")
target_link_libraries(lifespan_uia_recorder PRIVATE oleaut32)

# scripts/windows.sh makes the installer and the archive with CPack before
# the tests run.
set(package ${PROJECT_BINARY_DIR}/lifespan-${PROJECT_VERSION}-win64)
add_test(NAME windows_e2e
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-e2e.sh ${package}.exe ${package}.zip
        $<TARGET_FILE:lifespan_wintool> ${LIFESPAN_LINK_HOST})
# Run directly on this machine, not through the emulator: the script starts
# Wine itself.
set_tests_properties(windows_e2e PROPERTIES LABELS windows TIMEOUT 900
    FIXTURES_REQUIRED earlier_version
    ENVIRONMENT "LIFESPAN_EARLIER_INSTALLER=${earlier}/lifespan-0.9.0-win64.exe;LIFESPAN_UIA_RECORDER=$<TARGET_FILE:lifespan_uia_recorder>;LIFESPAN_E2E_ARTIFACTS=${PROJECT_BINARY_DIR}/test-artifacts/windows_e2e")

# The main window's boxes and labels on Qt's Windows platform, with the faces
# a stock Windows has (desktops/wine-prefix.sh): in the Western code page,
# where MS Sans Serif lacks Cyrillic, and in the Russian one, where the
# bitmap face holds it.
# Each in a copy of its prefix (private-prefix.sh): Wine's desktop belongs
# to a prefix, and on an X server of their own these suites share it with
# nobody.
set(on_windows_platform ${PROJECT_SOURCE_DIR}/desktops/with-desktop.sh env QT_QPA_PLATFORM=windows)
set(wine_run ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
add_test(NAME tst_mainwindow_windows_faces
    COMMAND ${on_windows_platform} ${PROJECT_SOURCE_DIR}/desktops/private-prefix.sh ${LIFESPAN_WINEPREFIX}
        ${wine_run} $<TARGET_FILE:tst_mainwindow> boxes labels)
add_test(NAME tst_mainwindow_windows_faces_russian
    COMMAND ${on_windows_platform}
        ${CMAKE_CURRENT_LIST_DIR}/russian-windows.sh ${PROJECT_BINARY_DIR}/wineprefix-russian
        ${wine_run} $<TARGET_FILE:tst_mainwindow> boxes labels)
set_tests_properties(tst_mainwindow_windows_faces tst_mainwindow_windows_faces_russian PROPERTIES
    LABELS windows FIXTURES_REQUIRED wine
    ENVIRONMENT QT_LOGGING_RULES=qt.qpa.window=false)

# The style the program draws with, on Qt's Windows platform, as the program
# starts: in a prefix that reports Windows 10 and in one that reports Windows
# 11, with no style named and with one named each way Qt reads it.
add_executable(tst_windows_style ${CMAKE_CURRENT_LIST_DIR}/tst_windows_style.cpp)
target_link_libraries(tst_windows_style PRIVATE Qt6::Test lifespan_mainwindow lifespan_app)
# name | Windows | the style expected | the environment | the arguments
set(style_cases
    "win10|10|windowsvista||"
    "win11|11|windowsvista||"
    "win10_named|10|fusion||-style fusion"
    "win11_named|11|fusion||-style fusion"
    "win11_named_equals|11|fusion||-style=fusion"
    "win11_named_two_dashes|11|fusion||--style fusion"
    "win11_override|11|fusion|QT_STYLE_OVERRIDE=fusion|"
    "win11_named_windows11|11|windows11||-style windows11")
foreach(style_case IN LISTS style_cases)
    string(REPLACE "|" ";" fields "${style_case}")
    list(GET fields 0 name)
    list(GET fields 1 windows)
    list(GET fields 2 style)
    list(GET fields 3 environment)
    list(GET fields 4 arguments)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    add_test(NAME tst_windows_style_${name}
        COMMAND ${on_windows_platform} ${environment} ${PROJECT_SOURCE_DIR}/desktops/private-prefix.sh ${LIFESPAN_WINEPREFIX}
            ${CMAKE_CURRENT_LIST_DIR}/windows-version.sh win${windows} ${wine_run} $<TARGET_FILE:tst_windows_style> ${arguments})
    set_tests_properties(tst_windows_style_${name} PROPERTIES LABELS windows FIXTURES_REQUIRED wine
        ENVIRONMENT "LIFESPAN_EXPECTED_WINDOWS=${windows};LIFESPAN_EXPECTED_STYLE=${style}")
endforeach()

# The faces on Qt's Windows platform, in the prefix that has only what a
# stock Windows has: no face of the Linux machine, and the statements whole
# in the face the program carries.
add_executable(tst_windows_faces ${CMAKE_CURRENT_LIST_DIR}/tst_windows_faces.cpp)
target_link_libraries(tst_windows_faces PRIVATE Qt6::Test lifespan_mainwindow lifespan_controls)
add_test(NAME tst_windows_faces
    COMMAND ${on_windows_platform} ${PROJECT_SOURCE_DIR}/desktops/private-prefix.sh ${LIFESPAN_WINEPREFIX}
        ${wine_run} $<TARGET_FILE:tst_windows_faces>)
set_tests_properties(tst_windows_faces PROPERTIES LABELS windows FIXTURES_REQUIRED wine)

# A platform plug-in asked for that the program does not carry: one line
# that names it, and status 1.
add_test(NAME windows_start_failure
    COMMAND ${PROJECT_SOURCE_DIR}/desktops/with-desktop.sh ${CMAKE_CURRENT_LIST_DIR}/start-failure.sh
        ${PROJECT_SOURCE_DIR}/desktops/private-prefix.sh ${LIFESPAN_WINEPREFIX} ${wine_run} $<TARGET_FILE:lifespan>)
set_tests_properties(windows_start_failure PROPERTIES LABELS windows FIXTURES_REQUIRED wine)
