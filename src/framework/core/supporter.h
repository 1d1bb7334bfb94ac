#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace kerflop {
class Camera;
}

namespace kerflop::inline Lumenkit {

/// Small helpers that belong nowhere else.
class Supporter {
 public:
  /// For `alterMember`: leaves the component as it is.
  static constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

  struct Ray {
    Vec3 origin;
    Vec3 direction;
  };

  // Angles and vectors

  /// The rotation, in 90..450, that turns a node's up axis along `direction`; `fallback` when that is too short.
  static float ZRotate(Vec3 direction, float fallback = 0);
  static float ZRotate(Vec2 direction, float fallback = 0) { return ZRotate(Vec3(direction, 0), fallback); }

  static Vec2 alterMember(Vec2 v, float x = kKeep, float y = kKeep);
  static Vec3 alterMember(Vec3 v, float x = kKeep, float y = kKeep, float z = kKeep);
  static Color alterMember(Color c, float r = kKeep, float g = kKeep, float b = kKeep, float a = kKeep);

  static constexpr float DegtoRad(float d) { return Radians(d); }
  static constexpr float RadtoDeg(float r) { return Degrees(r); }
  static constexpr int Sign(float x) { return (x > 0) - (x < 0); }
  static Vec3 GetUnitVector(Vec3 x) { return Normalized(x); }
  static float DistanceBetweenPointAndRay(Vec3 p, const Ray& r);

  // Chance

  static bool RandomBool(float trueProbability = 0.5f) { return Random::Range(0.0f, 1.0f) < trueProbability; }
  static std::string RandomString(int length, bool uppercase = true, bool lowercase = true, bool digit = true,
                                  bool space = true, bool underscore = true);

  /// Any one element; a default one when there are none.
  template <class Sequence>
  static auto RandomSet(const Sequence& par) -> typename Sequence::value_type {
    if (par.empty()) return {};
    return par[Random::Range(0, static_cast<int>(par.size()))];
  }

  // Text

  /// Empty, or nothing but white space.
  static bool IsStrNull(std::string_view str);

  static constexpr bool IsUpperCase(char c) { return c >= 'A' && c <= 'Z'; }
  static constexpr bool IsLowerCase(char c) { return c >= 'a' && c <= 'z'; }
  static constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr bool IsAlpha(char c) { return IsUpperCase(c) || IsLowerCase(c); }
  static bool ContainsUpperCase(std::string_view s) { return std::ranges::any_of(s, IsUpperCase); }
  static bool ContainsLowerCase(std::string_view s) { return std::ranges::any_of(s, IsLowerCase); }
  static bool ContainsDigit(std::string_view s) { return std::ranges::any_of(s, IsDigit); }
  static bool ContainsSpace(std::string_view s) { return s.find(' ') != std::string_view::npos; }
  static bool ContainsUnderscore(std::string_view s) { return s.find('_') != std::string_view::npos; }

  /// "1 0.5 0 1"
  static std::string ColorToString(Color c);
  static Color StringToColor(std::string_view x, Color fallbacks);

  // Time and screen. Those that use the main camera throw when there is none.

  static std::int64_t GetCurrentUTCTimeInSeconds();

  /// As it was when first asked for.
  static float screenAspect();
  static float pxDiagonal();
  static float orthoWidth() { return GetCameraOrthographicSize().x; }
  static float orthoHeight() { return GetCameraOrthographicSize().y; }

  /// The visible width and height in world units.
  static Vec2 GetCameraOrthographicSize();
  static Vec2 GetCameraOrthographicSize(const Camera& camera);

  /// Bottom left, bottom right, top left, top right.
  static std::array<Vec3, 4> GetScreenBoundsInWorldUnit(float distance);
  static std::array<Vec3, 4> GetScreenBoundsInWorldUnit(float distance, const Camera& camera);

  /// The screen in the units of a canvas that matches the reference's width (0), its height (1), or a blend.
  static Vec2 GetCanvasReferencedSize(float referenceWidth, float referenceHeight, float match);
  static bool HasANotch();

  // Bits, counted from the least significant, modulo 32

  static constexpr bool GetBit(int mask, int rightMostIndex) { return (mask & Bit(rightMostIndex)) != 0; }
  static constexpr int SetBit(int mask, int rightMostIndex) { return mask | Bit(rightMostIndex); }
  static constexpr int UnsetBit(int mask, int rightMostIndex) { return mask & ~Bit(rightMostIndex); }
  static constexpr int ToggleBit(int mask, int rightMostIndex) { return mask ^ Bit(rightMostIndex); }

  // Components

  template <class T>
  static Ref<T> GetComponentDerivingFrom(const Ref<Node>& sceneObject) {
    if (sceneObject) return sceneObject->Get<T>();
    LogMissing("Get Component Deriving from " + TypeName(typeid(T)) + " in null");
    return {};
  }

  template <class T>
  static Ref<T> ConvertComponentTo(const Ref<Component>& component) {
    if (!component) LogMissing("Convert component null to type " + TypeName(typeid(T)));
    return dynamic_cast<T*>(component.Get());
  }

 private:
  static constexpr int Bit(int index) { return 1 << (index & 31); }
  static void LogMissing(std::string_view attempt);
};

}  // namespace kerflop::inline Lumenkit
