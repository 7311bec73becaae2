// Offscreen tests of the programme and offer choice dialog on both engines, run through
// Choose_Programs as the invoice form runs it: the candidates shown (programme choices with the
// new distributors' ones yellow, the invoice's BP offer at its times, the activation offer), the
// refusals of too many times and of BP beyond the invoice's, the activation items of the BP
// range, the rows a confirmed choice adds, and nothing from a cancelled or an empty choice.
#include "invoices/desktop/choose_program_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/colors.h"
#include "tests/directsales/kernel/ds_offer_invoices.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/panels.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Choose_Program_Msg_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Choose_Program_Form_Test : public DS_Offer_Invoice_Test {
protected:
    void SetUp() override {
        DS_Offer_Invoice_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        messages_module_.reset(plat::Make<Choose_Program_Msg_Module>(nullptr));
        messages_module_->Module_Id = "SA";
        Add_DS_Message_Lists(*messages_module_);
        ASSERT_EQ(Register_Module_Data("SA", *messages_module_), 0);
        Set_Message_Presenter(&messages_);
        program_choices_fixture();
        // March 2026: an offer of 100 BP on the whole invoice and an activation offer.
        entitlement_offer("O1", "0", "100", {{"I14", "2"}}, "", "0", "0", "03", "1");
        entitlement_offer("A1", "2", "100", {{"INS", "1"}}, "", "0", "0", "03", "1");
        Get_SA_Params().Param("DS_ACTIVATION_PROG_CHOOSE_ITEM")->set_AsText("1");
        Get_SA_Params().Param("DS_MIN_ACTIVATION_ITEM_BP")->set_AsText("10");
        Get_SA_Params().Param("DS_MAX_ACTIVATION_ITEM_BP")->set_AsText("20");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET VOLUM = 15 WHERE ITEM_ID = 'I105'");
        // D01's March BP with the invoice's 250: 920 for the programmes.
        offer_invoice("M1", "D01", "2026-03-05", "670");
    }
    void TearDown() override {
        programs_.Clear();
        offers_.Clear();
        Set_Message_Presenter(nullptr);
        messages_module_.reset();
        DS_Master_Dicts_End();
        DS_Offer_Invoice_Test::TearDown();
    }

    // The choice of D01's invoice of the BP on 2026-03-14 (joined in 2025), the dialog handled
    // by the actions; whether it showed.
    bool choose(long double bp, const std::function<void(TP_DS_Choose_program&)>& act,
                bool with_offers = true, T_Language language = LATIN) {
        Load_Offer_BP_List(sid_, "2026-03-14", offers_);
        // A loaded machine may take long to show the dialog: a wide bound before it is closed.
        Modal_Watch<TP_DS_Choose_program> watch(act, 60000);
        EXPECT_EQ(
            Choose_Programs(sid_, programs_, with_offers ? &offers_ : nullptr, result_, Logic_False,
                            {bp, "2026-03-14", "D01", "1"}, "2025-06-01", language),
            0);
        return watch.Seen();
    }
    // A grid's column as "cell;cell;".
    static std::string column(O_Grid* grid, const char* id) {
        std::string text;
        for (int row = 1; row <= grid->Row_Count(); ++row)
            text += grid->get_column_by_id(id)->Get_AsText(row) + ";";
        return text;
    }
    // A mouse press on a cell as the screen gives it: the grid takes the focus and the cursor.
    static void press(O_Grid* grid, const char* id, int row) {
        const O_Column* col = grid->get_column_by_id(id);
        grid->MouseDown(plat::Mouse_Button::left, 0, col->Left() + 3,
                        grid->Get_visible_Cell_Top(col, row) + 3);
        grid->MouseUp(plat::Mouse_Button::left, 0, col->Left() + 3,
                      grid->Get_visible_Cell_Top(col, row) + 3);
        test::Pump_Until([] { return false; }, 30);
    }
    // The text of a cell after the operator clicked it and typed at the end of its editor.
    static std::string typed_into(O_Grid* grid, const char* id, int row, const char* text = "1") {
        press(grid, id, row);
        plat::Send_Key(plat::vk::end);
        plat::Type_Text(text);
        test::Pump_Until([] { return false; }, 30);
        return grid->get_column_by_id(id)->Get_AsText(row);
    }
    // The cell typed and validated as the operator leaving it.
    static T_Logic enter(O_Grid* grid, const char* id, int row, const char* text) {
        O_Column* col = grid->get_column_by_id(id);
        col->Set_AsText(row, text);
        return col->Validate_Cell(row);
    }
    Recorded_Messages messages_;
    plat::Owned<Choose_Program_Msg_Module> messages_module_;
    C_DS_Program_Offer_List programs_;
    C_DS_Offer_BP_List offers_;
    O_Data_Table result_;
};

