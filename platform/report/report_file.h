#pragma once
// The file of --report: opened for appending at its first line, as a shell's ">>" would open it
// (a symbolic link followed, nothing truncated), each line handed over whole in one write, so
// that earlier lines and lines of other writers stay whole.

#include <string>
#include <string_view>

namespace slau {

// When the lines go out.
enum class ReportTiming {
  kEachLine,  // at once, one write each: someone may be watching the file
  kInBlocks,  // whole lines gathered up to a pipe's atomic size, for a run without a user
  kAtEnd,     // standard output is the terminal the program draws on: after its restoration
};

class ReportFile {
 public:
  // "-" is standard output.
  ReportFile(std::string path, ReportTiming timing);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  // After a failure the report stops: the file keeps the lines before it.
  void Append(std::string_view line);
  // Writes the lines held back; afterwards each line goes out at once.
  void Finish();

  const std::string& path() const { return path_; }
  // 0 while every line has been written, else the errno of the first failure.
  int error_number() const { return error_number_; }

 private:
  void Write(std::string_view line);

  std::string path_;
  ReportTiming timing_;
  std::string held_;
  int fd_ = -1;
  int error_number_ = 0;
};

}  // namespace slau
