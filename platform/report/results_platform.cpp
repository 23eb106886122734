#include "platform/report/results_platform.h"

#include "console/exit_status.h"
#include "console/runtime_error.h"
#include "platform/report/report_file.h"
#include "platform/report/result_report.h"

namespace slau {

Text ResultsPlatform::NextKey() {
  if (ended_) throw ProcessEnd{kStatusNormal};
  return inner_.NextKey();
}

FileError ResultsPlatform::RunProgramFile(const std::string& path) {
  // The program that takes over would never hear of lines still held back.
  // An output that failed wins over the status of the program that would take over.
  if (report_) {
    report_->Finish();
    if (report_->error_number() != 0) throw ProcessEnd{kStatusOutputFailed};
  }
  return inner_.RunProgramFile(path);
}

void ResultsPlatform::ResultReached(const SystemResult& result) {
  if (report_) report_->Append(ReportLine(result));
  Reached();
}

void ResultsPlatform::ResultReached(const FitResult& result) {
  if (report_) report_->Append(ReportLine(result));
  Reached();
}

void ResultsPlatform::Reached() {
  refusal_.clear();
  if (batch_ == BatchEnd::kAtResult) ended_ = true;
}

void ResultsPlatform::AnswersRefused(std::string_view message) {
  if (batch_ == BatchEnd::kNone) return;
  refusal_ = message;
  if (batch_ == BatchEnd::kAtResult) {
    ended_ = true;
  } else if (drop_scripted_keys_) {
    drop_scripted_keys_();
    batch_ = BatchEnd::kNone;
  }
}

}  // namespace slau
