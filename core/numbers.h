// Number helpers: the one place where a text becomes a number and a number becomes a text, plus
// rounding, fixed-decimal and grouped forms, base-36 codes and arithmetic that never fails.
// Numbers are long double; conversions use std::to_chars/std::from_chars only, so the process
// locale never changes the decimal point. Number texts use ".", no grouping and no exponent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_basics.h"

namespace qzv {

// Text to number. Blanks are removed, then leading "0"s; unreadable text gives 0.
long double Text_To_Num(std::string_view text);
long double Str_To_Num(std::string_view text);
int Text_To_Int(std::string_view text);
int Str_To_Int(std::string_view text);

// Truncates toward zero into an int, clamped to the int range (NaN gives 0).
int Trunc_To_Int(long double x);

// Windows' MulDiv: a * b / c rounded to the nearest (halves away from zero); -1 when c is 0.
int Mul_Div(int a, int b, int c);

// Number to text: at most 15 significant digits, no trailing zeros, never an exponent (numbers
// that the short form would write with one are written with 15 decimals); "0" for NaN/infinity.
std::string Num_To_Str(long double x);
std::string Num_To_Text(long double x);
std::string Small_Int_To_Text(std::int8_t c);
int Num_To_Int(long double x);
std::string Num_To_Padded_Text(int width, long double x);
std::string Int_To_Padded_Text(int n, int width);
std::string Int_To_Text4(int n);
// The largest number a four-character counter text ("0001" to "9999") holds.
constexpr int Max_Text4_Number = 9999;
std::string Num_To_Text3(long double x);
std::string Pad_Zero3(std::string_view text);
std::string Format_Num_Text(std::string_view text, T_Logic pad, int width);
std::string Next_Num_Text(std::string_view text, T_Logic pad, int width);
std::string Increment_Text_Number(std::string_view text, int n);
std::string Next_Char_Text(std::string_view text);

// Rounding and fixed decimals. Round_Num rounds half away from zero at d decimals on the value
// written with 18 significant digits.
long double Round_Num(int d, long double x);
long double Round_Num_If_Set(int d, long double x);
bool Num_Equal_Round(int d, long double a, long double b);
bool Num_Equal_3(long double a, long double b);
bool Num_Differs(long double a, long double b);
std::string Num_To_Fixed_Text(int d, long double x);
long double Fixed_Num(int d, long double x);
std::string Fix_Decimals_Text(std::string_view text, int d);
std::string Format_Num_Decimals(int d, bool paren, long double x);
std::string Format_Num_With_Commas(int d, bool paren, long double x);
long double Frac_Num(long double x);
int Decimals_Count(long double x);
std::string Decimals_Digits_Text(int width, long double x);

// Base conversions. Base-36 digits are 0-9 then A-Z.
std::string Num_To_Base36(long double x);
int Base36_To_Int(std::string_view text);
std::string Two_Char_Code(std::string_view text);
// Digit value v is the character of code 40 + v (v < 51) or 72 + v; empty for n < 0 or base < 2.
std::string Int_To_Base_Text(int n, int base);
std::string Int_To_Base140_Text(int n);

// Tests on number texts.
T_Logic Is_Number_Text(std::string_view text);
T_Logic Is_Digits_Text(std::string_view text);
T_Logic Is_Zero_Text(std::string_view text);
bool Has_No_Nonzero_Digit(std::string_view text);

// Comparison and arithmetic; division by zero gives 0.
T_Logic Num_Between(long double x, long double low, long double high);
T_Logic Num_In_Range(long double x, long double low, long double high);
T_Logic Text_Between(std::string_view text, std::string_view low, std::string_view high);
T_Logic Text_In_Range(std::string_view text, std::string_view low, std::string_view high);
long double Max_Num(long double a, long double b);
long double Min_Num(long double a, long double b);
int Max_Int(long double a, long double b);
int Min_Int(long double a, long double b);
long double Div_Num(long double x, long double y);
int Div_Int(long double x, long double y);
int Mod_Int(long double x, long double y);
long double Power_Num(long double x, int n);
long double Apply_Num_Op(std::string_view op, long double x, long double y);
int Month_Of_Count(int n);

}  // namespace qzv
