/*
 * Draws random numbers from the source of the newest RandomScope, and supplies a seeded source
 * whose sequence depends on its state alone.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Lumenfall {
namespace {

std::vector<RandomSource*> g_sources;

RandomSource& Source() {
  if (g_sources.empty()) throw std::logic_error("A random number was drawn outside any RandomScope.");
  return *g_sources.back();
}

}  // namespace

// SplitMix64. Unlike the standard distributions, it gives the same numbers with every standard library.
uint64_t SeededRandom::Bits() {
  uint64_t z = m_state += 0x9e3779b97f4a7c15;
  z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
  z = (z ^ z >> 27) * 0x94d049bb133111eb;
  return z ^ z >> 31;
}

int SeededRandom::Integer(int from, int to) {
  // Subtracts in 64 bits, since the distance between two ints may not fit an int. An empty range
  // would divide by 0; Random::Range keeps those away.
  const auto span = static_cast<uint64_t>(int64_t{to} - from);
  return static_cast<int>(from + static_cast<int64_t>(Bits() % span));
}

float SeededRandom::Fraction() {
  // 23 bits fit a float exactly, so the largest value gives exactly 1.
  constexpr uint64_t kLargest = (1 << 23) - 1;
  return static_cast<float>(Bits() & kLargest) / kLargest;
}

RandomScope::RandomScope(RandomSource& source) : m_source(source) { g_sources.push_back(&source); }

// Searches from the newest end, so that a source in use twice loses its latest entry.
RandomScope::~RandomScope() { g_sources.erase(std::find(g_sources.rbegin(), g_sources.rend(), &m_source).base() - 1); }

// An empty range draws nothing and leaves the sequence where it was.
int Random::Range(int from, int to) { return from < to ? Source().Integer(from, to) : from; }

float Random::Range(float from, float to) { return from + (to - from) * Source().Fraction(); }

float Random::Value() { return Source().Fraction(); }

uint64_t Random::Bits() { return Source().Bits(); }

}  // namespace Lumenfall
