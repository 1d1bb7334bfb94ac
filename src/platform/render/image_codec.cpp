#include "platform/render/image_codec.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "platform/render/sdl_handles.h"
#include "platform/resources/value.h"

namespace kerflop {
namespace {

/// Surfaces count their rows from the top.
std::byte* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<std::byte*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Bitmap Decode(SDL_Surface* (*load)(SDL_RWops*), std::string_view bytes, std::string_view file) {
  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  SdlHandle<SDL_Surface> surface(stream ? load(stream.get()) : nullptr);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw ContentError(file, 0, fmt::format("cannot read the picture: {}", SDL_GetError()));

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.At(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Color32));
  }
  return bitmap;
}

}  // namespace

Bitmap DecodePng(std::string_view bytes, std::string_view file) { return Decode(IMG_LoadPNG_RW, bytes, file); }
Bitmap DecodeSvg(std::string_view text, std::string_view file) { return Decode(IMG_LoadSVG_RW, text, file); }

void WritePng(Bitmap bitmap, const std::filesystem::path& destination) {
  // The file counts its rows from the top. Turning the picture over in place, and handing it over as it is, spares a
  // second copy of a whole picture.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, bitmap.height - 1 - y));
  }
  const int pitch = bitmap.width * static_cast<int>(sizeof(Color32));
  const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      bitmap.pixels.data(), bitmap.width, bitmap.height, 0, pitch, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), destination.c_str()) != 0) {
    ThrowSdlError("cannot write " + destination.string());
  }
}

}  // namespace kerflop
