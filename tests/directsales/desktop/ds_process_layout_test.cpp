// The process forms of the bonus, item, money and distributor processes, in English and in Arabic:
// every shown control sits below the form's tool bar, inside the form, and overlaps no other, and
// no caption stays Latin in Arabic; the grid columns forms only show take no typing.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/users_groups.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/process_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

using DS_Process_Layout_Test = Admin_DS_Forms_Test;

// Each form is made from its id as the menu makes it.
TEST_P(DS_Process_Layout_Test, OpensByItsIdWithNoControlUnderTheToolBarOrOverAnother) {
    for (const char* id : {"B_DS_BONUS_SCHEDULE",
                           "B_DS_BONUS_GIFT",
                           "P_DS_BP_DISCOUNT",
                           "P_DS_CATALOGS_DISCOUNT",
                           "P_DS_CHANGE_ITEM_OFFER",
                           "P_DS_CALC_CHIQUE_TITLE",
                           "P_DS_CALC_CHIQUE_TITLE_SUGGEST",
                           "P_DS_OTP",
                           "P_DS_DISTR_BONUS_ADD",
                           "P_DS_DISTR_BONUS_REMOVE",
                           "P_DS_DISTR_BONUSES",
                           "B_DS_MONEY_SETS",
                           "P_DS_MONEY_SETS",
                           "P_DS_ITEMS_PRICES_LOAD",
                           "P_DS_ITEMS_CAN_DLV",
                           "P_DS_ITEM_TAX",
                           "P_DS_STORE_ITEM_MAX_QTY",
                           "P_DS_DISTR_UPDATE",
                           "P_DS_DISTR_CONTACT_UPDATE",
                           "P_DS_DB_OP",
                           "P_DS_DISTR_EXTRA",
                           "P_DS_DISTR_EXTRA_I",
                           "P_DS_NEW_DISTR_DEL",
                           "P_DS_SHIPMENT_PLACE_ZONE"}) {
        for (T_Language language : {LATIN, ARABIC}) {
            SCOPED_TRACE(std::string(id) + (language == ARABIC ? " in Arabic" : " in English"));
            plat::Owned<plat::Form> made{Create_Form_By_Id(id)};
            auto* form = dynamic_cast<O_PForm*>(made.get());
            ASSERT_NE(form, nullptr);
            form->set_session_id(sid_);
            form->set_release_On_Close(false);
            form->set_Owner_Module_Id("SA");
            form->set_Language(language);
            form->Start_Form(form);
            const plat::Control* bar = form->PForm_ToolBar();
            ASSERT_NE(bar, nullptr);
            std::vector<plat::Control*> placed;
            for (plat::Control* c : form->Controls())
                if (c->Align_() == plat::Align::none) placed.push_back(c);
            for (const plat::Control* c : placed) {
                if (c->Visible() && !c->Name().empty()) {
                    EXPECT_GE(c->Top(), bar->Top() + bar->Height()) << DS_Layout_Rect(*c);
                }
            }
            for (const std::string& fault : DS_Layout_Faults(*form, placed)) ADD_FAILURE() << fault;
            // In Arabic no caption stays Latin; the database operations start in Latin always.
            if (language == ARABIC && std::string_view(id) != "P_DS_DB_OP")
                for (const std::string& latin : DS_Latin_Captions(*form)) ADD_FAILURE() << latin;
        }
    }
}

// A grid column the form only shows takes no typing once the form has started, whichever way the
// form applies its controls' modes.
TEST_P(DS_Process_Layout_Test, AColumnTheFormOnlyShowsIsNotTypedInto) {
    const struct Case {
        const char* class_name;
        std::vector<const char*> shown;
    } cases[] = {
        {"TP_DS_DISTR_BONUS_ADD", {"DISTR_ID_NAME"}},
        {"TDS_SYS_PARAMS", {"ITEM_NAME"}},
        {"TP_DS_ITEMS_PRICES_LOAD", {"ITEM_NAME"}},
        {"TP_DS_ITEM_TAX", {"ITEM_NAME"}},
        {"TP_DS_STORE_ITEM_MAX_QTY", {"ITEM_NAME"}},
        {"TP_DS_MONEY_SETS", {"SET_NAME", "SET_AMOUNT", "TOTAL_AMOUNT"}},
        {"TT_DS_CASHIER_DLV", {"USER_NAME", "DIFF_AMOUNT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.class_name);
        plat::Owned<plat::Component> made{
            plat::Class_Registry::Global().Create(c.class_name, nullptr)};
        auto* form = dynamic_cast<O_Form*>(made.get());
        ASSERT_NE(form, nullptr);
        form->set_session_id(sid_);
        form->set_release_On_Close(false);
        form->set_Owner_Module_Id("SA");
        form->Start_Form(form);
        for (const char* id : c.shown) {
            O_Column* col = nullptr;
            for (O_Custom_Grid* grid : form->get_form_grids())
                if (col == nullptr) col = grid->get_column_by_id(id);
            ASSERT_NE(col, nullptr) << id;
            EXPECT_EQ(Control_Mode_Is_Edited(col->Ctrl_Mode()), Logic_False) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Process_Layout_Test, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
