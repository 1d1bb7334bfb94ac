#!/usr/bin/env bash
# Fails on an include that points up the house or up the engine's folders, on an engine header included from above that
# is not on the engine's public face (platform/public_headers.txt), and on a third-party header that could reach the game.
# Usage: tools/check_includes.sh [FOLDER]     (default: src)
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

face=platform/public_headers.txt
[[ -f $face ]] || { echo "$face: missing; it lists the engine headers that the game may include"; exit 1; }

find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort | xargs awk -v face="$face" '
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
  # The engine folders, from the bottom up; the files at the top of platform/ stand on all of them.
  function level(path) {
    if (path ~ /^platform\/core\//) return 1
    if (path ~ /^platform\/resources\//) return 2
    if (path ~ /^platform\/scene\//) return 3
    if (path ~ /^platform\/physics\//) return 4
    if (path ~ /^platform\/input\//) return 5
    if (path ~ /^platform\/render\//) return 6
    if (path ~ /^platform\/audio\//) return 7
    if (path ~ /^platform\/ui\//) return 8
    if (path ~ /^platform\/tween\//) return 9
    if (path ~ /^platform\/services\//) return 10
    if (path ~ /^platform\/[^\/]+$/) return 11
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

  BEGIN {
    while ((getline line < face) > 0) {
      ++faceLine
      sub(/#.*/, "", line)
      gsub(/[ \t\r]/, "", line)
      if (line == "") continue
      if (line !~ /^platform\//) complain(face ":" faceLine, "not an engine header: " line)
      else if ((getline probe < line) < 0) complain(face ":" faceLine, "no such header: " line)
      else { close(line); public[line] = 1 }
    }
  }

  FNR == 1 && !floor(FILENAME) { complain(FILENAME, "is on no floor of the house") }
  FNR == 1 && floor(FILENAME) == 1 && !level(FILENAME) { complain(FILENAME, "is in no engine folder") }

  /^#include "/ {
    target = substr($2, 2, length($2) - 2)
    includes[FILENAME] = includes[FILENAME] " " target
    if (!floor(target)) complain(FILENAME ":" FNR, "write the include from src/: " target)
    else if (floor(target) > floor(FILENAME)) complain(FILENAME ":" FNR, "includes from a floor above: " target)
    else if (floor(FILENAME) > 1 && floor(target) == 1 && !(target in public)) {
      complain(FILENAME ":" FNR, "includes an engine header that is not on its public face: " target)
    } else if (floor(FILENAME) == 1 && level(target) > level(FILENAME)) {
      complain(FILENAME ":" FNR, "includes from an engine folder above: " target)
    }
  }

  # Standard headers are the ones with neither a folder nor an extension.
  /^#include <.*[.\/]/ && !/^#include <(fmt|glm)\// { leaks[FILENAME] = $2 }

  END {
    for (file in includes) leak(file)
    for (file in leaks) if (floor(file) > 1 && leaks[file] != "") complain(file, "reaches the third-party header " leaks[file])
    exit failed
  }' || exit 1
