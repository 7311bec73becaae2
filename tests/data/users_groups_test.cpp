// Tests of users and groups: user type ranking through groups and module records, record
// images of users, groups and module records, and the group list.
#include "data/users_groups.h"

#include <gtest/gtest.h>

#include "core/digests.h"
#include "data/record_writes.h"
#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

// Checks the security records of users and groups in two layers. The plain tests build users,
// groups and module records in memory and compare type ranking and record images; the
// Security_Db_Test cases store such images as rows and load them back on two backends. Both layers
// meet in the module record: it hangs itself on the owner given to its constructor, loading it can
// raise the owner's type, and the owner's questions about a module are then answered from it. This
// helper makes the groups that the in-memory tests hand over to a group list.
std::unique_ptr<O_Group> new_group(std::string_view id, T_User_Type type) {
    auto g = std::make_unique<O_Group>();
    g->SetId(id);
    g->F_Local_User_Type = type;
    return g;
}

TEST(Users_Groups, TypeRankingAndAdminThroughGroups) {
    // Ordered from lowest to highest, so the index is the rank. The checks below depend on this
    // order: a new type has to go in at its rank, with its letter at the same place in the string
    // below and the counts of 7 raised.
    const T_User_Type ranked[] = {
        utNORMAL_USER,       utDATA_ENTRY_USER,    utQUERY_REPORT_USER, utMODULE_COMPANY_SUPER_USER,
        utMODULE_SUPER_USER, utCOMPANY_SUPER_USER, utADMIN_USER};
    const char* letters = "NIOCMSA";
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(User_Type_To_Text(ranked[i]), std::string(1, letters[i]));
        // Runs both argument orders and equal pairs. For i=2 and j=5 the answer must be ranked[5],
        // utCOMPANY_SUPER_USER, and the same for i=5 and j=2.
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(Max_User_Type(ranked[i], ranked[j]), ranked[std::max(i, j)]);
        O_User u;
        u.F_Local_User_Type = ranked[i];
        // Ranks 5 and 6, letters S and A, count as administrators; a module super user (rank 4)
        // does not.
        EXPECT_EQ(u.Is_Admin(), i >= 5 ? '1' : '0') << letters[i];
    }

    O_User user;
    user.SetId("U1");
    // The user's own type is left at its default, so the administrator answers below can come from
    // the group alone.
    auto g1 = new_group("G1", utCOMPANY_SUPER_USER);
    EXPECT_TRUE(user.F_Security_Groups.Add(g1));
    EXPECT_EQ(user.Is_Admin(), '1');
    // No module record exists for GL or AR, so the group's company-wide type answers for both.
    EXPECT_EQ(user.Module_User_Type("GL"), utCOMPANY_SUPER_USER);
    EXPECT_EQ(user.Module_User_Type("AR"), utCOMPANY_SUPER_USER);
    EXPECT_EQ(user.Is_Super("AR"), '1');
}

TEST(Users_Groups, ModuleRecordsDecideSuperUsers) {
    O_User user;
    user.F_Comp_Id = "001";
    // The constructor registers the record with the user, which is why nothing is added by hand
    // before it can be looked up.
    auto* gl = new O_Module_Security_Class(&user, "GL");
    gl->F_User_Type = utMODULE_SUPER_USER;
    EXPECT_EQ(user.get_Module_Security("GL"), gl);
    // The module id is matched with its case, unlike the group ids of O_Groups, which are found in
    // lower case too.
    EXPECT_EQ(user.get_Module_Security("gl"), nullptr);
    EXPECT_EQ(user.Is_Super("GL"), '1');
    // Being super user of GL gives no rights in AR and does not make the user an administrator.
    EXPECT_EQ(user.Is_Super("AR"), '0');
    EXPECT_EQ(user.Is_Admin(), '0');
    EXPECT_EQ(user.Module_User_Type("GL"), utMODULE_SUPER_USER);
    EXPECT_EQ(user.Module_User_Type("AR"), utNORMAL_USER);

    // A group's module record of a higher type wins; groups are asked in order.
    auto g = new_group("G1", utNORMAL_USER);
    (new O_Module_Security_Class(g.get(), "AR"))->F_User_Type = utQUERY_REPORT_USER;
    ASSERT_TRUE(user.F_Security_Groups.Add(g));
    auto g2 = new_group("g2", utNORMAL_USER);
    (new O_Module_Security_Class(g2.get(), "AR"))->F_User_Type = utDATA_ENTRY_USER;
    ASSERT_TRUE(user.F_Security_Groups.Add(g2));
    // The user has no AR record and is a normal user (rank 0), G1 gives O (rank 2) and g2 gives I
    // (rank 1), so the answer is O. That is still below a super user, hence the '0' that follows.
    EXPECT_EQ(user.Module_User_Type("AR"), utQUERY_REPORT_USER);
    EXPECT_EQ(user.Is_Super("AR"), '0');

    // A module record removes itself from its owner when freed.
    delete gl;
    EXPECT_EQ(user.get_Module_Security("GL"), nullptr);
    // The AR records belong to the groups and are not counted in the user's own list.
    EXPECT_EQ(user.F_Modules_Security.count(), 0);
}

