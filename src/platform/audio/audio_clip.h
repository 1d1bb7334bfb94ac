#pragma once

#include <string>
#include <string_view>

#include "platform/resources/resources.h"

namespace kerflop {

/// A sound file. Loading only measures it; it is decoded when a sound device first plays it.
class AudioClip {
 public:
  /// An Ogg Vorbis or WAV file.
  static Asset<AudioClip> Load(std::string_view path);

  /// Throws a `ContentError` for a file that is not a sound.
  explicit AudioClip(const ResourceFile& file);

  const std::string& FileName() const { return fileName; }
  std::string_view Encoded() const { return encoded; }

  /// In seconds.
  float Length() const { return length; }

  /// A long clip is music: it is streamed on a channel of its own, and sounds the same wherever its source is.
  bool IsMusic() const { return length >= kShortestMusic; }

 private:
  static constexpr float kShortestMusic = 15;

  std::string fileName;
  std::string encoded;
  float length = 0;
};

}  // namespace kerflop
