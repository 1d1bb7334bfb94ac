#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace kerflop {

/// The player's three choices of look: the sky (colour 1), the walls (colour 2) and the shapes in the background.
/// Any index is good for a getter: it wraps round, backwards too.
class ThemeManager {
 public:
  static constexpr std::string_view kChannel = "ThemeManager";
  static constexpr std::string_view kColor1Changed = "color1changed";
  static constexpr std::string_view kColor2Changed = "color2changed";
  static constexpr std::string_view kElementChanged = "elementchanged";

  /// The first use of the class shows the stored sky.
  ThemeManager();

  static constexpr int GetColor1Count() { return static_cast<int>(color1List.size()); }
  static constexpr int GetColor2Count() { return static_cast<int>(color2List.size()); }
  static constexpr int GetElementCount() { return static_cast<int>(elementList.size()); }

  // As stored, in range or not.
  static int GetColor1Index();
  static int GetColor2Index();
  static int GetElementIndex();

  // An index out of range is not stored; the choice is applied and announced all the same.
  static void SetColor1Index(int newIndex);
  static void SetColor2Index(int newIndex);
  static void SetElementIndex(int newIndex);

  static Color GetColor1(int index = GetColor1Index());
  static Color GetColor2(int index = GetColor2Index());

  /// White, to be seen against a sky. Null when the sprite is missing.
  static Asset<Sprite> GetElement(int index = GetElementIndex());

  /// The one that all terrain shares.
  static Asset<Material> GetColor2Material();

 private:
  static constexpr std::string_view settingKeyPrefix = "WF_ThemeManager_";
  static constexpr std::string_view elementResPath = "Environment/Elements";

  static constexpr std::array<Color, 7> color1List{{
      {0.69f, 0.80f, 0.73f},
      {0.67f, 0.72f, 0.82f},
      {0.85f, 0.78f, 0.72f},
      {0.80f, 0.85f, 0.74f},
      {0.74f, 0.85f, 0.82f},
      {0.82f, 0.83f, 0.91f},
      {0.80f, 0.76f, 0.82f},
  }};
  static constexpr std::array<Color, 7> color2List{{
      {0.25f, 0.33f, 0.36f},
      {0.19f, 0.24f, 0.25f},
      {0.22f, 0.22f, 0.22f},
      {0.13f, 0.22f, 0.26f},
      {0.17f, 0.24f, 0.22f},
      {0.17f, 0.17f, 0.24f},
      {0.25f, 0.22f, 0.27f},
  }};
  static constexpr std::array<std::string_view, 6> elementList{"rock", "brick", "cloud", "moon", "star", "wood"};

  /// One stored index into a table of `count` rows.
  class Choice {
   public:
    Choice(std::string_view name, int count);

    int Get() const;
    void SetIfValid(int index) const;

   private:
    std::string key;
    int count;
  };

  Choice color1{"Color1", GetColor1Count()};
  Choice color2{"Color2", GetColor2Count()};
  Choice element{"Element", GetElementCount()};
  Asset<Material> color2Material;
};

}  // namespace kerflop
