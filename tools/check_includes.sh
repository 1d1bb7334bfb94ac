#!/usr/bin/env bash
# Fails on an include that points up the house, and on a third-party header that could reach the game.
# Usage: tools/check_includes.sh [FOLDER]     (default: src)
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort | xargs awk '
  function floor(path) {
    if (path ~ /^platform\//) return 1
    if (path ~ /^ads\//) return 2
    if (path ~ /^framework\//) return 3
    if (path ~ /^game\/(run|character|environment)\//) return 4
    if (path ~ /^game\/hazards\//) return 5
    if (path ~ /^game\/(ui|debug)\//) return 6
    if (path ~ /^app\//) return 7
    return 0
  }
  function complain(place, problem) { print place ": " problem; failed = 1 }

  # The third-party header that including `file` brings in, if any.
  function leak(file,    count, targets, i) {
    if (!(file in leaks)) {
      leaks[file] = ""
      count = split(includes[file], targets, " ")
      for (i = 1; i <= count && leaks[file] == ""; i++) leaks[file] = leak(targets[i])
    }
    return leaks[file]
  }

  FNR == 1 && !floor(FILENAME) { complain(FILENAME, "is on no floor of the house") }

  /^#include "/ {
    target = substr($2, 2, length($2) - 2)
    includes[FILENAME] = includes[FILENAME] " " target
    if (!floor(target)) complain(FILENAME ":" FNR, "write the include from src/: " target)
    else if (floor(target) > floor(FILENAME)) complain(FILENAME ":" FNR, "includes from a floor above: " target)
  }

  # Standard headers are the ones with neither a folder nor an extension.
  /^#include <.*[.\/]/ && !/^#include <(fmt|glm)\// { leaks[FILENAME] = $2 }

  END {
    for (file in includes) leak(file)
    for (file in leaks) if (floor(file) > 1 && leaks[file] != "") complain(file, "reaches the third-party header " leaks[file])
    exit failed
  }' || exit 1
