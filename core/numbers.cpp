// Number helpers: number texts, rounding, fixed and grouped forms, base codes, safe arithmetic.
#include "core/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <system_error>

#include "core/utf8.h"

namespace qzv {

namespace {

// Decimal digits of |x| rounded to `sig` significant digits: x = 0.d1d2... * 10^(exp + 1),
// i.e. the first digit stands at 10^exp. False for NaN/infinity. Zero gives "0" with exp 0.
bool decimal_digits(long double x, int sig, std::string& digits, int& exp) {
    if (!std::isfinite(x)) return false;
    digits.clear();
    exp = 0;
    if (x == 0) {
        digits.push_back('0');
        return true;
    }
    char buf[64];
    auto r =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, sig - 1);
    if (r.ec != std::errc()) return false;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits.push_back(*p);
    if (p == r.ptr) return false;
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exp);
    return true;
}

// Writes digits (first digit at 10^exp) in fixed notation, without a sign.
std::string fixed_from_digits(const std::string& digits, int exp, int decimals) {
    std::string out;
    int n = static_cast<int>(digits.size());
    auto digit_at = [&](int power) {  // digit standing at 10^power
        int i = exp - power;
        return (i >= 0 && i < n) ? digits[i] : '0';
    };
    for (int p = exp < 0 ? 0 : exp; p >= 0; --p) out.push_back(digit_at(p));
    if (decimals > 0) {
        out.push_back('.');
        for (int p = -1; p >= -decimals; --p) out.push_back(digit_at(p));
    }
    return out;
}

// Strips trailing "0"s in digits, leaving at least one.
void strip_trailing_zeros(std::string& digits) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

constexpr const char* base36_digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The text up to its first ".".
std::string integer_part(std::string_view text) {
    return std::string(text.substr(0, text.find('.')));
}

// A plain number text: a "-" in front at most, then digits with one point among them at most,
// 18 digits at most ("-12.50", "007", ".5"). Its digits read as one whole number, then divided
// by the power of ten of its decimals: both are exact, and the division rounds once to the
// nearest value, as the full reading of the text does, so the value is the same without the
// slow general reading. False, and `x` untouched, for any other text.
bool Read_Plain_Number(std::string_view v, long double& x) {
    static constexpr long double powers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                             1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                             1e14L, 1e15L, 1e16L, 1e17L, 1e18L};
    std::size_t i = 0;
    const bool negative = !v.empty() && v.front() == '-';
    if (negative) ++i;
    long long n = 0;
    int digits = 0, decimals = -1;
    for (; i < v.size(); ++i) {
        const char c = v[i];
        if (is_digit(c)) {
            if (++digits > 18) return false;
            n = n * 10 + (c - '0');
            if (decimals >= 0) ++decimals;
        } else if (c == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    const long double value = static_cast<long double>(n) / powers[decimals > 0 ? decimals : 0];
    x = negative ? -value : value;
    return true;
}

}  // namespace

long double Text_To_Num(std::string_view text) {
    // Most texts are plain numbers, read at once.
    if (long double x = 0; Read_Plain_Number(text, x)) return x;
    // The blanks are removed into a copy only when there are any.
    std::string s;
    std::string_view v = text;
    if (text.find(' ') != std::string_view::npos) {
        s.reserve(text.size());
        for (char c : text)
            if (c != ' ') s.push_back(c);
        v = s;
    }
    std::size_t b = v.find_first_not_of('0');
    if (b == std::string_view::npos) return 0;
    v.remove_prefix(b);
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
        if (!v.empty() && v.front() == '-') return 0;
    }
    // Only sign, digits, point and exponent: from_chars would also read "inf" and "nan".
    bool digits_only = true;
    for (char c : v) {
        if (!is_digit(c) && c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') return 0;
        digits_only = digits_only && is_digit(c);
    }
    // Up to 18 digits the whole number is exact either way; the integer read is the fast one.
    if (digits_only && v.size() <= 18) {
        long long n = 0;
        std::from_chars(v.data(), v.data() + v.size(), n);
        return static_cast<long double>(n);
    }
    long double x = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), x, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != v.data() + v.size()) return 0;
    return x;
}
long double Str_To_Num(std::string_view text) { return Text_To_Num(text); }

