// Offscreen tests of the credit invoice and the two return forms on SQLite and MariaDB: each leaf
// opens from its class with its type, numbering and captions; the return's choice of its source
// invoice with the allowed days as a table; the loading of the returnable lines (5 sold, 3
// issued, 2 returned before), the marking that spreads to the prize and set rows, the totals over
// the marked rows, the refusals before save, the booking after save and delete; the credit
// invoice's due date and shipment date; the credit return's shipment refusals.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "data/sql_runners.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/desktop/inv_leaf_forms.h"
#include "tests/invoices/desktop/ret_inv_form_fixture.h"
#include "ui/controls/caption_control.h"
#include "ui/grids/column_kinds.h"

namespace qzv::test {
namespace {

// Each leaf opens by its class with its form id, type, numbering and captions; the returns take
// their source invoices from the cash or credit invoices and start with the sign -1.
TEST_P(Ret_Inv_Form_Test, EachLeafOpensWithItsTypeAndNumbering) {
    struct Leaf {
        const char* class_name;
        const char* form_id;
        const char* type;
        const char* dict;
        const char* caption;
        const char* org_dict;
        const char* sign;
    };
    for (const Leaf& leaf :
         {Leaf{"TD_E_CA_INV", "D_E_CA_INV", "CA", "AR_CASH_INV", "Abstract Invoice", "", "1"},
          Leaf{"TD_E_CR_INV", "D_E_CR_INV", "CR", "AR_CREDIT_INV", "Credit Invoice", "", "1"},
          Leaf{"TD_E_RC_INV", "D_E_RC_INV", "RC", "AR_RET_CASH", "Return Invoice", "AR_CASH_INV",
               "-1"},
          Leaf{"TD_E_RT_INV", "D_E_RT_INV", "RD", "AR_RET_CREDIT", "Return Invoice",
               "AR_CREDIT_INV", "-1"}}) {
        TD_E_ABS_INV& form = open_class(leaf.class_name);
        EXPECT_EQ(form.Properties()->Id(), leaf.form_id);
        EXPECT_EQ(form.Ctrl_Text("FLAG_TYPE"), leaf.type) << leaf.class_name;
        EXPECT_EQ(form.Ctrl_Text("VOU_SIGN"), leaf.sign) << leaf.class_name;
        EXPECT_EQ(form.Ctrl("DOC_ID")->Dict_ID(), leaf.dict) << leaf.class_name;
        EXPECT_EQ(form.Properties()->Caption().LText(), leaf.caption) << leaf.class_name;
        // A credit kind shows its shipment under a caption, marked as needed.
        if (std::string_view(leaf.type) == "CR" || std::string_view(leaf.type) == "RD") {
            auto* shipment = dynamic_cast<O_Basic_caption_Control*>(form.Ctrl("DS_SHIPMENT"));
            ASSERT_NE(shipment, nullptr);
            EXPECT_EQ(shipment->caption_label()->Caption(),
                      form.Language() == ARABIC ? "رقم البوليصة *" : "Shipment *")
                << leaf.class_name;
        }
        if (*leaf.org_dict == '\0') {
            EXPECT_EQ(form.Ctrl("ORG_INV_ID"), nullptr) << leaf.class_name;
            continue;
        }
        EXPECT_EQ(form.Ctrl("ORG_INV_ID")->Dict_ID(), leaf.org_dict) << leaf.class_name;
        EXPECT_TRUE(form.Ctrl("ORG_INV_ID")->Saved2Disk());
        EXPECT_FALSE(form.Items_Grid()->get_column_by_id("RETURN_ROW")->Saved());
        EXPECT_NE(form.Button("Ret_INV_Btn"), nullptr);
        EXPECT_NE(form.Button("FILL_BTN"), nullptr);
    }
}

// The source invoice's controls and buttons take free cells of the header, below its top row and
// inside the form, overlapping no other shown control; the return mark is a check box.
TEST_P(Ret_Inv_Form_Test, TheSourceControlsLieInTheHeaderAndTheMarkIsACheckBox) {
    TD_E_Abs_Ret_Inv& form = open_return();
    const plat::Control* first = form.Ctrl("DOC_ID");
    std::vector<const plat::Control*> shown;
    for (plat::Component* c : form.Components())
        if (auto* control = dynamic_cast<plat::Control*>(c);
            control != nullptr && control->Visible() && control->Parent() == &form &&
            control->Top() < form.Items_Grid()->Top())
            shown.push_back(control);
    ASSERT_GT(shown.size(), 20u);
    for (const char* id :
         {"ORG_INV_ID", "ORG_INV_DATE", "ORG_INV_TOTAL_BP", "Ret_INV_Btn", "FILL_BTN"}) {
        const plat::Control* own = dynamic_cast<const plat::Control*>(form.Find_Component(id));
        ASSERT_NE(own, nullptr) << id;
        EXPECT_GE(own->Top(), first->Top()) << id;
        EXPECT_LE(own->Left() + own->Width(), form.Width()) << id;
        for (const plat::Control* other : shown) {
            if (other == own) continue;
            const bool apart = own->Left() + own->Width() <= other->Left() ||
                               other->Left() + other->Width() <= own->Left() ||
                               own->Top() + own->Height() <= other->Top() ||
                               other->Top() + other->Height() <= own->Top();
            EXPECT_TRUE(apart) << id << " overlaps " << other->Name();
        }
    }
    EXPECT_NE(dynamic_cast<O_Check_Column*>(form.Items_Grid()->get_column_by_id("RETURN_ROW")),
              nullptr);
}

// The source invoice by the allowed days (the source's day counts), the cash return's own day,
// held and held-for-payment sources, a source after the return and a missing one.
TEST_P(Ret_Inv_Form_Test, TheSourceChoiceFollowsTheDaysAndTheFilter) {
    struct Case {
        const char* name;
        const char* leaf;
        const char* src_type;
        const char* src_date;
        const char* max_days;
        std::vector<std::pair<std::string, std::string>> header;
        bool accepted;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"same day, 1 day", "TD_E_RC_INV", "CA", "2026-03-14", "1", {}, true, ""},
        {"same day, 0 days",
         "TD_E_RC_INV",
         "CA",
         "2026-03-14",
         "0",
         {},
         false,
         "Invoice Date out of due date to return"},
        {"cash of another day",
         "TD_E_RC_INV",
         "CA",
         "2026-03-13",
         "30",
         {},
         false,
         "Code Does Not Exist"},
        {"credit day 6", "TD_E_RT_INV", "CR", "2026-03-08", "7", {}, true, ""},
        {"credit day 7",
         "TD_E_RT_INV",
         "CR",
         "2026-03-07",
         "7",
         {},
         false,
         "Invoice Date out of due date to return"},
        {"credit after the return",
         "TD_E_RT_INV",
         "CR",
         "2026-03-15",
         "7",
         {},
         false,
         "Original Invoice Date Must Be less"},
        {"held", "TD_E_RC_INV", "CA", "2026-03-14", "7", {{"HELD", "1"}}, false, "Marked As Hold"},
        {"held for payment",
         "TD_E_RT_INV",
         "CR",
         "2026-03-10",
         "7",
         {{"HOLD_PAY", "1"}},
         false,
         "Code Does Not Exist"},
    };
    int number = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(++number);
        auto header_row = c.header;
        header_row.emplace_back("DOC_DATE", c.src_date);
        header(c.src_type, id, header_row);
        source_line(c.src_type, id, "1", "I14", "0", "2");
    }
    number = 0;
    for (const Case& c : cases) {
        const std::string id = std::to_string(++number);
        param("DS_MAX_RET_DAYS", "NO", c.max_days);
        param("DS_MAX_CR_RET_DAYS", "NO", c.max_days);
        TD_E_Abs_Ret_Inv& form = open_return(c.leaf);
        messages_.texts.clear();
        EXPECT_EQ(choose_source(form, id), Bool_To_Logic(c.accepted)) << c.name;
        if (*c.message != '\0') {
            EXPECT_TRUE(messages_.last_holds(c.message)) << c.name;
            EXPECT_EQ(rows_text(form), "") << c.name;
            continue;
        }
        EXPECT_TRUE(messages_.texts.empty()) << c.name;
        EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02") << c.name;
        EXPECT_EQ(form.Ctrl_Text("ORG_INV_DATE"), c.src_date) << c.name;
        EXPECT_EQ(rows_text(form), "I14 0 2/2") << c.name;
    }
    // A missing source.
    TD_E_Abs_Ret_Inv& form = open_return();
    messages_.texts.clear();
    EXPECT_EQ(choose_source(form, "404"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist"));
}

// 5 sold, 3 issued and 2 returned before: the line loads with QTY 3 and ST_QTY 1. Marking the
// item marks its prize row, totals count the marked rows only, and unmarking restores the
// quantities.
TEST_P(Ret_Inv_Form_Test, TheLinesLoadReturnableAndMarkingSpreads) {
    cash_source({{"I14", "0", "5", "3"}, {"I105", "3", "1", "", "I14"}, {"I105", "0", "4", "5"}});
    header("RC", "R0", {{"ORG_INV_ID", "1"}});
    source_line("RC", "R0", "1", "I14", "0", "2");
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    const int i14 = row_of(form, "I14", 0), prize = row_of(form, "I105", 3),
              i105 = row_of(form, "I105", 0);
    ASSERT_GT(i14, 0);
    ASSERT_GT(prize, 0);
    ASSERT_GT(i105, 0);
    EXPECT_EQ(form.Cell_Num("QTY", i14), 3);
    EXPECT_EQ(form.Cell_Num("ST_QTY", i14), 1);
    EXPECT_EQ(form.Cell_Num("OLD_QTY", i14), 3);
    EXPECT_EQ(form.Cell_Num("QTY", i105), 4);
    EXPECT_EQ(form.Cell_Num("ST_QTY", i105), 4);
    // Nothing is marked yet: nothing is returned.
    EXPECT_EQ(form.Ctrl_Text("TOTAL_VAL"), "0");
    EXPECT_FALSE(form.Can_Mark_Row(prize));
    EXPECT_TRUE(form.Can_Mark_Row(i14));
    mark(form, i14, true);
    EXPECT_TRUE(form.Row_Marked(prize));
    EXPECT_FALSE(form.Row_Marked(i105));
    EXPECT_EQ(form.F_Change_Flag, Logic_True);
    const long double marked_total =
        form.Cell_Num("TOTAL_PRICE", i14) + form.Cell_Num("TOTAL_PRICE", prize);
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("TOTAL_VAL")), marked_total);
    // A lowered quantity comes back when the row is unmarked.
    form.set_Cell_Num("QTY", i14, 1);
    form.set_Cell_Num("ST_QTY", i14, 0);
    mark(form, i14, false);
    EXPECT_FALSE(form.Row_Marked(prize));
    EXPECT_EQ(form.Cell_Num("QTY", i14), 3);
    EXPECT_EQ(form.Cell_Num("ST_QTY", i14), 1);
    EXPECT_EQ(form.Ctrl_Text("TOTAL_VAL"), "0");
}

