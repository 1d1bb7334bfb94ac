/*
 * Finds the installed font files, measures letters in ems and turns glyphs into trimmed coverage
 * bitmaps. Each weight is looked for on first use and kept in the launch's state, even when that
 * fails. A font opens its file twice: one face stays unhinted at a fixed large size for the
 * measures, and the other is resized for each glyph drawn, so drawing never disturbs the measures.
 */
#include "platform/ui/font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/core/faults.h"
#include "platform/core/launch.h"

namespace kerflop {
namespace {

namespace fs = std::filesystem;

constexpr std::array kFileNames{"Play-Regular.ttf", "Play-Bold.ttf"};

/// So large that rounding to whole pixels does not show in the measures.
constexpr int kMeasuringSize = 1000;

// An advance of 560 at the measuring size of 1000 is 0.56 em.
float ToEms(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

fs::path FindInstalled(std::string_view fileName) {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts", "/Library/Fonts"};
  if (const char* home = std::getenv("HOME")) {
    for (const char* own : {".local/share/fonts", ".fonts", "Library/Fonts"}) folders.push_back(fs::path(home) / own);
  }
  for (const fs::path& folder : folders) {
    // With an error code, a folder that is missing or cannot be read ends its own loop instead of
    // throwing, and the search goes on with the next one.
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
      if (entry->path().filename() == fileName) return entry->path();
    }
  }
  throw std::runtime_error(fmt::format("no text can be shown: {} is not installed (package fonts-play)", fileName));
}

// The optional tells whether a weight has been tried, and the pointer inside it whether that
// worked.
struct OpenFonts {
  std::array<std::optional<std::unique_ptr<Font>>, kFileNames.size()> byWeight;
};

/// Keeps the font library going; it counts its users.
struct LibraryUse {
  LibraryUse() {
    // When a constructor throws, its destructor does not run, so a failed start is not matched by
    // a quit.
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  }
  LibraryUse(const LibraryUse&) = delete;
  LibraryUse& operator=(const LibraryUse&) = delete;
  ~LibraryUse() { TTF_Quit(); }
};

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Face Open(const fs::path& file, int hinting) {
  Face face(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!face) throw std::runtime_error(fmt::format("{}: {}", file.string(), TTF_GetError()));
  TTF_SetFontHinting(face.get(), hinting);
  return face;
}

/// The inked part of a rendered glyph whose pen stood at that pixel, counted from the top left.
GlyphBitmap Trim(const SDL_Surface& surface, int penX, int penY) {
  // Rows are stepped by the pitch in bytes, since it can be more than the width times four; the
  // shift then brings the alpha down to the lowest byte.
  const auto alphaAt = [&](int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> surface.format->Ashift);
  };
  // The bounds start inside out, so the first inked pixel sets all four. If right is still 0 at
  // the end, there was no ink, as with a space.
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};

  // The last two numbers place the lower left corner relative to the pen, with y turned upwards: a
  // pen at row 40 and ink down to row 41 make bottom 42 and the offset -2.
  GlyphBitmap bitmap{right - left, bottom - top, left - penX, penY - bottom};
  // Rows are stored from the bottom up, to agree with that offset.
  for (int y = bottom - 1; y >= top; --y) {
    for (int x = left; x < right; ++x) bitmap.coverage.push_back(alphaAt(x, y));
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  explicit Faces(const fs::path& file)
      : measuring(Open(file, TTF_HINTING_NONE)), drawing(Open(file, TTF_HINTING_LIGHT)) {}

  // Must stay the first member: it is then set up before the faces open and goes away after they
  // have closed.
  LibraryUse library;
  Face measuring;
  Face drawing;
};

Font* Font::Get(Weight weight) {
  const auto index = static_cast<std::size_t>(weight);
  auto& font = Launch::State<OpenFonts>().byWeight[index];
  if (!font) {
    // Filled with null before the attempt, so a font that could not be loaded is not searched for
    // again at each call.
    font.emplace();
    Guarded(nullptr, [&] { font = std::make_unique<Font>(FindInstalled(kFileNames[index])); });
  }
  return font->get();
}

Font::Font(const fs::path& file) : faces(std::make_unique<Faces>(file)) {
  int top = 0;
  // The top of a flat capital gives the cap height.
  TTF_GlyphMetrics32(faces->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
  capHeight = ToEms(top);
  lineHeight = ToEms(TTF_FontLineSkip(faces->measuring.get()));
}

// Defined here, where Faces is complete, because the owning pointer needs that to delete it.
Font::~Font() = default;

float Font::Advance(char32_t letter) {
  // One lookup both finds and inserts. A letter whose metrics cannot be had keeps an advance of 0,
  // and that is remembered too.
  const auto [entry, isNew] = advances.try_emplace(letter);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(faces->measuring.get(), letter, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = ToEms(advance);
  }
  return entry->second;
}

float Font::Kerning(char32_t previous, char32_t letter) {
  return ToEms(TTF_GetFontKerningSizeGlyphs32(faces->measuring.get(), previous, letter));
}

GlyphBitmap Font::Rasterize(char32_t letter, int pixelSize, int outline) {
  TTF_Font* face = faces->drawing.get();
  // The face still has the outline and size of the previous glyph. The outline goes off first so
  // that the metrics are those of the bare letter, and its width is added to the pen below.
  TTF_SetFontOutline(face, 0);
  TTF_SetFontSize(face, pixelSize);
  int left = 0;
  int top = 0;
  TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
  // The library moves the pen to make room for ink that lies left of it or above the line.
  const int penX = std::max(-left, 0) + outline;
  // For a letter that reaches 3 pixels left of the pen, an outline of 2 puts the pen at column 5.
  // Downwards it stands at the ascent, or lower if the letter is taller than that.
  const int penY = std::max(top, TTF_FontAscent(face)) + outline;

  TTF_SetFontOutline(face, outline);
  const Surface surface(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
  // A glyph that cannot be rendered gives an empty bitmap, the same as one without ink.
  return surface ? Trim(*surface, penX, penY) : GlyphBitmap{};
}

}  // namespace kerflop