int Trunc_To_Int(long double x) {
    if (std::isnan(x)) return 0;
    if (x >= static_cast<long double>(INT_MAX)) return INT_MAX;
    if (x <= static_cast<long double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(x);
}

int Text_To_Int(std::string_view text) { return Trunc_To_Int(Text_To_Num(text)); }
int Str_To_Int(std::string_view text) { return Text_To_Int(text); }

namespace {

// The text of a number that is, to 15 significant digits, one of up to four decimals below 10^11
// (prices, amounts, rates), written without the slow long double formatting; false for any
// other. With y = |x| * 10^d and N the whole number nearest y: when y is within y * 2e-16 of N,
// x lies within 2e-16 * |x| of N / 10^d, while the 15-digit numbers next to N / 10^d (N has at
// most 15 digits) are more than 1e-15 * |x| away, so N / 10^d is what the 15 digits give.
bool Short_Decimal_Text(long double x, std::string& out) {
    static constexpr long long scales[] = {10, 100, 1000, 10000};
    const long double a = std::fabs(x);
    if (!(a < 1e11L)) return false;
    for (int d = 0; d < static_cast<int>(std::size(scales)); ++d) {
        const long double y = a * static_cast<long double>(scales[d]);
        const long double n = std::floor(y + 0.5L);
        if (n == 0 || std::fabs(y - n) > y * 2e-16L) continue;
        const long long whole = static_cast<long long>(n);
        const long long scale = scales[d];
        out = x < 0 ? "-" : "";
        out += std::to_string(whole / scale);
        long long part = whole % scale;
        if (part == 0) return true;
        char digits[8];
        int count = d + 1;
        for (int i = count - 1; i >= 0; --i, part /= 10)
            digits[i] = static_cast<char>('0' + part % 10);
        while (digits[count - 1] == '0') --count;
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(count));
        return true;
    }
    return false;
}

}  // namespace

std::string Num_To_Str(long double x) {
    // A whole number below 10^15 is its integer text (what the digits below give), written
    // without the slow long double formatting: dates, times and counters come this way.
    if (x == std::trunc(x) && std::fabs(x) < 1e15L)
        return std::to_string(static_cast<long long>(x));
    if (std::string out; Short_Decimal_Text(x, out)) return out;
    std::string digits;
    int exp = 0;
    if (!decimal_digits(x, 15, digits, exp)) return "0";
    if (digits == "0") return "0";
    strip_trailing_zeros(digits);
    std::string out = x < 0 ? "-" : "";
    // The short form would use an exponent below 0.0001 and above 15 integer digits.
    if (exp < -4 || exp >= 15) {
        char buf[5100];
        auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, 15);
        if (r.ec != std::errc()) return "0";
        return out + std::string(buf, r.ptr);
    }
    int decimals = static_cast<int>(digits.size()) - 1 - exp;
    return out + fixed_from_digits(digits, exp, decimals < 0 ? 0 : decimals);
}
std::string Num_To_Text(long double x) { return Num_To_Str(x); }
std::string Small_Int_To_Text(std::int8_t c) { return Num_To_Text(c); }
int Num_To_Int(long double x) { return Trunc_To_Int(Text_To_Num(Num_To_Str(x))); }

std::string Num_To_Padded_Text(int width, long double x) {
    return Pad_Left(Num_To_Text(x), "0", width);
}
std::string Int_To_Padded_Text(int n, int width) { return Num_To_Padded_Text(width, n); }
std::string Int_To_Text4(int n) { return Int_To_Padded_Text(n, 4); }
std::string Num_To_Text3(long double x) { return Num_To_Padded_Text(3, x); }
std::string Pad_Zero3(std::string_view text) { return Pad_Left(text, "0", 3); }

