// Tests of the stock parameters on both databases: the definition, the default-store and
// dimension rules of both loads, the steps of the full load and the stock dictionaries it sets,
// the second quantity's dictionary written back only when its mode changes.
#include "stock/st_params.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_saving.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Checks how stored stock parameters reach a TC_ST_Param object and the session's dictionaries.
// SetUp registers the dictionaries that the loads adjust. A test then writes parameter rows,
// builds an object with fresh(), runs one of the two loads and reads back both the parameters and
// the dictionaries. The dictionaries belong to the session and outlive each parameter object, so a
// setting made by one load is still there for the next load in the same test.
class ST_Param_Test : public test::DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* id : {"ST_STORE", "ST_QTY2", "ST_COST", "ST_QTY", "ST_BAR_CODE"})
            Register_Session_Dict(sid_, "ST", New_Dict(id).release());
    }
    // The parameter object was built on this session, so it goes before the base class tears its
    // part down; left to the member's destructor, it would outlive that step.
    void TearDown() override {
        params_.reset();
        DS_Db_Test::TearDown();
    }
    // Each call replaces the previous object, so a reference kept from an earlier call dangles.
    TC_ST_Param& fresh() {
        params_.reset(plat::Make<TC_ST_Param>(nullptr, sid_));
        return *params_;
    }
    // The lookup result is dereferenced unchecked, so only ids registered in SetUp may be asked
    // for.
    O_Dict& dict(const char* id) { return *Get_Dict_By_Id(sid_, id); }

    plat::Owned<TC_ST_Param> params_;
};

TEST_P(ST_Param_Test, DefinitionHasTwoUnsavedKeysThenSixtyParameters) {
    TC_ST_Param& params = fresh();
    int logic = 0, number = 0, text = 0, saved = 0;
    for (int i = 0; i < params.Prop_Count(); ++i) {
        const O_Abs_Property* prop = params.Props->Get_Prop(i);
        if (prop->Saved == Logic_True) ++saved;
        // Unsaved properties are left out of the type counts, so the three expected counts add up
        // to the saved total: 44 + 8 + 8 = 60.
        if (prop->Saved != Logic_True) continue;
        if (prop->Prop_Type() == PROPERTY_LOGIC) ++logic;
        if (prop->Prop_Type() == PROPERTY_NUM) ++number;
        if (prop->Prop_Type() == PROPERTY_TEXT) ++text;
    }
    EXPECT_EQ(saved, 60);
    EXPECT_EQ(logic, 38 + 6);
    EXPECT_EQ(number, 8);
    EXPECT_EQ(text, 2 + 6);
    EXPECT_EQ(params.ID_Prop, params.Get_Prop("USER_ID"));
    EXPECT_EQ(params.Get_Prop("COMP_ID")->Saved, Logic_False);
    EXPECT_EQ(params.Param("Default_Store")->Fld_Name(), "ST_DEF_ST");
    EXPECT_EQ(params.Param("Issue_With_Over_Draft")->Prop_Type(), PROPERTY_TEXT);
    // Lookup by stored key and lookup by name must give the same object, not two equal ones.
    EXPECT_EQ(params.Param_By_Key("ST_LINK2GL"), params.Param("Linked2GL"));
}

