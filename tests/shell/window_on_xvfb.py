# SPDX-License-Identifier: MIT
"""The window as a keyboard and screen-reader user meets it: the real program on a private Xvfb,
driven by real key events (xdotool) and read through the AT-SPI bus, as a screen reader reads
it. Run inside a private D-Bus session (dbus-run-session); the AT-SPI bus is started on demand.

    dbus-run-session -- python3 window_on_xvfb.py PROGRAM
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from xsession import CALL_TIMEOUT_MS, Failure, check, check_close, run  # noqa: E402

# The word queries below are the ones screen readers send (GetTextAtOffset), which the newer
# granularity call of the client library does not replace on the application's side.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# Slow machines and the sanitizer build take longer to start; a query that hangs is caught by
# the AT-SPI call timeout, far below these.
START_SECONDS = float(os.environ.get("QUORVEL_START_SECONDS", "30"))
ANSWER_SECONDS = 2.0  # a text query must answer within this (a hang shows as a call timeout)
WHOLE_RUN_SECONDS = 240

SCREEN = (1280, 1024)
MAIN_PROMPT = " FIND V,W,DIL,CNC"


def pump(seconds=0.0):
    """Runs the GLib loop (AT-SPI events) for `seconds`, at least once."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(what, probe, seconds):
    """Pumps events until probe() gives something true; returns it, or fails naming `what`."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # the object went away or is not there yet
        if found:
            return found
        if time.monotonic() >= deadline:
            raise Failure(f"{what} within {seconds:g} s")
        time.sleep(0.05)


# --- Reading the accessible tree ------------------------------------------------------------

def application(process):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def descendants(node, depth=0):
    yield node
    if depth > 6:
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from descendants(child, depth + 1)


def has_state(node, state):
    return node.get_state_set().contains(state)


def find(root, name=None, state=None):
    """The first object below `root` with the name and the state given."""
    for node in descendants(root):
        if node == root:
            continue
        if name is not None and node.get_name() != name:
            continue
        if state is not None and not has_state(node, state):
            continue
        return node
    return None


def focused_control(app):
    """The object with the keyboard focus inside the application's windows."""
    windows = (Atspi.Role.FRAME, Atspi.Role.DIALOG, Atspi.Role.WINDOW)
    for node in descendants(app):
        if node.get_role() not in windows and has_state(node, Atspi.StateType.FOCUSED):
            return node
    return None


def timed_query(what, query):
    start = time.monotonic()
    try:
        answer = query()
    except GLib.Error as error:
        raise Failure(f"{what} answers (it did not: {error.message})")
    seconds = time.monotonic() - start
    check(seconds < ANSWER_SECONDS, f"{what} answers at once ({seconds * 1000:.0f} ms)")
    return answer


def word_at(node, offset):
    return Atspi.Text.get_text_at_offset(node, offset, Atspi.TextBoundaryType.WORD_START)


class Recorder:
    """AT-SPI events of one kind, as (source name, detail) pairs."""

    def __init__(self, kind):
        self.events = []
        self.listener = Atspi.EventListener.new(self.record)
        self.listener.register(kind)

    def record(self, event):
        try:
            name = event.source.get_name()
        except GLib.Error:
            name = None
        self.events.append((name, event.any_data, event.detail1))

    def clear(self):
        self.events.clear()


# --- The checks ------------------------------------------------------------------------------

def check_start_and_typing(session, program, inserted):
    process = session.start(program, QUORVEL_TAPE=session.path("tape.sqlite"))
    app = wait_for("the program joins the AT-SPI bus", lambda: application(process),
                   START_SECONDS)
    frame = wait_for("its window appears", lambda: find(app, name="Quorvel"), START_SECONDS)
    check(frame.get_role() in (Atspi.Role.FRAME, Atspi.Role.DIALOG),
          f"the window is a frame named Quorvel (role {frame.get_role_name()})")
    check(session.window_geometry() == (309, 338, 461, 176),
          "the window opens at 309,338, 461 x 176")
    display = wait_for("a focused control", lambda: focused_control(app), START_SECONDS)
    check(display.get_name() == "display" and display.get_role() == Atspi.Role.TEXT,
          f"the focused object is the display (it is {display.get_role_name()} "
          f"'{display.get_name()}')")
    check(Atspi.Text.get_text(display, 0, -1) == MAIN_PROMPT, "the display reads the main prompt")

    inserted.clear()
    session.xdotool("type", "v")
    session.xdotool("key", "Return")
    expected = [" V", " WT DESIRED ?"]
    lines = wait_for("text-changed events with the new lines",
                     lambda: [e[1] for e in inserted.events if e[0] == "display"] == expected
                     and expected, 10)
    check(lines == expected, "typed keys give text-changed events of the display with each line")

    end = Atspi.Text.get_character_count(display)
    first = timed_query("a word query at offset 0", lambda: word_at(display, 0))
    check(first.content == " WT ", f"the word at 0 is ' WT ' (got {first.content!r})")
    last = timed_query("a word query at the end", lambda: word_at(display, end))
    check(last.content == "?", f"the word at the end is '?' (got {last.content!r})")
    return process, app


