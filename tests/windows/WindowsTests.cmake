# The Windows program under Wine: the installer and the installed program
# used from outside. Built for Windows, the inspection tool runs under Wine
# too, without the Qt kit, so it carries its own runtime.
add_executable(lifespan_wintool ${CMAKE_CURRENT_LIST_DIR}/wintool.cpp)
target_compile_definitions(lifespan_wintool PRIVATE _WIN32_WINNT=0x0A00 WINVER=0x0A00)
target_link_options(lifespan_wintool PRIVATE -static)
target_link_libraries(lifespan_wintool PRIVATE dwmapi)

# scripts/windows.sh makes the installer and the archive with CPack before
# the tests run.
set(package ${PROJECT_BINARY_DIR}/lifespan-${PROJECT_VERSION}-win64)
add_test(NAME windows_e2e
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/windows-e2e.sh ${package}.exe ${package}.zip
        $<TARGET_FILE:lifespan_wintool> ${LIFESPAN_LINK_HOST})
# Run directly on this machine, not through the emulator: the script starts
# Wine itself.
set_tests_properties(windows_e2e PROPERTIES LABELS windows TIMEOUT 600)

# The main window's boxes and labels on Qt's Windows platform, with the faces
# Wine offers as Windows' own (the offscreen suites read the Liberation faces
# from a folder of their own): in the Western code page, where MS Sans Serif
# lacks Cyrillic, and in the Russian one, where the bitmap face holds it.
# Each alone: Wine's desktop is the prefix's.
set(on_windows_platform ${PROJECT_SOURCE_DIR}/tests/with-desktop.sh env QT_QPA_PLATFORM=windows)
add_test(NAME tst_mainwindow_windows_faces
    COMMAND ${on_windows_platform} ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:tst_mainwindow> boxes labels)
add_test(NAME tst_mainwindow_windows_faces_russian
    COMMAND ${on_windows_platform}
        ${CMAKE_CURRENT_LIST_DIR}/russian-windows.sh ${PROJECT_BINARY_DIR}/wineprefix-russian
        ${CMAKE_COMMAND} -E env LIFESPAN_QT_KIT=${LIFESPAN_QT_KIT} ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh
        $<TARGET_FILE:tst_mainwindow> boxes labels)
set_tests_properties(tst_mainwindow_windows_faces tst_mainwindow_windows_faces_russian PROPERTIES
    LABELS windows FIXTURES_REQUIRED wine RUN_SERIAL TRUE
    ENVIRONMENT QT_LOGGING_RULES=qt.qpa.window=false)
