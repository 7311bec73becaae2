// The four-function calculator without its window: the keys it takes, the number being typed,
// the pending operator and the running result. Operators act left to right without precedence;
// the calculator form shows its display texts and closes when a key answers so.
#pragma once

#include <string>

#include "core/text_basics.h"

namespace qzv {

class Calculator_Machine {
public:
    // What a key asks of the window around the machine.
    enum class Outcome { stay, close };

    Calculator_Machine() { Clear(); }

    // Handles one key or button character: digits, '.', the operators '+', '-', '*', '/' and
    // '%', '=', Enter (#13), Esc (#27), Backspace (#8), 'C' and '_'; any other does nothing.
    Outcome Key(char32_t key);
    // No pending operator, the number "0"; the result stays as it was.
    void Clear();

    const std::string& Number() const { return f_num_str; }
    // The display texts: the number between blanks, and the pending operator (or nothing).
    std::string LCD_Text() const { return " " + f_num_str + " "; }
    std::string Operator_Text() const;
    char Operator() const { return f_operator; }
    bool Operator_Active() const { return f_oprantor_active; }
    long double Result() const { return result_val; }
    // '1' once Enter confirmed the result.
    T_Logic Ok_Result() const { return ok_result; }

private:
    void digit(char32_t key);
    void point();
    void operator_entry(char op);
    void evaluate();
    void toggle_sign();
    void normalize();

    char f_operator = 0;
    bool f_oprantor_active = false;
    std::string f_num_str = "0";
    T_Logic ok_result = Logic_False;
    long double result_val = 0;
};

}  // namespace qzv
