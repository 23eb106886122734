// slau.exe: the command line comes in UTF-16 and goes on as UTF-8, so that any file name works
// whatever the code page.

#include <string>
#include <vector>

#include "platform/files/windows/utf16.h"
#include "platform/launch/launch.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int index = 0; index < argc; ++index) {
    const std::wstring_view argument(argv[index]);
    arguments.push_back(slau::Utf8FromUtf16(std::u16string(argument.begin(), argument.end())));
  }
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  return slau::Launch(argc, pointers.data());
}