// The minimum BP per unit counts what stays with the distributor: I105 (5 BP a unit) stays
// covered by I14's 10 BP until I14 is returned, and passes again once I105 goes too.
TEST_P(Ret_Inv_Form_Test, TheMinimumBPCountsWhatStays) {
    cash_source({{"I14", "0", "5", "5"}, {"I105", "0", "2", "2"}});
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    const int i14 = row_of(form, "I14", 0), i105 = row_of(form, "I105", 0);
    // The item's minimum as the row refresh of the item brings it.
    form.set_Cell_Num("UNIT_MIN_BP", i105, 5);
    EXPECT_EQ(form.Check_Row_Min_BP(i105), 0);
    mark(form, i14, true);
    EXPECT_EQ(form.Check_Row_Min_BP(i105), 20075);
    mark(form, i105, true);
    EXPECT_EQ(form.Check_Row_Min_BP(i105), 0);
}

// Quantity checks on a marked row: QTY below ST_QTY (1135), above the returnable (1219); the
// stock quantity above its maximum (1219).
TEST_P(Ret_Inv_Form_Test, TheQuantitiesStayWithinTheSource) {
    cash_source({{"I14", "0", "5", "5"}});
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    const int row = row_of(form, "I14", 0);
    mark(form, row, true);
    O_Column* qty = form.Items_Grid()->get_column_by_id("QTY");
    O_Column* st_qty = form.Items_Grid()->get_column_by_id("ST_QTY");
    struct Case {
        const char* name;
        O_Column* column;
        long double qty, st_qty;
        const char* message;
    };
    for (const Case& c : {Case{"below stock", qty, 2, 3, "Error in Qty"},
                          Case{"above returnable", qty, 6, 5, "Qty is more than qty in original"},
                          Case{"within", qty, 4, 4, ""},
                          Case{"stock above", st_qty, 6, 6, "Qty is more than qty in original"}}) {
        form.set_Cell_Num("QTY", row, c.qty);
        form.set_Cell_Num("ST_QTY", row, c.st_qty);
        c.column->set_Old_Value_astext(row, "");
        messages_.texts.clear();
        T_Logic ok = Logic_True;
        c.column->On_Valid(c.column, row, ok);
        EXPECT_EQ(ok, Bool_To_Logic(*c.message == '\0')) << c.name;
        if (*c.message != '\0') {
            EXPECT_TRUE(messages_.last_holds(c.message)) << c.name;
        }
    }
}

