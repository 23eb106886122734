#pragma once
// The file of --report: opened for appending at its first line, as a shell's ">>" would open it
// (a symbolic link followed, nothing truncated), each line handed over in one write, so that
// earlier lines and lines of other writers stay whole.

#include <string>
#include <string_view>

namespace slau {

class ReportFile {
 public:
  // "-" is standard output. hold_lines: standard output is the terminal the program draws on,
  // so the lines wait until Finish, after the terminal is restored.
  ReportFile(std::string path, bool hold_lines);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // After a failure the report stops: the file keeps the lines before it.
  void Append(std::string_view line);
  // Writes the lines held back.
  void Finish();

  const std::string& path() const { return path_; }
  // 0 while every line has been written, else the errno of the first failure.
  int error_number() const { return error_number_; }

 private:
  void Write(std::string_view line);

  std::string path_;
  bool hold_lines_;
  std::string held_;
  int fd_ = -1;
  int error_number_ = 0;
};

}  // namespace slau
