# A few kills of the game while it buys and earns leave a store that opens, with every purchase whole, and a few just
# after it shows a reward keep that reward; and the check does see a purchase that is half made.
source "$(dirname "$0")/common.sh"
trial=$(dirname "$0")/../../tools/trials/kill.sh

"$trial" --build . --kills 4 --reward-kills 3 >"$scratch/trial.log" 2>&1 || fail "$(cat "$scratch/trial.log")"

mkdir "$scratch/half"
sqlite3 "$scratch/half/progress.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
  INSERT INTO prefs VALUES ('GSM_WalletKey_gold', '99500'), ('playtest_spent', 500);"
refuses 1 "500 coins were spent, but the items owned cost 0" "$trial" --build . --check "$scratch/half"
sqlite3 "$scratch/half/progress.db" "INSERT INTO prefs VALUES ('GSM_InventoryKey_WF_Map_map005', 'true')"
"$trial" --build . --check "$scratch/half" >/dev/null || fail "a whole purchase is taken for a half one"
