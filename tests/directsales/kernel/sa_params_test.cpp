// Tests of the direct-selling parameters on both databases: the three loads over the machine's,
// the user's and the all-users' rows of the company and of company "NO", empty values, the
// renamed and clashing names, each rule of the full load (the country, the branch prefix, the
// user-id width, the default-store clean-up and re-read, the switches it turns off, a failed
// read), the detail groups with the shower ratios, the firm's own distributors and the shared
// objects.
#include "directsales/kernel/sa_params.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/os_helpers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "shell/system_dict.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Stores parameter rows through the fixture, loads them into a TC_SA_Params and checks what comes
// out in three places: the object's own values, the module-wide values such as DS_Country(), and
// the texts published to the session. Rows must be stored before the load that is to see them,
// since values are read at load time. Most tests take a new object from fresh(), so that nothing
// from an earlier load remains; the last one works on the shared objects instead. The module
// values and the session outlive a single parameter object, which is why some tests first set or
// clear them by hand.
class SA_Params_Db : public test::DS_Db_Test {
protected:
    // Frees the object before the base's TearDown; left to the member's own destructor, it would
    // go only after that had run.
    void TearDown() override {
        params_.reset();
        DS_Db_Test::TearDown();
    }
    // The groups share one table and PARAM_ID tells them apart. In a shower row ID holds the
    // starting date, QTY the ratio and LREMARKS the minimum BP, so "2024-01-01", "3", "50" means
    // ratio 3 and minimum 50 from that day.
    void detail_row(const char* param_id, const char* counter, const char* id, const char* qty,
                    const char* remarks) {
        insert_row("DS_DEF_INV_ITEMS_TBL", {{"PARAM_ID", param_id},
                                            {"COUNTER", counter},
                                            {"ID", id},
                                            {"QTY", qty},
                                            {"LREMARKS", remarks}});
    }
    // Replaces the object of the earlier call, so a reference from that call must no longer be
    // used. The new object has nothing loaded yet.
    TC_SA_Params& fresh() {
        params_.reset(plat::Make<TC_SA_Params>(nullptr, sid_));
        return *params_;
    }
    // Reads the session, not the parameter object, and gives "" for a name that was not published.
    std::string published(const char* name) const {
        return Get_Basic_Session(sid_)->session_param().get_param_text(name);
    }

    const std::string machine_ = Get_Computer_Name();
    plat::Owned<TC_SA_Params> params_;
};

TEST_P(SA_Params_Db, EachLoadReadsItsLevelsOfTheCompanyAndOfCompanyNo) {
    param("DS_MAX_RET_DAYS", machine_, "5");
    param("DS_MAX_RET_DAYS", "NO", "10");
    param("DS_MAX_CR_RET_DAYS", "ADMIN", "6");
    param("DS_MAX_CR_RET_DAYS", "OTHER", "8");  // another user's
    param("DS_TAX_PERCENT", "NO", "7", "NO");
    param("DS_TAX_PERCENT", "NO", "9", "002");  // another company's

    struct Case {
        const char* name;
        // Answers 0 on success; Load_Parameters gives a T_Logic instead, so its lambda below turns
        // Logic_True into 0.
        int (*load)(TC_SA_Params&);
        long double ret_days, cr_ret_days, tax;
    };
    // DS_MAX_RET_DAYS has a machine row (5) and an all-users row (10): the full load prefers the
    // machine's, the "gen" load sees only the 10. The "user" load skips all-users rows, so the
    // tax, stored only for "NO", stays 0 there.
    const Case cases[] = {
        {"all", [](TC_SA_Params& p) { return p.Load_Parameters() == Logic_True ? 0 : 1; }, 5, 6, 7},
        {"gen", [](TC_SA_Params& p) { return p.Load_gen_Parameters(); }, 10, 0, 7},
        {"user", [](TC_SA_Params& p) { return p.Load_user_Parameters(); }, 5, 6, 0},
    };
    for (const Case& c : cases) {
        TC_SA_Params& params = fresh();
        EXPECT_EQ(c.load(params), 0) << c.name;
        EXPECT_EQ(params.Num("DS_MAX_RET_DAYS"), c.ret_days) << c.name;
        EXPECT_EQ(params.Num("DS_MAX_CR_RET_DAYS"), c.cr_ret_days) << c.name;
        EXPECT_EQ(params.Num("DS_TAX_PERCENT"), c.tax) << c.name;
    }
}

