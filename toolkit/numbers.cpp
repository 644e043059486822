/*
 * Converts between doubles, floats, integers and decimal text under fixed rounding rules. Rounding
 * to whole numbers goes halves to even through RoundHalfEven. The conversions that follow either
 * throw std::overflow_error (ToInt16, ToInt32, FloorInt16) or clamp to the target range (the
 * Saturate functions). RoundDecimals rounds the shortest decimal text of a float rather than its
 * binary value. LeadingNumber scans a number prefix by hand before handing it to std::from_chars,
 * and NumberText writes whole values under 1e15 as plain integers and everything else in the
 * shortest round-trip form.
 */
#include "toolkit/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace tk {

// Only an exact half (diff == 0.5) goes to even. For 2.5 the floor 2 is kept; for 3.5 the odd
// floor 3 becomes 4; for -0.5 the floor -1 is odd, so the result is 0. Infinities and NaN pass
// through unchanged.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1.0;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

namespace {

template <typename Int>
Int CheckedInt(double whole) {
    // NaN fails every comparison, so it is tested on its own. A value equal to either limit is
    // allowed, and since the input is already whole, Int(whole) is exact.
    if (std::isnan(whole) || whole < double(std::numeric_limits<Int>::min()) ||
        whole > double(std::numeric_limits<Int>::max()))
        throw std::overflow_error("overflow");
    return Int(whole);
}

template <typename Int>
Int SaturatedInt(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = RoundHalfEven(value);
    // 2^(bits - 1), exact in a double: the first whole number above the range.
    constexpr double kLimit = -double(std::numeric_limits<Int>::min());
    // Compared after rounding: for int16, 32767.4 rounds to 32767 and converts, while 32767.5
    // rounds to 32768 and clamps to 32767. Comparing against 2^63 rather than the int64 maximum
    // matters because that maximum is not exact in a double.
    if (rounded >= kLimit) return std::numeric_limits<Int>::max();
    if (rounded < -kLimit) return std::numeric_limits<Int>::min();
    return Int(rounded);
}

template <typename Float>
std::string ShortestText(Float value) {
    // Zero, including -0, prints as "0". Whole values under 1e15 in magnitude take the int64 path
    // and print as digits only. Larger or fractional values use to_chars' shortest round-trip
    // form, which may include an exponent.
    if (value == 0) return "0";
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return NumberText(int64_t(value));
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

int16_t ToInt16(double value) { return CheckedInt<int16_t>(RoundHalfEven(value)); }
int32_t ToInt32(double value) { return CheckedInt<int32_t>(RoundHalfEven(value)); }
int16_t FloorInt16(double value) { return CheckedInt<int16_t>(std::floor(value)); }

int16_t SaturateInt16(double value) { return SaturatedInt<int16_t>(value); }
int64_t SaturateInt64(double value) { return SaturatedInt<int64_t>(value); }

int32_t SaturateInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

int64_t AddSaturated(int64_t total, int32_t add) {
    // add fits in int32, so subtracting it from an int64 limit cannot overflow. The checks run
    // before the sum: total INT64_MAX - 1 plus 5 gives INT64_MAX.
    if (add > 0 && total > std::numeric_limits<int64_t>::max() - add)
        return std::numeric_limits<int64_t>::max();
    if (add < 0 && total < std::numeric_limits<int64_t>::min() - add)
        return std::numeric_limits<int64_t>::min();
    return total + add;
}

// Works on the shortest decimal text of the value, so that 2.675f (stored a little below 2.675)
// counts as the half it reads as.
float RoundDecimals(float value, int decimals) {
    // Non-finite values and negative decimal counts come back unchanged.
    if (!std::isfinite(value) || decimals < 0) return value;
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return value;
    std::string text(buffer, result.ptr);
    bool negative = !text.empty() && text[0] == '-';
    if (negative) text.erase(0, 1);
    auto point = text.find('.');
    std::string whole = point == std::string::npos ? text : text.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Nothing to round when the text already has at most the requested decimals, e.g. 1.5 rounded
    // to 2 decimals.
    if (int(fraction.size()) <= decimals) return value;

    std::string kept = whole + fraction.substr(0, decimals);
    std::string rest = fraction.substr(decimals);
    bool up;
    // The dropped digits decide the direction. Above half rounds up and below half stays. A 5
    // followed by any nonzero digit counts as above half, and an exact 5 rounds so the last kept
    // digit is even. For example, 2.675 to 2 decimals keeps "267" with rest "5"; 7 is odd, so it
    // becomes 2.68, while text 2.665 gives 2.66.
    if (rest[0] > '5') {
        up = true;
    } else if (rest[0] < '5') {
        up = false;
    } else if (rest.find_first_not_of('0', 1) != std::string::npos) {
        up = true;
    } else {
        up = (kept.back() - '0') % 2 == 1;
    }
    // Carries through trailing nines: "999" plus one becomes "000" and then "1000" once the 1 is
    // inserted in front.
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[i];
        }
    }
    // The point goes back decimals digits from the end. With 0 decimals only the whole part
    // remains: 9.5 keeps "9", which is odd, so it rounds up to "10".
    std::string rounded = kept.substr(0, kept.size() - decimals);
    if (decimals > 0) rounded += "." + kept.substr(kept.size() - decimals);
    float out = 0;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), out);
    // The sign was stripped before rounding, so halves go to even by magnitude and the sign is
    // restored last: -2.675 gives -2.68.
    return negative ? -out : out;
}

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
    size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    auto digits = [&](size_t& at) {
        size_t from = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
        return at - from;
    };
    size_t count = digits(i);
    if (i < text.size() && text[i] == '.') {
        ++i;
        count += digits(i);
    }
    // At least one digit is needed in the whole or fractional part, so "-", "." and "e5" all read
    // as 0.
    if (count == 0) return 0.0;
    size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        // An exponent is taken only when digits follow its optional sign: "12e" and "12e+" stop
        // before the 'e' and read as 12.
        if (digits(j) > 0) end = j;
    }
    std::string number(text.substr(start, end - start));
    // from_chars accepts neither a leading '+' nor a bare leading point, so "+.5" becomes ".5" and
    // then "0.5", and "-.5" becomes "-0.5".
    if (number[0] == '+') number.erase(0, 1);
    if (number[0] == '.' || (number[0] == '-' && number[1] == '.'))
        number.insert(number[0] == '-' ? 1 : 0, "0");
    double value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity (the caller's conversion then overflows), too small as 0.
        auto e = number.find_first_of("eE");
        std::string mantissa = number.substr(0, e);
        long exponent = e == std::string::npos ? 0 : std::strtol(number.c_str() + e + 1, nullptr, 10);
        auto first = mantissa.find_first_of("123456789");
        auto point = mantissa.find('.');
        if (point == std::string::npos) point = mantissa.size();
        // Decimal magnitude is the number of digits before the point, counted from the first
        // nonzero digit, or minus the zeros between the point and that digit. For "0.001e-400" it
        // is -2, and -2 - 400 <= 0 gives 0. For "5e400" it is 1, and 1 + 400 > 0 gives infinity.
        long magnitude = first == std::string::npos ? 0
                         : first < point            ? long(point - first)
                                                    : -long(first - point - 1);
        if (magnitude + exponent <= 0) return 0.0;
        return number[0] == '-' ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
    }
    return value;
}

std::string NumberText(int64_t value) { return std::to_string(value); }
std::string NumberText(double value) { return ShortestText(value); }
std::string NumberText(float value) { return ShortestText(value); }

std::string PrintedNumber(int64_t value) {
    if (value < 0) return NumberText(value) + " ";
    return " " + NumberText(value) + " ";
}

}  // namespace tk
