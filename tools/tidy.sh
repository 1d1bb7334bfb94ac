#!/usr/bin/env bash
# Runs clang-tidy over the sources below the given folders (default: src tests tools), and reports what it finds there.
# clang-tidy cannot read the compiler's precompiled headers, so it gets a build folder of its own without them.
# Usage: tools/tidy.sh [PATH...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
database=$root/build/tidy

# Configured each time, so that it knows of files added since.
cmake -S . -B "$database" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null

folders=("$@")
((${#folders[@]})) || folders=(src tests tools)
mapfile -t files < <(find "${folders[@]}" -name '*.cpp' | sort)
((${#files[@]})) || exit 0
run-clang-tidy -p "$database" -j "${TIDY_JOBS:-$(nproc)}" -quiet "${files[@]/#/$root/}" 2>&1 |
  sed 's/\x1b\[[0-9;]*m//g' | grep -E '^/.*: (error|warning):' | sed "s|^$root/||" |
  grep -E "^($(IFS='|'; echo "${folders[*]}"))" | sort -u >"$database/report.txt" || true
if [[ -s $database/report.txt ]]; then
  cat "$database/report.txt"
  echo "clang-tidy: $(wc -l <"$database/report.txt") findings" >&2
  exit 1
fi
echo "clang-tidy: clean"
