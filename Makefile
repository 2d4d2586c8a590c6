# Tevra: build, run and test from a fresh Debian machine.
#   make run    install missing packages, build the program, start it
#   make test   install missing packages, build, run every test (headless); then the whole suite
#               again under a German locale, and once more built with AddressSanitizer and
#               UndefinedBehaviorSanitizer (in build-asan/). Each pass sends the same random events
#               to the window (3,000, more until every tab and both ends of both scroll bars were
#               reached), from the source tree's seed, and shows that seed
#   make soak   100,000 random events on the window (Release) from a fresh seed (TEVRA_SEED=n
#               replays one), with its time; fails when the heap in use grew after the warm-up
#   make bench  build and run the benchmarks

BUILD    ?= build
SAN_BUILD ?= build-asan
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
PACKAGES := cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-urw-base35 fontconfig util-linux \
            libbenchmark-dev googletest libgtest-dev xvfb xauth xdotool imagemagick \
            locales time openbox x11-utils xclip

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: run test bench build deps clean german-locale soak

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

# Builds only the program and what it needs (the key-terms PDF beside it), not the tests.
run: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target Tevra
	./$(BUILD)/Tevra

# The German locale (decimal comma) that one pass of the suite runs under.
german-locale: deps
	@locale -a 2>/dev/null | grep -qix 'de_DE.utf8' || { echo "Generating de_DE.UTF-8"; \
	  $(SUDO) localedef -i de_DE -f UTF-8 de_DE.UTF-8; }

# One pass of the suite, named $(3), in build folder $(1) with the environment $(2). ctest's report
# (JUnit) goes to $(1)/Testing/$(3).xml and its exit status to $(1)/Testing/$(3).status, for the
# closing line (tests/tally.sh); a failed pass does not stop the passes after it. Then the
# random-event test's lines that name its seed and the events it sent, which a passed run shows.
suite = cd $(1) && mkdir -p Testing && rm -f Testing/$(3).xml Testing/$(3).status Testing/Temporary/LastTest.log && \
	{ $(2) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) --output-junit Testing/$(3).xml; \
	  echo $$? > Testing/$(3).status; } && \
	{ grep -hE "random events:|events sent" Testing/Temporary/LastTest.log || [ "$$(cat Testing/$(3).status)" != 0 ]; }

# Its last line counts what ctest reported over the three passes; it fails when any pass failed.
test: build german-locale
	$(call suite,$(BUILD),,pass-release)
	$(call suite,$(BUILD),LC_ALL=de_DE.UTF-8,pass-german)
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEVRA_SANITIZE=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	$(call suite,$(SAN_BUILD),,pass-sanitizers)
	@tests/tally.sh $(BUILD)/Testing/pass-release $(BUILD)/Testing/pass-german $(SAN_BUILD)/Testing/pass-sanitizers

# Like every test, in a home of its own (tests/fresh_home.sh).
soak: build
	QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=3600000 TEVRA_EVENTS=100000 \
	  /usr/bin/time -f "soak: %e s" tests/fresh_home.sh ./$(BUILD)/test_random_events

bench: build
	cmake --build $(BUILD) -j $(JOBS) --target tevra_bench
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tevra_bench

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
