#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Drives the full-screen calculator in a tmux pane, a real terminal emulator: keys go in with
# send-keys, the screen comes back as text with capture-pane. Each scenario leaves the program
# by a key or a signal and checks that the terminal settings (stty -a) are as before.
# Usage: interactive.sh TMUX QUORVEL_TERM SCENARIO FAULT_PROGRAM
set -euo pipefail
# A UTF-8 terminal, as most are today, whatever the test was started from; a scenario may give
# the program another locale.
export LC_ALL=C.UTF-8

tmux_bin=$1
program=$2
scenario=$3
fault_program=${4:-}
program_args=""
[[ -x "$tmux_bin" ]] || { echo "tmux is missing: run scripts/install-deps" >&2; exit 1; }

work=$(mktemp -d)
socket="quorvel-test-$$-$scenario"
t() { "$tmux_bin" -L "$socket" "$@"; }
cleanup() {
  t kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL ($scenario): $*" >&2
  echo "--- screen ---" >&2
  t capture-pane -p >&2 2>/dev/null || true
  exit 1
}

screen() { t capture-pane -p; }
# The screen and what scrolled off it.
scrollback() { t capture-pane -p -S -; }

# Polls the screen (or another source), as the program draws when it gets to it (slowly under
# the sanitizers).
wait_for() {
  local source=${2:-screen}
  for _ in $(seq 200); do
    "$source" | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never showed '$1'"
}

wait_gone() {
  for _ in $(seq 200); do
    screen | grep -qF -- "$1" || return 0
    sleep 0.1
  done
  fail "still shows '$1'"
}

# The display line: two rows below the title on the face.
display() { screen | awk '/Quorvel/ && !n {n = NR + 2} NR == n'; }

# The terminal's settings in words, without its size, which some scenarios change.
modes="stty -a | sed 's/rows [0-9]*; columns [0-9]*;//'"

# The pane runs the program between two snapshots of the terminal settings, then records how
# it ended; the pane stays open so the test can read all of it. After the size, settings of the
# environment for the program (TERM=dumb).
start() {
  local width=$1 height=$2
  shift 2
  cat >"$work/run.sh" <<RUN
$modes >"$work/before"
sh -c 'echo \$\$ >"$work/pid"; exec env $* "\$0" $program_args' "$program"
echo \$? >"$work/status.tmp"
$modes >"$work/after"
mv "$work/status.tmp" "$work/status"
sleep 600
RUN
  t -f /dev/null new-session -d -x "$width" -y "$height" "sh $work/run.sh"
  wait_for 'FIND V,W,DIL,CNC'
}

# Waits for the program to end; checks its status and that the terminal was restored.
ended() {
  for _ in $(seq 200); do
    [[ -f "$work/status" ]] && break
    sleep 0.1
  done
  [[ -f "$work/status" ]] || fail "did not end"
  local status
  status=$(cat "$work/status")
  [[ "$status" == "$1" ]] || fail "ended with status $status, expected $1"
  restored "$work/before" "$work/after"
}

restored() {
  cmp -s "$1" "$2" || fail "terminal settings not restored: $(diff "$1" "$2")"
}

keys() { t send-keys "$@"; }