// Before save: marked rows changed without the offer check (20024), unmarked rows (20031), a
// programme row (20043), a distributor other than the source's (20021); the whole-invoice button
// lets the return pass.
TEST_P(Ret_Inv_Form_Test, TheRefusalsBeforeSave) {
    cash_source({{"I14", "0", "2", "2"}, {"I105", "0", "2", "2"}});
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    auto refused = [&](const char* text) {
        messages_.texts.clear();
        return form.Ret_Before_Save() == Logic_False && messages_.last_holds(text);
    };
    mark(form, row_of(form, "I14", 0), true);
    EXPECT_TRUE(refused("Data Changed without recalc. Offers"));
    form.F_Change_Flag = Logic_False;
    EXPECT_TRUE(refused("Invoice has non returned item"));
    // The whole-invoice button fills the offers itself and takes the offer button away, so it
    // leaves no change waiting for an offer fill the user could no longer press.
    form.F_Change_Flag = Logic_True;
    form.Ret_INV_BtnClick();
    EXPECT_TRUE(form.f_ret_all_inv);
    EXPECT_EQ(form.F_Change_Flag, Logic_False);
    EXPECT_FALSE(enabled(form, "Offer_BP_Btn"));
    EXPECT_TRUE(form.Row_Marked(row_of(form, "I105", 0)));
    form.set_Ctrl_Text("DISTR_ID", "D03");
    EXPECT_TRUE(refused("Invalid Distr ID"));
    form.set_Ctrl_Text("DISTR_ID", "D02");
    messages_.texts.clear();
    EXPECT_EQ(form.Ret_Before_Save(), Logic_True);
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(rows_text(form), "I14 0 2/2 | I105 0 2/2");
}

