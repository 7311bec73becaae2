// The expression parser: the text is cut into tokens, checked to be a well-formed expression,
// and reduced group by group (the innermost parenthesis first, inside it the tighter operators
// from the left) into nodes; each reduced group leaves one token that carries its node.
#include "core/expression_parser.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "core/numbers.h"

namespace qzv {

namespace {

// A token of the expression; a reduced group's token carries (owns) its node.
struct Exp_Token {
    std::string text;
    std::unique_ptr<O_Parse_Exp> node;
};
using Token_List = std::vector<Exp_Token>;

bool Is_Operand_Char(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool Is_High_Operator(char c) { return c == '%' || c == '*' || c == '/' || c == '@'; }
bool Is_Low_Operator(char c) { return c == '$' || c == '+' || c == '-'; }
bool Is_Operator_Char(char c) { return Is_High_Operator(c) || Is_Low_Operator(c); }

bool Is_Operator(const Exp_Token& t) { return t.text.size() == 1 && Is_Operator_Char(t.text[0]); }
bool Is_Open(const Exp_Token& t) { return t.text == "("; }
bool Is_Close(const Exp_Token& t) { return t.text == ")"; }

// Blanks and every character outside the operand and operator sets end an operand and are
// dropped; parentheses and operators are tokens of their own.
Token_List Split_Exp_Tokens(std::string_view text) {
    Token_List tokens;
    std::string operand;
    auto end_operand = [&] {
        if (!operand.empty()) tokens.push_back({std::move(operand), nullptr});
        operand.clear();
    };
    for (char c : text) {
        if (c == ' ') continue;
        if (Is_Operand_Char(c)) {
            operand += c;
            continue;
        }
        end_operand();
        if (c == '(' || c == ')' || Is_Operator_Char(c))
            tokens.push_back({std::string(1, c), nullptr});
    }
    end_operand();
    return tokens;
}

// Operands (or parenthesised groups) and operators alternate, starting and ending with an
// operand, and the parentheses balance without an empty pair.
bool Is_Well_Formed(const Token_List& tokens) {
    int depth = 0;
    bool need_operand = true;
    for (const Exp_Token& t : tokens) {
        if (Is_Open(t)) {
            if (!need_operand) return false;
            ++depth;
        } else if (Is_Close(t)) {
            if (need_operand || depth == 0) return false;
            --depth;
        } else if (Is_Operator(t)) {
            if (need_operand) return false;
            need_operand = true;
        } else {
            if (!need_operand) return false;
            need_operand = false;
        }
    }
    return depth == 0 && !need_operand;
}

// The first high-precedence operator from the left, else the first low-precedence one; -1
// without an operator.
int Find_Operator(const Token_List& tokens) {
    for (bool high : {true, false}) {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (!Is_Operator(tokens[i])) continue;
            if (Is_High_Operator(tokens[i].text[0]) == high) return static_cast<int>(i);
        }
    }
    return -1;
}

// The next group to reduce: the innermost parenthesised group (leftmost first) when there is a
// parenthesis, else the operator found with its two neighbours, else the whole list.
void Find_Inner_Group(const Token_List& tokens, int& first, int& last) {
    const int n = static_cast<int>(tokens.size());
    int open = -1;
    for (int i = 0; i < n; ++i) {
        if (Is_Open(tokens[i])) open = i;
        if (Is_Close(tokens[i]) && open >= 0) {
            first = open;
            last = i;
            return;
        }
    }
    const int op = Find_Operator(tokens);
    first = op >= 0 ? op - 1 : 0;
    last = op >= 0 ? op + 1 : n - 1;
}

// The group of at most three tokens as a new node; operands that are reduced groups become
// its sub-nodes and their texts stay blank.
std::unique_ptr<O_Parse_Exp> Make_Node(Token_List& group, int number) {
    auto node = std::make_unique<O_Parse_Exp>();
    node->Exp_Id = "_EXP_" + std::to_string(number);
    int operands = 0;
    for (Exp_Token& t : group) {
        if (Is_Operator(t)) {
            node->Op = t.text;
            continue;
        }
        std::string& operand = operands == 0 ? node->Operand1 : node->Operand2;
        std::unique_ptr<O_Parse_Exp>& sub = operands == 0 ? node->Exp1 : node->Exp2;
        ++operands;
        if (t.node) {
            sub = std::move(t.node);
            sub->Parent_Exp = node.get();
        } else {
            operand = t.text;
        }
    }
    return node;
}

// Reduces a well-formed token list to one token; the node counter is shared by nested calls.
void Build_Exp_Nodes(Token_List& tokens, int& counter) {
    while (tokens.size() > 1) {
        ++counter;
        int first = 0, last = 0;
        Find_Inner_Group(tokens, first, last);
        const int n = static_cast<int>(tokens.size());
        auto at = [&](int i) { return tokens.begin() + i; };
        const bool in_parens = Is_Open(tokens[first]) && Is_Close(tokens[last]);
        if (in_parens && ((first == 0 && last == n - 1) || last - first == 2)) {
            tokens.erase(at(last));
            tokens.erase(at(first));
            continue;
        }
        Token_List group(std::make_move_iterator(at(first)), std::make_move_iterator(at(last + 1)));
        tokens.erase(at(first), at(last + 1));
        if (last - first + 1 > 3) {
            Build_Exp_Nodes(group, counter);
            tokens.insert(at(first), std::make_move_iterator(group.begin()),
                          std::make_move_iterator(group.end()));
            continue;
        }
        auto node = Make_Node(group, counter);
        std::string id = node->Exp_Id;
        tokens.insert(at(first), Exp_Token{std::move(id), std::move(node)});
    }
}

}  // namespace

std::unique_ptr<O_Parse_Exp> O_Parse_Exp::Parse_Exp_Text(std::string_view text) {
    Token_List tokens = Split_Exp_Tokens(text);
    if (!Is_Well_Formed(tokens)) return nullptr;
    int counter = 0;
    Build_Exp_Nodes(tokens, counter);
    if (tokens.size() != 1 || !tokens[0].node) return nullptr;
    std::unique_ptr<O_Parse_Exp> root = std::move(tokens[0].node);
    root->Collect_Operands(root->F_Operand_List);
    return root;
}

void O_Parse_Exp::Collect_Operands(Text_Lines& list) {
    for (std::string* operand : {&Operand1, &Operand2}) {
        if (operand->empty()) continue;
        Upper_Text_In_Place(*operand);
        if (list.index_of(*operand) < 0) list.add(*operand);
    }
    if (Exp1) Exp1->Collect_Operands(list);
    if (Exp2) Exp2->Collect_Operands(list);
}

void O_Parse_Exp::Init_Exp_Values() {
    Val1 = Not_Set;
    Val2 = Not_Set;
    if (Exp1) Exp1->Init_Exp_Values();
    if (Exp2) Exp2->Init_Exp_Values();
}

void O_Parse_Exp::set_Exp_Value_Event(const T_Exp_Value_Event& event) {
    F_Exp_Value_Event = event;
    if (Exp1) Exp1->set_Exp_Value_Event(event);
    if (Exp2) Exp2->set_Exp_Value_Event(event);
}

T_Logic O_Parse_Exp::Set_Operand_Value(std::string_view name, long double value) {
    const std::string upper = Upper_Text(name);
    if (upper.empty()) return Logic_False;
    return Take_Operand_Value(upper, value);
}

T_Logic O_Parse_Exp::Take_Operand_Value(const std::string& name, long double value) {
    if (Operand1 == name) {
        Val1 = value;
        return Logic_True;
    }
    if (Operand2 == name) {
        Val2 = value;
        return Logic_True;
    }
    if (Exp1 && Exp1->Take_Operand_Value(name, value) == Logic_True) return Logic_True;
    if (Exp2 && Exp2->Take_Operand_Value(name, value) == Logic_True) return Logic_True;
    return Logic_False;
}

long double O_Parse_Exp::Calc_Exp_Value() const {
    auto side = [this](long double preset, const std::unique_ptr<O_Parse_Exp>& sub,
                       const std::string& operand) -> long double {
        if (preset != Not_Set) return preset;
        if (sub) return sub->Calc_Exp_Value();
        if (Is_Empty_Text(operand)) return 0;
        if (Is_Number_Text(operand) == Logic_True) return Str_To_Num(operand);
        return F_Exp_Value_Event ? F_Exp_Value_Event(operand) : 0;
    };
    const long double left = side(Val1, Exp1, Operand1);
    const long double right = side(Val2, Exp2, Operand2);
    const bool both_positive = left > 0 && right > 0;
    switch (Op.empty() ? '\0' : Op[0]) {
        case '+':
            return left + right;
        case '-':
            return left - right;
        case '*':
            return left * right;
        case '/':
            return right == 0 ? 0 : left / right;
        case '@':
            return both_positive ? std::trunc(left / right) : 0;
        case '%':
            // What subtracting the right value while the rest is at least as large leaves,
            // computed at once: a large left value by a small right one would take for ever.
            return both_positive ? std::trunc(std::fmod(left, right)) : 0;
        default:
            return 0;
    }
}

}  // namespace qzv
