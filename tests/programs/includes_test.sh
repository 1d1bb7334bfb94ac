# The include check does catch what it is there for.
source "$(dirname "$0")/common.sh"
check=$(dirname "$0")/../../tools/check_includes.sh
src=$scratch/src
mkdir -p "$src"/platform/{core,render,tween} "$src"/framework

refuses 1 "public_headers.txt: missing" "$check" "$src"

echo 'platform/render/window.h' >"$src/platform/public_headers.txt"
echo '#include <SDL.h>' >"$src/platform/render/window.h"
echo '#include "platform/render/window.h"' >"$src/platform/render/window.cpp"
echo '#include "platform/core/math.h"' >"$src/platform/render/sprite.h"
echo '' >"$src/platform/core/math.h"
"$check" "$src" || fail "the engine may use its libraries, and a folder below its own"

echo '#include "game/run/score.h"' >"$src/framework/wallet.cpp"
refuses 1 "a floor above" "$check" "$src"

echo '#include "platform/render/window.h"' >"$src/framework/wallet.cpp"
refuses 1 "<SDL.h>" "$check" "$src"

echo '#include "platform/render/sprite.h"' >"$src/framework/wallet.cpp"
refuses 1 "not on its public face: platform/render/sprite.h" "$check" "$src"
echo 'platform/render/sprite.h   # drawn by the game' >>"$src/platform/public_headers.txt"
"$check" "$src" || fail "a listed engine header may be included from above"

echo 'platform/render/gone.h' >>"$src/platform/public_headers.txt"
refuses 1 "no such header: platform/render/gone.h" "$check" "$src"
sed -i '/gone/d' "$src/platform/public_headers.txt"

echo '#include "platform/tween/curve.h"' >"$src/platform/render/sprite.h"
echo '' >"$src/platform/tween/curve.h"
refuses 1 "an engine folder above: platform/tween/curve.h" "$check" "$src"

echo '' >"$src/platform/render/sprite.h"
echo '' >"$src/platform/gadgets.h"
mkdir "$src/platform/gadgets" && mv "$src/platform/gadgets.h" "$src/platform/gadgets/"
refuses 1 "in no engine folder" "$check" "$src"