// A source with a programme row shows 20043 and takes the data-entry buttons away; the whole
// invoice is refused while a programme row has something left.
TEST_P(Ret_Inv_Form_Test, AProgrammeRowStopsTheReturn) {
    cash_source({{"I14", "0", "2", "2"}, {"I105", "8", "1", ""}});
    messages_.texts.clear();
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    EXPECT_TRUE(messages_.last_holds("Invoice has program"));
    EXPECT_FALSE(enabled(form, "SYS_BTN_SAVE"));
    form.F_Change_Flag = Logic_False;
    form.Ret_INV_BtnClick();
    EXPECT_TRUE(messages_.last_holds("Invoice has program"));
    EXPECT_FALSE(form.f_ret_all_inv);
}

// Saving a new return of 2 units books them and its value on the source; deleting it takes both
// off again.
TEST_P(Ret_Inv_Form_Test, SaveAndDeleteBookTheReturnOnItsSource) {
    cash_source({{"I14", "0", "5", "5"}});
    TD_E_Abs_Ret_Inv& form = return_of_cash_source();
    header("RC", "R1", {{"ORG_INV_ID", "1"}});
    source_line("RC", "R1", "1", "I14", "0", "2");
    form.set_Ctrl_Text("TAXED_NET", "20");
    EXPECT_EQ(form.Ret_After_Save(), Logic_True);
    auto source_values = [&] {
        return Num_To_Str(Get_Sql_Num(sid_,
                                      Text_Lines{"Select RET_VAL As V From &AR_INV_TBL",
                                                 "Where FLAG_TYPE = 'CA' And DOC_ID = '1'"},
                                      "V")) +
               " " +
               Num_To_Str(Get_Sql_Num(sid_,
                                      Text_Lines{"Select RET_QTY As V From &SA_INVOICES_ITEMS_TBL",
                                                 "Where DOC_TYPE = 'CA' And DOC_ID = '1'"},
                                      "V"));
    };
    EXPECT_EQ(source_values(), "20 2");
    // An edit books the difference only.
    form.set_Ctrl_Text("TAXED_NET", "15");
    EXPECT_EQ(form.Ret_After_Save(), Logic_True);
    EXPECT_EQ(source_values(), "15 2");
    Exec_Sql_Lines(sid_, Text_Lines{"Delete From &SA_INVOICES_ITEMS_TBL Where DOC_TYPE = 'RC'"},
                   nullptr);
    EXPECT_EQ(form.Ret_After_Delete(), Logic_True);
    EXPECT_EQ(source_values(), "0 0");
}