TEST_P(ST_Param_Test, FullLoadAppliesItsStepsAndTheDictionarySettings) {
    // A dimension count of 2 turns ST_USE_DIM on although its own row says 0.
    param("ST_ITEM_DIM_COUNT", "NO", "2");
    param("ST_USE_DIM", "NO", "0");
    param("ST_GENERATE_JV", "NO", "1");
    // With packages off, the stored check quantity of 5 is loaded as 0.
    param("ST_PACKAGE", "NO", "0");
    param("ST_CHECK_PACKAGE_QTY", "NO", "5");
    param("ST_LINK2GL", "NO", "1");
    param("ST_BAR_CODE_WIDTH", "NO", "13");
    param("ST_COST_DECIMALS", "NO", "4");
    param("ST_HIDE_COST", "NO", "1");
    param("ST_QTY_DECIMALS", "NO", "2");
    TC_ST_Param& params = fresh();
    ASSERT_EQ(params.Load_ST_Parameters(), Logic_True);
    EXPECT_EQ(params.Logic("ST_USE_DIM"), Logic_True);
    EXPECT_EQ(params.Logic("ST_GENERATE_JV"), Logic_False);
    EXPECT_EQ(params.Num("ST_CHECK_PACKAGE_QTY"), 0);
    EXPECT_EQ(params.Logic("Linked2GL"), Logic_True);  // read, but not saved back
    for (const char* name : {"Linked2GL", "Issue_Method", "Stock_evaluation_Method"})
        EXPECT_EQ(params.Param(name)->Saved, Logic_False) << name;
    EXPECT_EQ(dict("ST_BAR_CODE").Format().Length(), 13);
    EXPECT_EQ(dict("ST_COST").Format().Dec(), 4);
    EXPECT_EQ(dict("ST_COST").Stored_Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
    EXPECT_EQ(dict("ST_QTY").Format().Dec(), 2);
}

TEST_P(ST_Param_Test, DimensionsByTheAffectSwitchAndPackageQtyKeptWithPackages) {
    // The switch alone is enough here: no ST_USE_DIM or dimension count row is written.
    param("ST_DIM_AFFECT_QTY", "NO", "1");
    param("ST_PACKAGE", "NO", "1");
    param("ST_CHECK_PACKAGE_QTY", "NO", "5");
    TC_ST_Param& params = fresh();
    ASSERT_EQ(params.Load_Gen_Parameters(), Logic_True);
    EXPECT_EQ(params.Logic("ST_USE_DIM"), Logic_True);
    EXPECT_EQ(params.Num("ST_CHECK_PACKAGE_QTY"), 5);
}

TEST_P(ST_Param_Test, DefaultStoreSetsTheStoreDictionaryUnlessEmptyValue) {
    struct Case {
        const char* store;
        const char* force;
        const char* want_default;
        T_Logic want_force;
    };
    // A store of "0" or a blank counts as no default store, and the force flag then stays off even
    // though its row holds 1.
    const Case cases[] = {
        {"S01", "1", "S01", Logic_True},
        {"S02", "0", "S02", Logic_False},
        {"0", "1", "", Logic_False},
        {" ", "1", "", Logic_False},
    };
    O_Dict& stores = dict("ST_STORE");
    for (const Case& c : cases) {
        // Without this reset, S02 from the second case would remain as the default and fail the
        // third, which expects an empty text.
        stores.Dict_Default_Value().set_AsText("");
        stores.F_Force_Default = Logic_False;
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL"));
        param("ST_DEF_ST", "NO", c.store);
        param("ST_FORCE_DEF_STORE", "NO", c.force);
        fresh().Load_Gen_Parameters();
        EXPECT_EQ(stores.Dict_Default_Value().AsText(), c.want_default) << c.store;
        EXPECT_EQ(stores.F_Force_Default, c.want_force) << c.store;
    }
}

TEST_P(ST_Param_Test, SecondQuantityDictionaryIsWrittenOnlyWhenItsModeChanges) {
    param("ST_USE_QTY2", "NO", "0");
    ASSERT_EQ(fresh().Load_ST_Parameters(), Logic_True);
    EXPECT_EQ(dict("ST_QTY2").Stored_Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='ST_QTY2'"), 1);
    // The second load finds it hidden already and writes nothing.
    outside_.execute("DELETE FROM " + phys("S_DICT_TBL") + " WHERE DICT_ID='ST_QTY2'");
    // The new object meets the same session dictionary, still hidden in memory. As the row was
    // deleted beforehand, a count of 0 proves that nothing was written.
    ASSERT_EQ(fresh().Load_ST_Parameters(), Logic_True);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='ST_QTY2'"), 0);

    param("ST_USE_QTY2", "ADMIN", "1");  // the user's row wins: shown again, written
    ASSERT_EQ(fresh().Load_ST_Parameters(), Logic_True);
    // Showing the quantity again clears the hidden mode to CONTROL_IS_UNKNOWN; that is a change,
    // so the deleted row comes back.
    EXPECT_EQ(dict("ST_QTY2").Stored_Ctrl_Mode(), CONTROL_IS_UNKNOWN);
    EXPECT_EQ(count("S_DICT_TBL", "DICT_ID='ST_QTY2'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ST_Param_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
