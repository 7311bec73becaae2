// Tests of forms by their form id: made from the class registered as "T" + id, found again
// among the open forms, shown in a language as the main window's current form, and the other
// instances of a form closed.
#include "ui/controls/form_ids.h"

#include <gtest/gtest.h>

#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "tests/ui/controls/open_forms_support.h"

namespace qzv {
namespace {

// A form class as the program registers them: named after the form id it shows.
class TIDS_TEST_FORM : public test::Test_Open_Form {
protected:
    using Test_Open_Form::Test_Open_Form;

public:
    void Create() override {
        Test_Open_Form::Create();
        set_Name("IDS_TEST_FORM");
        Title().Assign("شاشة", "Test screen");
    }
};

// A registered class that is not a form.
class TIDS_NOT_A_FORM : public plat::Component {
protected:
    using plat::Component::Component;
};

class Form_Ids_Test : public test::Open_Forms_Fixture {
protected:
    void SetUp() override {
        Open_Forms_Fixture::SetUp();
        plat::Class_Registry::Global().Register<TIDS_TEST_FORM>("TIDS_TEST_FORM");
        plat::Class_Registry::Global().Register<TIDS_NOT_A_FORM>("TIDS_NOT_A_FORM");
    }
    void TearDown() override {
        plat::Class_Registry::Global().Unregister("TIDS_TEST_FORM");
        plat::Class_Registry::Global().Unregister("TIDS_NOT_A_FORM");
        Open_Forms_Fixture::TearDown();
    }
    plat::Form* made(plat::Form* form) {
        if (form != nullptr) keep(form);
        return form;
    }
};

TEST_F(Form_Ids_Test, AFormIsMadeFromTheClassOfItsIdOnly) {
    plat::Form* form = made(Create_Form_By_Id(" ids_test_form "));
    ASSERT_NE(dynamic_cast<TIDS_TEST_FORM*>(form), nullptr);
    EXPECT_EQ(form->Owner(), nullptr);
    EXPECT_FALSE(form->Visible());
    // No form for an empty id, an unknown class or a class that is not a form.
    for (const char* id : {"", "   ", "IDS_UNKNOWN", "IDS_NOT_A_FORM"})
        EXPECT_EQ(Create_Form_By_Id(id), nullptr) << '"' << id << '"';
    EXPECT_EQ(Show_Form_By_Id("IDS_UNKNOWN", Logic_False, LATIN), nullptr);
    EXPECT_TRUE(Open_Forms().empty());
}

TEST_F(Form_Ids_Test, AnOpenFormOfTheIdIsUsedAgain) {
    plat::Form* first = made(Get_Form_By_Id("ids_test_form"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Get_Form_By_Id("IDS_TEST_FORM "), first);
    EXPECT_EQ(Find_PreForm_By_Name(" ids_test_form"), first);
    // A second instance, named after the id with a suffix: both are open instances, the first
    // of the screen's list is found.
    auto* second = static_cast<o_preForm*>(made(Create_Form_By_Id("IDS_TEST_FORM")));
    second->set_Name("IDS_TEST_FORM_1");
    second->set_Id("IDS_TEST_FORM");
    EXPECT_EQ(Find_Screen_Form("ids_test_form"), first);
    EXPECT_EQ(Find_Open_PreForm("IDS_TEST_FORM_1"), second);
    EXPECT_EQ(Open_Forms_Of_Id("IDS_TEST_FORM"), (std::vector<plat::Form*>{first, second}));
    EXPECT_TRUE(Open_Forms_Of_Id("").empty());
    EXPECT_EQ(Find_Screen_Form(""), nullptr);
    // The second instance closes the first.
    auto first_alive = first->Alive_Token();
    EXPECT_EQ(second->Close_Other_Forms("IDS_TEST_FORM"), 0);
    EXPECT_TRUE(first_alive.expired());
    EXPECT_EQ(Open_Forms_Of_Id("IDS_TEST_FORM"), (std::vector<plat::Form*>{second}));
}

TEST_F(Form_Ids_Test, AReleasedFormIsNoLongerFoundAndItsIdGivesAFreshForm) {
    plat::Form* going = made(Get_Form_By_Id("IDS_TEST_FORM"));
    ASSERT_NE(going, nullptr);
    auto going_alive = going->Alive_Token();
    going->Release();
    // Still there until the pending messages run, yet no lookup hands it out.
    ASSERT_FALSE(going_alive.expired());
    EXPECT_EQ(Find_Screen_Form("IDS_TEST_FORM"), nullptr);
    EXPECT_EQ(Find_Open_PreForm("IDS_TEST_FORM"), nullptr);
    EXPECT_EQ(Find_PreForm_By_Name("IDS_TEST_FORM"), nullptr);
    EXPECT_TRUE(Open_Forms_Of_Id("IDS_TEST_FORM").empty());
    plat::Form* fresh = made(Get_Form_By_Id("IDS_TEST_FORM"));
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, going);
    EXPECT_EQ(Find_Open_PreForm("IDS_TEST_FORM"), fresh);
    plat::Application::Instance()->Process_Messages();
    EXPECT_TRUE(going_alive.expired());
    EXPECT_EQ(Find_Open_PreForm("IDS_TEST_FORM"), fresh);
}

TEST_F(Form_Ids_Test, AFormShownByIdTakesTheLanguageAndBecomesCurrent) {
    plat::Form* form = made(Show_Form_By_Id("IDS_TEST_FORM", Logic_False, LATIN));
    auto* shown = dynamic_cast<TIDS_TEST_FORM*>(form);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Language(), LATIN);
    EXPECT_EQ(shown->Caption(), "Test screen");
    EXPECT_TRUE(shown->Visible());
    EXPECT_EQ(shown->Form_Active(), Logic_True);
    EXPECT_EQ(shown->Is_Modal(), Logic_False);
    EXPECT_EQ(Get_Current_Open_Form(), shown);
    // Shown again in the other language, the same form switches.
    EXPECT_EQ(Show_Form_By_Id("ids_test_form", Logic_False, ARABIC), form);
    EXPECT_EQ(shown->Caption(), "شاشة");
    EXPECT_EQ(Open_Forms().size(), 1u);
}

}  // namespace
}  // namespace qzv