TEST_P(SA_Params_Db, EmptyValuesLeaveTheDefaults) {
    // A lone dash stands for "no value" in a text or a date and must not come through as text.
    param("DS_PORLA_DISTR", "NO", "-");
    param("DS_MAX_RET_DAYS", "NO", "000");
    param("DS_LINK2CB", "NO", "0");
    param("DS_DISTR_OFFER_FROM_DATE", "NO", "-");
    TC_SA_Params& params = fresh();
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    EXPECT_EQ(params.Text("DS_PORLA_DISTR"), "");
    EXPECT_EQ(params.Num("DS_MAX_RET_DAYS"), 0);
    EXPECT_EQ(params.Logic("DS_LINK2CB"), Logic_False);
    EXPECT_EQ(params.Text("DS_DISTR_OFFER_FROM_DATE"), "");
}

TEST_P(SA_Params_Db, RenamedAndClashingNamesAreReadThroughTheirOwnMap) {
    TC_SA_Params& params = fresh();
    // Indexed by property type, so PROPERTY_MEMO has to stay the highest type tested here, or the
    // array is too short.
    int counts[PROPERTY_MEMO + 1] = {};
    int renamed = 0;
    for (int i = 0; i < params.Prop_Count(); ++i) {
        const O_Abs_Property* prop = params.Props->Get_Prop(i);
        ++counts[prop->Prop_Type()];
        EXPECT_EQ(params.Param(prop->Name()), prop);
        EXPECT_EQ(params.Param_By_Key(prop->Fld_Name()), prop);
        EXPECT_EQ(prop->Saved, Logic_True) << prop->Name();
        // Name() is the component name used in code, Fld_Name() the key stored in the table; for
        // most parameters the two are equal.
        if (prop->Name() != prop->Fld_Name()) ++renamed;
    }
    // The four types below add up to this total (47 + 43 + 38 + 10 = 138), so no property is of
    // another type. Adding, removing or renaming a parameter means changing these numbers.
    EXPECT_EQ(params.Prop_Count(), 138);
    EXPECT_EQ(counts[PROPERTY_TEXT], 47);
    EXPECT_EQ(counts[PROPERTY_LOGIC], 43);
    EXPECT_EQ(counts[PROPERTY_NUM], 38);
    EXPECT_EQ(counts[PROPERTY_DATE], 10);
    EXPECT_EQ(renamed, 25);

    // The clash: key SA_DEF_CC fills the component DEF_CC, while key DEF_CC fills the component
    // CC_ID. Two different values show that neither row lands in the other's property.
    param("SA_DEF_CC", "NO", "C1");
    param("DEF_CC", "NO", "C2");
    param("DS_PAG_BP", "NO", "4");
    param("DS_TERMINATED_MONTHES", "NO", "6");
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    EXPECT_EQ(params.Text("DEF_CC"), "C1");
    EXPECT_EQ(params.Text("CC_ID"), "C2");
    EXPECT_EQ(params.Param_By_Key("DEF_CC"), params.Param("CC_ID"));
    // The lower-case name shows that Param() ignores case.
    EXPECT_EQ(params.Param_By_Key("SA_DEF_CC"), params.Param("def_cc"));
    EXPECT_EQ(params.Param_By_Key("DEF_CC")->Dict_Id(), "CC");
    EXPECT_EQ(params.Num("DS_BAG_BP"), 4);
    // Param() knows component names only; the stored key DS_PAG_BP is found through
    // Param_By_Key().
    EXPECT_EQ(params.Param("DS_PAG_BP"), nullptr);
    EXPECT_EQ(params.Num("SA_TERMINATED_MONTHES"), 6);
    // Published under the component names.
    EXPECT_EQ(published("DEF_CC"), "C1");
    EXPECT_EQ(published("CC_ID"), "C2");
    EXPECT_EQ(published("DS_BAG_BP"), "4");
    EXPECT_EQ(published("DS_PAG_BP"), "");
    // No row is stored for this one here: defaults are published too, a number as "0".
    EXPECT_EQ(published("SA_MIN_RECRUIT_BP"), "0");
}