# A left-button press and release (xterm's X10 encoding) on the middle of a drawn key.
click() {
  local row line before col
  row=$(screen | grep -nF -- "$1" | head -1 | cut -d: -f1)
  [[ -n "$row" ]] || fail "no key $1 on the screen"
  line=$(screen | sed -n "${row}p")
  before=${line%%"$1"*}  # counted in characters: the frame is drawn in UTF-8
  col=$((${#before} + 1 + ${#1} / 2))
  local x y
  x=$(printf "\\$(printf %o $((32 + col)))")
  y=$(printf "\\$(printf %o $((32 + row)))")
  t send-keys -l $'\e[M '"$x$y"
  t send-keys -l $'\e[M#'"$x$y"
}

case "$scenario" in
  calculation)
    start 100 30
    for key in Quorvel '[Q]' '[?]' '[%]' '[Enter]' '[ 7 ]' '[ 0 ]' '[ . ]' '[<- ]'; do
      screen | grep -qF -- "$key" || fail "face lacks $key"
    done
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys Enter
    wait_for ' FIND V,W,DIL,CNC'
    keys C-d
    ended 0
    ;;
  keys)
    start 100 30
    keys V C-j                        # LF is Enter too
    wait_for ' WT DESIRED ?'
    keys 12MG BSpace                  # DEL
    wait_for ' 12M '
    keys C-h                          # BS
    wait_for ' 12 '
    keys Up Down F5 Home              # function keys type nothing
    t send-keys -l $'\e[1;5C'         # a cursor key with a modifier: its "C" is no letter
    keys '<'
    wait_for ' 1 '
    display | grep -qF ' 1 ' || fail "display is not ' 1'"
    keys KPEnter                      # the keypad's Enter
    wait_for ' UG,MG,G,KG,OZ,LB'
    keys F10
    ended 0
    ;;
  error)
    start 100 30
    keys W Enter 1L Enter 100% Enter N Enter
    wait_for ' V=SOLVENT Y/N'
    for ok in o Enter Space Escape click; do
      keys Y Enter
      wait_for 'Floating point division by zero.'
      wait_for 'Enter or Esc: close'
      screen | grep -qF '[ OK ]' || fail "error box has no OK key"
      if [[ $ok == click ]]; then click '[ OK ]'; else keys "$ok"; fi
      wait_gone 'Floating point division by zero.'
      # The display keeps the line it showed when Enter was pressed, as in the window.
      display | grep -qE '. Y {20,}' || fail "display lost its line after the error"
    done
    keys C-c
    ended 0
    ;;
  help)
    start 100 30
    for back in Escape q; do
      keys '?' Enter
      wait_for 'Quorvel help'
      wait_for 'This help covers:'
      keys NPage NPage
      wait_gone 'This help covers:'
      keys Down Up PPage
      keys "$back"
      wait_for '[Enter]'
      wait_for ' FIND V,W,DIL,CNC'
    done
    keys V Enter
    wait_for ' WT DESIRED ?'
    keys C-d
    ended 0
    ;;
  compact)
    start 40 8
    screen | grep -qF '[Enter]' && fail "a face too big for the screen was drawn"
    keys V Enter
    wait_for ' WT DESIRED ?'
    t resize-window -x 100 -y 30
    wait_for '[Enter]'
    t resize-window -x 30 -y 6
    wait_gone '[Enter]'
    wait_for ' WT DESIRED ?'
    keys C-d
    ended 0
    ;;
  mouse)
    start 100 30
    click '[V]'
    click '[Enter]'
    wait_for ' WT DESIRED ?'
    click '[ 5 ]'
    click '[G]'
    wait_for ' 5G '
    click '[<- ]'
    wait_for ' 5 '
    click '[K]'
    click '[G]'
    click '[Enter]'
    wait_for ' CONC DESIRED ?'
    keys C-d
    ended 0
    ;;
  escape)
    start 100 30
    keys V Enter 5G Enter 0.1M
    wait_for ' 0.1M '
    keys Escape                       # a lone Esc abandons the calculation at once
    wait_for ' FIND V,W,DIL,CNC'
    keys V Enter
    wait_for ' WT DESIRED ?'
    keys Up Right F5                  # escape sequences are still keys, and type nothing
    keys 5G
    wait_for ' 5G '
    display | grep -qF ' 5G ' || fail "display is not ' 5G'"
    keys C-c
    ended 0
    ;;
  f1)
    start 100 30
    keys V Enter 12G
    wait_for ' 12G '
    for back in q Escape; do
      keys F1                         # help in the middle of an answer
      wait_for 'Quorvel help'
      wait_for 'This help covers:'
      keys "$back"
      wait_for '[Enter]'
      display | grep -qF ' 12G ' || fail "the answer was lost behind the help"
    done
    keys Enter
    wait_for ' CONC DESIRED ?'
    keys F10
    ended 0
    ;;
  result-after-leaving)
    start 100 30
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys C-d
    ended 0
    screen | grep -qF '[Enter]' && fail "the face is still on the screen"
    screen | grep -qxF ' 855.5783709788ML' || fail "the result was not printed on leaving"
    ;;
  no-result-after-leaving)
    start 100 30
    keys V Enter 5G
    wait_for ' 5G '
    keys F10
    ended 0
    screen | grep -qF '5G' && fail "a line that is no result was printed on leaving"
    true
    ;;
  line-dumb|line-unknown)
    if [[ "$scenario" == line-dumb ]]; then term=dumb; else term=no-such-terminal-kind; fi
    start 100 30 TERM=$term
    wait_for 'Type a command word and Enter; ? for help; Ctrl-D to end'
    screen | grep -qF '[Enter]' && fail "a face was drawn on TERM=$term"
    keys V Enter
    wait_for ' WT DESIRED ?'
    keys 5G Enter 0,1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys Enter '?' Enter              # the help a page at a time on a terminal
    wait_for 'This help covers:' scrollback
    wait_for '-- more: Enter for the next page, q and Enter to stop --'
    screen | grep -qF 'all start the volume command' && fail "the help did not stop after a page"
    keys Enter
    wait_for 'all start the volume command'
    keys q Enter
    wait_for ' FIND V,W,DIL,CNC'
    [[ $(screen | grep -v '^$' | tail -1) == ' FIND V,W,DIL,CNC' ]] ||
      fail "q did not end the help with the display line"
    keys V Enter
    wait_for ' WT DESIRED ?'
    keys C-d                          # the end of input ends it
    ended 0
    ;;
  hints-40)
    start 40 8
    wait_for 'Esc:clear  F1:help  F2:formula  F10:quit'
    keys F1
    wait_for ' PgUp/PgDn: scroll  /: find  q/Esc: back'
    keys Escape
    wait_for 'Esc:clear  F1:help  F2:formula  F10:quit'
    keys W Enter 1L Enter 100% Enter N Enter Y Enter
    wait_for 'Floating point division by zero.'
    wait_for 'V=SOLVENT Y/N is still waiting for'  # wrapped, not dropped
    wait_for '│ an answer.'
    wait_for 'Enter or Esc: close'
    keys Enter
    wait_gone 'Floating point division by zero.'
    keys C-d
    ended 0
    ;;
  formula)
    start 100 30
    keys V Enter 5G Enter 0.1M Enter
    wait_for ' FORMULA WT ?'
    keys F2
    wait_for 'Type a formula, such as NaCl'
    keys -l 'Fe3+'                    # no formula: the message in place, and Enter types nothing
    wait_for "at 3: 'Fe3+' is ambiguous: write Fe^3+ for the charge 3+"
    keys Enter
    keys F1                           # the help on formulas, and back to the prompt
    wait_for 'How to write a formula'
    keys q
    wait_for 'Formula: Fe3+'
    keys Escape                       # Esc goes back and types nothing
    wait_gone 'Formula:'
    display | grep -qF ' FORMULA WT ? ' || fail "Esc typed something"
    keys F2
    keys -l 'NaCl'
    wait_for '58.440 g/mol'
    keys Enter                        # the weight is typed, without its Enter
    wait_gone 'Formula:'
    wait_for ' 58.440 '
    keys Enter
    wait_for ' 855.5783709788ML'
    keys F2
    wait_for 'Formula:'
    keys C-c                          # leaving from the prompt restores the terminal too
    ended 0
    ;;
  formula-after-digits)              # the weight replaces what was typed, also over a result
    start 100 30
    keys V Enter 5G Enter 0.1M Enter 58
    wait_for ' 58 '
    keys F2
    keys -l 'NaCl'
    wait_for '58.440 g/mol'
    keys Enter
    wait_gone 'Formula:'
    wait_for ' 58.440 '
    display | grep -qF ' 5858' && fail "the weight was appended to 58"
    keys Enter
    wait_for ' 855.5783709788ML'
    keys F2
    keys -l 'KCl'
    wait_for '74.548 g/mol'
    keys Enter
    wait_for ' 74.548 '
    keys Enter
    wait_for ' FIND V,W,DIL,CNC'
    keys C-d
    ended 0
    ;;
  micro-signs)                       # the micro sign and the Greek mu, in UTF-8, type U
    start 100 30
    keys W Enter
    keys -l '250µL'
    wait_for ' 250UL '
    keys Enter
    wait_for ' CONC DESIRED ?'
    keys -l '10μM'
    wait_for ' 10UM '
    keys Enter 58.44 Enter
    wait_for ' 0.1461UG'
    keys C-d
    ended 0
    ;;
  formula-utf8)
    start 40 8
    keys W Enter 250ML Enter 0.1M Enter
    wait_for ' FORMULA WT ?'
    keys F2
    keys -l 'CuSO₄·5H₂O'
    wait_for 'Formula: CuSO₄·5H₂O'
    wait_for '249.677 g/mol'
    # Longer than the line (26 cells here): its end shows, measured in cells, not bytes.
    keys -l '·CuSO₄·5H₂O·CuSO₄·5H₂O'
    wait_for '749.031 g/mol'
    wait_for '│ Formula: 5H₂O·CuSO₄·5H₂O·CuSO₄·5H₂O  │'
    keys C-u
    keys -l 'CuSO4 · 5 H₂O'
    wait_for '249.677 g/mol'
    keys Enter Enter
    wait_for ' 6.241925G'
    keys C-d
    ended 0
    ;;
  formula-latin1)                    # a Latin-1 terminal sends the middle dot as the byte 0xB7
    start 100 30 LC_ALL=C
    keys W Enter 250ML Enter 0.1M Enter
    wait_for ' FORMULA WT ?'
    keys F2
    keys -l 'CuSO4'
    t send-keys -H b7
    keys -l '5H2O'
    wait_for '249.677 g/mol'
    keys Enter
    wait_for ' 249.677 '
    keys Enter
    wait_for ' 6.241925G'
    keys C-d
    ended 0
    ;;
  error-30)                           # the message wraps at 30 columns; nothing is cut
    start 30 8
    keys W Enter 1L Enter 100% Enter N Enter Y Enter
    wait_for '│ Floating point division by │'
    wait_for '│ zero.'
    wait_for '│ V=SOLVENT Y/N is still'
    wait_for '│ waiting for an answer.'
    wait_for '│ Enter or Esc: close'
    keys Escape
    wait_gone 'Floating point'
    keys C-d
    ended 0
    ;;
  escape-with-next-key)              # Esc and a key in one write: the abandon, then the key
    start 100 30
    keys V Enter 5G
    wait_for ' 5G '
    t send-keys -H 1b 57                 # ESC W
    wait_for ' W '
    keys Enter
    wait_for ' VOL DESIRED ?'
    keys 5L
    wait_for ' 5L '
    keys M-v                          # Alt+V: Esc, then V
    wait_for ' V '
    keys Enter
    wait_for ' WT DESIRED ?'
    keys C-d
    ended 0
    ;;
  keypad)                            # the application keypad's digits, point and Enter
    start 100 30
    keys V
    t send-keys -l $'\eOM'
    wait_for ' WT DESIRED ?'
    t send-keys -l $'\eOu'
    keys G
    t send-keys -l $'\eOM'
    wait_for ' CONC DESIRED ?'
    t send-keys -l $'\eOp\eOn\eOq'
    keys M
    wait_for ' 0.1M '
    t send-keys -l $'\eOM'
    wait_for ' FORMULA WT ?'
    t send-keys -l $'\eOu\eOx\eOn\eOt\eOt\eOM'
    wait_for ' 855.5783709788ML'
    keys C-d
    ended 0
    ;;
  help-wheel-search)
    start 100 30
    keys F1
    wait_for 'This help covers:'
    wheel_down=$'\e[Ma!!'                 # X10 mouse: button 65 (wheel down) at column 1, row 1
    for _ in 1 2 3 4 5 6 7 8 9 10; do t send-keys -l "$wheel_down"; done
    wait_gone 'This help covers:'
    t send-keys -l $'\e[M`!!'             # wheel up, button 64
    keys '/' 'no such text anywhere' Enter
    wait_for 'Not found: no such text anywhere'
    keys '/' 'SUBSCRIPT' Enter      # found, in any case: its line moves to the top
    wait_for 'Up/Down PgUp/PgDn: scroll'
    screen | sed -n 2p | grep -qi 'subscript' || fail "the found line is not at the top"
    keys q
    wait_for ' FIND V,W,DIL,CNC'
    keys C-d
    ended 0
    ;;
  formula-edit)                      # the formula line's editing keys and earlier formulas
    start 100 30
    keys V Enter 5G Enter 0.1M Enter
    wait_for ' FORMULA WT ?'
    keys F2
    keys -l 'NCl'
    keys Left Left
    keys -l 'a'
    wait_for 'Formula: NaCl'
    wait_for '58.440 g/mol'
    keys Home Delete
    wait_for 'Formula: aCl'
    keys End BSpace
    keys -l 'Cl'
    wait_for 'Formula: aCCl'
    keys Home Right Right Delete
    wait_for 'Formula: aCl'
    keys Home
    keys -l 'N'
    wait_for 'Formula: NaCl'
    keys Enter
    wait_for ' 58.440 '
    keys F2
    keys -l 'KCl'
    wait_for '74.548 g/mol'
    keys Up                           # back to the formula typed before, and down again
    wait_for 'Formula: NaCl'
    keys Down
    wait_for 'Formula: KCl'
    keys Escape
    wait_gone 'Formula:'
    keys C-d
    ended 0
    ;;
  suspend)                           # Ctrl+Z in a shell with job control, then fg
    t -f /dev/null new-session -d -x 100 -y 30 "env PS1='ready\$ ' bash --norc --noprofile -i"
    wait_for 'ready$'
    keys "$modes >$work/before" Enter
    keys "$program" Enter
    wait_for 'FIND V,W,DIL,CNC'
    keys V Enter 5G
    wait_for ' 5G '
    keys C-z
    wait_for 'Stopped'
    keys "$modes >$work/stopped" Enter
    keys fg Enter
    wait_for '[Enter]'                 # the face drawn again, the answer where it was
    wait_for ' 5G '
    keys Enter
    wait_for ' CONC DESIRED ?'
    keys C-d
    wait_gone '[Enter]'
    # The typed line is echoed before it runs: wait for what only its output says.
    keys "$modes >$work/after; echo 'modes' 'written'" Enter
    wait_for 'modes written'
    restored "$work/before" "$work/stopped"
    restored "$work/before" "$work/after"
    ;;
  error-waiting)
    start 100 30
    keys W Enter 1L Enter 100% Enter N Enter Y Enter
    wait_for 'Floating point division by zero.'
    wait_for 'V=SOLVENT Y/N is still waiting for an answer.'
    keys Enter
    wait_gone 'is still waiting'
    keys C-d
    ended 0
    ;;
  fault-throw|fault-terminate|fault-signals)  # the terminal given back on a fault of the program
    program=$fault_program program_args=${scenario#fault-}
    start 100 30
    keys x
    case $scenario in
      fault-throw)
        ended 70
        wait_for 'quorvel-term: internal error: a fault of the program' ;;
      fault-terminate) ended 134 ;;   # SIGABRT, after the usual report
      fault-signals) ended 129 ;;     # the first signal's status: the second waited
    esac
    screen | grep -qF 'FIND V,W,DIL,CNC' && fail "the full screen is still shown"
    true
    ;;
  tape)  # F3: the records, one whole, a copy to the terminal's clipboard, a note
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite"
    t set -g set-clipboard on  # programs may set tmux's clipboard, as with OSC 52 terminals
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys Enter W Enter 1L Enter
    keys F3
    wait_for 'Quorvel tape: 1 record'
    wait_for 'Record 1, '
    screen | grep -F 'Record 1, ' | grep -qF ': V; WT DESIRED ? 5G; CONC DESIRED ? 0.1M;' ||
      fail "the row reads as one sentence"
    keys Enter
    wait_for 'Result: 855.5783709788ML  = 855.5783709787817 mL'
    keys x c
    wait_for "Record 1 sent to the terminal's clipboard."
    t show-buffer | grep -qF 'FORMULA WT ?  58.44  = 58.44 g/mol' || fail "nothing copied"
    keys n
    wait_for 'A note for record 1'
    keys -l 'NaCl, lot 7'
    keys Enter
    wait_for 'Note added: record 2 replaces record 1.'
    keys q
    wait_for ' CONC DESIRED ?'     # the calculation is where it was
    keys C-d
    ended 0
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape --format=csv >"$work/tape.csv"
    grep -q '^2,.*,terminal,,V,ok,.*,NaCl\, lot 7,1,\|^2,.*,terminal,,V,ok,.*,"NaCl, lot 7",1,' \
      "$work/tape.csv" || fail "the note's record: $(cat "$work/tape.csv")"
    grep -q '^3,.*,terminal,,W,abandoned,' "$work/tape.csv" || fail "leaving abandons W"
    [[ $(QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape-verify) == "3 records, chain intact" ]] ||
      fail "the chain"
    ;;
  tape-correct)  # F3, r: the record's command again, its next calculation corrects the record
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite"
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys Enter W Enter 1L Enter   # under way: abandoned by the correction
    keys F3
    wait_for 'r: correct'
    keys r
    wait_for 'Correcting record 1: answer its questions again; Esc cancels.'
    wait_for ' WT DESIRED ?'
    keys 6G Enter 0.1M Enter 58.44 Enter
    wait_for ' 1.0266940452L'
    wait_gone 'Correcting record'
    keys Enter F3
    wait_for 'Quorvel tape: 3 records'
    screen | grep -qF ': V, corrected by record 3; WT DESIRED ? 5G;' || fail "the corrected row"
    screen | grep -qF ': V, corrects record 1; WT DESIRED ? 6G;' || fail "the correction's row"
    keys r   # the correction, corrected in its turn, then cancelled by Esc
    wait_for 'Correcting record 3'
    keys Escape
    wait_gone 'Correcting record'
    keys F3
    wait_for 'Quorvel tape: 4 records'
    keys n
    wait_for 'A note for record 4'
    keys -l 'lot 7'
    keys Enter
    wait_for 'Note added: record 5 replaces record 4.'
    keys r
    wait_for 'Record 5 adds a note to record 4: correct record 4 instead.'
    keys q C-d
    ended 0
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape --format=csv >"$work/tape.csv"
    # seq, command, status and supersedes of each row: the abandoned calculations replace nothing
    rows=""
    rows=$(python3 -c 'import csv, sys
print(" ".join(":".join((r["seq"], r["command"], r["status"], r["supersedes"]))
               for r in csv.DictReader(open(sys.argv[1], newline=""))))' "$work/tape.csv")
    [[ $rows == "1:V:ok: 2:W:abandoned: 3:V:ok:1 4:V:abandoned: 5:V:abandoned:4" ]] ||
      fail "the records: $rows"
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape | grep -qx 'Corrects record 1.' ||
      fail "the Markdown names the record corrected"
    [[ $(QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape-verify) == "5 records, chain intact" ]] ||
      fail "the chain"
    ;;
  tape-off)  # a tape that cannot be written: said once, and the calculator goes on
    mkdir "$work/locked"
    chmod 555 "$work/locked"
    if [[ $(id -u) == 0 ]]; then  # root writes anywhere: the program runs as a user who may not
      chmod 755 "$work"
      program_args="--reuid=nobody --regid=nogroup --clear-groups $program"
      program=$(command -v setpriv)
    fi
    start 100 30 QUORVEL_TAPE="$work/locked/tape.sqlite"
    wait_for 'The tape is off: cannot open'
    screen | grep -qF 'Permission denied' || fail "says why"
    keys Enter
    wait_gone 'The tape is off'
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    screen | grep -qF 'The tape is off' && fail "said twice"
    keys F3
    wait_for 'The tape is off: cannot open'
    keys q C-d
    ended 0
    ;;
  tape-initials)  # asked once, at the first start, and kept in the settings
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite" XDG_CONFIG_HOME="$work/config"
    wait_for 'Your initials for the tape'
    keys -l 'A. B.'
    keys Enter
    wait_gone 'Your initials'
    keys C-d
    ended 0
    grep -qx 'operator=A. B.' "$work/config/quorvel/tape.conf" || fail "not kept"
    rm "$work/status"
    t kill-server
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite" XDG_CONFIG_HOME="$work/config"
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    screen | grep -qF 'Your initials' && fail "asked twice"
    keys C-d
    ended 0
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape | grep -qF '## 1 · ' || fail "no record"
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape | grep -q '^## 1 · .* · A\. B\.$' ||
      fail "the operator in the heading: $(QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape)"
    ;;
  tape-signal)  # closed by a signal mid-calculation: recorded as abandoned, then the signal's end
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite"
    keys V Enter 5G Enter
    wait_for ' CONC DESIRED ?'
    kill -HUP "$(cat "$work/pid")"
    ended 129
    QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape --format=csv |
      grep -q '^1,.*,terminal,,V,abandoned,.*,WT DESIRED ?,5G,5,g' ||
      fail "not recorded: $(QUORVEL_TAPE="$work/tape.sqlite" "$program" --tape --format=csv)"
    ;;
  no-tape)  # --no-tape: nothing recorded, and F3 says so
    program_args="--no-tape"
    start 100 30 QUORVEL_TAPE="$work/tape.sqlite"
    keys V Enter 5G Enter 0.1M Enter 58.44 Enter
    wait_for ' 855.5783709788ML'
    keys F3
    wait_for 'The tape is switched off (--no-tape).'
    keys Enter C-d
    ended 0
    [[ -e "$work/tape.sqlite" ]] && fail "a tape was written"
    true
    ;;
  quit-ctrl-d) start 100 30; keys C-d; ended 0 ;;
  quit-ctrl-c) start 100 30; keys C-c; ended 0 ;;
  quit-f10) start 100 30; keys F10; ended 0 ;;
  quit-in-help) start 100 30; keys '?' Enter; wait_for 'Quorvel help'; keys C-c; ended 0 ;;
  signal-int) start 100 30; kill -INT "$(cat "$work/pid")"; ended 130 ;;
  signal-hup) start 100 30; kill -HUP "$(cat "$work/pid")"; ended 129 ;;
  signal-term) start 100 30; kill -TERM "$(cat "$work/pid")"; ended 143 ;;
  signal-term-small) start 40 8; kill -TERM "$(cat "$work/pid")"; ended 143 ;;
  *) echo "unknown scenario $scenario" >&2; exit 2 ;;
esac
