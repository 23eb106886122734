#pragma once
// What a solve or a fit reached, as plain numbers: the singles that the screen shows, handed to
// the platform so that an edition can keep them (a report file) without reading the screen.

#include <array>
#include <optional>
#include <vector>

namespace slau {

struct SystemResult {
  long order = 0;
  std::vector<std::vector<float>> matrix;   // N rows of N + 1 numbers, as entered
  std::optional<std::vector<float>> roots;  // none when the system has no solution
};

// The five deviation figures, in the order of their slots in the figures of a fit.
enum DeviationFigure { kMaxAbsolute, kRssAbsolute, kRssRelative, kMeanAbsolute, kMeanRelative };

struct FitResult {
  std::vector<std::array<float, 2>> points;  // X, Y as the fit took them
  std::vector<float> fitted;                 // the fitted value at each point
  float order = 0;                           // as typed
  bool a0_zero = false;
  bool relative = false;
  // A0 .. AM, A0 = 0 when declared zero; none when the normal equations had no solution.
  std::optional<std::vector<float>> coefficients;
  // Indexed by DeviationFigure; none where the screen shows " -".
  std::array<std::optional<float>, 5> deviations;
};

}  // namespace slau
