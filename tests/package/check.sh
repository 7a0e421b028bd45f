#!/usr/bin/env bash
# Builds the Debian packages of a build directory and holds them to Debian's checks: lintian
# finds no error and no warning, the desktop entry passes desktop-file-validate, the programs
# carry the hardening flags (hardening-check, from devscripts), the terminal calculator's
# package needs neither Qt nor X, and its manual page keeps the lines of its --help apart.
# Usage: check.sh BUILD hardened|not-hardened
set -euo pipefail
build=$(cd "$1" && pwd)
hardened=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}

for deb in "$work"/*.deb; do
  name=$(dpkg-deb -f "$deb" Package)
  echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, depends: $(dpkg-deb -f "$deb" Depends)"
  # --allow-root: CI runs as root; lintian only reads the package.
  lintian --allow-root --tag-display-limit 0 --fail-on error,warning "$deb" | tee "$work/$name.lintian"
  echo "lintian: $(grep -c '^E:' "$work/$name.lintian" || true) errors," \
    "$(grep -c '^W:' "$work/$name.lintian" || true) warnings"
  dpkg-deb -x "$deb" "$work/$name"
  # Control-flow protection is left out: the compiler's x86 instrumentation is not what the
  # check looks for, and Debian's own checks leave it out too.
  if [[ $hardened != hardened ]]; then
    echo "hardening-check: left out, this build has no hardening flags (QUORVEL_HARDEN=OFF)"
    continue
  fi
  hardening-check --nocfprotection "$work/$name"/usr/bin/* >"$work/$name.hardening" || {
    cat "$work/$name.hardening"
    fail "$name: a program lacks a hardening flag"
  }
  echo "hardening-check: $(cd "$work/$name/usr/bin" && echo *) hardened"
done

term=$work/quorvel-term
[[ -x $term/usr/bin/quorvel-term ]] || fail "no package quorvel-term with the terminal calculator"
if dpkg-deb -f "$work"/quorvel-term_*.deb Depends | grep -Eiq 'qt|libx|xcb|libgl|wayland|fonts'; then
  fail "quorvel-term pulls in a desktop: $(dpkg-deb -f "$work"/quorvel-term_*.deb Depends)"
fi

desktops=("$work"/*/usr/share/applications/*.desktop)
if [[ -e ${desktops[0]} ]]; then
  desktop-file-validate "${desktops[@]}"
  echo "desktop-file-validate: ${#desktops[@]} entries valid"
fi

# The manual page as man shows it: one usage line each, each option with its text under it.
page=$work/quorvel-term.txt
MANWIDTH=100 man -l "$term/usr/share/man/man1/quorvel-term.1.gz" 2>&1 | col -b >"$page"
for usage in 'quorvel-term \[--trace\] \[ANSWER \.\.\.\]' 'quorvel-term --line' \
  'quorvel-term --formula-weight \[--composition\] FORMULA \.\.\.'; do
  grep -qE "^ +$usage\$" "$page" || { cat "$page"; fail "manual page: no line '$usage'"; }
done
grep -A1 -E '^ +--formula-weight$' "$page" | grep -qF "print each FORMULA's weight in g/mol" ||
  { cat "$page"; fail "manual page: --formula-weight without its text"; }
echo "manual page of quorvel-term: usage lines and options apart"
