// Tests of the direct-selling code texts, conditions and code rules, and of the invoice and
// stock tables a new database holds, on SQLite and MariaDB.
#include "directsales/kernel/ds_codes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/sql_pieces.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Sets the branch prefix for one test and gives the old one back.
class Branch_Prefix_Scope {
public:
    // DS_Branch_Prefix() gives a reference to shared state. The initializer copies the old prefix
    // before the body overwrites it, so the order here matters.
    explicit Branch_Prefix_Scope(std::string prefix) : saved_(DS_Branch_Prefix()) {
        DS_Branch_Prefix() = std::move(prefix);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT, so a
    // later test does not inherit this prefix.
    ~Branch_Prefix_Scope() { DS_Branch_Prefix() = saved_; }

private:
    std::string saved_;
};

// A code outside the table gives an empty text in both languages rather than an error, as "5" and
// "01" show; "01" is not read as the number 1.
TEST(DS_Codes, ShipmentStatusTextsInBothLanguages) {
    struct Case {
        const char* code;
        const char* l_text;
        const char* a_text;
    } cases[] = {
        {"0", "none", "بدون"},
        {"3", "Delievered", "تم التسليم"},
        {"6", "Ret. Deleiver", "تم إرجاع البوليصة"},
        {"701", "Branch Recieved", "تم تسليم الفرع"},
        {"703", "Branch Paument", "تم السداد في الفرع"},
        {"704", "ret. Branch Receiver", "تم إرجاع إستلام سائق الفرع"},
        {"705", "Branch Receiver To H. O.", "تسليم سائق الفرع للمركز الرئيسي"},
        {"5", "", ""},
        {"", "", ""},
        {"01", "", ""},  // codes are compared exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shipment_Status_English_Text(c.code), c.l_text) << c.code;
        EXPECT_EQ(Shipment_Status_Arabic_Text(c.code), c.a_text) << c.code;
    }
}

// The limits are text comparisons, so the first character weighs most: "10" is below "2" and
// counts as open, while "701" is above "3" and does not. The wider test for open or returned also
// takes "2", "6" and "704". A blank status passes all of these tests.
TEST(DS_Codes, StatusTestsCompareTheCodesAsTexts) {
    struct Case {
        const char* code;
        bool open, before_delivered, open_or_returned;
    } cases[] = {
        {"", true, true, true},       {"0", true, true, true},     {"1", true, true, true},
        {"10", true, true, true},  // "10" sorts before "2"
        {"2", false, true, true},     {"3", false, false, false},  {"6", false, false, true},
        {"701", false, false, false}, {"704", false, false, true}, {"9", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Is_Shipment_Status_Open(c.code), c.open) << c.code;
        EXPECT_EQ(Is_Shipment_Status_Open_2(c.code), c.open) << c.code;
        EXPECT_EQ(Is_Shipment_Status_Before_Delivered(c.code), c.before_delivered) << c.code;
        EXPECT_EQ(Is_Shipment_Status_Open_Or_Returned(c.code), c.open_or_returned) << c.code;
    }
    // The same text order applies here: "100" is before "30" because 1 sorts below 3, and "4" is
    // not, although the number 4 is smaller than 30.
    EXPECT_TRUE(Is_Prepare_Status_Before_30("29"));
    EXPECT_TRUE(Is_Prepare_Status_Before_30("100"));
    EXPECT_FALSE(Is_Prepare_Status_Before_30("30"));
    EXPECT_FALSE(Is_Prepare_Status_Before_30("4"));
}

// The argument goes in front of every column name, so it must carry its own dot; an empty one
// leaves the columns bare. The filters are compared character by character, so a changed space or
// bracket fails the test even where the SQL means the same.
TEST(DS_Codes, ShipmentFiltersKeepTheirSpacing) {
    EXPECT_EQ(Shipment_Status_Open_Filter("A."), R"(((A.SHIPMENT_STATUS < "2")))");
    EXPECT_EQ(Shipment_Status_Open_Filter(""), R"(((SHIPMENT_STATUS < "2")))");
    EXPECT_EQ(Shipment_Status_Packable_Filter("B."), R"((B.SHIPMENT_STATUS in ("1","2","6")))");
    // The brackets around the OR keep status "6" subject to the VOID and HELD conditions, since
    // AND binds tighter. HELD needs its own NULL test because a comparison with NULL is never true
    // in SQL.
    const std::string changeable =
        R"(((A.SHIPMENT_STATUS <= "2") OR (A.SHIPMENT_STATUS="6")) And (A.VOID ="0") and )"
        R"((A.HELD<"1"   OR A.HELD IS NULL))";
    EXPECT_EQ(Shipment_Status_Changeable_Filter("A."), changeable);
    EXPECT_EQ(Shipment_Status_Changeable_Filter_2("A."), changeable);
    // This variant stops at "1" where the one above stops at "2". Being a text comparison, <= "1"
    // also leaves out "10", which the plain open filter < "2" lets in.
    EXPECT_EQ(Shipment_Status_Open_Changeable_Filter(""),
              R"(((SHIPMENT_STATUS <= "1") OR (SHIPMENT_STATUS="6")) And (VOID ="0") and )"
              R"((HELD<"1"   OR HELD IS NULL))");
}

// Anything but the exact codes FREE and MERCHANT falls back to Normal, so lower-case "free" does
// too.
TEST(DS_Codes, TaxKindTextsCompareCodesExactly) {
    struct Case {
        const char* code;
        const char* l_text;
        const char* a_text;
    } cases[] = {
        {"FREE", "Self Contractor", "مقاول ذاتي"},
        {"MERCHANT", "Merchant", "تاجر"},
        {"free", "Normal", "عادي"},
        {"", "Normal", "عادي"},
        {"NORMAL", "Normal", "عادي"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tax_Kind_English_Text(c.code), c.l_text) << c.code;
        EXPECT_EQ(Tax_Kind_Arabic_Text(c.code), c.a_text) << c.code;
    }
}

// The result is 0 when the id starts with the prefix, 20056 when no prefix is set and 20057 when
// they do not match. Neither side is trimmed or changed in case: " 1" fails against "1 0001". A
// prefix longer than the id fails, but one equal to the whole id passes.
TEST(DS_Codes, BranchPrefixIsComparedExactly) {
    struct Case {
        const char* prefix;
        const char* id;
        int result;
    } cases[] = {
        {"", "01000005", 20056},     {"01", "01000005", 0},     {"010000051", "01000005", 20057},
        {"01000005", "01000005", 0}, {"02", "01000005", 20057}, {"ab", "AB0001", 20057},
        {" 1", "1 0001", 20057},     {"01", "", 20057},
    };
    for (const Case& c : cases) {
        const Branch_Prefix_Scope scope(c.prefix);
        EXPECT_EQ(Check_Branch_Prefix(c.id), c.result) << c.prefix << " / " << c.id;
    }
    // A prefix made up of blanks, zeros and punctuation gives no condition at all, so a caller
    // must cope with an empty string before joining it with AND.
    for (const char* empty : {"", "   ", "0", "00", "-", " ./-\\0 "}) {
        const Branch_Prefix_Scope scope(empty);
        EXPECT_EQ(Branch_Prefix_Like_Filter("A.DOC_ID"), "") << "[" << empty << "]";
    }
    const Branch_Prefix_Scope scope("01");
    EXPECT_EQ(Branch_Prefix_Like_Filter("A.DOC_ID"),
              "A.DOC_ID" + Sql_Like(Sql_Text_Literal("01%")));
}

// Outer blanks are trimmed before the check, and a number left empty is accepted. Length alone is
// not enough: "0101 234567" and "+2010123456" both have eleven characters but fail on the space
// and the plus sign.
TEST(DS_Codes, MobileNumbersAreBlankOrElevenDigits) {
    struct Case {
        const char* text;
        int result;
    } cases[] = {
        {"", 0},
        {"   ", 0},
        {" 01012345678 ", 0},
        {"01012345678", 0},
        {"0101234567", 20084},
        {"0101234567A", 20084},
        {"010123456789", 20084},
        {"0101 234567", 20084},
        {"+2010123456", 20084},
    };
    for (const Case& c : cases) EXPECT_EQ(Check_Mobile_No(c.text), c.result) << c.text;
}

// Setting the mark appends an "R" unless the text already has one, so "X" becomes "XR" and "RR"
// stays. Clearing strips the whole run of leading "R"s: "RR" becomes empty and "RXR" becomes "XR".
// The reading test finds a capital "R" at any position, as in "XRY".
TEST(DS_Codes, NoReturnMark) {
    struct Case {
        const char* text;
        T_Logic flag;
        const char* result;
    } cases[] =
        {
            {"", '1', "R"},    {"R", '0', ""},   {"RR", '1', "RR"}, {"RR", '0', ""},
            {"", '0', ""},     {"X", '1', "XR"}, {"r", '1', "rR"},  {"RXR", '0', "XR"},
            {"XR", '0', "XR"},  // an "R" that does not lead stays
        };
    for (const Case& c : cases)
        EXPECT_EQ(Set_No_Return_Mark(c.text, c.flag), c.result) << c.text << " " << c.flag;
    EXPECT_EQ(Has_No_Return_Mark("XRY"), Logic_True);
    EXPECT_EQ(Has_No_Return_Mark("r"), Logic_False);
    EXPECT_EQ(Has_No_Return_Mark(""), Logic_False);
}

TEST(DS_Codes, OfferGiftTypeByOfferKind) {
    // The index is the kind plus one, so that kind -1 lands on element 0: kind 0 gives 7 and kind
    // 5 gives 14. Kinds outside 0 to 5 give 0.
    const int expected[] = {0, 7, 8, 11, 12, 13, 14, 0, 0};  // kinds -1 .. 7
    for (int kind = -1; kind <= 7; ++kind)
        EXPECT_EQ(Offer_Gift_Type(kind), expected[kind + 1]) << kind;
    EXPECT_EQ(Offer_Gift_Type(9), 0);
}

// The invoice and stock tables a new database holds, and the item count of a category.
class DS_Codes_Db : public test::Db_Test {
protected:
    void TearDown() override {
        // The pointer is set only in the test that makes the category table, so the other test
        // drops nothing. The drop comes before the base TearDown, while the fixture's connection
        // is still in use.
        if (category_module_) outside_.execute("DROP TABLE IF EXISTS " + phys(category_.Name));
        category_module_.reset();
        Db_Test::TearDown();
    }

