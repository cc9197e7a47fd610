#include "windowmodel/ProgressScale.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quelvar {
namespace {

constexpr std::size_t kIntMax = INT_MAX;

// Maxima the bar shows one to one and maxima it must scale down.
const std::vector<std::size_t> kMaxima = {
    1'000'000, kIntMax, kIntMax + 1, 5'000'000'000, SIZE_MAX,
};

// The positions shown over a run reported in 100'000 even parts (a few
// dozen characters apart on a text of a million) and at its end.
std::vector<int> ShownOverARun(TProgressScale& scale, std::size_t max) {
  constexpr std::size_t kReports = 100'000;
  std::vector<int> shown;
  for (std::size_t i = 0; i < kReports; ++i)
    if (const auto bar = scale.Move(max / kReports * i)) shown.push_back(*bar);
  if (const auto bar = scale.Move(max)) shown.push_back(*bar);
  return shown;
}

TEST(ProgressScale, BarMaxFitsInIntAndKeepsItsResolution) {
  for (const std::size_t max : kMaxima) {
    SCOPED_TRACE(max);
    const int barMax = TProgressScale(max).BarMax();
    if (max <= kIntMax)
      EXPECT_EQ(std::size_t(barMax), max);
    else
      EXPECT_GT(barMax, INT_MAX / 2);
  }
  EXPECT_EQ(TProgressScale(0).BarMax(), 0);
}

TEST(ProgressScale, ARunMovesInCoarseStepsFromZeroToAFullBar) {
  for (const std::size_t max : kMaxima) {
    SCOPED_TRACE(max);
    TProgressScale scale(max);
    const std::vector<int> shown = ShownOverARun(scale, max);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), scale.BarMax());
    // Coarse, yet still a bar that moves.
    EXPECT_LE(shown.size(), TProgressScale::kVisibleSteps + 2);
    EXPECT_GE(shown.size(), TProgressScale::kVisibleSteps * 9 / 10);
    for (std::size_t i = 1; i < shown.size(); ++i) {
      EXPECT_GT(shown[i], shown[i - 1]);
      EXPECT_LE(shown[i], scale.BarMax());
    }
  }
}

TEST(ProgressScale, TheEndFillsTheBarAfterAMoveTooSmallToShow) {
  for (const std::size_t max : kMaxima) {
    SCOPED_TRACE(max);
    TProgressScale scale(max);
    ASSERT_TRUE(scale.Move(max - 1));
    EXPECT_EQ(scale.Move(max), scale.BarMax());
    EXPECT_FALSE(scale.Move(max));
  }
}

TEST(ProgressScale, ZeroAlwaysShows) {
  for (const std::size_t max : kMaxima) {
    SCOPED_TRACE(max);
    TProgressScale scale(max);
    EXPECT_EQ(scale.Move(0), 0);
    EXPECT_EQ(scale.Move(0), 0);
    EXPECT_FALSE(scale.Move(1));
    ASSERT_TRUE(scale.Move(max));
    EXPECT_EQ(scale.Move(0), 0);
  }
  EXPECT_EQ(TProgressScale(0).Move(0), 0);
}

}  // namespace
}  // namespace quelvar
