# Thin wrapper over the CMake presets. Every target first makes sure the Debian packages of its
# profile are there (scripts/install-deps: run, web, cross, and test for everything else).
.PHONY: all deps build test run lint asan asan-test bench bench-startup bench-help screenshot fuzz \
        cross-test \
        web web-serve web-deps web-test bench-web package clean

all: build

deps:
	@scripts/install-deps test

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

test: build web web-deps
	@ctest --preset default
	@$(WEB_TESTS)

# The window where there is a display, else the terminal calculator: only these two programs are
# built, in build/ (configured without tests, benchmarks and manual pages unless it already is).
run:
	@scripts/install-deps run
	@[ -f build/build.ninja ] || cmake --preset run >/dev/null
	@cmake --build --preset run
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -x build/quorvel ]; then exec build/quorvel; \
	else exec build/quorvel-term; fi

# The written style: formatting and names (clang-format, clang-tidy).
lint: build
	@scripts/lint build

asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

asan-test: asan
	@ctest --preset asan

# Time and heap allocations per key, the extended arithmetic's operations, formula weights, the
# batch command: its whole path in memory, then as a process (keys per second); and the tape:
# appending a record on the disk, exporting and verifying 100,000.
bench: build
	@build/bench/quorvel-bench-keys
	@build/bench/quorvel-bench-extended
	@build/bench/quorvel-bench-formula
	@build/bench/quorvel-bench-batch
	@bench/batch.sh build
	@build/bench/quorvel-bench-tape

# Start-up of the window beside a minimal Qt window with its controls, on a private Xvfb:
# time to the first shown frame and PSS, medians of interleaved runs.
bench-startup: build
	@bench/startup.sh build

# The first F1 as a screen-reader user meets it, on a private Xvfb with Orca: time until the help
# is spoken, and the accessibility events Orca received meanwhile (RUNS=5 to change).
bench-help: build
	@dbus-run-session -- /usr/bin/python3 bench/help_spoken.py build/quorvel

# Pictures for review: the window, build/quorvel-window.png, and the web face on a 360 x 740
# phone held upright, build/quorvel-phone.png (KEYS='v\n5g\n' to type first).
screenshot: build web web-deps
	@QT_QPA_PLATFORM=offscreen build/tests/shell/quorvel-screenshot build/quorvel-window.png \
	  '$(KEYS)'
	@cd web && node screenshot.mjs ../build/quorvel-phone.png '$(KEYS)'

# The key-handler, formula and tape-record fuzzers for FUZZ_SECONDS in all, a third each (clang,
# sanitizers); prints executions and exec/s of each.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@fuzz/run.sh $(FUZZ_SECONDS)

# The batch command and the extended arithmetic cross-built for other CPUs and run under
# qemu-user: golden scripts, a trace of random keys against this machine's, the unit tests; the
# batch command as the web face's WebAssembly under Node too (golden scripts and the trace).
# CROSS_KEYS= and CROSS_SEED= change the random keys; CROSS_ARCHES= picks architectures (wasm).
cross-test:
	@scripts/install-deps cross
	@tests/cross/run.sh $(CROSS_ARCHES)

# The web face: the core as WebAssembly and the static site in build-web/site/.
web:
	@scripts/install-deps web
	@emcmake cmake --preset web >/dev/null
	@cmake --build --preset web -j2

# The site at http://127.0.0.1:8080/ until Ctrl-C.
web-serve: web
	@echo "Serving build-web/site/ at http://127.0.0.1:8080/ (Ctrl-C stops)"
	@python3 -m http.server 8080 --bind 127.0.0.1 --directory build-web/site

# The web tests' npm packages (playwright-core drives Debian's Chromium; it downloads no browser).
web-deps:
	@cd web && if [ ! package-lock.json -ot node_modules/.package-lock.json ]; then \
	  npm ci --ignore-scripts --no-audit --no-fund; fi

# The module under Node against the native programs, and the page in headless Chromium.
WEB_TESTS = cd web && node --test test/*.test.mjs
web-test: build web web-deps
	@$(WEB_TESTS)

# From navigation to a usable calculator in headless Chromium, and the site's size gzipped; the
# tape of 10,000 records opened.
bench-web: web web-deps
	@cd web && node bench/time-to-usable.mjs && node bench/tape-open.mjs

# The Debian packages quorvel-term and quorvel in build/packages/.
package: build
	@cpack --config build/CPackConfig.cmake -B build/packages >build/packages.log 2>&1 || \
	  { cat build/packages.log; exit 1; }
	@ls build/packages/*.deb

clean:
	rm -rf build build-asan build-core build-cross build-fuzz build-web
