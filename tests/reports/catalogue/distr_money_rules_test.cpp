// The distributor money enquiries' conditions: every chosen code and the branch prefix bound,
// never written into the SQL; and the status words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/catalogue/distr_money.h"

namespace qzv {
namespace {

// Runs the distributor money filters and compares both halves of what they produce: the SQL text
// with its numbered placeholders, and the values bound to them. Bound copies the parameter texts
// out in order, so the first value belongs to :P1 and the second to :P2. A code that is pasted
// into the SQL, or bound in the wrong order, fails one of the two checks. The status words are
// plain lookups by language and code, checked on their own.
std::vector<std::string> Bound(const T_Sql_Fragment& f) {
    std::vector<std::string> texts;
    for (const T_Sql_Param& p : f.params.items()) texts.push_back(p.text);
    return texts;
}

TEST(Distr_Money_Rules, ConditionsBindTheirValues) {
    struct Case {
        const char* name{};
        // A plain function pointer, so a case's lambda can capture nothing; the code it passes is
        // written inside it.
        void (*add)(T_Sql_Fragment&){};
        std::string sql;
        std::vector<std::string> bound;
    } cases[] = {
        {"bank",
         [](T_Sql_Fragment& f) { Add_Pay_Type_Filter(f, "BANK"); },
         " And EXTRA.BANK_AC >:P1",
         {"00000000000000000000"}},
        {"cash",
         [](T_Sql_Fragment& f) { Add_Pay_Type_Filter(f, "CASH"); },
         " And (EXTRA.BANK_AC <:P1 OR EXTRA.BANK_AC IS NULL)",
         {"00000000000000000000"}},
        {"all pay types", [](T_Sql_Fragment& f) { Add_Pay_Type_Filter(f, ""); }, "", {}},
        {"all tax statuses", [](T_Sql_Fragment& f) { Add_Tax_Status_Filter(f, "ALL"); }, "", {}},
        {"normal",
         [](T_Sql_Fragment& f) { Add_Tax_Status_Filter(f, ""); },
         " And (EXTRA.TAX_STATUS =:P1 OR EXTRA.TAX_STATUS IS NULL)",
         {""}},
        {"free",
         [](T_Sql_Fragment& f) { Add_Tax_Status_Filter(f, "FREE"); },
         " And EXTRA.TAX_STATUS =:P1",
         {"FREE"}},
        // The prefix's own wildcard and a quote stand for themselves.
        {"prefix",
         [](T_Sql_Fragment& f) { Add_Prefix_Filter(f, "A.DOC", "1\"%"); },
         " And A.DOC Like :P1 Escape '\x01'",
         {"1\"\x01%%"}},
    };
    // Each case gets a fresh fragment, so its numbering starts at :P1. For the prefix 1"% the
    // bound text is 1"\x01%%: the first percent sign is escaped and matches itself, the last is
    // the wildcard.
    for (const Case& c : cases) {
        T_Sql_Fragment f;
        c.add(f);
        EXPECT_EQ(f.sql, c.sql) << c.name;
        EXPECT_EQ(Bound(f), c.bound) << c.name;
    }
    // Two conditions in one fragment bind under their own names.
    T_Sql_Fragment both;
    Add_Tax_Status_Filter(both, "MERCHANT");
    Add_Prefix_Filter(both, "A.DOC", "12");
    EXPECT_EQ(both.sql, " And EXTRA.TAX_STATUS =:P1 And A.DOC Like :P2 Escape '\x01'");
    EXPECT_EQ(Bound(both), (std::vector<std::string>{"MERCHANT", "12%"}));
    EXPECT_TRUE(Order_Status_Filter("").sql.empty());
    // This one returns a fragment of its own instead of adding to one. The quote in 2' is not
    // doubled, because the value is bound.
    const T_Sql_Fragment status = Order_Status_Filter("2'");
    EXPECT_EQ(status.sql, "And B.ORDER_STATUS = :P1");
    EXPECT_EQ(Bound(status), (std::vector<std::string>{"2'"}));
}

TEST(Distr_Money_Rules, StatusWords) {
    // Codes 0 and 10 below have no word and give an empty text.
    EXPECT_EQ(Payment_Order_Status_Text(LATIN, "1"), "Doc Dlv");
    EXPECT_EQ(Payment_Order_Status_Text(ARABIC, "2"), "تم الدفع");
    EXPECT_EQ(Payment_Order_Status_Text(LATIN, "0"), "");
    EXPECT_EQ(Bonus_Held_Text(ARABIC, "1"), "موقوف");
    EXPECT_EQ(Bonus_Held_Text(LATIN, "0"), "");
    EXPECT_EQ(Sponsor_Request_Status_Text(LATIN, "20"), "done");
    EXPECT_EQ(Sponsor_Request_Status_Text(LATIN, "10"), "");
}

}  // namespace
}  // namespace qzv
