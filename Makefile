# `make test`: install what is missing, build, run every test.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
BUILD_TYPE ?= RelWithDebInfo

# In CI every warning is an error.
ifdef CI
WARNINGS_AS_ERRORS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
endif

BUILD_PACKAGES := cmake g++ make pkg-config libgtest-dev qt6-base-dev fonts-liberation2
TEST_PACKAGES := $(BUILD_PACKAGES) xvfb xauth

.PHONY: all build test clean deps-build deps-test

all: build

deps-build:
	@tools/ensure-packages $(BUILD_PACKAGES)
deps-test:
	@tools/ensure-packages $(TEST_PACKAGES)

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(WARNINGS_AS_ERRORS)

build: deps-build $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

test: deps-test build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
