# SPDX-FileCopyrightText: 2026 Lifespan developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The two desktops the end-to-end cases run on, behind one interface: how
input reaches the program and what the desktop says about its windows.

X11: xdotool for keys and the mouse, xwininfo/xprop for frames, python-xlib
for the start-up notification sent to the root window; openbox places
windows where the program asks and draws their frames.
Wayland: headless sway (desktops/with-wayland.sh). Keys come from wtype, the
mouse from wayvnc over RFB, windows are read from `swaymsg -t get_tree`. The
compositor places windows and draws their frames; the client can only choose
its client size.
"""

import json
import os
import socket
import struct
import subprocess
import time

from . import waiting


class Failure(AssertionError):
    """A check that did not hold: unittest reports it as a failure, not as
    an error of the test itself."""


# The frame the program assumes where the compositor draws it, written down
# by hand as every expectation of the suites is: the program's own copy,
# AssumedServerFrame in src/design/WindowPlacement.cpp, is not read. The
# program gives its windows the client area that the designed outer size
# leaves inside it.
ASSUMED_FRAME = (1, 20, 1, 5)  # left, top, right, bottom


def _run(command):
    result = subprocess.run([str(c) for c in command], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure(f"{' '.join(map(str, command))} failed: "
                      f"{(result.stderr or result.stdout).strip()}")
    return result.stdout


class X11:
    # What a window's geometry check compares: the frame, place included.
    geometry_kind = "outer frame"

    def key(self, *names):
        _run(["xdotool", "key", "--delay", 30, *names])

    def click(self, x, y, count=1):
        _run(["xdotool", "mousemove", x, y])
        if count > 1:
            _run(["xdotool", "click", "--repeat", count, "--delay", 60, 1])
        else:
            _run(["xdotool", "click", 1])

    def to_screen(self, pid, caption, window, point):
        # AT-SPI reports true screen coordinates here.
        return point

    def _window_id(self, pid, caption, mapped=True):
        search = ["xdotool", "search", *(["--onlyvisible"] if mapped else []), "--pid", str(pid)]
        ids = subprocess.run(search, capture_output=True, text=True).stdout.split()
        for wid in ids:
            name = subprocess.run(["xdotool", "getwindowname", wid], capture_output=True,
                                  text=True).stdout.rstrip("\n")
            if name == caption:
                return wid
        return None

    def geometry(self, pid, caption):
        """The frame's place and size, or None while it is not mapped."""
        wid = self._window_id(pid, caption)
        if wid is None:
            return None
        info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True).stdout
        fields = {}
        for line in info.splitlines():
            name, _, value = line.strip().partition(":")
            fields[name] = value.strip()
        frame = subprocess.run(["xprop", "-id", wid, "_NET_FRAME_EXTENTS"], capture_output=True,
                               text=True).stdout
        if "=" not in frame:
            return None
        left, right, top, bottom = (int(v) for v in frame.split("=")[1].split(","))
        x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
        w, h = int(fields["Width"]), int(fields["Height"])
        return (x - left, y - top, w + left + right, h + top + bottom)

    def expected_geometry(self, designed):
        """openbox places and frames the window as designed."""
        return designed

    def identity(self, pid, caption):
        """The class a dock matches to the desktop entry's StartupWMClass."""
        wid = self._window_id(pid, caption)
        if wid is None:
            return None
        out = subprocess.run(["xprop", "-id", wid, "WM_CLASS"], capture_output=True,
                             text=True).stdout
        # WM_CLASS(STRING) = "instance", "class"
        return [part.strip().strip('"') for part in out.partition("=")[2].split(",")]

    def identity_matches(self, identity, entry):
        return identity is not None and entry["StartupWMClass"] in identity

    # A launcher's start-up notification: the program takes the id it was
    # started with, and once its window shows it tells the desktop so, and
    # the launcher's busy cursor ends.
    startup_id_variable = "DESKTOP_STARTUP_ID"

    @staticmethod
    def watch_startup():
        """Listens from now on for start-up notification messages."""
        return _StartupWatch()

    def request_close(self, pid, caption):
        # openbox closes the active window on Alt+F4, as a user would.
        self.key("alt+F4")

    def refocus_modal(self, pid, caption):
        """After a click on a window that a modal one blocks: openbox has
        already given the focus to the modal window, its transient."""

    minimises = True

    def minimise(self, pid, caption):
        _run(["xdotool", "windowminimize", self._window_id(pid, caption)])

    def pick(self, pid, caption):
        """What a task bar does when the user picks the window."""
        # Minimised, it is not mapped.
        _run(["xdotool", "windowactivate", self._window_id(pid, caption, mapped=False)])


