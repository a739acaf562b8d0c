BUILD ?= build
JOBS ?= 2

.PHONY: build test test-sanitize test-tsan fuzz-build fuzz fuzz-replay demo bench install package clean
PREFIX ?= /usr/local

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --no-tests=error --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize:
	cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
	cmake --build $(BUILD)-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir $(BUILD)-sanitize --no-tests=error --output-on-failure -j $(JOBS)

# The suite under ThreadSanitizer, the converter runs of the e2e tests included, but for the field
# arithmetic tests: they start no thread and would take most of the time. Without address
# randomisation: the runtime does not know every memory layout a newer kernel may choose.
test-tsan:
	cmake -S . -B $(BUILD)-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=thread"
	cmake --build $(BUILD)-tsan -j $(JOBS)
	TSAN_OPTIONS=halt_on_error=1 setarch $$(uname -m) -R \
	  ctest --test-dir $(BUILD)-tsan --no-tests=error --output-on-failure -j $(JOBS) -E '^FieldsAgreement\.'

# libFuzzer targets (clang): `make fuzz` runs each for FUZZ_SECONDS, keeping what it learns in
# $(BUILD)-fuzz/corpus and what fails in $(BUILD)-fuzz/findings; `make fuzz-replay` runs every
# seed and every earlier finding (tests/fuzz/<target>/corpus and crashers) once.
FUZZ_SECONDS ?= 300
FUZZ_TARGETS = control_reader answer_reader result_search inventory table_reader measures_sheet suite_file target_text

fuzz-build:
	cmake -S tests/fuzz -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None
	cmake --build $(BUILD)-fuzz -j $(JOBS)

fuzz: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(BUILD)-fuzz/corpus/$$t $(BUILD)-fuzz/findings/$$t; \
	  $(BUILD)-fuzz/$${t}_fuzz -max_total_time=$(FUZZ_SECONDS) -timeout=10 -print_final_stats=1 \
	    -artifact_prefix=$(BUILD)-fuzz/findings/$$t/ $(BUILD)-fuzz/corpus/$$t tests/fuzz/$$t/corpus || exit 1; \
	done

# Without an input file libFuzzer would fuzz on forever: an empty corpus is a failure.
fuzz-replay: fuzz-build
	@for t in $(FUZZ_TARGETS); do \
	  files=$$(find tests/fuzz/$$t/corpus tests/fuzz/$$t/crashers -type f 2>/dev/null); \
	  [ -n "$$files" ] || { echo "fuzz-replay: no seeds for $$t" >&2; exit 1; }; \
	  $(BUILD)-fuzz/$${t}_fuzz -runs=0 -timeout=10 $$files || exit 1; \
	done

# Only the converter and the example writer: a first demo does not wait for the test suite.
demo:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target csvconv mkexample
	examples/run_demo.sh $(BUILD)

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCSVCONV_BENCH=ON -DCSVCONV_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run_bench.sh $(BUILD)-bench

# The converter and its manual page under $(DESTDIR)$(PREFIX).
install:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target csvconv
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --component converter

# A Debian package (in $(BUILD)-package) from a Release build of the converter alone.
package:
	cmake -S . -B $(BUILD)-package -DCMAKE_BUILD_TYPE=Release -DCSVCONV_TESTS=OFF
	cmake --build $(BUILD)-package -j $(JOBS) --target csvconv
	cd $(BUILD)-package && cpack --config CPackConfig.cmake

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-tsan $(BUILD)-fuzz $(BUILD)-package demo
