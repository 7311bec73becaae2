// System parameters: defaults, the order of the lines, the language helpers and the keyboard
// direction they feed, the mail switch and the year prefixes.
#include "core/system_params.h"

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "core/main_settings.h"
#include "core/os_helpers.h"
#include "core/password_texts.h"

using namespace qzv;

namespace {

// Each test starts from the defaults of the global parameters.
class SystemParams : public ::testing::Test {
protected:
    void SetUp() override { Main_Sys_Params().create(); }
    // The parameters are global and outlive the test, so they are also put back afterwards for
    // tests that do not use this fixture.
    void TearDown() override { Main_Sys_Params().create(); }
};

}  // namespace

TEST_F(SystemParams, DefaultsOfANewObject) {
    const auto made = Make<o_main_sys_params>();
    o_main_sys_params& p = *made;
    EXPECT_EQ(p.Lang1(), ARABIC);
    EXPECT_EQ(p.Lang2(), LATIN);
    EXPECT_EQ(p.Lang1_Direction(), 0);
    EXPECT_EQ(p.Lang2_Direction(), 1);
    EXPECT_EQ(p.Use_Consolid_Comp(), '1');
    EXPECT_EQ(p.Use_Caption_Text(), '1');
    EXPECT_EQ(p.Use_Site_ID(), '1');
    EXPECT_EQ(p.Check_outlook(), '1');
    // These switches are all off in a new object. They are checked as '0' because a T_Logic holds
    // a character and not a bool.
    for (T_Logic off : {p.use_alarm(), p.old_Date_Prefix(), p.Coded_Data(), p.Replication(),
                        p.Read_Only(), p.use_Bareed(), p.use_concurency(), p.Images_to_Files()})
        EXPECT_EQ(off, '0');
    EXPECT_FALSE(p.Show_Menu_area());
    EXPECT_FALSE(p.ignore_table_exist());
    EXPECT_EQ(p.Bareed_interval(), 3);
    EXPECT_EQ(p.Bareed_load_days(), 10);
    EXPECT_EQ(p.smtp_mail_port(), 0);
    EXPECT_EQ(p.smtp_mode(), 0);
    EXPECT_EQ(p.smtp_password(), "");
    EXPECT_EQ(p.get_param_int("S_FOCUS_COLOR"), 16777215);
    EXPECT_EQ(p.get_param_int("S_PASSWORD_LEN"), 0);
    EXPECT_EQ(p.Images_Path(), Program_Path() + "IMAGES/");
    EXPECT_EQ(p.background_Images_Path(), "");
    // Four belongs to the old date prefix being off. Switching it on makes the length 3.
    EXPECT_EQ(p.Prefix_Length(), 4);
}

// Make runs create after construction, so the default lines go through a derived class's put.
class Written_Names : public o_main_sys_params {
public:
    // The name is noted first and the call is then passed on, so the object still gets its lines
    // and the two counts can be compared.
    void put(std::string_view param_id, std::string_view value) override {
        names.add(param_id);
        o_main_sys_params::put(param_id, value);
    }
    Text_Lines names;

protected:
    // The protected constructor keeps callers from creating the object directly and so missing the
    // create step that Make runs.
    Written_Names() = default;
};

TEST_F(SystemParams, MakeWritesTheDefaultsWithVirtualDispatch) {
    const auto p = Make<Written_Names>();
    // Equal counts show that each default line came through the override. Had the base constructor
    // written the defaults, its calls to put would have reached the base version and no names
    // would have been noted.
    ASSERT_EQ(p->names.count(), p->count());
    EXPECT_EQ(p->names[0], "_USE_ALARM");
    EXPECT_EQ(p->Lang1(), ARABIC);
}

