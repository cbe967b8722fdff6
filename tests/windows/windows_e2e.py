#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program under Wine, used as a Windows user uses it.

Installs it silently, starts the installed Lifespan.exe, drives it with real
X input (xdotool) inside Wine's virtual desktop, and reads it from outside:
what Windows knows of its windows (titles, frames, styles, enabled and
foreground states, the taskbar's buttons) through wintool.exe, and the
screen's pixels for what only the picture shows (the estimate, read by OCR,
and which statements are greyed). Checks that the installer and the
uninstaller change nothing while the program is open, that a file in use is
replaced or removed at the next restart, and that a later version replaces
an earlier one and not the other way round. Uninstalls it at the end and
checks that nothing is left behind. The Windows user has a Cyrillic name and
the Russian code page, as a Russian user's Windows has. Wine has no bridge
to the Linux accessibility bus, so nothing here is read over AT-SPI.

Run it through windows-e2e.sh, which provides the X server, the Wine prefix
and the stand-in browser; wine_desktop.py is how the cases reach them, and
the hand-written oracle (harness/oracle.py) what they expect to see.
"""

import json
import ntpath
import os
import shutil
import unittest
import zipfile

from harness.oracle import ABOUT_CAPTION, ABOUT_OUTER, BY_ID, CAPTION, FIXED_WORDS, LINK_AT, OUTER, state_after
from wine_desktop import (
    APPLICATION_TITLE, ARCHIVE, ARTIFACTS, CHOSEN_DIR, CHOSEN_DIR_WINDOWS, EARLIER_INSTALLER, EXIT_CANCELLED,
    EXIT_LATER_VERSION_INSTALLED, EXIT_PROGRAM_OPEN, EXIT_RESTART_NEEDED, IDCANCEL, IDRETRY, IDYES, INSTALL_DIR,
    INSTALLER, LINK_HOST, OPENED, PREFIX, PROGRAM, SHORTCUT, START_MENU_NAME, SW_SHOWMAXIMIZED,
    SW_SHOWMINNOACTIVE, SW_SHOWNORMAL, TIMEOUT, UIA_RECORDER, UNINSTALL_KEY, USER_DIR, WORK, Held,
    InstalledProgram, archive_contents, archive_version, file_list, in_place_uninstall, installed_contents,
    installed_folder, installed_state, keep_desktop, message_box, on_drive_c, registry_keys, registry_values,
    required, restart_desktop, restart_windows, run_windows, screenshot, start_windows, top_windows,
    uninstall_entries, wait_for, window_titled, windows_path, wine, wine_release, wintool, xdotool)

# The notices of the third-party software in the program, beside it.
NOTICES = "THIRD-PARTY-NOTICES.txt"


class Installer(unittest.TestCase):
    """The silent install: every file of the archive, the Start menu entry
    and the entry in the list of installed programs."""

    def test_installs_the_archives_files(self):
        with zipfile.ZipFile(ARCHIVE) as archive:
            names = [n for n in archive.namelist() if not n.endswith("/")]
        top = names[0].split("/")[0]
        expected = sorted(os.path.relpath(n, top) for n in names) + ["Uninstall.exe"]
        self.assertEqual(file_list(INSTALL_DIR), sorted(expected))

    def test_start_menu_entry(self):
        self.assertTrue(os.path.isfile(SHORTCUT), SHORTCUT)
        with open(SHORTCUT, "rb") as link:
            self.assertIn("Lifespan.exe".encode("utf-16-le"), link.read())

    def test_installed_programs_entry(self):
        install_dir = "C:\\users\\%s\\AppData\\Local\\Programs\\Lifespan" % os.path.basename(USER_DIR)
        values = registry_values(UNINSTALL_KEY)
        for name, value in [("DisplayName", START_MENU_NAME),
                            ("DisplayVersion", archive_version()),
                            ("Publisher", "Lifespan developers"),
                            ("URLInfoAbout", f"http://{LINK_HOST}/program.htm"),
                            ("UninstallString", f'"{install_dir}\\Uninstall.exe"'),
                            ("QuietUninstallString", f'"{install_dir}\\Uninstall.exe" /S'),
                            ("DisplayIcon", f"{install_dir}\\Lifespan.exe"),
                            ("InstallLocation", install_dir),
                            ("NoModify", 1), ("NoRepair", 1)]:
            with self.subTest(name=name):
                self.assertEqual(values.get(name), value)
        # In kilobytes, the files installed.
        size = sum(os.path.getsize(os.path.join(INSTALL_DIR, name)) for name in file_list(INSTALL_DIR))
        self.assertAlmostEqual(values.get("EstimatedSize"), size / 1024, delta=size / 1024 * 0.1)


class InstallerPages(unittest.TestCase):
    """The installer's pages name the program in quotes, as Russian
    installers do, wherever their sentences put it; each page is kept as a
    screenshot for a person to read."""

    NEXT = 1

    def page_texts(self, window):
        controls = [json.loads(line) for line in wintool("texts", str(window["hwnd"])).splitlines()
                    if line.startswith("{")]
        return [control["text"] for control in controls if control["text"]]

    def check_quoted(self, texts):
        named = [text for text in texts if START_MENU_NAME in text]
        self.assertTrue(named, texts)
        for text in named:
            with self.subTest(text=text):
                self.assertEqual(text.count(START_MENU_NAME), text.count(f"«{START_MENU_NAME}»"))

    def test_pages_name_the_program_in_quotes(self):
        finish = start_windows(windows_path(INSTALLER))
        # NSIS ends the caption with a space.
        window = window_titled(f"Установка «{START_MENU_NAME}» ")
        # Left open by a failure, it would stand in front of the cases after it.
        self.addCleanup(lambda: any(w["pid"] == window["pid"] for w in top_windows())
                        and wintool("kill", str(window["pid"])))
        os.makedirs(ARTIFACTS, exist_ok=True)
        pages = [("licence", "ознакомьтесь с лицензионным соглашением"), ("folder", "в указанную папку")]
        for number, (page, words) in enumerate(pages):
            with self.subTest(page=page):
                texts = wait_for(lambda: (any(words in text for text in self.page_texts(window)),
                                          self.page_texts(window)), f"the {page} page")
                self.check_quoted(texts)
                screenshot().save(os.path.join(ARTIFACTS, f"installer-{page}.png"))
            if number + 1 < len(pages):
                wintool("command", str(window["hwnd"]), str(self.NEXT))
        # Leaving asks first, and names the program the same way.
        wintool("close", str(window["hwnd"]))
        confirm, text = message_box(exclude={window["hwnd"]})
        self.check_quoted([text])
        wintool("command", str(confirm["hwnd"]), str(IDYES))
        self.assertEqual(finish(), EXIT_CANCELLED)


class Portable(unittest.TestCase):
    """The program copied alone out of the portable archive, as onto a stick
    or the desktop: it starts and answers."""

    def test_program_alone_in_an_empty_folder(self):
        folder = os.path.join(PREFIX, "drive_c", "Один файл")
        os.makedirs(folder)
        self.addCleanup(shutil.rmtree, folder)
        with zipfile.ZipFile(ARCHIVE) as archive:
            name = next(n for n in archive.namelist() if n.endswith("/Lifespan.exe"))
            with archive.open(name) as source, open(os.path.join(folder, "Lifespan.exe"), "wb") as target:
                shutil.copyfileobj(source, target)
        self.assertEqual(os.listdir(folder), ["Lifespan.exe"])
        program = InstalledProgram(program=os.path.join(folder, "Lifespan.exe"))
        self.addCleanup(program.close)
        program.click_statement("CheckBox2")
        program.wait_state(*state_after(["CheckBox2"]))


class MainWindow(unittest.TestCase):
    """The main window as Windows shows it."""

    def setUp(self):
        self.program = InstalledProgram()
        self.addCleanup(self.program.close)

    def test_frame_title_and_taskbar(self):
        window = self.program.wait_frame(lambda frame: frame == list(OUTER), f"the frame {OUTER}")
        for style in ("caption", "sysmenu", "minimizebox", "maximizebox", "sizable"):
            with self.subTest(style=style):
                self.assertTrue(window[style])
        self.assertEqual([w["title"] for w in self.program.taskbar_buttons()], [APPLICATION_TITLE])

    def test_statements_move_the_estimate_and_grey_each_other(self):
        cases = [
            ["CheckBox1"],
            ["CheckBox1", "CheckBox1"],
            ["CheckBox1", "CheckBox2"],
            ["CheckBox19", "CheckBox33", "CheckBox36"],
            ["CheckBox13", "CheckBox15", "CheckBox22", "CheckBox30"],
        ]
        self.program.wait_state(None, set())
        for clicks in cases:
            with self.subTest(clicks=clicks):
                # Each case starts from a fresh start of the program.
                if clicks is not cases[0]:
                    self.program.close()
                    self.program = InstalledProgram()
                    self.program.wait_state(None, set())
                for name in clicks:
                    self.program.click_statement(name)
                self.program.wait_state(*state_after(clicks))

    def test_space_right_after_start_ticks_the_first_statement(self):
        # As soon as a person can: once the window shows, in front. The
        # window exists a moment before that, and a key sent then goes to
        # whichever window Wine's desktop has in front.
        def in_front():
            window = self.program.refresh()
            return window["visible"] and window["foreground"], window
        wait_for(in_front, "the main window to show in front")
        xdotool("key", "space")
        self.program.wait_state(*state_after(["CheckBox1"]))

    def test_link_reaches_the_browser_as_one_argument(self):
        if os.path.exists(OPENED):
            os.remove(OPENED)
        x, y = self.program.on_screen(LINK_AT[0] + 20, LINK_AT[1] + 7)
        xdotool("mousemove", "--sync", str(x), str(y), "click", "1")
        wait_for(lambda: (os.path.exists(OPENED), None), "the stand-in browser to be started")
        with open(OPENED, encoding="utf-8") as opened:
            calls = [json.loads(line) for line in opened]
        self.assertEqual(calls, [[f"http://{LINK_HOST}/program.htm"]])


class AboutWindow(unittest.TestCase):
    """The modal About window: its title bar, modality and close request."""

    def setUp(self):
        self.program = InstalledProgram()
        self.addCleanup(self.program.close)

    def open_about(self):
        x, y = self.program.window["client"][:2]
        xdotool("mousemove", "--sync", str(x + 30), str(y + 8), "click", "1")
        return window_titled(ABOUT_CAPTION)

    def test_title_bar_modality_and_close_request(self):
        self.program.wait_state(None, set())
        self.program.click_statement("CheckBox1")
        self.program.wait_state(*state_after(["CheckBox1"]))
        about = self.open_about()
        self.assertEqual(about["visible_frame"], list(ABOUT_OUTER))
        self.assertTrue(about["caption"])
        self.assertTrue(about["sizable"])
        for box in ("sysmenu", "minimizebox", "maximizebox", "taskbar"):
            with self.subTest(box=box):
                self.assertFalse(about[box])
        self.assertFalse(self.program.refresh()["enabled"])

        # The blocked main window takes no click; Escape does not close. The
        # About window covers some statements meanwhile, not the estimate.
        self.program.click_statement("CheckBox13")
        xdotool("key", "Escape")
        self.assertEqual(self.program.estimate(screenshot()), state_after(["CheckBox1"])[0])
        self.assertTrue(any(w["title"] == ABOUT_CAPTION for w in top_windows()))

        wintool("close", str(about["hwnd"]))
        wait_for(lambda: (not any(w["title"] == ABOUT_CAPTION for w in top_windows()), None),
                 "the About window to close")
        self.assertTrue(self.program.refresh()["enabled"])
        # The main window repaints what the About window covered.
        self.program.wait_state(*state_after(["CheckBox1"]))


class Starting(unittest.TestCase):
    """The show command the program is started with, and the close request."""

    def check_show_command(self, show, zoomed, minimised):
        program = InstalledProgram(show)
        self.addCleanup(program.close)

        def settled():
            main = program.refresh()
            button = window_titled(APPLICATION_TITLE, visible=False)
            return (main["visible"] != minimised and button["iconic"] == minimised
                    and main["zoomed"] == zoomed), (main, button)
        main, _ = wait_for(settled, "the program's show state")
        self.assertEqual(main["foreground"], not minimised)

    def test_show_commands(self):
        for show, zoomed in [(SW_SHOWNORMAL, False), (SW_SHOWMAXIMIZED, True)]:
            with self.subTest(show=show):
                self.check_show_command(show, zoomed, minimised=False)

    # Minimised, the program lies on its taskbar button alone: the button's
    # window is iconic and the main window not shown, without focus.
    def test_minimised_without_activation(self):
        self.check_show_command(SW_SHOWMINNOACTIVE, zoomed=False, minimised=True)

    def test_close_request_ends_the_program(self):
        program = InstalledProgram()
        wintool("close", str(program.window["hwnd"]))
        self.assertEqual(program.process.wait(timeout=TIMEOUT), 0)


# UI Automation's numbers, from the Windows SDK.
UIA_TOGGLE_STATE, UIA_CHECK_BOX = 30086, 50002
NOTIFICATION_KINDS = {2: "ActionCompleted", 4: "Other"}
# The processing modes that queue a notification behind the reader's speech:
# ImportantAll, All, CurrentThenMostRecent (never a MostRecent one).
QUEUEING = {0: "ImportantAll", 2: "All", 4: "CurrentThenMostRecent"}


class ScreenReader(unittest.TestCase):
    """What the program asks Windows to tell a screen reader, recorded by a
    stand-in for the UI Automation core in the prefix's system folder. The
    suite first asks the main window for its UI Automation root, as a
    reader does, which turns Qt's accessibility on."""

    @classmethod
    def setUpClass(cls):
        required("LIFESPAN_UIA_RECORDER", UIA_RECORDER)
        cls.core = os.path.join(PREFIX, "drive_c", "windows", "system32", "uiautomationcore.dll")
        cls.wines_core = cls.core + ".wine"
        shutil.copy2(cls.core, cls.wines_core)
        shutil.copy(UIA_RECORDER, cls.core)

    @classmethod
    def tearDownClass(cls):
        os.replace(cls.wines_core, cls.core)

    def start(self, recorder=True):
        self.record = os.path.join(WORK, "uia-record.jsonl")
        if os.path.exists(self.record):
            os.remove(self.record)
        overrides = os.environ["WINEDLLOVERRIDES"] + (";uiautomationcore=n" if recorder else "")
        program = InstalledProgram(environment={"WINEDLLOVERRIDES": overrides,
                                                "LIFESPAN_UIA_RECORD": windows_path(self.record)})
        self.addCleanup(program.close)
        program.wait_state(None, set())
        wintool("uia-root", str(program.window["hwnd"]))
        return program

    def recorded(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record, encoding="utf-8") as record:
            return [json.loads(line) for line in record]

    def notifications(self):
        return [event for event in self.recorded() if event["event"] == "notification"]

    def wait_notifications(self, texts):
        def heard():
            seen = [event["text"] for event in self.notifications()]
            return seen == texts, seen
        wait_for(heard, f"the notifications {texts}")

    def test_each_new_estimate_is_notified_once_from_the_main_window(self):
        program = self.start()
        wait_for(lambda: (any(event["event"] == "root" for event in self.recorded()), self.recorded()),
                 "the main window to hand its root element to UI Automation")
        # Space first: the first statement holds the focus from the start.
        # A click on a greyed statement changes nothing and says nothing.
        steps = [("key", "CheckBox1"), ("mouse", "CheckBox2"), ("mouse", "CheckBox13"),
                 ("mouse", "CheckBox13"), ("key", "CheckBox13"), ("mouse", "CheckBox1")]
        clicks, expected = [], []
        for how, name in steps:
            with self.subTest(how=how, name=name):
                if how == "key":
                    xdotool("key", "space")
                else:
                    program.click_statement(name)
                before = state_after(clicks)
                clicks.append(name)
                after = state_after(clicks)
                program.wait_state(*after)
                if after != before:
                    expected.append(FIXED_WORDS + str(after[0]))
                self.wait_notifications(expected)

        # Opening and closing the About window says nothing either: the next
        # change is the next notification.
        x, y = program.window["client"][:2]
        xdotool("mousemove", "--sync", str(x + 30), str(y + 8), "click", "1")
        wintool("close", str(window_titled(ABOUT_CAPTION)["hwnd"]))
        wait_for(lambda: (not any(w["title"] == ABOUT_CAPTION for w in top_windows()), None),
                 "the About window to close")
        program.click_statement("CheckBox36")
        clicks.append("CheckBox36")
        program.wait_state(*state_after(clicks))
        expected.append(FIXED_WORDS + str(state_after(clicks)[0]))
        self.wait_notifications(expected)

        events = self.recorded()
        # Kept for a person to read: what a reader would have been told.
        os.makedirs(ARTIFACTS, exist_ok=True)
        shutil.copy(self.record, os.path.join(ARTIFACTS, "uia-record.jsonl"))
        main = program.window
        for notification in self.notifications():
            with self.subTest(notification=notification["text"]):
                self.assertIn(notification["kind"], NOTIFICATION_KINDS)
                self.assertIn(notification["processing"], QUEUEING)
                self.assertEqual(notification["activity"], "org.example.Lifespan.Estimate")
                # From the main window itself: tied to its handle, with its size.
                host = notification["element"]["host"]
                self.assertEqual((host["hwnd"], host["title"]), (main["hwnd"], CAPTION))
                self.assertGreater(host["rect"][2] * host["rect"][3], 0)
        # Each notification follows the box's own new state; none comes
        # before the first change.
        toggles = [event for event in events if event["event"] == "property" and event["id"] == UIA_TOGGLE_STATE]
        order = [event["event"] for event in events if event["event"] in ("property", "notification")
                 and event.get("id", UIA_TOGGLE_STATE) == UIA_TOGGLE_STATE]
        self.assertEqual(order, ["property", "notification"] * len(expected))
        self.assertEqual([event["new"] for event in toggles], [1, 1, 0, 1, 0, 1])
        # The toggled boxes, asked once the raise call has returned: a check
        # box named by its whole statement.
        described = {event["seq"]: event for event in events if event["event"] == "element"}
        toggled = ["CheckBox1", "CheckBox13", "CheckBox13", "CheckBox13", "CheckBox1", "CheckBox36"]
        self.assertEqual([(described[event["seq"]]["name"], described[event["seq"]]["control_type"])
                          for event in toggles],
                         [(BY_ID[name].caption, UIA_CHECK_BOX) for name in toggled])

    def test_wines_own_core_leaves_the_program_working(self):
        # Wine takes a real library in the system folder before its own:
        # its own goes back there for this case.
        shutil.copy2(self.wines_core, self.core)
        self.addCleanup(shutil.copy, UIA_RECORDER, self.core)
        program = self.start(recorder=False)
        program.click_statement("CheckBox1")
        program.wait_state(*state_after(["CheckBox1"]))
        # Wine's own core took the question: nothing reached the recorder.
        self.assertFalse(os.path.exists(self.record))


