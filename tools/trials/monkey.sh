#!/usr/bin/env bash
# Lets the monkey loose on every seed, for a poor player and a rich one, with each kind of ad inventory. A run fails on a
# crash, a caught error, a negative balance or a stuck screen; each failure is printed with the command that repeats it.
#
#   tools/trials/monkey.sh [--build DIR] [--seeds N] [--seconds S] [--jobs J]
#
# The defaults are the full trial: 20 seeds, 600 s each, on the sanitized build, three at a time.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/check seeds=20 seconds=600 jobs=3
while (($#)); do
  case $1 in
    --build) build=$(realpath "$2") ;;
    --seeds) seeds=$2 ;;
    --seconds) seconds=$2 ;;
    --jobs) jobs=$2 ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done

export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# The timed gift and the wheel read the clock, so it is fixed for a run to repeat.
utc=1767000000

# One run: SEED WEALTH ADS. A rich player starts with a million coins, enough to buy everything.
run() {
  local seed=$1 wealth=$2 ads=$3
  local name=$wealth-$ads-$seed data=$results/$wealth-$ads-$seed
  mkdir -p "$data"
  if [[ $wealth == rich ]]; then
    sqlite3 "$data/progress.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
                                 INSERT INTO prefs VALUES('GSM_WalletKey_gold', '1000000');"
  fi
  local command=("$build/kerflop-playtest" --data "$data" --ads "$ads" --seed "$seed" --utc "$utc" -)
  local started=$SECONDS status=0
  "${command[@]}" <<<"monkey $seconds" >"$data/out.log" 2>&1 || status=$?
  local coins
  coins=$(sqlite3 "$data/progress.db" "SELECT value FROM prefs WHERE key = 'GSM_WalletKey_gold'" 2>/dev/null || true)
  if ((status == 0)); then
    echo "ok   $name in $((SECONDS - started)) s, ${coins:-0} coins"
  else
    echo "FAIL $name (status $status): $(grep -v '^ *$' "$data/out.log" | tail -1)"
    echo "     repeat with: ${command[*]//$data/DATA} <<<'monkey $seconds'"
  fi
}
export -f run
export build seconds results utc

for seed in $(seq 1 "$seeds"); do
  for wealth in poor rich; do
    for ads in all rewarded none; do echo "$seed $wealth $ads"; done
  done
done | xargs -P "$jobs" -L 1 bash -c 'run "$@"' _ | tee "$results/summary"

failures=$(grep -c '^FAIL' "$results/summary" || true)
echo "$(grep -c '^ok' "$results/summary" || true) runs passed, $failures failed"
((failures == 0))
