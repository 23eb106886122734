/*
 * Builds the texts shown to the user and returns them as strings; nothing here prints. A typical
 * function looks up a fixed English text with Translated, or with TranslatedCount when a number
 * decides the wording, and lets Format put strings in place of its %s marks. Some results are
 * phrases meant for another message: KeyFile, PointsFile and SystemFile name a source, PointXField
 * and its neighbours name a field, and NotANumber and the like give a reason for DataFileLine.
 * Line adds the program's name and the line end last, so the messages themselves carry neither and
 * can be nested.
 */
#include "platform/messages/messages.h"

#include <cstdio>
#include <cstring>

#include "console/text/cp866.h"
#include "platform/messages/translation.h"

namespace slau::messages {
namespace {

// The text is copied at once, because a later strerror call may overwrite the buffer it returns.
// The number is a parameter and errno is not read here, so a caller has to keep errno before other
// calls change it.
std::string Reason(int error_number) {
  return std::strerror(error_number);
}

// The parameter is unsigned so that a byte such as 0x9B prints as \x9B; a negative char would
// widen to FFFFFF9B. Four characters and the final zero fit the buffer.
std::string Hex(unsigned char byte) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
  return buffer;
}

// Pads to at least four digits, so 0xE9 gives U+00E9, while larger values take as many digits as
// they need. Even eight digits fit: with "U+" and the final zero they take 11 of the 16 bytes.
std::string CodePoint(char32_t code_point) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(code_point));
  return buffer;
}

// Characters that would act on the terminal rather than show: C0 and C1 controls, DEL, and the
// marks that reorder the text around them.
bool IsControl(char32_t code_point) {
  // The second range joins DEL (0x7F) to the C1 controls (0x80 to 0x9F). The last two hold the
  // bidirectional embeddings and overrides, and the isolates.
  return code_point < 0x20 || (code_point >= 0x7F && code_point < 0xA0) ||
         (code_point >= 0x202A && code_point <= 0x202E) ||
         (code_point >= 0x2066 && code_point <= 0x2069);
}

}  // namespace

// Each paragraph is looked up on its own and the empty lines between them are added outside the
// translations, so one paragraph can be reworded without touching the others. The text does not go
// through Format, so braces and other signs in it stand for themselves.
std::string Help() {
  std::string help = Translated("Usage: slau [OPTION]...\n");
  help += Translated(
      "Solve linear systems and fit polynomials by least squares on an 80x25 console.\n"
      "Every result is exact for the numbers as stored, rounded once.\n");
  help += "\n";
  help += Translated(
      "The console (by default the terminal the program is started from; started\n"
      "without a terminal on a desktop, a window of its own):\n"
      "      --terminal        run in the terminal\n"
      "      --window          run in a window of its own\n"
      "      --headless        run on a console in memory: when it waits for a key and\n"
      "                        no scripted key is left, write the dump and end\n");
  help += "\n";
  help += Translated(
      "Numbers from a file, typed into the table before any key, up to the question\n"
      "whether to correct them (one row a line; tabs, semicolons, commas or blanks\n"
      "between the numbers; '-' is standard input):\n"
      "      --points=FILE     the approximation with the points of FILE, X and Y\n"
      "                        a line\n"
      "      --system=FILE     the linear system of FILE: N lines of N + 1 numbers\n");
  help += "\n";
  help += Translated(
      "Keys and outputs:\n"
      "      --keys=TEXT       keys in key notation, delivered before any real key\n"
      "      --keys-file=FILE  the same, read from FILE ('-' is standard input)\n"
      "      --dump=FILE       where a headless run writes its dump (default: standard\n"
      "                        output)\n"
      "      --dump-png=FILE   a headless run also writes a PNG picture of the display\n"
      "      --record=FILE     write every key the program reads, in key notation\n"
      "  -h, --help            show this help and end\n"
      "  -V, --version         show the version and end\n");
  help += "\n";
  help += Translated(
      "Results for scripts: the dialogue after the file answered as the keys would,\n"
      "the run ended at the result (headless, with nothing on standard output but\n"
      "the report, when no console is asked for):\n"
      "      --fit=ORDER       after --points: the data as they are, a fit of ORDER\n"
      "      --a0-zero         with --fit: A0 = 0\n"
      "      --relative        with --fit: relative deviations (else absolute)\n"
      "      --solve           after --system: the system as it is, solved\n"
      "      --report=FILE     append a JSON line for each solve and fit to FILE\n"
      "                        ('-' is standard output)\n"
      "  slau --points=data.csv --fit=2 --report=- | jq .coefficients\n");
  help += "\n";
  help += Translated(
      "Key notation: each character is the key that delivers it; {Enter} {Esc} {Up}\n"
      "{Down} {Left} {Right} {End} {Home} {PgUp} {PgDn} {Ins} {Del} {Backspace} {Tab}\n"
      "{F1}..{F10}; {xHH} a one-character key of code HH, {sHH} an extended key of\n"
      "scan code HH; line ends are skipped.\n");
  help += "\n";
  help += Translated(
      "F12 (in the window also PrintScreen) writes a picture of the screen into the\n"
      "current directory, slau-YYYYMMDD-HHMMSS.png; the program does not see the key.\n");
  help += "\n";
  help += Translated(
      "Exit status: 0 at a normal end or when a headless run's keys ran out; 1 after\n"
      "a fatal error report; 2 for a bad option, bad key notation or a refusal to\n"
      "start; 3 when an output could not be written; 4 when the dialogue refused the\n"
      "answers of --fit; after the hand-over to NMG.EXE, that program's status.\n");
  return help;
}