TEST(Users_Groups, GroupListFindsTrimmedUpperIdsAndRefusesDuplicates) {
    O_Groups groups;
    auto g1 = new_group("G1", utNORMAL_USER);
    // The address is taken before Add, because a successful Add moves the group out of g1 and
    // leaves it null.
    const O_Group* first = g1.get();
    EXPECT_TRUE(groups.Add(g1));
    EXPECT_EQ(g1, nullptr);
    // Same id but another type: the id alone decides what a duplicate is.
    auto again = new_group("G1", utADMIN_USER);
    EXPECT_FALSE(groups.Add(again));
    EXPECT_NE(again, nullptr) << "a refused group stays with the caller";
    EXPECT_EQ(groups.count(), 1);
    EXPECT_EQ(groups.Get(" g1 "), first);
    EXPECT_EQ(groups.Get("G2"), nullptr);
}

TEST(Users_Groups, ModuleRecordImagesAndLoading) {
    O_User user;
    user.SetId("U1");
    user.F_Comp_Id = "001";
    user.F_Owner = "ADMIN";
    // Declared after its owner, so it is destroyed first, while the user it has to remove itself
    // from still exists.
    O_Module_Security_Class m(&user, "GL");
    struct Case {
        T_User_Type type;
        const char* module_id;
        const char* comp_id;
    };
    // The user type decides which half of the key is widened to "NO". A company super user covers
    // every module of 001 (NO, 001), a module super user covers GL in every company (GL, NO), and
    // a lower type keeps both ids (GL, 001).
    for (const Case& c :
         {Case{utCOMPANY_SUPER_USER, "NO", "001"}, Case{utMODULE_SUPER_USER, "GL", "NO"},
          Case{utDATA_ENTRY_USER, "GL", "001"}}) {
        m.F_User_Type = c.type;
        auto flds = m.Obj2Module_Flds();
        EXPECT_EQ(flds->get_text("MODULE_ID"), c.module_id);
        EXPECT_EQ(flds->get_text("COMP_ID"), c.comp_id);
    }
    m.F_Lang = LATIN;
    m.F_Close_Date = "2024-06-30";
    auto flds = m.Obj2Module_Flds();
    const char* order[] = {"MODULE_ID", "COMP_ID",    "OBJ_TYPE", "USER_ID",   "OWNER",
                           "USER_TYPE", "CLOSE_DATE", "LANG",     "OWNER_DEF", "CAP_ATTR"};
    // Fields are compared by position, so a field inserted among these ten breaks the test even
    // when its name and value are right.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(flds->Get(i)->Fld_Name(), order[i]);
    EXPECT_EQ(flds->get_text("USER_ID"), "U1");
    EXPECT_EQ(flds->get_text("OWNER"), "ADMIN");
    EXPECT_EQ(flds->get_text("LANG"), "1");
    auto key = m.Module_Key_Flds();
    EXPECT_EQ(Flds_Names_Comma_Text(key.get()), "MODULE_ID,COMP_ID,OBJ_TYPE,USER_ID");
    // The record is still of type utDATA_ENTRY_USER, whose image holds "001", yet the key names
    // "NO": it is the key of the record for every company, the one a lookup tries first.
    EXPECT_EQ(key->get_text("COMP_ID"), "NO");

    // Loading: S makes the owner S; a module already A stays A.
    O_Flds rec;
    // Just two fields are given; loading accepts a record without the others and still answers 0.
    rec.Add_Text_Fld("USER_TYPE", "S");
    rec.Add_Text_Fld("LANG", "1");
    O_Module_Security_Class ar(&user, "AR");
    EXPECT_EQ(ar.load_from_flds(rec), 0);
    EXPECT_EQ(ar.F_User_Type, utCOMPANY_SUPER_USER);
    EXPECT_EQ(ar.F_Lang, LATIN);
    // Loading changes the owner as well as the record, so the user is a company super user from
    // here on.
    EXPECT_EQ(user.F_Local_User_Type, utCOMPANY_SUPER_USER);
    O_Module_Security_Class admin(&user, "ST");
    admin.F_User_Type = utADMIN_USER;
    // The same record is used again with its type replaced, so a plain N meets a module that
    // already holds A.
    rec.put_text("USER_TYPE", "N");
    admin.load_from_flds(rec);
    EXPECT_EQ(admin.F_User_Type, utADMIN_USER);
}

