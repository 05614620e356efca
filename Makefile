# Thin wrapper over CMake: `make play` and `make test` set everything up on a fresh Debian 12 machine.
BUILD     ?= build
ASAN      ?= build-asan
JOBS      ?= $(shell nproc)

.PHONY: all deps build play test test-core-sanitized bench clean

all: build

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ctest --output-on-failure -j 1
	$(MAKE) test-core-sanitized

# The rules and settings once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-core-sanitized: deps
	cmake -S . -B $(ASAN) -G Ninja -DGYRELL_CORE_ONLY=ON -DGYRELL_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(ASAN) -j $(JOBS)
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure

bench: build
	@bash bench/run.sh $(BUILD)

.PHONY: package screenshot

# The Debian package, gyrell_<version>_amd64.deb, in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

# The picture at the top of the README, from the real game in play under an X server of its own.
screenshot: build
	@bash scripts/screenshot.sh $(BUILD) docs/screenshot.png

clean:
	rm -rf $(BUILD) $(ASAN)
