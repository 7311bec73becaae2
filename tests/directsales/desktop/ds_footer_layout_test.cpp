// The forms whose grids reach down to the footer, in English and in Arabic: once started, every
// grid ends at or above the footer's top, grids on one page never overlap, and the footer lies
// inside the form's client area.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/users_groups.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/panel.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv::test {
namespace {

using DS_Footer_Layout_Test = Admin_DS_Forms_Test;

// The bottom of the control in the form's client coordinates.
int Bottom_In_Form(const plat::Control& control, const plat::Control& form) {
    int bottom = control.Top() + control.Height();
    for (const plat::WinControl* p = control.Parent(); p != nullptr && p != &form; p = p->Parent())
        bottom += p->Top() + (p->Height() - p->ClientHeight());
    return bottom;
}

TEST_P(DS_Footer_Layout_Test, GridsEndAboveTheFooterAndApartFromEachOther) {
    for (const char* class_name :
         {"TP_DS_DISTR_BONUSES", "TB_DS_MONEY_SETS", "TP_DS_MONEY_SETS", "TP_DS_CHANGE_SPONSOR",
          "TT_DS_CHANGE_INV", "TT_DS_CHANGE_INV_GIFT"}) {
        for (T_Language language : {LATIN, ARABIC}) {
            SCOPED_TRACE(std::string(class_name) +
                         (language == ARABIC ? " in Arabic" : " in English"));
            plat::Owned<plat::Component> made{
                plat::Class_Registry::Global().Create(class_name, nullptr)};
            auto* form = dynamic_cast<O_Form*>(made.get());
            ASSERT_NE(form, nullptr);
            form->set_session_id(sid_);
            form->set_release_On_Close(false);
            form->set_Owner_Module_Id("SA");
            form->set_Language(language);
            form->force_Start_Form();
            const plat::Panel* footer = form->footer_panel();
            ASSERT_NE(footer, nullptr);
            ASSERT_TRUE(footer->Visible());
            EXPECT_GE(footer->Top(), 0);
            EXPECT_EQ(footer->Top() + footer->Height(), form->ClientHeight())
                << "the footer stands at the bottom of the client area";
            const std::vector<O_Custom_Grid*> grids = form->get_form_grids();
            ASSERT_FALSE(grids.empty());
            for (const O_Custom_Grid* grid : grids) {
                if (!grid->Visible()) continue;
                EXPECT_LE(Bottom_In_Form(*grid, *form), footer->Top()) << DS_Layout_Rect(*grid);
                // Grids sharing a parent overlap no other control there.
                std::vector<plat::Control*> siblings;
                for (plat::Control* c : grid->Parent()->Controls())
                    if (dynamic_cast<O_Custom_Grid*>(c) != nullptr) siblings.push_back(c);
                for (const std::string& fault : DS_Layout_Faults(*grid->Parent(), siblings))
                    ADD_FAILURE() << fault;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Footer_Layout_Test, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