TEST(Users_Groups, UserAndGroupRecordsRoundTrip) {
    Set_Password_Iterations(1000);  // keeps the hash quick
    // A destructor puts the iteration count back even if the test leaves early; the setting would
    // otherwise carry over to later tests in the process.
    struct Restore {
        ~Restore() { Set_Password_Iterations(Default_Password_Iterations); }
    } restore;
    O_User user;
    user.SetId("U7");
    user.F_Name.Assign("مستخدم", "User Seven");
    user.F_Local_User_Type = utADMIN_USER;
    user.F_Lang = LATIN;
    user.F_Site_Id = "S1";
    user.F_Site_is_Prefix = '1';
    user.F_Held = '1';
    user.F_Password = "secret;pw";
    user.f_password_has_expire = '1';
    auto flds = user.Obj2Main_Flds();
    const char* order[] = {"OBJ_TYPE", "USER_ID",        "OWNER", "AName",
                           "LName",    "USER_TYPE",      "LANG",  "OWNER_DEF",
                           "SITE_ID",  "SITE_IS_PREFIX", "HELD",  "CAP_ATTR"};
    // Checks the first twelve positions; the password and the parameters are looked up by name
    // below.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(flds->Get(i)->Fld_Name(), order[i]);
    EXPECT_EQ(flds->get_text("LANG"), "1");
    EXPECT_EQ(flds->get_text("USER_TYPE"), "A");
    // The stored password is a hash that verifies, never the password or a decodable form.
    const std::string stored = flds->get_text("USER_WORD");
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    EXPECT_TRUE(Verify_Login_Password("secret;pw", stored));
    EXPECT_EQ(stored.find("secret"), std::string::npos);
    // The expiry flag is read as a named parameter inside the S_PARAM field, so writer and reader
    // must agree on this exact spelling.
    EXPECT_EQ(flds->get_logic_param("S_PARAM", "PASSWORD_HAS_EXPAIRE"), '1');

    O_User back;
    // No id is set beforehand: the id, too, comes from the record.
    back.Fill_From_Flds(*flds);
    EXPECT_EQ(back.Id(), "U7");
    EXPECT_EQ(back.F_Name.AText(), "مستخدم");
    EXPECT_EQ(back.F_Name.LText(), "User Seven");
    EXPECT_EQ(back.F_Local_User_Type, utADMIN_USER);
    EXPECT_EQ(back.F_Lang, LATIN);
    EXPECT_EQ(back.F_Site_Id, "S1");
    EXPECT_EQ(back.F_Site_is_Prefix, '1');
    EXPECT_EQ(back.F_Held, '1');
    EXPECT_EQ(back.f_password_has_expire, '1');
    // A read user holds no password; written again without a typed one, the record leaves
    // USER_WORD out, so the stored hash stays.
    EXPECT_EQ(back.F_Password, "");
    EXPECT_EQ(back.Obj2Main_Flds()->Fld_Is_Exist("USER_WORD"), nullptr);

    O_Group group;
    group.SetId("G1");
    group.f_for_all_users = '1';
    auto gflds = group.Obj2Main_Flds();
    // The letter tells groups from users, which matters because S_GRP_TBL and S_USER_TBL are
    // declared as names of one table.
    EXPECT_EQ(gflds->get_text("OBJ_TYPE"), "G");
    EXPECT_EQ(gflds->Fld_Is_Exist("USER_WORD"), nullptr);
    O_Group gback;
    gback.Fill_From_Flds(*gflds);
    EXPECT_EQ(gback.f_for_all_users, '1');
    // The group's language was not set, so this is the default carried through the record.
    EXPECT_EQ(gback.F_Lang, ARABIC);
    EXPECT_EQ(gback.F_Master_Table_Info_Name, "S_Grp_Tbl");
    EXPECT_EQ(gback.F_Module_Table_Info_Name, "S_Grp_Module_Tbl");
    EXPECT_EQ(back.F_Master_Table_Info_Name, "S_User_Tbl");
    EXPECT_EQ(back.F_User_Grp_Table_Info_Name, "S_User_Grp_Tbl");
}

}  // namespace
}  // namespace qzv

