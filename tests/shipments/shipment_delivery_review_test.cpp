// The delivery review's rules: a scan acts at exactly its length, marks and counts, and the
// check before save lists what is missing.
#include "shipments/shipment_delivery_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qzv::test {
namespace {

// With a shipment number length of 8, a plain scan acts at 8 characters and a packing scan at 10,
// the last two being the package. SH00000107 therefore splits into SH000001 and 07, while the same
// text one character shorter or longer gives nothing.
TEST(Delivery_Review, AScanActsOnlyAtItsExactLength) {
    const struct Case {
        const char* text;
        bool packing;
        const char* scan;  // "shipment/package", nullptr when nothing happens
    } cases[] = {
        {"SH00000", false, nullptr},
        {"SH000001", false, "SH000001/"},
        {"SH0000012", false, nullptr},
        {"SH000001", true, nullptr},
        {"SH00000107", true, "SH000001/07"},
        {"SH000001070", true, nullptr},
        {"", false, nullptr},
    };
    for (const Case& c : cases) {
        const auto scan = Review_Scan_Text(c.text, 8, c.packing);
        if (c.scan == nullptr) {
            // An empty result has no fields to compare, so the loop moves on before the
            // dereference below.
            EXPECT_FALSE(scan.has_value()) << c.text;
            continue;
        }
        ASSERT_TRUE(scan.has_value()) << c.text;
        EXPECT_EQ(scan->Shipment + "/" + scan->Package, c.scan);
    }
}

TEST(Delivery_Review, ScansMarkAndCountThePackages) {
    std::vector<T_Review_Row> rows{{"SH000001", 2}, {"SH000002", 1}};
    // Filled by each call: the index of the matched row, or -1 when the shipment is not in the
    // list.
    int row = -1;
    // Without package labels up to the shipment's count.
    const struct Step {
        const char* shipment;
        const char* package;
        bool packing;
        int result;
        int row;
    } steps[] = {
        {"SH000001", "", false, 0, 0},      {"SH000001", "", false, 0, 0},
        {"SH000001", "", false, -1116, 0},  {"SH000009", "", false, -1225, -1},
        {"SH000002", "01", true, 0, 1},     {"SH000002", "02", true, 0, 1},
        {"SH000002", "01", true, -1116, 1},
    };
    // The steps share the rows, so their order matters. The third scan of SH000001 is refused
    // because two scans already used up its count of 2, and package 01 is refused the second time
    // because its code was already taken. A refusal with -1116 still reports the row.
    for (const Step& s : steps) {
        EXPECT_EQ(Mark_Review_Scan(rows, {s.shipment, s.package}, s.packing, row), s.result)
            << s.shipment << s.package;
        EXPECT_EQ(row, s.row) << s.shipment << s.package;
    }
    EXPECT_TRUE(rows[0].Exist);
    EXPECT_EQ(rows[0].Packing_Count, 2);
    // Different package codes are all counted, beyond the shipment's count.
    EXPECT_EQ(rows[1].Packing_Count, 2);
}

TEST(Delivery_Review, TheCheckListsMissingShipmentsAndPackages) {
    // SH000001 expects 3 packages and has 1 counted, so 2 are missing; SH000002 was not scanned at
    // all.
    std::vector<T_Review_Row> rows{{"SH000001", 3, true, 1, {}}, {"SH000002", 1, false, 0, {}}};
    const std::string rule(35, '=');
    EXPECT_EQ(Review_Check_Lines(rows, true),
              (std::vector<std::string>{"   بوالص بها أخطاء    ", rule,
                                        "          SH000001  عدد الكراتين الناقصة =2", rule,
                                        "     SH000002   غير موجودة", rule}));
    // Without packing the package shortage of SH000001 is ignored, and only the unscanned shipment
    // is listed.
    EXPECT_EQ(Review_Check_Lines(rows, false),
              (std::vector<std::string>{"   بوالص بها أخطاء    ", rule,
                                        "     SH000002   غير موجودة", rule}));
    // The row still has 0 of 1 packages counted, yet without packing its Exist mark is enough.
    // With nothing to report, the heading and rules are left out too.
    rows[1].Exist = true;
    EXPECT_TRUE(Review_Check_Lines(rows, false).empty());
    EXPECT_TRUE(Review_Check_Lines({}, true).empty());
}

}  // namespace
}  // namespace qzv::test
