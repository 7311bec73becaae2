// Tests of the control's field names, its binding to the dictionary entry of its id in the
// session and the user's attributes of one control-attribute row.
#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

// A session "CB" of company "01" whose dictionary list holds the entries a test adds.
struct Control_Binding : test::Control_Fixture<> {
    void SetUp() override {
        Default_Session_Id() = "CB";
        Open_Basic_Session("CB")->Comp_Id = "01";
        // Errors are logged in the process's folder, not the program's.
        Set_Session_Path("CB", test::temp_folder().string() + "/");
    }
    void TearDown() override {
        Free_Session_Dict_Lists("CB");
        while (Close_Basic_Session("CB") == 0) {
        }
        Default_Session_Id().clear();
    }
    O_Dict* add_dict(const char* id) {
        O_Dict* dict = New_Dict(id).release();
        Add_Session_Dict("CB", dict);
        return dict;
    }
    test::Test_Control* add_bound(const char* dict_id) {
        auto* c = add();
        c->set_session_id_external("CB");
        c->set_Dict_ID(dict_id);
        return c;
    }
};

TEST_F(Control_Binding, TheDictionaryGivesItsSettings) {
    O_Dict* dict = add_dict("PRICES");
    dict->set_Data_Type(IS_NUMBER);
    dict->Format().set_Length(9);
    dict->Format().set_Dec(3);
    dict->set_Ctrl_Mode(CONTROL_IS_DISPLAYED);
    dict->F_Must_Has_Father = Logic_True;
    dict->set_Fld_Names_Arab("PRICE_A");
    dict->set_Fld_Names_Latin("PRICE_L");

    auto* c = add_bound("prices");
    c->set_Saved2Disk(true);
    c->set_Fld_Name_Latin("OWN_L");
    c->Load_From_Dict();
    ASSERT_EQ(c->Dictionary(), dict);
    EXPECT_EQ(c->Data_Type(), IS_NUMBER);
    EXPECT_EQ(c->LValue()->Data_Type(), IS_NUMBER);
    EXPECT_EQ(c->Decimals(), 3);
    EXPECT_TRUE(c->Must_Has_Father());
    EXPECT_EQ(c->Ctrl_Org_Mode(), CONTROL_IS_DISPLAYED);
    EXPECT_EQ(c->Fld_Name_Arab(), "PRICE_A");  // blank: the dictionary's
    EXPECT_EQ(c->Fld_Name_Latin(), "OWN_L");   // given: kept
    EXPECT_EQ(c->Master_FldName_Latin(), "PRICE_L");

    // A forced mode or a hidden org mode is not changed by a displayed dictionary.
    auto* forced = add_bound("PRICES");
    forced->Force_Mode(CONTROL_IS_EDITED);
    forced->Load_From_Dict();
    EXPECT_EQ(forced->Ctrl_Org_Mode(), CONTROL_IS_EDITED);
    auto* hidden = add_bound("PRICES");
    hidden->set_Ctrl_Org_Mode(CONTROL_IS_HIDDEN);
    hidden->Load_From_Dict();
    EXPECT_EQ(hidden->Ctrl_Org_Mode(), CONTROL_IS_HIDDEN);

    // A hidden master dictionary hides the control.
    O_Dict* master = add_dict("WAREHOUSES");
    master->set_Ctrl_Mode(CONTROL_IS_HIDDEN);
    auto* detail = add_bound("PRICES");
    detail->set_Dict_Id_Master("WAREHOUSES");
    detail->Load_From_Dict();
    EXPECT_EQ(detail->Ctrl_Org_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(detail->Ctrl_Mode(), CONTROL_IS_HIDDEN);

    // An id the session does not know leaves the control with its own format.
    auto* unknown = add_bound("NO_SUCH_DICT");
    unknown->Load_From_Dict();
    EXPECT_EQ(unknown->Dictionary(), nullptr);
    EXPECT_EQ(unknown->Data_Type(), IS_TEXT);
}

TEST_F(Control_Binding, FieldNamesOfExternalControls) {
    O_Dict* master = add_dict("CUSTOMERS");
    master->F_Name_AFld_Name = "CUST_ANAME";
    master->F_Name_LFld_Name = "CUST_LNAME";
    master->F_Level_FLD_NAME = "CUST_LEVEL";
    struct Case {
        T_External_Ctrl_Type type;
        const char* arab;
        const char* latin;
    };
    const Case cases[] = {{ectName, "CUST_ANAME", "CUST_LNAME"},
                          {ectLevel, "CUST_LEVEL", "CUST_LEVEL"},
                          {ectFld, "", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.arab);
        auto* c = add();
        c->set_session_id_external("CB");
        c->set_Dict_Id_Master("CUSTOMERS");
        c->set_External_Ctrl(true);
        c->set_External_Ctrl_Type(k.type);
        EXPECT_EQ(c->Fld_Name_Arab(), k.arab);
        EXPECT_EQ(c->Fld_Name_Latin(), k.latin);
    }
    // A stored name wins; writing Fld_Name upper-cases and names both languages of a
    // single-valued control only.
    auto* c = add();
    c->set_Fld_Name("code");
    EXPECT_EQ(c->Fld_Name_Latin(), "CODE");
    c->set_Single_Value(Logic_False);
    c->set_Fld_Name("name");
    EXPECT_EQ(c->Fld_Name_Arab(), "NAME");
    EXPECT_EQ(c->Fld_Name_Latin(), "CODE");
    auto flds = c->Master_Flds();
    ASSERT_EQ(flds->count(), 1);
    EXPECT_EQ(flds->Get(0)->Fld_Name(), "NAME");
}

TEST_F(Control_Binding, UserAttributeModes) {
    struct Case {
        T_Control_Mode current;
        const char* mode;
        T_Control_Mode expected;
    };
    const Case cases[] = {
        {CONTROL_IS_ALWAYS_HIDDEN, "D", CONTROL_IS_ALWAYS_DISPLAYED},
        {CONTROL_IS_ALWAYS_HIDDEN, "E", CONTROL_IS_ALWAYS_HIDDEN},
        {CONTROL_IS_ALWAYS_DISPLAYED, "h", CONTROL_IS_ALWAYS_HIDDEN},
        {CONTROL_IS_EDITED, "H", CONTROL_IS_ALWAYS_HIDDEN},
        {CONTROL_IS_DISPLAYED, "X", CONTROL_IS_EDITED},
        {CONTROL_IS_DISPLAYED, "", CONTROL_IS_DISPLAYED},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mode) + " on " + std::to_string(k.current));
        auto* c = add();
        c->set_mode(k.current);
        c->set_Ctrl_Org_Mode(k.current);
        O_Flds row;
        row.Add_Text_Fld("CTRL_MODE", k.mode);
        c->Set_User_Attributes(row);
        EXPECT_EQ(c->Ctrl_Mode(), k.expected);
        EXPECT_EQ(c->Ctrl_Org_Mode(), k.expected);
    }
}

