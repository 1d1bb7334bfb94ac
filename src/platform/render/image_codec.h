#pragma once

#include <filesystem>
#include <string_view>

#include "platform/render/bitmap.h"

namespace kerflop {

// Each throws when it fails. `file` is only for the message.

Bitmap DecodePng(std::string_view bytes, std::string_view file);
Bitmap DecodeSvg(std::string_view text, std::string_view file);
/// Takes the picture over: pass it with `std::move` where it is not wanted afterwards.
void WritePng(Bitmap bitmap, const std::filesystem::path& destination);

}  // namespace kerflop
