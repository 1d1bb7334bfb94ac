# Nonsense in the stored values, of every type, is read as nothing and the game plays on.
source "$(dirname "$0")/common.sh"
export SDL_AUDIODRIVER=dummy

keys="GSM_WalletKey_gold GSM_InventoryKey_WF_Skin_default GSM_InventoryKey_WF_Map_map001 GSM_SettingKey_sound
GSM_SettingKey_WF_MapManager_activeMapID GSM_SettingKey_WF_SkinManager_activeSkinID GSM_SettingKey_WF_ThemeManager_Color1
GSM_LogKey_Statistics_SessionCount_Total Language firstTimePlayer lastTimeGetGift showedTutorial PlayerRated backGroundIndex"
for garbage in "x'00ff00'" 99999999999 "'99999999999'" "'-2147483648'" 1.5 NULL "''" "'nonsense'" \
  "replace(hex(zeroblob(300000)), '0', 'x')"; do
  rm -rf "$scratch/data" && mkdir "$scratch/data"
  sqlite3 "$scratch/data/progress.db" "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"
  for key in $keys; do sqlite3 "$scratch/data/progress.db" "INSERT INTO prefs VALUES ('$key', $garbage)"; done
  ./kerflop-playtest --data "$scratch/data" --ads all --seed 7 --utc 1767000000 - <<<"monkey 40" >"$scratch/play.log" 2>&1 ||
    fail "with $garbage in every value: $(tail -1 "$scratch/play.log")"
  [[ $(sqlite3 "$scratch/data/progress.db" "PRAGMA integrity_check") == ok ]] || fail "the store is damaged"
done
