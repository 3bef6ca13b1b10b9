#!/bin/sh
# Installs, builds and runs every test. This is what CI runs. The tests run on a build of
# their own, in build-test/, under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer: a report aborts the program, so that it fails its test.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
BUILD_DIR=build-test tools/build.sh -DTALVERO_SANITIZE=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build-test --output-on-failure -j2
