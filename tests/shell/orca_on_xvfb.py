# SPDX-License-Identifier: MIT
"""What a blind user hears: the real program on a private Xvfb with the real screen reader, Orca,
whose speech speech-dispatcher writes to a file. Real key events (xdotool) drive the window; the
checks are on the spoken lines. Run inside a private D-Bus session (dbus-run-session).

    dbus-run-session -- python3 orca_on_xvfb.py PROGRAM
"""

import os
import sys
import time

from screen_reader import ScreenReader
from xsession import check, check_close, run

START_SECONDS = float(os.environ.get("QUORVEL_START_SECONDS", "30"))
WHOLE_RUN_SECONDS = 280
# Between keys, as a person types: Orca judges an insertion by the key before it, and one that
# it handles after a following Enter counts as caused by that Enter.
KEY_PAUSE_SECONDS = 0.4

MAIN_PROMPT = " FIND V,W,DIL,CNC"
ZERO_DIVIDE = [("type", "w"), ("key", "Return"), ("type", "1l"), ("key", "Return"),
               ("type", "100%"), ("key", "Return"), ("type", "n"), ("key", "Return"),
               ("type", "y"), ("key", "Return")]

# What the user does, and what Orca must say after it (in this order; other speech, such as the
# echo of the keys, may come between).
STEPS = [
    ("after Enter, the new line: a prompt", [("type", "v"), ("key", "Return")],
     [" WT DESIRED ?"]),
    ("after Enter, the next prompt", [("type", "5g"), ("key", "Return")],
     [" CONC DESIRED ?"]),
    ("after Enter, the next prompt", [("type", "0.1m"), ("key", "Return")],
     [" FORMULA WT ?"]),
    ("after Enter, the result of the preparation", [("type", "58.44"), ("key", "Return")],
     [" 855.5783709788ML"]),
    ("after Enter, the main prompt", [("key", "Return")], [MAIN_PROMPT]),
    ("the weight command asks", [("type", "w"), ("key", "Return")], [" VOL DESIRED ?"]),
    ("a typed answer", [("type", "2l")], []),
    ("Backspace: the erased character", [("key", "BackSpace")], ["L"]),
    ("Esc: the main prompt", [("key", "Escape")], [MAIN_PROMPT]),
    ("the dilution command asks", [("type", "d"), ("key", "Return")], [" F DIL VOL Y/N"]),
    ("the context menu opens", [("key", "Menu")], []),
    ("Cancel calculation: the main prompt", [("key", "a")], [MAIN_PROMPT]),
    ("the formula dialog opens", [("key", "F2")], ["Formula weight dialog", "Formula: text"]),
    ("a formula: its weight once typing pauses", [("type", "CuSO4.5H2O")],
     ["249.677 grams per mole"]),
    ("no formula: the refusal once typing pauses", [("type", "Q")],
     ["at 11: unknown element 'Q'"]),
    ("Esc: back to the calculator", [("key", "Escape")], ["Quorvel frame", "display text"]),
    ("an arithmetic error: the error box in full", ZERO_DIVIDE,
     ["Floating point division by zero", "V=SOLVENT Y/N is still waiting for an answer"]),
    ("F1 while the error box is up: the help", [("key", "F1")],
     ["Quorvel Help frame 1 unfocused dialog", "Contents"]),
    ("Esc: back to the error box", [("key", "Escape")], ["OK push button"]),
    ("OK: back to the calculator", [("key", "Return")], ["Quorvel frame", "display text"]),
    ("F1: the help", [("key", "F1")], ["Quorvel Help frame", "Contents"]),
    ("Tab in the help: the first link", [("key", "Tab")], ["Using the calculator link"]),
]


def act(session, actions):
    for kind, argument in actions:
        if kind == "type":
            session.xdotool("type", "--delay", "120", argument)
        else:
            session.xdotool("key", argument)
        time.sleep(KEY_PAUSE_SECONDS)


def without_leak_check():
    """In the sanitizer build: the program's environment without the leak check. Qt's AT-SPI
    bridge keeps a copy of each key event until the screen reader answers for it, and loses the
    copies of the answers that come too late; Orca, busy speaking, is often late. The other
    window tests run the same code with the leak check, without Orca."""
    options = os.environ.get("ASAN_OPTIONS")
    return {"ASAN_OPTIONS": options + ":detect_leaks=0"} if options else {}


def check_start(session, reader, program):
    mark = reader.mark()
    process = session.start(program, **without_leak_check())
    reader.wait_for(["Quorvel frame", "display text", MAIN_PROMPT], mark, START_SECONDS)
    check(True, "at start: the window, the display and its line")
    return process


def check_steps(session, reader):
    for what, actions, expected in STEPS:
        mark = reader.mark()
        act(session, actions)
        if expected:
            reader.wait_for(expected, mark)
        check(True, f"{what}: {expected}")


def checks(session, program):
    reader = ScreenReader(session)
    process = check_start(session, reader, program)
    check_steps(session, reader)
    check_close(session, process, "from the help", START_SECONDS)


if __name__ == "__main__":
    sys.exit(run(__doc__, checks, WHOLE_RUN_SECONDS))
