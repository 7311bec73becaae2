// Offscreen tests of the cash and credit leaves' own rules on SQLite and MariaDB: the cash
// return's refusal of a source that paid a bonus (20064), the cash invoice's bonus paid as goods
// with its payment document and its names, the credit invoice's saved due date, the shipment
// totals the credit leaves ask for after a delete, a credit return saved from its form into its
// shipment and the credit leaves' "Shipment Form" button.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "bonus/bonus_as_items.h"
#include "bonus/desktop/pay_by_month_form.h"
#include "core/sql_pieces.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "invoices/desktop/ca_inv_form.h"
#include "platform/gui/application.h"
#include "platform/gui/timer.h"
#include "tests/invoices/desktop/ret_inv_form_fixture.h"
#include "tests/stock/voucher_dict_support.h"
#include "ui/controls/buttons.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/form_properties.h"

namespace qzv::test {
namespace {

class Leaf_Rules_Form_Test : public Ret_Inv_Form_Test {
protected:
    void TearDown() override {
        Set_Bonus_Payout_Routines({});
        documents_.reset();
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
    // The direct-selling documents' numbering (the bonus payments' among them).
    void leaf_documents() {
        documents_.reset(plat::Make<Leaf_Documents>(nullptr));
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
    }
    class Leaf_Documents : public TDLLModule {
    protected:
        using TDLLModule::TDLLModule;
    };
    plat::Owned<Leaf_Documents> documents_;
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

// A credit return typed on its form into a shipment saves from there: its row carries the
// shipment, whose return total follows the save and the delete.
TEST_P(Leaf_Rules_Form_Test, TheCreditReturnSavesFromItsFormIntoItsShipment) {
    Add_Voucher_Number_Dict("ST_IN_SAL_VOU_ID");
    param("DS_MAX_CR_RET_DAYS", "NO", "30");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"},
                                   {"DISTR_ID", "D02"},
                                   {"SHIPMENT_STATUS", "1"},
                                   {"VOID", "0"},
                                   {"RETURN_TOTAL", "99"}});
    header("CR", "5", {{"DS_SHIPMENT", "SH1"}});
    source_line("CR", "5", "1", "I14", "0", "2", {{"NET_TOTAL", "20"}});
    issued("CR", "5", "I14", "2");
    // Opened as the sales module's menu opens it.
    TD_E_Abs_Ret_Inv& form = open_return("TD_E_RT_INV");
    form.set_Owner_Module_Id("SA");
    ASSERT_EQ(choose_source(form, "5"), Logic_True) << messages_.texts.size();
    form.Button("Ret_INV_Btn")->Click();
    auto& shipment = ctrl(form, "DS_SHIPMENT");
    shipment.set_AsText("SH1");
    ASSERT_EQ(shipment.DoValidate(), Logic_True);
    messages_.texts.clear();
    ASSERT_EQ(form.do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    const std::string id = form.Ctrl_Text("DOC_ID");
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(count("AR_INV_TBL",
                    "FLAG_TYPE='RD' AND DS_SHIPMENT='SH1' AND DOC_ID=" + Sql_Text_Literal(id)),
              1);
    const long double value =
        Get_Sql_Num(sid_,
                    Text_Lines{"Select INV_NET_AFTER_TAX As V From &AR_INV_TBL",
                               "Where FLAG_TYPE = 'RD' And DOC_ID = " + Sql_Text_Literal(id)},
                    "V");
    EXPECT_GT(value, 0);
    auto returns = [this] {
        return Get_Sql_Num(sid_,
                           Text_Lines{"Select RETURN_TOTAL As V From &DS_SHIPMENT_TBL",
                                      "Where DS_SHIPMENT = 'SH1'"},
                           "V");
    };
    EXPECT_EQ(Num_To_Str(returns()), Num_To_Str(value));
    // Reopened and deleted.
    TD_E_Abs_Ret_Inv& again = open_return("TD_E_RT_INV");
    again.set_Owner_Module_Id("SA");
    messages_.texts.clear();
    ASSERT_EQ(type_doc_id(again, "RD", id.c_str()), Logic_True)
        << id << " " << (messages_.texts.empty() ? "" : messages_.texts.back());
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RD'"), 0);
    EXPECT_EQ(returns(), 0);
}

// The credit invoice's and credit return's "Shipment Form" button saves the open shipment form
// and shows it.
TEST_P(Leaf_Rules_Form_Test, TheShipmentFormButtonShowsTheOpenShipmentForm) {
    for (const char* class_name : {"TD_E_CR_INV", "TD_E_RT_INV"}) {
        SCOPED_TRACE(class_name);
        TD_E_ABS_INV& form = open_class(class_name);
        o_button* button = form.Button("Shipment_form_Btn");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Caption().LText(), "Shipment Form");
        EXPECT_EQ(button->Caption().AText(), "&شاشة البوليصة");
        // Without an open shipment form the button does nothing.
        button->Click();
        plat::Owned<O_DEForm> shipment{plat::Make<O_DEForm>(nullptr)};
        shipment->set_session_id(sid_);
        shipment->set_Id("T_DS_SHIPMENT");
        shipment->set_Visible(false);
        form.f_shipment_form = shipment.get();
        button->Click();
        EXPECT_TRUE(shipment->Visible());
        form.f_shipment_form = nullptr;
    }
}

// "View Bonus" shows the monthly payment form for reading: no buttons, the distributor fixed by
// the invoice, his payable and held months at the invoice's date; an invoice of a shipment has
// no such button.
TEST_P(Leaf_Rules_Form_Test, ViewBonusShowsThePayableBonusesForReadingOnly) {
    leaf_documents();
    param("DS_START_LATE_BONUS_MONTHS", "NO", "1");
    param("DS_LATE_BONUS_MONTHS", "NO", "3");
    param("DS_DAY_NO_FOR_LATE_BONUS", "NO", "1");
    for (const auto& [period, status] : {std::pair{"2026-02-01", "1"}, {"2026-03-01", "0"}})
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", period},
                                                    {"EXP_DATE", "2026-03-31"},
                                                    {"TRANS_STATUS", status},
                                                    {"TRANS_AMOUNT", "120"},
                                                    {"BONUS_AMOUNT", "120"}});
    TD_E_CA_INV& form = leaf_cash();
    form.set_Ctrl_Text("DISTR_ID", "D02");
    form.set_Ctrl_Text("DOC_DATE", "2026-03-14");
    ASSERT_TRUE(form.Button("View_bonus_Btn")->Visible());
    int shown = 0;
    plat::Owned<plat::Timer> timer{plat::Make<plat::Timer>(nullptr)};
    timer->set_Interval(10);
    timer->OnTimer = [&](plat::Component*) {
        for (plat::Form* f : plat::Screen::Instance().Forms()) {
            auto* pay = dynamic_cast<TT_DS_PAY_FOR_DISTR_BY_MONTH*>(f);
            if (pay == nullptr || !pay->In_Modal() || pay->ModalResult() != 0) continue;
            ++shown;
            EXPECT_EQ(pay->Ctrl("DISTR_ID")->Is_Hidden(), Logic_True);
            EXPECT_EQ(Trim_Text(pay->Ctrl("DISTR_ID")->AsText()), "D02");
            EXPECT_EQ(pay->Ctrl("DOC_DATE")->AsDate(), "2026-03-14");
            for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
                EXPECT_FALSE(pay->DEForm_ToolBar()->btn_visible(id)) << id;
            EXPECT_EQ(pay->DISTR_GRID->Row_Count(), 2);
            pay->set_ModalResult(plat::modal::ok);
        }
    };
    timer->set_Enabled(true);
    form.Button("View_bonus_Btn")->Click();
    timer->set_Enabled(false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "1=1"), 0);

    auto& shipment = ctrl(form, "DS_SHIPMENT");
    shipment.set_AsText("S1");
    T_Logic ok = Logic_True;
    shipment.OnValidate()(&shipment, ok);
    EXPECT_FALSE(form.Button("View_bonus_Btn")->Visible());
}

INSTANTIATE_TEST_SUITE_P(Backends, Leaf_Rules_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
