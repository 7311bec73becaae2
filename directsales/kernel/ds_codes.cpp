// The direct-selling module's code texts, conditions and code rules.
#include "directsales/kernel/ds_codes.h"

#include <algorithm>
#include <array>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_module_state.h"

namespace qzv {
namespace {

// Turns shipment status and tax codes into texts, builds the SQL conditions over shipment status,
// and checks ids, mobile numbers and item codes. The texts come from two constant tables, each
// searched by one helper that the Arabic and English functions share. The status tests and
// conditions use the same text limits, so a changed limit must be changed in both. The filters
// only build text for a caller's statement; the category recount alone runs one. The branch rules
// read DS_Branch_Prefix at each call, so they follow its current value.
struct Code_Texts {
    std::string_view code, a_text, l_text;
};

// Shipment_Status_Codes hands the codes out in this order. The size must grow with the list: a row
// too many does not compile, and a size too large leaves blank entries at the end, which an empty
// code would then match.
constexpr std::array<Code_Texts, 12> shipment_statuses = {{
    {"0", "بدون", "none"},
    {"1", "تم حساب الخصم", "Calc. Discount"},
    {"2", "تم عد الطرود", "Count the packages"},
    {"3", "تم التسليم", "Delievered"},
    {"4", "تم السداد", "Paid"},
    {"6", "تم إرجاع البوليصة", "Ret. Deleiver"},
    {"9", "تم إلغاء البوليصة", "Canceled"},
    {"701", "تم تسليم الفرع", "Branch Recieved"},
    {"702", "تم تسليم سائق الفرع", "Branch Receiver"},
    {"703", "تم السداد في الفرع", "Branch Paument"},
    {"704", "تم إرجاع إستلام سائق الفرع", "ret. Branch Receiver"},
    {"705", "تسليم سائق الفرع للمركز الرئيسي", "Branch Receiver To H. O."},
}};

// The tax kinds; the last entry answers every other code.
constexpr std::array<Code_Texts, 3> tax_kinds = {{
    {"FREE", "مقاول ذاتي", "Self Contractor"},
    {"MERCHANT", "تاجر", "Merchant"},
    {"", "عادي", "Normal"},
}};

// The answer points into the constant table, so it stays valid and is never freed. It is null for
// an unknown code, which the callers must test before reading a text.
const Code_Texts* Find_Status(std::string_view code) {
    const auto it = std::find_if(shipment_statuses.begin(), shipment_statuses.end(),
                                 [code](const Code_Texts& c) { return c.code == code; });
    return it == shipment_statuses.end() ? nullptr : &*it;
}

const Code_Texts& Find_Tax_Kind(std::string_view code) {
    // The search stops one short of the end, so a code not found leaves the iterator on the last
    // entry, "Normal", and the dereference below is always valid. That entry must stay last.
    const auto it = std::find_if(tax_kinds.begin(), tax_kinds.end() - 1,
                                 [code](const Code_Texts& c) { return c.code == code; });
    return *it;
}

// "((A.SHIPMENT_STATUS <= "2") OR (A.SHIPMENT_STATUS="6")) And ..." up to `last_open`.
std::string Changeable_Filter(std::string_view alias, std::string_view last_open) {
    // The limit compares as text: with "2" the codes "0", "1" and "2" pass, while "701" fails
    // because '7' sorts after '2', and "6" has to be admitted by name. A null HELD needs its own
    // test, since a comparison with null is not true; for the same reason a row with a null VOID
    // is left out.
    const std::string a(alias);
    return "((" + a + "SHIPMENT_STATUS <= \"" + std::string(last_open) + "\") OR (" + a +
           "SHIPMENT_STATUS=\"6\")) And (" + a + "VOID =\"0\") and (" + a + "HELD<\"1\"   OR " + a +
           "HELD IS NULL)";
}

}  // namespace

std::string Shipment_Status_Arabic_Text(std::string_view code) {
    const Code_Texts* status = Find_Status(code);
    return status ? std::string(status->a_text) : std::string();
}

std::string Shipment_Status_English_Text(std::string_view code) {
    const Code_Texts* status = Find_Status(code);
    return status ? std::string(status->l_text) : std::string();
}

std::vector<std::string> Shipment_Status_Codes() {
    std::vector<std::string> codes;
    for (const Code_Texts& status : shipment_statuses) codes.emplace_back(status.code);
    return codes;
}

// An empty code also counts as open, since it sorts before "2"; the branch codes "701" to "705"
// sort after it and do not.
bool Is_Shipment_Status_Open(std::string_view code) { return code < "2"; }

bool Is_Shipment_Status_Open_2(std::string_view code) { return Is_Shipment_Status_Open(code); }

bool Is_Shipment_Status_Before_Delivered(std::string_view code) { return code < "3"; }

bool Is_Shipment_Status_Open_Or_Returned(std::string_view code) {
    // "6" and "704" both sort after "3", so the comparison alone would refuse them.
    return code == "6" || code == "704" || code < "3";
}

// Text order, not number order: "3" and "25" pass, but "4" does not, because '4' sorts after '3'.
bool Is_Prepare_Status_Before_30(std::string_view code) { return code < "30"; }

std::string Shipment_Status_Open_Filter(std::string_view alias) {
    return "((" + std::string(alias) + "SHIPMENT_STATUS < \"2\"))";
}

// An exact list, not a limit, so status "0" stays out here although it passes the other status
// conditions.
std::string Shipment_Status_Packable_Filter(std::string_view alias) {
    return "(" + std::string(alias) + "SHIPMENT_STATUS in (\"1\",\"2\",\"6\"))";
}

std::string Shipment_Status_Changeable_Filter(std::string_view alias) {
    return Changeable_Filter(alias, "2");
}

std::string Shipment_Status_Changeable_Filter_2(std::string_view alias) {
    return Shipment_Status_Changeable_Filter(alias);
}

std::string Shipment_Status_Open_Changeable_Filter(std::string_view alias) {
    return Changeable_Filter(alias, "1");
}

std::string Tax_Kind_Arabic_Text(std::string_view code) {
    return std::string(Find_Tax_Kind(code).a_text);
}

std::string Tax_Kind_English_Text(std::string_view code) {
    return std::string(Find_Tax_Kind(code).l_text);
}

int Check_Branch_Prefix(std::string_view id) {
    const std::string& prefix = DS_Branch_Prefix();
    // The empty prefix is caught first because every id begins with an empty text, and the test
    // below would answer 0 for all of them.
    if (prefix.empty()) return 20056;
    return id.starts_with(prefix) ? 0 : 20057;
}

std::string Branch_Prefix_Like_Filter(std::string_view column) {
    const std::string& prefix = DS_Branch_Prefix();
    // The answer is then an empty text and not a condition that is always true, so the caller must
    // leave it out of the statement instead of joining it with an "and".
    if (Is_Empty_Value(prefix)) return {};
    return std::string(column) + Sql_Like_Begins(prefix);
}

int Check_Mobile_No(std::string_view text) {
    const std::string_view number = Trim_View(text);
    if (number.empty()) return 0;
    const bool digits =
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Blanks around the number are already gone, but one inside it counts as a character: eleven
    // digits split by a blank make twelve characters and give 20084, as does a leading plus sign.
    return number.size() == 11 && digits ? 0 : 20084;
}

T_Logic Has_No_Return_Mark(std::string_view text) {
    return text.find('R') != std::string_view::npos ? Logic_True : Logic_False;
}

std::string Set_No_Return_Mark(std::string_view text, T_Logic flag) {
    const bool marked = Has_No_Return_Mark(text) == Logic_True;
    if (!marked && flag == Logic_True) return std::string(text) + "R";
    if (marked && flag == Logic_False) {
        const std::size_t first_other = text.find_first_not_of('R');
        return first_other == std::string_view::npos ? std::string()
                                                     : std::string(text.substr(first_other));
    }
    return std::string(text);
}

int Offer_Gift_Type(int offer_kind) {
    constexpr std::array<int, 6> gift_types = {7, 8, 11, 12, 13, 14};
    // The offer kind is the position in the array: 2 gives 11, 5 gives 14, and 6 is outside and
    // gives 0. The negative test must come before the cast, which would turn -1 into a huge index.
    if (offer_kind < 0 || offer_kind >= static_cast<int>(gift_types.size())) return 0;
    return gift_types[static_cast<std::size_t>(offer_kind)];
}

std::string DS_Params_Ini_Path(std::string_view session_id) {
    return Add_Back_Slash(Get_Session_Path(session_id)) + "INI/DS_PARAMS.INI";
}

int Update_Category_Items_Count(std::string_view session_id, std::string_view category_id) {
    const std::string id = Sql_Text_Literal(category_id);
    Text_Lines lines;
    // The id stands in both the count and the outer condition, so the number lands on the row it
    // was counted for. A category without items gets 0, not null, because COUNT answers 0 over no
    // rows.
    lines.add("Update &DS_ITEM_CATEGORY_TBL");
    lines.add("SET ITEMS_COUNT = (Select COUNT(ITEM_ID)");
    lines.add("                    From &ST_ITEM_TBL");
    lines.add("                    Where DS_ITEM_CATEGORY=" + id + " )");
    lines.add("Where DS_ITEM_CATEGORY =" + id);
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

}  // namespace qzv