TEST_P(SA_Params_Db, OnlyTheFullLoadPublishes) {
    param("DS_BRANCH_PREFIX", "NO", "B1");
    TC_SA_Params& params = fresh();
    // The partial loads must come first, because a value published by the full load would stay in
    // the session and hide the difference.
    ASSERT_EQ(params.Load_gen_Parameters(), 0);
    ASSERT_EQ(params.Load_user_Parameters(), 0);
    EXPECT_EQ(published("DS_BRANCH_PREFIX"), "");
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    EXPECT_EQ(published("DS_BRANCH_PREFIX"), "B1");
}

TEST_P(SA_Params_Db, WithoutRowsTheFullLoadGivesTheDefaultsAndTheQvrCountry) {
    // A leftover value shows that the load really empties the prefix when neither it nor a centre
    // is stored.
    DS_Branch_Prefix() = "OLD";
    TC_SA_Params& params = fresh();
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    EXPECT_EQ(params.Num("DS_USER_ID_WIDTH"), 0);
    EXPECT_EQ(params.Logic("DS_NO_OP_EXCHANGE"), Logic_False);
    EXPECT_EQ(params.Text("DS_COUNTRY"), "QVR");
    EXPECT_EQ(DS_Country(), "QVR");
    EXPECT_EQ(DS_Def_Srv_Center(), "");
    EXPECT_EQ(DS_Branch_Prefix(), "");
    EXPECT_EQ(DS_Self_Contractor(), Logic_False);
    // Properties start with Saved on, as the names test checks; the full load turns it off for
    // this one.
    EXPECT_EQ(params.Param("MULTI_CURR")->Saved, Logic_False);
}

TEST_P(SA_Params_Db, FullLoadCopiesTheModuleValuesAndTurnsItsSwitchesOff) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> rows;
        const char* country;
        const char* prefix;
        T_Logic self_contractor;
    };
    const Case cases[] = {
        {"prefix falls back to the centre", {{"SA_DEF_SL_LOC", "C07"}}, "QVR", "C07", Logic_False},
        {"own prefix",
         {{"SA_DEF_SL_LOC", "C07"}, {"DS_BRANCH_PREFIX", "B1"}},
         "QVR",
         "B1",
         Logic_False},
        {"stored country kept",
         {{"DS_COUNTRY", "IND"}, {"DS_USE_SELF_CONTRACTOR", "1"}},
         "IND",
         "",
         Logic_True},
        {"switches off",
         {{"DS_ZONE_FOR_COMP", "1"}, {"DS_GENERATE_TAX_INV", "1"}},
         "QVR",
         "",
         Logic_False},
    };
    for (const Case& c : cases) {
        // Without this the C07 of the first cases would still serve as the prefix in the later
        // ones, which expect "".
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL"));
        for (const auto& [id, value] : c.rows) param(id, "NO", value);
        TC_SA_Params& params = fresh();
        ASSERT_EQ(params.Load_Parameters(), Logic_True) << c.name;
        EXPECT_EQ(params.Text("DS_COUNTRY"), c.country) << c.name;
        EXPECT_EQ(DS_Country(), c.country) << c.name;
        EXPECT_EQ(DS_Branch_Prefix(), c.prefix) << c.name;
        EXPECT_EQ(DS_Self_Contractor(), c.self_contractor) << c.name;
        // Checked for every case, but it tells most in the last, where both rows hold "1" and the
        // load still ends with them off.
        EXPECT_EQ(params.Logic("DS_ZONE_FOR_COMP"), Logic_False) << c.name;
        EXPECT_EQ(params.DS_GENERATE_TAX_INV(), Logic_False) << c.name;
    }
}

