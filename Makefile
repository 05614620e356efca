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

clean:
	rm -rf $(BUILD) $(ASAN)
