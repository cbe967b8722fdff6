# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installation and packaging.

set(LIFESPAN_CONTACT "Lifespan developers <lifespan@${LIFESPAN_LINK_HOST}>")
# The packages' revision of this version; the changelogs in packaging/ name
# the same version and revision.
set(LIFESPAN_PACKAGE_RELEASE 1)

include(GNUInstallDirs)
# The folders the installation makes have the same modes whatever the
# umask of whoever builds the packages.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
if(WIN32)
    # Windows programs keep their libraries beside them, in one folder.
    set(lifespan_bin_dir .)
else()
    set(lifespan_bin_dir ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS lifespan
    RUNTIME DESTINATION ${lifespan_bin_dir}
    BUNDLE DESTINATION .)

if(UNIX AND NOT APPLE)
    # Desktops look icons up as PNG in the hicolor theme; the XPM stays the
    # one picture that is edited, and the PNGs are made from it at build
    # time. The SVG is the same drawing for any other size.
    set(icon_pngs)
    foreach(size 32 64 128)
        set(icon_dir ${PROJECT_BINARY_DIR}/icons/${size}x${size})
        lifespan_icon(${icon_dir}/${LIFESPAN_APP_ID}.png "the ${size}x${size} PNG icon" ${size})
        list(APPEND icon_pngs ${icon_dir}/${LIFESPAN_APP_ID}.png)
        install(FILES ${icon_dir}/${LIFESPAN_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    install(FILES resources/${LIFESPAN_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

    # The manual page and the changelog go out gzipped, as distributions
    # keep them; -n leaves name and time out, so a rebuild gives the same bytes.
    set(doc_dir ${PROJECT_BINARY_DIR}/doc)
    configure_file(docs/lifespan.1.in ${doc_dir}/lifespan.1 @ONLY)
    configure_file(packaging/changelog.in ${doc_dir}/changelog.Debian @ONLY)
    configure_file(packaging/copyright.in ${doc_dir}/copyright @ONLY)
    configure_file(packaging/rpm-changelog.in ${doc_dir}/rpm-changelog @ONLY)
    find_program(LIFESPAN_GZIP gzip REQUIRED)
    set(doc_gz)
    foreach(file lifespan.1 changelog.Debian)
        add_custom_command(OUTPUT ${doc_dir}/gz/${file}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${doc_dir}/${file} ${doc_dir}/gz/${file}
            COMMAND ${LIFESPAN_GZIP} -9nf ${doc_dir}/gz/${file}
            DEPENDS ${doc_dir}/${file}
            COMMENT "Compressing ${file}"
            VERBATIM)
        list(APPEND doc_gz ${doc_dir}/gz/${file}.gz)
    endforeach()
    add_custom_target(lifespan_desktop_files ALL DEPENDS ${icon_pngs} ${doc_gz})

    install(FILES resources/${LIFESPAN_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES resources/${LIFESPAN_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${doc_dir}/gz/lifespan.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${doc_dir}/copyright ${doc_dir}/gz/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME lifespan)
set(CPACK_PACKAGE_VENDOR "Lifespan developers")
set(CPACK_PACKAGE_CONTACT "${LIFESPAN_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Life expectancy self-test (in Russian)")
# Package tools show descriptions on 80-column terminals: lines stay shorter.
set(CPACK_PACKAGE_DESCRIPTION
    "Tick the statements about yourself that are true and see to what age you\n\
may live. The estimate starts at 76 years and moves with every statement\n\
ticked or cleared. The program keeps no settings and writes nothing.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY lifespan)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR TGZ)

if(WIN32)
    # A per-user installer (cmake/windows/NSIS.template.in) and the same
    # folder as a portable archive.
    set(CPACK_GENERATOR NSIS ZIP)
    set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/cmake/windows)
    set(CPACK_PACKAGE_INSTALL_DIRECTORY Lifespan)
    set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
    set(CPACK_NSIS_DISPLAY_NAME "${LIFESPAN_START_MENU_NAME}")
    set(CPACK_NSIS_PACKAGE_NAME "${LIFESPAN_START_MENU_NAME}")
    set(CPACK_NSIS_MUI_ICON ${LIFESPAN_ICON_ICO})
    set(CPACK_NSIS_URL_INFO_ABOUT "http://${LIFESPAN_LINK_HOST}/program.htm")
    set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
    # Read by the installer template: what it installs, and the mutex by
    # which it finds the program open (src/app/RunningMutex_win.cpp).
    set(CPACK_LIFESPAN_SHIPPED_FILES ${PROJECT_BINARY_DIR}/generated/ShippedFiles.nsh)
    set(CPACK_LIFESPAN_RUNNING_MUTEX "Local\\${LIFESPAN_APP_ID}")
else()
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LIFESPAN_PACKAGE_RELEASE})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${LIFESPAN_LINK_HOST}")
# The fonts stand in for the designed faces (MS Sans Serif by Roboto
# Condensed, Times New Roman by Liberation Serif); they are loaded by name,
# so no library link shows them. The same packages hold them in Debian 12
# and 13. DejaVu is the proportional face Debian's desktops give Qt for the
# menu bar and any other text in the default font: on a minimal system,
# without it, fontconfig's first match is Liberation Mono.
set(lifespan_deb_depends "fonts-roboto-unhinted, fonts-liberation, fonts-dejavu-core")
find_program(LIFESPAN_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(LIFESPAN_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    string(APPEND lifespan_deb_depends
        ", libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libfontconfig1, libc6, libstdc++6")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${lifespan_deb_depends}")
# Wayland sessions run it natively with this plug-in; X11 needs nothing more.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

# The RPM names its requirements as Fedora does; rpmbuild adds the library
# sonames it finds in the program.
set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE ${LIFESPAN_PACKAGE_RELEASE})
set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later")
set(CPACK_RPM_PACKAGE_URL "http://${LIFESPAN_LINK_HOST}")
# Without it CPack fills in its own placeholder text.
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_REQUIRES
    "qt6-qtbase >= 6.4, qt6-qtbase-gui >= 6.4, google-roboto-condensed-fonts, liberation-serif-fonts, dejavu-sans-fonts")
set(CPACK_RPM_CHANGELOG_FILE ${PROJECT_BINARY_DIR}/doc/rpm-changelog)
# The package owns its files and its doc directory, not the directories the
# system and the icon theme already own.
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    /usr/share/applications /usr/share/metainfo /usr/share/man /usr/share/man/man1
    /usr/share/icons /usr/share/icons/hicolor)
foreach(size 32x32 64x64 128x128 scalable)
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/icons/hicolor/${size} /usr/share/icons/hicolor/${size}/apps)
endforeach()
# Fixed paths, as distributions install.
set(CPACK_PACKAGE_RELOCATABLE OFF)
# Build-id links would add files under /usr/lib that the Debian package
# lacks; the packager goes into the header as distributions want it.
# With SOURCE_DATE_EPOCH set (scripts/release.sh sets it to the commit's
# time), the header's build time and the files' times are the commit's, and
# the build host is no machine's name, so a rebuild gives the same bytes.
# The Debian package's generator takes that time by itself.
set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none
%define packager ${LIFESPAN_CONTACT}
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")

include(CPack)
