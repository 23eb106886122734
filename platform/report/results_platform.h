#pragma once
// Takes the results the program reaches: each goes to the report as one line; a run of the
// batch form (--fit, --solve) ends at its result, or at the dialogue's refusal of its answers.

#include <functional>
#include <string>

#include "platform/common/forwarding_platform.h"

namespace slau {

class ReportFile;

enum class BatchEnd {
  kNone,      // no batch form: the session runs as the keys go
  kAtResult,  // the run ends at the first key after the result or the refusal
  kToUser,    // the session goes on from the results screen; a refusal leaves the dialogue to
              // the user, without the scripted keys that were to answer it
};

class ResultsPlatform : public ForwardingPlatform {
 public:
  // report may be null. drop_scripted_keys drops the keys not yet delivered.
  ResultsPlatform(Platform& inner, ReportFile* report, BatchEnd batch,
                  std::function<void()> drop_scripted_keys)
      : ForwardingPlatform(inner),
        report_(report),
        batch_(batch),
        drop_scripted_keys_(std::move(drop_scripted_keys)) {}

  Text NextKey() override;
  FileError RunProgramFile(const std::string& path) override;
  void ResultReached(const SystemResult& result) override;
  void ResultReached(const FitResult& result) override;
  void AnswersRefused(std::string_view message) override;

  // The message of a refusal that no result followed (code page 866); empty when none.
  const std::string& refusal() const { return refusal_; }

 private:
  void Reached();

  ReportFile* report_;
  BatchEnd batch_;
  std::function<void()> drop_scripted_keys_;
  std::string refusal_;
  bool ended_ = false;
};

}  // namespace slau
