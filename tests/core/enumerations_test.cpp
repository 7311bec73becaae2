// Stored codes of the enumerations: each reader's trimming and case rule, and round trips.
#include "core/enumerations.h"

#include <gtest/gtest.h>

using namespace qzv;

// The reader skips leading blanks, including the tab in "\tb ", and ignores case, so " n" is
// IS_NUMBER. Longer words still match: "date" gives IS_DATE. Empty, blank and unrecognised texts
// come back as IS_UNKNOWN instead of failing.
TEST(Enumerations, DataTypeReaderTrimsAndUpperCasesFirstChar) {
    struct Case {
        const char* text;
        T_Data_Type type;
    } cases[] = {
        {" n", IS_NUMBER}, {"C", IS_TEXT},    {"date", IS_DATE}, {"\tb ", IS_TABLE},
        {"", IS_UNKNOWN},  {"U", IS_UNKNOWN}, {"Z", IS_UNKNOWN}, {"   ", IS_UNKNOWN},
    };
    for (const auto& c : cases) EXPECT_EQ(Char_To_Data_Type(c.text), c.type) << c.text;
    // Counting through the enumeration needs the values from IS_TEXT to IS_OBJECT to stay
    // consecutive and in this order. A type added between them joins the round trip by itself; one
    // added after IS_OBJECT does not.
    for (int t = IS_TEXT; t <= IS_OBJECT; ++t) {
        auto type = static_cast<T_Data_Type>(t);
        EXPECT_EQ(Char_To_Data_Type(Data_Type_To_Char(type)), type);
    }
    EXPECT_EQ(Data_Type_To_Char(IS_UNKNOWN), "U");
}

// Unlike the data type reader, this one takes the text exactly as given: " 3" and "33" are not
// read as 3. They end at DATA_DB_TYPE, as do the empty text and the unused digit "9".
TEST(Enumerations, DatabaseKindDigits) {
    struct Case {
        const char* text;
        T_DB_TYPE type;
    } cases[] = {
        {"0", CONFIG_DB_TYPE}, {"1", DATA_DB_TYPE},   {"2", SDATA_DB_TYPE},
        {"3", SYS_DB_TYPE},    {"8", EXTRA2_DB_TYPE}, {"9", DATA_DB_TYPE},
        {"", DATA_DB_TYPE},    {" 3", DATA_DB_TYPE},  {"33", DATA_DB_TYPE},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_DB_Type(c.text), c.type) << c.text;
    EXPECT_EQ(DB_Type_To_Text(LOC_DB_TYPE), "0");
    // The code "0" stands for more than one kind. LOC_DB_TYPE is written as "0" but read back as
    // CONFIG_DB_TYPE, so storing and reading it changes the value; NO_DB_TYPE is written as "0"
    // too.
    EXPECT_EQ(Text_To_DB_Type(DB_Type_To_Text(LOC_DB_TYPE)), CONFIG_DB_TYPE);
    EXPECT_EQ(DB_Type_To_Text(NO_DB_TYPE), "0");
    EXPECT_EQ(DB_Type_To_Text(RECEIVE_DB_TYPE), "6");
    EXPECT_EQ(DB_Type_To_Num(EXTRA2_DB_TYPE), 8);
    // From DATA_DB_TYPE to EXTRA2_DB_TYPE each kind has a digit of its own, so text and value
    // convert both ways without loss. The kinds that share "0" could not pass this loop.
    for (int t = DATA_DB_TYPE; t <= EXTRA2_DB_TYPE; ++t) {
        auto type = static_cast<T_DB_TYPE>(t);
        EXPECT_EQ(Text_To_DB_Type(DB_Type_To_Text(type)), type);
    }
}

// Case is ignored but blanks are not: "fdac" matches while " FDAC" falls back to dbeBDE. The
// fallback equals the result for "BDE" itself, so a caller cannot tell a real BDE setting from an
// unreadable one.
TEST(Enumerations, EngineKeywordsUpperCased) {
    struct Case {
        const char* text;
        T_DBE dbe;
    } cases[] = {
        {"FDAC", dbeFDAC},     {"fdac", dbeFDAC}, {"ADO", dbeADO}, {"Express", dbeExpress},
        {"sqlite", dbeSqlite}, {"BDE", dbeBDE},   {"", dbeBDE},    {" FDAC", dbeBDE},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_DBE(c.text), c.dbe) << c.text;
}