namespace qzv {
namespace {

// Runs the loading routines against real tables whose columns are taken from the record images, so
// the tables follow the images when a field is added.
class Security_Db_Test : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        test::Stored_Tables_Test::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so the failure must
        // be asked for before tables are created.
        if (HasFatalFailure()) return;
        // An unfilled user and module supply the column names. A row with a field that these
        // images lack would find no column for it.
        O_User sample;
        O_Module_Security_Class module(&sample, "GL");
        create_table("S_User_Tbl", columns_of(names(*sample.Obj2Main_Flds())));
        create_table("S_Module_User_Tbl", columns_of(names(*module.Obj2Module_Flds())));
    }
    static std::vector<std::string> names(const O_Flds& flds) {
        std::vector<std::string> out;
        for (int i = 0; i < flds.count(); ++i) out.push_back(flds.Get(i)->Fld_Name());
        return out;
    }
    // Stores a module record of the user in the company.
    void module_row(std::string_view user_id, std::string_view module_id, std::string_view comp_id,
                    std::string_view type) {
        O_User owner;
        owner.SetId(user_id);
        O_Module_Security_Class m(&owner, module_id);
        auto flds = m.Obj2Module_Flds();
        // The image derives both ids from the user type, so they are overwritten here to store
        // combinations it would not produce itself, such as ("NO", "001") with type O.
        flds->put_text("MODULE_ID", module_id);
        flds->put_text("COMP_ID", comp_id);
        flds->put_text("USER_TYPE", type);
        // A failure leaves this helper but not the calling test, which goes on with the row
        // missing.
        ASSERT_EQ(Insert_Rec(sid(), "S_Module_User_Tbl", *flds), 0);
    }
};

// The lookups run in the order (module, NO), (NO, company), (module, company), and the first hit
// wins. AR of U1 misses the first, takes O from ("NO", "001"), and does not reach its own row with
// I.
TEST_P(Security_Db_Test, ModuleRecordLookupOrder) {
    module_row("U1", "GL", "NO", "M");
    module_row("U1", "GL", "001", "I");  // passed over: the record for every company comes first
    module_row("U1", "AR", "001", "I");
    module_row("U1", "NO", "001", "O");  // every module of the company, before (AR, 001)
    module_row("U2", "ST", "001", "C");  // the last lookup
    module_row("U2", "ST", "002", "A");  // another company

    O_User u1;
    u1.SetId("U1");
    u1.F_Comp_Id = "001";
    // A type other than the default, so that a fallback to the owner's type can be told from a
    // record left untouched.
    u1.F_Local_User_Type = utDATA_ENTRY_USER;
    auto* gl = new O_Module_Security_Class(&u1, "GL");
    auto* ar = new O_Module_Security_Class(&u1, "AR");
    auto* st = new O_Module_Security_Class(&u1, "ST");
    EXPECT_EQ(Load_Module_Security_Record(*gl), 0);
    EXPECT_EQ(gl->F_User_Type, utMODULE_SUPER_USER);
    EXPECT_EQ(Load_Module_Security_Record(*ar), 0);
    EXPECT_EQ(ar->F_User_Type, utQUERY_REPORT_USER);
    EXPECT_EQ(Load_Module_Security_Record(*st), 0);  // ("NO", "001") serves every module
    EXPECT_EQ(st->F_User_Type, utQUERY_REPORT_USER);
    EXPECT_EQ(u1.Is_Super("GL"), '1');
    EXPECT_EQ(u1.Is_Super("AR"), '0');

    O_User u2;
    u2.SetId("U2");
    u2.F_Comp_Id = "001";
    u2.F_Local_User_Type = utDATA_ENTRY_USER;
    auto* st2 = new O_Module_Security_Class(&u2, "ST");
    auto* none = new O_Module_Security_Class(&u2, "GL");
    // U2 has no (ST, NO) and no (NO, 001) row, so the third lookup finds C; the row of company 002
    // is not considered.
    EXPECT_EQ(Load_Module_Security_Record(*st2), 0);
    EXPECT_EQ(st2->F_User_Type, utMODULE_COMPANY_SUPER_USER);
    // All three lookups miss for GL, which gives the not-found code, but the record is still
    // filled from its owner.
    EXPECT_EQ(Load_Module_Security_Record(*none), -1225);
    EXPECT_EQ(none->F_User_Type, utDATA_ENTRY_USER);  // the owner's own type
    EXPECT_EQ(u2.Module_User_Type("ST"), utMODULE_COMPANY_SUPER_USER);
}

