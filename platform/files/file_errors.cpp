#include <cerrno>

#include "platform/files/posix_files.h"

namespace slau {

FileError FileErrorFromErrno(int error_number) {
  switch (error_number) {
    case 0:
      return FileError::kOk;
    case ENOENT:
    case ENOTDIR:
      return FileError::kNotFound;
    case EMFILE:
    case ENFILE:
      return FileError::kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
      return FileError::kBadName;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG:
      return FileError::kDiskFull;
    default:
      // EACCES, EPERM, EISDIR, ENOEXEC, EROFS and the rest: the file is there but refused.
      return FileError::kAccessDenied;
  }
}

}  // namespace slau
