# Thin wrapper over the CMake presets. Every target first makes sure the Debian packages are there.
.PHONY: all deps build test run lint asan asan-test bench bench-startup fuzz clean

all: build

deps:
	@scripts/install-deps

build: deps
	@cmake --preset default >/dev/null
	@cmake --build --preset default

test: build
	@ctest --preset default

# The window where there is a display, else the terminal calculator.
run: build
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

# Time and heap allocations per key, the extended arithmetic's operations, and the batch
# command: its whole path in memory, then as a process (keys per second).
bench: build
	@build/bench/quorvel-bench-keys
	@build/bench/quorvel-bench-extended
	@build/bench/quorvel-bench-batch
	@bench/batch.sh build

# Start-up of the window beside a minimal Qt window with its controls, on a private Xvfb:
# time to the first shown frame and PSS, medians of interleaved runs.
bench-startup: build
	@bench/startup.sh build

# The key-handler fuzzer for FUZZ_SECONDS (clang, sanitizers); prints executions and exec/s.
FUZZ_SECONDS ?= 60
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz
	@fuzz/run.sh $(FUZZ_SECONDS)

clean:
	rm -rf build build-asan build-core build-fuzz
