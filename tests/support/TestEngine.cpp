/*
 * Gives tests a folder of their own, scripted draws, and frames of fixed length on a manual clock.
 */
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Lumenfall {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / "lumenfall-XXXXXX") {
  // mkdtemp writes the unique name over the X's, in m_path itself.
  if (!mkdtemp(m_path.data())) throw std::runtime_error("Cannot make " + m_path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::Write(const std::string& relativePath, const std::string& content) const {
  const auto path = std::filesystem::path(m_path) / relativePath;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << content;
}

int ScriptedRandom::Integer(int from, int to) {
  if (integers.empty()) return SeededRandom::Integer(from, to);
  const int value = integers.front();
  integers.pop_front();
  // The upper bound is exclusive; a value outside fails the test but is still returned.
  EXPECT_TRUE(value >= from && value < to) << "scripted " << value << " for a draw in [" << from << ", " << to << ")";
  return value;
}

float ScriptedRandom::Fraction() {
  if (fractions.empty()) return SeededRandom::Fraction();
  const float value = fractions.front();
  fractions.pop_front();
  return value;
}

void TestEngine::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves first, so the step already sees the new time.
    clock.Advance(kFrame);
    engine.Step(kFrame);
  }
}

void TestEngine::Advance(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

}  // namespace Lumenfall
