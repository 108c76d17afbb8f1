# The two commands of the README: `make run` plays the game headless and prints a summary, `make
# test` builds with the sanitizers and runs every test. Both install missing Debian packages first.
LEVELS ?= 5
JOBS ?= $(shell nproc)

.PHONY: deps run test bench clean

deps:
	@bash scripts/install-deps

run: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=OFF
	cmake --build build/release --target corvane -j $(JOBS)
	./build/release/corvane --levels $(LEVELS)

test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON -DCORVANE_BENCH=OFF
	cmake --build build/test -j $(JOBS)
	cd build/test && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVANE_TESTS=OFF -DCORVANE_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/*_bench; do $$b; done

clean:
	rm -rf build
