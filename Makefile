# make run: set up, build the optimised game, start it.  make test: set up, build the
# Debug build with sanitizers, run every test.
BUILD ?= build
RELEASE ?= build-release
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure bench fuzz clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Debug

# The player's build: optimised, no sanitizers, no tests.
$(RELEASE)/CMakeCache.txt:
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DZEMBO_SANITIZE=OFF -DZEMBO_TESTS=OFF

configure: deps $(BUILD)/CMakeCache.txt

build: $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: deps $(RELEASE)/CMakeCache.txt
	cmake --build $(RELEASE) -j $(JOBS)
	$(RELEASE)/zembo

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
	rm -rf $(BUILD) $(RELEASE) build-bench build-fuzz
