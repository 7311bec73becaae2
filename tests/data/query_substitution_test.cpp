// Query field substitution: "##" values bound, "~" only for marked SQL fragments with their own
// values, refusals with -1057, no rescanning of inserted text.
#include "data/query_substitution.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/main_settings.h"
#include "data/startup.h"

using namespace qzv;

namespace {

class Substitution : public ::testing::Test {
protected:
    void SetUp() override { startup_.emplace(); }
    void TearDown() override {
        owned_flds.reset();  // the fields leave before the core ends
        startup_.reset();
    }

    int run(std::initializer_list<std::string_view> sql) {
        lines = Text_Lines(sql);
        return Substitute_Query_Flds(lines, owned_flds.get(), params);
    }
    std::string bound(std::string_view name) const {
        const T_Sql_Param* p = params.Find(name);
        return p ? p->text : "<none>";
    }

    std::optional<Startup> startup_;
    std::unique_ptr<O_Flds> owned_flds = std::make_unique<O_Flds>();
    O_Flds& flds = *owned_flds;
    T_Sql_Params params;
    Text_Lines lines;
};

TEST_F(Substitution, ValuesAreBoundAndFragmentsPasted) {
    flds.Add_Text_Fld("ITEM", "  X1 ");
    flds.Put_Sql_Fragment_Fld("MINQ", T_Sql_Fragment{"5", {}});
    flds.Add_Num_Fld("PRICE", 2.5);
    ASSERT_EQ(run({"select * from &T A", "where A.ITEM_ID = ##ITEM and A.QTY > ~MINQ",
                   "and A.PRICE < ##PRICE"}),
              0);
    // Last line first: PRICE takes the first name.
    EXPECT_EQ(lines[2], "and A.PRICE < :SUB1");
    EXPECT_EQ(lines[1], "where A.ITEM_ID = :SUB2 and A.QTY > 5");
    EXPECT_EQ(lines[0], "select * from &T A");
    EXPECT_EQ(bound("SUB2"), "X1");  // trimmed
    EXPECT_EQ(params.Find("SUB2")->data_type, IS_TEXT);
    EXPECT_EQ(bound("SUB1"), "2.5");
    EXPECT_EQ(params.Find("SUB1")->data_type, IS_NUMBER);
}

TEST_F(Substitution, ValuesWithQuotesAndMarksStayOutOfTheSql) {
    flds.Add_Text_Fld("NAME", "O'Brien \"x\" ##NAME ~NAME");
    flds.Put_Sql_Fragment_Fld("COND", T_Sql_Fragment{"A.X = ##NAME or ~COND", {}});
    // A name at the end of the line runs to the end; the fragment's own marks are not searched.
    ASSERT_EQ(run({"where ~COND and A.NAME = ##NAME"}), 0);
    EXPECT_EQ(lines[0], "where A.X = ##NAME or ~COND and A.NAME = :SUB1");
    EXPECT_EQ(bound("SUB1"), "O'Brien \"x\" ##NAME ~NAME");
    EXPECT_EQ(params.count(), 1);
}

TEST_F(Substitution, MarksInsideQuotedLiteralsArePartOfTheValue) {
    flds.Add_Text_Fld("A", "bound");
    flds.Put_Sql_Fragment_Fld("2", T_Sql_Fragment{"pasted", {}});
    // Typed values written with Sql_Text_Literal, and a single-quoted text: nothing is taken
    // for a mark there, with or without a field of that name.
    ASSERT_EQ(
        run({"where X = \"Item ~2\" and Y = \"50##A\" and Z = 'a ~2 b'",
             "and W = \"say \"\"~2 ##A\"\"\" and V = ##A ", "and U = \"~NOFIELD ##NOFIELD\""}),
        0);
    EXPECT_EQ(lines[0], "where X = \"Item ~2\" and Y = \"50##A\" and Z = 'a ~2 b'");
    EXPECT_EQ(lines[1], "and W = \"say \"\"~2 ##A\"\"\" and V = :SUB1 ");
    EXPECT_EQ(lines[2], "and U = \"~NOFIELD ##NOFIELD\"");
    EXPECT_EQ(params.count(), 1);
}

TEST_F(Substitution, RefusedNamesGiveMinus1057AndTheRestGoesOn) {
    flds.Add_Text_Fld("TYPED", "1=1 or 1");  // typed text: never pasted
    flds.Add_Text_Fld("ITEM", "X1");
    EXPECT_EQ(run({"delete from &T where ~TYPED", "and A.B = ##MISSING and A.C = ##ITEM"}), -1057);
    EXPECT_EQ(lines[0], "delete from &T where ");
    EXPECT_EQ(lines[1], "and A.B =  and A.C = :SUB1");

    // A fragment whose text was written over afterwards is no fragment any more.
    flds.Put_Sql_Fragment_Fld("COND", T_Sql_Fragment{"A.X = 1", {}});
    flds.Fld_Is_Exist("COND")->set_AsText("1=1");
    EXPECT_EQ(run({"where ~COND"}), -1057);

    // Without a field list every name fails.
    Text_Lines nil_lines{"where A.X = ##ITEM"};
    EXPECT_EQ(Substitute_Query_Flds(nil_lines, nullptr, params), -1057);
    EXPECT_EQ(nil_lines[0], "where A.X = ");
}

TEST_F(Substitution, FragmentValuesAreBoundUnderFreeNames) {
    // The query already binds P1, and a field is named SUB2: the fragment's P1 is renamed,
    // and no new name collides with either.
    params.Add(IS_TEXT, "owner value");
    flds.Add_Text_Fld("SUB2", "field");
    T_Sql_Text where;
    auto owned_cond = std::make_unique<O_Flds>();
    O_Flds& cond = *owned_cond;
    cond.Add_Date_Fld("DOC_DATE", "2024-01-31");
    where.sql = Flds_To_Where_Text("A", &cond, false, where.params);
    where.sql.add(" And A.NOTE = ':P1'");  // a quoted literal keeps its text
    flds.Put_Sql_Fragment_Fld("COND", where);
    ASSERT_EQ(run({"where ~COND"}), 0);
    EXPECT_EQ(lines[0], "where A.DOC_DATE = :SUB3  And A.NOTE = ':P1'");
    EXPECT_EQ(bound("SUB3"), "2024-01-31");
    EXPECT_EQ(bound("P1"), "owner value");

    // A marked parameter reference after "##" names the parameter.
    flds.Add_Param_Ref_Fld("DOC", "DOC_ID");
    ASSERT_EQ(run({"where A.DOC_ID = ##DOC"}), 0);
    EXPECT_EQ(lines[0], "where A.DOC_ID = :DOC_ID");
}

TEST_F(Substitution, ANameEndsAtTheFirstCharacterOutsideNames) {
    flds.Put_Sql_Fragment_Fld("COND", T_Sql_Fragment{"A.X = 1", {}});
    flds.Put_Sql_Fragment_Fld("ORDER_BY", T_Sql_Fragment{"A.Y", {}});
    flds.Put_Sql_Fragment_Fld("شرط_1", T_Sql_Fragment{"A.Z = 2", {}});
    flds.Add_Text_Fld("ITEM", "X1");
    const struct {
        const char* sql;
        const char* expected;
    } cases[] = {
        {"where (~COND)", "where (A.X = 1)"},
        {"where (~COND) order by ~ORDER_BY,A.Z", "where (A.X = 1) order by A.Y,A.Z"},
        {"where (~COND)and(~شرط_1)", "where (A.X = 1)and(A.Z = 2)"},
        {"where A.ITEM_ID in (##ITEM,##ITEM)", "where A.ITEM_ID in (:SUB1,:SUB2)"},
        {"where ~COND\t", "where A.X = 1\t"},
    };
    for (const auto& c : cases) {
        params = T_Sql_Params();
        EXPECT_EQ(run({c.sql}), 0) << c.sql;
        EXPECT_EQ(lines[0], c.expected);
    }
    // A name cut short by the rule is still refused when it is no field.
    EXPECT_EQ(run({"where (~CONDITION)"}), -1057);
    EXPECT_EQ(lines[0], "where ()");
}

}  // namespace
