#pragma once

#include <vector>

#include "platform/render/sprite.h"

namespace kerflop {

/// The sprites of an SVG file: those of a sheet, or else the whole picture as one. Nothing is rasterised yet.
/// Throws a `ContentError` for a faulty file. docs/architecture.md describes the attributes.
std::vector<Asset<Sprite>> ReadSvgSprites(const ResourceFile& file);

}  // namespace kerflop
