// Tests of opening a form by its form id: the answers -1123 (empty id, no permission, no such
// form), and a registered form shown modally with the key value put into its key control (and
// cleared when it does not validate), the key chosen in it handed back; the permissions, the form
// parameter and the order to load permissions at activation handed over; an open form taken.
#include "ui/forms/form_opening.h"

#include <gtest/gtest.h>

#include <string>

#include "data/permissions.h"
#include "platform/gui/class_registry.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A key control that refuses the code "BAD".
class Refusing_Key : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    T_Logic DoValidate() override { return Bool_To_Logic(AsText() != "BAD"); }
};

class Code_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Create() override {
        O_Form::Create();
        ++made;
        key = plat::Make<Refusing_Key>(this);
        key->set_Parent(this);
        key->set_Tbl_Key_Order(1);
    }
    Refusing_Key* key = nullptr;
    static inline int made = 0;
};

class Form_Opening : public ::testing::Test {
protected:
    void SetUp() override {
        Code_Form::made = 0;
        plat::Class_Registry::Global().Register<Code_Form>("TCODE_FORM");
        previous = Set_Form_Perms_Source([this](const T_Form_Perms_Request& request) {
            asked = request;
            if (unreadable) return std::unique_ptr<O_Perms>();
            return granted ? O_Perms::CreateInput() : std::make_unique<O_Perms>();
        });
    }
    void TearDown() override {
        Set_Form_Perms_Source(previous);
        plat::Class_Registry::Global().Unregister("TCODE_FORM");
    }
    int open(std::string& key, const char* form_id, const char* param = "") {
        return Open_Form_By_Form_Id("S1", LATIN, "SA", key, param, "ITEMS", form_id, "001", "ST");
    }

    T_Form_Perms_Source previous;
    T_Form_Perms_Request asked;
    bool granted = true;
    bool unreadable = false;
};

TEST_F(Form_Opening, NoFormForAnEmptyIdNoPermissionOrNoSuchClass) {
    std::string key = "K1";
    EXPECT_EQ(open(key, "  "), -1123);
    EXPECT_EQ(open(key, "NO_SUCH_FORM"), -1123);
    granted = false;
    EXPECT_EQ(open(key, "code_form"), -1123);
    EXPECT_EQ(asked.form_id, "CODE_FORM");
    EXPECT_EQ(asked.module_id, "ST");
    EXPECT_EQ(asked.comp_id, "001");
    Set_Form_Perms_Source(nullptr);  // nothing tells the rights: nothing opens
    granted = true;
    EXPECT_EQ(open(key, "CODE_FORM"), -1123);
    EXPECT_EQ(Code_Form::made, 0);
    EXPECT_EQ(key, "K1");
}

TEST_F(Form_Opening, TheKeyGoesInAndTheChosenKeyComesBack) {
    std::string key = "K1", shown;
    {
        test::Modal_Watch<Code_Form> watch([&](Code_Form& f) {
            shown = f.key->AsText();
            f.key->set_AsText("K9");
            f.Close();
        });
        EXPECT_EQ(open(key, " code_form "), 0);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(shown, "K1");
    EXPECT_EQ(key, "K9");
    key = "BAD";
    {
        test::Modal_Watch<Code_Form> watch([&](Code_Form& f) {
            shown = f.key->AsText();
            f.Close();
        });
        EXPECT_EQ(open(key, "CODE_FORM"), 0);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(shown, "");  // a key that does not validate is cleared
    EXPECT_EQ(key, "");
    EXPECT_EQ(Code_Form::made, 2);
}

TEST_F(Form_Opening, AnOpenFormIsTakenWithTheRightsAndTheParameter) {
    plat::Owned<plat::Form> open_form{Create_Form_By_Id("CODE_FORM")};
    auto* opened = dynamic_cast<Code_Form*>(open_form.get());
    ASSERT_NE(opened, nullptr);
    opened->set_Name("Code_Form");
    opened->Show();
    const auto alive = opened->Alive_Token();
    std::string key = "K1";
    {
        test::Modal_Watch<Code_Form> watch([&](Code_Form& f) {
            EXPECT_EQ(&f, opened);
            EXPECT_EQ(f.Form_Param(), "STORE=S1");
            EXPECT_TRUE(f.force_load_perm());
            EXPECT_EQ(f.Fire_Mode(), ffmSlave);
            EXPECT_EQ(f.Owner_Module_Id(), "SA");
            EXPECT_EQ(f.get_perm_item(ptADD_PERM), Logic_True);
            EXPECT_EQ(f.get_perm_item(ptDISP_PERM), Logic_False);
            f.key->set_AsText("K2");
            f.Close();
        });
        EXPECT_EQ(open(key, "CODE_FORM", "STORE=S1"), 0);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(Code_Form::made, 1);
    EXPECT_EQ(key, "K2");
    // Like a new one, the form taken is freed when it closes.
    EXPECT_TRUE(alive.expired());
    (void)open_form.release();
}

// The rights loaded again for an open form: asked with its module, dictionary, name and
// company; rights that cannot be read leave the form's as they were.
TEST_F(Form_Opening, AFormLoadsItsPermissionsAgain) {
    plat::Owned<Code_Form> form{plat::Make<Code_Form>(nullptr)};
    form->set_Name("TCODE_FORM");
    form->set_session_id("S1");
    form->set_Dict_ID("ITEMS");
    form->assign_perm(O_Perms());
    EXPECT_EQ(Load_Form_Permissions(*form), 0);
    EXPECT_EQ(asked.form_id, "TCODE_FORM");
    EXPECT_EQ(asked.dict_id, "ITEMS");
    EXPECT_EQ(asked.session_id, "S1");
    EXPECT_EQ(form->Perms().Has_One_True(), Logic_True);
    unreadable = true;
    form->assign_perm(O_Perms());
    EXPECT_EQ(Load_Form_Permissions(*form), -1106);
    EXPECT_EQ(form->Perms().Has_One_True(), Logic_False);
}

}  // namespace
}  // namespace qzv