std::string Version() {
  std::string version = "slau " SLAU_VERSION "\n";
  version += "Copyright (C) 2026 the slau developers\n";
  version += Translated(
      "License MIT: <https://opensource.org/licenses/MIT>\n"
      "This is free software: you are free to change and redistribute it.\n"
      "There is NO WARRANTY, to the extent permitted by law.\n");
  return version;
}

// Walks the text one character at a time and copies what can be shown. Apply it once to a text: a
// second pass would double the backslashes of the first. That is why functions that receive a
// finished phrase, such as the source from KeyFile, insert it unchanged.
std::string Printable(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t next = pos;
    const auto code_point = DecodeUtf8(text, next);
    if (!code_point || IsControl(*code_point)) {
      // Only one byte is consumed, even when a whole control character was decoded, so its
      // remaining bytes come round again as malformed UTF-8 and are escaped too. U+0085, stored as
      // C2 85, comes out as \xC2\x85. After a bad byte, decoding likewise resumes at the very next
      // one.
      out += Hex(static_cast<unsigned char>(text[pos]));
      ++pos;
      continue;
    }
    // An escape byte comes out as \x1B, while the four typed characters \x1B come out as \\x1B.
    if (*code_point == '\\') out += '\\';  // so that a \xHH of the text is told from ours
    out.append(text.substr(pos, next - pos));
    pos = next;
  }
  return out;
}

// The message must not end in a line break of its own, or an empty line would follow it.
std::string Line(std::string_view message) {
  return "slau: " + std::string(message) + "\n";
}

std::string UnknownOption(std::string_view option) {
  return Format(Translated("unknown option %s (see --help)"), {Printable(option)});
}

// The candidates go in as they are, already joined into one string; only the option as typed needs
// Printable.
std::string AmbiguousOption(std::string_view option, std::string_view candidates) {
  return Format(Translated("option %s is ambiguous: %s"), {Printable(option), candidates});
}

std::string UnexpectedArgument(std::string_view argument) {
  return Format(Translated("unexpected argument %s (see --help)"), {Printable(argument)});
}

// The option is inserted without Printable here and in the next two functions, so it should be the
// program's own spelling of the name, not raw text from the command line.
std::string OptionNeedsValue(std::string_view option) {
  return Format(Translated("option %s needs a value"), {option});
}

std::string OptionTakesNoValue(std::string_view option) {
  return Format(Translated("option %s takes no value"), {option});
}

std::string OptionNeedsFileName(std::string_view option) {
  return Format(Translated("option %s needs a file name"), {option});
}

std::string OneConsoleOnly() {
  return Translated("only one of --terminal, --window and --headless may be given");
}

std::string DumpNeedsHeadless() {
  return Translated("--dump and --dump-png need --headless");
}

std::string OnePointsOrSystemFile() {
  return Translated("only one of --points and --system may be given");
}

std::string OptionNeedsOption(std::string_view option, std::string_view needed) {
  return Format(Translated("%s needs %s"), {option, needed});
}

std::string FitOrderNotANumber(std::string_view text) {
  return Format(Translated("--fit: the order %s is not a number"), {Printable(text)});
}

std::string StandardInputForOneSource() {
  return Translated(
      "standard input can be read only once: by --keys-file or by --points or --system");
}

std::string NoTerminalAndNoDisplay() {
  return Translated("standard input is not a terminal and there is no graphical display");
}

std::string KeysOption() {
  return "--keys";
}

// The result is ready to show and serves as the source argument of TooManyKeys and BadKeyNotation.
std::string KeyFile(std::string_view path) {
  if (path == "-") return Translated("key file (standard input)");
  return Format(Translated("key file %s"), {Printable(path)});
}

