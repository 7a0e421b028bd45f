# SPDX-License-Identifier: MIT
"""A private X display for the window's tests and benchmarks: Xvfb with the accessibility bus
switched on (as a screen reader switches it on), optionally a window manager, the processes
started on it, and xdotool. Run inside a private D-Bus session (dbus-run-session)."""

import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

CALL_TIMEOUT_MS = 5000


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok -", what, flush=True)


def check_close(session, process, where, seconds):
    """Ctrl+Q, pressed `where`, ends the program with status 0 within `seconds`."""
    session.xdotool("key", "ctrl+q")
    try:
        status = process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        raise Failure(f"Ctrl+Q {where} ends the program")
    check(status == 0, f"Ctrl+Q {where} ends the program (status {status})")


_runtime = None


def private_runtime_dir():
    """XDG_RUNTIME_DIR of this D-Bus session, for the processes it starts on demand as well (the
    accessibility bus puts its socket there). Without one, every session's accessibility bus
    uses the same socket in the home folder, and a test run that ends removes another's."""
    global _runtime
    if _runtime is None:
        _runtime = tempfile.mkdtemp(prefix="quorvel-runtime-")
        atexit.register(shutil.rmtree, _runtime, True)
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "UpdateActivationEnvironment",
                      GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": _runtime},)),
                      None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
    return _runtime


class Session:
    """Xvfb of `screen` pixels and the processes started on it, all ended by close()."""

    def __init__(self, screen=(1280, 1024), accessibility=True):
        self.screen = screen
        self.work = tempfile.TemporaryDirectory(prefix="quorvel-xvfb-")
        self.runtime = private_runtime_dir()
        # The program's settings: the initials for the tape count as asked, so that no dialog
        # takes the keyboard at start (the tape scenario asks with settings of its own).
        os.makedirs(self.path("config/quorvel"))
        with open(self.path("config/quorvel/tape.conf"), "w") as settings:
            settings.write("operator=\n")
        self.processes = []
        self.display = self.start_xvfb()
        if accessibility:
            self.enable_accessibility()

    def path(self, name):
        return os.path.join(self.work.name, name)

    def start_xvfb(self):
        read_end, write_end = os.pipe()
        with open(self.path("xvfb.log"), "w") as log:
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-noreset",
                 "-screen", "0", f"{self.screen[0]}x{self.screen[1]}x24"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=log)
        os.close(write_end)
        self.processes.append(xvfb)
        with os.fdopen(read_end) as ready:  # Xvfb writes the display number once it is ready
            number = ready.readline().strip()
        if not number:
            raise Failure("Xvfb started")
        return ":" + number

    @staticmethod
    def enable_accessibility():
        # What a screen reader does when it starts: applications then join the AT-SPI bus.
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        for name in ("IsEnabled", "ScreenReaderEnabled"):
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", name,
                                                        GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)

    def environment(self, **extra):
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY",)}
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self.runtime,
                   HOME=self.work.name, XDG_CONFIG_HOME=self.path("config"),
                   GSETTINGS_BACKEND="memory", **extra)
        return env

    def start(self, command, log=None, **extra):
        """Starts `command` (a program, or a list) on the display; its output goes to `log`."""
        if isinstance(command, str):
            command = [command]
        output = open(self.path(log), "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(command, env=self.environment(**extra), stdout=output,
                                   stderr=output if log else None)
        self.processes.append(process)
        return process

    def start_window_manager(self):
        """openbox with its default configuration; returns once it manages the screen."""
        self.start(["openbox", "--sm-disable"], log="openbox.log")
        deadline = time.monotonic() + 20
        while "window id" not in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"):
            if time.monotonic() > deadline:
                raise Failure("openbox manages the screen")
            time.sleep(0.1)

    def run(self, *arguments):
        return subprocess.run(list(arguments), env=self.environment(), check=True,
                              capture_output=True, text=True, timeout=30).stdout

    def xdotool(self, *arguments):
        return self.run("xdotool", *arguments)

    def windows(self, name):
        """The visible windows whose title matches the regular expression `name`."""
        try:
            return self.xdotool("search", "--onlyvisible", "--name", name).split()
        except subprocess.CalledProcessError:  # none yet
            return []

    def geometry(self, window):
        """(x, y, width, height) of an X window's client area on the screen (xwininfo: xdotool
        counts the offset inside a window manager's frame twice)."""
        info = self.run("xwininfo", "-id", window)
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return tuple(int(fields[k].strip()) for k in ("Absolute upper-left X",
                                                      "Absolute upper-left Y", "Width",
                                                      "Height"))

    def window_geometry(self, name="^Quorvel$"):
        """(x, y, width, height) of the visible window titled `name`, waiting for it."""
        window = self.xdotool("search", "--sync", "--onlyvisible", "--name", name)
        return self.geometry(window.split()[0])

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if os.environ.get("QUORVEL_KEEP_LOGS"):  # for a look at the logs after a failure
            print("logs kept in", self.work.name)
            self.work._finalizer.detach()
        else:
            self.work.cleanup()


def run(usage, checks, whole_run_seconds, **session_options):
    """The command line of a test script (`usage`: its PROGRAM argument): checks(session,
    program) on a fresh Session, within `whole_run_seconds`. Exit status 0 when every check
    passed; 1 for a failed check and for a broken run, which is never a pass."""
    if len(sys.argv) != 2:
        print(usage, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])

    def give_up(*_):
        raise Failure(f"the whole run ends within {whole_run_seconds} s")

    signal.signal(signal.SIGALRM, give_up)
    signal.alarm(whole_run_seconds)
    session = None
    try:
        session = Session(**session_options)
        checks(session, program)
    except Failure as failure:
        print("FAILED -", failure, flush=True)
        return 1
    except (OSError, subprocess.SubprocessError, GLib.Error) as error:
        print("FAILED - the run broke off:", repr(error), flush=True)
        return 1
    finally:
        signal.alarm(0)
        if session is not None:
            session.close()
    print("all checks passed")
    return 0
