/*
 * Builds the data of one run with its screen texts filled in, leaving the other members at their
 * defaults.
 */
#include "approximation/run_data.h"

#include "console/text/cp866.h"

namespace slau {

ApproximationRunData CreateRunData() {
  ApproximationRunData run;
  auto& texts = run.ApproximationTexts;
  texts(kInputPromptText) = "Вводите:"_cp;
  texts(kOrderCaptionText) = " Порядок многочлена - "_cp;
  texts(kDeviationCaptionText) = "Отклонение - "_cp;
  texts(kA0CaptionText) = "  Ao "_cp;
  texts(kCorrectionTitleText) = " Корректируем - "_cp;
  texts(kFirstMenuItemText) = "  График   "_cp;
  // ResultsMenu finds texts by item number, so their order must match the item constants.
  texts(kFirstMenuItemText + 1) = " Коррекция "_cp;
  texts(kFirstMenuItemText + 2) = "   Выход   "_cp;
  return run;
}

}  // namespace slau