// Takes the bare path and calls KeyFile itself, unlike CannotReadDataFile, which expects the
// finished phrase. Passing a phrase here would put "key file" in front twice.
std::string CannotReadKeyFile(std::string_view path, int error_number) {
  return Format(Translated("cannot read %s: %s"), {KeyFile(path), Reason(error_number)});
}

// The limit both chooses the plural form and is printed: 1 gives "more than 1 key", 500 gives
// "more than 500 keys".
std::string TooManyKeys(std::string_view source, std::size_t limit) {
  return Format(TranslatedCount("%s: more than %s key", "%s: more than %s keys", limit),
                {source, std::to_string(limit)});
}

// Describes the fault first and then wraps it with the source. An unknown key Foo at offset 3 of
// the --keys text gives "key notation in --keys: unknown key {Foo} at offset 3". A new Kind needs
// a case here, because without one the part after the colon stays empty.
std::string BadKeyNotation(std::string_view source, const KeyNotationError& error) {
  using Kind = KeyNotationError::Kind;
  const std::string offset = std::to_string(error.offset);
  std::string what;
  switch (error.kind) {
    case Kind::kUnclosedBrace:
      what = Format(Translated("unclosed '{' at offset %s"), {offset});
      break;
    case Kind::kStrayBrace:
      // The braces are plain text to the reader, who can type {x7D} as shown; %s is the only mark
      // to be filled.
      what = Format(Translated("stray '}' at offset %s (write {x7D})"), {offset});
      break;
    case Kind::kUnknownKey:
      what = Format(Translated("unknown key {%s} at offset %s"), {Printable(error.name), offset});
      break;
    case Kind::kMalformedUtf8:
      what = Format(Translated("malformed UTF-8 at offset %s"), {offset});
      break;
    // The character is given by its number, as in U+20AC, so the message stays readable where the
    // character itself cannot be displayed.
    case Kind::kNoCodePage866Code:
      what = Format(Translated("%s at offset %s has no code page 866 code"),
                    {CodePoint(error.code_point), offset});
      break;
  }
  return Format(Translated("key notation in %s: %s"), {source, what});
}

namespace {

// A text from the file, cut short if it is long, in quotes.
std::string FromFile(std::string_view text) {
  constexpr std::size_t kLongest = 40;
  std::string quoted(1, '"');
  // The cut comes before the escaping, so the limit counts bytes of the file and no escape is
  // split. The quoted text can therefore be longer than 40: forty control bytes become 160
  // characters.
  quoted += Printable(text.substr(0, kLongest));
  // A text of exactly 40 bytes is complete and gets no dots; one of 41 shows its first 40 and then
  // the dots.
  quoted += text.size() <= kLongest ? "\"" : "...\"";
  return quoted;
}

std::string Number(std::size_t count) {
  return std::to_string(count);
}

}  // namespace

// Like SystemFile, gives the source phrase that the data file messages put in front. The path has
// already been through Printable, so they insert the phrase unchanged.
std::string PointsFile(std::string_view path) {
  if (path == "-") return Translated("points file (standard input)");
  return Format(Translated("points file %s"), {Printable(path)});
}

std::string SystemFile(std::string_view path) {
  if (path == "-") return Translated("system file (standard input)");
  return Format(Translated("system file %s"), {Printable(path)});
}

std::string CannotReadDataFile(std::string_view source, int error_number) {
  return Format(Translated("cannot read %s: %s"), {source, Reason(error_number)});
}

std::string DataFileLine(std::string_view source, long line, std::string_view reason) {
  return Format(Translated("%s, line %s: %s"), {source, std::to_string(line), reason});
}

// For faults that belong to no single line, such as NoPoints. The pattern has no words, so it is
// not translated.
std::string DataFileWhole(std::string_view source, std::string_view reason) {
  return Format("%s: %s", {source, reason});
}

std::string LineTooLong(std::size_t limit) {
  return Format(Translated("the line is longer than %s bytes"), {Number(limit)});
}

std::string NotANumber(std::string_view text) {
  return Format(Translated("%s is not a number"), {FromFile(text)});
}

std::string EmptyField(std::size_t field) {
  return Format(Translated("field %s is empty"), {Number(field)});
}

// Quotes the number as the file has it, because a value past the largest finite single has no
// single form to print.
std::string BeyondSingleRange(std::string_view text) {
  return Format(Translated("%s is beyond the single range (at most 3.4028235E+38)"),
                {FromFile(text)});
}

// Meant for a number that is not zero but would round to zero as a single, such as 1E-50.
std::string BelowSingleRange(std::string_view text) {
  return Format(Translated("%s is too small for a single (it would become 0)"), {FromFile(text)});
}