def check_primary_selection(session):
    # The display's middle at the window's designed place.
    session.xdotool("mousemove", "497", "388", "click", "--repeat", "2", "--delay", "80", "1")
    deadline = time.monotonic() + 10
    while True:
        try:
            selected = session.run("xclip", "-out", "-selection", "primary")
        except subprocess.CalledProcessError:
            selected = None  # nothing selected yet
        if selected == "WT DESIRED ?" or time.monotonic() > deadline:
            break
        time.sleep(0.1)
    check(selected == "WT DESIRED ?",
          f"a double-click puts the line without its blank in the primary selection ({selected!r})")


def check_help(session, app, carets):
    session.xdotool("key", "F1")
    frame = wait_for("the help window appears", lambda: find(app, name="Quorvel Help"), 10)
    check(frame.get_role() in (Atspi.Role.FRAME, Atspi.Role.DIALOG),
          "the help is a window named Quorvel Help")
    text = wait_for("the help's document", lambda: find(frame, name="Help text"), 10)
    content = timed_query("reading the help's text", lambda: Atspi.Text.get_text(text, 0, -1))
    check(content.startswith("Contents") and "Using the window" in content,
          "the help's text is readable, from its contents on")
    end = Atspi.Text.get_character_count(text)
    timed_query("a word query at the help's start", lambda: word_at(text, 0))
    timed_query("a word query at the help's end", lambda: word_at(text, end))

    carets.clear()
    session.xdotool("key", "Down")
    moved = wait_for("the caret moves in the help",
                     lambda: [e for e in carets.events if e[0] == "Help text"], 10)
    offset = moved[-1][2]
    line = Atspi.Text.get_text_at_offset(text, offset, Atspi.TextBoundaryType.LINE_START)
    check(offset > 0 and line.content.strip() != "",
          f"Down moves the caret to the next line ({line.content.strip()[:40]!r})")

    links = [child for child in (text.get_child_at_index(i)
                                 for i in range(text.get_child_count()))
             if child is not None and child.get_role() == Atspi.Role.LINK]
    names = [link.get_name() for link in links]
    check("Using the window" in names,
          f"the contents' entries are links, named by their words ({len(links)}: {names[:3]})")
    carets.clear()
    Atspi.Action.do_action(links[names.index("Using the window")], 0)
    moved = wait_for("the link's action moves the caret",
                     lambda: [e for e in carets.events if e[0] == "Help text"], 10)
    line = Atspi.Text.get_text_at_offset(text, moved[-1][2], Atspi.TextBoundaryType.LINE_START)
    check(line.content.strip() == "Using the window",
          f"a link's action goes to its section ({line.content.strip()!r})")
    session.xdotool("key", "Escape")
    wait_for("Esc closes the help",
             lambda: not has_state(frame, Atspi.StateType.SHOWING) or find(app, name="Quorvel Help") is None,
             10)
    check(True, "Esc closes the help")


def check_formula(session, app, inserted, described):
    session.xdotool("key", "F2")
    dialog = wait_for("the formula dialog appears", lambda: find(app, name="Formula weight"), 10)
    line = wait_for("the formula line takes the focus",
                    lambda: (lambda node: node if node is not None and node.get_name() == "Formula"
                             else None)(focused_control(app)), 10)
    check(line.get_role() == Atspi.Role.TEXT,
          f"the focused object is the text line named Formula (it is {line.get_role_name()})")
    described.clear()
    inserted.clear()
    session.xdotool("type", "--delay", "50", "CuSO4.5H2O")
    changes = wait_for("the weight is announced on the line",
                       lambda: [e for e in described.events if e[0] == "Formula"], 10)
    pump(1.0)  # any further change would come within the pause
    said = line.get_description()
    check(len(described.events) == 1 and said == "249.677 grams per mole",
          f"once typing pauses, the line's description changes once, to the weight "
          f"({len(changes)} change(s), {said!r})")
    end = Atspi.Text.get_character_count(line)
    last = timed_query("a word query at the end of the formula", lambda: word_at(line, end))
    check(last.content == "CuSO4.5H2O", f"the word at the end is the formula ({last.content!r})")
    session.xdotool("key", "Return")
    wait_for("the dialog closes",
             lambda: find(app, name="Formula weight") is None
             or not has_state(dialog, Atspi.StateType.SHOWING), 10)
    lines = wait_for("the display shows the weight",
                     lambda: [e[1] for e in inserted.events if e[0] == "display"], 10)
    check(lines[-1] == " 249.677", f"Type it types the weight into the display ({lines[-1]!r})")
    focused = wait_for("the display has the focus again",
                       lambda: (lambda node: node if node is not None
                                and node.get_name() == "display" else None)(focused_control(app)),
                       10)
    check(focused is not None, "the keyboard is the calculator's again")