class ScaledScreen(unittest.TestCase):
    """At 150 % (144 dpi) on the 1366x768 screen the window, made just small
    enough, lies wholly inside the work area above the taskbar."""

    def test_fits_the_work_area(self):
        # Back to 96 dpi whatever happens, for the cases after this one.
        self.addCleanup(restart_desktop, 96)
        restart_desktop(144)
        area = json.loads(wintool("workarea"))
        program = InstalledProgram()
        self.addCleanup(program.close)
        x, y, w, h = area["workarea"]
        # Windows' taskbar takes its strip of the work area, and Wine 8's
        # does too. Wine 10's takes none, and nothing outside its explorer
        # can make it (docs/windows.md): there the window is held to the
        # whole screen.
        if wine_release() < 10:
            self.assertLess(h, 768, "the taskbar takes its strip of the screen")

        def inside(frame):
            left, top, width, height = frame
            return x <= left and y <= top and left + width <= x + w and top + height <= y + h
        window = program.wait_frame(inside, f"the frame inside the work area {area['workarea']}")
        left, top, width, height = window["visible_frame"]
        # Just small enough: the designed width, scaled, where it fits; the
        # height of the work area, where the designed one does not.
        self.assertAlmostEqual(width, OUTER[2] * 1.5, delta=1)
        # (less the pixel kept spare at each edge, and Qt's rounding to
        # scaled pixels).
        self.assertTrue(h - 4 <= height <= h, f"height {height} in a work area {h} high")


