/*
 * Draws the banner in text mode, two heading lines and a shaded frame with the title written into
 * it, and builds the farewell screen on top of that same banner. A change to the banner's rows or
 * colours therefore shows on both screens.
 */
#include "screen/title_banner.h"

#include <string>

#include "console/text/colours.h"
#include "console/text/console.h"
#include "console/text/cp866.h"

namespace slau {
namespace {

std::string FrameEdge() {
  std::string edge = Blanks(16);
  for (int i = 0; i < 42; ++i) edge += '\xB0';  // light shade
  return edge;
}

// 2 + 38 + 2 columns match the 42 of the edge; the frame stands in columns 17 to 58.
std::string FrameSide() {
  return Blanks(16) + "\xB0\xB0" + Blanks(38) + "\xB0\xB0";
}

}  // namespace

void ShowTitleBanner(Console& console, std::string_view title) {
  console.EnterTextMode();
  console.SetColour(colour::kRed, colour::kCyan);
  // The colour is set first, so that the cleared screen is cyan.
  console.ClearScreen();
  console.Locate(1, 1);
  console.WriteText(
      Blanks(6) + std::string("Заозёрный Учебный Центр Численных Методов и Прикладных Расчётов"_cp),
      true);
  // "Кафедpа" is spelt with a Latin p.
  console.WriteText(Blanks(19) + std::string("Кафедpа"_cp) + Blanks(2) +
                        std::string("ЧИСЛЕННЫХ МЕТОДОВ И ГРАФИКИ"_cp),
                    true);
  console.WriteText("", true);
  console.SetColour(colour::kWhite, colour::kCyan);
  console.WriteText(FrameEdge(), true);
  for (int i = 0; i < 3; ++i) console.WriteText(FrameSide(), true);
  console.WriteText(FrameEdge(), true);
  // The frame fills rows 4 to 8, so row 6 is its middle. From column 20, a title of up to 37
  // characters leaves the right side whole.
  console.Locate(6, 20);
  console.WriteText(title, true);
}

void ShowFarewell(Console& console, std::string_view title) {
  ShowTitleBanner(console, title);
  console.SetColour(colour::kWhite, colour::kGreen);
  // The panel covers columns 13 to 62 and is laid down before the words that go on it.
  for (int row = 13; row <= 17; ++row) {
    console.Locate(row, 13);
    console.WriteText(Blanks(50), true);
  }
  console.Locate(14, 18);
  console.WriteText("С П А С И Б О   З А   В Н И М А Н И Е  !"_cp, false);
  console.Locate(16, 25);
  console.WriteText("Д О   С В И Д А Н И Я  !"_cp, true);
  console.SetColour(colour::kBrown, colour::kCyan);
  console.Locate(25, 50);
  console.WriteText("Press any key to continue...", false);
  console.WaitKey();
}

}  // namespace slau