TEST_P(Security_Db_Test, CompanySuperUserFromAModuleRecord) {
    module_row("U3", "NO", "001", "S");
    O_User u3;
    u3.SetId("U3");
    u3.F_Comp_Id = "001";
    // GL has no row of its own; the (NO, 001) row answers for it. Its type S is passed up to the
    // user, so AR, which has no record object here, also answers company super user.
    auto* gl = new O_Module_Security_Class(&u3, "GL");
    EXPECT_EQ(Load_Module_Security_Record(*gl), 0);
    EXPECT_EQ(u3.F_Local_User_Type, utCOMPANY_SUPER_USER);
    EXPECT_EQ(u3.Is_Admin(), '1');
    EXPECT_EQ(u3.Module_User_Type("AR"), utCOMPANY_SUPER_USER);
}

TEST_P(Security_Db_Test, OnlyTheAdministratorTypeSurvivesTheUserRecord) {
    struct Case {
        const char* id;
        T_User_Type stored, loaded;
    };
    // S and M come back as N from the user's row. Company super user is instead regained from a
    // module record, as the test above shows.
    for (const Case& c :
         {Case{"UA", utADMIN_USER, utADMIN_USER}, Case{"US", utCOMPANY_SUPER_USER, utNORMAL_USER},
          Case{"UM", utMODULE_SUPER_USER, utNORMAL_USER}}) {
        O_User u;
        u.SetId(c.id);
        u.F_Local_User_Type = c.stored;
        u.F_Lang = LATIN;
        u.F_Name.Assign("أ", std::string("Name ") + c.id);
        ASSERT_EQ(Insert_Rec(sid(), "S_User_Tbl", *u.Obj2Main_Flds()), 0);
        O_User back;
        back.SetId(c.id);
        EXPECT_EQ(Load_Security_Record(sid(), back), 0);
        EXPECT_EQ(back.F_Local_User_Type, c.loaded) << c.id;
        EXPECT_EQ(back.F_Lang, LATIN);
        EXPECT_EQ(back.F_Name.LText(), std::string("Name ") + c.id);
    }
    O_User missing;
    missing.SetId("NOBODY");
    // Style and type are set beforehand to show that a failed load clears them: a missing user
    // must not keep administrator rights from an earlier state.
    missing.f_user_style = "old";
    missing.F_Local_User_Type = utADMIN_USER;
    EXPECT_EQ(Load_Security_Record(sid(), missing), -1225);
    EXPECT_EQ(missing.F_Local_User_Type, utNORMAL_USER);
    EXPECT_EQ(missing.f_user_style, "");  // no parameters table
}

TEST_P(Security_Db_Test, UserStyleFromTheUsersParameterElseTheSystems) {
    create_table("S_PARAM_TBL",
                 "PARAM_ID VARCHAR(40), PARAM_VAL VARCHAR(200), S_PARAM TEXT, COMP_NO VARCHAR(20), "
                 "USER_NO VARCHAR(40)" +
                     audit_columns());
    // The system-wide row carries "NO" as both company and user, and serves users without a row of
    // their own.
    insert("S_PARAM_TBL", {{"PARAM_ID", "_SYS_STYLE"},
                           {"PARAM_VAL", "Windows"},
                           {"COMP_NO", "NO"},
                           {"USER_NO", "NO"}});
    insert("S_PARAM_TBL", {{"PARAM_ID", "_USER_STYLE"},
                           {"PARAM_VAL", "Carbon"},
                           {"COMP_NO", "NO"},
                           {"USER_NO", "U5"}});
    O_User u5, u6;
    u5.SetId("U5");
    u6.SetId("U6");
    // No user rows are stored here, so the results are not checked; the style is filled in all the
    // same.
    Load_Security_Record(sid(), u5);
    Load_Security_Record(sid(), u6);
    EXPECT_EQ(u5.f_user_style, "Carbon");
    EXPECT_EQ(u6.f_user_style, "Windows");
    O_Group g;
    // The group takes the id that has a style row, to show that the parameter is not applied to
    // groups.
    g.SetId("U5");
    Load_Security_Record(sid(), g);
    EXPECT_EQ(g.f_user_style, "");
}

TEST_P(Security_Db_Test, MissingModuleTableChangesNothing) {
    O_Group group;  // its module table S_Grp_Module_Tbl is not declared
    group.SetId("G1");
    group.F_Local_User_Type = utQUERY_REPORT_USER;
    auto* m = new O_Module_Security_Class(&group, "GL");
    // A missing table answers 0, not the -1225 of a missing row, and the group's type O is not
    // copied into the record.
    EXPECT_EQ(Load_Module_Security_Record(*m), 0);
    EXPECT_EQ(m->F_User_Type, utNORMAL_USER);
}

// The last argument ends each test's name with its backend, so a failure shows at once where it
// happened.
INSTANTIATE_TEST_SUITE_P(Backends, Security_Db_Test, ::testing::Values("sqlite", "mariadb"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace qzv