TEST_P(SA_Params_Db, UserIdWidthSetsTheUserCodesWhenAboveZero) {
    ASSERT_EQ(System_Dict_Start(), 0);  // the system's entries, "S_USER" among them
    // A guard, so that the dictionary is also ended when an ASSERT below leaves the test early.
    struct Dicts_End {
        ~Dicts_End() { System_Dict_End(); }
    } dicts_end;
    O_Dict* users = Get_Dict_By_Id(sid_, "S_USER");
    ASSERT_NE(users, nullptr);
    const int before = users->Format().Length();
    param("DS_USER_ID_WIDTH", "NO", "0");
    ASSERT_EQ(fresh().Load_Parameters(), Logic_True);
    EXPECT_EQ(users->Format().Length(), before);

    // Picks a width that differs from the present one (6 becomes 7, anything else becomes 6), so
    // that the change can be seen.
    const int width = before == 6 ? 7 : 6;
    outside_.execute("DELETE FROM " + phys("S_PARAM_TBL"));
    param("DS_USER_ID_WIDTH", "NO", std::to_string(width));
    ASSERT_EQ(fresh().Load_Parameters(), Logic_True);
    EXPECT_EQ(users->Format().Length(), width);
    // The first level takes the whole width.
    EXPECT_EQ(users->Format().Levels().Get(1), width);
}

TEST_P(SA_Params_Db, BadDefaultStoreRowsGoAndAnEmptyOneIsReadForAllUsers) {
    param("SA_DEF_ST", "OTHER", "-");
    param("SA_DEF_ST", "ADMIN", "");
    param("SA_DEF_ST", machine_, "00000000000000000000");  // kept, but an empty value
    param("SA_DEF_ST", "NO", "S01");
    param("DS_PORLA_DISTR", "OTHER", "-");  // another parameter's rows stay
    TC_SA_Params& params = fresh();
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    // Of the four rows the "-" and the "" are deleted, whichever user they belong to; the
    // machine's zeros and the "NO" row remain.
    EXPECT_EQ(count("S_PARAM_TBL", "PARAM_ID='SA_DEF_ST'"), 2);
    EXPECT_EQ(count("S_PARAM_TBL", "PARAM_ID='DS_PORLA_DISTR'"), 1);
    // The machine's row wins the first read but counts as empty, so the value is read again from
    // the all-users row.
    EXPECT_EQ(params.Text("DEF_ST"), "S01");
}

TEST_P(SA_Params_Db, FailedReadKeepsTheDefaultsAndSkipsTheRulesOfAGoodRead) {
    param("DS_MAX_RET_DAYS", "NO", "5");
    param("DS_BRANCH_PREFIX", "NO", "B1");
    param("DS_ZONE_FOR_COMP", "NO", "1");
    TC_SA_Params& params = fresh();
    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    ASSERT_EQ(params.Num("DS_MAX_RET_DAYS"), 5);
    ASSERT_EQ(DS_Branch_Prefix(), "B1");

    outside_.execute("DROP TABLE " + phys("S_PARAM_TBL"));
    // Cleared so that the "QVR" below can only come from the failed load.
    DS_Country().clear();
    EXPECT_EQ(params.Load_Parameters(), Logic_False);
    // The 5 of the good load is gone: a failed read resets the values rather than keeping the
    // earlier ones.
    EXPECT_EQ(params.Num("DS_MAX_RET_DAYS"), 0);
    EXPECT_EQ(params.Text("DS_BRANCH_PREFIX"), "");
    EXPECT_EQ(DS_Branch_Prefix(), "B1");  // not set again
    EXPECT_EQ(DS_Country(), "QVR");
    EXPECT_EQ(params.Logic("DS_ZONE_FOR_COMP"), Logic_False);
    EXPECT_EQ(params.Param("MULTI_CURR")->Saved, Logic_False);
}