std::string Format_Num_Text(std::string_view text, T_Logic pad, int width) {
    std::string s = Num_To_Text(Str_To_Num(text));
    return pad == Logic_True ? Pad_Left(s, "0", width) : s;
}

std::string Next_Num_Text(std::string_view text, T_Logic pad, int width) {
    std::string s = Num_To_Text(Str_To_Num(text) + 1);
    if (pad != Logic_True) return s;
    return Pad_Left(s, "0", width > 0 ? width : static_cast<int>(utf8_length(text)));
}

std::string Increment_Text_Number(std::string_view text, int n) {
    std::size_t b = text.size();
    while (b > 0 && is_digit(text[b - 1])) --b;
    std::string_view digits = text.substr(b);
    std::string value = Num_To_Text(Str_To_Num(digits) + n);
    return std::string(text.substr(0, b)) + Pad_Left(value, "0", static_cast<int>(digits.size()));
}

std::string Next_Char_Text(std::string_view text) {
    if (text.empty()) return std::string(1, '\x01');
    std::size_t last = 0;
    for_each_char(text, [&](char32_t, std::size_t offset, std::size_t) { last = offset; });
    // Texts are UTF-8, so the code point rises past 255; UTF-8 byte order follows code points.
    char32_t c = utf8_decode_at(text, last);
    std::string out(text.substr(0, last));
    if (c >= 0x10FFFF)
        out.push_back('\0');
    else
        utf8_append(out, c + 1);
    return out;
}

long double Round_Num(int d, long double x) {
    if (d < 0) return x;
    std::string digits;
    int exp = 0;
    if (!decimal_digits(x, 18, digits, exp)) return 0;
    if (digits == "0") return 0;
    // Number of digits kept: those standing at 10^exp down to 10^-d.
    long keep = static_cast<long>(exp) + 1 + d;
    if (keep < static_cast<long>(digits.size())) {
        if (keep < 0) return 0;
        bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (up) {
            int i = static_cast<int>(keep) - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0)
                ++digits[i];
            else {
                digits.insert(digits.begin(), '1');
                ++exp;
            }
        }
        if (digits.empty()) return 0;
    }
    std::string text =
        (x < 0 ? "-" : "") + digits + "e" + std::to_string(exp - (int(digits.size()) - 1));
    long double r = Str_To_Num(text);
    return r == 0 ? 0 : r;
}

long double Round_Num_If_Set(int d, long double x) { return x == 0 ? 0 : Round_Num(d, x); }
bool Num_Equal_Round(int d, long double a, long double b) {
    return Round_Num(d, a) == Round_Num(d, b);
}
bool Num_Equal_3(long double a, long double b) { return Num_Equal_Round(3, a, b); }
bool Num_Differs(long double a, long double b) { return !Num_Equal_3(a, b); }

namespace {

// Wraps a text in parentheses (built by appending: GCC 12 warns falsely on "(" + s + ")").
std::string in_parentheses(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('(');
    out.append(s);
    out.push_back(')');
    return out;
}

// Cuts or right-pads the decimals of a number text to exactly d (d > 0).
std::string set_decimals(std::string s, int d) {
    std::size_t p = s.find('.');
    if (p == std::string::npos) {
        p = s.size();
        s.push_back('.');
    }
    s.resize(p + 1 + static_cast<std::size_t>(d), '0');
    return s;
}

}  // namespace

std::string Num_To_Fixed_Text(int d, long double x) {
    std::string s = Num_To_Text(Round_Num(d, x));
    return d > 0 ? set_decimals(s, d) : integer_part(s);
}

