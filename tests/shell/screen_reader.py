# SPDX-License-Identifier: MIT
"""The real screen reader on a private display: Orca with a private settings folder and a debug
log, speaking through a private speech-dispatcher whose generic module writes every message,
with the time it was said, to a file instead of a sound card (ALSA's null device).

    reader = ScreenReader(session)      # session: xsession.Session
    mark = reader.mark()
    session.xdotool("key", "Return")
    reader.wait_for([" WT DESIRED ?"], mark)
"""

import os
import sys
import time

from xsession import Failure

SPEECH_SECONDS = 15.0  # Orca speaks within this after the event (it lags behind event floods)

# The module "says" a message by appending "<seconds since the epoch> <text>" to the log.
MODULE = r"""GenericExecuteSynth "printf %s\\\\n \"$(date +%s.%N) \"\'$DATA\' >>{log}"
AddVoice "en" "male1" "log"
GenericLanguage "en" "en" "utf-8"
"""

SERVER = """LogLevel 3
LogDir "{logs}"
DefaultModule log
AddModule "log" "sd_generic" "log.conf"
AudioOutputMethod "alsa"
AudioALSADevice "null"
DefaultLanguage "en"
"""


class Spoken:
    """One message: when speech-dispatcher said it (seconds since the epoch) and its text."""

    def __init__(self, line):
        when, _, self.text = line.rstrip("\n").partition(" ")
        self.when = float(when)

    def says(self, expected):
        # Orca ends some utterances with a full stop and joins texts with blanks; the words are
        # otherwise as the program gave them.
        return self.text.strip() in (expected.strip(), expected.strip() + ".")

    def __repr__(self):
        return repr(self.text)


class ScreenReader:
    def __init__(self, session):
        self.session = session
        self.log = session.path("spoken.txt")
        self.debug_log = session.path("orca-debug.txt")
        open(self.log, "w").close()
        config = session.path("speech-dispatcher")
        os.makedirs(os.path.join(config, "modules"))
        os.makedirs(session.path("speech-logs"))
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write(SERVER.format(logs=session.path("speech-logs")))
        with open(os.path.join(config, "modules", "log.conf"), "w") as conf:
            conf.write(MODULE.format(log=self.log))
        socket = session.path("speechd.sock")
        session.start(["speech-dispatcher", "--run-single", "--communication-method",
                       "unix_socket", "--socket-path", socket, "--config-dir", config,
                       "--timeout", "0"], log="speech-dispatcher.log")
        self.wait_for_file(socket, "speech-dispatcher opens its socket")
        self.address = "unix_socket:" + socket
        alone = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_alone.py")
        self.orca = session.start([sys.executable, alone, "--user-prefs",
                                   session.path("orca-settings"), "--debug-file",
                                   self.debug_log], log="orca.log", SPEECHD_ADDRESS=self.address)
        self.wait_for(["Screen reader on"], 0, seconds=60)

    @staticmethod
    def wait_for_file(path, what):
        deadline = time.monotonic() + 20
        while not os.path.exists(path):
            if time.monotonic() > deadline:
                raise Failure(what)
            time.sleep(0.05)

    def messages(self):
        with open(self.log) as log:
            return [Spoken(line) for line in log if line.strip()]

    def mark(self):
        """The number of messages said so far; wait_for looks at the ones after it."""
        return len(self.messages())

    def wait_for(self, expected, mark, seconds=SPEECH_SECONDS):
        """Waits until the messages after `mark` include the `expected` texts in that order
        (others may come between them); returns the matching messages."""
        deadline = time.monotonic() + seconds
        while True:
            said = self.messages()[mark:]
            found = []
            for message in said:
                if len(found) < len(expected) and message.says(expected[len(found)]):
                    found.append(message)
            if len(found) == len(expected):
                return found
            if self.orca.poll() is not None:
                with open(self.session.path("orca.log")) as log:
                    raise Failure(f"Orca runs (it ended: {log.read().strip()!r})")
            if time.monotonic() > deadline:
                raise Failure(f"Orca says {expected} (it said {said})")
            time.sleep(0.05)
