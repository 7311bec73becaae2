// Tests of dictionary entries: ids and naming, permission letters, control mode and numbering
// rules, key fields, the exact filter texts, module forms and secured codes.
#include "dictionary/dictionary_entries.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/startup.h"
#include "data/table_registry.h"

namespace qzv {
namespace {

// Each row gives the text set, the raw id and the id read back. The raw id is only upper-cased,
// while Id() also turns hyphen, blank and dot into underscores: "dict acc.x" gives "DICT ACC.X"
// raw and "DICT_ACC_X" as id.
TEST(DictEntries, IdForms) {
    struct Case {
        const char* given;
        const char* raw;
        const char* id;
    } cases[] = {
        {"st-item", "ST-ITEM", "ST_ITEM"},
        {"dict acc.x", "DICT ACC.X", "DICT_ACC_X"},
        {"Ds_Change_Inv", "DS_CHANGE_INV", "DS_CHANGE_INV"},
        {"a1_b2", "A1_B2", "A1_B2"},
    };
    for (const Case& c : cases) {
        const auto dict_owned = New_Dict();
        O_Dict& dict = *dict_owned;
        dict.set_Id(c.given);
        EXPECT_EQ(dict.F_raw_Id, c.raw) << c.given;
        EXPECT_EQ(dict.Id(), c.id) << c.given;
    }
}

// Setting the name sets the id too, but Name() keeps the letters as given while Id() is
// upper-cased. The owner finds the entry under that upper-cased text.
TEST(DictEntries, NamingAComponentSetsItsId) {
    const plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    auto* dict = plat::Make<O_Dict>(owner.get());
    dict->set_Name("ds_change_inv");
    EXPECT_EQ(dict->Id(), "DS_CHANGE_INV");
    EXPECT_EQ(dict->Name(), "ds_change_inv");
    EXPECT_EQ(dict->ADD_Fld_name(), "DA_DS_CHANGE_INV");
    EXPECT_EQ(owner->Find_Component("DS_CHANGE_INV"), dict);
    EXPECT_EQ(dict->F_Comp_Id, "NO");
    EXPECT_EQ(dict->Is_Dict_User_Defined(), '0');
    // Only the id changes between the two checks, so the answer follows from it: DS_CHANGE_INV
    // gives '0', DICT_COLOR gives '1'.
    dict->set_Id("dict_color");
    EXPECT_EQ(dict->Is_Dict_User_Defined(), '1');
    // The owner frees it.
}

// Letters may be written in any order and are read back in a fixed one: "ZCPDUA" comes back as
// "AUDCPZ". Unknown letters are dropped and case counts, so "axR" leaves only "R".
TEST(DictEntries, PermissionLetters) {
    struct Case {
        const char* written;
        const char* read;
    } cases[] = {
        {"AUH", "AUH"}, {"V", ""}, {"ZCPDUA", "AUDCPZ"}, {"axR", "R"}, {"", ""},
    };
    for (const Case& c : cases) {
        O_Access_Perm perm;
        perm.set_PermAsText(c.written);
        EXPECT_EQ(perm.PermAsText(), c.read) << c.written;
    }
    O_Access_Perm perm;
    perm.set_PermAsText("AUH");
    perm.set_PermAsText("V");  // changes nothing
    EXPECT_EQ(perm.PermAsText(), "AUH");
    EXPECT_EQ(perm.Get_Perm_Item(20), 'H');
    // A position whose letter was not given holds '0', not a blank.
    EXPECT_EQ(perm.Get_Perm_Item(6), '0');
    // Writing "E" alone keeps A and U, since the setter adds letters and does not clear the
    // others. H and E share one position, so "AUH" becomes "AUE".
    perm.set_PermAsText("E");  // position 20 takes the last mode letter
    EXPECT_EQ(perm.PermAsText(), "AUE");
    O_Access_Perm copy;
    copy.Assign(perm);
    EXPECT_EQ(copy.PermAsText(), "AUE");
}

// The control mode is derived from the mode letter of the permissions. The letters are set one
// after another on the same entry, so each check also shows that the newer letter has displaced
// the older one.
TEST(DictEntries, ControlModeAndNumbering) {
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    EXPECT_EQ(dict.Ctrl_Mode(), CONTROL_IS_UNKNOWN);
    dict.Perm().set_PermAsText("H");
    EXPECT_EQ(dict.Ctrl_Mode(), CONTROL_IS_HIDDEN);
    dict.Perm().set_PermAsText("R");
    EXPECT_EQ(dict.Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    // E replaces the R set before, and the mode falls back to unknown; the edited mode is reached
    // here through set_Ctrl_Mode.
    dict.Perm().set_PermAsText("E");
    EXPECT_EQ(dict.Ctrl_Mode(), CONTROL_IS_UNKNOWN);
    dict.set_Ctrl_Mode(CONTROL_IS_EDITED);
    EXPECT_EQ(dict.Ctrl_Mode(), CONTROL_IS_EDITED);

    // The numbering type decides the answer here, not the flag: setting the flag without a type
    // leaves '0', and clearing it after atYearly leaves '1'.
    dict.set_Auto_Number(Logic_True);
    EXPECT_EQ(dict.Auto_Number(), '0');
    dict.set_Auto_Type(atYearly);
    EXPECT_EQ(dict.Auto_Number(), '1');
    dict.set_Auto_Number(Logic_False);
    EXPECT_EQ(dict.Auto_Number(), '1');
}

// The code passed in goes to the last column, and the initial values fill the columns before it.
// In these rows the leading columns appear only when there is one value fewer than columns: "A"
// for KIND;CODE gives KIND=A, but "A;B" gives CODE alone.
TEST(DictEntries, KeyFields) {
    struct Case {
        const char* columns;
        const char* init;
        const char* dict_id;
        const char* expected;  // NAME=value;...
    } cases[] = {
        {"", "", "ITEM", ""},
        {"CODE", "", "ITEM", "CODE=7"},
        {"KIND;CODE", "A", "ITEM", "KIND=A;CODE=7"},
        {"KIND;CODE", "A;B", "ITEM", "CODE=7"},
        {"KIND;SUB;CODE", "", "ITEM", "CODE=7"},
        {"KIND;CODE", "A", "DICT_COLOR", "COMP_ID=001;KIND=A;CODE=7"},
    };
    for (const Case& c : cases) {
        const auto dict_owned = New_Dict();
        O_Dict& dict = *dict_owned;
        dict.set_Id(c.dict_id);
        // The company shows up only in the DICT_COLOR row, where COMP_ID is put ahead of the key
        // columns; the ITEM rows ignore it.
        dict.F_Comp_Id = "001";
        dict.set_Fld_Names_Arab(c.columns);
        dict.Init_Value().set_Text(c.init);
        std::unique_ptr<O_Flds> keys = dict.Key_Flds("7");
        std::string text;
        // The fields are joined in list order, so the comparison checks their order as well as
        // names and values.
        for (int i = 0; i < keys->count(); ++i)
            text += (i ? ";" : "") + keys->Get(i)->Fld_Name() + "=" + keys->Get(i)->AsText();
        EXPECT_EQ(text, c.expected) << c.columns << " / " << c.init;
    }
}

// The filters ask the session's parameters: a running system with a session.
class Dict_Filters : public ::testing::Test {
protected:
    // The start-up object comes first because the session id and the filters rely on a running
    // system. Two initial values for three columns leave ACC_ID as the code column, and the quote
    // in B"2 lets the tests see how quotes are written.
    void SetUp() override {
        startup_.emplace();
        dict_.f_session_id = Default_Session_Id();
        dict_.set_Id("ACC");
        dict_.set_Fld_Names_Arab("COMP_NO;BRANCH_NO;ACC_ID");
        dict_.Init_Value().set_Text("01;B\"2");
    }
    void TearDown() override { startup_.reset(); }

    std::optional<Startup> startup_;
    // Must stay declared before dict_, which is bound to the object it owns; members are
    // initialised in the order of declaration.
    const std::unique_ptr<O_Dict> owned_ = New_Dict();
    O_Dict& dict_ = *owned_;
};

TEST_F(Dict_Filters, ExactTexts) {
    // Only the leading columns get a condition; ACC_ID, the code itself, has none. The quote
    // inside B"2 is doubled to stay part of the value.
    EXPECT_EQ(dict_.Dict_Filter("a", Logic_False),
              "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\")");
    // The extra filter goes in word for word, inside the parentheses and after the key conditions.
    // The call below passes "a." instead of "a" and gets no second dot.
    dict_.F_Extra_Filter = "a.ACTIVE = '1'";
    EXPECT_EQ(dict_.Dict_Filter("a.", Logic_False),
              "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\" and a.ACTIVE = '1')");

    dict_.F_Use_System_Prefix = Logic_True;
    // The prefix is quoted like any value and then gets a percent sign: 0"7 becomes "0""7%". In
    // the full filter it stands between the key conditions and the extra filter.
    dict_.F_System_Prefix = "0\"7";
    EXPECT_EQ(dict_.Get_dict_Prefix_Filter("a"), "a.ACC_ID Like \"0\"\"7%\" Escape '\x01'");
    EXPECT_EQ(dict_.Dict_Filter("a", Logic_False),
              "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\" And a.ACC_ID Like \"0\"\"7%\" "
              "Escape '\x01' "
              "and a.ACTIVE = '1')");
    // With Logic_True as second argument the prefix condition is left out, while the key
    // conditions and the extra filter stay.
    EXPECT_EQ(dict_.Dict_Filter("a", Logic_True),
              "(a.COMP_NO = \"01\" AND a.BRANCH_NO = \"B\"\"2\" and a.ACTIVE = '1')");

    // The prefix filter only for a prefix that is a value and without the site field.
    dict_.F_System_Prefix = "00-";
    EXPECT_EQ(dict_.Get_dict_Prefix_Filter("a"), "");
    dict_.F_System_Prefix = "07";
    // This setting belongs to the session and not to the entry. It is switched off again below, so
    // that the next check sees the prefix "07" take effect.
    Get_Session_Main_Params(dict_.f_session_id).set_Add_Site_Field(Logic_True);
    EXPECT_EQ(dict_.Get_dict_Prefix_Filter("a"), "");
    Get_Session_Main_Params(dict_.f_session_id).set_Add_Site_Field(Logic_False);
    EXPECT_EQ(dict_.Get_dict_Prefix_Filter(""), "ACC_ID Like \"07%\" Escape '\x01'");
    // The prefix "07" is still set, so the empty result comes from the flag alone.
    dict_.F_Use_System_Prefix = Logic_False;
    EXPECT_EQ(dict_.Get_dict_Prefix_Filter("a"), "");

    // A single-column key: no condition, so no parentheses and no extra filter.
    dict_.set_Fld_Names_Arab("ACC_ID");
    dict_.Init_Value().set_Text("");
    EXPECT_EQ(dict_.Dict_Filter("a", Logic_False), "");
}

// Fields added by the event come before the key columns in the text. The event is asked on each
// call: once it is removed, SITE is gone from the next filter.
TEST_F(Dict_Filters, FilterFieldsEventGoesFirst) {
    dict_.F_Filter_Flds_Event = [](O_Flds& flds) { flds.Add_Text_Fld("SITE", "S1"); };
    EXPECT_EQ(dict_.Dict_Filter("t", Logic_False),
              "(t.SITE = \"S1\" AND t.COMP_NO = \"01\" AND t.BRANCH_NO = \"B\"\"2\")");
    // The list holds four fields although the text above shows three conditions, so its count
    // can't be taken as the number of conditions.
    EXPECT_EQ(dict_.Added_Flds()->count(), 4);
    dict_.F_Filter_Flds_Event = nullptr;
    EXPECT_EQ(dict_.Dict_Filter("t", Logic_False),
              "(t.COMP_NO = \"01\" AND t.BRANCH_NO = \"B\"\"2\")");
}

// A typed code must end up as one quoted value, whatever quotes it holds. Each of the four quotes
// in the first text is doubled, so its "or" stays inside the value and adds no condition.
TEST_F(Dict_Filters, TypedCodesStayOneValue) {
    dict_.set_Fld_Names_Arab("CODE");
    dict_.Init_Value().set_Text("");
    EXPECT_EQ(dict_.Dict_Valid_Filter("1\" or \"1\"=\"1", "A", Logic_False),
              "A.CODE = \"1\"\" or \"\"1\"\"=\"\"1\"");
    EXPECT_EQ(dict_.Dict_Valid_Filter("a\"b", "A", Logic_False), "A.CODE = \"a\"\"b\"");
    dict_.set_Fld_Names_Arab("KIND;CODE");
    dict_.Init_Value().set_Text("K");
    // KIND appears twice on purpose of the exact text: once in the parenthesised filter of the
    // leading columns, once among the key fields that carry the typed code. The single-column key
    // above has no such first part.
    EXPECT_EQ(dict_.Dict_Valid_Filter("9", "A", Logic_False),
              "(A.KIND = \"K\") AND A.KIND = \"K\" AND A.CODE = \"9\"");
}

TEST_F(Dict_Filters, ModuleForms) {
    auto declarations = New_Table_Declarations();
    Add_Table_Declaration(*declarations, {.Name = "GL_ACC_TBL", .Table_Id = "G1"});
    O_Table_Module module("GL", *declarations);

    EXPECT_EQ(dict_.Module_Form_Id("SA"), "");  // no table
    dict_.set_master_Table_Info_Name("GL_ACC_TBL");
    // Without a form of its own the entry gets a name built from its id and status: B_ACC here,
    // T_ACC for a voucher, none for dtNoStatus. The search form S_ACC doesn't depend on that
    // status.
    EXPECT_EQ(dict_.Module_Form_Id("SA"), "B_ACC");
    dict_.FStatus = dtVoucher;
    EXPECT_EQ(dict_.Module_Form_Id("SA"), "T_ACC");
    dict_.FStatus = dtNoStatus;
    EXPECT_EQ(dict_.Module_Form_Id("SA"), "");
    EXPECT_EQ(dict_.Module_Search_Form_Id("SA"), "S_ACC");

    dict_.Add_Module_Form("XSA", "F_XSA");
    EXPECT_EQ(dict_.Module_Form_Id("SA"), "");  // a line of XSA is not SA's
    // Module ids are compared whole and without regard to case. The first line for a module stays,
    // so F_OTHER is not taken and the count is two.
    dict_.Add_Module_Form("sa", "F_SA");
    dict_.Add_Module_Form("SA", "F_OTHER");  // SA has its line already
    EXPECT_EQ(dict_.F_Modules_Forms.count(), 2);
    EXPECT_EQ(dict_.Module_Form_Id("SA"), "F_SA");
    EXPECT_EQ(dict_.Module_Form_Id("xsa"), "F_XSA");
    // The entry's main form answers for the empty module and for GL, which has no line.
    dict_.FForm_Id = "F_MAIN";
    EXPECT_EQ(dict_.Module_Form_Id(""), "F_MAIN");
    EXPECT_EQ(dict_.Module_Form_Id("GL"), "F_MAIN");

    // Search forms have their own lines and their own fallback: SA gets S_SA, GL falls back to
    // S_MAIN.
    dict_.FSearch = "S_MAIN";
    dict_.Add_Module_Search_Form("SA", "S_SA");
    EXPECT_EQ(dict_.Module_Search_Form_Id("SA"), "S_SA");
    EXPECT_EQ(dict_.Module_Search_Form_Id("GL"), "S_MAIN");
}

// The width pads or cuts on the left: at width 4, "7" becomes "0007" and "ABCDEF" keeps its last
// four, "CDEF". Width 0 takes the user id whole, and dupNone gives no prefix.
TEST_F(Dict_Filters, UserPrefixAndDefaults) {
    struct Case {
        T_dict_user_prefix_type type;
        int width;
        const char* user;
        const char* prefix;
    } cases[] = {
        {dupNone, 4, "U7", ""},           {dupUser, 4, "7", "0007"}, {dupUser, 4, "ABCDEF", "CDEF"},
        {dupUser, 0, "ABCDEF", "ABCDEF"}, {dupUser, 2, "AB", "AB"},
    };
    for (const Case& c : cases) {
        Set_Session_User_Id(dict_.f_session_id, c.user);
        dict_.f_user_prefix = c.type;
        dict_.f_user_prefix_width = c.width;
        EXPECT_EQ(dict_.get_dict_user_prefix(), c.prefix) << c.user << " " << c.width;
    }

    EXPECT_EQ(dict_.Has_Default_Value(), '0');
    dict_.Dict_Default_Value().set_Text("-");  // no table: any text that is not blank
    EXPECT_EQ(dict_.Has_Default_Value(), '1');
    dict_.set_master_Table_Info_Name("GL_ACC_TBL");
    // The default text is still "-" here, so the changed answer comes from the table alone.
    auto declarations = New_Table_Declarations();
    Add_Table_Declaration(*declarations, {.Name = "GL_ACC_TBL", .Table_Id = "G1"});
    O_Table_Module module("GL", *declarations);
    EXPECT_EQ(dict_.Has_Default_Value(), '0');  // with a table: a code character
    dict_.Dict_Default_Value().set_Text("A1");
    EXPECT_EQ(dict_.Has_Default_Value(), '1');
}

TEST(DictEntries, SecuredCodes) {
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    // Two levels of two characters each: "0A01" is read as 01 below 0A, which lets a listed code
    // reach the codes beneath it.
    dict.Format().Levels().Put(1, 2);
    dict.Format().Levels().Put(2, 2);
    dict.add_user_secured_code("0a");
    dict.add_user_secured_code("0A");  // present already, case ignored
    EXPECT_EQ(dict.F_User_Secured_Codes.count(), 1);
    // Type 0 secures the listed code and what lies below it. Type 1 turns this round, so only
    // 0201, outside 0A, is secured. Type 2 secures neither code tried.
    struct Case {
        int type;
        const char* code;
        T_Logic secured;
    } cases[] = {
        {0, "0A", '1'},   {0, "0a", '1'},   {0, "0A01", '1'}, {0, "0201", '0'}, {1, "0A", '0'},
        {1, "0A01", '0'}, {1, "0201", '1'}, {2, "0A", '0'},   {2, "0201", '0'},
    };
    for (const Case& c : cases) {
        dict.F_User_Secured_Access_Type = c.type;
        EXPECT_EQ(dict.Code_Is_Secured(c.code), c.secured) << c.type << " " << c.code;
    }
    // One level: only the listed codes themselves.
    const auto flat_owned = New_Dict();
    O_Dict& flat = *flat_owned;
    flat.add_user_secured_code("01");
    EXPECT_EQ(flat.Code_Is_Secured("0102"), '0');
    // Without levels "0102" is not below "01", so type 1 counts it as unlisted and secures it.
    flat.F_User_Secured_Access_Type = 1;
    EXPECT_EQ(flat.Code_Is_Secured("0102"), '1');
}

// Without a handler, validation passes with '1' and the search filter reports '0'. A validation
// handler gives its verdict through the last argument.
TEST(DictEntries, EventsAndTypedCodes) {
    const auto dict_owned = New_Dict();
    O_Dict& dict = *dict_owned;
    O_Value value(IS_TEXT);
    EXPECT_EQ(dict.DoValidate(value), '1');
    dict.F_Validate = [](O_Dict&, O_Value&, T_Logic& ok) { ok = Logic_False; };
    EXPECT_EQ(dict.DoValidate(value), '0');
    std::string filter;
    EXPECT_EQ(dict.DoSearch_Filter("A", filter), '0');

    // Blanks are trimmed, the prefix is kept and the rest is filled with zeros up to the length:
    // AB7 has four places after AB, giving AB0007.
    dict.Format().set_Length(6);
    dict.Format().set_Prefix("AB");
    dict.Format().set_Pad_Zero(Logic_True);
    std::string text = " AB7 ";
    // The result tells whether an event did the work, not whether the text changed: it is '0' here
    // although the text is rewritten.
    EXPECT_EQ(dict.DoAdjust_Text(text), '0');
    EXPECT_EQ(text, "AB0007");
    text = "X7";  // not under the prefix
    dict.DoAdjust_Text(text);
    EXPECT_EQ(text, "X7");
    // The event replaces the built-in adjustment: AB7 becomes "AB7!" and is not padded first.
    dict.F_Adjust_Text_Event = [](std::string& t) { t += "!"; };
    text = "AB7";
    EXPECT_EQ(dict.DoAdjust_Text(text), '1');
    EXPECT_EQ(text, "AB7!");
}

}  // namespace
}  // namespace qzv