class ProgramOpen(unittest.TestCase):
    """With the program open, the installer and the uninstaller touch no
    file: interactive, they ask for it to be closed; silent, they stop with
    their own exit code."""

    def setUp(self):
        # A byte of our own at the end of the installed program: a file
        # replaced would lose it.
        with open(PROGRAM, "ab") as program:
            program.write(b"\0")
        self.program = InstalledProgram()
        self.addCleanup(self.repair)
        self.addCleanup(self.program.close)
        self.before = installed_state(INSTALL_DIR)
        self.install_dir = on_drive_c(INSTALL_DIR)

    def repair(self):
        # The program closed, the installer runs again over it: every file
        # is the archive's again.
        self.assertEqual(run_windows(f"{windows_path(INSTALLER)} /S"), 0)
        contents = installed_contents(INSTALL_DIR)
        contents.pop("Uninstall.exe")
        self.assertEqual(contents, archive_contents())

    def commands(self):
        """What runs, with and without /S, and what it says it cannot do."""
        uninstaller = ntpath.join(self.install_dir, "Uninstall.exe")
        return [("install", windows_path(INSTALLER), f"{windows_path(INSTALLER)} /S", "заменить"),
                ("uninstall", f'"{uninstaller}" _?={self.install_dir}', f'"{uninstaller}" /S _?={self.install_dir}',
                 "удалить")]

    def test_silent_runs_stop_and_change_nothing(self):
        for what, _, silent, _ in self.commands():
            with self.subTest(what):
                self.assertEqual(run_windows(silent), EXIT_PROGRAM_OPEN)
                self.assertEqual(installed_state(INSTALL_DIR), self.before)

    def test_interactive_runs_ask_to_close_the_program(self):
        for what, command, _, verb in self.commands():
            with self.subTest(what):
                finish = start_windows(command)
                box, text = message_box()
                self.assertIn(f"«{START_MENU_NAME}» открыта", text)
                self.assertIn(f"нельзя {verb}", text)
                # Retry while the program is still open: asked again.
                wintool("command", str(box["hwnd"]), str(IDRETRY))
                again, _ = message_box(exclude={box["hwnd"]})
                wintool("command", str(again["hwnd"]), str(IDCANCEL))
                self.assertEqual(finish(), EXIT_CANCELLED)
                self.assertEqual(installed_state(INSTALL_DIR), self.before)

    def test_retry_once_closed_goes_on(self):
        finish = start_windows(windows_path(INSTALLER))
        box, _ = message_box()
        self.program.close()
        wintool("command", str(box["hwnd"]), str(IDRETRY))
        # The installer's first page, the licence, before any file is
        # touched: the user leaves there, and confirms.
        def first_page():
            pages = [w for w in top_windows() if w["pid"] == box["pid"] and w["hwnd"] != box["hwnd"]]
            return bool(pages), pages
        page = wait_for(first_page, "the installer's first page")[0]
        wintool("close", str(page["hwnd"]))
        confirm, _ = message_box(exclude={box["hwnd"]})
        wintool("command", str(confirm["hwnd"]), str(IDYES))
        self.assertEqual(finish(), EXIT_CANCELLED)
        self.assertEqual(installed_state(INSTALL_DIR), self.before)


