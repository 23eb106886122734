/*
 * Turns key notation into scripted keys, builds a Program on them and draws the approximation
 * header, so that a test can fill in points and options, run steps and read the screen back. The
 * steps share one Program and one set of run data, so each sees what the earlier ones left.
 */
#include "tests/approximation/approximation_fixture.h"

#include <gtest/gtest.h>

#include "approximation/approximation_screen.h"
#include "console/runtime_error.h"
#include "console/text/key_notation.h"
#include "tests/support/session.h"

namespace slau::testing {

ApproximationFixture::ApproximationFixture(std::string_view keys) : run_(CreateRunData()) {
  const auto parsed = ParseKeyNotation(keys);
  EXPECT_TRUE(parsed) << keys;
  // Keys that cannot be parsed have already failed the expectation; an empty script lets the
  // constructor finish without reading an empty result.
  keys_ = std::make_unique<ScriptedKeys>(headless_, parsed ? *parsed : std::vector<Text>{});
  program_ = std::make_unique<Program>(*keys_);
  program_->shell.MenuChoice = 2;
  DrawApproxHeader(program_->console, run_);
}

bool ApproximationFixture::Run(const std::function<void(Program&, ApproximationRunData&)>& step) {
  try {
    step(*program_, run_);
    return true;
  } catch (const ProcessEnd&) {
    // Only ProcessEnd is caught here; a RuntimeError passes on to the test, which may expect it.
    return false;
  }
}

bool ApproximationFixture::Run(
    const std::function<void(Console&, ApproximationWorkspace&, ApproximationRunData&)>& step) {
  return Run([&](Program& program, ApproximationRunData& run) {
    step(program.console, program.approximation, run);
  });
}

void ApproximationFixture::SetPoints(std::initializer_list<std::pair<float, float>> points) {
  int k = 0;
  for (const auto& [x, y] : points) {
    ++k;
    work().PointTable(k, 1) = x;
    work().PointTable(k, 2) = y;
  }
  // Rows count from 1, so the last k is also the number of points; an empty list gives 0.
  work().PointCount = static_cast<float>(k);
}

void ApproximationFixture::SetOptions(float order, float a0_zero, const char* deviation_kind) {
  work().PolynomialOrder = order;
  work().A0Zero = a0_zero;
  work().DeviationKind = deviation_kind;
}

std::string ApproximationFixture::Row(int row) const {
  return RowText(display(), row);
}

std::string ApproximationFixture::Row(int row, int column, int length) const {
  return RowText(display(), row, column, length);
}

std::uint8_t ApproximationFixture::Attribute(int row, int column) const {
  return AttributeAt(display(), row, column);
}

bool ApproximationFixture::RowHas(int row, int first, int last, std::uint8_t attribute) const {
  return RowHasAttribute(display(), row, first, last, attribute);
}

}  // namespace slau::testing