    // The category is pasted into the SQL unescaped, so a caller must double any apostrophe in it.
    // The row must exist, as the value is read without an end check.
    long long items_count(const char* category) {
        auto r = outside_.open_query("SELECT ITEMS_COUNT AS N FROM " + phys(category_.Name) +
                                     " WHERE DS_ITEM_CATEGORY='" + category + "'");
        return r->value("N").as_integer();
    }

    const T_System_Table category_ = {"DS_ITEM_CATEGORY_TBL",
                                      SYS_DB_TYPE,
                                      "TDSICAT",
                                      {"DS_ITEM_CATEGORY;C;50", "ANAME;C;250", "ITEMS_COUNT;N"},
                                      {"DS_ITEM_CATEGORY"}};
    std::unique_ptr<O_Table_Module> category_module_;
};

TEST_P(DS_Codes_Db, TheInvoiceAndStockTablesAreMadeWithTheirKeys) {
    struct Case {
        const char* name;
        const char* module;
        const char* key;
    } cases[] = {
        {"AR_INV_TBL", "AR", "UNIQUE FLAG_TYPE;DOC_ID"},
        {"SA_INVOICES_ITEMS_TBL", "SA", "DOC_TYPE;DOC_ID"},
        {"DS_INV_HEADER_TAX_TBL", "DS", "FLAG_TYPE;DOC_ID"},
        {"DS_INV_DETAIL_ITEM_TAX_TBL", "DS", "DOC_TYPE;DOC_ID"},
        {"ST_TRANS_HEADERS_TBL", "ST", "UNIQUE TRANS_TYPE;VOU_ID"},
        {"ST_TRANS_DETAILS_TBL", "ST", "TRANS_TYPE;VOU_ID"},
        {"ST_ITEM_TBL", "ST", "ITEM_ID"},
    };
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    ASSERT_EQ(Make_New_Database(sid_, db, seed()), 0);
    for (const Case& c : cases) {
        const T_System_Table* table = Find_System_Table(c.name);
        // Has to be an ASSERT, because the lines below dereference the table.
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->Module_Id, c.module) << c.name;
        // Only the first index entry is compared; further indexes of a table are not checked here.
        EXPECT_EQ(table->Indexes.front(), c.key) << c.name;
        EXPECT_TRUE(Has_System_Table(sid_, db, c.name)) << c.name;
        EXPECT_EQ(count(c.name), 0) << c.name;
    }
    // A stored invoice row reads back by its look-up columns.
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "RC"},
                              {"DOC_ID", "0100001"},
                              {"ORG_INV_ID", "0100000"},
                              {"DISTR_ID", "D1"},
                              {"DOC_DATE", "2026-03-01"},
                              {"PERIOD_NO", "003"}});
    EXPECT_EQ(count("AR_INV_TBL",
                    "ORG_INV_ID='0100000' AND FLAG_TYPE='RC' AND "
                    "DISTR_ID='D1' AND DOC_DATE='2026-03-01' AND PERIOD_NO='003'"),
              1);
}

