#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Builds the static Qt kit for Windows x86-64 from Debian's own qtbase source
# with Debian's MinGW-w64 (posix threads), once, and prints the kit's folder.
# Static, so that the program is one file that runs wherever it is copied.
#   scripts/windows-kit.sh            build it if missing, print its folder
#   scripts/windows-kit.sh --path     only print the folder it would use
# The kit lives outside the clone, under $LIFESPAN_KIT_ROOT (default
# ~/.cache/lifespan), in a folder named after the Qt source version, the
# compiler version and a hash of the configure line: changing any of them
# builds a new kit beside the old one. Its build tree is removed once the
# kit is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$PWD
# Built from Debian 13's Qt, with its compiler, on any Debian.
[ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" = trixie ] || exec scripts/on-debian13.sh scripts/windows-kit.sh "$@"

# Only what the program and its tests use: Core, Gui, Widgets and Test, the
# Windows and offscreen platforms and the Windows styles; not the dialogs,
# the document writers and the image plug-ins, classes the program never
# makes. The graphics view stays: Qt's Windows 11 style, in the same plug-in
# as the Windows 10 one, draws its drop shadow with it. The build's own timing (build-times.txt in the kit)
# shows where the time goes.
configure_options=(
    -release -static -xplatform win32-g++ -qt-host-path /usr
    # A static Qt finds its plug-ins and translations beside the program,
    # and carries no builder's folder in the program's strings.
    -feature-relocatable
    # Each function and datum in a section of its own, which the program's
    # link drops when unused; and compiled for size: a third smaller
    # program, with the same start-up (docs/building-for-windows.md).
    -gc-binaries -optimize-size
    -nomake examples -nomake tests
    # The sources of each target compiled in batches, one file a batch:
    # most of Qt's time goes to parsing the same headers again.
    -unity-build
    -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent
    -no-feature-printsupport -no-feature-tabletevent -no-feature-vulkan
    -no-dbus -no-opengl -no-icu
    -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz -qt-doubleconversion
    -no-feature-gif -no-feature-ico -no-feature-movie
    -no-feature-pdf -no-feature-textodfwriter
    -no-feature-textmarkdownreader -no-feature-textmarkdownwriter
    -no-feature-sessionmanager -no-feature-systemtrayicon
    -no-feature-mdiarea -no-feature-calendarwidget -no-feature-wizard
    -no-feature-filedialog -no-feature-colordialog -no-feature-fontdialog
    # More widgets and tools the program never makes. The Windows styles
    # name the tool bar, the text edit, the message box, the combo box, the
    # item views and the style sheets without a condition: those stay.
    -no-feature-splashscreen -no-feature-lcdnumber -no-feature-fontcombobox
    -no-feature-toolbox -no-feature-dial -no-feature-syntaxhighlighter
    -no-feature-keysequenceedit -no-feature-errormessage -no-feature-progressdialog
    -no-feature-datawidgetmapper -no-feature-columnview -no-feature-undoview
    -no-feature-undogroup -no-feature-undostack -no-feature-undocommand
    -no-feature-tablewidget -no-feature-treewidget -no-feature-listwidget
    -no-feature-statusbar -no-feature-sizegrip -no-feature-dockwidget
    -no-feature-splitter -no-feature-datetimeedit -no-feature-whatsthis -no-feature-fscompleter
    -no-feature-sha3-fast -no-feature-jalalicalendar -no-feature-islamiccivilcalendar
)

# Edits of Qt's source, each for the program's size or start-up
# (docs/building-for-windows.md, "The Qt kit"):
edit_source() {
    # The Direct2D platform plug-in compiles every source of the Windows one
    # a second time, and the program never loads it: it is left out. The
    # feature stays on, as the DirectWrite font engine comes with it.
    local platforms=$1/src/plugins/platforms/CMakeLists.txt
    sed -i 's/^\( *\)add_subdirectory(direct2d)$/\1# add_subdirectory(direct2d): not built for this program/' "$platforms"
    grep -q 'not built for this program' "$platforms"
    # The common styles' pictures (0.4 MB of PNG files: the file dialog's,
    # the message box's, the dock and tool bar buttons'), which the
    # program's windows never show; the Windows styles draw with the
    # system's theme parts, and Fusion keeps its own pictures.
    local widgets=$1/src/widgets/CMakeLists.txt application=$1/src/widgets/kernel/qapplication.cpp
    sed -i '/^qt_internal_add_resource(Widgets "qstyle1\?"$/,/^)$/d' "$widgets"
    ! grep -q 'qt_internal_add_resource(Widgets "qstyle1\?"' "$widgets"
    sed -i '/^    Q_INIT_RESOURCE(qstyle);$/d' "$application"
    ! grep -q 'Q_INIT_RESOURCE(qstyle)' "$application"
    # Two uses of C++ streams and locales, which bring 0.5 MB of the C++
    # library's locale facets: double-conversion lowers ASCII letters
    # through the classic locale, and a widget's debug dump formats its
    # geometry with a string stream. The same results, without either.
    local conversion=$1/src/3rdparty/double-conversion/double-conversion/string-to-double.cc
    perl -0pi -e 's/static const std::ctype<char>& cType =\s*std::use_facet<std::ctype<char> >\(std::locale::classic\(\)\);\s*return cType.tolower\(ch\);/return ch >= \x27A\x27 && ch <= \x27Z\x27 ? static_cast<char>(ch - \x27A\x27 + \x27a\x27) : ch;/' "$conversion"
    ! grep -q 'std::locale' "$conversion"
    local widget=$1/src/widgets/kernel/qwidget.cpp
    perl -0pi -e 's/std::stringstream s;\s*s << \x27<\x27\s*<< q->width\(\) << \x27x\x27 << q->height\(\)\s*<< std::showpos << q->x\(\) << q->y\(\)\s*<< \x27>\x27;\s*flags \+= s.str\(\);/const auto signedText = [](int v) { return (v < 0 ? "" : "+") + std::to_string(v); };\n        flags += \x27<\x27 + std::to_string(q->width()) + \x27x\x27 + std::to_string(q->height())\n            + signedText(q->x()) + signedText(q->y()) + \x27>\x27;/' "$widget"
    ! grep -q 'std::stringstream' "$widget"
    # PCRE2 without its just-in-time compiler, as Qt builds it for QNX, iOS
    # and Windows on ARM: the program matches a few messages, never in a
    # loop, and no page of it is both writable and executable.
    local pcre=$1/src/3rdparty/pcre2/CMakeLists.txt
    sed -i 's/^\(qt_internal_extend_target(BundledPcre2 CONDITION QNX OR UIKIT\)$/\1 OR WIN32/' "$pcre"
    grep -q 'CONDITION QNX OR UIKIT OR WIN32$' "$pcre"
    # Before it makes the first top-level window, Qt opens Direct3D 9 to see
    # whether the default graphics adapter is AMD's beside another one, where
    # OpenGL windows must open on the primary screen (QTBUG-50371). It asks
    # for every window, though only OpenGL windows need it, and this kit has
    # no OpenGL: the program's windows are drawn by the CPU. Under Wine that
    # question starts an OpenGL renderer, a third of the start-up. It is now
    # asked for OpenGL windows only; on such a machine the program's windows
    # open where they are placed, as on any other.
    local window=$1/src/plugins/platforms/windows/qwindowswindow.cpp
    perl -0pi -e 's/(    if \(!w \|\| w->type\(\) != Qt::Window)\)\n        return orgPos;\n\n    \/\/ Workaround for QTBUG-50371\n/$1 || w->surfaceType() != QSurface::OpenGLSurface)\n        return orgPos;\n\n    \/\/ Workaround for QTBUG-50371\n/' "$window"
    grep -q 'Qt::Window || w->surfaceType() != QSurface::OpenGLSurface)$' "$window"
}

# CMake's own gzip stamps Qt's built-in MIME database with the time of the
# build; Qt's Perl script, which it takes instead with this, writes none.
# So two builds of the kit give the same libraries.
cmake_options=(-DQT_AVOID_CMAKE_ARCHIVING_API=ON)

# The kit's sources and build tree lie in a temporary folder: their paths
# reach Qt's objects (__FILE__ in its warnings) only as fixed names.
build_flags() {
    echo "-ffile-prefix-map=$1=/qtbase -ffile-prefix-map=$2=/qtbuild"
}

# What a program of the kit links: the modules, their bundled libraries,
# and the platform and style plug-ins it ships with; not the Test module
# and the test platforms.
program_libraries=(
    lib/libQt6Core.a lib/libQt6Gui.a lib/libQt6Widgets.a lib/libQt6EntryPoint.a
    lib/libQt6BundledFreetype.a lib/libQt6BundledHarfbuzz.a lib/libQt6BundledLibpng.a
    lib/libQt6BundledPcre2.a lib/libQt6BundledZLIB.a
    plugins/platforms/libqwindows.a plugins/styles/libqmodernwindowsstyle.a
)

qt_source_version() {
    # The host Qt and the kit must be the same release: the kit's build
    # runs the host's moc, rcc and uic.
    dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || echo unknown
}

kit_dir() {
    local compiler hash
    compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo unknown)
    hash=$( { printf '%s\n' "${configure_options[@]}" "${cmake_options[@]}"; declare -f edit_source build_flags
              cat cmake/mingw-w64-x86_64.cmake scripts/kit-attributions.py; } \
        | sha256sum | cut -c1-12)
    local version
    version=$(qt_source_version)
    version=${version%%+*}
    echo "${LIFESPAN_KIT_ROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/lifespan}/qt-$version-mingw-$compiler-$hash"
}