class FileInUse(unittest.TestCase):
    """A file that another program keeps in use is replaced, or removed, at
    the next restart, and the exit code says a restart is needed."""

    def test_replaced_and_removed_at_restart(self):
        # The program file, mapped by another program as Windows maps a
        # program it runs (an antivirus scanning it, say): the mutex does
        # not show it.
        folder = installed_folder()
        program = os.path.join(folder, "Lifespan.exe")
        with open(program, "ab") as file:
            file.write(b"\0")
        held = Held(program)
        self.addCleanup(held.let_go)
        self.assertEqual(run_windows(f"{windows_path(INSTALLER)} /S"), EXIT_RESTART_NEEDED)
        self.assertNotEqual(installed_contents(folder)["Lifespan.exe"], archive_contents()["Lifespan.exe"])
        held.let_go()
        restart_windows()
        contents = installed_contents(folder)
        contents.pop("Uninstall.exe")
        self.assertEqual(contents, archive_contents())

        held = Held(program)
        self.addCleanup(held.let_go)
        self.assertEqual(run_windows(in_place_uninstall(on_drive_c(folder))), EXIT_RESTART_NEEDED)
        self.assertEqual(file_list(folder), ["Lifespan.exe", "Uninstall.exe"])
        held.let_go()
        # Run in place, the uninstaller is left to its caller.
        os.remove(os.path.join(folder, "Uninstall.exe"))
        restart_windows()
        self.assertFalse(os.path.exists(folder))


