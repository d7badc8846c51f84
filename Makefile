# Copyright (c) 2026 The Chromaquiz developers
# SPDX-License-Identifier: MIT
# The two commands a new user needs: `make run` and `make test`.
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
# A package build's parallel=N in DEB_BUILD_OPTIONS, else every processor.
JOBS ?= $(or $(patsubst parallel=%,%,$(filter parallel=%,$(DEB_BUILD_OPTIONS))),$(shell nproc))
BUILD_TYPE ?= RelWithDebInfo

# In CI every warning is an error, and the benchmark's programs are built with the rest.
ifdef CI
WARNINGS_AS_ERRORS := -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
BENCH := -DCHROMAQUIZ_BENCH=ON
endif

# Faces for the scripts of the game's languages beyond Latin: Arabic, Persian and Hebrew;
# Han in each of its regional forms, with kana and Hangul; Devanagari, Bengali and Thai.
script_fonts := fonts-dejavu-core fonts-noto-cjk fonts-lohit-deva fonts-beng-extra fonts-thai-tlwg
# Later faces of the Japanese and Arabic lists, which a test takes alone.
later_script_fonts := fonts-ipafont-gothic fonts-noto-core

# The desktops the end-to-end tests run the game on, headless: GNOME Shell with the desktop
# portal that tells applications of its settings, and KWin with its Xwayland and Breeze's
# title bars.
desktops := gnome-shell xdg-desktop-portal xdg-desktop-portal-gnome xdg-desktop-portal-gtk kwin-wayland breeze

# What each target needs from Debian's packages; `deps-NAME` installs those of NAME_packages
# that are missing. Only the targets that a user asks for by name install: plain `make`
# (`all`), `install` and `dist` take what is there. Where releases name a package differently, an entry gives the names
# as alternatives, newest first: libfoo1t64|libfoo1.
build_packages := cmake g++ make pkg-config libgtest-dev qt6-base-dev qt6-tools-dev qt6-l10n-tools \
	fonts-liberation2 librsvg2-bin
# The benchmark's probe watches the X server's paints and clicks; only the benchmark needs it.
bench_libraries := libx11-dev libxdamage-dev libxtst-dev
# The Debian package's Build-Depends as packaging/debian/control lists them, less those only
# its own tests need (the suite's are in test_packages); debhelper-compat is debhelper's.
package_packages := build-essential dpkg-dev debhelper \
	$(shell sed -n '/^Build-Depends:/,/^[^ ]/s/^ \([^ ,]*\)[^<]*,$$/\1/p' packaging/debian/control | grep -v '^debhelper-compat$$')
run_packages := $(build_packages) qt6-wayland
test_packages := $(build_packages) xvfb xauth xdotool wmctrl x11-utils x11-xkb-utils x11-xserver-utils openbox dbus at-spi2-core python3-pyatspi \
	qt6-wayland weston desktop-file-utils appstream dpkg-dev file python3 git \
	lintian devscripts man-db groff-base orca speech-dispatcher locales imagemagick $(script_fonts) $(later_script_fonts) \
	$(desktops) $(package_packages) reprotest faketime diffoscope-minimal
# Where the suite builds the benchmark too (CI), it needs the probe's libraries.
ifdef BENCH
test_packages += $(bench_libraries)
endif
lint_packages := $(build_packages) clang-format clang-tidy cppcheck
bench_packages := $(build_packages) $(bench_libraries) xvfb xauth dbus at-spi2-core python3-pyatspi valgrind python3
screenshot_packages := $(build_packages) xvfb xauth openbox xdotool wmctrl imagemagick $(script_fonts)
on_packages := mmdebstrap debian-archive-keyring git
# lintian is not among them: each release's own runs in a system of that release.
debian_check_packages := sbuild mmdebstrap uidmap debian-archive-keyring autopkgtest piuparts \
	dpkg-dev git passwd

.PHONY: all build install run test test-asan bench format format-check lint package screenshot clean \
	test-on bench-on dist debian-check

all: build

deps-%:
	@tools/ensure-packages $(foreach entry,$($*_packages),'$(entry)')

# Configured every time, so that a tree first built by another target gets these options;
# the benchmark, once asked for, stays in the tree's cache.
build:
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

run: deps-run build
	tools/run-from-tree $(BUILD_DIR)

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

# Start-up, memory and click response against the two reference programs in bench/:
# make bench LANGUAGE=de times the game in that language; BENCH_ARGS go to bench/run
# (BENCH_ARGS="--compare OTHER/ui/chromaquiz" times another build against this one).
bench: BENCH := -DCHROMAQUIZ_BENCH=ON
bench: deps-bench build
	bench/run --build $(BUILD_DIR) $(if $(LANGUAGE),--language '$(LANGUAGE)') $(BENCH_ARGS)

# The binary package of packaging/debian, built on a copy of the tree in build/package.
package: deps-package
	cp "$$(tools/package $(BUILD_DIR)/package)" $(BUILD_DIR)/

screenshot: deps-screenshot build
	tools/screenshot $(BUILD_DIR)

# The same on a fresh minimal Debian made for the run, as an ordinary user with sudo:
# make test-on DEBIAN=trixie (bookworm, trixie, testing, ...). Needs root or sudo.
DEBIAN ?= trixie

test-on: deps-on
	tools/on-debian $(DEBIAN) make test

bench-on: deps-on
	tools/on-debian $(DEBIAN) make bench

# The release tarball of a tag, made by git alone: the same tag gives the same bytes.
# make dist (the tag of this version) or make dist TAG=v1.2.3 (or any commit).
dist:
	tools/dist $(BUILD_DIR) $(TAG)

# The Debian source package of packaging/debian, built for one release in a fresh build
# root with the network cut, then checked by that release's lintian, autopkgtest and
# piuparts: make debian-check DEBIAN=trixie. It builds the last commit. Needs root or sudo.
debian-check: deps-debian_check
	tools/debian-check $(DEBIAN)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
