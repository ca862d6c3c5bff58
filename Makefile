# The commands of everyday work. Each installs the Debian packages that it lacks and builds under build/.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30
TOOLS := g++ cmake ninja-build ccache
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := true

# $(call build,PRESET) configures and builds; $(call suite,PRESET) also runs the tests.
build = cmake --preset $(1) --no-warn-unused-cli >/dev/null && cmake --build build/$(1) -j $(JOBS) $(2)
suite = $(call build,$(1)) && ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error

.PHONY: demo test check format lint sanitize windows cross-test fuzz threads docs bench bench-build clean
.NOTPARALLEL:

test: ## Build and run the tests
	@scripts/need $(TOOLS) googletest
	$(call suite,release)
	scripts/try-package release && build/release-package/host && build/release-package/readme

demo: ## Build and run the tour in examples/
	@scripts/need $(TOOLS) googletest
	$(call build,release,--target tour)
	@build/release/bin/tour

check: lint sanitize ## Formatting, static analysis, and the tests under ASan and UBSan

format: ## Format all sources
	@scripts/need clang-format
	scripts/sources | xargs clang-format -i

lint:
	@scripts/need $(TOOLS) googletest clang-format clang-tidy
	scripts/sources | xargs clang-format --dry-run --Werror
	scripts/check-headers
	scripts/sources | grep -E '^(Vitrea|runtime)/.*\.cpp$$' | xargs -P $(JOBS) -I {} clang-tidy --quiet {} -- -std=c++20 -I.

sanitize:
	@scripts/need $(TOOLS) googletest
	$(call suite,sanitize)

windows: ## Build the 32-bit Vitrea32U.dll and link the tests against it
	@scripts/need $(TOOLS) googletest g++-mingw-w64-i686-posix
	$(call build,windows32)
	scripts/try-package windows32 --toolchain $(CURDIR)/cmake/windows32.cmake
	@ls build/windows32/bin/*.dll

cross-test: ## Run the tests as 64-bit Windows programs and as 32-bit Linux programs
	@scripts/need $(TOOLS) googletest g++-mingw-w64-x86-64-posix wine wine64 g++-i686-linux-gnu qemu-user
	$(call suite,windows64)
	$(call suite,linux32)

fuzz: ## Run each fuzzer for FUZZ_SECONDS
	@scripts/need $(TOOLS) googletest clang libclang-rt-dev llvm
	$(call build,fuzz,--target fuzzers)
	scripts/run-fuzzers $(FUZZ_SECONDS)

threads: ## Use separate objects on separate threads under ThreadSanitizer
	@scripts/need $(TOOLS) googletest
	$(call build,threads,--target library_tests)
	setarch -R build/threads/bin/library_tests --gtest_filter='Threads.*'

docs: ## Write the reference to build/docs/html
	@scripts/need doxygen
	mkdir -p build/docs && doxygen docs/Doxyfile

bench: bench-build ## Measure the library against its peers
	build/bench/bin/catalogue_bench --benchmark_repetitions=7 --benchmark_min_time=0.1 --benchmark_enable_random_interleaving
	build/bench/bin/condition_bench

bench-build:
	@scripts/need $(TOOLS) libbenchmark-dev libcereal-dev nlohmann-json3-dev
	$(call build,bench)

clean:
	rm -rf build
