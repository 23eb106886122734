#include "platform/launch/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "console/dump/display_dump.h"
#include "console/exit_status.h"
#include "console/text/cp866.h"
#include "platform/entry/batch_answers.h"
#include "platform/entry/entry_files.h"
#include "platform/files/posix_files.h"
#include "platform/headless/dump_output.h"
#include "platform/headless/headless_platform.h"
#include "platform/keys/key_recorder.h"
#include "platform/keys/scripted_keys.h"
#include "platform/launch/command_line.h"
#include "platform/launch/key_sources.h"
#include "platform/launch/launch_system.h"
#include "platform/launch/program_files.h"
#include "platform/launch/run_files.h"
#include "platform/launch/window_loader.h"
#include "platform/messages/messages.h"
#include "platform/messages/translation.h"
#include "platform/png/png_dump.h"
#include "platform/report/report_file.h"
#include "platform/report/results_platform.h"
#include "shell/program.h"
#include "shell/run_program.h"

namespace slau {
namespace {

// One line on standard error; nothing more can be done when that fails.
void Say(std::string_view message) {
  WriteAll(STDERR_FILENO, messages::Line(message));
}

int Refuse(std::string_view message) {
  Say(message);
  return kStatusRefused;
}

// An exception that nothing caught: the terminal first, then one line that says what it was,
// then the abort that such an end always was (its status and core dump).
[[noreturn]] void EndOnUncaughtException() {
  RestoreConsoleNow();
  try {
    std::string message = messages::InternalError("std::terminate without an exception");
    try {
      if (const std::exception_ptr exception = std::current_exception()) {
        std::rethrow_exception(exception);
      }
    } catch (const std::bad_alloc&) {
      message = messages::OutOfMemory();
    } catch (const std::exception& exception) {
      message = messages::InternalError(exception.what());
    } catch (...) {
      message = messages::InternalError("an exception of an unknown type");
    }
    Say(message);
  } catch (...) {
    // No memory left even for the message: the abort still says what happened.
  }
  std::abort();
}

// Both would write to standard output, where the lines of the two would mix.
bool ReportAndDumpMeet(const CommandLine& line) {
  return line.report_path == "-" && line.console == ConsoleChoice::kHeadless &&
         !line.quiet_headless && line.dump_path.empty();
}

// The answers of the batch form, typed after the file's numbers and before any other key.
void AddBatchKeys(const CommandLine& line, KeyQueue& keys) {
  if (line.fit_order) AddFitAnswerKeys(*line.fit_order, line.a0_zero, line.relative, keys);
  if (line.solve) AddSolveAnswerKeys(keys);
}

BatchEnd BatchEndOf(const CommandLine& line, ConsoleChoice choice) {
  if (!line.fit_order && !line.solve) return BatchEnd::kNone;
  return choice == ConsoleChoice::kHeadless ? BatchEnd::kAtResult : BatchEnd::kToUser;
}

// A headless run has nobody watching the report as it grows; in the terminal, standard output
// is the screen until the terminal is restored.
ReportTiming ReportTimingOf(const CommandLine& line, ConsoleChoice choice) {
  if (choice == ConsoleChoice::kHeadless) return ReportTiming::kInBlocks;
  if (choice == ConsoleChoice::kTerminal && line.report_path == "-") return ReportTiming::kAtEnd;
  return ReportTiming::kEachLine;
}

// After the run: a report that could not be written, a refusal that ended the batch form.
int StatusAfterResults(ReportFile* report, const ResultsPlatform& results, int status) {
  if (report) {
    report->Finish();
    if (report->error_number() != 0) {
      Say(messages::CannotWriteReport(report->path(), report->error_number()));
      status = kStatusOutputFailed;
    }
  }
  if (!results.refusal().empty()) {
    Say(messages::AnswersRefused(Utf8FromCp866(results.refusal())));
    if (status == kStatusNormal) status = kStatusAnswersRefused;
  }
  return status;
}

}  // namespace

int Launch(int argc, char** argv, const LaunchHooks& hooks) {
  PrepareStandardStreams();
  std::set_terminate(EndOnUncaughtException);
  SetUpTranslation(LocaleDirectory());

  std::string error;
  const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) return Refuse(error);
  if (line->help || line->version) {
    const std::string text = line->help ? messages::Help() : messages::Version();
    if (const int error_number = WriteAll(STDOUT_FILENO, text); error_number != 0) {
      Say(messages::CannotWriteHelp(error_number));
      return kStatusOutputFailed;
    }
    return kStatusNormal;
  }

