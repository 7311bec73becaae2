// Tests of the linked-forms pop-up: a form of the module menu takes the menu item's id, rights
// and captions; a form outside it the user's rights on it and the captions of its line, and is
// left out when the user has none; empty lines are skipped; an empty menu does not pop up; an
// administrator-only form opens for an administrator alone.
#include "ui/forms/linked_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/menu_main_menus.h"
#include "data/permissions.h"
#include "data/users_groups.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/class_registry.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/form_opening.h"

namespace qzv {
namespace {

// Checks how lines naming linked forms become entries and pop-up items, and what a click on such
// an item opens. The fixture builds a main menu for module ST with one form in it and replaces the
// source of user rights with a function that records each request. The tests pass lines holding a
// form id, optionally followed by Arabic and Latin captions, to the entry, menu and pop-up
// functions. The rights source, the class registry and the current user are shared beyond one
// test, so changes to them are undone.
class Linked_Forms : public ::testing::Test {
protected:
    void SetUp() override {
        menu_ = Make<o_obj_main_Menu>();
        // The calls under test receive only the module id "ST", not this menu, so the id here has
        // to match.
        menu_->F_Module_Id = "ST";
        o_obj_Menu_Item* item = menu_->Create_Menu_Item();
        item->set_menu_Id("ITEMS_FORM");
        item->set_Form_id("ITEMS_FORM");
        item->set_acaption("الأصناف");
        item->set_lcaption("Items");
        item->set_perm(*O_Perms::CreateOutput());
        menu_->Add_Menu(item);
        // Only ORDERS_FORM gets rights; other forms get an empty set, which leaves them out of the
        // entries.
        previous_ = Set_Form_Perms_Source([this](const T_Form_Perms_Request& request) {
            asked_.push_back(request.form_id + "@" + request.module_id);
            return request.form_id == "ORDERS_FORM" ? O_Perms::CreateInput()
                                                    : std::make_unique<O_Perms>();
        });
    }
    // The replacement captures this fixture and must not outlive it.
    void TearDown() override { Set_Form_Perms_Source(previous_); }

    std::unique_ptr<o_obj_main_Menu> menu_;
    T_Form_Perms_Source previous_;
    std::vector<std::string> asked_;
};

TEST_F(Linked_Forms, MenuItemsUserRightsAndFormsWithoutRightsLeftOut) {
    // The lines vary on purpose: lower case without captions, empty, a leading blank, and a form
    // without rights.
    const Text_Lines list{"items_form", "", " orders_form;الطلبات;Orders",
                          "SECRET_FORM;سري;Secret"};
    const std::vector<T_Linked_Form> entries = Linked_Form_Entries("S1", "ST", list);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].menu_id, "ITEMS_FORM");
    EXPECT_EQ(entries[0].lcaption, "Items");
    EXPECT_EQ(entries[0].acaption, "الأصناف");
    EXPECT_EQ(entries[0].perms->Perm(ptDISP_PERM), Logic_True);
    // A form outside the menu keeps its line's spelling, less the leading blank, while the rights
    // request below uses the upper-cased id. The menu form above takes the menu item's
    // "ITEMS_FORM" instead.
    EXPECT_EQ(entries[1].menu_id, "orders_form");
    EXPECT_EQ(entries[1].acaption, "الطلبات");
    EXPECT_EQ(entries[1].lcaption, "Orders");
    EXPECT_EQ(entries[1].perms->Perm(ptADD_PERM), Logic_True);
    EXPECT_EQ(entries[1].perms->Perm(ptDISP_PERM), Logic_False);  // not full rights
    // Only the forms outside the menu ask the user's rights.
    EXPECT_EQ(asked_, (std::vector<std::string>{"ORDERS_FORM@ST", "SECRET_FORM@ST"}));

    plat::Owned<O_PopupMenu> popup{plat::Make<O_PopupMenu>(nullptr)};
    popup->set_Language(LATIN);
    Add_Linked_Forms_Menu_Items("S1", "ST", list, *popup);
    ASSERT_EQ(popup->Items().Count(), 2);
    EXPECT_EQ(popup->get_item(0)->Name(), "ITEMS_FORM");
    EXPECT_EQ(popup->get_item(1)->lcaption(), "Orders");
    EXPECT_EQ(popup->get_item(1)->acaption(), "الطلبات");
}

class Counted_Linked_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    void Create() override {
        o_preForm::Create();
        // The weak token lets the test see whether a form still exists without touching the form
        // itself.
        made.emplace_back(this, Alive_Token());
    }
    static inline std::vector<std::pair<Counted_Linked_Form*, std::weak_ptr<const int>>> made;
};

TEST_F(Linked_Forms, AnAdministratorOnlyFormOpensForAnAdministratorAlone) {
    // The class name is "T" plus the upper-cased form id, so the menu item's "security_form" leads
    // to this class.
    plat::Class_Registry::Global().Register<Counted_Linked_Form>("TSECURITY_FORM");
    o_obj_Menu_Item* item = menu_->Create_Menu_Item();
    item->set_menu_Id("SECURITY_FORM");
    item->set_Form_id("security_form");
    item->set_perm(*O_Perms::CreateInput());
    menu_->Add_Menu(item);
    const T_User_Type kept = Current_User().F_Local_User_Type;
    for (const T_User_Type type : {utNORMAL_USER, utADMIN_USER}) {
        Current_User().F_Local_User_Type = type;
        plat::Owned<O_PopupMenu> popup{plat::Make<O_PopupMenu>(nullptr)};
        Add_Linked_Forms_Menu_Items("S1", "ST", Text_Lines{"security_form"}, *popup);
        // The item is listed for both user types; the restriction takes effect on the click.
        ASSERT_EQ(popup->Items().Count(), 1);
        popup->get_item(0)->Click();
    }
    Current_User().F_Local_User_Type = kept;
    ASSERT_EQ(Counted_Linked_Form::made.size(), 1U);  // the administrator's
    // Forms already gone are skipped, since freeing them again would use a dead pointer.
    for (auto& [form, alive] : Counted_Linked_Form::made)
        if (!alive.expired()) form->Free();
    // The list is static and would otherwise carry its entries into a later run of the test.
    Counted_Linked_Form::made.clear();
    plat::Class_Registry::Global().Unregister("TSECURITY_FORM");
}

TEST_F(Linked_Forms, AnEmptyListDoesNotPopUp) {
    plat::Owned<O_PopupMenu> popup{plat::Make<O_PopupMenu>(nullptr)};
    int popped = 0;
    popup->OnPopup = [&](plat::Component*) { ++popped; };
    plat::Owned<plat::Button> button{plat::Make<plat::Button>(nullptr)};
    // One form without rights and one empty line leave no items, so OnPopup must not fire.
    Show_Linked_Forms_Popup("S1", "ST", Text_Lines{"SECRET_FORM", ""}, *button, *popup);
    EXPECT_EQ(popup->Items().Count(), 0);
    EXPECT_EQ(popped, 0);
}

}  // namespace
}  // namespace qzv
