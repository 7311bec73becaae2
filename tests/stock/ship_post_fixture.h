// Fixture of the posting suites: the ledger fixture with the shipment posting parameters set
// (type SHP; cashbox 1202/K1, custody 1101/C1, differences 1303/X1, revenue 4101), the drivers
// R1 and R2 with analytical numbers and RX without, and writers of status documents and
// receipts.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "data/sessions.h"
#include "shipments/ship_params.h"
#include "stock/ship_gl_posting.h"
#include "tests/stock/gl_ledger_fixture.h"

namespace qzv::test {

class Ship_Post_Test : public Ledger_Test {
protected:
    void SetUp() override {
        Ledger_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& [key, value] :
             {std::pair<const char*, const char*>{"DS_SHIP_JVR_TYPE", "SHP"},
              {"DS_SHIP_CASHBOX_GL_AC", "1202"},
              {"DS_SHIP_CASHBOX_GL_ID", "K1"},
              {"DS_SHIP_CUSTODY_GL_AC", "1101"},
              {"DS_SHIP_CUSTODY_GL_ID", "C1"},
              {"DS_SHIP_EXTRA_CASHBOX_GL_AC", "1303"},
              {"DS_SHIP_EXTRA_CASHBOX_GL_ID", "X1"},
              {"DS_SHIP_REVENUE_EXTRA_GL_AC", "4101"}})
            ship_param(key, value);
        receiver("R1", "R1");
        receiver("R2", "R2");
        receiver("RX", "");
    }

    static void ship_param(const char* key, const char* value) {
        Get_DS_Ship_Params().Param_By_Key(key)->set_AsText(value);
    }
    void receiver(const std::string& id, const std::string& gl_id) {
        insert_row("DS_SHIPMENT_RECEIVER_TBL", {{"RECEIVER", id},
                                                {"LNAME", "Name " + id},
                                                {"ANAME", "Name " + id},
                                                {"GL_AC_ID", "2101"},
                                                {"GL_ID_ID", gl_id}});
    }
    // A status document of the receiver with one detail row per shipment (created with its
    // amount) and the amount paid for it.
    void doc(const std::string& kind, const std::string& no, const std::string& receiver,
             const std::string& date,
             std::initializer_list<std::pair<std::string, long double>> shipments) {
        insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", kind},
                                             {"DS_SHIPMENT_TRANS", no},
                                             {"RECEIVER", receiver},
                                             {"TRANS_DATE", date}});
        int counter = 0;
        for (const auto& [amount_text, paid] : shipments) {
            const std::string ship = kind + "-" + no + "-" + std::to_string(++counter);
            shipment(ship, {{"SHIPMENT_AMOUNT", amount_text}});
            insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", kind},
                                                        {"DS_SHIPMENT_TRANS", no},
                                                        {"COUNTER", std::to_string(counter)},
                                                        {"DS_SHIPMENT", ship},
                                                        {"TRANS_DATE", date},
                                                        {"GUID_WEIGHT", Num_To_Text(paid)}});
        }
    }
    void receipt(const std::string& no, const std::string& net) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "PR"}, {"DOC_ID", no}, {"NET_VAL", net}});
    }
    // One run in its own transaction, rolled back when it fails, as the process form runs it.
    int run(const std::string& from, const std::string& to, bool remove = false) {
        T_Ship_Post_Run post{from, to, remove, LATIN};
        Start_Session_Transaction(sid_);
        const int result = Post_Shipment_Docs_To_GL(sid_, post);
        if (result != 0) Set_Session_Error_No(sid_, result);
        const int ended = End_Session_Transaction(sid_);
        return result != 0 ? result : ended;
    }
    // The stored lines of every voucher as "account debit credit;" and the marked documents.
    std::string ledger() {
        return stored_lines() + " marked " +
               std::to_string(count("DS_SHIPMENT_TRANS_TBL", "IS_TEMPLATE='X'"));
    }
    // The ledger's totals per account, the vouchers' count left out.
    std::string totals() {
        auto r =
            outside_.open_query("SELECT GL_AC_ID, SUM(DEBIT) AS D, SUM(CREDIT) AS C FROM " +
                                phys("TRANSACTION_TBL") + " GROUP BY GL_AC_ID ORDER BY GL_AC_ID");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("GL_AC_ID").as_text() + " " +
                    Num_To_Text(Round_Num(2, r->value("D").as_number())) + " " +
                    Num_To_Text(Round_Num(2, r->value("C").as_number())) + ";";
        return text + " marked " +
               std::to_string(count("DS_SHIPMENT_TRANS_TBL", "IS_TEMPLATE='X'"));
    }
};

}  // namespace qzv::test