long double Fixed_Num(int d, long double x) {
    // The value of Num_To_Fixed_Text's text, worked out without writing it when the rounding
    // cannot go another way: with y = |x| * 10^d (below 10^14, so the rounded whole number N has
    // at most 14 digits), the digits Round_Num looks at differ from y by far less than y * 1e-16;
    // away from a half by more than that, N is y rounded half away from zero, and N / 10^d (one
    // correctly rounded division) is what reading the text "N" with d decimals gives.
    static constexpr long double scales[] = {1, 10, 100, 1e3L, 1e4L, 1e5L, 1e6L};
    if (d >= 0 && d < static_cast<int>(std::size(scales)) && std::isfinite(x)) {
        const long double scale = scales[d];
        const long double y = std::fabs(x) * scale;
        if (y < 1e14L) {
            const long double whole = std::floor(y);
            const long double part = y - whole;
            if (std::fabs(part - 0.5L) > y * 1e-16L + 1e-30L) {
                const long long n = static_cast<long long>(whole) + (part > 0.5L ? 1 : 0);
                if (n == 0) return 0;
                const long double r = static_cast<long double>(n) / scale;
                return x < 0 ? -r : r;
            }
        }
    }
    return Str_To_Num(Num_To_Fixed_Text(d, x));
}

std::string Fix_Decimals_Text(std::string_view text, int d) {
    std::string s = Trim_Upper(text);
    if (d <= 0) return integer_part(s);
    if (s.empty()) return "0";
    return set_decimals(s, d);
}

std::string Format_Num_Decimals(int d, bool paren, long double x) {
    std::string s = Fix_Decimals_Text(Num_To_Text(x), d);
    if (paren && !s.empty() && s[0] == '-') return in_parentheses(std::string_view(s).substr(1));
    return s;
}

std::string Format_Num_With_Commas(int d, bool paren, long double x) {
    std::string s = Fix_Decimals_Text(Num_To_Text(x), d);
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    std::size_t p = s.find('.');
    std::string_view whole = std::string_view(s).substr(0, p);
    std::size_t head = whole.size() % 3 == 0 ? 3 : whole.size() % 3;  // digits before the first ","
    std::string out = negative && !paren ? "-" : "";
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (i >= head && (i - head) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    if (p != std::string::npos) out.append(s, p);
    return negative && paren ? in_parentheses(out) : out;
}

long double Frac_Num(long double x) { return std::isfinite(x) ? x - std::trunc(x) : 0; }

int Decimals_Count(long double x) {
    std::string s = Num_To_Text(Frac_Num(x));
    std::size_t p = s.find('.');
    return p == std::string::npos ? 0 : static_cast<int>(s.size() - p - 1);
}

std::string Decimals_Digits_Text(int width, long double x) {
    std::string s = Num_To_Text(x);
    std::size_t p = s.find('.');
    return Pad_Right(p == std::string::npos ? "" : s.substr(p + 1), "0", width);
}

std::string Num_To_Base36(long double x) {
    if (!std::isfinite(x)) return "0";
    long double v = std::trunc(std::fabs(x));
    if (v < 1) return "0";
    std::string out;
    // Below 2^53 every step below is exact, so integer steps give the same digits faster.
    if (v < 9007199254740992.0L) {
        for (auto n = static_cast<long long>(v); n > 0; n /= 36)
            out.push_back(base36_digits[n % 36]);
        return {out.rbegin(), out.rend()};
    }
    while (v >= 1) {
        long double q = std::floor(v / 36);
        int r = static_cast<int>(v - q * 36);
        out.insert(out.begin(), base36_digits[r < 0 ? 0 : r > 35 ? 35 : r]);
        v = q;
    }
    return out;
}

int Base36_To_Int(std::string_view text) {
    long long v = 0;
    for (char c : Trim_Upper(text)) {
        int d = is_digit(c) ? c - '0' : (c >= 'A' && c <= 'Z') ? c - 'A' + 10 : -1;
        if (d < 0) continue;
        v = v * 36 + d;
        if (v > INT_MAX) return INT_MAX;
    }
    return static_cast<int>(v);
}

std::string Two_Char_Code(std::string_view text) {
    return Pad_Left(Num_To_Base36(Str_To_Int(text)), "0", 2);
}

std::string Int_To_Base_Text(int n, int base) {
    if (n < 0 || base < 2) return {};
    std::u32string digits;
    do {
        int v = n % base;
        digits.insert(digits.begin(), static_cast<char32_t>(v < 51 ? 40 + v : 72 + v));
        n /= base;
    } while (n > 0);
    std::string out;
    for (char32_t c : digits) utf8_append(out, c);
    return out;
}
std::string Int_To_Base140_Text(int n) { return Int_To_Base_Text(n, 140); }

T_Logic Is_Number_Text(std::string_view text) {
    // An optional sign, digits with at most one point and at least one digit, then an optional
    // exponent: a mark, an optional sign and at least one digit. The digits are 0 to 9 only,
    // the ones a number text is read with.
    const std::string s = Trim_Text(text);
    std::size_t i = 0;
    const auto skip_sign = [&] {
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    };
    const auto count_digits = [&] {
        const std::size_t start = i;
        while (i < s.size() && is_digit(s[i])) ++i;
        return i - start;
    };
    skip_sign();
    std::size_t mantissa_digits = count_digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa_digits += count_digits();
    }
    if (mantissa_digits == 0) return Logic_False;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        skip_sign();
        if (count_digits() == 0) return Logic_False;
    }
    return Bool_To_Logic(i == s.size());
}