  if (const auto shared = FindSharedFile(FilesOfCommandLine(*line))) return Refuse(*shared);
  if (ReportAndDumpMeet(*line)) return Refuse(messages::ReportAndDumpOnStandardOutput());
  InstallSignalHandlers();

  // The numbers of a file are typed first, before any scripted or real key.
  KeyQueue keys;
  if (line->entry_file == EntryFile::kPoints && !AddPointsFileKeys(line->entry_path, keys, error)) {
    return Refuse(error);
  }
  if (line->entry_file == EntryFile::kSystem && !AddSystemFileKeys(line->entry_path, keys, error)) {
    return Refuse(error);
  }
  AddBatchKeys(*line, keys);
  if (line->entry_path == "-") TakeKeyboardFromControllingTerminal();
  if (!ReadKeySources(line->keys, keys, error)) return Refuse(error);

  bool output_failed = false;
  DumpOutput dump(line->dump_path);
  std::unique_ptr<Platform> base;
  ConsoleChoice choice = line->console;
  if (choice == ConsoleChoice::kDefault) {
    choice = StandardInputIsConsole() ? ConsoleChoice::kTerminal : ConsoleChoice::kWindow;
  }
  switch (choice) {
    case ConsoleChoice::kHeadless:
      base = std::make_unique<HeadlessPlatform>(
          [&, png_path = line->dump_png_path](const Display& display) {
            bool written = true;
            std::string message;
            const bool dumped = !line->quiet_headless || !line->dump_path.empty();
            if (dumped && !dump.Write(DumpDisplay(display), message)) {
              Say(message);
              written = false;
            }
            if (!png_path.empty() && !WriteDisplayPng(display, png_path, message)) {
              Say(message);
              written = false;
            }
            if (!written) output_failed = true;
            return written;
          },
          [&] { dump.TakeBack(); });
      break;
    case ConsoleChoice::kTerminal:
      base = CreateConsolePlatform(error);
      if (!base) return Refuse(error);
      break;
    case ConsoleChoice::kWindow:
    case ConsoleChoice::kDefault:
      if (line->console == ConsoleChoice::kDefault && !HasGraphicalDisplay()) {
        return Refuse(messages::NoTerminalAndNoDisplay());
      }
      base = OpenWindowPlatform(error);
      if (!base) return Refuse(error);
      break;
  }

  // Opened once the console has started, so that a refused start leaves the file as it was, and
  // before anything is drawn, so that a bad path ends the run with the screen untouched.
  std::FILE* record_file = nullptr;
  if (!line->record_path.empty()) {
    record_file = OpenRecordFile(line->record_path);
    if (!record_file) {
      const int error_number = errno;
      base->Close();
      Say(messages::CannotWriteRecord(line->record_path, error_number));
      return kStatusOutputFailed;
    }
  }

  ScriptedKeys scripted(*base, std::move(keys));
  Platform* platform = &scripted;
  std::unique_ptr<KeyRecorder> recorder;
  if (record_file) {
    recorder = std::make_unique<KeyRecorder>(scripted, record_file);
    platform = recorder.get();
  }
  std::unique_ptr<ReportFile> report_file;
  if (!line->report_path.empty()) {
    report_file = std::make_unique<ReportFile>(line->report_path, ReportTimingOf(*line, choice));
  }
  ResultsPlatform results(*platform, report_file.get(), BatchEndOf(*line, choice),
                          [&scripted] { scripted.DropScriptedKeys(); });
  platform = &results;
  std::unique_ptr<Platform> wrapper;
  if (hooks.wrap_platform) {
    wrapper = hooks.wrap_platform(*platform);
    platform = wrapper.get();
  }

  auto program = std::make_unique<Program>(*platform);
  std::string report;
  const int status = RunProgram(*program, &report);
  // The platform is closed now (the terminal restored): what ended the run can be read.
  if (!report.empty()) Say(messages::FatalReport(Utf8FromCp866(report)));
  if (recorder && recorder->error_number() != 0) {
    Say(messages::CannotWriteRecord(line->record_path, recorder->error_number()));
    output_failed = true;
  }
  return StatusAfterResults(report_file.get(), results,
                            output_failed ? kStatusOutputFailed : status);
}

}  // namespace slau