class _Rfb:
    """Just enough of an RFB client to move and press wayvnc's pointer."""

    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX)
        self.sock.settimeout(30)
        self.sock.connect(path)
        version = self._recv(12)
        if not version.startswith(b"RFB 003."):
            raise Failure(f"wayvnc greeted with {version!r}")
        self.sock.sendall(b"RFB 003.008\n")
        count = self._recv(1)[0]
        if count == 0:
            raise Failure("wayvnc refused the connection")
        if 1 not in self._recv(count):
            raise Failure("wayvnc offers no connection without authentication")
        self.sock.sendall(bytes([1]))  # security type None
        if struct.unpack(">I", self._recv(4))[0] != 0:
            raise Failure("wayvnc did not accept the security type None")
        self.sock.sendall(bytes([1]))  # ClientInit: share the desktop
        self._recv(4)  # the desktop's size
        self._recv(16)  # pixel format
        self._recv(struct.unpack(">I", self._recv(4))[0])  # desktop name

    def _recv(self, n):
        data = b""
        while len(data) < n:
            chunk = self.sock.recv(n - len(data))
            if not chunk:
                raise Failure("wayvnc closed the connection")
            data += chunk
        return data

    def pointer(self, buttons, x, y):
        self.sock.sendall(struct.pack(">BBHH", 5, buttons, x, y))


class _StartupWatch:
    """The start-up notification messages sent to the root window: each is
    a text sent 20 bytes at a time, first as _NET_STARTUP_INFO_BEGIN, then
    as _NET_STARTUP_INFO, up to its NUL."""

    def __init__(self):
        from Xlib import X, display
        self._X = X
        self._display = display.Display()
        self._display.screen().root.change_attributes(event_mask=X.PropertyChangeMask)
        # Selected before the program can send anything.
        self._display.sync()
        self._begin = self._display.intern_atom("_NET_STARTUP_INFO_BEGIN")
        self._more = self._display.intern_atom("_NET_STARTUP_INFO")
        self._text = b""
        self.messages = []

    def poll(self):
        while self._display.pending_events():
            event = self._display.next_event()
            if event.type != self._X.ClientMessage or event.client_type not in (self._begin, self._more):
                continue
            if event.client_type == self._begin:
                self._text = b""
            self._text += bytes(event.data[1])
            if b"\0" in self._text:
                self.messages.append(self._text.split(b"\0")[0].decode())
                self._text = b""
        return self.messages