if [ "${1:-}" = "--path" ]; then
    kit_dir
    exit 0
fi

scripts/install-deps.sh windows >&2
kit=$(kit_dir)
# The stamp is written last: a kit whose build was cut short is built again.
if [ -f "$kit/.complete" ]; then
    echo "$kit"
    exit 0
fi
# A second caller waits for the first one's kit.
mkdir -p "$(dirname "$kit")"
exec 9>"$kit.lock"
flock 9
if [ -f "$kit/.complete" ]; then
    echo "$kit"
    exit 0
fi
rm -rf "$kit"

work=$(mktemp -d "${TMPDIR:-/tmp}/lifespan-qtkit.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "windows-kit: building the Qt kit into $kit, once (docs/benchmarks.md says how long it takes)" >&2
started=$SECONDS

# Debian's source of the installed qt6-base, fetched through a private list
# of deb-src entries, so the system's own apt sources stay as they are.
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
sed -n 's/^Types: deb$/Types: deb-src/p; /^Types:/!p' /etc/apt/sources.list.d/debian.sources \
    >"$work/apt/deb-src.sources" 2>/dev/null || true
if [ ! -s "$work/apt/deb-src.sources" ] && [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$work/apt/deb-src.list"
fi
apt_private=(
    -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$work/apt"
    -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache"
    -o Debug::NoLocking=1 -o APT::Sandbox::User="$(id -un)"
)
apt-get "${apt_private[@]}" update -qq >&2
(cd "$work" && apt-get "${apt_private[@]}" source -qq "qt6-base=$(qt_source_version)" >&2)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$source_dir" ] || { echo "windows-kit: no qt6-base source was unpacked" >&2; exit 1; }
edit_source "$source_dir" || { echo "windows-kit: the Qt source is not as its edits expect (edit_source)" >&2; exit 1; }

mkdir -p "$work/build"
(
    cd "$work/build"
    flags=$(build_flags "$source_dir" "$work/build")
    "$source_dir/configure" -prefix "$kit" "${configure_options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${cmake_options[@]}" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >"$work/configure.log" 2>&1 \
        || { tail -n 40 "$work/configure.log" >&2; exit 1; }
    cmake --build . --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -m 20 -B 2 -A 10 'error' "$work/build.log" >&2; exit 1; }
    cmake --install . >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
    # Where the build's time went, by folder of the source tree: the
    # figures to weigh the next change of the configure line against.
    "$here/scripts/kit-build-times.py" .ninja_log >"$kit/build-times.txt"
    # Qt's third-party components that a program of the kit carries, with
    # their licences: the Windows build makes its notices from them.
    mkdir -p "$kit/share/lifespan"
    "$here/scripts/kit-attributions.py" . "$source_dir" "$kit/share/lifespan/qt-attributions.json" \
        "${program_libraries[@]}" >&2
)
touch "$kit/.complete"
echo "windows-kit: built in $(( (SECONDS - started) / 60 )) min, $(du -sh "$kit" | cut -f1)" >&2
echo "$kit"
