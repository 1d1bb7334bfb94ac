# Shared by the checks that start the real programs. They run in the build folder.
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT

fail() {
  echo "FAILED: $*"
  cat "$scratch"/*.log 2>/dev/null
  exit 1
}

# Repeats a command until it succeeds, for two minutes at the most.
eventually() {
  local deadline=$((SECONDS + 120))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || fail "never came true: $*"
    sleep 0.1
  done
}

# refuses STATUS WORDS COMMAND...: the command exits with STATUS and says one line, which contains WORDS.
refuses() {
  local status=$1 words=$2 actual=0
  shift 2
  "$@" >"$scratch/refusal.log" 2>&1 || actual=$?
  ((actual == status)) || fail "exit status $actual from: $*"
  [[ $(wc -l <"$scratch/refusal.log") == 1 ]] || fail "not exactly one line from: $*"
  grep -qF -- "$words" "$scratch/refusal.log" || fail "no '$words' from: $*"
}
