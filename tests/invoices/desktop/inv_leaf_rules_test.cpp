// Offscreen tests of the cash and credit leaves' own rules on SQLite and MariaDB: the cash
// return's refusal of a source that paid a bonus (20064), the cash invoice's bonus paid as goods
// with its payment document and its names, the credit invoice's saved due date and the shipment
// totals the credit leaves ask for after a delete.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bonus/bonus_as_items.h"
#include "data/sql_runners.h"
#include "invoices/desktop/ca_inv_form.h"
#include "tests/invoices/desktop/ret_inv_form_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/forms/form_properties.h"

namespace qzv::test {
namespace {

class Leaf_Rules_Form_Test : public Ret_Inv_Form_Test {
protected:
    void TearDown() override {
        Set_Bonus_Payout_Routines({});
        Ret_Inv_Form_Test::TearDown();
    }
    // The bonus payable and the payment document the payouts answer.
    void leaf_payouts(T_Bonus_As_Items payable, T_Bonus_Payment_Doc doc) {
        T_Bonus_Payout_Routines routines;
        routines.Payable = [payable](std::string_view, std::string_view, std::string_view) {
            return payable;
        };
        routines.Make_Payment_Doc = [doc](std::string_view, std::string_view, std::string_view) {
            return doc;
        };
        Set_Bonus_Payout_Routines(std::move(routines));
    }
    TD_E_CA_INV& leaf_cash() { return dynamic_cast<TD_E_CA_INV&>(open_class("TD_E_CA_INV")); }
};

// A source that paid a bonus is refused and leaves the grid empty; a return into a shipment takes
// it, but its load button still refuses; a source without a bonus is taken.
TEST_P(Leaf_Rules_Form_Test, TheCashReturnRefusesASourceThatPaidABonus) {
    cash_source({{"I14", "0", "2", "2"}}, {{"ACC_CURR_RATE", "50"}});
    TD_E_Abs_Ret_Inv& refused = open_return();
    messages_.texts.clear();
    EXPECT_EQ(choose_source(refused, "1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invoice has bonus"));
    EXPECT_EQ(rows_text(refused), "");
    EXPECT_EQ(refused.Ctrl_Text("BONUS_AMOUNT"), "50");

    TD_E_Abs_Ret_Inv& shipped = open_return();
    shipped.set_Ctrl_Text("DS_SHIPMENT", "S1");
    messages_.texts.clear();
    EXPECT_EQ(choose_source(shipped, "1"), Logic_True);
    EXPECT_EQ(rows_text(shipped), "I14 0 2/2");
    shipped.Button("FILL_BTN")->Click();
    EXPECT_TRUE(messages_.last_holds("Invoice has bonus"));

    Exec_Sql_Lines(sid_, Text_Lines{"Update &AR_INV_TBL Set ACC_CURR_RATE = 0"}, nullptr);
    TD_E_Abs_Ret_Inv& taken = open_return();
    messages_.texts.clear();
    EXPECT_EQ(choose_source(taken, "1"), Logic_True);
    EXPECT_TRUE(messages_.texts.empty());
}

// A late bonus of 120 on a net of 500 after tax: paid as goods within a late limit of 200, not
// within 100 nor without limits; an invoice in a shipment keeps what it has. The net amount shown
// is what is left to pay.
TEST_P(Leaf_Rules_Form_Test, TheCashInvoicePaysTheBonusAsGoodsWithinItsLimit) {
    leaf_payouts({120, 0}, {});
    struct Case {
        const char* max_late;
        const char* shipment;
        const char* bonus;
    };
    for (const Case& c : {Case{"200", "", "120"}, Case{"100", "", "0"}, Case{"0", "", "7"},
                          Case{"200", "S1", "7"}}) {
        param("DS_MAX_LATE_BONUS_AS_ITEMS", "NO", c.max_late);
        TD_E_CA_INV& form = leaf_cash();
        form.set_Ctrl_Text("DISTR_ID", "D02");
        form.set_Ctrl_Text("TAXED_NET", "500");
        form.set_Ctrl_Text("DS_SHIPMENT", c.shipment);
        form.set_Ctrl_Text("BONUS_AMOUNT", "7");
        form.Calc_Bonus_As_Goods();
        EXPECT_EQ(form.Ctrl_Text("BONUS_AMOUNT"), c.bonus) << c.max_late << c.shipment;
        // What is left to pay: the net after tax less the bonus paid as goods; not saved.
        EXPECT_EQ(Str_To_Num(form.Ctrl_Text("INV_NET_AMOUNT")), 500 - Str_To_Num(c.bonus))
            << c.max_late << c.shipment;
    }
    TD_E_CA_INV& form = leaf_cash();
    EXPECT_FALSE(form.Ctrl("INV_NET_AMOUNT")->Saved2Disk());
    EXPECT_EQ(form.Ctrl("BONUS_AMOUNT")->Fld_Name(), "ACC_CURR_RATE");
    EXPECT_TRUE(form.Ctrl("BONUS_AMOUNT")->Saved2Disk());
    EXPECT_EQ(form.Ctrl("DS_PAY_FOR_DISTR")->Fld_Name(), "RELATED_DOC_ID");
}

// Before save the payment document is made: none (20067), another amount (20068), or its id
// and amount taken; after save it is named after the invoice.
TEST_P(Leaf_Rules_Form_Test, TheBonusPaymentDocumentIsMadeAndNamed) {
    struct Case {
        T_Bonus_Payment_Doc doc;
        int expected;
        const char* message;
    };
    for (const Case& c :
         {Case{{"", 0}, 20067, "Can not Create Bonus payment Doc."},
          Case{{"P2", 100}, 20068, "Error in bonus Calc."}, Case{{"P1", 120}, 0, ""}}) {
        leaf_payouts({}, c.doc);
        TD_E_CA_INV& form = leaf_cash();
        form.set_Ctrl_Text("BONUS_AMOUNT", "120");
        messages_.texts.clear();
        EXPECT_EQ(form.Make_Bonus_Payment(), c.expected) << c.doc.Id;
        if (c.expected != 0) {
            EXPECT_TRUE(messages_.last_holds(c.message)) << c.doc.Id;
            continue;
        }
        EXPECT_EQ(form.Ctrl_Text("DS_PAY_FOR_DISTR"), "P1");
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "P1"}, {"DISTR_ID", "D02"}});
        form.set_Ctrl_Text("DOC_ID", "C7");
        EXPECT_EQ(form.Name_Bonus_Payment(), 0);
        O_Flds row;
        ASSERT_EQ(Get_Sql_Rec(sid_,
                              Text_Lines{"Select ID_CARD, ANAME, LNAME From &DS_PAY_FOR_DISTR_TBL",
                                         "Where DS_PAY_FOR_DISTR = 'P1'"},
                              nullptr, row),
                  0);
        EXPECT_EQ(row.AsText("LNAME").rfind("Payment from  ", 0), 0u) << row.AsText("LNAME");
        EXPECT_EQ(row.AsText("ANAME").rfind("سداد من  ", 0), 0u) << row.AsText("ANAME");
        for (const char* column : {"ANAME", "LNAME"}) {
            const std::string text = row.AsText(column);
            EXPECT_TRUE(text.size() > 4 && text.substr(text.size() - 4) == "  C7")
                << column << " " << text;
        }
        const std::string id_card = row.AsText("ID_CARD");
        EXPECT_EQ(id_card.substr(id_card.size() - 2), "C7") << id_card;
    }
}

