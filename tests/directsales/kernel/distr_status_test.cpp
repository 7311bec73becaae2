// Tests of the distributor status letters and texts.
#include "directsales/kernel/distr_status.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// Checks the mapping between a distributor's status, its one-letter code and its Latin and Arabic
// texts. The first test takes each case from status to letter, back again and then to both texts;
// the second gives raw stored strings to the reader alone. Both loop over local tables and share
// no state.
TEST(Distr_Status, EachStatusHasItsLetterAndTextsAndReadsBack) {
    struct Case {
        T_Distr_Status status;
        char letter;
        const char* latin;
        const char* arabic;
    };
    const Case cases[] = {
        {dsNewRecruit, 'N', "New Recruit", "جديد"},
        {dsNewActiveRecruit, 'C', "New Recruit Active", "جديد نشط"},
        {dsNewActive, 'R', "New Active", "نشط قديم"},
        {dsActive, 'A', "Active", "نشط"},
        {dsInActive, 'I', "Inactive", "غير نشط"},
        {dsTerminated, 'T', "Terminated", "موقوف"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Distr_Status_Char(c.status), c.letter) << c.latin;
        EXPECT_EQ(Distr_Status_Of_Char(std::string(1, c.letter)), c.status) << c.latin;
        EXPECT_EQ(Distr_Status_Text(c.status, LATIN), c.latin);
        EXPECT_EQ(Distr_Status_Text(c.status, ARABIC), c.arabic) << c.latin;
    }
    // A value outside the six is stored as A.
    EXPECT_EQ(Distr_Status_Char(static_cast<T_Distr_Status>(17)), 'A');
    // The two fallbacks differ: 17 gets the letter A but an empty text, not "Active".
    EXPECT_EQ(Distr_Status_Text(static_cast<T_Distr_Status>(17), LATIN), "");
}

// After trimming, the leading letter decides: "RA" reads as R and gives dsNewActive. Blank text
// and unknown letters fall back to dsNewRecruit.
TEST(Distr_Status, StoredTextIsTrimmedAndOnlyUpperCaseLettersCount) {
    const std::pair<const char*, T_Distr_Status> cases[] = {
        {"", dsNewRecruit},       {" ", dsNewRecruit},  {"X", dsNewRecruit},
        {"active", dsNewRecruit}, {"a", dsNewRecruit},  {" T ", dsTerminated},
        {"\tI\r\n", dsInActive},  {"Active", dsActive}, {"RA", dsNewActive},
        {"جديد", dsNewRecruit},
    };
    for (const auto& [text, status] : cases)
        EXPECT_EQ(Distr_Status_Of_Char(text), status) << '"' << text << '"';
}

}  // namespace
}  // namespace qzv