TEST(Enumerations, LanguageNumbers) {
    EXPECT_EQ(Language_Ordinal(LATIN), 1);
    EXPECT_EQ(Int_To_Language(0), ARABIC);
    EXPECT_EQ(Int_To_Language(4), LANG_04);
    // A number outside the known languages gives LANG_NONE, whereas text that is no number gives
    // ARABIC, the same language as number 0. The two readers therefore fail differently.
    EXPECT_EQ(Int_To_Language(9), LANG_NONE);
    EXPECT_EQ(Language_To_Text(LATIN), "1");
    EXPECT_EQ(Text_To_Language(" 1"), LATIN);
    EXPECT_EQ(Text_To_Language("x"), ARABIC);
}

// These codes are matched exactly, without trimming or case folding: "e" and " H" are both
// CONTROL_IS_UNKNOWN.
TEST(Enumerations, ControlModeExactCodesAndFlags) {
    struct Case {
        const char* text;
        T_Control_Mode mode;
    } cases[] = {
        {"E", CONTROL_IS_EDITED},
        {"e", CONTROL_IS_UNKNOWN},
        {"DS", CONTROL_IS_DISPLAYED_NON_STOP},
        {"HA", CONTROL_IS_ALWAYS_HIDDEN},
        {" H", CONTROL_IS_UNKNOWN},
        {"", CONTROL_IS_UNKNOWN},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_Control_Mode(c.text), c.mode) << c.text;
    // The three characters of flags are the expected answers, in order, for edited, edited or
    // displayed, and visible. For example "011" means the control is shown but cannot be edited,
    // and "001" for CONTROL_IS_PASSWORD means it is visible but counts as neither edited nor
    // displayed.
    struct Flags {
        T_Control_Mode mode;
        const char* flags;
    } rows[] = {
        {CONTROL_IS_UNKNOWN, "111"},
        {CONTROL_IS_EDITED, "111"},
        {CONTROL_IS_PASSWORD, "001"},
        {CONTROL_IS_DISPLAYED, "011"},
        {CONTROL_IS_DISPLAYED_NON_STOP, "001"},
        {CONTROL_IS_HIDDEN, "000"},
        {CONTROL_IS_ALWAYS_EDITED, "111"},
        {CONTROL_IS_ALWAYS_DISPLAYED, "011"},
        {CONTROL_IS_ALWAYS_HIDDEN, "000"},
    };
    for (const auto& r : rows) {
        // The predicates answer with the characters '0' and '1', so the braces build a
        // three-character string that can be compared with the row's flags in one step.
        std::string got{Control_Mode_Is_Edited(r.mode), Control_Mode_Is_Edited_Or_Displayed(r.mode),
                        Control_Mode_Is_Visible(r.mode)};
        EXPECT_EQ(got, r.flags) << r.mode;
        // Each predicate and its opposite must disagree for the same mode, which guards against
        // changing one of the pair without the other.
        EXPECT_NE(Control_Mode_Is_Edited(r.mode), Control_Mode_Not_Edited(r.mode));
        EXPECT_NE(Control_Mode_Is_Visible(r.mode), Control_Mode_Is_Hidden(r.mode));
        // CONTROL_IS_UNKNOWN takes part as well, so the text written for it must be one that the
        // reader does not take for another mode.
        EXPECT_EQ(Text_To_Control_Mode(Control_Mode_To_Text(r.mode)), r.mode);
        EXPECT_EQ(Control_Mode_Is_Non_Stop(r.mode),
                  r.mode == CONTROL_IS_DISPLAYED_NON_STOP ? '1' : '0');
    }
}

// Words and letters are case-sensitive here, and what is not recognised becomes IS_EDIT: "combo"
// and 'k' both end there although "COMBO" and 'K' are known.
TEST(Enumerations, ControlTypeKeywordsAndLetters) {
    EXPECT_EQ(Text_To_Control_Type("COMBO"), IS_COMBO);
    EXPECT_EQ(Text_To_Control_Type("combo"), IS_EDIT);
    EXPECT_EQ(Text_To_Control_Type("IMAGE"), IS_PICTURE);
    EXPECT_EQ(Char_To_Control_Type('K'), IS_CHECK);
    EXPECT_EQ(Char_To_Control_Type('k'), IS_EDIT);
    EXPECT_EQ(Letter_To_Control_Type("Abc"), IS_PANEL);
    EXPECT_EQ(Letter_To_Control_Type(""), IS_EDIT);
    EXPECT_EQ(Control_Type_To_Char(IS_LABEL), 'E');
    EXPECT_EQ(Control_Type_To_Letter(IS_GRID), "G");
}

