/*
 * Turns the command line's key sources, in order, into keys appended to one shared queue. Each
 * source gets its own SourceReader, which passes its text piece by piece to the notation reader;
 * that calls back with each key, and the callback pushes it or notes that the queue is full. The
 * first failure stops the work, and keys pushed before it stay in the queue.
 */
#include "platform/launch/key_sources.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "console/text/key_notation.h"
#include "platform/files/posix_files.h"
#include "platform/messages/messages.h"

namespace slau {
namespace {

class SourceReader {
 public:
  explicit SourceReader(KeyQueue& keys)
      : keys_(keys), reader_([this](const Text& key) {
          // The callback has no result to refuse with, so it sets a flag that Check reads after
          // the piece. The size includes keys queued before this source: with 16777215 in the
          // queue one more is taken, and the next sets the flag.
          if (keys_.Size() >= kMostScriptedKeys) {
            too_many_ = true;
          } else {
            keys_.Push(key);
          }
        }) {}
  // The callback holds this, so a copy's reader would still push through the original object.
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;

  // False with the message when the piece is bad or brings too many keys.
  bool Feed(std::string_view piece, const std::string& source, std::string& message) {
    return Check(reader_.Feed(piece), source, message);
  }
  bool Finish(const std::string& source, std::string& message) {
    return Check(reader_.Finish(), source, message);
  }

 private:
  bool Check(const std::optional<KeyNotationError>& error, const std::string& source,
             std::string& message) {
    // Tested first, so a piece that has both faults is reported as too many keys.
    if (too_many_) {
      message = messages::TooManyKeys(source, kMostScriptedKeys);
      return false;
    }
    if (error) {
      message = messages::BadKeyNotation(source, *error);
      return false;
    }
    return true;
  }

  KeyQueue& keys_;
  KeyNotationReader reader_;
  bool too_many_ = false;
};

bool ReadKeyFile(const std::string& path, KeyQueue& keys, std::string& message) {
  const bool standard_input = path == "-";
  const int fd = standard_input ? STDIN_FILENO : OpenFile(path, O_RDONLY);
  if (fd < 0) {
    message = messages::CannotReadKeyFile(path, errno);
    return false;
  }
  const std::string source = messages::KeyFile(path);
  SourceReader reader(keys);
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    // A signal that interrupts the read is no failure; the same read is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      message = messages::CannotReadKeyFile(path, errno);
      ok = false;
      break;
    }
    if (count == 0) {
      // Only the end of the input finishes the notation: a block may stop in the middle of a key,
      // so one reader serves the whole file.
      ok = reader.Finish(source, message);
      break;
    }
    if (!reader.Feed(std::string_view(buffer, static_cast<std::size_t>(count)), source, message)) {
      ok = false;
      break;
    }
  }
  // Reached after failures too, so an opened file is closed on each path; standard input was not
  // opened here and stays open.
  if (!standard_input) close(fd);
  return ok;
}

}  // namespace

bool ReadKeySources(const std::vector<KeySource>& sources, KeyQueue& keys, std::string& message) {
  for (const KeySource& source : sources) {
    if (source.is_file) {
      if (!ReadKeyFile(source.text, keys, message)) return false;
      continue;
    }
    SourceReader reader(keys);
    const std::string name = messages::KeysOption();
    if (!reader.Feed(source.text, name, message) || !reader.Finish(name, message)) return false;
  }
  return true;
}

}  // namespace slau