TEST_F(Control_Binding, UserAttributeRow) {
    auto* c = add(10, 10, 300);
    c->set_Language(Get_Lang1());
    O_Flds row;
    row.Add_Text_Fld("CTRL_ACAPTION", "عنوان");
    row.Add_Text_Fld("CTRL_LCAPTION", "Title");
    row.Add_Num_Fld("PRN_ORDER", 4);
    row.Add_Num_Fld("CTRL_WIDTH", 150);
    row.Add_Text_Fld("DEFAULT_VALUE", "D1");
    row.Add_Text_Fld("FORCE_DEFAULT", "1");
    row.put_text_param("S_PARAM", "Save2Dict_Trans", "1");
    row.put_text_param("S_PARAM", "S_SAVE_TRANS_LOG", "1");
    c->Set_User_Attributes(row);
    EXPECT_EQ(c->Forced_Caption().AText(), "عنوان");
    EXPECT_EQ(c->Forced_Caption().LText(), "Title");
    EXPECT_EQ(c->Prn_Order(), 4);
    EXPECT_EQ(c->Width(), 150);
    EXPECT_EQ(c->Language(), Get_Lang1());
    EXPECT_EQ(c->Default_Value(), "D1");
    EXPECT_EQ(c->AsText(), "D1");  // the control is initialised with it
    EXPECT_EQ(c->Force_Default(), Logic_True);
    EXPECT_FALSE(c->Save_Empty());  // a forced default makes the control mandatory
    EXPECT_EQ(c->Save2Dict_Trans(), Logic_True);
    EXPECT_EQ(c->Save_changes(), Logic_True);

    // A row without those fields leaves the captions and the width, and unforces.
    O_Flds empty_row;
    c->Set_User_Attributes(empty_row);
    EXPECT_EQ(c->Forced_Caption().LText(), "Title");
    EXPECT_EQ(c->Save2Dict_Trans(), Logic_False);
    EXPECT_EQ(c->Force_Default(), Logic_False);
    EXPECT_EQ(c->Width(), 150);

    // A control with a dictionary id takes a default only when its format says it holds one.
    auto* code = add();
    code->set_Dict_ID("ANY");
    code->Format().set_Pad_Zero(Logic_True);
    O_Flds zeros;
    zeros.Add_Text_Fld("DEFAULT_VALUE", "000");
    code->Set_User_Attributes(zeros);
    EXPECT_EQ(code->Default_Value(), "");
}

}  // namespace
}  // namespace qzv