class Wayland:
    geometry_kind = "client size (sway draws the frame and places the window)"

    def __init__(self):
        self.rfb = _Rfb(os.environ["DESKTOP_VNC_SOCKET"])
        # wayvnc 0.9 (Debian 13) adds its pointer to the seat only once a
        # client is connected, 0.5 (Debian 12) at its start: either way it
        # must be there before the first click.
        ok, seen = waiting.poll(lambda: (self._seat_has_pointer(), None), 15, 0.05)
        if not ok:
            raise Failure(waiting.timed_out("wayvnc's pointer to reach the seat", 15, seen))

    @staticmethod
    def _seat_has_pointer():
        inputs = json.loads(_run(["swaymsg", "-t", "get_inputs", "-r"]))
        return any(device.get("type") == "pointer" for device in inputs)

    # wtype takes key names as xdotool does, modifiers apart.
    MODIFIERS = {"shift": "shift", "alt": "alt", "ctrl": "ctrl"}

    def key(self, *names):
        args = ["wtype", "-d", 30]
        for name in names:
            *mods, key = name.split("+")
            if not mods and key in self.MODIFIERS:
                # A modifier alone: its key pressed and released.
                args += ["-P", key.capitalize() + "_L", "-p", key.capitalize() + "_L"]
                continue
            for mod in mods:
                args += ["-M", self.MODIFIERS[mod]]
            args += ["-k", key]
            for mod in reversed(mods):
                args += ["-m", self.MODIFIERS[mod]]
        _run(args)

    def click(self, x, y, count=1):
        self.rfb.pointer(0, x, y)
        for i in range(count):
            if i:
                time.sleep(0.06)  # the pace of a double click, as xdotool's --delay
            self.rfb.pointer(1, x, y)
            self.rfb.pointer(0, x, y)

    @staticmethod
    def windows(pid):
        """sway's nodes of the process's windows, each with its output's rect."""
        tree = json.loads(_run(["swaymsg", "-t", "get_tree", "-r"]))
        found = []

        def walk(node, output):
            if node.get("type") == "output":
                output = node["rect"]
            if node.get("pid") == pid:
                found.append(dict(node, output=output))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child, output)
        walk(tree, None)
        return found

    def window(self, pid, caption):
        for node in self.windows(pid):
            if node.get("name") == caption and node.get("visible", True):
                return node
        return None

    def to_screen(self, pid, caption, window, point):
        # Qt knows nothing of where its window is: AT-SPI coordinates are
        # relative to the window, the compositor's tree says where it is.
        node = self.window(pid, caption)
        if node is None:
            raise Failure(f"sway shows no window {caption!r}")
        r, content = node["rect"], node["window_rect"]
        wx, wy = window
        return (r["x"] + content["x"] + point[0] - wx, r["y"] + content["y"] + point[1] - wy)

    def geometry(self, pid, caption):
        """The client size, and whether the whole window lies on its output."""
        node = self.window(pid, caption)
        if node is None:
            return None
        r, o, deco = node["rect"], node["output"], node["deco_rect"]
        top = r["y"] - deco["height"]  # sway draws the title bar above the rect
        on_output = (r["x"] >= o["x"] and top >= o["y"]
                     and r["x"] + r["width"] <= o["x"] + o["width"]
                     and r["y"] + r["height"] <= o["y"] + o["height"])
        return (node["window_rect"]["width"], node["window_rect"]["height"],
                "on its output" if on_output else f"off its output at {r}")

    @staticmethod
    def expected_geometry(designed):
        left, top, right, bottom = ASSUMED_FRAME
        return (designed[2] - left - right, designed[3] - top - bottom, "on its output")

    def identity(self, pid, caption):
        node = self.window(pid, caption)
        return None if node is None else node.get("app_id")

    def identity_matches(self, identity, entry):
        return identity == entry["id"]

    # sway shows no start-up notification of a program it did not launch.
    startup_id_variable = None

    def refocus_modal(self, pid, caption):
        """After a click on a window that a modal one blocks: sway knows
        nothing of modality, gives that window the keyboard (where it does
        nothing) and raises it over the modal one. The user brings the modal
        window back through the compositor, as this does."""
        node = self.window(pid, caption)
        if node is None:
            raise Failure(f"sway shows no window {caption!r}")
        _run(["swaymsg", f"[con_id={node['id']}]", "focus"])

    # sway has no minimised state; a client's request to minimise is ignored.
    minimises = False

    def request_close(self, pid, caption):
        node = self.window(pid, caption)
        if node is None:
            raise Failure(f"sway shows no window {caption!r} to close")
        _run(["swaymsg", f"[con_id={node['id']}]", "kill"])


def for_platform(name):
    return {"x11": X11, "wayland": Wayland}[name]()
