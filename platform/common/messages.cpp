/*
 * Builds the program's command-line texts, so that their wording and escaping are kept in one
 * place. The functions only return strings; printing is left to the caller. Longer messages are
 * put together from smaller ones: a source name such as the result of KeyFile or PointsFile is
 * made first and handed to the function that states the problem, and Line adds the program prefix
 * and the newline. Text from outside is escaped by Printable where it enters a message, while
 * parameters that hold finished wording are inserted as they are.
 */
#include "platform/common/messages.h"

#include <cstdio>
#include <cstring>

#include "console/cp866.h"

namespace slau::messages {
namespace {

std::string Reason(int error_number) {
  // The number must be saved right after the failing call, since later library calls may change
  // errno.
  return std::strerror(error_number);
}

// Takes an unsigned char because a negative char would be widened with its sign and print as more
// than two digits.
std::string Hex(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

std::string CodePoint(char32_t code_point) {
  // Room enough even for eight hex digits: "U+", the digits and the terminator take 11 characters.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code_point));
  return buffer;
}

// Characters that would act on the terminal rather than show: C0 and C1 controls, DEL, and the
// marks that reorder the text around them.
bool IsControl(char32_t code_point) {
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0) ||
         (code_point >= 0x202A && code_point <= 0x202E) ||
         (code_point >= 0x2066 && code_point <= 0x2069);
}

}  // namespace

std::string Help() {
  return "Usage: slau [OPTION]...\n"
         "Solve linear systems and fit polynomials by least squares on an 80x25 console.\n"
         "\n"
         "The console (by default the terminal the program is started from; started without a\n"
         "terminal on a desktop, a window of its own):\n"
         "      --terminal        run in the terminal\n"
         "      --window          run in a window of its own\n"
         "      --headless        run on a console in memory: when the program waits for a key\n"
         "                        and no scripted key is left, write the dump and end\n"
         "\n"
         "Numbers from a file, typed into the table before any key, up to the question whether\n"
         "to correct them (one row a line; tabs, semicolons, commas or blanks between the\n"
         "numbers; '-' is standard input):\n"
         "      --points=FILE     the approximation with the points of FILE, X and Y a line\n"
         "      --system=FILE     the linear system of FILE: N lines of N + 1 numbers\n"
         "\n"
         "Keys and outputs:\n"
         "      --keys=TEXT       keys in key notation, delivered before any real key\n"
         "      --keys-file=FILE  the same, read from FILE ('-' is standard input)\n"
         "      --dump=FILE       where a headless run writes its dump (default: standard output)\n"
         "      --dump-png=FILE   a headless run also writes a PNG picture of the display\n"
         "      --record=FILE     write every key the program reads, in key notation\n"

         "  -h, --help            show this help and end\n"
         "  -V, --version         show the version and end\n"
         "\n"
         "Key notation: each character is the key that delivers it; {Enter} {Esc} {Up} {Down}\n"
         "{Left} {Right} {End} {Home} {PgUp} {PgDn} {Ins} {Del} {Backspace} {Tab} {F1}..{F10};\n"
         "{xHH} a one-character key of code HH, {sHH} an extended key of scan code HH; line\n"
         "ends are skipped.\n"
         "\n"
         "F12 (in the window also PrintScreen) writes a picture of the screen into the current\n"
         "directory, slau-YYYYMMDD-HHMMSS.png; the program does not see the key.\n"
         "\n"
         "Exit status: 0 at a normal end or when a headless run's keys ran out; 1 after a fatal\n"
         "error report; 2 for a bad option, bad key notation or a refusal to start; 3 when an\n"
         "output could not be written; after the hand-over to NMG.EXE, that program's status.\n";
}

std::string Version() {
  // SLAU_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
  return "slau " SLAU_VERSION
         "\n"
         "Copyright (C) 2026 the slau developers\n"
         "License MIT: <https://opensource.org/licenses/MIT>\n"
         "This is free software: you are free to change and redistribute it.\n"
         "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string Printable(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    // Decoding advances a copy, so pos still marks the start of the character when it has to be
    // escaped.
    std::size_t next = pos;
    const auto code_point = DecodeUtf8(text, next);
    if (!code_point || IsControl(*code_point)) {
      // Just one byte is escaped before decoding resumes, so valid text after a broken sequence
      // survives. An escape byte followed by "[2J" comes out as \x1B[2J. A control of two bytes,
      // C2 9B, takes two rounds and becomes \xC2\x9B, because a lone continuation byte is not
      // valid UTF-8.
      out += Hex(static_cast<unsigned char>(text[pos]));
      ++pos;
      continue;
    }
    if (*code_point == '\\') out += '\\';  // so that a \xHH of the text is told from ours
    out.append(text.substr(pos, next - pos));
    pos = next;
  }
  return out;
}

std::string Line(std::string_view message) {
  // Adds no escaping, so outside text must have passed through Printable before it gets here.
  return "slau: " + std::string(message) + "\n";
}

