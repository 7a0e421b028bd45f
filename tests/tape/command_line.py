#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The tape through the real program, as scripts and people use it: the batch command records
with --record, --tape prints it (read back with Python's CSV and JSON parsers), --tape-verify
checks the chain of a tape changed by hand.

Usage: command_line.py QUORVEL_TERM CASE
"""
import csv
import io
import json
import os
import signal
import sqlite3
import subprocess
import sys
import tempfile

PROGRAM, CASE = sys.argv[1], sys.argv[2]
FOLDER = tempfile.mkdtemp(prefix="quorvel-tape-cli-")
TAPE = os.path.join(FOLDER, "tape.sqlite")
ENV = dict(os.environ, QUORVEL_TAPE=TAPE, XDG_CONFIG_HOME=os.path.join(FOLDER, "config"),
           TZ="Europe/Berlin")

PREPARATIONS = [
    ["V", "5G", "0.1M", "58.44"],
    ["W", "1L", "100%", "N", "Y"],  # an arithmetic error
    ["D", "Y", "1L", "0.1M", "10%", "1.2", "58.44"],
    ["C", "5G"],  # abandoned at the end of the input
]


def run(*args, stdin="", env=ENV):
    done = subprocess.run([PROGRAM, *args], input=stdin.encode(), capture_output=True, env=env,
                          timeout=60)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def expect(condition, what, *details):
    if not condition:
        print(f"FAIL ({CASE}): {what}", *details, sep="\n", file=sys.stderr)
        sys.exit(1)


def record_preparations():
    for answers in PREPARATIONS:
        status, _, err = run("--record", *answers)
        expect(status in (0, 3) and err == "", f"--record {answers}", status, err)


def verify_fails(at, why):
    status, out, _ = run("--tape-verify")
    expect(status == 4, "--tape-verify after the change exits 4", status, out)
    expect(out.startswith(f"chain broken at record {at}: ") and why in out, "names the record", out)


def tamper(sql):
    db = sqlite3.connect(TAPE)
    db.executescript(sql)
    db.close()


def case_markdown():
    record_preparations()
    status, out, _ = run("--tape")
    expect(status == 0, "--tape exits 0", status)
    blocks = out.split("\n## ")
    expect(len(blocks) == 4 and out.startswith("## 1 · "), "one block per calculation", out)
    expect(out.count("Checked by: ____ Date: ____") == 4, "a line for the checker in each", out)
    expect("| FORMULA WT ? | 58.44 | 58.44 | g/mol |" in out, "the answers' table", out)
    expect("Result: ` 855.5783709788ML` (855.5783709787817 mL)" in out, "the result line", out)
    expect("Error: Floating point division by zero." in out, "the error", out)
    expect("\nAbandoned.\n" in out, "the abandoned calculation", out)
    expect("+01:00 · " not in out and ("+02:00\n" in out or "+01:00\n" in out), "local time", out)


def case_csv():
    record_preparations()
    status, out, _ = run("--tape", "--format", "csv")
    expect(status == 0 and "\r\n" in out, "CSV with CRLF", status)
    rows = list(csv.DictReader(io.StringIO(out, newline="")))
    expect(len(rows) == 4, "a row per calculation", rows)
    expect([r["status"] for r in rows] == ["ok", "error", "ok", "abandoned"], "statuses", rows)
    first = rows[0]
    expect(first["result"] == " 855.5783709788ML" and first["result value"] == "855.5783709787817"
           and first["result unit"] == "mL", "the result's columns", first)
    expect((first["answer 2 prompt"], first["answer 2 typed"], first["answer 2 value"],
            first["answer 2 unit"]) == ("CONC DESIRED ?", "0.1M", "0.1", "mol/L"),
           "the numbered answer columns", first)
    expect(rows[2]["answer 6 value"] == "58.44" and rows[0]["answer 6 value"] == "",
           "as many answer columns as the longest record", rows[2])
    expect(float(first["result value"]) * 1 == 855.5783709787817, "a dot as decimal separator")


def case_jsonl():
    record_preparations()
    status, out, _ = run("--tape", "--format", "jsonl")
    expect(status == 0, "--format jsonl exits 0", status)
    lines = out.splitlines()
    records = [json.loads(line) for line in lines]
    expect([r["seq"] for r in records] == [1, 2, 3, 4], "one record per line, in order", out)
    for line, record in zip(lines, records):
        expect(json.dumps(record, sort_keys=True, separators=(",", ":"), ensure_ascii=False) == line,
               "each line is the canonical record", line)
    expect(records[1]["prev"] == records[0]["hash"] and records[0]["prev"] == "0" * 64,
           "chained by prev", records[:2])
    expect(records[0]["face"] == "batch" and records[0]["program"] == "quorvel-term",
           "the batch face", records[0])


def case_since():
    record_preparations()
    tamper("UPDATE record SET utc = '2020-01-01T00:00:00Z' WHERE seq < 3")
    status, out, _ = run("--since=2021-06-01", "--tape", "--format", "jsonl")
    expect(status == 0 and [json.loads(l)["seq"] for l in out.splitlines()] == [3, 4],
           "records from the date on", out)


def case_verify_intact():
    record_preparations()
    expect(run("--tape-verify") == (0, "4 records, chain intact\n", ""), "intact", run("--tape-verify"))


def case_byte_changed():
    record_preparations()
    with open(TAPE, "r+b") as f:  # the program has checkpointed and closed its log
        data = f.read()
        f.seek(data.index(b'"value":"855.5783709787817"') + len('"value":"8'))
        f.write(b"6")  # record 1's result, 865.57...
    verify_fails(1, "changed after it was written")


def case_record_deleted():
    record_preparations()
    tamper("DELETE FROM record WHERE seq = 2")
    verify_fails(3, "a record was removed")


def case_records_swapped():
    record_preparations()
    tamper("UPDATE record SET json = CASE seq WHEN 2 THEN (SELECT json FROM record WHERE seq = 3) "
           "ELSE (SELECT json FROM record WHERE seq = 2) END WHERE seq IN (2, 3)")
    verify_fails(2, "holds the contents of record 3")


def case_batch_records_only_when_asked():
    status, out, _ = run("V", "5G", "0.1M", "58.44")
    expect(status == 0 and out.endswith(" 855.5783709788ML\n"), "the batch command runs", out)
    status, _, _ = run("V", stdin="5G\n")
    expect(not os.path.exists(TAPE), "and writes no tape", os.listdir(FOLDER))
    status, _, err = run("--tape")
    expect(status == 1 and "cannot read the tape " + TAPE in err, "no tape to print", err)


def case_record_tape_off():
    locked = os.path.join(FOLDER, "locked")
    os.mkdir(locked, 0o555)
    env = dict(ENV, QUORVEL_TAPE=os.path.join(locked, "sub", "tape.sqlite"))
    if os.geteuid() == 0:  # root writes anywhere: the run is a user's who may not
        os.chmod(FOLDER, 0o755)
        command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", PROGRAM]
    else:
        command = [PROGRAM]
    done = subprocess.run([*command, "--record", "V", "5G", "0.1M", "58.44"], capture_output=True,
                          env=env, timeout=60)
    out, err = done.stdout.decode(), done.stderr.decode()
    expect(out.endswith(" 855.5783709788ML\n"), "the calculator keeps working", out)
    expect(done.returncode == 1, "and says the record failed by its status", done.returncode)
    expect(err.count("The tape is off: ") == 1 and "Permission denied" in err, "once, why", err)


def case_line_mode():
    done = subprocess.run([PROGRAM, "--line"], input=b"V\n5G\n0.1M\n58.44\n\nW\n1L\n",
                          capture_output=True, env=ENV, timeout=60)
    expect(done.returncode == 0 and b" 855.5783709788ML" in done.stdout, "line mode runs",
           done.returncode, done.stdout)
    status, out, _ = run("--tape", "--format=jsonl")
    records = [json.loads(line) for line in out.splitlines()]
    expect([(r["face"], r["command"], r["status"]) for r in records] ==
           [("terminal", "V", "ok"), ("terminal", "W", "abandoned")], "recorded", out)
    status, _, _ = run("--line", "--no-tape", stdin="V\n5G\n")
    expect(len(run("--tape", "--format=jsonl")[1].splitlines()) == 2, "--no-tape records nothing")
    broken = dict(ENV, QUORVEL_TAPE="/proc/none/tape.sqlite")
    done = subprocess.run([PROGRAM, "--line"], input=b"V\n5G\n0.1M\n58.44\n",
                          capture_output=True, env=broken, timeout=60)
    err = done.stderr.decode()
    expect(done.returncode == 0 and b" 855.5783709788ML" in done.stdout, "goes on", done.stdout)
    expect(err.count("The tape is off: cannot open /proc/none/tape.sqlite") == 1, "said once", err)


def case_line_mode_ended_by_a_signal():
    # Ctrl-C, kill or a closed terminal while a calculation is under way: it is recorded as
    # abandoned, with what was answered, and the program still dies of the signal.
    for number, sent in enumerate([signal.SIGINT, signal.SIGTERM, signal.SIGHUP], start=1):
        line = subprocess.Popen([PROGRAM, "--line"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=ENV)
        line.stdin.write(b"V\n5G\n0.1")  # the last answer not yet ended by Enter
        line.stdin.flush()
        shown = b""
        while b" CONC DESIRED ?" not in shown:
            piece = line.stdout.read1(4096)
            expect(piece, "line mode asks the concentration", shown)
            shown += piece
        line.send_signal(sent)
        expect(line.wait(timeout=60) == -sent, f"dies of {sent.name}", line.returncode)
        records = [json.loads(text) for text in run("--tape", "--format=jsonl")[1].splitlines()]
        expect(len(records) == number, f"{sent.name}: one record more", records)
        expect((records[-1]["command"], records[-1]["status"]) == ("V", "abandoned") and
               [a["typed"] for a in records[-1]["answers"]] == ["5G"],
               f"{sent.name}: the calculation under way, abandoned", records[-1])


def case_usage():
    for args, message in [(["--tape", "--format", "xml"], "--format is md, csv or jsonl"),
                          (["--tape", "--since=soon"], "--since takes a date"),
                          (["--tape", "V"], "--tape and --tape-verify take no ANSWERs"),
                          (["--tape-verify", "--since=2024-01-01"], "go with --tape"),
                          (["--format=csv", "V"], "go with --tape"),
                          (["--record", "--no-tape", "V"], "--record and --no-tape contradict")]:
        status, _, err = run(*args)
        expect(status == 2 and message in err, f"{args} is refused", status, err)


try:
    globals()["case_" + CASE.replace("-", "_")]()
finally:
    subprocess.run(["rm", "-rf", FOLDER])
