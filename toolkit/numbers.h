// Number conversions shared by every layer: rounding, number-to-text and text-to-number.
// Plain C++; no window code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tk {

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double RoundHalfEven(double value);

// Rounds halves to even and converts; values outside the target range throw std::overflow_error.
int16_t ToInt16(double value);
int32_t ToInt32(double value);

// Largest integer not above value, as a 16-bit integer (throws std::overflow_error outside the range).
int16_t FloorInt16(double value);

// Rounds halves to even and converts, holding values outside the target range at its nearest limit;
// NaN gives 0.
int16_t SaturateInt16(double value);
int64_t SaturateInt64(double value);
// The value held inside the 32-bit range.
int32_t SaturateInt32(int64_t value);
// total + add, held inside the 64-bit range.
int64_t AddSaturated(int64_t total, int32_t add);

// Rounds a single-precision value to the given number of decimals, halves to even.
float RoundDecimals(float value, int decimals);

// The number at the start of a text, 0 when the text does not start with one.
// Leading blanks are skipped; an optional sign, digits, a decimal point and an exponent are read.
double LeadingNumber(std::string_view text);

// Shortest decimal text: digits only for whole numbers, no grouping, '-' for negatives.
std::string NumberText(int64_t value);
std::string NumberText(double value);  // shortest text that reads back as the same double
std::string NumberText(float value);   // shortest text that reads back as the same float

// A number as the printing of a picture box shows it: a blank (or '-') before the digits and a blank
// after them, e.g. " 12 " or "-3 ".
std::string PrintedNumber(int64_t value);

}  // namespace tk
