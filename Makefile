# The two commands of the README:
#   make        installs what is missing, builds everything
#   make test   installs what is missing, builds every test under AddressSanitizer and
#               UndefinedBehaviorSanitizer (build-asan/) and runs them all
# For developers: make fuzz runs every fuzz harness (clang, build-fuzz/) for FUZZ_SECONDS each.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build test fuzz clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	JOBS=$(JOBS) bash scripts/sanitize

fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz

clean:
	rm -rf $(BUILD) build-asan build-fuzz
