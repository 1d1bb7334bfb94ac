# The include check does catch what it is there for.
source "$(dirname "$0")/common.sh"
check=$(dirname "$0")/../../tools/check_includes.sh
mkdir -p "$scratch"/src/{platform,framework}

echo '#include <SDL.h>' >"$scratch/src/platform/window.h"
echo '#include "platform/window.h"' >"$scratch/src/platform/window.cpp"
"$check" "$scratch/src" || fail "the engine may use its libraries"

echo '#include "game/run/score.h"' >"$scratch/src/framework/wallet.cpp"
refuses 1 "a floor above" "$check" "$scratch/src"

echo '#include "platform/window.h"' >"$scratch/src/framework/wallet.cpp"
refuses 1 "<SDL.h>" "$check" "$scratch/src"