// Outer blanks and case do not matter, but a blank inside the word does: "READ WRITE" is not
// READWRITE and so becomes PROCESS_ACCESS. That fallback is also the value of "PROCESS", so a
// misspelt access text looks like a valid one.
TEST(Enumerations, AccessTypeTrimsUpperCasesAndDefaultsToProcess) {
    struct Case {
        const char* text;
        T_Access_Type type;
    } cases[] = {
        {"readwrite ", READ_WRITE_ACCESS}, {"NOACCESS", NO_ACCESS},
        {" allaccess", ALL_ACCESS},        {"", PROCESS_ACCESS},
        {"PROCESS", PROCESS_ACCESS},       {"READ WRITE", PROCESS_ACCESS},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_Access_Type(c.text), c.type) << c.text;
    EXPECT_EQ(Access_Type_To_Text(REPORT_ACCESS), "QUERYREPORT");
}

TEST(Enumerations, UserTypes) {
    EXPECT_EQ(Text_To_User_Type(" a "), utADMIN_USER);
    // An unknown letter gives the normal user, so a damaged code does not turn into an
    // administrator.
    EXPECT_EQ(Text_To_User_Type("x"), utNORMAL_USER);
    EXPECT_EQ(User_Type_To_Text(utQUERY_REPORT_USER), "O");
    EXPECT_EQ(User_Type_Caption(LATIN, utADMIN_USER), "ADMINSTRATOR");
    EXPECT_EQ(User_Type_Caption(LANG_02, utADMIN_USER), "مشرف");
    EXPECT_TRUE(Is_Super_User(utMODULE_COMPANY_SUPER_USER));
    EXPECT_FALSE(Is_Super_User(utQUERY_REPORT_USER));
    EXPECT_TRUE(Is_Admin_User(utADMIN_USER));
    // Super user and administrator are separate questions: a company super user is not an admin
    // user, so one check cannot stand in for the other.
    EXPECT_FALSE(Is_Admin_User(utCOMPANY_SUPER_USER));
}

// Writing a set follows the fixed order IUDVPAC, whatever order the letters were read in: "cav" is
// read without regard to case and written as "VAC". Stored texts of equal sets can thus be
// compared directly.
TEST(Enumerations, PermissionTextsInFixedOrder) {
    EXPECT_EQ(Perm_Set_To_Text(Text_To_Perm_Set("cav")), "VAC");
    EXPECT_EQ(Perm_Set_To_Text(Text_To_Perm_Set("CPAVDUI")), "IUDVPAC");
    EXPECT_EQ(Perm_Set_To_Text(Full_Perm_Set()), "IUDVPAC");
    EXPECT_EQ(Has_Perm_Letter(ptADD_PERM, "xiz"), '1');
    EXPECT_EQ(Has_Perm_Letter(ptDEL_PERM, "IUV"), '0');
    // ptVOID_PERM has no letter of its own, so even the text with the full set of letters does not
    // grant it.
    EXPECT_EQ(Has_Perm_Letter(ptVOID_PERM, "IUDVPAC"), '0');
    EXPECT_EQ(Perm_Set_To_Text(Perm_Set_Union(Text_To_Perm_Set("P"), Text_To_Perm_Set("I"))), "IP");
    EXPECT_EQ(Perm_Set_Not_Empty(No_Perm_Set()), '0');
    // A set holding nothing but ptVOID_PERM counts as empty although it has an element. Testing
    // the container's own emptiness would give a different answer.
    EXPECT_EQ(Perm_Set_Not_Empty(t_perm_type_set{ptVOID_PERM}), '0');
    EXPECT_EQ(Perm_Set_Not_Empty(Text_To_Perm_Set("d")), '1');
}

// Blanks are trimmed but case counts: " Y " is atYearly while "y" is atNoAuto. Longer words such
// as "Continuous" are accepted. The empty text and atNoAuto stand for each other in both
// directions.
TEST(Enumerations, AutoNumberTrimsButKeepsCase) {
    struct Case {
        const char* text;
        T_Auto_Number_Type type;
    } cases[] = {
        {"y", atNoAuto}, {" Y ", atYearly}, {"Continuous", atContinous},
        {"L", atDaily},  {"", atNoAuto},    {"X", atNoAuto},
    };
    for (const auto& c : cases) EXPECT_EQ(Text_To_Auto_Number_Type(c.text), c.type) << c.text;
    EXPECT_EQ(Auto_Number_Type_To_Text(atNoAuto), "");
    EXPECT_EQ(Auto_Number_Type_To_Text(atPeriodically), "P");
    EXPECT_EQ(Is_Auto_Number(atNoAuto), '0');
    EXPECT_EQ(Is_Auto_Number(atDaily), '1');
}

