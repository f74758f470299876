# make run: set up, build, start the game.  make test: set up, build, run every test.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure bench fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug

configure: deps $(BUILD)/CMakeCache.txt

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: configure
	cmake --build $(BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 $(BUILD)/zembo

test: configure
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DZEMBO_SANITIZE=OFF -DZEMBO_TESTS=OFF -DZEMBO_BENCH=ON
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench_*; do $$b; done

fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DZEMBO_SANITIZE=OFF -DZEMBO_TESTS=OFF -DZEMBO_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

clean:
	rm -rf $(BUILD) build-bench build-fuzz