std::string UnknownOption(std::string_view option) {
  return "unknown option " + Printable(option) + " (see --help)";
}

std::string AmbiguousOption(std::string_view option, std::string_view candidates) {
  // The typed option is escaped, while the candidates are inserted as given and so must be ready
  // for display.
  return "option " + Printable(option) + " is ambiguous: " + std::string(candidates);
}

std::string UnexpectedArgument(std::string_view argument) {
  return "unexpected argument " + Printable(argument) + " (see --help)";
}

std::string OptionNeedsValue(std::string_view option) {
  // The name is not escaped here, unlike in UnknownOption: pass the program's own spelling of the
  // option, not the raw argument.
  return "option " + std::string(option) + " needs a value";
}

std::string OptionTakesNoValue(std::string_view option) {
  return "option " + std::string(option) + " takes no value";
}

std::string OptionNeedsFileName(std::string_view option) {
  return "option " + std::string(option) + " needs a file name";
}

std::string OneConsoleOnly() {
  return "only one of --terminal, --window and --headless may be given";
}

std::string DumpNeedsHeadless() {
  return "--dump and --dump-png need --headless";
}

std::string OnePointsOrSystemFile() {
  return "only one of --points and --system may be given";
}

std::string StandardInputForOneSource() {
  return "standard input can be read only once: by --keys-file or by --points or --system";
}

std::string NoTerminalAndNoDisplay() {
  return "standard input is not a terminal and there is no graphical display";
}

std::string KeysOption() {
  return "--keys";
}

std::string KeyFile(std::string_view path) {
  // A lone "-" means standard input, so it is described in words instead of being shown as a file
  // name.
  if (path == "-") return "key file (standard input)";
  return "key file " + Printable(path);
}

std::string CannotReadKeyFile(std::string_view path, int error_number) {
  // KeyFile has already escaped the path; a second Printable would double its backslashes.
  return "cannot read " + KeyFile(path) + ": " + Reason(error_number);
}

std::string TooManyKeys(std::string_view source, std::size_t limit) {
  // The source is a finished name, such as the result of KeysOption or KeyFile.
  return std::string(source) + ": more than " + std::to_string(limit) + " keys";
}

std::string BadKeyNotation(std::string_view source, const KeyNotationError& error) {
  using Kind = KeyNotationError::Kind;
  const std::string at = " at offset " + std::to_string(error.offset);
  std::string what;
  // There is no default case, so a compiler that warns about unhandled enumerators points here
  // when a kind is added. Without a case of its own, a new kind would leave the explanation empty.
  switch (error.kind) {
    case Kind::kUnclosedBrace:
      what = "unclosed '{'" + at;
      break;
    case Kind::kStrayBrace:
      // A plain '}' closes a key name, so the hint gives the notation for the brace itself, whose
      // code is 7D.
      what = "stray '}'" + at + " (write {x7D})";
      break;
    case Kind::kUnknownKey:
      what = "unknown key {" + Printable(error.name) + "}" + at;
      break;
    case Kind::kMalformedUtf8:
      what = "malformed UTF-8" + at;
      break;
    case Kind::kNoCodePage866Code:
      // Shown by number, since the character may be invisible or missing from the user's font.
      what = CodePoint(error.code_point) + at + " has no code page 866 code";
      break;
  }
  return "key notation in " + std::string(source) + ": " + what;
}

