#pragma once

#include <cstdint>

namespace Lumenfall {

// Where every random number of a game comes from, so that a seed replays it and a test can script it.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform in [from, to); only called with from < to.
  virtual int Integer(int from, int to) = 0;
  // Uniform in [0, 1], both ends possible.
  virtual float Fraction() = 0;
  virtual uint64_t Bits() = 0;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(uint64_t seed) : m_state(seed) {}

  int Integer(int from, int to) override;
  float Fraction() override;
  uint64_t Bits() override;

 private:
  uint64_t m_state;
};

// While one lives, the functions of Random draw from its source. The newest one counts.
class RandomScope {
 public:
  explicit RandomScope(RandomSource& source);
  RandomScope(const RandomScope&) = delete;
  RandomScope& operator=(const RandomScope&) = delete;
  ~RandomScope();

 private:
  RandomSource& m_source;
};

namespace Random {

// In [from, to), or `from` when the range is empty.
int Range(int from, int to);
// In [from, to], both ends possible.
float Range(float from, float to);
// In [0, 1].
float Value();
uint64_t Bits();

}  // namespace Random
}  // namespace Lumenfall