// The key count is the length of keys in bytes, so it is right only while each key is one byte.
// With "123456789" as both text and keys, width 8 and PointXField(2), the message reads:
// "123456789" takes 9 keys (123456789), the X field of point 2 only 8.
std::string TooLongForField(std::string_view text, std::string_view keys, long field_width,
                            std::string_view field) {
  return Format(Translated("%s takes %s keys (%s), the %s only %s"),
                {FromFile(text), Number(keys.size()), keys, field, std::to_string(field_width)});
}

// The phrase has no article, because TooLongForField puts "the" before it. The same holds for the
// two functions below.
std::string PointXField(long point) {
  return Format(Translated("X field of point %s"), {std::to_string(point)});
}

std::string PointYField(long point) {
  return Format(Translated("Y field of point %s"), {std::to_string(point)});
}

std::string SystemCellField(long equation, long column) {
  return Format(Translated("field of equation %s, column %s"),
                {std::to_string(equation), std::to_string(column)});
}

// Serves for too few numbers and for too many: 1 gives "1 number, a point is 2 (X and Y)", and 3
// gives "3 numbers" with the same ending.
std::string PointNumbers(std::size_t found) {
  return Format(TranslatedCount("%s number, a point is 2 (X and Y)",
                                "%s numbers, a point is 2 (X and Y)", found),
                {Number(found)});
}

std::string TooManyPoints(long most_points) {
  return Format(Translated("more than %s points"), {std::to_string(most_points)});
}

std::string NoPoints() {
  return Translated("no points");
}

std::string EquationTooShort(std::size_t found) {
  return Format(
      TranslatedCount("%s number, an equation is its coefficients and the right-hand side",
                      "%s numbers, an equation is its coefficients and the right-hand side", found),
      {Number(found)});
}

// A line holds one coefficient for each unknown and the right-hand side, hence the + 1. With at
// most 10 equations, a line of 12 numbers is answered with "at most 10 equations (11 numbers a
// line)".
std::string TooManyUnknowns(std::size_t found, long most_equations) {
  return Format(
      TranslatedCount("%s number, a system has at most %s equations (%s numbers a line)",
                      "%s numbers, a system has at most %s equations (%s numbers a line)", found),
      {Number(found), std::to_string(most_equations), std::to_string(most_equations + 1)});
}

std::string EquationNumbers(std::size_t found, std::size_t expected, long first_line) {
  return Format(TranslatedCount("%s number, the first equation (line %s) has %s",
                                "%s numbers, the first equation (line %s) has %s", found),
                {Number(found), std::to_string(first_line), Number(expected)});
}

// The order is the number of equations, so order 3 gives "more than 3 equations (4 numbers a
// line)".
std::string TooManyEquations(std::size_t order) {
  return Format(TranslatedCount("more than %s equation (%s numbers a line)",
                                "more than %s equations (%s numbers a line)", order),
                {Number(order), Number(order + 1)});
}

// The plural form follows found, the first number in the text, not the order. Two equations of
// order 3 give "2 equations, a system of 4 numbers a line needs 3".
std::string TooFewEquations(std::size_t found, std::size_t order) {
  return Format(TranslatedCount("%s equation, a system of %s numbers a line needs %s",
                                "%s equations, a system of %s numbers a line needs %s", found),
                {Number(found), Number(order + 1), Number(order)});
}

std::string NoEquations() {
  return Translated("no equations");
}

std::string PictureSaved(std::string_view path) {
  return Format(Translated("picture %s"), {Printable(path)});
}

std::string PictureNotSaved(int error_number) {
  return Format(Translated("no picture: %s"), {Reason(error_number)});
}

std::string StandardOutput() {
  return Translated("standard output");
}

std::string CannotWriteHelp(int error_number) {
  return Format(Translated("cannot write to standard output: %s"), {Reason(error_number)});
}

// The target is shown as given; unlike CannotWriteReport, this does not turn "-" into the words
// for standard output.
std::string CannotWriteDump(std::string_view target, int error_number) {
  return Format(Translated("cannot write the dump to %s: %s"),
                {Printable(target), Reason(error_number)});
}

// Zero must not reach Reason, whose text for it would describe no error at all.
std::string CannotWritePicture(std::string_view path, int error_number) {
  return Format(Translated("cannot write the picture %s: %s"),
                {Printable(path),
                 error_number != 0 ? Reason(error_number) : Translated("the PNG encoder failed")});
}

std::string CannotWriteRecord(std::string_view path, int error_number) {
  return Format(Translated("cannot write the key record %s: %s"),
                {Printable(path), Reason(error_number)});
}

