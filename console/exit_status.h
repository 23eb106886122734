#pragma once
// The exit statuses of the program, besides those of the signals that end it (and the status of
// the follow-on program after a hand-over).

namespace slau {

inline constexpr int kStatusNormal = 0;          // a normal end, or a headless run's keys ran out
inline constexpr int kStatusFatalReport = 1;     // the fatal error report was shown
inline constexpr int kStatusRefused = 2;         // a bad option or key notation, a refusal to start
inline constexpr int kStatusOutputFailed = 3;    // a requested output could not be written whole
inline constexpr int kStatusAnswersRefused = 4;  // the dialogue refused the answers of --fit

}  // namespace slau
