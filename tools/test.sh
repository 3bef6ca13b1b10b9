#!/bin/sh
# Installs, builds and runs every test. This is what CI runs. The tests run on a build
# with AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/, apart from the
# plain build of tools/run.sh): any report aborts the program and fails its test.
set -e
cd "$(dirname "$0")/.."
tools/install-deps.sh
BUILD_DIR=build-sanitize tools/build.sh -DTALVERO_SANITIZE=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure -j2
