/*
 * Finds a sound file through the asset cache, keeps its encoded bytes and works out how long it
 * lasts. The file name's ending picks the reader: an Ogg file is walked page by page without
 * decoding, while SDL loads a WAV file whole and its samples are dropped. Either reader gives no
 * value for a file that it cannot measure, and the constructor turns that into a `ContentError`.
 */
#include "platform/audio/audio_clip.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <ranges>

namespace kerflop {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
  std::uint64_t value = 0;
  // The last byte is the most significant: 44 AC 00 00 in hex gives 0xAC44, or 44100. Without the
  // cast, a negative `char` would set all the higher bits.
  for (const char byte : std::views::reverse(bytes)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

struct OggPage {
  std::uint64_t samplesSoFar;
  bool isLast;
  std::string_view body;
};

/// Takes one page (RFC 3533) off the front of `bytes`.
std::optional<OggPage> TakeOggPage(std::string_view& bytes) {
  constexpr std::size_t kFlagsAt = 5, kSamplesAt = 6, kSegmentCountAt = 26, kSegmentsAt = 27;
  constexpr int kLastPageFlag = 4;
  if (!bytes.starts_with("OggS") || bytes.size() < kSegmentsAt) return {};

  const std::size_t segmentCount = static_cast<std::uint8_t>(bytes[kSegmentCountAt]);
  const std::size_t bodyAt = kSegmentsAt + segmentCount;
  std::size_t bodySize = 0;
  // Sizes of 255, 255 and 40 make a body of 550 bytes. If the table itself is cut short, `bodyAt`
  // lies past the end and the check below refuses the page.
  for (const char segmentSize : bytes.substr(kSegmentsAt, segmentCount))
    bodySize += static_cast<std::uint8_t>(segmentSize);
  if (bytes.size() < bodyAt + bodySize) return {};

  const OggPage page{LittleEndian(bytes.substr(kSamplesAt, sizeof(std::uint64_t))),
                     (bytes[kFlagsAt] & kLastPageFlag) != 0, bytes.substr(bodyAt, bodySize)};
  bytes.remove_prefix(bodyAt + bodySize);
  return page;
}

/// The first page has the sample rate, and the last one the number of samples.
std::optional<double> OggSeconds(std::string_view bytes) {
  constexpr std::size_t kRateAt = 12, kRateSize = 4;
  auto page = TakeOggPage(bytes);
  if (!page || !page->body.starts_with("\1vorbis") || page->body.size() < kRateAt + kRateSize) return {};
  const std::uint64_t rate = LittleEndian(page->body.substr(kRateAt, kRateSize));

  while (page && !page->isLast) page = TakeOggPage(bytes);
  if (!page || rate == 0) return {};
  // A last page at 88200 samples with a rate of 44100 gives 2 seconds.
  return static_cast<double>(page->samplesSoFar) / static_cast<double>(rate);
}

std::optional<double> WavSeconds(std::string_view bytes) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &samples, &size)) return {};
  SDL_FreeWAV(samples);
  // In 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz last 1 second.
  const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
  return static_cast<double>(size) / bytesPerFrame / format.freq;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(std::string_view path) {
  return AssetCache<AudioClip>::Get(path, [](std::string_view wanted) -> Asset<AudioClip> {
    const auto file = Resources::Find(wanted, {".ogg", ".wav"});
    return file ? std::make_shared<AudioClip>(*file) : nullptr;
  });
}

AudioClip::AudioClip(const ResourceFile& file) : fileName(file.name), encoded(file.Read()) {
  const bool isOgg = fileName.ends_with(".ogg");
  const auto seconds = isOgg ? OggSeconds(encoded) : WavSeconds(encoded);
  if (!seconds) throw ContentError(fileName, 0, isOgg ? "not a complete Ogg Vorbis file" : "not a WAV file");
  if (*seconds <= 0) throw ContentError(fileName, 0, "holds no sound");
  length = static_cast<float>(*seconds);
}

}  // namespace kerflop