TEST_F(SystemParams, LinesInTheirFixedOrder) {
    const auto made = Make<o_main_sys_params>();
    o_main_sys_params& p = *made;
    // The order is part of the behaviour, because some names begin with others. If
    // S_LANG1_DIRECTION stood before S_LANG1, a search for S_LANG1 by prefix would return the
    // direction. New names have to be placed with this in mind.
    const char* const names[] = {"_USE_ALARM",
                                 "_OLD_DATE_PREFIX",
                                 "S_CODED_DATA",
                                 "_REPLICATION",
                                 "_FORM_TRANS_LOG",
                                 "S_READ_ONLY",
                                 "_ADD_SITE_FLD",
                                 "S_USE_CONSOLID_COMP",
                                 "S_IGNORE_INCR_SEARCH",
                                 "_USE_OUTLOOK_MAIL",
                                 "S_PASSWORD_COMPOUND",
                                 "S_PASSWORD_LEN",
                                 "S_PASSWORD_DAYS",
                                 "S_OLD_PASSWORD_TIMES",
                                 "S_LANG1",
                                 "S_LANG2",
                                 "S_LANG1_DIRECTION",
                                 "S_LANG2_DIRECTION",
                                 "S_CAPTION_TEXT_CATEGORY",
                                 "S_USE_CAPTION_TEXT",
                                 "S_USE_SITE",
                                 "S_SINGLE_SITE",
                                 "S_USE_CTRL_SECURITY",
                                 "S_CLOSE_LEVEL",
                                 "S_OUTLOOK_INSTALLED",
                                 "S_USE_CONCURENCY",
                                 "S_NOT_CLOSED_PROG",
                                 "S_COMP_LOGO_WIDTH",
                                 "S_COMP_LOGO_HEIGHT",
                                 "_SHOW_MENU_BUTTONS",
                                 "S_FAST_FORM_START_PARAM",
                                 "S_USE_BAREED",
                                 "SYS_BAREED_INTERVAL",
                                 "SYS_BAREED_LOAD_DAYS",
                                 "S_ORG_USE_BAREED",
                                 "S_CHECK_OUTLOOK",
                                 "_IMAGE2FILE",
                                 "_IMAGE_PATH",
                                 "_ASSIGN_FORM2TAB",
                                 "S_IGNORE_TABLE_EXIST_",
                                 "S_FOCUS_COLOR",
                                 "S_SMTP_SERVER_NAME",
                                 "S_SMTP_PORT_NO",
                                 "S_SMTP_USER_NAME",
                                 "S_SMTP_USER_PASSWORD",
                                 "S_SMTP_MAIL",
                                 "S_SMTP_MODE",
                                 "S_WHATS_PROVIDER_URL",
                                 "S_WHATS_USER_ID",
                                 "S_WHATS_TOKEN"};
    // The counts must agree before the loop runs, since it uses the index of a line to read from
    // names.
    ASSERT_EQ(p.count(), static_cast<int>(std::size(names)));
    for (int i = 0; i < p.count(); ++i) EXPECT_EQ(p.get_name(i), names[i]) << i;

    // Readers match the first line beginning with a name: the language is found before its
    // direction, whatever the direction holds.
    p.set_Lang1_Direction(7);
    p.set_Lang1(LANG_03);
    EXPECT_EQ(p.Lang1(), LANG_03);
    EXPECT_EQ(p.Lang1_Direction(), 7);

    // create starts again from the defaults, without duplicates.
    p.set_background_Images_Path("/pics/");
    // The language, the direction and the image path were all changed above, so a create that only
    // added missing lines would leave old values behind.
    p.create();
    EXPECT_EQ(p.count(), static_cast<int>(std::size(names)));
    EXPECT_EQ(p.Lang1(), ARABIC);
    EXPECT_EQ(p.background_Images_Path(), "");
}

TEST_F(SystemParams, MissingLinesReadAsEmptyValues) {
    const auto made = Make<o_main_sys_params>();
    o_main_sys_params& p = *made;
    // The defaults live in the lines and not in the readers. With every line gone, Lang2 reads as
    // ARABIC and not as its default LATIN, and the switches that default to '1' read as '0'.
    p.clear();
    EXPECT_EQ(p.Lang1(), ARABIC);
    EXPECT_EQ(p.Lang2(), ARABIC);
    EXPECT_EQ(p.Lang2_Direction(), 0);
    EXPECT_EQ(p.Bareed_interval(), 0);
    EXPECT_EQ(p.Use_Consolid_Comp(), '0');
    // The mail port and mode return the -1 that get_param_int gives for a missing line, while the
    // interval and the directions turn a missing line into 0. Code that uses these values has to
    // know which kind it reads.
    EXPECT_EQ(p.smtp_mail_port(), -1);
    EXPECT_EQ(p.smtp_mode(), -1);
    EXPECT_EQ(p.Images_Path(), "");
}