// The credit invoice: DUE_DATE = DOC_DATE + DUE_DAYS; a shipment more than 7 days after the
// invoice is refused. The credit return: shipping-charge invoices (20033), a source whose
// shipment is delivered (status 3) or paid (4) refused and emptied, 6 accepted; its own
// shipment neither paid (20036) nor delivered (20037).
TEST_P(Ret_Inv_Form_Test, TheCreditLeavesFollowTheirShipments) {
    TD_E_ABS_INV& credit = open_class("TD_E_CR_INV");
    credit.set_Ctrl_Text("DOC_DATE", "2024-05-01");
    credit.set_Ctrl_Text("DUE_DAYS", "30");
    dynamic_cast<TD_E_CR_INV&>(credit).Set_Due_Date();
    EXPECT_EQ(credit.Ctrl_Text("DUE_DATE"), "2024-05-31");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "S9"}, {"DOC_DATE", "2024-05-09"}});
    auto shipment_ok = [&](TD_E_ABS_INV& form, const char* shipment) {
        messages_.texts.clear();
        auto& control = ctrl(form, "DS_SHIPMENT");
        T_Logic ok = Logic_True;
        control.set_AsText(shipment);
        control.OnValidate()(&control, ok);
        return ok == Logic_True;
    };
    EXPECT_FALSE(shipment_ok(credit, "S9"));
    EXPECT_TRUE(messages_.last_holds("The invoice is older than its shipment by more than a week"));
    credit.set_Ctrl_Text("DOC_DATE", "2024-05-02");
    EXPECT_TRUE(shipment_ok(credit, "S9"));

    param("DS_MAX_CR_RET_DAYS", "NO", "30");
    struct Case {
        const char* id;
        const char* status;
        const char* message;
    };
    const Case cases[] = {
        {"1", "3", "Shipment is deleivered"}, {"2", "4", "Shipment is paid"}, {"3", "6", ""}};
    for (const Case& c : cases) {
        insert_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", std::string("SH") + c.id}, {"SHIPMENT_STATUS", c.status}});
        header("CR", c.id, {{"DS_SHIPMENT", std::string("SH") + c.id}});
        source_line("CR", c.id, "1", "I14", "0", "1");
    }
    header("CR", "4");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "FEES"}, {"SHIP_AMOUNT_INV_ID", "4"}});
    for (const Case& c : cases) {
        TD_E_Abs_Ret_Inv& form = open_return("TD_E_RT_INV");
        messages_.texts.clear();
        EXPECT_EQ(choose_source(form, c.id), Bool_To_Logic(*c.message == '\0')) << c.status;
        if (*c.message == '\0') {
            EXPECT_EQ(rows_text(form), "I14 0 1/1") << c.status;
            continue;
        }
        EXPECT_TRUE(messages_.last_holds(c.message)) << c.status;
        EXPECT_EQ(rows_text(form), "") << c.status;
    }
    TD_E_Abs_Ret_Inv& form = open_return("TD_E_RT_INV");
    messages_.texts.clear();
    EXPECT_EQ(choose_source(form, "4"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invoice is for shipping amount"));
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "PAID"}, {"PAID_AMOUNT", "5"}});
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "DLV"}, {"DLV_DATE", "2026-03-01"}});
    EXPECT_FALSE(shipment_ok(form, "PAID"));
    EXPECT_TRUE(messages_.last_holds("Shipment is paid"));
    EXPECT_FALSE(shipment_ok(form, "DLV"));
    EXPECT_TRUE(messages_.last_holds("Shipment is deleivered"));
    EXPECT_TRUE(shipment_ok(form, "SH3"));
}

INSTANTIATE_TEST_SUITE_P(Backends, Ret_Inv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
