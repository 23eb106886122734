/*
 * Scripted keys drive the questions for the polynomial's order, A0 and the kind of deviation, and
 * the tests then read the stored answers, the screen text, the colours and the cursor. A Dialogue
 * does its whole run in its constructor, so a test has nothing to do afterwards but look at the
 * result. A key string that stops short leaves the dialogue waiting at the question under study,
 * and the run then returns false. Most questions take two steps, the answer and a "y" that
 * confirms it, which is why the key strings hold so many letters y.
 */
#include "approximation/options_dialogue.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/approximation/approximation_fixture.h"

namespace slau {
namespace {

using testing::ApproximationFixture;
using testing::kBlackOnCyan;
using testing::kBlinkingMagentaOnCyan;
using testing::kBlueOnCyan;
using testing::kBrownOnCyan;
using testing::kWhiteOnRed;

// The blanks at both ends belong to the messages: they are compared over 57 and 52 columns from
// column 10, so a change of length must also change the column ranges in the tests.
const char kOrderRefusal[] = "  Не надо использовать порядок многочлена больше 5-го !  ";
const char kCountRefusal[] = "  Коэффициентов в многочлене больше числа данных ?  ";

// The options line on row 4: the three captions black on cyan (columns 4-25, 30-34, 43-55), each
// value blue on cyan from the caption's end to its last column.
void ExpectOptionsLineColours(const ApproximationFixture& screen, int order_end, int a0_end,
                              int kind_end) {
  // The value ends are parameters because the answers differ in width: "<> 0;" with its blanks is
  // blue up to column 42, "= 0;" up to column 39.
  const struct {
    int caption_first, caption_last, value_last;
  } parts[] = {{4, 25, order_end}, {30, 34, a0_end}, {43, 55, kind_end}};
  for (const auto& part : parts) {
    EXPECT_TRUE(screen.RowHas(4, part.caption_first, part.caption_last, kBlackOnCyan))
        << "caption from column " << part.caption_first;
    EXPECT_TRUE(screen.RowHas(4, part.caption_last + 1, part.value_last, kBlueOnCyan))
        << "value from column " << part.caption_last + 1;
  }
}

// Three points typed; the slot stands after them, where the end mark was printed.
struct Dialogue {
  // The points (k, k²) are all different. The first point lies on row 7, so after three points the
  // slot is on row 10. The text must be written there before the run, or its blanking could not be
  // observed.
  explicit Dialogue(std::string_view keys, int points = 3) : screen(keys) {
    for (int k = 1; k <= points; ++k) {
      screen.work().PointTable(k, 1) = static_cast<float>(k);
      screen.work().PointTable(k, 2) = static_cast<float>(k * k);
    }
    screen.work().PointCount = static_cast<float>(points);
    screen.run().Slot = {points, 7 + points, 2, 11};
    auto& console = screen.program().console;
    console.Locate(7 + points, 2);
    console.WriteText("end of entry mark", false);
    // True when AskOptions came to its end, false when it was still waiting for a key.
    returned = screen.Run(AskOptions);
  }
  ApproximationFixture screen;
  bool returned = false;
};

TEST(AskOptionsTest, CompleteAnswersLeaveTheOptionsLine) {
  // Order 1, confirmed; "N" for A0 not zero, confirmed; "a" for absolute, confirmed. The capital N
  // shows that case does not matter there.
  Dialogue dialogue("1{Enter}yNyay");
  ASSERT_TRUE(dialogue.returned);
  const auto& screen = dialogue.screen;
  EXPECT_EQ(dialogue.screen.work().PolynomialOrder, 1);
  EXPECT_EQ(dialogue.screen.work().A0Zero, 0);
  EXPECT_EQ(dialogue.screen.work().DeviationKind, "A");
  EXPECT_EQ(screen.Row(4, 1, 78),
            "    Порядок многочлена -  1 ;  Ao <> 0;   Отклонение - абсолютное.            ");
  ExpectOptionsLineColours(screen, 29, 42, 77);
  // The prompts stood on row 3 and the confirmations on row 22; both rows must be empty again at
  // the end.
  for (int row : {3, 22}) {
    EXPECT_EQ(screen.Row(row, 1, 79), std::string(79, ' ')) << row;
    EXPECT_TRUE(screen.RowHas(row, 1, 79, kBlueOnCyan)) << row;
  }
  EXPECT_EQ(screen.Row(10, 1, 19), std::string(19, ' '));  // the slot is blanked
  EXPECT_TRUE(screen.RowHas(10, 2, 18, kBlueOnCyan));
}

TEST(AskOptionsTest, EachQuestionHasItsPromptAndCaption) {
  // Without keys the first question stays open, with the cursor just behind the caption that ends
  // in column 25.
  Dialogue order("");
  EXPECT_EQ(order.screen.Row(3, 5, 8), "Вводите:");
  EXPECT_TRUE(order.screen.RowHas(3, 5, 12, kBlinkingMagentaOnCyan));
  EXPECT_EQ(order.screen.Row(4, 4, 22), " Порядок многочлена - ");
  EXPECT_EQ(order.screen.display().cursor_column, 26);

  // The confirmed order moves the prompt from column 5 to column 32. Comparing from column 1 with
  // 31 blanks also proves that the old prompt was erased.
  Dialogue a0("2{Enter}y");
  EXPECT_EQ(a0.screen.Row(3, 1, 40), std::string(31, ' ') + "Вводите:" + " ");
  EXPECT_EQ(a0.screen.Row(4, 30, 22), "  Ao = 0 (Y/N) ?      ");
  EXPECT_TRUE(a0.screen.RowHas(4, 35, 51, kBrownOnCyan));
  EXPECT_EQ(a0.screen.Row(22), std::string(80, ' '));

  // The second "y" answers A0 = 0 and the third confirms it. The eight columns from 35 then hold
  // the short value padded with blanks, so nothing of the longer question remains.
  Dialogue deviation("2{Enter}yyy");
  EXPECT_EQ(deviation.screen.work().A0Zero, 1);
  EXPECT_EQ(deviation.screen.Row(4, 35, 8), "= 0;    ");
  EXPECT_EQ(deviation.screen.Row(3, 43, 8), "Вводите:");
  EXPECT_EQ(deviation.screen.Row(3, 32, 8), std::string(8, ' '));
  EXPECT_EQ(deviation.screen.Row(4, 43, 34), "Отклонение - отн. или абс. (O/A) ?");
  EXPECT_TRUE(deviation.screen.RowHas(4, 56, 76, kBrownOnCyan));
}

TEST(AskOptionsTest, ConfirmationAsksOnRow22AndNoRepeatsTheQuestion) {
  Dialogue asked("3{Enter}");
  EXPECT_EQ(asked.screen.Row(22, 20, 21), "  Правильно (Y/N) ?  ");
  EXPECT_TRUE(asked.screen.RowHas(22, 20, 40, testing::kWhiteOnGreen));
  EXPECT_EQ(asked.screen.Row(4, 26, 4), " 3 ;");

  Dialogue repeated("3{Enter}n1");  // the order is typed again over the caption
  EXPECT_EQ(repeated.screen.Row(4, 26, 4), "1   ");
  EXPECT_EQ(repeated.screen.Row(22, 20, 21), "  Правильно (Y/N) ?  ");  // stays until asked

  // Н shares a key with Y on the Russian keyboard layout, so a confirmation typed without
  // switching the layout counts.
  Dialogue cyrillic("2{Enter}Н");  // a Cyrillic letter confirms
  EXPECT_EQ(cyrillic.screen.Row(4, 30, 5), "  Ao ");
}

// Unlike the confirmation, the A0 and deviation questions do not take Cyrillic look-alikes for
// Latin letters. The other keys tried here are not refused either: they select A0 not zero or the
// relative deviation.
TEST(AskOptionsTest, AnswersTestLatinLettersOnly) {
  struct Case {
    const char* keys;
    float a0_zero;
    const char* kind;
  };
  const Case cases[] = {
      {"1{Enter}yyyay", 1, "A"},       {"1{Enter}yYyAy", 1, "A"},
      {"1{Enter}ynyoy", 0, "O"},       {"1{Enter}y{Esc}yАy", 0, "O"},  // Cyrillic А: relative
      {"1{Enter}yУyОy", 0, "O"},  // Cyrillic У: A0 is not zero
      {"1{Enter}yyy{Right}y", 1, "O"},
  };
  for (const Case& c : cases) {
    Dialogue dialogue(c.keys);
    // A returned run shows that the odd keys were taken as answers; had a question been repeated,
    // the keys would have run out.
    EXPECT_TRUE(dialogue.returned) << c.keys;
    EXPECT_EQ(dialogue.screen.work().A0Zero, c.a0_zero) << c.keys;
    EXPECT_EQ(dialogue.screen.work().DeviationKind, c.kind) << c.keys;
  }
  Dialogue relative("1{Enter}yny{x8E}y");
  // The 23 columns reach past column 76, where the question ended, so the padding must have
  // covered its tail.
  EXPECT_EQ(relative.screen.Row(4, 56, 23), "относительное.         ");
}

TEST(AskOptionsTest, OrderAboveFiveIsRefused) {
  // Ten points keep the limit on coefficients out of play: order 5.5 needs 6.5 at most. The order
  // is refused straight after its confirmation, before A0 is asked.
  Dialogue refused("5.5{Enter}y", 10);
  EXPECT_FALSE(refused.returned);
  EXPECT_EQ(refused.screen.Row(22, 10, 57), kOrderRefusal);
  EXPECT_TRUE(refused.screen.RowHas(22, 10, 66, kWhiteOnRed));
  EXPECT_EQ(refused.screen.display().cursor_column, 26);  // the order is asked again
  EXPECT_EQ(refused.screen.display().cursor_row, 4);

  Dialogue passed("5{Enter}y", 10);
  EXPECT_EQ(passed.screen.Row(4, 30, 5), "  Ao ");  // on to the A0 question

  // A refused order, then an accepted one: the warning goes with the next confirmation.
  Dialogue again("6{Enter}y2{Enter}", 10);
  // The warning began in column 10 and the confirmation covers columns 20 to 40, so blanks in
  // columns 10 to 19 prove that the warning was erased and not just partly overwritten.
  EXPECT_EQ(again.screen.Row(22, 10, 57).substr(0, 10), std::string(10, ' '));
  EXPECT_EQ(again.screen.Row(22, 20, 21), "  Правильно (Y/N) ?  ");
}

// The number of coefficients is the order plus one, or the order itself when A0 = 0, and it may
// equal the number of points but not exceed it. It can be judged only after the A0 answer.
TEST(AskOptionsTest, MoreCoefficientsThanPointsAreRefused) {
  struct Case {
    const char* keys;
    bool refused;
  };
  // With three points, order 2 gives 2 + 1 = 3 and passes, while 2.4 gives 3.4 and is refused
  // because the order is not rounded first.
  const Case cases[] = {
      {"2{Enter}yny", false},   // 3 coefficients
      {"3{Enter}yny", true},    // 4 coefficients
      {"3{Enter}yyy", false},   // 3 coefficients, A0 = 0
      {"2.4{Enter}yny", true},  // as typed: 3.4 coefficients
      {"-3{Enter}yny", false},  // a negative order is not refused
      {"0{Enter}yyy", false},
  };
  for (const Case& c : cases) {
    Dialogue dialogue(c.keys);
    EXPECT_EQ(dialogue.screen.Row(22, 10, 52) == kCountRefusal, c.refused) << c.keys;
    if (c.refused) {
      // A refusal leads back to the order in column 26, not to the A0 question, since either
      // answer may need changing.
      EXPECT_TRUE(dialogue.screen.RowHas(22, 10, 61, kWhiteOnRed));
      EXPECT_EQ(dialogue.screen.display().cursor_row, 4);
      EXPECT_EQ(dialogue.screen.display().cursor_column, 26);
      // The prompt stays where the A0 question put it.
      EXPECT_EQ(dialogue.screen.Row(3, 32, 8), "Вводите:");
    } else {
      EXPECT_EQ(dialogue.screen.Row(4, 43, 13), "Отклонение - ") << c.keys;
    }
  }
  // Without points only order 0 with A0 = 0 passes.
  Dialogue none("0{Enter}yyy", 0);
  // With no points, 0 coefficients fit into 0 points; with A0 not zero there is 1 coefficient,
  // which is too many.
  EXPECT_EQ(none.screen.Row(4, 43, 13), "Отклонение - ");
  Dialogue refused("0{Enter}yny", 0);
  EXPECT_EQ(refused.screen.Row(22, 10, 52), kCountRefusal);
}

TEST(AskOptionsTest, TheDeviationQuestionAgainKeepsTheFitsMessage) {
  // No key is given, so the question is still open and the message on row 22 must stand beside it.
  ApproximationFixture screen("");
  auto& console = screen.program().console;
  console.Locate(22, 10);
  console.WriteText("the fit's message", true);
  EXPECT_FALSE(screen.Run(AskDeviationKindAgain));
  EXPECT_EQ(screen.Row(22, 10, 17), "the fit's message");
  EXPECT_EQ(screen.Row(3, 43, 8), "Вводите:");
  EXPECT_EQ(screen.Row(4, 43, 34), "Отклонение - отн. или абс. (O/A) ?");

  // Once the answer and its confirmation are in, row 22 is cleared, the message included.
  ApproximationFixture answered("ay");
  answered.program().console.Locate(22, 10);
  answered.program().console.WriteText("the fit's message", true);
  EXPECT_TRUE(answered.Run(AskDeviationKindAgain));
  EXPECT_EQ(answered.work().DeviationKind, "A");
  EXPECT_EQ(answered.Row(22, 1, 79), std::string(79, ' '));
}

TEST(ShowOptionsLineTest, ShowsTheAnswersAsTyped) {
  // The stored options are set directly and no keys are needed: the line is drawn from them
  // without a question.
  ApproximationFixture screen;
  screen.SetOptions(-2.5f, 1, "O");
  ASSERT_TRUE(screen.Run(ShowOptionsLine));
  // The ";" after a five-column value falls under the A0 caption.
  EXPECT_EQ(screen.Row(4, 1, 70),
            "    Порядок многочлена - -2.5  Ao = 0;    Отклонение - относительное. ");
  ExpectOptionsLineColours(screen, 29, 39, 69);

  // The second drawing goes over the first on the same screen, so the A0 caption and the wider "<>
  // 0;" must replace what the five-column order left there.
  screen.SetOptions(3, 0, "A");
  ASSERT_TRUE(screen.Run(ShowOptionsLine));
  EXPECT_EQ(screen.Row(4, 30, 37), "  Ao <> 0;   Отклонение - абсолютное.");
}

}  // namespace
}  // namespace slau
