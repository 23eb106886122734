#pragma once
// Every text the command line shows the user: the help, the version, the one-line messages of
// refusals and failures and the terminal's size notice, gathered in one place and translated
// together (po/). Each is in the character set of the user's locale.
// A name or text that came from outside goes through Printable first: a message never carries
// control characters or bytes that are not UTF-8.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/text/key_notation.h"

namespace slau::messages {

std::string Help();
std::string Version();

// The text as it may be shown: printable UTF-8 kept, every other byte as \xHH.
std::string Printable(std::string_view text);
// The one line of a message on standard error: "slau: " and the message.
std::string Line(std::string_view message);

// The command line.
std::string UnknownOption(std::string_view option);
std::string AmbiguousOption(std::string_view option, std::string_view candidates);
std::string UnexpectedArgument(std::string_view argument);
std::string OptionNeedsValue(std::string_view option);
std::string OptionTakesNoValue(std::string_view option);
std::string OptionNeedsFileName(std::string_view option);
std::string OneConsoleOnly();
std::string DumpNeedsHeadless();
std::string OnePointsOrSystemFile();
std::string OptionNeedsOption(std::string_view option, std::string_view needed);
std::string FitOrderNotANumber(std::string_view text);
std::string StandardInputForOneSource();
std::string NoTerminalAndNoDisplay();

// Key sources: a --keys text, a key file, standard input.
std::string KeysOption();
std::string KeyFile(std::string_view path);
std::string CannotReadKeyFile(std::string_view path, int error_number);
std::string TooManyKeys(std::string_view source, std::size_t limit);
std::string BadKeyNotation(std::string_view source, const KeyNotationError& error);

// The files of --points and --system: where a fault is, then what it is.
std::string PointsFile(std::string_view path);
std::string SystemFile(std::string_view path);
std::string CannotReadDataFile(std::string_view source, int error_number);
std::string DataFileLine(std::string_view source, long line, std::string_view reason);
std::string DataFileWhole(std::string_view source, std::string_view reason);
std::string LineTooLong(std::size_t limit);
std::string NotANumber(std::string_view text);
std::string EmptyField(std::size_t field);
std::string BeyondSingleRange(std::string_view text);
std::string BelowSingleRange(std::string_view text);
// field: which field the number would be typed into, as PointXField or SystemCellField give it.
std::string TooLongForField(std::string_view text, std::string_view keys, long field_width,
                            std::string_view field);
std::string PointXField(long point);
std::string PointYField(long point);
std::string SystemCellField(long equation, long column);
std::string PointNumbers(std::size_t found);
std::string TooManyPoints(long most_points);
std::string NoPoints();
std::string EquationTooShort(std::size_t found);
std::string TooManyUnknowns(std::size_t found, long most_equations);
std::string EquationNumbers(std::size_t found, std::size_t expected, long first_line);
std::string TooManyEquations(std::size_t order);
std::string TooFewEquations(std::size_t found, std::size_t order);
std::string NoEquations();

// The picture key.
std::string PictureSaved(std::string_view path);
std::string PictureNotSaved(int error_number);

// Outputs that could not be written completely.
std::string StandardOutput();
std::string CannotWriteHelp(int error_number);
std::string CannotWriteDump(std::string_view target, int error_number);
// error_number 0: the encoder failed without a system error.
std::string CannotWritePicture(std::string_view path, int error_number);
std::string CannotWriteRecord(std::string_view path, int error_number);
// Two options of the command line name one file, which an output of the run would destroy.
std::string OneFileTwice(std::string_view option, std::string_view path,
                         std::string_view other_option, std::string_view other_path);
// --report=- and the headless program's screens would both go to standard output.
std::string ReportAndDumpOnStandardOutput();
std::string CannotWriteReport(std::string_view path, int error_number);
// The message with which the options dialogue refused the answers of --fit, as the screen shows
// it (without its blanks).
std::string AnswersRefused(std::string_view message_utf8);

// Why the terminal cannot be the console.
std::string NotATerminal();
std::string NoTerminalType();
std::string TerminalModesUnreadable();
// A Windows console that knows no virtual-terminal sequences (before Windows 10).
std::string ConsoleWithoutSequences();
std::string UnknownTerminalType(std::string_view term);
std::string TerminalCannotPlaceCursor(std::string_view term);
std::string LocaleNotInstalled(std::string_view locale);
std::string LocaleNotSupported(std::string_view locale, std::string_view charset);
std::string LocaleCannotShowRussian(std::string_view locale, std::string_view charset);
// The notice of a terminal smaller than the screen, as characters: it is drawn on the terminal.
std::u32string TerminalTooSmall(std::u32string_view needed_size);

// Why the window cannot be the console.
std::string WindowNotBuiltIn();
std::string WindowModuleNotLoaded(std::string_view reason);
std::string WindowModuleOfAnotherBuild(std::string_view path);
// display: the X display named by the environment, or empty.
std::string WindowCannotOpen(std::string_view reason, std::string_view display);

// How the run ended.
std::string FatalReport(std::string_view report_utf8);
std::string InternalError(std::string_view what);
std::string OutOfMemory();

}  // namespace slau::messages
