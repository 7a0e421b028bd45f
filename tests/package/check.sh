#!/usr/bin/env bash
# Builds the Debian package of a build directory and holds it to Debian's checks: lintian
# reports no errors, and the desktop entry passes desktop-file-validate.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/*.deb)
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# --allow-root: CI runs as root; lintian only reads the package.
lintian --allow-root --tag-display-limit 0 --fail-on error "$deb" | tee "$work/lintian.log"
echo "lintian: $(grep -c '^E:' "$work/lintian.log" || true) errors, $(grep -c '^W:' "$work/lintian.log" || true) warnings"

dpkg-deb -x "$deb" "$work/files"
desktops=("$work"/files/usr/share/applications/*.desktop)
if [[ -e ${desktops[0]} ]]; then
  desktop-file-validate "${desktops[@]}"
  echo "desktop-file-validate: ${#desktops[@]} entries valid"
fi