// The mail password and the gateway token are kept coded and read plain.
TEST_F(SystemParams, SecretsAreKeptCodedAndReadPlain) {
    const auto made = Make<o_main_sys_params>();
    o_main_sys_params& p = *made;
    p.set_whats_token("ToKen7");
    // The setter codes the token before storing it, so anyone reading the line directly gets the
    // marked and coded form. Only whats_token returns the plain text.
    EXPECT_EQ(p.get_param_text("S_WHATS_TOKEN"), Code_Password("ToKen7"));
    EXPECT_EQ(p.whats_token(), "ToKen7");
    // This line is written directly, so the value has to be coded first. The reader decodes
    // whatever it finds there.
    p.add_param_text("S_SMTP_USER_PASSWORD", Code_Password("MailPa55"));
    EXPECT_EQ(p.smtp_password(), "MailPa55");
}

TEST_F(SystemParams, LanguagesAndDirections) {
    EXPECT_EQ(Get_Lang1(), ARABIC);
    EXPECT_EQ(Get_Lang2(), LATIN);
    EXPECT_EQ(Get_Other_Lang(ARABIC), LATIN);
    EXPECT_EQ(Get_Other_Lang(LATIN), ARABIC);
    // The first language gives the second, and any other language gives the first, even one that
    // is neither of the two.
    EXPECT_EQ(Get_Other_Lang(LANG_02), ARABIC);
    EXPECT_EQ(Get_Lang_Direction(ARABIC), 0);
    EXPECT_EQ(Get_Lang_Direction(LATIN), 1);
    // A language that is neither the first nor the second has direction 1.
    EXPECT_EQ(Get_Lang_Direction(LANG_02), 1);
    EXPECT_EQ(Get_Lang_Direction(LANG_NONE), 1);

    // The keyboard follows the directions of the system parameters. Another test may have
    // installed its own direction source since the first use of Main_Sys_Params.
    Set_Lang_Direction_Source(
        [](int language) { return Get_Lang_Direction(static_cast<T_Language>(language)); });
    Set_Lang_Keyboard(ARABIC);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
    Main_Sys_Params().set_Lang1(LANG_02);
    Main_Sys_Params().set_Lang2(ARABIC);
    // ARABIC is now the second language and takes its direction from there. That direction is 1 by
    // default, so without this line ARABIC would change direction too.
    Main_Sys_Params().set_Lang2_Direction(0);
    EXPECT_EQ(Get_Lang_Direction(LANG_02), 0);
    EXPECT_EQ(Get_Lang_Direction(ARABIC), 0);
    // LATIN is no longer one of the two languages, so it gets the general direction 1, and the
    // keyboard below follows it.
    EXPECT_EQ(Get_Lang_Direction(LATIN), 1);
    Set_Lang_Keyboard(LANG_02);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000401");
    Set_Lang_Keyboard(LATIN);
    EXPECT_EQ(Get_Lang_Keyboard(), "00000409");
    EXPECT_EQ(Get_Other_Lang(LANG_02), ARABIC);
}

