// The calculator's keys: numbers typed and normalised, operators evaluated left to right.
#include "ui/controls/calculator_machine.h"

#include "core/numbers.h"

namespace qzv {

// Takes one key at a time, changes the typed text, the pending operator and the running result,
// and answers whether the window should close. An operator key moves the typed number into the
// result and raises a flag, so the next digit or point starts a new number instead of extending
// the old one. Evaluation combines result and number, clears the operator and writes the result
// back as text, so a chain continues from it: 2 + 3 * 4 = shows 5 at the '*' and 20 at the end.
// Edits to the text end in normalization, which keeps it a readable number.
Calculator_Machine::Outcome Calculator_Machine::Key(char32_t key) {
    switch (key) {
        case U'0':
        case U'1':
        case U'2':
        case U'3':
        case U'4':
        case U'5':
        case U'6':
        case U'7':
        case U'8':
        case U'9':
            digit(key);
            break;
        case U'.':
            point();
            break;
        case U'+':
        case U'-':
        case U'*':
        case U'/':
        case U'%':
            operator_entry(static_cast<char>(key));
            break;
        case U'=':
            f_oprantor_active = false;
            evaluate();
            break;
        case U'\r':
            // Enter also completes a pending operator before closing, so the caller reads the
            // finished result. Clear leaves this flag as it is.
            ok_result = Logic_True;
            f_oprantor_active = false;
            evaluate();
            return Outcome::close;
        case 27:
            return Outcome::close;
        case U'\b':
            f_oprantor_active = false;
            // The text may be left empty or as a lone minus; normalize turns both into "0".
            if (!f_num_str.empty()) f_num_str.pop_back();
            normalize();
            break;
        case U'C':
            Clear();
            normalize();
            break;
        case U'_':
            toggle_sign();
            normalize();
            break;
        default:
            break;
    }
    return Outcome::stay;
}

void Calculator_Machine::Clear() {
    // The result needs no reset: with no operator pending, the next operator or evaluation
    // overwrites it with the typed number.
    f_operator = 0;
    f_num_str = "0";
    f_oprantor_active = false;
}

std::string Calculator_Machine::Operator_Text() const {
    return f_operator == 0 ? std::string() : std::string(1, f_operator);
}

void Calculator_Machine::digit(char32_t key) {
    if (f_oprantor_active) {
        f_num_str.clear();
        f_oprantor_active = false;
    }
    f_num_str += static_cast<char>(key);
    normalize();
}

// A second point in the number is ignored, also the number still shown after an operator.
void Calculator_Machine::point() {
    if (f_num_str.find('.') != std::string::npos) return;
    if (f_oprantor_active) {
        f_num_str.clear();
        f_oprantor_active = false;
    }
    f_num_str += '.';
    normalize();
}

// The pending operator is evaluated first, so a chain runs left to right.
void Calculator_Machine::operator_entry(char op) {
    f_oprantor_active = true;
    if (f_operator != 0)
        evaluate();
    else
        result_val = Str_To_Num(f_num_str);
    // Stored only after the evaluation, which needs the earlier operator and then clears the
    // field.
    f_operator = op;
}

void Calculator_Machine::evaluate() {
    const long double n = Str_To_Num(f_num_str);
    switch (f_operator) {
        case '+':
            result_val = n + result_val;
            break;
        case '-':
            result_val = result_val - n;
            break;
        case '*':
            result_val = n * result_val;
            break;
        case '/':
            // Dividing by zero answers 0 instead of an infinity.
            result_val = n == 0 ? 0 : result_val / n;
            break;
        case '%':
            // The result as a percentage of the typed number: 50 % 200 gives 50 / 200 * 100 = 25.
            result_val = (n == 0 ? 0 : result_val / n) * 100;
            break;
        default:
            result_val = n;
            break;
    }
    f_operator = 0;
    f_num_str = Num_To_Text(result_val);
    normalize();
}

void Calculator_Machine::toggle_sign() {
    if (f_num_str.find('-') != std::string::npos)
        f_num_str.erase(0, f_num_str.find_first_not_of('-'));
    else
        f_num_str.insert(0, 1, '-');
}

// No leading zeros, no lone minus, "0" before a leading point, "0" for nothing at all.
void Calculator_Machine::normalize() {
    // The minus comes off first, since it would hide the zeros behind it, and goes back last:
    // "-007.5" becomes "-7.5". A text of zeros only is erased whole and becomes "0", so the sign
    // of a zero is dropped too.
    bool negative = false;
    if (!f_num_str.empty()) {
        negative = f_num_str.front() == '-';
        if (negative) f_num_str.erase(0, 1);
        f_num_str.erase(0, f_num_str.find_first_not_of('0'));
    }
    if (f_num_str.empty()) {
        f_num_str = "0";
        return;
    }
    if (f_num_str.front() == '.') f_num_str.insert(0, 1, '0');
    if (negative) f_num_str.insert(0, 1, '-');
}

}  // namespace qzv