class Upgrade(unittest.TestCase):
    """A later version over an earlier one replaces it, files it no longer
    ships included; the same version again repairs; an earlier version over
    a later one is refused. Each leaves one entry in the list of installed
    programs. The earlier version ships the layout of the first release: the
    program with Qt's and the compiler's libraries beside it and Qt's
    plug-ins in two folders."""

    DROPPED = ["dropped-later.txt", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "libgcc_s_seh-1.dll",
               "libstdc++-6.dll", "libwinpthread-1.dll", os.path.join("platforms", "qwindows.dll"),
               os.path.join("styles", "qwindowsvistastyle.dll")]
    DROPPED_FOLDERS = ["platforms", "styles"]

    @classmethod
    def setUpClass(cls):
        required("LIFESPAN_EARLIER_INSTALLER", EARLIER_INSTALLER)

    def check_installation(self, folder, version, extra=()):
        contents = installed_contents(folder)
        self.assertEqual(sorted(contents), sorted([*archive_contents(), "Uninstall.exe", *extra]))
        self.assertEqual(uninstall_entries(), ["Lifespan"])
        values = registry_values(UNINSTALL_KEY)
        self.assertEqual((values.get("DisplayVersion"), values.get("InstallLocation")), (version, on_drive_c(folder)))
        # The program there starts and answers.
        program = InstalledProgram(program=os.path.join(folder, "Lifespan.exe"))
        try:
            program.click_statement("CheckBox1")
            program.wait_state(*state_after(["CheckBox1"]))
        finally:
            program.close()

    def test_upgrade_repair_and_refused_downgrade(self):
        current = archive_version()
        with self.subTest("an earlier version over a later one is refused"):
            before = installed_state(INSTALL_DIR)
            self.assertEqual(run_windows(f"{windows_path(EARLIER_INSTALLER)} /S"), EXIT_LATER_VERSION_INSTALLED)
            self.assertEqual(installed_state(INSTALL_DIR), before)

        with self.subTest("the same version again repairs"):
            os.remove(os.path.join(INSTALL_DIR, "LICENSE.txt"))
            with open(os.path.join(INSTALL_DIR, NOTICES), "ab") as notices:
                notices.write(b"\0")
            self.assertEqual(run_windows(f"{windows_path(INSTALLER)} /S"), 0)
            contents = installed_contents(INSTALL_DIR)
            contents.pop("Uninstall.exe")
            self.assertEqual(contents, archive_contents())
            self.check_installation(INSTALL_DIR, current)

        # The earlier version into a folder of the user's choice, given with
        # /D=: the rest of the command line, unquoted.
        # As the list of installed programs runs it: the uninstaller's copy
        # of itself does the work, and returns no code to wait for.
        wine(os.path.join(INSTALL_DIR, "Uninstall.exe"), "/S")
        wait_for(lambda: (not os.path.exists(INSTALL_DIR), file_list(INSTALL_DIR)), "the uninstaller to finish")
        self.assertEqual(run_windows(f"{windows_path(EARLIER_INSTALLER)} /S /D={CHOSEN_DIR_WINDOWS}"), 0)
        self.check_installation(CHOSEN_DIR, "0.9.0", extra=self.DROPPED)

        with self.subTest("the earlier version open: the later one refuses first"):
            earlier = InstalledProgram(program=os.path.join(CHOSEN_DIR, "Lifespan.exe"))
            try:
                before = installed_state(CHOSEN_DIR)
                self.assertEqual(run_windows(f"{windows_path(INSTALLER)} /S /D={CHOSEN_DIR_WINDOWS}"),
                                 EXIT_PROGRAM_OPEN)
                self.assertEqual(installed_state(CHOSEN_DIR), before)
            finally:
                earlier.close()

        with self.subTest("a later version over an earlier one replaces it"):
            self.assertEqual(run_windows(f"{windows_path(INSTALLER)} /S /D={CHOSEN_DIR_WINDOWS}"), 0)
            self.check_installation(CHOSEN_DIR, current)
            contents = installed_contents(CHOSEN_DIR)
            contents.pop("Uninstall.exe")
            self.assertEqual(contents, archive_contents())
            self.assertEqual([folder for folder in self.DROPPED_FOLDERS
                              if os.path.exists(os.path.join(CHOSEN_DIR, folder))], [])


