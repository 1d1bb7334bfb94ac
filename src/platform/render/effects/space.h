#pragma once

#include <array>

namespace kerflop {

/// What an effect's coordinates are measured from. What is in local space moves with its node.
enum class Space { World, Local };

constexpr auto EnumNames(Space) { return std::array{"World", "Local"}; }

}  // namespace kerflop
