#pragma once
// Where a headless run writes its dump: a file, or standard output. The dump written just
// before a hand-over is taken back when the hand-over fails, so that the output holds one dump,
// that of the final screen: a file is written anew each time, and standard output is cut back
// to where the dump began when it is a regular file (a pipe or a terminal cannot be).

#include <sys/types.h>

#include <string>
#include <string_view>

namespace slau {

class DumpOutput {
 public:
  explicit DumpOutput(std::string path) : path_(std::move(path)) {}  // empty: standard output

  // False with a one-line message when the dump could not be written completely.
  bool Write(std::string_view dump, std::string& message);
  void TakeBack();

 private:
  std::string path_;
  off_t start_ = -1;  // where the last dump began on standard output, when it can be cut back
};

}  // namespace slau
