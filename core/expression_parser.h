// Arithmetic expressions over named operands and whole numbers, as calculated controls and
// columns hold them: the text is parsed once into a tree of two-operand nodes, operand values
// may be preset, the rest are asked of a value event, and the tree is evaluated as often as
// needed. Operators: + - * / (0 when dividing by 0), @ (whole quotient), % (whole remainder)
// and $ (always 0); * / @ % bind tighter than + - $, and parentheses group.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// Answers the value of a named operand.
using T_Exp_Value_Event = std::function<long double(const std::string& Exp_Text)>;

// One two-operand node of an expression tree; the root owns the whole tree.
class O_Parse_Exp {
public:
    // A preset value equal to this counts as not set.
    static constexpr long double Not_Set = 999999999999999.0L;

    O_Parse_Exp() = default;
    ~O_Parse_Exp() = default;
    O_Parse_Exp(const O_Parse_Exp&) = delete;
    O_Parse_Exp& operator=(const O_Parse_Exp&) = delete;

    // The root of the parsed text, or null when the text holds no operator (blank, one operand,
    // one operand in parentheses) or is not a well-formed expression (unbalanced parentheses,
    // operands or operators side by side, an operator at either end).
    static std::unique_ptr<O_Parse_Exp> Parse_Exp_Text(std::string_view text);

    // Every node's preset values become not set.
    void Init_Exp_Values();
    // Presets the first occurrence of the operand (upper-cased; node, then left subtree, then
    // right subtree); '1' when a node took it, '0' when none names it.
    T_Logic Set_Operand_Value(std::string_view name, long double value);
    long double Calc_Exp_Value() const;

    const T_Exp_Value_Event& Exp_Value_Event() const { return F_Exp_Value_Event; }
    // Sets the event on this node and on every node below it.
    void set_Exp_Value_Event(const T_Exp_Value_Event& event);
    // On the root: every distinct operand of the tree, upper-cased, in tree order.
    const Text_Lines& Operand_List() const { return F_Operand_List; }

    std::string Exp_Id;              // "_EXP_" and the node's number
    std::string Op;                  // the operator; its first character decides
    std::string Operand1, Operand2;  // blank where a sub-node takes the place
    long double Val1 = Not_Set, Val2 = Not_Set;
    std::unique_ptr<O_Parse_Exp> Exp1, Exp2;
    O_Parse_Exp* Parent_Exp = nullptr;

private:
    void Collect_Operands(Text_Lines& list);
    T_Logic Take_Operand_Value(const std::string& name, long double value);

    T_Exp_Value_Event F_Exp_Value_Event;
    Text_Lines F_Operand_List;
};

}  // namespace qzv