TEST_P(SA_Params_Db, DetailGroupsLoadByTheirParamIdAndShowerRowsAnswerByDate) {
    detail_row("DS_SHOWER_PARAM", "0002", "2024-01-01", "3", "50");
    detail_row("DS_SHOWER_PARAM", "0001", "2024-03-01", "5", "100");
    detail_row("DS_INV_ITEM", "0001", "IT1", "2", "");
    TC_SA_Params& params = fresh();
    long double ratio = -1, min_bp = -1;
    // Without rows the call still succeeds and overwrites both outputs, here -1, with 0.
    EXPECT_EQ(params.get_shower_data("2024-05-01", ratio, min_bp), 0);  // not loaded yet
    EXPECT_EQ(ratio, 0);
    EXPECT_EQ(min_bp, 0);

    ASSERT_EQ(params.Load_Parameters(), Logic_True);
    const O_Abs_Detail_Class* items = params.Detail_By_Id("DS_DEF_INV_ITEM_DETAIL");
    ASSERT_NE(items, nullptr);
    // The two shower rows lie in the same table but belong to another group.
    ASSERT_EQ(items->Rows_Count(), 1);
    EXPECT_EQ(items->Get_Col("ID")->Get_AsText(0), "IT1");
    EXPECT_EQ(items->Get_Col("QTY")->Get_AsNum(0), 2);

    struct Case {
        const char* date;
        long double ratio, min_bp;
    };
    // The latest row starting on or before the date answers: 2024-02-15 falls to the January row,
    // 2024-03-01 already to the March row, and 2023-12-31 precedes both and gives zeros. The
    // COUNTER values run against the dates, so the stored order cannot stand in for the date
    // comparison.
    const Case cases[] = {{"2024-02-15", 3, 50},
                          {"2023-12-31", 0, 0},
                          {"2024-03-01", 5, 100},
                          {"2024-01-01", 3, 50},
                          {"2025-01-01", 5, 100}};
    for (const Case& c : cases) {
        EXPECT_EQ(params.get_shower_data(c.date, ratio, min_bp), 0) << c.date;
        EXPECT_EQ(ratio, c.ratio) << c.date;
        EXPECT_EQ(min_bp, c.min_bp) << c.date;
    }
}

TEST_P(SA_Params_Db, PorlaDistributorsCompareExactlyAndNeverAnEmptyValue) {
    TC_SA_Params& params = fresh();
    // With both parameters empty, an empty id would equal them; it must still be refused.
    const std::pair<const char*, bool> unset[] = {{"", false}, {"0000", false}, {"P001", false}};
    for (const auto& [id, expected] : unset) EXPECT_EQ(params.is_porla_distr(id), expected) << id;

    params.Param("DS_PORLA_DISTR")->set_AsText("P001");
    params.Param("DS_MOBILE_DISTR")->set_AsText("M001");
    // Either parameter may match, but case and a trailing blank count.
    const std::pair<const char*, bool> set[] = {{"P001", true},   {"M001", true}, {"p001", false},
                                                {"P001 ", false}, {"", false},    {"0", false},
                                                {"X", false}};
    for (const auto& [id, expected] : set) EXPECT_EQ(params.is_porla_distr(id), expected) << id;
}

TEST_P(SA_Params_Db, SharedObjectsAreMadeOnceWithTheirOwnLevels) {
    param("DS_MAX_RET_DAYS", machine_, "5");
    param("DS_MAX_RET_DAYS", "NO", "10");
    // The first call makes and loads the object, so the rows have to be stored before it.
    TC_SA_Params& all = Get_SA_Params();
    EXPECT_EQ(all.Num("DS_MAX_RET_DAYS"), 5);
    EXPECT_EQ(Get_SA_Gen_Params().Num("DS_MAX_RET_DAYS"), 10);
    EXPECT_EQ(Get_SA_User_Params().Num("DS_MAX_RET_DAYS"), 5);
    EXPECT_NE(&Get_SA_Gen_Params(), &all);

    // Later calls answer the same object unchanged; the session's load reads again.
    outside_.execute("DELETE FROM " + phys("S_PARAM_TBL"));
    param("DS_MAX_RET_DAYS", "NO", "12");
    EXPECT_EQ(&Get_SA_Params(), &all);
    EXPECT_EQ(Get_SA_Params().Num("DS_MAX_RET_DAYS"), 5);
    EXPECT_EQ(Get_SA_Gen_Params().Num("DS_MAX_RET_DAYS"), 10);
    // Reloads the shared object in place: its address stays and references to it remain good, but
    // its value goes from 5 to 12.
    Load_DS_Params_And_Srv_Center(sid_);
    EXPECT_EQ(&Get_SA_Params(), &all);
    EXPECT_EQ(all.Num("DS_MAX_RET_DAYS"), 12);

    // The module state's end frees them; the next call makes and loads a new one.
    DS_Module_State_End();
    // Now 12 instead of the kept 10, which shows a new object. The reference "all" must not be
    // used after the module state's end.
    EXPECT_EQ(Get_SA_Gen_Params().Num("DS_MAX_RET_DAYS"), 12);
}

// Runs each test above once per backend; the string is the test's parameter.
INSTANTIATE_TEST_SUITE_P(Backends, SA_Params_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
