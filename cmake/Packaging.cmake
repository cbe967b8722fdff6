# Installation and packaging.

set(LIFESPAN_APP_ID "org.example.Lifespan")

# The application icon, compiled into the program; main() puts it on the
# main window only.
# Stored uncompressed: decompressing the few kilobytes would bring the
# decompressor's code and buffers into memory for one picture.
set_target_properties(lifespan PROPERTIES AUTORCC ON AUTORCC_OPTIONS "--no-compress")
target_sources(lifespan PRIVATE ${PROJECT_SOURCE_DIR}/resources/icon.qrc)

include(GNUInstallDirs)
install(TARGETS lifespan
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
    # Desktops look icons up as PNG in the hicolor theme; the XPM stays the
    # one picture that is edited, and the PNG is made from it at build time.
    add_executable(lifespan_xpm2png resources/xpm2png.cpp)
    target_link_libraries(lifespan_xpm2png PRIVATE Qt6::Gui)
    set(LIFESPAN_ICON_PNG ${PROJECT_BINARY_DIR}/icons/${LIFESPAN_APP_ID}.png)
    add_custom_command(OUTPUT ${LIFESPAN_ICON_PNG}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
        COMMAND lifespan_xpm2png ${PROJECT_SOURCE_DIR}/resources/lifespan.xpm ${LIFESPAN_ICON_PNG}
        DEPENDS lifespan_xpm2png ${PROJECT_SOURCE_DIR}/resources/lifespan.xpm
        COMMENT "Making the 32x32 PNG icon from the XPM"
        VERBATIM)
    add_custom_target(lifespan_icon_png ALL DEPENDS ${LIFESPAN_ICON_PNG})

    install(FILES resources/${LIFESPAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${LIFESPAN_ICON_PNG}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
    install(FILES resources/${LIFESPAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

set(CPACK_PACKAGE_NAME lifespan)
set(CPACK_PACKAGE_VENDOR "Lifespan developers")
set(CPACK_PACKAGE_CONTACT "Lifespan developers <lifespan@${LIFESPAN_LINK_HOST}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Life expectancy self-test (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION
    "Tick the statements about yourself that are true and see to what age you may live.\n\
The estimate starts at 76 years and moves with every statement ticked or cleared.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lifespan)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR TGZ)

set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${LIFESPAN_LINK_HOST}")
# The fonts stand in for the designed faces (Times New Roman and, narrowed,
# MS Sans Serif); they are loaded by name, so no library link shows them.
set(lifespan_deb_depends "fonts-liberation, fonts-liberation2")
find_program(LIFESPAN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LIFESPAN_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND lifespan_deb_depends
        ", libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libc6, libstdc++6")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${lifespan_deb_depends}")
# Wayland sessions run it natively with this plug-in; X11 needs nothing more.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
