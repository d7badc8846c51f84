# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS ?= $(shell tools/jobs)
BUILD_TYPE ?= RelWithDebInfo

# In CI every warning is an error, and the benchmark's programs are built with the rest.
ifdef CI
WARNINGS_AS_ERRORS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
BENCH := -DCHROMAQUIZ_BENCH=ON
endif

# packaging/debian/control is the one list of the Debian packages that the game, its build
# and its tests need; these lists are made from it. The build's own packages: the
# Build-Depends without a build profile (debhelper-compat is debhelper's, which only the
# package needs), the compiler and make, GoogleTest for the tests a plain build makes, and
# what the game Depends on.
control_build := $(filter-out debhelper-compat,$(shell tools/control-packages Build-Depends))
# The test tools the package's build runs its offline tests with.
control_check := $(shell tools/control-packages Build-Depends nocheck)
# Each script's face first of all: the screenshots show the game in those.
script_fonts := $(filter fonts-%,$(foreach entry,$(shell tools/control-packages Recommends),$(firstword $(subst |, ,$(entry)))))

# The desktops the end-to-end tests run the game on, headless: GNOME Shell with the desktop
# portal that tells applications of its settings, and KWin with its Xwayland and Breeze's
# title bars.
desktops := gnome-shell xdg-desktop-portal xdg-desktop-portal-gnome xdg-desktop-portal-gtk kwin-wayland breeze

# NAME_packages: what target NAME needs from Debian's packages, of which those missing are
# installed first. Only the targets that a user asks for by name install: plain `make`
# (`all`), `install` and `dist` take what is there. Where releases name a package
# differently, an entry gives the names as alternatives, newest first: libfoo1t64|libfoo1.
build_packages := g++ make libgtest-dev $(control_build) $(shell tools/control-packages Depends)
# The benchmark's probe watches the X server's paints and clicks; only the benchmark needs it.
bench_libraries := libx11-dev libxdamage-dev libxtst-dev
# What the Debian package's build needs beyond its Build-Depends.
package_packages := build-essential dpkg-dev debhelper $(control_build)
run_packages := $(build_packages) qt6-wayland
# Beyond what the package's build runs: the release checks (the package, its lintian,
# hardening and reproducibility, the tarball, the resources built twice with Ninja), the screen reader's test, the German
# locale's sources, the screen read with ImageMagick, and the desktops.
test_packages := $(build_packages) $(control_check) $(package_packages) dpkg-dev file git \
	lintian devscripts reprotest faketime diffoscope-minimal ninja-build orca speech-dispatcher locales imagemagick \
	$(desktops)
# Where the suite builds the benchmark too (CI), it needs the probe's libraries.
ifdef BENCH
test_packages += $(bench_libraries)
endif
lint_packages := $(build_packages) clang-format clang-tidy cppcheck shellcheck pyflakes3
# The benchmark times the game as a user of its package has it: with the faces it recommends.
bench_packages := $(build_packages) $(bench_libraries) xvfb xauth dbus at-spi2-core python3-pyatspi valgrind python3 \
	$(script_fonts)
screenshot_packages := $(build_packages) xvfb xauth openbox xdotool wmctrl imagemagick $(script_fonts)
on_packages := mmdebstrap debian-archive-keyring git
# lintian is not among them: each release's own runs in a system of that release.
debian-check_packages := sbuild mmdebstrap uidmap debian-archive-keyring autopkgtest piuparts \
	dpkg-dev git passwd

.PHONY: all build install run test test-asan bench format format-check lint package screenshot clean \
	test-on bench-on dist debian-check packages

all: build

# The targets that take another's list.
test-asan_packages = $(test_packages)
format_packages = $(lint_packages)
format-check_packages = $(lint_packages)
test-on_packages = $(on_packages)
bench-on_packages = $(on_packages)

# The packages of every target asked for, in one install before anything else runs: make -j
# runs a target's prerequisites side by side, and a build beside the install would
# configure before Qt is there; two installs at once would fight over dpkg's lock.
wanted_packages = $(sort $(foreach goal,$(MAKECMDGOALS),$($(goal)_packages)))
packages:
	@$(if $(wanted_packages),tools/ensure-packages $(foreach entry,$(wanted_packages),'$(entry)'))

# One target's packages alone: make deps-test.
deps-%:
	@tools/ensure-packages $(foreach entry,$($*_packages),'$(entry)')

# Configured every time, so that a tree first built by another target gets these options;
# the benchmark, once asked for, stays in the tree's cache.
build: | packages
	cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(BENCH) $(WARNINGS_AS_ERRORS)
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# As a packager's tools expect: `make install DESTDIR=... prefix=... bindir=...`. The
# prefix is /usr in a Debian package build (dpkg-buildpackage sets DEB_RULES_REQUIRES_ROOT),
# where /usr/local is the local administrator's, and /usr/local elsewhere.
prefix ?= $(if $(DEB_RULES_REQUIRES_ROOT),/usr,/usr/local)
bindir ?= $(prefix)/bin
install: build
	cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=$(prefix) -DCMAKE_INSTALL_BINDIR=$(patsubst $(prefix)/%,%,$(bindir))
	DESTDIR=$(DESTDIR) cmake --install $(BUILD_DIR)

run: packages build
	tools/run-from-tree $(BUILD_DIR)

test: packages build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --parallel $(JOBS)

# The whole suite again with AddressSanitizer and UndefinedBehaviorSanitizer; any report
# fails it. Full unwinding lets the leak suppressions see which library allocated.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:fast_unwind_on_malloc=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

test-asan: packages
	cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DCHROMAQUIZ_SANITIZE=ON $(WARNINGS_AS_ERRORS)
	cmake --build $(ASAN_BUILD_DIR) --parallel $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD_DIR) --output-on-failure --parallel $(JOBS)

SOURCES = $(shell git ls-files '*.cpp' '*.h')

format: packages
	clang-format -i $(SOURCES)

format-check: packages
	clang-format --dry-run --Werror $(SOURCES)

lint: packages build
	tools/lint $(BUILD_DIR)

# Start-up, memory and click response against the two reference programs in bench/:
# make bench LANGUAGE=de times the game in that language; BENCH_ARGS go to bench/run
# (BENCH_ARGS="--compare OTHER/ui/chromaquiz" times another build against this one).
bench: BENCH := -DCHROMAQUIZ_BENCH=ON
bench: packages build
	bench/run --build $(BUILD_DIR) $(if $(LANGUAGE),--language '$(LANGUAGE)') $(BENCH_ARGS)

# The binary package of packaging/debian, built on a copy of the tree in build/package.
package: packages
	cp "$$(tools/package $(BUILD_DIR)/package)" $(BUILD_DIR)/

screenshot: packages build
	tools/screenshot $(BUILD_DIR)

# The same on a fresh minimal Debian made for the run, as an ordinary user with sudo:
# make test-on DEBIAN=trixie (bookworm, trixie, testing, ...). Needs root or sudo.
DEBIAN ?= trixie

test-on: packages
	tools/on-debian $(DEBIAN) make test

bench-on: packages
	tools/on-debian $(DEBIAN) make bench

# The release tarball of a tag, made by git alone: the same tag gives the same bytes.
# make dist (the tag of this version) or make dist TAG=v1.2.3 (or any commit).
dist:
	tools/dist $(BUILD_DIR) $(TAG)

# The Debian source package of packaging/debian, built for one release in a fresh build
# root with the network cut, then checked by that release's lintian, autopkgtest and
# piuparts: make debian-check DEBIAN=trixie. It builds the last commit. Needs root or sudo.
debian-check: packages
	tools/debian-check $(DEBIAN)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