namespace {

// Follows the same "-" convention as KeyFile, with the kind of file supplied by the caller.
std::string DataSource(std::string_view what, std::string_view path) {
  if (path == "-") return std::string(what) + " (standard input)";
  return std::string(what) + " " + Printable(path);
}

// A text from the file, cut short if it is long, in quotes.
std::string FromFile(std::string_view text) {
  // Counts bytes of the raw text, so escapes can make the shown text longer than this. A cut
  // through a two-byte letter leaves its first byte alone, which Printable then shows as \xHH.
  constexpr std::size_t kLongest = 40;
  if (text.size() <= kLongest) return "\"" + Printable(text) + "\"";
  return "\"" + Printable(text.substr(0, kLongest)) + "...\"";
}

std::string Count(std::size_t count, std::string_view one, std::string_view many) {
  // Only 1 takes the singular: "0 numbers", "1 number", "2 numbers".
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::string PointsFile(std::string_view path) {
  return DataSource("points file", path);
}

std::string SystemFile(std::string_view path) {
  return DataSource("system file", path);
}

std::string CannotReadDataFile(std::string_view source, int error_number) {
  // The source is expected with its path already escaped, as PointsFile and SystemFile return it.
  return "cannot read " + std::string(source) + ": " + Reason(error_number);
}

std::string DataFileLine(std::string_view source, long line, std::string_view reason) {
  return std::string(source) + ", line " + std::to_string(line) + ": " + std::string(reason);
}

std::string DataFileWhole(std::string_view source, std::string_view reason) {
  return std::string(source) + ": " + std::string(reason);
}

std::string LineTooLong(std::size_t limit) {
  return "the line is longer than " + std::to_string(limit) + " bytes";
}

std::string NotANumber(std::string_view text) {
  return FromFile(text) + " is not a number";
}

std::string EmptyField(std::size_t field) {
  return "field " + std::to_string(field) + " is empty";
}

std::string BeyondSingleRange(std::string_view text) {
  // The limit in the text is the largest finite single, rounded to eight digits.
  return FromFile(text) + " is beyond the single range (at most 3.4028235E+38)";
}

std::string BelowSingleRange(std::string_view text) {
  return FromFile(text) + " is too small for a single (it would become 0)";
}

std::string TooLongForField(std::string_view text, std::string_view keys, long field_width,
                            std::string_view field) {
  // Each byte of keys counts as one key. For the text and keys -12.5, a width of 4 and the X field
  // of point 3, the message reads: "-12.5" takes 5 keys (-12.5), the X field of point 3 only 4.
  return FromFile(text) + " takes " + std::to_string(keys.size()) + " keys (" + std::string(keys) +
         "), the " + std::string(field) + " only " + std::to_string(field_width);
}

std::string PointXField(long point) {
  // Has no article, so that it reads correctly after the "the" in TooLongForField.
  return "X field of point " + std::to_string(point);
}

std::string PointYField(long point) {
  return "Y field of point " + std::to_string(point);
}

std::string SystemCellField(long equation, long column) {
  return "field of equation " + std::to_string(equation) + ", column " + std::to_string(column);
}

std::string PointNumbers(std::size_t found) {
  return Count(found, "number", "numbers") + ", a point is 2 (X and Y)";
}

std::string TooManyPoints(long most_points) {
  return "more than " + std::to_string(most_points) + " points";
}

std::string NoPoints() {
  return "no points";
}

std::string EquationTooShort(std::size_t found) {
  return Count(found, "number", "numbers") +
         ", an equation is its coefficients and the right-hand side";
}

std::string TooManyUnknowns(std::size_t found, long most_equations) {
  // A line holds one number more than there are unknowns, for the right-hand side: a limit of 10
  // equations means 11 numbers.
  return Count(found, "number", "numbers") + ", a system has at most " +
         std::to_string(most_equations) + " equations (" + std::to_string(most_equations + 1) +
         " numbers a line)";
}

std::string EquationNumbers(std::size_t found, std::size_t expected, long first_line) {
  // The first equation sets the length for the others, so its line is named to let the user
  // compare the two.
  return Count(found, "number", "numbers") + ", the first equation (line " +
         std::to_string(first_line) + ") has " + std::to_string(expected);
}

std::string TooManyEquations(std::size_t order) {
  // The order is the number of equations allowed, not the number found: order 3 gives "more than 3
  // equations (4 numbers a line)".
  return "more than " + Count(order, "equation", "equations") + " (" + std::to_string(order + 1) +
         " numbers a line)";
}

std::string TooFewEquations(std::size_t found, std::size_t order) {
  // With 1 equation found and order 2 this gives "1 equation, a system of 3 numbers a line needs
  // 2".
  return Count(found, "equation", "equations") + ", a system of " + std::to_string(order + 1) +
         " numbers a line needs " + std::to_string(order);
}

std::string NoEquations() {
  return "no equations";
}

std::string PictureSaved(std::string_view path) {
  return "picture " + Printable(path);
}

std::string PictureNotSaved(int error_number) {
  return "no picture: " + Reason(error_number);
}

std::string StandardOutput() {
  return "standard output";
}

std::string CannotWriteHelp(int error_number) {
  return "cannot write to standard output: " + Reason(error_number);
}

std::string CannotWriteDump(std::string_view target, int error_number) {
  // The target may be a path or the text of StandardOutput, which Printable leaves unchanged.
  return "cannot write the dump to " + Printable(target) + ": " + Reason(error_number);
}

std::string CannotWritePicture(std::string_view path, int error_number) {
  // Zero means that no system call failed. Passing it to Reason would yield the text for success,
  // so the encoder is named as the cause.
  return "cannot write the picture " + Printable(path) + ": " +
         (error_number != 0 ? Reason(error_number) : "the PNG encoder failed");
}

std::string CannotWriteRecord(std::string_view path, int error_number) {
  return "cannot write the key record " + Printable(path) + ": " + Reason(error_number);
}

std::string FatalReport(std::string_view report_utf8) {
  // Passed through without Printable, which would turn the line breaks of a report into \x0A.
  return std::string(report_utf8);
}

std::string InternalError(std::string_view what) {
  // Exception texts can quote arbitrary data, so they are escaped like other outside text.
  return "internal error: " + Printable(what);
}

std::string OutOfMemory() {
  return "out of memory";
}

}  // namespace slau::messages
