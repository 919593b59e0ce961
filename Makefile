# Haverlet: the two set-up commands are `make run` and `make test`.
BUILD_DIR ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo
# A compiler cache, where one is installed, makes rebuilds and second checkouts cheap.
ifneq ($(shell command -v ccache 2>/dev/null),)
CMAKE_FLAGS += -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
endif
JOBS ?= $(shell nproc)

.PHONY: deps configure build test test-fast run bench clean install package format format-check

deps:
	@scripts/deps.sh

$(BUILD_DIR)/build.ninja:
	cmake -S . -B $(BUILD_DIR) -G Ninja $(CMAKE_FLAGS)

configure: $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: deps build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# A developer's loop: the tests that need no server, program run, build or tool of their own.
test-fast: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L fast

run: deps build
	$(BUILD_DIR)/bin/haverlet

bench: deps build
	bench/run.sh $(BUILD_DIR)/bin

install: build
	cmake --install $(BUILD_DIR)

# The Debian package, build/haverlet_VERSION_amd64.deb.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

clean:
	rm -rf $(BUILD_DIR)

# One house style (.clang-format); CI refuses sources that differ from it.
SOURCES = $(shell git ls-files '*.cpp' '*.h')

format:
	clang-format -i $(SOURCES)

format-check: deps
	@clang-format --dry-run -Werror $(SOURCES)