def check_tape(session, app):
    session.xdotool("key", "Escape")
    for answer in ("V", "5G", "0.1M", "58.44"):
        session.xdotool("type", "--delay", "30", answer)
        session.xdotool("key", "Return")
    session.xdotool("key", "ctrl+h")
    frame = wait_for("Ctrl+H opens the tape window", lambda: find(app, name="Quorvel Tape"), 10)
    rows = wait_for("the tape's records", lambda: find(frame, name="Records"), 10)
    check(rows.get_role() == Atspi.Role.LIST, f"the records are a list ({rows.get_role_name()})")
    names = wait_for("the list has its rows",
                     lambda: [rows.get_child_at_index(i).get_name()
                              for i in range(rows.get_child_count())], 10)
    check(names[-1].startswith("Record ") and names[-1].endswith(
              ": V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M; FORMULA WT ? 58.44; "
              "result 855.5783709788ML."),
          f"the newest row, last, reads as one sentence ({names[-1]!r})")
    check(any(name.endswith("; abandoned.") for name in names),
          "the calculation left with Esc is a row too")
    tx, ty, tw, th = session.window_geometry("^Quorvel Tape$")
    cx, cy, cw, ch = session.window_geometry("^Quorvel$")
    check(tx + tw <= cx or cx + cw <= tx or ty + th <= cy or cy + ch <= ty,
          f"the tape window stands beside the calculator ({tx},{ty} {tw} x {th})")
    session.xdotool("key", "ctrl+c")
    wait_for("Ctrl+C copies the chosen record", lambda: find(frame, name=names[-1].split(",")[0]
                                                          + " copied."), 10)
    check(True, "Ctrl+C copies the chosen record, and says so")
    session.xdotool("key", "Escape")
    wait_for("the display has the focus again",
             lambda: (lambda node: node if node is not None
                      and node.get_name() == "display" else None)(focused_control(app)), 10)
    check(True, "Esc closes the tape window; the keyboard is the calculator's again")
    check_correction(session, app)


def check_correction(session, app):
    """The "Correct…" button, activated as a screen reader's user does: the calculator asks the
    newest record's questions again, with the keyboard; the rows then say which corrects which."""
    session.xdotool("key", "ctrl+h")
    frame = wait_for("Ctrl+H opens the tape window again", lambda: find(app, name="Quorvel Tape"),
                     10)
    rows = wait_for("the tape's records", lambda: find(frame, name="Records"), 10)
    count = rows.get_child_count()
    button = wait_for("the Correct… button", lambda: find(frame, name="Correct…"), 10)
    check(button.get_role() == Atspi.Role.PUSH_BUTTON,
          f"Correct… is a button ({button.get_role_name()})")
    Atspi.Action.do_action(button, 0)
    display = wait_for("the display has the focus for the correction",
                       lambda: (lambda node: node if node is not None
                                and node.get_name() == "display" else None)(focused_control(app)),
                       10)
    wait_for("the display asks the first question again",
             lambda: Atspi.Text.get_text(display, 0, -1) == " WT DESIRED ?", 10)
    under_way = f"Correcting record {count}: answer its questions again; Esc cancels."
    wait_for("the tape window says that the correction is under way",
             lambda: find(frame, name=under_way), 10)
    check(True, "the display asks again, and the tape window says that a correction is under way")
    for answer in ("6G", "0.1M", "58.44"):
        session.xdotool("type", "--delay", "30", answer)
        session.xdotool("key", "Return")
    names = wait_for("the rows name the correction",
                     lambda: (lambda names: names if len(names) == count + 1 else None)(
                         [rows.get_child_at_index(i).get_name()
                          for i in range(rows.get_child_count())]), 10)
    check(f": V, corrected by record {count + 1}; WT DESIRED ? 5G;" in names[-2]
          and f": V, corrects record {count}; WT DESIRED ? 6G;" in names[-1],
          f"the corrected row and the correction read as sentences ({names[-2:]!r})")


def check_scaled_start(session, program):
    process = session.start(program, QT_SCALE_FACTOR="2")
    deadline = time.monotonic() + START_SECONDS
    while True:
        try:
            x, y, width, height = session.window_geometry()
            break
        except subprocess.SubprocessError:
            if time.monotonic() > deadline:
                raise Failure("the window appears at scale factor 2")
            time.sleep(0.2)
    check(width == 922 and height == 352 and x >= 0 and y >= 0
          and x + width <= SCREEN[0] and y + height <= SCREEN[1],
          f"at scale factor 2 the window is fully on the screen ({x},{y} {width} x {height})")
    process.terminate()
    process.wait(timeout=10)


def checks(session, program):
    Atspi.set_timeout(CALL_TIMEOUT_MS, CALL_TIMEOUT_MS)
    inserted = Recorder("object:text-changed:insert")
    carets = Recorder("object:text-caret-moved")
    described = Recorder("object:property-change:accessible-description")
    process, app = check_start_and_typing(session, program, inserted)
    check_primary_selection(session)
    check_help(session, app, carets)
    check_formula(session, app, inserted, described)
    check_tape(session, app)
    check_close(session, process, "from the calculator", START_SECONDS)
    check_scaled_start(session, program)


if __name__ == "__main__":
    sys.exit(run(__doc__, checks, WHOLE_RUN_SECONDS))
