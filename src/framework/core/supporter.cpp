#include "framework/core/supporter.h"

#include <vector>

#include "framework/core/contemplator.h"
#include "framework/core/parsing.h"
#include "platform/core/clock.h"
#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"

namespace kerflop::inline Lumenkit {
namespace {

float Altered(float old, float value) { return std::isnan(value) ? old : value; }

struct FirstAspect {
  float value = Screen::Aspect();
};

}  // namespace

float Supporter::ZRotate(Vec3 direction, float fallback) {
  const Vec3 unit = Normalized(direction);
  if (unit == Vec3()) return fallback;
  const float fromRight = Degrees(std::acos(std::clamp(unit.x, -1.0f, 1.0f)));
  return unit.y > 0 ? 270 + fromRight : 270 - fromRight;
}

Vec2 Supporter::alterMember(Vec2 v, float x, float y) { return {Altered(v.x, x), Altered(v.y, y)}; }

Vec3 Supporter::alterMember(Vec3 v, float x, float y, float z) { return {alterMember(Vec2(v), x, y), Altered(v.z, z)}; }

Color Supporter::alterMember(Color c, float r, float g, float b, float a) {
  return {Altered(c.r, r), Altered(c.g, g), Altered(c.b, b), Altered(c.a, a)};
}

float Supporter::DistanceBetweenPointAndRay(Vec3 p, const Ray& r) {
  return glm::length(glm::cross(Normalized(r.direction), p - r.origin));
}

std::string Supporter::RandomString(int length, bool uppercase, bool lowercase, bool digit, bool space,
                                    bool underscore) {
  std::string pool;
  if (uppercase) pool += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (lowercase) pool += "abcdefghijklmnopqrstuvwxyz";
  if (digit) pool += "0123456789";
  if (space) pool += ' ';
  if (underscore) pool += '_';

  std::string text;
  for (int i = 0; i < length && !pool.empty(); ++i) text += RandomSet(pool);
  return text;
}

bool Supporter::IsStrNull(std::string_view str) { return Trimmed(str).empty(); }

std::string Supporter::ColorToString(Color c) {
  return fmt::format("{} {} {} {}", FormatFloat(c.r), FormatFloat(c.g), FormatFloat(c.b), FormatFloat(c.a));
}

Color Supporter::StringToColor(std::string_view x, Color fallbacks) {
  std::vector<std::optional<float>> pieces;
  for (std::size_t begin = 0; begin <= x.size();) {
    const std::size_t end = std::min(x.find(' ', begin), x.size());
    pieces.push_back(ParseFloat(x.substr(begin, end - begin)));
    begin = end + 1;
  }
  if (pieces.size() == 4 && pieces[0] && pieces[1] && pieces[2] && pieces[3]) {
    return {*pieces[0], *pieces[1], *pieces[2], *pieces[3]};
  }
  Contemplator::W(fmt::format("Cannot convert {} to color. Returning fallbacks", x));
  return fallbacks;
}

std::int64_t Supporter::GetCurrentUTCTimeInSeconds() { return Time::UtcSeconds(); }
float Supporter::screenAspect() { return Launch::State<FirstAspect>().value; }
float Supporter::pxDiagonal() { return Length(Screen::Size()); }

Vec2 Supporter::GetCameraOrthographicSize() { return GetCameraOrthographicSize(*Camera::Main()); }

Vec2 Supporter::GetCameraOrthographicSize(const Camera& camera) {
  return Vec2(Screen::Aspect(), 1) * (2 * camera.orthographicSize);
}

std::array<Vec3, 4> Supporter::GetScreenBoundsInWorldUnit(float distance) {
  return GetScreenBoundsInWorldUnit(distance, *Camera::Main());
}

std::array<Vec3, 4> Supporter::GetScreenBoundsInWorldUnit(float distance, const Camera& camera) {
  const auto [min, max] = camera.View();
  const float z = camera.GetNode().Position3().z + distance;
  return {{{min.x, min.y, z}, {max.x, min.y, z}, {min.x, max.y, z}, {max.x, max.y, z}}};
}

Vec2 Supporter::GetCanvasReferencedSize(float referenceWidth, float referenceHeight, float match) {
  const float byWidth = std::log10(Screen::Width() / referenceWidth);
  const float byHeight = std::log10(Screen::Height() / referenceHeight);
  return Screen::Size() / std::pow(10.0f, Lerp(byWidth, byHeight, Clamp01(match)));
}

bool Supporter::HasANotch() { return Screen::SafeArea().Size().y < Screen::Height(); }

void Supporter::LogMissing(std::string_view attempt) {
  Contemplator::I(fmt::format("Exception the object is missing. Supporter: {}", attempt));
}

}  // namespace kerflop::inline Lumenkit
