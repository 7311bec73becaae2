// Text tests, trimming and characters: the small rules that decide what is blank, empty, true or
// a name, and that trim, upper-case and pad texts. Used everywhere, so each rule is exact.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// Logical values are the characters '1' and '0'.
using T_Logic = char;
constexpr T_Logic Logic_True = '1';
constexpr T_Logic Logic_False = '0';

// Position of a text's first character.
constexpr int Text_Start_Pos = 1;

// Trimming and case. Trimming removes blank, tab, CR and LF only; upper-casing changes a-z only.
bool Is_Trim_Char(char c);
std::string Trim_Left(std::string_view text);
std::string Trim_Right(std::string_view text);
std::string Trim_Text(std::string_view text);
// The part of the text that Trim_Text keeps, without a copy.
std::string_view Trim_View(std::string_view text);
std::string Upper_Text(std::string_view text);
void Upper_Text_In_Place(std::string& text);
std::string Trim_Upper(std::string_view text);
std::string Trim_Upper_Text(std::string_view text);
std::string Trim_Left_Char(std::string_view text, std::string_view c);
std::string First_Char_Text(std::string_view text);

// Blank and empty values.
bool Is_Empty_Text(std::string_view text);
bool Is_Not_Empty_Text(std::string_view text);
T_Logic Is_Empty_Text_Logic(std::string_view text);
T_Logic Is_Empty_Value_Logic(std::string_view text);
bool Is_Empty_Value(std::string_view text);
bool Is_Not_Empty_Value(std::string_view text);
std::string Upper_Value_Text(std::string_view text);
bool Same_Text(std::string_view a, std::string_view b);
bool Same_Value_Text(std::string_view a, std::string_view b);
bool Values_Equal(std::string_view a, std::string_view b);
bool Values_Differ(std::string_view a, std::string_view b);
std::string Text_Or_Default(std::string_view text, std::string_view default_text);
std::string Non_Empty_Text(std::string_view default_text, std::string_view text);
std::string Choose_Text(std::string_view default_text, std::string_view text, bool flag);
bool Has_Code_Char(std::string_view text);
bool Has_No_Code_Char(std::string_view text);
bool Has_Char_In_Set(std::string_view text, std::string_view set);
bool Has_Char_Not_In_Set(std::string_view text, std::string_view set);

// Logical values and results.
T_Logic Bool_To_Logic(bool b);
T_Logic Boolean_To_Logic(bool b);
std::string Bool_To_Logic_Text(bool b);
bool Logic_To_Bool(T_Logic c);
bool Logic_To_Boolean(T_Logic c);
std::string Char_To_Text(char c);
T_Logic Num_To_Logic(long double x);
T_Logic Number_To_Logic(long double x);
long double Logic_To_Num(T_Logic c);
long double Logic_To_Number(T_Logic c);
bool Int_To_Bool(int n);
std::string Text_As_Date(std::string_view text);
std::string Date_As_Text(std::string_view text);
bool Is_True_Text(std::string_view text);
T_Logic Text_To_Logic(std::string_view text);
T_Logic Not_Logic(T_Logic c);
T_Logic Logic_And(T_Logic a, T_Logic b);
T_Logic Logic_Or(T_Logic a, T_Logic b);
bool Is_Ok(int code);
bool Is_Ok_Result(int code);
bool Is_Error(int code);
T_Logic Ok_Logic(int code);
int Logic_To_Error(T_Logic c);
inline bool Is_Nil(const void* obj) { return obj == nullptr; }
inline bool Is_Assigned(const void* obj) { return obj != nullptr; }
bool Is_Greater(int a, int b);
bool Is_Positive(int n);
bool Is_Not_Positive(int n);
bool Is_Found(int i);
bool Is_Found_Index(int i);
bool Is_Not_Found(int i);
bool Is_Not_Found_Index(int i);
bool Is_Pos_Found(int p);
bool Is_Pos_Not_Found(int p);

// Characters and names. A character is a Unicode code point; one at or above 128 is a letter.
int Char_To_Code(char32_t c);
std::string Code_To_Char(int n);
std::string Num_To_Char(int n);
std::string Letter_Of_Index(int n);
bool Is_Latin_Letter(std::string_view text);
bool Is_Digit_Text(std::string_view text);
bool Is_Digit_Char(char32_t c);
bool Is_Letter_Char(char32_t c);
bool Is_Name_Char(char32_t c);
bool Is_Name_Text(std::string_view text);
int Leading_Name_Length(std::string_view text);
int Non_Name_Char_Index(std::string_view text);
int First_Non_Digit_Pos(std::string_view text);
std::string Make_Name_Text(std::string_view text, char c);
std::string To_Name_Text(std::string_view text);
std::string Copy_Name_Text(std::string_view text);
T_Logic Is_Date_Separator(std::string_view text);
bool Ends_With_Wildcard(std::string_view text);
T_Logic Is_Complex_Text(std::string_view text);
int Check_Password_Text(std::string_view password, int min_length, T_Logic complex);

// Padding and repeating; widths count characters.
std::string Pad_Left(std::string_view text, std::string_view c, int width);
std::string Pad_Right(std::string_view text, std::string_view c, int width);
std::string Repeat_Char(std::string_view c, int n);
std::string Repeat_Text(std::string_view text, int n);
std::string String_Of_Char(char c, int n);

}  // namespace qzv

namespace qzv {

// Bytes of a text for byte-wise work.
using t_char_array = std::string;
t_char_array Text_To_Bytes(std::string_view text);
std::string Bytes_To_Text(const t_char_array& bytes);
void Bytes_Set_Length(t_char_array& bytes, std::size_t length);
void Bytes_Put_Text(t_char_array& bytes, std::size_t offset, std::string_view text);
void Bytes_Drop_Zeros(t_char_array& bytes);

}  // namespace qzv
