# The commands a newcomer needs. Each installs what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test clean package assets bench soak test-asan lint windows test-windows web test-web

all: build

deps:
	@scripts/install-deps

# Debian's build flags with all of its hardening (stack protector, FORTIFY,
# immediate binding, PIE, RELRO): the program that is tested is the one that
# is packaged.
DEB_FLAG = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
# The compiler's output goes to $(BUILD)/build.log, shown where a step fails.
STEP = scripts/step $(BUILD)/build.log
configure: deps
	@mkdir -p $(BUILD) && : >$(BUILD)/build.log
	@$(STEP) "configuring $(BUILD)" \
	    cmake -S . -B $(BUILD) "-DCMAKE_CXX_FLAGS=$$($(DEB_FLAG) CPPFLAGS) $$($(DEB_FLAG) CXXFLAGS)" \
	    "-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAG) LDFLAGS)" $(CMAKE_FLAGS)

build: configure
	@$(STEP) "building the game and its tests" cmake --build $(BUILD) -j $(JOBS)

# The game alone, and the layout that the demonstration reads.
run: configure
	@$(STEP) "building the game" cmake --build $(BUILD) -j $(JOBS) --target ombrelis ombrelis_board_layout_files
	@scripts/run-game $(BUILD)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The desktop program, then the page in headless Chromium (bench/web-bench.mjs).
bench: build web
	@bench/run-bench $(BUILD)
	@scripts/install-deps web-tests
	@npm ci --prefix tests/web --no-audit --no-fund --silent
	@node bench/web-bench.mjs $(WEB_BUILD)

clean:
	rm -rf $(BUILD)

package: build
	@cd $(BUILD) && cpack -G DEB

# Draws the book picture and the icons again from their sources in assets/.
assets: configure
	@scripts/make-assets $(BUILD)

# A long random session on the real windows, with a random seed; a failure
# prints the seed, and OMBRELIS_SOAK_SEED=<seed> make soak plays it again.
soak: configure
	@cmake --build $(BUILD) -j $(JOBS) --target tst_soak
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen \
	    OMBRELIS_SOAK_SEED=$${OMBRELIS_SOAK_SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')} \
	    OMBRELIS_SOAK_STEPS=$${OMBRELIS_SOAK_STEPS:-100000} tests/soak/tst_soak

# Every test again, on a build with AddressSanitizer and UBSan; any report fails.
# The package is made from the normal build, with Debian's flags: its tests are left out.
ASAN_BUILD ?= build-asan
SANITIZE := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug $(CMAKE_FLAGS) \
	    "-DCMAKE_CXX_FLAGS=$(SANITIZE)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE)" \
	    "-DCMAKE_SHARED_LINKER_FLAGS=$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@cd $(ASAN_BUILD) && \
	    ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	    LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/asan-suppressions:print_suppressions=0 \
	    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --output-on-failure -j $(JOBS) --label-exclude packaging

# The Windows program: $(WINDOWS_BUILD)/Ombrelis.exe, its installer (.msi) and
# a .zip of it, cross-built with MinGW-w64 against a static Qt for Windows that
# the first run builds from Debian's source into ~/.cache (about 20 minutes).
# test-windows runs the tests under Wine: the test programs, the real game
# played on a virtual X screen, and the installer.
WINDOWS_BUILD ?= build-windows
windows:
	@scripts/cross-build windows $(WINDOWS_BUILD)

test-windows:
	@scripts/cross-build windows $(WINDOWS_BUILD) --tests
	@cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The page for browsers: $(WEB_BUILD)/index.html beside the program built for
# WebAssembly with Debian's emscripten, against a static Qt for the web that
# the first run builds from Debian's source into ~/.cache (about 15 minutes).
# test-web serves it on 127.0.0.1 and plays it in Chromium, in WebKitGTK
# (Safari's engine) and in Firefox ESR.
WEB_BUILD ?= build-web
web:
	@scripts/cross-build web $(WEB_BUILD)

test-web: web
	@scripts/install-deps web-tests
	@tests/web/run-web-tests $(WEB_BUILD)

# clang-tidy and cppcheck on our own code (.clang-tidy, cppcheck.cfg, cppcheck-suppressions.txt).
lint: deps
	@scripts/lint build-lint $(JOBS)
