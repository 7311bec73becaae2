// The world of the reports shaped by code on the catalogue fixture: cashiers counting money
// sets at cashier deliveries, and item groups with invoice lines.
#pragma once

#include <string>
#include <tuple>

#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Coded_Reports_Test : public Catalogue_Test {
protected:
    // A cashier delivery of the centre with the cashiers' detail rows and their money set
    // lines (cashier, money set, count).
    void cashier_dlv(const std::string& no, const std::string& date, const std::string& centre,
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
            insert_row("DS_MONEY_SET_TRANS_TBL",
                       {{"TRANS_TYPE", "DS_CASHIER_DLV"},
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
};

}  // namespace qzv::test
