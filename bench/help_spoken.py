# SPDX-License-Identifier: MIT
"""The first opening of the help as a screen-reader user meets it: for each run a fresh private
Xvfb with Orca (speech logged by speech-dispatcher, tests/shell/screen_reader.py), the window, F1,
and the time until Orca says the help window's title and its first line ("Contents"), and how
many accessibility events Orca received meanwhile. Prints the median, lowest and highest of RUNS.

    dbus-run-session -- python3 bench/help_spoken.py build/quorvel     (RUNS=5 to change)
"""

import os
import re
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "shell"))

from screen_reader import ScreenReader  # noqa: E402
from xsession import Failure, Session  # noqa: E402

EVENT = re.compile(r" - EVENT MANAGER: (object|window|focus):")


def events_so_far(reader):
    with open(reader.debug_log, errors="replace") as log:
        return sum(1 for line in log if EVENT.search(line))


def one_run(program):
    session = Session()
    try:
        reader = ScreenReader(session)
        return measure(session, reader, program)
    finally:
        session.close()


def measure(session, reader, program):
    mark = reader.mark()
    process = session.start(program)
    reader.wait_for(["Quorvel frame", " FIND V,W,DIL,CNC"], mark, 60)
    time.sleep(1.0)  # let start-up speech and events settle
    mark, events = reader.mark(), events_so_far(reader)
    pressed = time.time()
    session.xdotool("key", "F1")
    title, first_line = reader.wait_for(["Quorvel Help frame", "Contents"], mark, 60)
    time.sleep(2.0)  # the rest of the flood, if any
    received = events_so_far(reader) - events
    process.terminate()
    process.wait(timeout=30)
    return title.when - pressed, first_line.when - pressed, received


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    runs = int(os.environ.get("RUNS", "5"))
    try:
        results = [one_run(program) for _ in range(runs)]
    except Failure as failure:
        print("help_spoken.py: failed -", failure, file=sys.stderr)
        return 1
    for index, what in enumerate(("F1 to the help's title spoken (s)",
                                  "F1 to its first line spoken (s)",
                                  "accessibility events Orca received")):
        values = [result[index] for result in results]
        print(f"{what:38} median {statistics.median(values):8.3f}   "
              f"min {min(values):8.3f}   max {max(values):8.3f}   ({runs} runs)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