// The readers do not share one rule, so check each before reusing it. Approve status trims and
// ignores case (" 0 ", "r"), the dictionary approve type takes "tf" in lower case, while alignment
// and search type need capitals: "c" falls back to haRight and "search" to cstNone.
TEST(Enumerations, SmallCodeTables) {
    EXPECT_EQ(Format_Type_To_Text(ftLevels), "");
    EXPECT_EQ(Text_To_Format_Type("S"), ftSegmented);
    EXPECT_EQ(Text_To_Format_Type("d"), ftNone);
    EXPECT_EQ(Text_To_Approve_Status(" 0 "), asnotapproved);
    EXPECT_EQ(Text_To_Approve_Status("r"), asrejected);
    EXPECT_EQ(Text_To_Approve_Status("Q"), asnone);
    EXPECT_EQ(Approve_Status_To_Text(asnone), "");
    EXPECT_EQ(Text_To_User_Approve_Type("t"), uatTrans);
    EXPECT_EQ(Text_To_User_Approve_Type(" L"), uatNone);
    EXPECT_EQ(Text_To_Dict_Approve_Type("tf"), datTransOff);
    EXPECT_EQ(Dict_Approve_Type_To_Text(datTransOn), "TN");
    EXPECT_EQ(Text_To_Hor_Alignment("C"), haCenter);
    EXPECT_EQ(Text_To_Hor_Alignment("c"), haRight);
    EXPECT_EQ(Text_To_Search_Type("SINGLE"), cstSingle);
    EXPECT_EQ(Text_To_Search_Type("search"), cstNone);
    // foSave is settled by the second argument: '0' makes it foSaveAdd and '1' makes it
    // foSaveModify. An operation that is already definite, such as foDelete, passes through
    // unchanged.
    EXPECT_EQ(Save_Operation(foSave, '0'), foSaveAdd);
    EXPECT_EQ(Save_Operation(foSave, '1'), foSaveModify);
    EXPECT_EQ(Save_Operation(foDelete, '0'), foDelete);
}

TEST(Enumerations, StreamKindsAndImageNames) {
    EXPECT_EQ(Text_To_Stream_Type("png"), stPng);
    EXPECT_EQ(Text_To_Stream_Type("ANY"), stAny);
    EXPECT_EQ(Text_To_Stream_Type("TXT"), stAny);
    // stText is written as "ANY", which reads back as stAny, so this kind does not survive a round
    // trip through its stored text.
    EXPECT_EQ(Stream_Type_To_Text(stText), "ANY");
    EXPECT_TRUE(Is_Image_Stream_Type(stjpg));
    EXPECT_FALSE(Is_Image_Stream_Type(stPDF));
    EXPECT_TRUE(Is_Image_File_Name("photo.jpeg"));
    EXPECT_TRUE(Is_Image_File_Name("a.b.Png"));
    // A name without a dot is judged as if it were the extension itself, so plain "gif" counts as
    // an image name. With several dots, as in "a.b.Png", the last part decides, in either case.
    EXPECT_TRUE(Is_Image_File_Name("gif"));
    EXPECT_FALSE(Is_Image_File_Name("notes.txt"));
}

// Each status can be read from more than one form, such as "3_READ" or a bare digit like "5", but
// letters must be capitals. "3_read" is not matched and becomes rsUnread, just as "ext" becomes
// rtInternal.
TEST(Enumerations, MailStatusAndType) {
    EXPECT_EQ(Text_To_Resalah_Status("3_READ"), rsRead);
    EXPECT_EQ(Text_To_Resalah_Status("5"), rsRemove);
    EXPECT_EQ(Text_To_Resalah_Status("3_read"), rsUnread);
    EXPECT_EQ(Resalah_Status_To_Text(rsDelete), "4_DEL");
    EXPECT_EQ(Text_To_Resalah_Type("EXT"), rtExternal);
    EXPECT_EQ(Text_To_Resalah_Type("1"), rtExternal);
    EXPECT_EQ(Text_To_Resalah_Type("ext"), rtInternal);
    EXPECT_EQ(Resalah_Type_To_Text(rtInternal), "INT");
}

TEST(Enumerations, ConnectionDataClears) {
    // The values are matched to the members by declaration order, so reordering T_DB_Data changes
    // what this line fills. The texts start non-empty, so an empty member afterwards shows that
    // Clear_DB_Data reset it.
    T_DB_Data data{"p", "db", "srv", "drv", "nat", "usr", "pw", SYS_DB_TYPE, "id"};
    Clear_DB_Data(data);
    EXPECT_TRUE(data.DB_Path.empty() && data.Password.empty() && data.db_id.empty());
    EXPECT_TRUE(data.Sql_DB_Name.empty() && data.Server_Name.empty() && data.User_Name.empty());
}
