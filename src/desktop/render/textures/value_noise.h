#pragma once
// Smooth pseudo-random noise for painting surfaces. It repeats every `period` cells, so a
// texture painted from it tiles without a seam; the same inputs always give the same value.

#include <cstdint>

#include <glm/glm.hpp>

namespace ih::desktop {

// A hash of integer cell coordinates and a seed, in 0..1.
float CellRandom(int x, int y, std::uint32_t seed);
// Value noise in 0..1 at p (in cells), repeating every `period` cells in both directions.
float ValueNoise(glm::vec2 p, int period, std::uint32_t seed);
// Several octaves of ValueNoise, each twice as fine and half as strong; in 0..1.
float FractalNoise(glm::vec2 p, int period, int octaves, std::uint32_t seed);

}  // namespace ih::desktop
