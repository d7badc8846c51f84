# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

# In CI every warning is an error.
ifdef CI
WARNINGS_AS_ERRORS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

BUILD_PACKAGES := cmake g++ make pkg-config libgtest-dev qt6-base-dev fonts-liberation2 \
	libx11-dev libxdamage-dev libxtst-dev
RUN_PACKAGES := $(BUILD_PACKAGES) qt6-wayland
LINT_PACKAGES := $(BUILD_PACKAGES) clang-format clang-tidy cppcheck
BENCH_PACKAGES := $(BUILD_PACKAGES) xvfb xauth dbus valgrind python3
TEST_PACKAGES := $(BUILD_PACKAGES) xvfb xauth xdotool wmctrl openbox dbus at-spi2-core python3-pyatspi \
	qt6-wayland weston desktop-file-utils appstream dpkg-dev file
PACKAGE_PACKAGES := $(BUILD_PACKAGES) dpkg-dev file
SCREENSHOT_PACKAGES := $(BUILD_PACKAGES) xvfb xauth openbox xdotool wmctrl imagemagick

.PHONY: all build run test test-asan bench format format-check lint package screenshot clean deps-build deps-run deps-test deps-screenshot deps-package deps-lint deps-bench

all: build

deps-build:
	@tools/ensure-packages $(BUILD_PACKAGES)
deps-run:
	@tools/ensure-packages $(RUN_PACKAGES)
deps-test:
	@tools/ensure-packages $(TEST_PACKAGES)
deps-bench:
	@tools/ensure-packages $(BENCH_PACKAGES)
deps-lint:
	@tools/ensure-packages $(LINT_PACKAGES)
deps-package:
	@tools/ensure-packages $(PACKAGE_PACKAGES)
deps-screenshot:
	@tools/ensure-packages $(SCREENSHOT_PACKAGES)

# Configured every time, so that a tree first built by another target gets these options.
build: deps-build
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCHROMAQUIZ_BENCH=ON $(WARNINGS_AS_ERRORS)
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: deps-run build
	$(BUILD_DIR)/ui/chromaquiz

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails it. Full unwinding lets the leak suppressions see which library allocated.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

test-asan: deps-test
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DCHROMAQUIZ_SANITIZE=ON $(WARNINGS_AS_ERRORS)
	cmake --build $(ASAN_BUILD_DIR) --parallel $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure --parallel $(JOBS)

SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: deps-lint
	clang-format -i $(SOURCES)

format-check: deps-lint
	clang-format --dry-run --Werror $(SOURCES)

lint: deps-lint build
	tools/lint $(BUILD_DIR)

# Start-up, memory and click response against the two reference programs in bench/.
bench: deps-bench build
	bench/run --build $(BUILD_DIR)

package: deps-package build
	cd $(BUILD_DIR) && cpack

screenshot: deps-screenshot build
	tools/screenshot $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