TEST_P(Choose_Program_Form_Test, TheConfirmedTimesWithinTheLimitsBecomeItemRows) {
    const bool shown = choose(250, [this](TP_DS_Choose_program& f) {
        // The candidates: the programme choices, C2 ones yellow; the offer at 250 / 100 times.
        EXPECT_EQ(column(f.DATA_GRID, "PROGRAM_CHOICE"), "C1333;C23331;C23332;");
        EXPECT_EQ(column(f.DATA_GRID, "AVAILABLE_TIMES"), "1;3;1;");
        EXPECT_EQ(f.DATA_GRID->get_column_by_id("TIMES")->Get_Cell_Info(2)->FColor,
                  plat::color::yellow);
        EXPECT_NE(f.DATA_GRID->get_column_by_id("TIMES")->Get_Cell_Info(1)->FColor,
                  plat::color::yellow);
        EXPECT_EQ(f.INV_BP->AsNum(), 250);
        EXPECT_EQ(column(f.OFFER_GRID, "DS_OFFER_BP"), "O1;");
        EXPECT_EQ(column(f.OFFER_GRID, "OFFER_TIMES"), "2;");
        EXPECT_EQ(f.OFFER_REST_BP->AsNum(), 50);
        EXPECT_TRUE(f.ACTIVATION_PANEL->Visible());
        EXPECT_EQ(column(f.ACTIVATION_GRID, "ACTIVATION_OFFER_TIMES"), "2;");

        // Three offers need 300 of the invoice's 250: refused, the rest unchanged.
        EXPECT_EQ(enter(f.OFFER_GRID, "OFFER_TIMES", 1, "3"), Logic_False);
        EXPECT_TRUE(messages_.last_holds("Rest BP Not Enough"));
        EXPECT_EQ(f.OFFER_REST_BP->AsNum(), 50);
        EXPECT_EQ(enter(f.OFFER_GRID, "OFFER_TIMES", 1, "1"), Logic_True);
        EXPECT_EQ(f.OFFER_REST_BP->AsNum(), 150);

        // The third-month level once only; then its BP.
        EXPECT_EQ(enter(f.DATA_GRID, "TIMES", 1, "2"), Logic_False);
        EXPECT_TRUE(messages_.last_holds("Too Much Times"));
        const long double allowed = f.MARK_1_ALLOWED_BP->AsNum();
        EXPECT_EQ(enter(f.DATA_GRID, "TIMES", 1, "1"), Logic_True);
        EXPECT_EQ(f.DATA_GRID->get_column_by_id("CHOOSE_BP")->Get_AsNum(1), 600);
        EXPECT_EQ(f.MARK_1_REST_BP->AsNum(), allowed - 600);

        // Activation items only of the BP range.
        EXPECT_EQ(enter(f.ACTIVATION_GRID, "ACTIVATION_ITEM_ID", 1, "I14"), Logic_False);
        messages_.texts.clear();
        EXPECT_EQ(enter(f.ACTIVATION_GRID, "ACTIVATION_ITEM_ID", 1, "I105"), Logic_True);
        EXPECT_EQ(column(f.ACTIVATION_GRID, "ACTIVATION_ITEM_NAME"), "Item I105;");

        f.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(choice_items_text(result_, "OFFER_TYPE"),
              "TYPE_1/C1333/I14x2x1;TYPE_1/C1333/I105x1x1;TYPE_1/C1333/INSx3x1;"
              "TYPE_1/C1333/INSx1x1;TYPE_2//I14x2x1;ACTIVATION//I105x1x2;");
}

// On screen, clicked and typed into: the times cells of the candidates' rows take the typing,
// the shown cells do not, nor the times of an offer row without an offer.
TEST_P(Choose_Program_Form_Test, OnlyTheTimesOfACandidateRowTakeTyping) {
    const bool shown = choose(250, [](TP_DS_Choose_program& f) {
        for (const char* id : {"DS_PROGRAM_OFFER", "DS_PROGRAM_OFFER_NAME", "PROGRAM_CHOICE",
                               "PROGRAM_BP", "AVAILABLE_TIMES", "CHOOSE_BP"}) {
            const std::string before = f.DATA_GRID->get_column_by_id(id)->Get_AsText(2);
            EXPECT_EQ(typed_into(f.DATA_GRID, id, 2), before) << id;
        }
        typed_into(f.DATA_GRID, "TIMES", 1);
        EXPECT_EQ(f.DATA_GRID->get_column_by_id("TIMES")->Get_AsInt(1), 1);
        for (const char* id : {"DS_OFFER_BP", "OFFER_BP", "TOTAL_OFFER_CHOOSE_BP"}) {
            const std::string before = f.OFFER_GRID->get_column_by_id(id)->Get_AsText(1);
            EXPECT_EQ(typed_into(f.OFFER_GRID, id, 1), before) << id;
        }
        f.Close();
    });
    EXPECT_TRUE(shown);
    // Without an offer the offer grid holds one empty row: its times refuse the cursor.
    const bool shown_alone = choose(
        250,
        [](TP_DS_Choose_program& f) {
            ASSERT_EQ(f.OFFER_GRID->Row_Count(), 1);
            const std::string before = f.OFFER_GRID->get_column_by_id("OFFER_TIMES")->Get_AsText(1);
            EXPECT_EQ(typed_into(f.OFFER_GRID, "OFFER_TIMES", 1), before);
            EXPECT_EQ(f.OFFER_REST_BP->AsNum(), 0);
            f.Close();
        },
        false);
    EXPECT_TRUE(shown_alone);
}

// Too many times typed, then a click on the other grid: one message, and the cursor stays on
// the times until they are mended.
TEST_P(Choose_Program_Form_Test, AClickAwayFromWrongTimesWarnsOnceAndStays) {
    const bool shown = choose(250, [this](TP_DS_Choose_program& f) {
        typed_into(f.DATA_GRID, "TIMES", 1, "2");
        messages_.texts.clear();
        press(f.OFFER_GRID, "OFFER_TIMES", 1);
        EXPECT_EQ(messages_.texts.size(), 1u);
        EXPECT_TRUE(messages_.last_holds("Too Much Times"));
        EXPECT_EQ(f.DATA_GRID->Current_Col_Id(), "TIMES");
        EXPECT_TRUE(f.DATA_GRID->Contains(f.ActiveControl()));
        f.Close();
    });
    EXPECT_TRUE(shown);
}

TEST_P(Choose_Program_Form_Test, ADialogClosedWithoutConfirmingAddsNothing) {
    const bool shown = choose(250, [](TP_DS_Choose_program& f) {
        EXPECT_EQ(enter(f.DATA_GRID, "TIMES", 1, "1"), Logic_True);
        f.Close();
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(result_.Rows_Count(), 0);
    EXPECT_GT(result_.Columns_Count(), 0);
}

// In Arabic the grids are Arabic too, and a programme without an Arabic name shows its other.
TEST_P(Choose_Program_Form_Test, InArabicTheGridsFollowAndANameMissingShowsTheOther) {
    outside_.execute("UPDATE " + phys("DS_PROGRAM_OFFER_TBL") +
                     " SET ANAME = '', LNAME = 'Spring' WHERE DS_PROGRAM_OFFER = 'P1'");
    const bool shown = choose(
        250,
        [](TP_DS_Choose_program& f) {
            for (O_Grid* grid : {f.DATA_GRID, f.OFFER_GRID, f.ACTIVATION_GRID})
                EXPECT_EQ(grid->Language(), ARABIC) << grid->Name();
            EXPECT_EQ(f.DATA_GRID->get_column_by_id("DS_PROGRAM_OFFER_NAME")->Get_AsText(1),
                      "Spring");
            f.Close();
        },
        true, ARABIC);
    EXPECT_TRUE(shown);
}

TEST_P(Choose_Program_Form_Test, WithoutACandidateNoDialogShows) {
    // The programmes held and no offer list: nothing to choose.
    outside_.execute("UPDATE " + phys("DS_PROGRAM_OFFER_TBL") + " SET HELD = '1'");
    const bool shown = choose(
        250, [](TP_DS_Choose_program& f) { f.Close(); }, false);
    EXPECT_FALSE(shown);
    EXPECT_EQ(result_.Rows_Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Choose_Program_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
