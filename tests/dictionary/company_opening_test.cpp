// Tests of opening a company for a session and of the module-and-company caption.
#include "dictionary/company_opening.h"

#include <gtest/gtest.h>

#include "dictionary/module_registration.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Opens companies on a new database whose rows are first changed through the outside connection,
// then checks what the opening leaves in the session and in the global main data. A module has to
// be fetched into the session before one of its companies can be opened, so the order of calls in
// the tests matters. The caption test builds on the same lookup and joins whichever of the two
// names is found.
class Company_Opening_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
};

TEST_P(Company_Opening_Db, OpensTheCompanyOfAKnownModule) {
    outside_.execute("UPDATE " + phys("S_MODULE_COMP_TBL") +
                     " SET SYS_PREFIX='P1', CNSLD_COMP='002'");
    outside_.execute("UPDATE " + phys("S_MASTER_COMP_TBL") +
                     " SET DATE_TYPE=" + std::to_string(static_cast<int>(HEJRY)));
    // Emptied so that finding 001 later proves that the opening itself set it.
    Set_Session_Comp_Id(sid_, "");
    EXPECT_EQ(Open_Session_Company(sid_, "SA", "001"), nullptr);  // no module SA in the session

    // Fetching the module is what makes the difference: the same call with 001 returned null just
    // before and succeeds after it.
    ASSERT_NE(Get_Session_Module(sid_, "SA"), nullptr);
    EXPECT_EQ(Open_Session_Company(sid_, "SA", "009"), nullptr);  // no such company
    O_Company* company = Open_Session_Company(sid_, "SA", "001");
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(Get_Session_Comp_Id(sid_), "001");
    EXPECT_EQ(company->f_active_comp, Logic_True);
    EXPECT_EQ(Get_Active_Company(sid_), company);
    EXPECT_EQ(Get_Session_Site_Id_Prefix(sid_), "P1");
    EXPECT_EQ(Get_Session_Consolid_Comp_Id(sid_), "002");
    // Opening also copies the company's date type into the global main data, so it reaches beyond
    // this session.
    EXPECT_EQ(Main_Data().Date_Type, company->F_Date_Type);
    EXPECT_EQ(Main_Data().Date_Type, HEJRY);
}

TEST_P(Company_Opening_Db, CaptionJoinsModuleAndCompanyNames) {
    // The dashes show whether the texts were touched: with neither name known the call gives -1
    // and leaves them alone.
    std::string ltext = "-", atext = "-";
    EXPECT_EQ(Get_Module_Comp_Caption(sid_, "ZZ", "009", ltext, atext), -1);
    EXPECT_EQ(ltext, "-");

    // Only the company is known.
    EXPECT_EQ(Get_Module_Comp_Caption(sid_, "ZZ", "001", ltext, atext), 0);
    EXPECT_EQ(ltext, "Company");
    EXPECT_EQ(atext, "الشركة");

    O_Module* sa = Get_Session_Module(sid_, "SA");
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(Get_Module_Comp_Caption(sid_, "SA", "001", ltext, atext), 0);
    // With both names known, three blanks separate them; with one name there is no separator.
    EXPECT_EQ(ltext, sa->Module_Name().LText() + "   Company");
    EXPECT_EQ(atext, sa->Module_Name().AText() + "   الشركة");
}

INSTANTIATE_TEST_SUITE_P(Backends, Company_Opening_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
