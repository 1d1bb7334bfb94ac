#!/usr/bin/env bash
# Builds Kerflop under AddressSanitizer and UBSan, with warnings as errors, and runs every check.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh play test

echo "== Formatting"
find src tests tools -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

echo "== Includes"
tools/check_includes.sh

echo "== clang-tidy"
tools/tidy.sh

echo "== Build"
cmake --preset check >/dev/null
cmake --build --preset check

echo "== Tests"
ctest --test-dir build/check --parallel "$(nproc)" --output-on-failure --no-tests=error
