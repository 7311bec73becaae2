// Tests of the process form "P_DS_Remove_orders" on both engines: ordinary and membership
// orders loaded with what their orders hold, an order typed by hand (a closed one refused), the
// process removing the grid's orders with their reservations and clearing the form (a refused
// delete keeping everything), the columns read from an order only shown; and its registration
// under its class name.
#include "invoices/desktop/remove_orders_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "tests/invoices/inv_rules_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

class Remove_Orders_Form_Db : public test::Inv_Rules_Test {
protected:
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        open_orders_world();
    }

    plat::Owned<TP_DS_Remove_orders> open_form() {
        plat::Owned<TP_DS_Remove_orders> form{plat::Make<TP_DS_Remove_orders>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        form->From_Date->set_AsText("2026-03-01");
        form->To_Date->set_AsText("2026-03-31");
        return form;
    }
    // The grid's rows that hold something as "order distr date reserve name;".
    static std::string grid_rows(TP_DS_Remove_orders& form) {
        std::string text;
        O_Grid* grid = form.orders_Grid;
        for (int row = 1; row <= grid->Row_Count(); ++row) {
            if (grid->Empty_Row(row) == Logic_True) continue;
            for (const char* col : {"ORDER_ID", "DISTR_ID", "DOC_DATE", "RESERVE_ID"})
                text += grid->get_column_by_id(col)->Get_AsText(row) + " ";
            text += grid->get_column_by_id("DISTR_NAME")->Get_LText(row) + ";";
        }
        return text;
    }
};

TEST_P(Remove_Orders_Form_Db, LoadedAndTypedOrdersAreRemovedWithTheirReservations) {
    plat::Owned<TP_DS_Remove_orders> form = open_form();
    // The order is typed; what is read from it is only shown.
    for (const char* id : {"DISTR_NAME", "DISTR_ID", "DOC_DATE", "Remarks", "RESERVE_ID"})
        EXPECT_EQ(Control_Mode_Is_Edited(form->orders_Grid->get_column_by_id(id)->Ctrl_Mode()),
                  Logic_False)
            << id;
    form->Load_Orders();
    EXPECT_EQ(grid_rows(*form), "SO2 D02 2026-03-02 RS2 Name D02;O'1 D02 2026-03-03 R'1 Name D02;");
    form->NEW_DISTR->set_AsLogic(Logic_True);
    form->Load_Orders();
    EXPECT_EQ(grid_rows(*form), "SO1 D02 2026-03-05 RS1 Name D02;SO5 D02 2026-03-07  Name D02;");

    // An order typed by hand is filled as a loaded one; a closed one is refused.
    O_Grid* grid = form->orders_Grid;
    const int typed = grid->Add_Empty_Row();
    grid->get_column_by_id("ORDER_ID")->Set_AsText(typed, "SO2");
    EXPECT_EQ(form->Fill_Order_Row(typed), Logic_True);
    EXPECT_EQ(grid->get_column_by_id("RESERVE_ID")->Get_AsText(typed), "RS2");
    const int closed = grid->Add_Empty_Row();
    grid->get_column_by_id("ORDER_ID")->Set_AsText(closed, "SO3");
    EXPECT_EQ(form->Fill_Order_Row(closed), Logic_False);
    grid->get_column_by_id("ORDER_ID")->Set_AsText(closed, "");
    EXPECT_EQ(form->Fill_Order_Row(closed), Logic_True);

    form->Do_Process(nullptr);
    EXPECT_EQ(orders_left(), "O'1 SO3 SO4 / O'1 SO3 SO4");
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "R'1 RS9 / RS1");
    EXPECT_EQ(vouchers_left("ST_TRANS_DETAILS_TBL"), "R'1 RS9 / RS1");
    EXPECT_EQ(grid_rows(*form), "");

    // An empty grid removes nothing.
    form->Do_Process(nullptr);
    EXPECT_EQ(orders_left(), "O'1 SO3 SO4 / O'1 SO3 SO4");
}

// A delete the database refuses fails the process: nothing of it is kept and the grid stays.
TEST_P(Remove_Orders_Form_Db, ARefusedDeleteRollsTheWholeProcessBack) {
    const std::string trigger = "REFUSE_ORDER_DELETE_" + std::to_string(getpid());
    const std::string headers = phys("SA_SALES_ORDER_HEADER_TBL");
    outside_.execute("DROP TRIGGER IF EXISTS " + trigger);
    outside_.execute(GetParam() == std::string("mariadb")
                         ? "CREATE TRIGGER " + trigger + " BEFORE DELETE ON " + headers +
                               " FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'"
                         : "CREATE TRIGGER " + trigger + " BEFORE DELETE ON " + headers +
                               " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const std::string orders = orders_left();
    const std::string reserved = vouchers_left("ST_TRANS_HEADERS_TBL");
    plat::Owned<TP_DS_Remove_orders> form = open_form();
    form->Load_Orders();
    form->Do_Process(nullptr);
    EXPECT_EQ(orders_left(), orders);
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), reserved);
    EXPECT_EQ(grid_rows(*form), "SO2 D02 2026-03-02 RS2 Name D02;O'1 D02 2026-03-03 R'1 Name D02;");
    outside_.execute("DROP TRIGGER IF EXISTS " + trigger);
}

TEST_P(Remove_Orders_Form_Db, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_Remove_orders", nullptr)};
    EXPECT_NE(dynamic_cast<TP_DS_Remove_orders*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Remove_Orders_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
