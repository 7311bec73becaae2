// The shipment status words and the declaration keys of range edits, name edits and group
// breaks that the shipment enquiries use.
#include "reports/catalogue/shipment_status_text.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {
namespace {

// Checks the words shown for a shipment's status, then the reading of declaration keys from JSON.
// Each status row is tried in both languages with the same amounts. The declaration test needs no
// database either: it reads literal JSON and looks at the resulting controls and group.
TEST(Shipment_Status_Text, EachStatusItsWordsInBothLanguages) {
    struct Case {
        const char* status = "";
        long double amount = 0;
        long double paid = 0;
        const char* latin = "";
        const char* arabic = "";
    };
    // Status "4" depends on the amounts: 99.99 paid of 100 is partial, while 120 paid of 100 still
    // counts as paid. Status "6" has no words here and comes back as its own code, and an empty
    // status stays empty.
    for (const Case& c : {
             Case{"0", 0, 0, "Not Deleived", "غير مسلمة"},
             Case{"1", 0, 0, "Not Deleived", "غير مسلمة"},
             Case{"2", 0, 0, "Not Deleived", "غير مسلمة"},
             Case{"3", 0, 0, "Deleived", "تم التسليم"},
             Case{"4", 100, 100, "Paid", "مسددة"},
             Case{"4", 100, 99.99L, "Partaily Paid", "مسددة جزئيا"},
             // Amounts compare rounded: a difference past the third decimal is none.
             Case{"4", 100.0001L, 100, "Paid", "مسددة"},
             Case{"4", 100, 120, "Paid", "مسددة"},
             Case{"6", 0, 0, "6", "6"},
             Case{"", 0, 0, "", ""},
         }) {
        EXPECT_EQ(Shipment_Status_Text(LATIN, c.status, c.amount, c.paid), c.latin) << c.status;
        EXPECT_EQ(Shipment_Status_Text(ARABIC, c.status, c.amount, c.paid), c.arabic) << c.status;
    }
}

TEST(Shipment_Status_Text, RangeNameEditAndGroupBreakKeysAreRead) {
    const T_Pair_Declaration d = Read_Pair_Declaration(R"({
        "Query": {"Id": "Q_T", "ROForm_Id": "R_T",
                  "Controls": [{"Id": "FROM_C", "Kind": "code", "Valid": "first"},
                               {"Id": "FROM_C_NAME", "Kind": "text", "Master": "FROM_C",
                                "Master_Fields": ["ANAME", "LNAME"]}]},
        "Report": {"Tables": [{"Id": "T", "Groups": [{"Id": "G", "Field": "C", "Level": 0,
                                                      "Name_Fields": ["C_A", "C_L"],
                                                      "Break_Field": "C"}]}]}})");
    EXPECT_EQ(d.Query.Controls[0].Valid, "first");
    EXPECT_EQ(d.Query.Controls[1].Master_Id, "FROM_C");
    // The pair is listed Arabic first, so the second name becomes L; Name_Fields below follows the
    // same order.
    EXPECT_EQ(d.Query.Controls[1].Master_Fields.L, "LNAME");
    const T_Pair_Group& g = d.Report.Tables[0].Groups[0];
    EXPECT_EQ(g.Level, 0);
    EXPECT_EQ(g.Name_Fields.A, "C_A");
    EXPECT_EQ(g.Break_Field, "C");
    // An unknown Valid word raises Error while the declaration is being read, so a mistyped check
    // is not silently dropped.
    EXPECT_THROW(Read_Pair_Declaration(R"({"Query": {"Id": "Q_T", "ROForm_Id": "R_T",
                     "Controls": [{"Id": "C", "Kind": "code", "Valid": "middle"}]}})"),
                 Error);
}

}  // namespace
}  // namespace qzv
