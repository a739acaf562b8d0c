BUILD ?= build
JOBS ?= 2

.PHONY: build test demo bench clean

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: build
	examples/run_demo.sh $(BUILD)

bench:
	cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DCSVCONV_BENCH=ON -DCSVCONV_TESTS=OFF
	cmake --build $(BUILD)-bench -j $(JOBS)
	bench/run_bench.sh $(BUILD)-bench

clean:
	rm -rf $(BUILD) $(BUILD)-bench demo