std::string OneFileTwice(std::string_view option, std::string_view path,
                         std::string_view other_option, std::string_view other_path) {
  return Format(Translated("%s %s and %s %s name the same file"),
                {option, Printable(path), other_option, Printable(other_path)});
}

std::string ReportAndDumpOnStandardOutput() {
  return Translated(
      "--report=- and the headless screens both go to standard output: give --dump=FILE");
}

std::string CannotWriteReport(std::string_view path, int error_number) {
  return Format(Translated("cannot write the report %s: %s"),
                {path == "-" ? StandardOutput() : Printable(path), Reason(error_number)});
}

// Removes blanks at both ends and keeps those between words. For two blanks, "text" and two more,
// first is 2 and last is 5, so four characters are copied. The message is neither looked up for
// translation nor escaped here.
std::string AnswersRefused(std::string_view message_utf8) {
  const std::size_t first = message_utf8.find_first_not_of(' ');
  const std::size_t last = message_utf8.find_last_not_of(' ');
  // A text that is empty or all blanks has no first character to keep; without this return, substr
  // would throw on the position npos. Once first is found, last is found too.
  if (first == std::string_view::npos) return {};
  return std::string(message_utf8.substr(first, last - first + 1));
}

std::string NotATerminal() {
  return Translated("standard input and output are not a terminal");
}

std::string NoTerminalType() {
  return Translated("TERM is not set, so the terminal type is unknown");
}

std::string TerminalModesUnreadable() {
  return Translated("the terminal modes cannot be read");
}

std::string UnknownTerminalType(std::string_view term) {
  return Format(Translated("unknown terminal type TERM=%s"), {Printable(term)});
}

std::string TerminalCannotPlaceCursor(std::string_view term) {
  return Format(Translated("the terminal TERM=%s cannot place the cursor"), {Printable(term)});
}

std::string LocaleNotInstalled(std::string_view locale) {
  return Format(
      Translated("the locale %s is not installed: use a UTF-8 locale, e.g. LC_ALL=C.UTF-8"),
      {Printable(locale)});
}

std::string LocaleNotSupported(std::string_view locale, std::string_view charset) {
  return Format(Translated("the locale %s (character set %s) is not supported: use a UTF-8 "
                           "locale, e.g. LC_ALL=C.UTF-8"),
                {Printable(locale), Printable(charset)});
}

std::string LocaleCannotShowRussian(std::string_view locale, std::string_view charset) {
  return Format(Translated("the locale %s (character set %s) cannot show Russian texts: use a "
                           "UTF-8 locale, e.g. LC_ALL=C.UTF-8"),
                {Printable(locale), Printable(charset)});
}

// The translated bytes become characters before the size is put in, so that pattern and argument
// are of one character type.
std::u32string TerminalTooSmall(std::u32string_view needed_size) {
  return Format(CharactersOfMessage(Translated("The terminal is too small: %s needed")),
                {needed_size});
}

std::string ConsoleWithoutSequences() {
  return Translated(
      "this console cannot show the program's screen: it has no virtual-terminal sequences "
      "(Windows 10 or later is needed)");
}

std::string WindowNotBuiltIn() {
  return Translated(
      "this slau was built without the window (SDL2): run it in a terminal, or build it with "
      "the Debian package libsdl2-dev installed");
}

std::string WindowModuleNotLoaded(std::string_view reason) {
  return Format(Translated("the window cannot be opened: its module was not loaded (the Debian "
                           "package slau-window installs it): %s"),
                {Printable(reason)});
}

std::string WindowModuleOfAnotherBuild(std::string_view path) {
  return Format(Translated("the window cannot be opened: %s belongs to another build of slau"),
                {Printable(path)});
}

// Without a display name the bracket is left out, since an empty "DISPLAY=" would tell nothing.
// Both forms are whole sentences, so a translation can order each as its language needs.
std::string WindowCannotOpen(std::string_view reason, std::string_view display) {
  if (display.empty()) {
    return Format(Translated("the window cannot be opened: %s"), {Printable(reason)});
  }
  return Format(Translated("the window cannot be opened: %s (DISPLAY=%s)"),
                {Printable(reason), Printable(display)});
}

// The report passes through unchanged. Printable would turn its line breaks into \x0A and run a
// report of several lines together.
std::string FatalReport(std::string_view report_utf8) {
  return std::string(report_utf8);
}

std::string InternalError(std::string_view what) {
  return Format(Translated("internal error: %s"), {Printable(what)});
}

std::string OutOfMemory() {
  return Translated("out of memory");
}

}  // namespace slau::messages
