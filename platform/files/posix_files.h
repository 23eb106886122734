#pragma once
// File access and process replacement shared by every realisation of the platform seam.

#include <string>
#include <string_view>

#include "console/platform.h"

namespace slau {

// Whether the file could be started: it exists, is a regular file and may be executed.
FileError CheckProgramFile(const std::string& path);
// Replaces the process by the program in the file; returns only when that failed.
FileError ExecProgramFile(const std::string& path);

// Opens the file as open(2) does, never inherited by a program started later, its bytes as they
// are (no line-end translation); -1 with errno set.
int OpenFile(const std::string& path, int flags, int mode = 0666);

// Reads the file's first bytes, at most most_bytes of them; only a regular file is read.
FileError ReadWholeFile(const std::string& path, std::string& bytes,
                        std::size_t most_bytes = kMostFileBytes);
// Replaces the file by one holding the bytes, or creates it; only a regular file or a symbolic
// link (which is replaced, not followed) gives way. The old file stays when the write fails.
FileError WriteWholeFile(const std::string& path, std::string_view bytes);

// Replaces an output file by one holding the bytes, written beside it and renamed over it when
// complete, so that a failed write leaves the earlier file whole; a symbolic link is followed,
// and a device or pipe is written as it is. 0, or the errno of the failure.
int ReplaceOutputFile(const std::string& path, std::string_view bytes);

// Creates the file, which must not exist yet (a symbolic link of that name is not followed),
// and writes the bytes into it; 0, or the errno of the failure (EEXIST when the name is taken).
// A file that could not be written whole is removed again.
int WriteNewFile(const std::string& path, std::string_view bytes);

// Writes every byte to the descriptor; 0, or the errno of the failure (ENOSPC when the
// descriptor takes nothing more).
int WriteAll(int fd, std::string_view bytes);

// How an errno of open/exec maps to the file errors the program reports.
FileError FileErrorFromErrno(int error_number);

}  // namespace slau
