# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program under Wine, as the end-to-end suite meets it: the
prefix, the installer and the installed program, and the eyes and hands of
the suite.

What Windows knows of the windows (titles, frames, styles, enabled and
foreground states, the taskbar's buttons) comes through wintool.exe, run
inside Wine; what only the picture shows (the estimate, read by OCR, and
which statements are greyed) from the screen's pixels; input is real X input
(xdotool) inside Wine's virtual desktop. Wine has no bridge to the Linux
accessibility bus, so nothing is read over AT-SPI.

windows-e2e.sh provides the X server, the Wine prefix and the stand-in
browser, names them in the environment read below, and puts the harness on
the Python path. What the program must show comes from the hand-written
oracle (harness/oracle.py).
"""

import collections
import hashlib
import json
import ntpath
import os
import subprocess
import tempfile
import time
import zipfile

from PIL import Image, ImageFilter, ImageOps

from harness import waiting
from harness.oracle import ABOUT_CAPTION, BY_ID, CAPTION, RESULT_AT, STATEMENTS

WORK = os.environ["LIFESPAN_E2E_WORK"]
PREFIX = os.environ["WINEPREFIX"]
WINTOOL = os.environ["LIFESPAN_WINTOOL"]
INSTALLER = os.environ["LIFESPAN_INSTALLER"]
ARCHIVE = os.environ["LIFESPAN_ARCHIVE"]
LINK_HOST = os.environ["LIFESPAN_LINK_HOST"]
OPENED = os.path.join(WORK, "opened")

EARLIER_INSTALLER = os.environ.get("LIFESPAN_EARLIER_INSTALLER")
# The recording stand-in for Windows' UI Automation core (uia-recorder.cpp).
UIA_RECORDER = os.environ.get("LIFESPAN_UIA_RECORDER")

# Wine names the user folder after $USER (windows-e2e.sh gives a Cyrillic one).
USER_NAME = os.environ["USER"]
USER_DIR = os.path.join(PREFIX, "drive_c", "users", USER_NAME)
INSTALL_DIR = os.path.join(USER_DIR, "AppData", "Local", "Programs", "Lifespan")
PROGRAM = os.path.join(INSTALL_DIR, "Lifespan.exe")
# A folder chosen with /D=, with Cyrillic letters and spaces.
CHOSEN_DIR_WINDOWS = "C:\\Мои программы\\Тест жизни"
CHOSEN_DIR = os.path.join(PREFIX, "drive_c", "Мои программы", "Тест жизни")
START_MENU_NAME = "Продолжительность жизни"
SHORTCUT = os.path.join(USER_DIR, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu",
                        "Programs", f"{START_MENU_NAME}.lnk")
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lifespan"
APPLICATION_TITLE = "Lifespan"

# Show commands, as a shortcut's "Run" setting or start /max passes them.
SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINNOACTIVE = 1, 3, 7

# The installer's and the uninstaller's exit codes beside 0 (docs/windows.md).
EXIT_CANCELLED, EXIT_PROGRAM_OPEN, EXIT_LATER_VERSION_INSTALLED, EXIT_RESTART_NEEDED = 1, 3, 4, 3010
# Message box buttons.
IDCANCEL, IDRETRY, IDYES = 2, 4, 6

TIMEOUT = 20.0


def required(variable, value):
    """A case that needs a file the build makes fails without it, never
    skips: CTest gives every one (tests/windows/WindowsTests.cmake)."""
    if not value or not os.path.exists(value):
        raise AssertionError(f"{variable} names no file ({value!r}): run the suite through CTest")


def windows_path(path):
    """A Linux path as Windows programs under Wine see it: on drive Z:."""
    return "Z:" + path.replace("/", "\\")


# Wine's errors, and nothing else of its debug output, for every Windows
# program the suite runs: a program that fails says why.
WINE_ERRORS = {"WINEDEBUG": "-all,err+all"}


def wine(*arguments, check=True):
    """Runs a Windows program to its end and returns what it wrote. Its
    output goes through a file: Wine's helper processes may hold a pipe open
    long after. Wine's own errors go to a file of their own, so that they
    never break into the program's lines, and a failure shows them."""
    with tempfile.TemporaryFile(dir=WORK) as out, tempfile.TemporaryFile(dir=WORK) as errors:
        status = subprocess.run(["wine", *arguments], stdin=subprocess.DEVNULL, stdout=out, stderr=errors,
                                env={**os.environ, **WINE_ERRORS}).returncode
        out.seek(0)
        errors.seek(0)
        text = out.read().decode("utf-8", "replace").replace("\r", "")
        said = errors.read().decode("utf-8", "replace").replace("\r", "")
    if check and status != 0:
        raise AssertionError(f"wine {' '.join(arguments)} ended with {status}: {text}\n"
                             f"--- what it and Wine said on stderr:\n{said}\n{evidence()}")
    return text


def wintool(*arguments):
    return wine(WINTOOL, *arguments)


def wine_release():
    """Wine's major version: 8 on Debian 12, 10 on Debian 13."""
    text = subprocess.run(["wine", "--version"], check=True, capture_output=True, text=True).stdout
    return int(text.removeprefix("wine-").split(".")[0])


def run_windows(command_line):
    """Runs a command line as Windows is given it, unsplit, to its end, and
    returns the exit code in full (a Unix status keeps its low byte only)."""
    lines = [json.loads(line) for line in wintool("run", command_line).splitlines() if line.startswith("{")]
    return lines[-1]["exit"]


def start_windows(command_line):
    """Starts a command line without waiting; finish() returns its exit code."""
    out = tempfile.TemporaryFile(dir=WORK)
    process = subprocess.Popen(["wine", WINTOOL, "run", command_line], stdin=subprocess.DEVNULL,
                               stdout=out, stderr=subprocess.STDOUT)

    def finish():
        process.wait(timeout=TIMEOUT)
        out.seek(0)
        lines = [json.loads(line) for line in out.read().decode().splitlines() if line.startswith("{")]
        out.close()
        return lines[-1]["exit"]
    return finish


def in_place_uninstall(folder_windows):
    """The uninstaller run where it lies (_?=), so that it can be waited
    for: otherwise it runs as a copy of itself and returns at once."""
    return f'"{ntpath.join(folder_windows, "Uninstall.exe")}" /S _?={folder_windows}'


def on_drive_c(path):
    """The Windows path of a file or folder of the prefix's drive C."""
    return "C:\\" + os.path.relpath(path, os.path.join(PREFIX, "drive_c")).replace("/", "\\")


def top_windows(visible=True):
    windows = [json.loads(line) for line in wintool("windows").splitlines() if line.startswith("{")]
    return [w for w in windows if w["visible"] or not visible]


# Where a failed wait leaves the screen as it was (CTest gives a folder of
# the build's; by hand, the run's own folder).
ARTIFACTS = os.environ.get("LIFESPAN_E2E_ARTIFACTS") or WORK
# The output of every program the suite started, newest last.
PROGRAM_LOGS = []


def tail(path, lines=25):
    try:
        with open(path, encoding="utf-8", errors="replace") as log:
            return "".join(log.readlines()[-lines:]).replace("\r", "")
    except OSError as error:
        return f"({error})\n"


def evidence():
    """What the desktop showed and what the programs and Wine said, for a
    failure's message."""
    parts = []
    os.makedirs(ARTIFACTS, exist_ok=True)
    shot = os.path.join(ARTIFACTS, f"failure-{time.strftime('%H%M%S')}-{os.getpid()}.png")
    status = subprocess.run(["import", "-window", "root", shot], capture_output=True, text=True)
    parts.append(f"the screen: {shot}" if status.returncode == 0 else f"no screenshot: {status.stderr.strip()}")
    for log in [*PROGRAM_LOGS[-2:], os.path.join(WORK, "explorer.log")]:
        parts.append(f"--- {os.path.basename(log)}:\n{tail(log)}")
    return "\n".join(parts)


def wait_for(condition, what, timeout=TIMEOUT):
    """Waits until condition() returns (True, seen); returns seen."""
    ok, seen = waiting.poll(condition, timeout, 0.1)
    if not ok:
        raise AssertionError(f"{waiting.timed_out(what, timeout, seen)}\n{evidence()}")
    return seen


def window_titled(title, visible=True, pid=None, not_pids=()):
    def found():
        seen = top_windows(visible)
        windows = [w for w in seen if w["title"] == title and (pid is None or w["pid"] == pid)
                   and w["pid"] not in not_pids]
        return bool(windows), windows[0] if windows else [w["title"] for w in seen]
    return wait_for(found, f"the window {title!r}")


def tesseract_digits(image):
    path = os.path.join(WORK, "digits.png")
    image.save(path)
    return subprocess.run(["tesseract", path, "stdout", "--psm", "7", "-c",
                           "tessedit_char_whitelist=0123456789"],
                          capture_output=True, text=True, env={**os.environ, "LC_ALL": "C"}).stdout.strip()


def screenshot():
    path = os.path.join(WORK, "screen.png")
    subprocess.run(["import", "-window", "root", path], check=True)
    with Image.open(path) as image:
        return image.convert("RGB")


def darkest(image, box):
    region = image.crop(box).convert("L")
    return min(region.getdata()) if region.width and region.height else 255


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def registry_values(key):
    """A key's string values, read from an export: reg query prints them in
    the console's code page, which has no Cyrillic here."""
    path = os.path.join(WORK, "key.reg")
    if os.path.exists(path):
        os.remove(path)
    wine("reg", "export", key, windows_path(path), "/y", check=False)
    if not os.path.exists(path):
        return {}
    values = {}
    with open(path, encoding="utf-16") as exported:
        for line in exported:
            name, sep, value = line.strip().partition("=")
            if sep and name.startswith('"') and value.startswith('"'):
                values[name[1:-1]] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
            elif sep and name.startswith('"') and value.startswith("dword:"):
                values[name[1:-1]] = int(value[len("dword:"):], 16)
    return values


class InstalledProgram:
    """The installed program, started as a user starts it, and what the
    desktop shows of it."""

    def __init__(self, show=None, program=PROGRAM, environment=None):
        self.process = None
        # A program closed just before may still be on its way out.
        earlier = {w["pid"] for w in top_windows(visible=False) if w["title"] == CAPTION}
        # Wine's errors are kept with the program's own output: a program
        # that never shows says why there.
        log = os.path.join(WORK, f"program-{len(PROGRAM_LOGS) + 1}.log")
        PROGRAM_LOGS.append(log)
        with open(log, "wb") as output:
            if show is None:
                self.process = subprocess.Popen(["wine", program], stdin=subprocess.DEVNULL, stdout=output,
                                                stderr=subprocess.STDOUT,
                                                env={**os.environ, **WINE_ERRORS, **(environment or {})})
            else:
                output.write(wintool("launch", str(show), windows_path(program)).encode())
        # Started minimised, the main window is hidden with its taskbar button.
        try:
            self.window = window_titled(CAPTION, visible=False, not_pids=earlier)
        except AssertionError as error:
            ended = self.process.poll() if self.process else None
            raise AssertionError(f"{error}\nthe program "
                                 + ("is still running" if ended is None else f"ended with {ended}")) from None
        self.origin = None

    def refresh(self):
        self.window = window_titled(CAPTION, visible=False, pid=self.window["pid"])
        return self.window

    def wait_frame(self, fits, what):
        """The main window once its visible frame fits: the window maps at
        its client size and takes its outer size when first exposed."""
        def settled():
            frame = self.refresh()["visible_frame"]
            return fits(frame), frame
        wait_for(settled, what)
        return self.window

    def taskbar_buttons(self):
        return [w for w in top_windows() if w["taskbar"] and w["pid"] == self.window["pid"]]

    def close(self):
        # The About window exists from the start, hidden: it is closed only
        # where it shows.
        for title, visible in ((ABOUT_CAPTION, True), (CAPTION, False)):
            def ours():
                return [w for w in top_windows(visible) if w["title"] == title
                        and w["pid"] == self.window["pid"]]
            for window in ours():
                wintool("close", str(window["hwnd"]))
            wait_for(lambda: (not ours(), None), f"the window {title!r} to close")
        if self.process:
            self.process.wait(timeout=TIMEOUT)

    # The canvas of statements sits below the menu bar. Its origin is found
    # from the first statement of the right column: the top edge of its check
    # indicator is the first dark pixel below the client's top at that x.
    def canvas_origin(self):
        if self.origin:
            return self.origin
        x, y = self.window["client"][:2]
        left, top = BY_ID["CheckBox30"].box[:2]

        def found():
            image = screenshot()
            def dark(dy):
                return sum(image.getpixel((x + left + 6, y + dy))) < 3 * 200
            for dy in range(0, 120):
                # The indicator: a 13-pixel square, light inside, centred in
                # the 17 pixels of its box.
                if dark(dy) and not dark(dy + 6) and dark(dy + 12):
                    return True, (x, y + dy - top - 2)
            return False, None
        # Until the window has painted, there is nothing to find.
        self.origin = wait_for(found, "the first statement's check box on the screen")
        return self.origin

    def on_screen(self, x, y):
        ox, oy = self.canvas_origin()
        return ox + x, oy + y

    def click_statement(self, name):
        x, y, _, h = BY_ID[name].box
        # The caption belongs to the box: a click on it ticks the box.
        xdotool("mousemove", "--sync", *map(str, self.on_screen(x + 24, y + h // 2)), "click", "1")

    def greyed(self, image):
        """The statements whose captions are drawn grey, not black."""
        names = set()
        for statement in STATEMENTS:
            x, y, w, h = statement.box
            left, top = self.on_screen(x + 18, y + 1)
            if darkest(image, (left, top, left + min(w - 20, 60), top + h - 2)) > 64:
                names.add(statement.id)
        return names

    def estimate(self, image):
        """The number after the fixed words, read from the screen; None while
        the label is empty."""
        left, top = self.on_screen(*RESULT_AT)
        box = (left, top, left + 60, top + 20)
        if darkest(image, box) > 100:
            return None
        # The digits are drawn with one-pixel strokes and touch the label's
        # left edge: given a margin, enlarged smoothly, blurred and cut to
        # black and white, they become solid shapes that tesseract reads.
        # One preparation may lose a digit, never yet put a wrong one: the
        # reading two preparations agree on is taken.
        plain = ImageOps.expand(image.crop(box).convert("L"), border=6, fill=255)
        readings = collections.Counter()
        for scale, blur, threshold in ((3, 1.5, 160), (3, 1, 160), (4, 1.5, 200), (3, 2, 160), (5, 2, 200)):
            crop = plain.resize((plain.width * scale, plain.height * scale), Image.BICUBIC)
            crop = crop.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: 0 if v < threshold else 255)
            text = tesseract_digits(crop)
            # Every estimate has two digits.
            if len(text) >= 2:
                readings[text] += 1
                if readings[text] == 2:
                    break
        if not readings:
            return ""
        text = readings.most_common(1)[0][0]
        return int(text) if text.isdigit() else text

    def wait_state(self, estimate, greyed):
        def matches():
            image = screenshot()
            seen = (self.estimate(image), sorted(self.greyed(image)))
            return seen == (estimate, sorted(greyed)), seen
        return wait_for(matches, f"the estimate {estimate} with {sorted(greyed)} greyed")


def file_list(root):
    return sorted(os.path.relpath(os.path.join(d, f), root)
                  for d, _, files in os.walk(root) for f in files)


def installed_contents(folder):
    """Every file of an installation with a digest of its bytes."""
    contents = {}
    for name in file_list(folder):
        with open(os.path.join(folder, name), "rb") as file:
            contents[name] = hashlib.sha256(file.read()).hexdigest()
    return contents


def archive_contents():
    """The files the archive ships, as an installation holds them."""
    contents = {}
    with zipfile.ZipFile(ARCHIVE) as archive:
        for name in archive.namelist():
            if not name.endswith("/"):
                contents[name.split("/", 1)[1]] = hashlib.sha256(archive.read(name)).hexdigest()
    return contents


def archive_version():
    # lifespan-VERSION-win64.zip
    return os.path.basename(ARCHIVE).split("-")[1]


def installed_state(folder):
    """What an installation is made of: its files, its Start menu entry, its
    uninstall entry."""
    return installed_contents(folder), os.path.exists(SHORTCUT), registry_values(UNINSTALL_KEY)


def uninstall_entries():
    """The names of the entries in the user's list of installed programs
    that are this program's."""
    path = os.path.join(WORK, "uninstall.reg")
    wine("reg", "export", r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall", windows_path(path), "/y")
    entries, key = [], None
    with open(path, encoding="utf-16") as exported:
        for line in exported:
            line = line.strip()
            if line.startswith("["):
                key = line[1:-1].rsplit("\\", 1)[-1]
            elif line == f'"DisplayName"="{START_MENU_NAME}"':
                entries.append(key)
    return entries


def installed_folder():
    """Where the uninstall entry says the program is installed."""
    location = registry_values(UNINSTALL_KEY)["InstallLocation"]
    return os.path.join(PREFIX, "drive_c", *location[len("C:\\"):].split("\\"))


def restart_windows():
    """Windows' restart, as far as files are concerned: what waits for it is
    renamed and deleted."""
    wine("wineboot", "-r")


class Held:
    """A file of the installation kept in use by a program other than ours,
    which the installer therefore cannot see open."""

    def __init__(self, path):
        self.release = os.path.join(WORK, "release")
        if os.path.exists(self.release):
            os.remove(self.release)
        self.out = tempfile.TemporaryFile(dir=WORK)
        self.process = subprocess.Popen(["wine", WINTOOL, "hold", on_drive_c(path),
                                         windows_path(self.release)],
                                        stdin=subprocess.DEVNULL, stdout=self.out, stderr=subprocess.STDOUT)

        def held():
            self.out.seek(0)
            text = self.out.read().decode("utf-8", "replace")
            if self.process.poll() is not None:
                raise AssertionError(f"wintool hold ended: {text}")
            return '"held": true' in text, text
        wait_for(held, f"{path} to be held")

    def let_go(self):
        if self.process.poll() is not None:
            return
        open(self.release, "w").close()
        self.process.wait(timeout=TIMEOUT)
        self.out.close()


def registry_keys():
    """Every key, by name, where an installer writes: the user's registry and
    the machine's software (Wine keeps its own record of displays elsewhere)."""
    keys = set()
    for name, hive in (("user", "HKCU"), ("software", r"HKLM\Software")):
        path = os.path.join(WORK, f"{name}.reg")
        wine("reg", "export", hive, windows_path(path), "/y")
        with open(path, encoding="utf-16", errors="replace") as exported:
            keys.update(line.strip() for line in exported if line.startswith("["))
    return keys


# The programs that keep the desktop open; windows-e2e.sh ends them with
# the Wine session.
KEEPERS = []


def keep_desktop():
    """Keeps Wine's desktop open between one program and the next, as
    Windows' stays (wintool.cpp, keep-desktop): without it, a program started
    just as the one before ended may open its windows on a desktop that Wine
    is closing, and nobody sees them."""
    log = os.path.join(WORK, "keep-desktop.log")
    with open(log, "ab") as output:
        KEEPERS.append(subprocess.Popen(["wine", WINTOOL, "keep-desktop",
                                         windows_path(os.path.join(WORK, "session-over"))],
                                        stdin=subprocess.DEVNULL, stdout=output, stderr=subprocess.STDOUT))
    wait_for(lambda: ("desktop kept" in tail(log), tail(log)), "a program to keep the desktop open")


def restart_desktop(dpi):
    """Windows takes a new dpi at the next sign-in: the Wine session and its
    desktop start again with it."""
    wine("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels", "/t", "REG_DWORD",
         "/d", str(dpi), "/f")
    subprocess.run(["wineserver", "-k"], check=False)
    subprocess.run(["wineserver", "-w"], check=False)
    with open(os.path.join(WORK, "explorer.log"), "ab") as log:
        subprocess.Popen(["wine", "explorer", "/desktop=Default,1366x768"], stdin=subprocess.DEVNULL,
                         stdout=log, stderr=subprocess.STDOUT)
    keep_desktop()
    wait_for(lambda: ((area := json.loads(wintool("workarea")))["dpi"] == dpi, area),
             f"the desktop at {dpi} dpi")


def message_box(exclude=()):
    """A message box on the screen, with the text of its controls."""
    def found():
        for window in top_windows():
            if window["class"] == "#32770" and window["hwnd"] not in exclude:
                controls = [json.loads(line) for line in wintool("texts", str(window["hwnd"])).splitlines()
                            if line.startswith("{")]
                texts = [c["text"] for c in controls if c["class"].lower() == "static" and c["text"]]
                if texts:
                    return True, (window, "\n".join(texts))
        return False, [w["title"] for w in top_windows()]
    return wait_for(found, "a message box")