T_Logic Is_Digits_Text(std::string_view text) {
    if (Is_Empty_Text(text)) return Logic_False;
    for (char c : text)
        if (!is_digit(c)) return Logic_False;
    return Logic_True;
}

bool Has_No_Nonzero_Digit(std::string_view text) {
    for (char c : Trim_Text(text))
        if (c >= '1' && c <= '9') return false;
    return true;
}
T_Logic Is_Zero_Text(std::string_view text) { return Bool_To_Logic(Has_No_Nonzero_Digit(text)); }

T_Logic Num_Between(long double x, long double low, long double high) {
    return Bool_To_Logic(low <= x && x <= high);
}
T_Logic Num_In_Range(long double x, long double low, long double high) {
    return Num_Between(x, low, high);
}
T_Logic Text_Between(std::string_view text, std::string_view low, std::string_view high) {
    return Bool_To_Logic(low <= text && text <= high);
}
T_Logic Text_In_Range(std::string_view text, std::string_view low, std::string_view high) {
    return Text_Between(text, low, high);
}

long double Max_Num(long double a, long double b) { return a > b ? a : b; }
long double Min_Num(long double a, long double b) { return a < b ? a : b; }
int Max_Int(long double a, long double b) { return Num_To_Int(Max_Num(a, b)); }
int Min_Int(long double a, long double b) { return Num_To_Int(Min_Num(a, b)); }
long double Div_Num(long double x, long double y) { return y == 0 ? 0 : x / y; }
int Div_Int(long double x, long double y) { return (x > 0 && y > 0) ? Num_To_Int(x / y) : 0; }

int Mod_Int(long double x, long double y) {
    if (!(x > 0 && y > 0) || !std::isfinite(x) || !std::isfinite(y)) return 0;
    return Trunc_To_Int(std::fmod(x, y));
}

long double Power_Num(long double x, int n) {
    long double r = 1;
    for (int i = 0; i < n; ++i) r *= x;
    return r;
}

long double Apply_Num_Op(std::string_view op, long double x, long double y) {
    if (op == "+") return x + y;
    if (op == "-") return x - y;
    if (op == "*") return x * y;
    if (op == "/") return Div_Num(x, y);
    return 0;
}

int Month_Of_Count(int n) { return (n - 1) % 12 + 1; }

int Mul_Div(int a, int b, int c) {
    if (c == 0) return -1;
    long long product = static_cast<long long>(a) * b;
    long long quotient = (std::llabs(product) + std::llabs(static_cast<long long>(c)) / 2) /
                         std::llabs(static_cast<long long>(c));
    return static_cast<int>((product < 0) != (c < 0) ? -quotient : quotient);
}

}  // namespace qzv
