// The world of the reports shaped by code on the catalogue fixture: cashiers counting money
// sets at cashier deliveries, and item groups with invoice lines.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Coded_Reports_Test : public Catalogue_Test {
protected:
    // A cashier delivery of the centre with the cashiers' detail rows and their money set
    // lines (cashier, money set, count).
    void cashier_dlv(
        const std::string& no, const std::string& date, const std::string& centre,
        std::initializer_list<const char*> cashiers,
        std::initializer_list<std::tuple<const char*, const char*, const char*>> sets) {
        insert_row("DS_TRANS_HEADER_TBL", {{"TRANS_TYPE", "DS_CASHIER_DLV"},
                                           {"DS_TRANS_NO", no},
                                           {"TRANS_DATE", date},
                                           {"SL_LOC_ID", centre}});
        int counter = 0;
        for (const char* user : cashiers)
            insert_row("DS_TRANS_DETAIL_TBL", {{"TRANS_TYPE", "DS_CASHIER_DLV"},
                                               {"DS_TRANS_NO", no},
                                               {"COUNTER", std::to_string(++counter)},
                                               {"USER_NO", user},
                                               {"SL_LOC_ID", centre},
                                               {"TRANS_DATE", date}});
        counter = 0;
        for (const auto& [user, set, count] : sets)
            insert_row("DS_MONEY_SET_TRANS_TBL", {{"TRANS_TYPE", "DS_CASHIER_DLV"},
                                                  {"DS_TRANS_NO", no},
                                                  {"COUNTER", std::to_string(++counter)},
                                                  {"USER_NO", user},
                                                  {"DS_MONEY_SET", set},
                                                  {"SET_AMOUNT", std::string(set).substr(1)},
                                                  {"SET_COUNT", count}});
    }

    // Cashiers U1 and U2; money sets M100, M50 and M5 (counted by none). In centre "1": K1 of
    // day 1 by both (U1: 2 of M100, U2: 1 of M50), K2 of day 2 by U1 (1 of M100); K3 of day 2
    // in centre "40" (U1: 5 of M100); K4 of day 3 by U2 (4 of M50), after the range of the test.
    void money_sets_world() {
        for (const char* user : {"U1", "U2"})
            insert_row("S_USER_TBL", {{"USER_ID", user},
                                      {"OBJ_TYPE", "U"},
                                      {"ANAME", std::string("كاشير ") + user},
                                      {"LNAME", std::string("Cashier ") + user}});
        for (const char* set : {"M100", "M50", "M5"})
            insert_row("DS_MONEY_SET_TBL", {{"DS_MONEY_SET", set},
                                            {"ANAME", std::string("فئة ") + set},
                                            {"LNAME", std::string("Set ") + set},
                                            {"SET_AMOUNT", std::string(set).substr(1)}});
        cashier_dlv("K1", Day_1, "1", {"U1", "U2"}, {{"U1", "M100", "2"}, {"U2", "M50", "1"}});
        cashier_dlv("K2", Day_2, "1", {"U1"}, {{"U1", "M100", "1"}});
        cashier_dlv("K3", Day_2, "40", {"U1"}, {{"U1", "M100", "5"}});
        cashier_dlv("K4", Day_3, "1", {"U2"}, {{"U2", "M50", "4"}});
    }

    // Item groups 01 and 02 (summaries) with the detailed 0101, 0102 and 0201. The credit
    // invoice G1 sells 2 I14 at 50 for 80 (cost 30 each) of group 0101 from store S1 and 1 INS
    // at 10 for 10 (no cost) of group 0102 from store S2; G2 sells 0201.
    void item_groups_world() {
        for (const auto& [id, detailed] : {std::pair<const char*, const char*>{"01", "0"},
                                           {"0101", "1"},
                                           {"0102", "1"},
                                           {"02", "0"},
                                           {"0201", "1"}})
            insert_row("ST_GROUP_TBL", {{"IT_GRP_ID", id},
                                        {"DETAILED", detailed},
                                        {"ANAME", std::string("مجموعة ") + id},
                                        {"LNAME", std::string("Group ") + id}});
        const T_Inv_Rules_Columns totals = {
            {"NET_VAL", "90"}, {"TOTAL_VAL", "90"}, {"INV_NET_AFTER_TAX", "90"}};
        inv_header("CR", "G1", "D02", Day_1, totals);
        inv_line("CR", "G1", "1", "I14",
                 {{"QTY", "2"},
                  {"PRICE", "50"},
                  {"NET_TOTAL", "80"},
                  {"COST", "30"},
                  {"PACK_UNITS", "1"},
                  {"IT_GRP_ID", "0101"},
                  {"STORE_ID", "S1"}});
        inv_line("CR", "G1", "2", "INS",
                 {{"QTY", "1"},
                  {"PRICE", "10"},
                  {"NET_TOTAL", "10"},
                  {"COST", "0"},
                  {"PACK_UNITS", "1"},
                  {"IT_GRP_ID", "0102"},
                  {"STORE_ID", "S2"}});
        inv_header("CR", "G2", "D02", Day_1, totals);
        inv_line("CR", "G2", "1", "I14",
                 {{"QTY", "1"},
                  {"PRICE", "90"},
                  {"NET_TOTAL", "90"},
                  {"COST", "1"},
                  {"PACK_UNITS", "1"},
                  {"IT_GRP_ID", "0201"},
                  {"STORE_ID", "S1"}});
    }
};

}  // namespace qzv::test
