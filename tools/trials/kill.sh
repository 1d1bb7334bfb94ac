#!/usr/bin/env bash
# Kills the game at random moments while it buys and earns, and checks what it leaves behind each time: the store passes
# SQLite's integrity check, the game starts on it without calling it damaged and without losing anything from it, and
# every purchase is whole. The books that the play script keeps make that last check possible: every coin that left the
# wallet paid for an item that is owned, and the balance is the starting one plus what was earned, less what was spent.
#
# Then it kills the game just after each reward that it shows, and while the lucky wheel turns or shows its prize, and
# checks that every reward on screen before the kill is kept: paid, or owed and paid once at the next launch.
#
#   tools/trials/kill.sh [--build DIR] [--kills N] [--reward-kills N] [--seed N]
#   tools/trials/kill.sh [--build DIR] --check DATA      checks the books of one store
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$root/build/check kills=200 reward_kills=200 seed=1
while (($#)); do
  case $1 in
    --build) build=$(realpath "$2") ;;
    --kills) kills=$2 ;;
    --reward-kills) reward_kills=$2 ;;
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
readonly rewards_script=$root/tools/trials/rewards.play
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

# The lines that the rewards script prints, by number: the wheel starts to turn (1), shows its prize (2) and pays it on
# "OK" (3); the doubled gift is earned (4); the run's gift is offered (5) and earned (6); the result's gift is offered
# (7) and earned (8). A kill comes a random moment after one of the lines that begin a window.
windows=(1 2 4 6 8)
owned_beyond_starters() {
  sqlite3 "$1/progress.db" "SELECT count(*) FROM prefs WHERE value = 'true' AND (
    key LIKE 'GSM_InventoryKey_WF_Skin_%' AND key != 'GSM_InventoryKey_WF_Skin_default' OR
    key LIKE 'GSM_InventoryKey_WF_Map_%' AND key NOT IN ('GSM_InventoryKey_WF_Map_map001',
      'GSM_InventoryKey_WF_Map_map002', 'GSM_InventoryKey_WF_Map_map003', 'GSM_InventoryKey_WF_Map_map004'))"
}
line() { sed -n "${1}p" "$scratch/run.log" | awk '{ print $NF }'; }
seen() { (($(wc -l <"$scratch/run.log") >= $1)); }

declare -A landed=()
for kill in $(seq 1 "$reward_kills"); do
  fresh_store "$scratch/game"
  "$build/kerflop-playtest" --data "$scratch/game" --seed "$((seed + kill))" --utc "$utc" "$rewards_script" \
    >"$scratch/run.log" 2>&1 &
  game=$!
  after=${windows[RANDOM % ${#windows[@]}]}
  while kill -0 "$game" 2>/dev/null && (($(wc -l <"$scratch/run.log") < after)); do sleep 0.002; done
  sleep "$(printf '0.%03d' $((RANDOM % 150)))"
  kill -KILL "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  grep -q "^kerflop" "$scratch/run.log" && fail "the script failed: $(grep '^kerflop' "$scratch/run.log")"

  rm -rf "$scratch/killed" && cp -r "$scratch/game" "$scratch/killed"
  [[ $(sqlite3 "$scratch/killed/progress.db" "PRAGMA integrity_check") == ok ]] || fail "the store fails its check"
  # Nothing is bought here, and the wheel's items are won, so only the coins must add up.
  earned=$(value "$scratch/killed" playtest_earned) gold=$(value "$scratch/killed" GSM_WalletKey_gold)
  (($(value "$scratch/killed" playtest_spent) == 0 && gold == start_coins + earned)) ||
    fail "the balance is $gold, not $start_coins + $earned"
  owed=$(value "$scratch/killed" LuckySpinOwedCoins) item=$(value "$scratch/killed" LuckySpinOwedItem)
  spin=$(sqlite3 "$scratch/killed/progress.db" "SELECT value FROM prefs WHERE key = 'LastTimeSpin'")

  # The coins of every reward that was on screen, and the wheel's other prizes.
  shown=0 prize=
  if seen 2; then
    prize=$(sed -n 2p "$scratch/run.log" | cut -d' ' -f5-)
    [[ $prize =~ ^\+[0-9]+$ && $prize != +1 ]] && shown=$((shown + ${prize#+}))
  fi
  seen 4 && shown=$((shown + 400))
  seen 6 && shown=$((shown + $(line 5)))
  seen 8 && shown=$((shown + $(line 7)))
  ((earned + owed >= shown)) || fail "$shown coins were shown, but only $earned were paid and $owed are owed"
  if seen 1 && ! seen 2; then
    [[ $owed != 0 || -n $item && $item != 0 || $spin == 0 || $(owned_beyond_starters "$scratch/killed") == 1 ]] ||
      fail "the wheel was turning, but the store holds no prize for it"
  fi

  "$build/kerflop-playtest" --data "$scratch/game" --utc "$utc" - <<<"until UIHome/bt_play 10" >"$scratch/start.log" 2>&1 ||
    fail "the game does not start on the store: $(tail -1 "$scratch/start.log")"
  ! grep -q damaged "$scratch/start.log" || fail "the game calls the store damaged: $(grep damaged "$scratch/start.log")"
  ((owed == 0)) || [[ $owed == 300 || $owed == 500 || $owed == 800 || $owed == 1500 || $owed == 2000 ]] ||
    fail "the wheel owes $owed coins, which no segment pays"
  (($(value "$scratch/game" GSM_WalletKey_gold) == gold + owed)) ||
    fail "the launch turned $gold coins and $owed owed into $(value "$scratch/game" GSM_WalletKey_gold)"
  [[ $(value "$scratch/game" LuckySpinOwedCoins) == 0 && $(value "$scratch/game" LuckySpinOwedItem) =~ ^0?$ ]] ||
    fail "the launch left the wheel's prize owed"
  case $prize in
    "+1 "*) (($(owned_beyond_starters "$scratch/game") == 1)) || fail "the wheel's $prize was lost" ;;
    +1) [[ $(value "$scratch/game" LastTimeSpin) == 0 ]] || fail "the wheel's free spin was lost" ;;
  esac

  case $(wc -l <"$scratch/run.log") in
    1) where="while the wheel turned" ;;
    2) where="while the wheel showed its prize" ;;
    3) where="after the wheel paid" ;;
    4 | 5) where="after the doubled gift was earned" ;;
    6 | 7) where="after the run's gift was earned" ;;
    *) where="after the result's gift was earned" ;;
  esac
  landed[$where]=$((${landed[$where]:-0} + 1))
done
for where in "${!landed[@]}"; do echo "${landed[$where]} kills $where"; done
echo "$reward_kills kills around the rewards: every reward that was shown was kept"