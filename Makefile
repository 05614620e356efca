# SPDX-License-Identifier: GPL-3.0-or-later
# Thin wrapper over CMake: `make play` and `make test` set everything up on a fresh Debian 12 machine.
BUILD     ?= build
ASAN      ?= build-asan
TSAN      ?= build-tsan
FUZZ      ?= build-fuzz
JOBS      ?= $(shell nproc)
# The suites under X servers and compositors of their own: few at once, since each waits on real frames.
DISPLAY_JOBS ?= 3
# Seconds each fuzz target runs in `make test`; for a long hunt: make test-fuzz FUZZ_SECONDS=3600
FUZZ_SECONDS ?= 15

.PHONY: all deps build play check test test-plain test-asan test-tsan test-fuzz bench po translations clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)

# The labels: unit and window suites need no display and run all at once; x11, e2e, a11y, compositor and
# package suites start their own X servers or compositors (each claims a free display number of its own).
# A test that fails is run once more, alone; one that passes only then is named "FLAKY: <name>", here and
# again at the end of `make test`, and one that fails twice fails the stage.
RUNTESTS   := bash $(CURDIR)/tests/support/runtests.sh
NODISPLAY  := '^(unit|window)$$'
FLAKYLOG   := $(abspath $(BUILD))/flaky.log
export GYRELL_FLAKY_LOG := $(FLAKYLOG)

# Every stage in turn, each timed; the first that fails stops the run.
test:
	@mkdir -p $(BUILD) && rm -f $(FLAKYLOG)
	@set -e; for stage in deps build test-plain test-asan test-tsan test-fuzz; do \
	  start=$$(date +%s); $(MAKE) --no-print-directory $$stage; \
	  echo "== $$stage: $$(( $$(date +%s) - start )) s"; done; \
	  if [ -s $(FLAKYLOG) ]; then echo "== passed only when run again:"; cat $(FLAKYLOG); fi

# The quick loop while working: the suites that need no display, about a minute.
check: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy $(RUNTESTS) -j $(JOBS) -L $(NODISPLAY)

test-plain: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy $(RUNTESTS) -j $(JOBS) -L $(NODISPLAY)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy $(RUNTESTS) -j $(DISPLAY_JOBS) -LE $(NODISPLAY)

# Any report of a sanitizer fails the run: reports go to files that are checked after the tests, so a test
# repeated after one, or a process whose status nobody looks at, cannot hide it. Instrumented code runs
# several times slower, so a test that fails (on timing against the window manager, say) is run once more
# and named FLAKY when it then passes.
# The suppression files hold only what lies outside our code.
SUPP    := $(CURDIR)/tests/sanitizers
ASANLOG := $(abspath $(ASAN))/sanitizer-reports
TSANLOG := $(abspath $(TSAN))/sanitizer-reports
# verify_asan_link_order=0: the kill test preloads its own small library into the game.
ASAN_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0:log_path=$(ASANLOG)/asan \
  LSAN_OPTIONS=suppressions=$(SUPP)/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:log_path=$(ASANLOG)/ubsan
# FluidSynth's OpenMP runtime is not instrumented; with one thread it starts no workers to report.
TSAN_ENV := TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$(SUPP)/tsan.supp:log_path=$(TSANLOG)/tsan \
  OMP_NUM_THREADS=1

# The whole program and every suite (window, dialogs, sound, end-to-end) under AddressSanitizer and
# UndefinedBehaviorSanitizer; the build's own generators run instrumented too. The two suites that drive the game
# under a Wayland compositor wait on its frames, and instrumented they miss their waits; they run in the plain stage.
test-asan: deps
	cmake -S . -B $(ASAN) -G Ninja -DGYRELL_CORE_ONLY=OFF -DGYRELL_SANITIZE=address -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
	rm -rf $(ASANLOG) && mkdir -p $(ASANLOG)
	$(ASAN_ENV) cmake --build $(ASAN) -j $(JOBS) || { bash $(SUPP)/reports.sh $(ASANLOG); exit 1; }
	cd $(ASAN) && export $(ASAN_ENV) QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy; \
	  $(RUNTESTS) -j $(JOBS) -L $(NODISPLAY); status=$$?; \
	  $(RUNTESTS) -j $(DISPLAY_JOBS) -LE '^(unit|window|compositor)$$' || status=1; \
	  bash $(SUPP)/reports.sh $(ASANLOG) && exit $$status

# The players and the audio thread under ThreadSanitizer: the sound library and its tests alone.
test-tsan: deps
	cmake -S . -B $(TSAN) -G Ninja -DGYRELL_SOUND_ONLY=ON -DGYRELL_SANITIZE=thread -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"
	rm -rf $(TSANLOG) && mkdir -p $(TSANLOG)
	cmake --build $(TSAN) -j $(JOBS)
	cd $(TSAN) && $(TSAN_ENV) SDL_AUDIODRIVER=dummy $(RUNTESTS) -j $(JOBS); \
	  status=$$?; bash $(SUPP)/reports.sh $(TSANLOG) && exit $$status

# libFuzzer (clang) on the settings file, the wave effects and the MIDI tune, FUZZ_SECONDS each, from the
# corpus in tests/fuzz/corpus; finds and crash inputs land in $(FUZZ)/tests/fuzz/.
test-fuzz: deps
	cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DGYRELL_FUZZ=ON -DGYRELL_SANITIZE=address \
	  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1" -DGYRELL_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build $(FUZZ) -j $(JOBS)
	cd $(FUZZ) && ctest -V -j 3

bench: build
	@bash bench/run.sh $(BUILD)

.PHONY: package screenshot po

# The Debian package, gyrell_<version>_amd64.deb, from a build folder of its own holding only what ships: no
# tests, no benchmarks, and only the Debian packages that build needs. Two runs of one commit give the same
# bytes; the umask would otherwise show in the modes of the package's outer members.
PACKAGE_BUILD ?= build-package
package:
	@bash scripts/install-deps.sh --build
	cmake -S . -B $(PACKAGE_BUILD) -G Ninja -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
	cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	cd $(PACKAGE_BUILD) && umask 022 && cpack -G DEB

# po/gyrell.pot made again from the desktop entry and the metainfo, and every po/<lang>.po merged with it.
po: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) --target gyrell_po

# translations/gyrell_<lang>.ts refreshed from the program's sources: new texts come in unfinished, gone
# ones go.
translations: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) --target update_translations

# The picture at the top of the README, from the real game in play under an X server of its own.
screenshot: build
	@bash scripts/screenshot.sh $(BUILD) docs/screenshot.png

clean:
	rm -rf $(BUILD) $(ASAN) $(TSAN) $(FUZZ) $(PACKAGE_BUILD)
