# The two commands of the README:
#   make        installs what is missing, builds everything
#   make test   installs what is missing, builds and runs every test
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build test sanitize fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Checked runs for developers: the whole test suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (build-asan/), and the fuzz harnesses (build-fuzz/, clang;
# FUZZ_SECONDS per harness, default 60).
sanitize: deps
	JOBS=$(JOBS) bash scripts/sanitize

fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz

clean:
	rm -rf $(BUILD) build-asan build-fuzz
