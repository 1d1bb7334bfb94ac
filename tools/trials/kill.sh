#!/usr/bin/env bash
# Kills the game at random moments while it buys and earns, and checks what it leaves behind each time: the store passes
# SQLite's integrity check, the game starts on it without calling it damaged and without losing anything from it, and
# every purchase is whole. The books that the play script keeps make that last check possible: every coin that left the
# wallet paid for an item that is owned, and the balance is the starting one plus what was earned, less what was spent.
#
#   tools/trials/kill.sh [--build DIR] [--kills N] [--seed N]
#   tools/trials/kill.sh [--build DIR] --check DATA      checks the books of one store
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/check kills=200 seed=1
while (($#)); do
  case $1 in
    --build) build=$(realpath "$2") ;;
    --kills) kills=$2 ;;
    --seed) seed=$2 ;;
    --check) check=$(realpath "$2") ;;
    *) echo "unknown option $1" >&2 && exit 2 ;;
  esac
  shift 2
done

export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
RANDOM=$seed

readonly start_coins=100000 utc=1767000000 script=$root/tools/trials/buy_and_earn.play
catalogues=$build/content/Configs

fail() {
  echo "FAILED after kill $kill: $*"
  cp -r "$scratch/killed" "$root/killed-store" 2>/dev/null && echo "the store is kept in $root/killed-store"
  exit 1
}

fresh_store() {
  rm -rf "$1" && mkdir -p "$1"
  sqlite3 "$1/progress.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
    INSERT INTO prefs VALUES ('GSM_WalletKey_gold', '$start_coins'), ('showedTutorial', 1), ('PlayerRated', 1);"
}

value() { sqlite3 "$1/progress.db" "SELECT coalesce((SELECT value FROM prefs WHERE key = '$2'), 0)"; }

# What the owned items cost, by their catalogues. Starter items cost nothing.
cost_of_owned() {
  sqlite3 "$1/progress.db" "
    WITH prices(prefix, file) AS (VALUES ('WF_Skin_', 'Character.BodyModule.SkinList'),
                                         ('WF_Vehicle_', 'Character.VehicleList'), ('WF_Map_', 'Environment.MapList')),
         items(key, price) AS (
           SELECT 'GSM_InventoryKey_' || prefix || json_extract(item.value, '\$.ID'), json_extract(item.value, '\$.price')
           FROM prices, json_each(readfile('$catalogues/' || file || '.json'), '\$.infos') AS item)
    SELECT coalesce(sum(price), 0) FROM items JOIN prefs USING (key) WHERE prefs.value = 'true' AND price > 0"
}

# Everything that a purchase or a run changes, to see that a launch keeps it. A launch may add to it: a store killed
# before the starter items were granted gets them then.
progress() {
  sqlite3 "$1/progress.db" "SELECT key, value FROM prefs WHERE key LIKE 'GSM_WalletKey_%' OR key LIKE 'GSM_Inventory%'
                            OR key LIKE 'playtest_%' ORDER BY key"
}

check_whole() {
  local gold earned spent cost
  gold=$(value "$1" GSM_WalletKey_gold) earned=$(value "$1" playtest_earned) spent=$(value "$1" playtest_spent)
  cost=$(cost_of_owned "$1")
  ((spent == cost)) || fail "$spent coins were spent, but the items owned cost $cost"
  ((gold == start_coins + earned - spent)) || fail "the balance is $gold, not $start_coins + $earned - $spent"
}

if [[ -v check ]]; then
  kill=none
  check_whole "$check"
  echo "the books add up"
  exit 0
fi

# A whole run first: it says how long one takes, and that its books add up.
kill=0
fresh_store "$scratch/game"
began=$(date +%s%N)
"$build/kerflop-playtest" --data "$scratch/game" --seed "$seed" --utc "$utc" "$script" >"$scratch/whole.log" 2>&1 ||
  fail "the script does not play through: $(tail -1 "$scratch/whole.log")"
run_ms=$((($(date +%s%N) - began) / 1000000))
cp -r "$scratch/game" "$scratch/killed"
check_whole "$scratch/game"
echo "a whole run takes $run_ms ms, spends $(value "$scratch/game" playtest_spent) and earns $(value "$scratch/game" playtest_earned)"

finished=0
for kill in $(seq 1 "$kills"); do
  fresh_store "$scratch/game"
  "$build/kerflop-playtest" --data "$scratch/game" --seed "$((seed + kill))" --utc "$utc" "$script" \
    >"$scratch/run.log" 2>&1 &
  game=$!
  sleep "$(printf '0.%03d' $((RANDOM % 1000)) | awk -v run="$run_ms" '{ print $1 * run / 1000 }')"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null && finished=$((finished + 1)) || true

  # The checks read a copy, which SQLite may change as it recovers; the game then opens the store as it was left.
  rm -rf "$scratch/killed" && cp -r "$scratch/game" "$scratch/killed"
  [[ $(sqlite3 "$scratch/killed/progress.db" "PRAGMA integrity_check") == ok ]] || fail "the store fails its check"
  [[ -n $(value "$scratch/killed" GSM_WalletKey_gold) ]] || fail "no balance"
  before=$(progress "$scratch/killed")
  check_whole "$scratch/killed"

  "$build/kerflop-playtest" --data "$scratch/game" --utc "$utc" - <<<"until UIHome/bt_play 10" >"$scratch/start.log" 2>&1 ||
    fail "the game does not start on the store: $(tail -1 "$scratch/start.log")"
  ! grep -q damaged "$scratch/start.log" || fail "the game calls the store damaged: $(grep damaged "$scratch/start.log")"
  lost=$(comm -23 <(echo "$before") <(progress "$scratch/game"))
  [[ -z $lost ]] || fail "the game lost progress when it started on the store: $lost"
done
echo "$kills kills, $((kills - finished)) of them during play: every store opened, and every purchase was whole"