TEST_P(DS_Codes_Db, CategoryItemsCountIsRecountedForThatCategoryOnly) {
    // The recount reads the items table, so it must exist before the first update.
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), *Find_System_Table("ST_ITEM_TBL")),
              0);
    make_module_tables(category_module_, "DS", {&category_});
    // A fatal failure inside a helper returns only from the helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
    // Each row starts at 5, a count no category really has, so a 5 read later means the row was
    // not touched. The last name holds both kinds of quote to try the quoting of the update.
    for (const char* category : {"A", "B", "C", "Q\"'1"})
        insert_row(category_.Name.data(),
                   {{"DS_ITEM_CATEGORY", category}, {"ANAME", category}, {"ITEMS_COUNT", "5"}});
    for (const auto& [item, category] :
         {std::pair{"I1", "A"}, {"I2", "A"}, {"I3", "B"}, {"I4", "Q\"'1"}, {"I5", ""}})
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", item}, {"DS_ITEM_CATEGORY", category}});

    EXPECT_EQ(Update_Category_Items_Count(sid_, "A"), 0);
    EXPECT_EQ(Update_Category_Items_Count(sid_, "C"), 0);
    EXPECT_EQ(Update_Category_Items_Count(sid_, "Q\"'1"), 0);
    EXPECT_EQ(items_count("A"), 2);
    EXPECT_EQ(items_count("B"), 5);  // not recounted
    // A category without items is written as 0 and does not keep its old 5.
    EXPECT_EQ(items_count("C"), 0);
    // The doubled apostrophe is SQL escaping for items_count; the stored name has a single one.
    EXPECT_EQ(items_count("Q\"''1"), 1);
    // A category without a row changes nothing.
    EXPECT_EQ(Update_Category_Items_Count(sid_, "Z"), 0);
    // Still the four rows inserted above, so the recount of "Z" added none.
    EXPECT_EQ(count(category_.Name), 4);

    EXPECT_EQ(DS_Params_Ini_Path(sid_), folder_ + "INI/DS_PARAMS.INI");
}

// Each TEST_P above runs once per database; the plain TEST cases need none and run once.
INSTANTIATE_TEST_SUITE_P(Backends, DS_Codes_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