// The languages are read once and kept until the lines change, whichever way they change.
TEST_F(SystemParams, LanguagesFollowEveryChangeOfTheLines) {
    const auto line_of = [](o_main_sys_params& p, std::string_view name) {
        // The whole name is compared, so S_LANG1 does not find S_LANG1_DIRECTION, and the cases
        // need no fixed line numbers.
        return p.index_of_name(name);
    };
    // Each case changes the lines in a different way and gives the first language and the second
    // direction expected afterwards.
    struct Case {
        const char* name;
        std::function<void(o_main_sys_params&)> change;
        T_Language lang1;
        int lang2_direction;
    };
    // Some cases leave the language at its starting value LATIN, and there the direction shows
    // that the change was noticed. Replacing all the lines by text, for instance, drops the
    // direction line, so it reads as 0 instead of 1.
    const Case cases[] = {
        {"setter", [](o_main_sys_params& p) { p.set_Lang1(LANG_02); }, LANG_02, 1},
        {"put", [](o_main_sys_params& p) { p.put("s_lang1", "3"); }, LANG_03, 1},
        {"set_line", [&](o_main_sys_params& p) { p.set_line(line_of(p, "S_LANG1"), "S_LANG1=4"); },
         LANG_04, 1},
        {"writable line", [&](o_main_sys_params& p) { p[line_of(p, "S_LANG1")] = "S_LANG1=2"; },
         LANG_02, 1},
        {"items",
         [&](o_main_sys_params& p) {
             // items gives direct access to the stored lines, so this change goes through none of
             // the setters and must still be noticed.
             p.items()[static_cast<std::size_t>(line_of(p, "S_Lang2_Direction"))].text =
                 "S_LANG2_DIRECTION=0";
         },
         LATIN, 0},
        {"text", [](o_main_sys_params& p) { p.text2param("S_LANG1=1;S_LANG2=0"); }, LATIN, 0},
        {"assigned",
         [](o_main_sys_params& p) {
             o_param_list other;
             other.put("S_LANG1", "3");
             other.put("S_LANG2_DIRECTION", "5");
             // The cast selects the assignment of the base class, which knows nothing of the
             // languages kept by the derived one.
             static_cast<o_param_list&>(p) = other;
         },
         LANG_03, 5},
        {"removed", [](o_main_sys_params& p) { p.remove("S_LANG2_DIRECTION"); }, LATIN, 0},
        {"created again", [](o_main_sys_params& p) { p.create(); }, ARABIC, 1},
    };
    for (const Case& c : cases) {
        Main_Sys_Params().create();
        // The starting language differs from the default ARABIC, so the case that calls create
        // again has a visible effect.
        Main_Sys_Params().set_Lang1(LATIN);
        // These two reads also make the object keep its values before the change. Without them the
        // later reads would be the first ones, and an outdated value could not show up.
        ASSERT_EQ(Get_Lang1(), LATIN) << c.name;
        ASSERT_EQ(Main_Sys_Params().Lang2_Direction(), 1) << c.name;
        c.change(Main_Sys_Params());
        EXPECT_EQ(Get_Lang1(), c.lang1) << c.name;
        EXPECT_EQ(Main_Sys_Params().Lang2_Direction(), c.lang2_direction) << c.name;
    }

    // A copy reads its own lines, and so does the original after the copy changed.
    Main_Sys_Params().create();
    const auto copy = Make<o_main_sys_params>();
    // The copy reads its language before the assignment, so it already holds a kept value of its
    // own when the lines are replaced.
    EXPECT_EQ(copy->Lang1(), ARABIC);
    *copy = Main_Sys_Params();
    copy->set_Lang1(LANG_04);
    EXPECT_EQ(copy->Lang1(), LANG_04);
    EXPECT_EQ(Get_Lang1(), ARABIC);
}

TEST_F(SystemParams, ConcurrencyAndMailSwitches) {
    Use_Concurency_On();
    EXPECT_EQ(Main_Sys_Params().use_concurency(), '1');
    Use_Concurency_Off();
    EXPECT_EQ(Main_Sys_Params().use_concurency(), '0');

    Main_Sys_Params().set_use_Bareed('1');
    // The call returns the switch as it was and turns it off. The original value stays readable
    // through org_use_Bareed, and Refresh_Use_Bareed turns the switch on again.
    EXPECT_EQ(Suspend_Use_Bareed(), '1');
    EXPECT_EQ(Main_Sys_Params().use_Bareed(), '0');
    EXPECT_EQ(Main_Sys_Params().org_use_Bareed(), '1');
    Refresh_Use_Bareed();
    EXPECT_EQ(Main_Sys_Params().use_Bareed(), '1');
}

TEST_F(SystemParams, YearPrefixes) {
    EXPECT_EQ(Get_Date_Year_Prefix("2025-03-05"), "2025");
    // The last two digits of the year are followed by the month, so 2025 and 03 give "2503".
    EXPECT_EQ(Get_Date_YYMM_Prefix("2025-03-05"), "2503");
    EXPECT_EQ(Get_Date_Year_Prefix("0025-11-05"), "0025");
    Main_Sys_Params().set_old_Date_Prefix('1');
    EXPECT_EQ(Main_Sys_Params().Prefix_Length(), 3);
    // The old prefix changes nothing for 2025. Only the year 0025 below is shortened, to its last
    // three digits "025".
    EXPECT_EQ(Get_Date_Year_Prefix("2025-03-05"), "2025");
    EXPECT_EQ(Get_Date_YYMM_Prefix("2025-03-05"), "2503");
    EXPECT_EQ(Get_Date_Year_Prefix("0025-11-05"), "025");
    // For such a year one digit stands before the month, so 0025 and 11 give "511" and not "2511".
    // The result then has three characters, as Prefix_Length says.
    EXPECT_EQ(Get_Date_YYMM_Prefix("0025-11-05"), "511");
}
