# The two commands of the README:
#   make        installs the packages the programs need that are missing, builds the programs,
#               the plug-in module with its companion modules and the resource and About
#               pictures into $(BUILD)/bin, and draws the example charts; no test
#   make test   installs the packages the tests need that are missing, builds every test under
#               AddressSanitizer and UndefinedBehaviorSanitizer (clang, build-asan/) and runs
#               them all, then builds the release tree with its tests ($(BUILD)/) and runs the
#               suites that start the programs, the modules and the PDF picture worker
# For developers: make fuzz builds the fuzz harnesses in build-fuzz/ and runs each for
# FUZZ_SECONDS.
# make install builds what it installs (what make builds, the examples aside) and installs the
# programs, the plug-in module and its resources under PREFIX (bin/, lib/zkgraph/,
# share/zkgraph/); DESTDIR is honoured.
BUILD  ?= build
JOBS   ?= $(shell nproc)
PREFIX ?= /usr/local

.PHONY: all deps configure build programs examples test fuzz install clean

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: programs
	@$(MAKE) --no-print-directory examples

# The target zkprograms, not the whole tree: a tree configured with the tests keeps them out.
programs: configure
	cmake --build $(BUILD) -j $(JOBS) --target zkprograms

# Every script of examples/ drawn by the host into $(BUILD)/examples: the files its save
# statements name, an SVG of the same drawing (<name>.svg) and the pictures the drawing call
# returns (<name>.pdf, <name>.jpg, written there by --out).
examples:
	@rm -rf $(BUILD)/examples && mkdir -p $(BUILD)/examples
	@for script in examples/*.zkg; do \
	  name=$$(basename "$$script" .zkg); \
	  sed "s/^CloseDrawing()/SaveAsSVGFile(\"$$name.svg\";replace)\n&/" "$$script" > $(BUILD)/examples/$$name.zkg; \
	done
	@cp examples/*.txt $(BUILD)/examples/
	@for script in $(BUILD)/examples/*.zkg; do \
	  $(BUILD)/bin/zkgraph --out $(BUILD)/examples "$$script" > /dev/null || { echo "example $$script failed"; exit 1; }; \
	done
	@echo "Example charts drawn into $(abspath $(BUILD))/examples:"
	@cd $(BUILD)/examples && ls -1 | grep -v '\.zkg$$\|\.txt$$' | sed 's/^/  /'

test:
	bash scripts/install-deps test
	JOBS=$(JOBS) bash scripts/sanitize
	JOBS=$(JOBS) RELEASE_BUILD=$(BUILD) bash scripts/release-tests

fuzz:
	bash scripts/install-deps fuzz
	JOBS=$(JOBS) bash scripts/fuzz

install: programs
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
