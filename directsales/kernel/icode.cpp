// The internal code routines.
#include "directsales/kernel/icode.h"

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "core/utf8.h"

namespace qzv {

std::string ICode_Center_Part(std::string_view service_center) {
    const int center =
        Is_Number_Text(service_center) == Logic_True ? Text_To_Int(service_center) : 0;
    return Pad_Left(Num_To_Base36(center), "0", 2).substr(0, 2);
}

void Append_ICode_Group(std::string& code, int order, std::string_view service_center) {
    // The usual case written directly (a tree rebuild makes a code per distributor): a centre of
    // plain digits below 36 * 36 and an order with three base-36 digits.
    static constexpr char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    int center = 0;
    bool plain = !service_center.empty() && service_center.size() <= 4;
    for (const char c : service_center) {
        plain = plain && c >= '0' && c <= '9';
        center = center * 10 + (c - '0');
    }
    if (plain && center < 36 * 36 && order >= 0 && order < 36 * 36 * 36) {
        const char group[5] = {digits[center / 36], digits[center % 36], digits[order / (36 * 36)],
                               digits[order / 36 % 36], digits[order % 36]};
        code.append(group, sizeof group);
        return;
    }
    code.append(ICode_Center_Part(service_center));
    code.append(Pad_Left(Num_To_Base36(order), "0", 3));
}

std::string Make_ICode(std::string_view parent_code, int order, std::string_view service_center) {
    std::string code;
    code.reserve(parent_code.size() + 5);
    code.append(parent_code);
    Append_ICode_Group(code, order, service_center);
    return code;
}

int Check_ICode_Length(std::string_view code) {
    return utf8_length(code) > ICode_Max_Length ? ICode_Too_Deep_Msg : 0;
}

int ICode_Length(int level) { return 5 * level; }

std::string ICode_Prefix(std::string_view code, int level) {
    const int length = ICode_Length(level);
    if (length < 0) return {};
    return Copy_Text(code, Text_Start_Pos, length);
}

std::string ICode_Downline_Condition(std::string_view column, std::string_view code) {
    // Codes are made of digits and upper-case letters only; "[" follows "Z".
    return std::string(column) + " >= " + Sql_Text_Literal(code) + " And " + std::string(column) +
           " < " + Sql_Text_Literal(std::string(code) + "[");
}

}  // namespace qzv
