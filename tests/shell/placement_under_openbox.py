# SPDX-License-Identifier: MIT
"""The window's other windows placed under a real window manager: on a private Xvfb with openbox,
at scale factor 1 and 2, with the calculator in the centre and in each corner, the help, the
formula dialog, the tape window and an error box are opened together; no window's frame (as openbox draws it)
overlaps another's, and each is fully on the screen. Run inside a private D-Bus session.

    dbus-run-session -- python3 placement_under_openbox.py PROGRAM
"""

import os
import re
import sys
import time

from xsession import Failure, Session, check, run

START_SECONDS = float(os.environ.get("QUORVEL_START_SECONDS", "30"))
WHOLE_RUN_SECONDS = 280
# A screen for each scale factor, with room for the calculator and something beside it.
SCREENS = {1: (1280, 1024), 2: (2560, 1600)}
CALCULATOR = (461, 176)  # at scale factor 1
PLACES = ("centre", "top left", "top right", "bottom left", "bottom right")
ZERO_DIVIDE = "w\r1l\r100%\rn\ry\r"


def place(where, screen, size):
    """The calculator's top-left corner for `where` on a screen of `screen` pixels."""
    right, bottom = screen[0] - size[0], screen[1] - size[1]
    return {"centre": (right // 2, bottom // 2), "top left": (0, 0), "top right": (right, 0),
            "bottom left": (0, bottom), "bottom right": (right, bottom)}[where]


def frame_extents(session, window):
    """(left, right, top, bottom) of the frame openbox draws around `window`."""
    answer = session.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    numbers = [int(n) for n in re.findall(r"\d+", answer.partition("=")[2])]
    return tuple(numbers) if len(numbers) == 4 else (0, 0, 0, 0)


def frame(session, window):
    """(left, top, right, bottom) of the window with its frame, right and bottom exclusive."""
    x, y, width, height = session.geometry(window)
    left, right, top, bottom = frame_extents(session, window)
    return (x - left, y - top, x + width + right, y + height + bottom)


def is_dialog(session, window):
    return "_NET_WM_WINDOW_TYPE_DIALOG" in session.run("xprop", "-id", window,
                                                       "_NET_WM_WINDOW_TYPE")


def wait_for_window(session, title, dialog=None, seconds=10):
    """The visible window of that title (a dialog or not, where that is given)."""
    deadline = time.monotonic() + seconds
    while True:
        for window in session.windows(title):
            if dialog is None or is_dialog(session, window) == dialog:
                return window
        if time.monotonic() > deadline:
            raise Failure(f"a window titled {title} appears")
        time.sleep(0.1)


def wait_until_settled(session, window):
    """Waits until the window's frame stays put (the window manager and the program's own
    correction after the first show have done their work)."""
    last, steady = None, 0
    deadline = time.monotonic() + 10
    while steady < 3 and time.monotonic() < deadline:
        now = frame(session, window)
        steady = steady + 1 if now == last else 0
        last = now
        time.sleep(0.15)
    return last


def activate(session, window):
    session.xdotool("windowactivate", "--sync", window)
    time.sleep(0.2)


def open_all(session, program, scale, where):
    """Starts the calculator at `where`, opens the help, the formula dialog, the tape window and
    an error box;
    returns the frames by name."""
    screen = session.screen
    size = (CALCULATOR[0] * scale, CALCULATOR[1] * scale)
    process = session.start(program, QT_SCALE_FACTOR=str(scale))
    calculator = wait_for_window(session, "^Quorvel$", dialog=False, seconds=START_SECONDS)
    session.xdotool("windowmove", "--sync", calculator, *map(str, place(where, screen, size)))
    wait_until_settled(session, calculator)
    activate(session, calculator)
    session.xdotool("key", "F1")
    help_window = wait_for_window(session, "^Quorvel Help$")
    wait_until_settled(session, help_window)
    activate(session, calculator)
    session.xdotool("key", "F2")
    formula = wait_for_window(session, "^Formula weight$")
    wait_until_settled(session, formula)
    activate(session, calculator)
    session.xdotool("key", "ctrl+h")
    tape = wait_for_window(session, "^Quorvel Tape$")
    wait_until_settled(session, tape)
    activate(session, calculator)
    session.xdotool("type", "--delay", "30", ZERO_DIVIDE)
    box = wait_for_window(session, "^Quorvel$", dialog=True)
    wait_until_settled(session, box)
    windows = {"calculator": calculator, "help": help_window, "formula dialog": formula,
               "tape window": tape, "error box": box}
    frames = {name: frame(session, window) for name, window in windows.items()}
    process.terminate()
    process.wait(timeout=10)
    return frames


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_frames(frames, screen, what):
    outside = [name for name, f in frames.items()
               if f[0] < 0 or f[1] < 0 or f[2] > screen[0] or f[3] > screen[1]]
    names = list(frames)
    overlapping = [(a, b) for i, a in enumerate(names) for b in names[i + 1:]
                   if overlap(frames[a], frames[b])]
    check(not outside and not overlapping,
          f"{what}: every window fully on the screen and none over another "
          f"(off the screen: {outside or 'none'}; overlapping: {overlapping or 'none'}; "
          f"frames {frames})")


def checks_at(scale):
    def checks(session, program):
        session.start_window_manager()
        for where in PLACES:
            check_frames(open_all(session, program, scale, where), session.screen,
                         f"at scale factor {scale}, the calculator in the {where}")
    return checks


def main():
    for scale, screen in SCREENS.items():
        status = run(__doc__, checks_at(scale), WHOLE_RUN_SECONDS // len(SCREENS), screen=screen)
        if status != 0:
            return status
    return 0


if __name__ == "__main__":
    sys.exit(main())
