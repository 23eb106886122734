// A follow-on program for the hand-over's tests: says it ran, and ends with status 7.

#include <cstdio>

int main() {
  if (std::FILE* file = std::fopen("handed.txt", "wb")) {
    std::fputs("handed over\n", file);
    std::fclose(file);
  }
  return 7;
}