def load_tests(loader, tests, pattern):
    # Install first, uninstall last; the rest in between.
    suite = unittest.TestSuite()
    for case in (Installer, InstallerPages, Portable, MainWindow, AboutWindow, Starting, ScreenReader, ScaledScreen,
                 ProgramOpen, Upgrade, FileInUse):
        suite.addTests(loader.loadTestsFromTestCase(case))
    return suite


BEFORE = {}


def setUpModule():
    keep_desktop()
    # Wine makes the console's key at the first console program.
    wine("reg", "query", r"HKCU\Console", check=False)
    BEFORE["files"] = file_list(os.path.join(PREFIX, "drive_c"))
    BEFORE["keys"] = registry_keys()
    if run_windows(f"{windows_path(INSTALLER)} /S") != 0:
        raise AssertionError("the silent install failed")


def tearDownModule():
    """The silent uninstall leaves nothing: no file, no shortcut, no key."""
    if registry_values(UNINSTALL_KEY):
        folder = installed_folder()
        wine(os.path.join(folder, "Uninstall.exe"), "/S")
        wait_for(lambda: (not os.path.exists(folder), file_list(folder)), "the uninstaller to finish")
    # The uninstaller ran as a copy of itself in the temporary folder, which
    # Windows deletes at the next restart: restart.
    restart_windows()
    left_files = sorted(set(file_list(os.path.join(PREFIX, "drive_c"))) - set(BEFORE["files"]))
    # Wine keeps its console's settings, and the desktop settings a session
    # changes for itself, in keys of their own, made as the session goes:
    # no installer's doing.
    wine_own = ("[HKEY_CURRENT_USER\\Console]",
                "[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters")
    left_keys = sorted(key for key in registry_keys() - BEFORE["keys"]
                       if not key.startswith(wine_own))
    if left_files or left_keys:
        raise AssertionError(f"the uninstall left behind: files {left_files}, keys {left_keys}")


def take_screenshot(path, platform=None):
    """The program as a user sees it after a few ticks, with the desktop's
    taskbar, for the README; started with the platform's arguments given,
    if any."""
    setUpModule()
    program = InstalledProgram(environment={"WINEQT_QPA_PLATFORM": platform} if platform else None)
    clicks = ["CheckBox1", "CheckBox13", "CheckBox22", "CheckBox31"]
    for name in clicks:
        program.click_statement(name)
    program.wait_state(*state_after(clicks))
    xdotool("mousemove", "--sync", "1300", "700")
    screenshot().save(path)
    program.close()


if __name__ == "__main__":
    if os.environ.get("LIFESPAN_E2E_SCREENSHOT"):
        take_screenshot(os.environ["LIFESPAN_E2E_SCREENSHOT"], os.environ.get("LIFESPAN_E2E_SCREENSHOT_PLATFORM"))
    else:
        unittest.main(verbosity=2)
