// slau: the full-screen calculation program.

#include "platform/launch/launch.h"

int main(int argc, char** argv) {
  return slau::Launch(argc, argv);
}