// The credit invoice saves its due days and date. After a delete the credit invoice recomputes
// its shipment's totals only when it has one; the credit return also runs without one.
TEST_P(Leaf_Rules_Form_Test, TheCreditLeavesSaveTheDueDateAndRecomputeShipmentTotals) {
    TD_E_ABS_INV& credit = open_class("TD_E_CR_INV");
    for (const char* id : {"DUE_DAYS", "DUE_DATE"}) {
        EXPECT_EQ(credit.Ctrl(id)->Fld_Name(), id);
        EXPECT_TRUE(credit.Ctrl(id)->Saved2Disk()) << id;
    }
    // A stale total that only a recomputation replaces (the shipment has no documents).
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "S9"}, {"INVOICES_TOTAL", "99"}});
    auto stale = [this] { return count("DS_SHIPMENT_TBL", "INVOICES_TOTAL = 99") == 1; };
    auto deleted = [](TD_E_ABS_INV& form, const char* shipment) {
        form.set_Ctrl_Text("DS_SHIPMENT", shipment);
        T_Logic ok = Logic_True;
        form.Properties()->After_Delete(ok);
        return ok;
    };
    EXPECT_EQ(deleted(credit, ""), Logic_True);
    EXPECT_TRUE(stale());
    EXPECT_EQ(deleted(credit, "S9"), Logic_True);
    EXPECT_FALSE(stale());
    TD_E_ABS_INV& credit_return = open_class("TD_E_RT_INV");
    EXPECT_EQ(deleted(credit_return, ""), Logic_True);
    // A failing recalculation fails the step with its message.
    const std::string types = phys("DS_SHIPMENT_TYPE_TBL");
    outside_.execute("ALTER TABLE " + types + " RENAME TO QZV_TYPES_AWAY");
    messages_.texts.clear();
    EXPECT_EQ(deleted(credit, "S9"), Logic_False);
    EXPECT_FALSE(messages_.texts.empty());
    outside_.execute("ALTER TABLE QZV_TYPES_AWAY RENAME TO " + types);
}

INSTANTIATE_TEST_SUITE_P(Backends, Leaf_Rules_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
