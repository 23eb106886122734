#pragma once
// One approximation screen on the headless console: a Program with the approximation running
// (MenuChoice 2), its header drawn, and scripted keys for the steps a test calls.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "approximation/run_data.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/scripted_keys.h"
#include "shell/program.h"

namespace slau::testing {

// Attributes of the approximation screens (bit 7 blink, background, foreground).
inline constexpr std::uint8_t kBlackOnCyan = 0x30;
inline constexpr std::uint8_t kBlueOnCyan = 0x31;
inline constexpr std::uint8_t kRedOnCyan = 0x34;
inline constexpr std::uint8_t kBrownOnCyan = 0x36;
inline constexpr std::uint8_t kBlinkingMagentaOnCyan = 0xB5;
inline constexpr std::uint8_t kBlueOnGrey = 0x71;
inline constexpr std::uint8_t kRedOnGrey = 0x74;
inline constexpr std::uint8_t kBlackOnGreen = 0x20;
inline constexpr std::uint8_t kMagentaOnGreen = 0x25;
inline constexpr std::uint8_t kWhiteOnGreen = 0x2F;
inline constexpr std::uint8_t kWhiteOnRed = 0x4F;
inline constexpr std::uint8_t kWhiteOnMagenta = 0x5F;

class ApproximationFixture {
 public:
  explicit ApproximationFixture(std::string_view keys = "");

  // Runs one step; true when it returned, false when the keys ran out inside it.
  bool Run(const std::function<void(Program&, ApproximationRunData&)>& step);
  // A step that takes the console, the approximation workspace and the per-run data.
  bool Run(
      const std::function<void(Console&, ApproximationWorkspace&, ApproximationRunData&)>& step);

  void SetPoints(std::initializer_list<std::pair<float, float>> points);
  void SetOptions(float order, float a0_zero, const char* deviation_kind);

  std::string Row(int row) const;
  std::string Row(int row, int column, int length) const;
  std::uint8_t Attribute(int row, int column) const;
  bool RowHas(int row, int first, int last, std::uint8_t attribute) const;
  const Display& display() const { return program_->console.display(); }

  Program& program() { return *program_; }
  ApproximationWorkspace& work() { return program_->approximation; }
  ApproximationRunData& run() { return run_; }

 private:
  HeadlessPlatform headless_;
  std::unique_ptr<ScriptedKeys> keys_;
  std::unique_ptr<Program> program_;
  ApproximationRunData run_;
};

}  // namespace slau::testing
