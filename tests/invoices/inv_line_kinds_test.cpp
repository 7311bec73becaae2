// The invoice line kinds: the predicates on a line's values as a table, the COUNTER colours on a
// sale and a return, the type tests and the offer date's order of choice.
#include "invoices/inv_line_kinds.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// Free is narrower than gift: kinds 41, 49, 50, 150, 153 and 999 are gifts but not free. The pairs
// 40/41, 150/151, 152/153 and 999/1000 stand on both sides of a change, so a moved limit shows at
// once.
TEST(Inv_Line_Kinds, PredicatesByKind) {
    struct Case {
        int kind;
        bool gift, free;
    };
    const Case cases[] = {
        {0, false, false},  {1, true, true},      {2, true, true},    {20, true, true},
        {40, true, true},   {41, true, false},    {49, true, false},  {50, true, false},
        {150, true, false}, {151, true, true},    {152, true, true},  {153, true, false},
        {999, true, false}, {1000, false, false}, {-1, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Gift_Row(c.kind), c.gift) << c.kind;
        EXPECT_EQ(Is_Free_Row(c.kind, false), c.free) << c.kind;
        EXPECT_TRUE(Is_Free_Row(c.kind, true)) << c.kind;  // a set component is always free
    }
    // The kind holds only while the second value has text. Empty or blank, it falls back to 0,
    // which is neither gift nor free.
    EXPECT_EQ(Prize_Kind(7, "OFFER1"), 7);
    EXPECT_EQ(Prize_Kind(7, ""), 0);
    EXPECT_EQ(Prize_Kind(8, "  "), 0);
    EXPECT_TRUE(Is_Set_Component_Row("SET1", "I14"));
    // Equal ids mean the set's own line, not one of its components, and an empty set id means no
    // set at all.
    EXPECT_FALSE(Is_Set_Component_Row("SET1", "SET1"));
    EXPECT_FALSE(Is_Set_Component_Row("", "I14"));
    EXPECT_TRUE(Is_Order_Row("IS_ORDER"));
    // A longer text with the same beginning does not count, so the whole value has to match.
    EXPECT_FALSE(Is_Order_Row("IS_ORDERS"));
    EXPECT_FALSE(Is_Order_Row(""));
    EXPECT_TRUE(Is_Set_Offer_Row(2, 100));
    // Both parts are needed: type 2 without BP is no set offer, nor is another type with BP.
    EXPECT_FALSE(Is_Set_Offer_Row(2, 0));
    EXPECT_FALSE(Is_Set_Offer_Row(0, 100));
}

// Kinds 5, 6 and 152 have a colour on a sale and lose it on a return. The other coloured kinds of
// the table keep theirs on both.
TEST(Inv_Line_Kinds, CounterColoursOnASaleAndAReturn) {
    struct Case {
        int kind;
        TColor sale, ret;
    };
    const Case cases[] = {
        {0, clNone, clNone},  {3, clNone, clNone},     {5, 0xFFFF, clNone},
        {6, 0xFFFF, clNone},  {152, 0xFFFF, clNone},   {151, clNone, clNone},
        {7, 0x8000, 0x8000},  {8, 0xFF0000, 0xFF0000}, {11, 0xFFFF00, 0xFFFF00},
        {12, 0x80, 0x80},     {13, clNone, clNone},    {14, 0x800000, 0x800000},
        {20, clNone, clNone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Line_Kind_Color(c.kind, false), c.sale) << c.kind;
        EXPECT_EQ(Line_Kind_Color(c.kind, true), c.ret) << c.kind;
    }
}

TEST(Inv_Line_Kinds, TypeTests) {
    // Credit and return are independent of each other: CR is credit only, RC return only, RD both
    // and CA neither.
    for (const char* type : {"CA", "CR", "RC", "RD"}) {
        const std::string t = type;
        EXPECT_EQ(Is_credit_Invoice(t), t == "CR" || t == "RD") << t;
        EXPECT_EQ(Is_Return_Invoice(t), t == "RC" || t == "RD") << t;
    }
    // An unknown type counts as a return, so the test cannot be a mere search for RC and RD.
    EXPECT_TRUE(Is_Return_Invoice("XX"));
    EXPECT_EQ(Stock_Trans_Type("CA"), "SL_IS_SLO_O");
    EXPECT_EQ(Stock_Trans_Type("RD"), "SL_RC_SLI_I");
}

// DOC_DATE, then OFFER_CALC_DATE when set, then the order's date on a sale whose order was
// loaded with the switch on.
TEST(Inv_Line_Kinds, OfferDate) {
    struct Case {
        const char* offer_calc;
        bool use_order, ret, loaded;
        const char* expected;
    };
    // The last three rows each break one condition of the order's date (a sale, a loaded order,
    // the switch) and fall back to OFFER_CALC_DATE.
    const Case cases[] = {
        {"", false, false, false, "2026-03-14"},
        {"2026-03-01", false, false, false, "2026-03-01"},
        {"2026-03-01", true, false, true, "2026-02-20"},
        {"", true, false, true, "2026-02-20"},
        {"2026-03-01", true, true, true, "2026-03-01"},
        {"2026-03-01", true, false, false, "2026-03-01"},
        {"2026-03-01", false, false, true, "2026-03-01"},
    };
    for (const Case& c : cases) {
        // The document's and the order's dates are the same in each row, so the date that comes
        // back tells which source won.
        T_Offer_Date_Facts facts{"2026-03-14", c.offer_calc, c.use_order,
                                 c.ret,        c.loaded,     "2026-02-20"};
        EXPECT_EQ(Offer_Date(facts), c.expected)
            << c.offer_calc << c.use_order << c.ret << c.loaded;
    }
}

}  // namespace
}  // namespace qzv
