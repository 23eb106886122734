#include "platform/files/pending_file.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace slau {
namespace {

// A signal handler is handed no object: the name lives here, written only while not noted.
char pending_path[4096] = {};
volatile std::sig_atomic_t noted = 0;

}  // namespace

void NotePendingFile(const std::string& path) {
  noted = 0;
  if (path.size() >= sizeof pending_path) return;  // too long for the handler: left as it is
  std::memcpy(pending_path, path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  noted = 1;
}

void ForgetPendingFile() {
  noted = 0;
}

void RemovePendingFileNow() {
  if (!noted) return;
  noted = 0;
  unlink(pending_path);
}

}  // namespace slau
