#include "platform/launch/launch.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <optional>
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

// The answer to --help or --version, on standard output.
int AnswerHelpOrVersion(const CommandLine& line) {
  const std::string text = line.help ? messages::Help() : messages::Version();
  if (const int error_number = WriteAll(STDOUT_FILENO, text); error_number != 0) {
    Say(messages::CannotWriteHelp(error_number));
    return kStatusOutputFailed;
  }
  return kStatusNormal;
}

// The outputs that would destroy what the run reads or writes, or mix on standard output.
std::optional<std::string> RefusalOfOutputs(const CommandLine& line) {
  if (auto shared = FindSharedFile(FilesOfCommandLine(line))) return shared;
  if (ReportAndDumpMeet(line)) return messages::ReportAndDumpOnStandardOutput();
  return std::nullopt;
}

// The numbers of a file are typed first, before any scripted or real key.
bool GatherKeys(const CommandLine& line, KeyQueue& keys, std::string& error) {
  if (line.entry_file == EntryFile::kPoints && !AddPointsFileKeys(line.entry_path, keys, error)) {
    return false;
  }
  if (line.entry_file == EntryFile::kSystem && !AddSystemFileKeys(line.entry_path, keys, error)) {
    return false;
  }
  AddBatchKeys(line, keys);
  if (line.entry_path == "-") TakeKeyboardFromControllingTerminal();
  return ReadKeySources(line.keys, keys, error);
}

ConsoleChoice ChosenConsole(const CommandLine& line) {
  if (line.console != ConsoleChoice::kDefault) return line.console;
  return StandardInputIsConsole() ? ConsoleChoice::kTerminal : ConsoleChoice::kWindow;
}

// Each screen of a headless run goes to the dump and the picture the command line names; a
// failed write marks the run's outputs as failed.
std::unique_ptr<Platform> HeadlessConsole(const CommandLine& line, DumpOutput& dump,
                                          bool& output_failed) {
  return std::make_unique<HeadlessPlatform>(
      [&line, &dump, &output_failed](const Display& display) {
        bool written = true;
        std::string message;
        const bool dumped = !line.quiet_headless || !line.dump_path.empty();
        if (dumped && !dump.Write(DumpDisplay(display), message)) {
          Say(message);
          written = false;
        }
        if (!line.dump_png_path.empty() && !WriteDisplayPng(display, line.dump_png_path, message)) {
          Say(message);
          written = false;
        }
        if (!written) output_failed = true;
        return written;
      },
      [&dump] { dump.TakeBack(); });
}

// The realisation the run shows its screens on; nullptr and the reason when it cannot start.
std::unique_ptr<Platform> OpenConsole(const CommandLine& line, ConsoleChoice choice,
                                      DumpOutput& dump, bool& output_failed, std::string& error) {
  switch (choice) {
    case ConsoleChoice::kHeadless:
      return HeadlessConsole(line, dump, output_failed);
    case ConsoleChoice::kTerminal:
      return CreateConsolePlatform(error);
    case ConsoleChoice::kWindow:
    case ConsoleChoice::kDefault:
      break;
  }
  if (line.console == ConsoleChoice::kDefault && !HasGraphicalDisplay()) {
    error = messages::NoTerminalAndNoDisplay();
    return nullptr;
  }
  return OpenWindowPlatform(error);
}

// The layers over the console, from the bottom: the scripted keys, the key record, the results
// report, and what the caller wraps around them; top is the one the program sees.
struct PlatformLayers {
  std::unique_ptr<ScriptedKeys> scripted;
  std::unique_ptr<KeyRecorder> recorder;
  std::unique_ptr<ReportFile> report_file;
  std::unique_ptr<ResultsPlatform> results;
  std::unique_ptr<Platform> wrapper;
  Platform* top = nullptr;
};

PlatformLayers LayerPlatform(const CommandLine& line, ConsoleChoice choice, Platform& base,
                             KeyQueue keys, std::FILE* record_file, const LaunchHooks& hooks) {
  PlatformLayers layers;
  layers.scripted = std::make_unique<ScriptedKeys>(base, std::move(keys));
  layers.top = layers.scripted.get();
  if (record_file) {
    layers.recorder = std::make_unique<KeyRecorder>(*layers.scripted, record_file);
    layers.top = layers.recorder.get();
  }
  if (!line.report_path.empty()) {
    layers.report_file =
        std::make_unique<ReportFile>(line.report_path, ReportTimingOf(line, choice));
  }
  layers.results = std::make_unique<ResultsPlatform>(
      *layers.top, layers.report_file.get(), BatchEndOf(line, choice),
      [scripted = layers.scripted.get()] { scripted->DropScriptedKeys(); });
  layers.top = layers.results.get();
  if (hooks.wrap_platform) {
    layers.wrapper = hooks.wrap_platform(*layers.top);
    layers.top = layers.wrapper.get();
  }
  return layers;
}

// Runs the program on the layers; then, with the platform closed (the terminal restored), says
// what ended the run and what could not be written.
int RunProgramOn(const CommandLine& line, PlatformLayers& layers, const bool& output_failed) {
  auto program = std::make_unique<Program>(*layers.top);
  std::string report;
  const int status = RunProgram(*program, &report);
  if (!report.empty()) Say(messages::FatalReport(Utf8FromCp866(report)));
  bool failed = output_failed;
  if (layers.recorder && layers.recorder->error_number() != 0) {
    Say(messages::CannotWriteRecord(line.record_path, layers.recorder->error_number()));
    failed = true;
  }
  return StatusAfterResults(layers.report_file.get(), *layers.results,
                            failed ? kStatusOutputFailed : status);
}

}  // namespace

int Launch(int argc, char** argv, const LaunchHooks& hooks) {
  PrepareStandardStreams();
  std::set_terminate(EndOnUncaughtException);
  SetUpTranslation(LocaleDirectory());

  std::string error;
  const auto line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!line) return Refuse(error);
  if (line->help || line->version) return AnswerHelpOrVersion(*line);
  if (const auto refusal = RefusalOfOutputs(*line)) return Refuse(*refusal);
  InstallSignalHandlers();

  KeyQueue keys;
  if (!GatherKeys(*line, keys, error)) return Refuse(error);

  bool output_failed = false;
  DumpOutput dump(line->dump_path);
  const ConsoleChoice choice = ChosenConsole(*line);
  const std::unique_ptr<Platform> base = OpenConsole(*line, choice, dump, output_failed, error);
  if (!base) return Refuse(error);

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

  PlatformLayers layers = LayerPlatform(*line, choice, *base, std::move(keys), record_file, hooks);
  return RunProgramOn(*line, layers, output_failed);
}

}  // namespace slau
