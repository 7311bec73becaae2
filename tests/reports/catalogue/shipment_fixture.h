// The shipments' world on the catalogue fixture: states, zones and places, receivers and a
// salesman, shipments of several statuses and held states, their deliveries and a payment
// receipt; and shipments to print with their invoices, returns and sales issues.
#pragma once

#include <string>

#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Shipment_Catalogue_Test : public Catalogue_Test {
protected:
    void coded(const char* table, const char* key, const std::string& code,
               T_Inv_Rules_Columns more = {}) {
        stored_row(table, {{key, code}, {"ANAME", "ا" + code}, {"LNAME", "L " + code}}, more);
    }
    void shipment_row(const std::string& id, const std::string& date, const std::string& place,
                      const std::string& status, T_Inv_Rules_Columns more = {}) {
        stored_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", id},
                    {"DOC_DATE", date},
                    {"DISTR_ID", "D02"},
                    {"DS_SHIPMENT_PLACE", place},
                    {"DS_SHIPMENT_ZONE", place == "P2" ? "Z2" : "Z1"},
                    {"SHIPMENT_STATUS", status}},
                   more);
    }
    // A delivery (or other) document of the receiver and salesman with its shipments.
    void ship_trans(const std::string& type, const std::string& id, const std::string& date,
                    const std::string& receiver, std::initializer_list<const char*> shipments) {
        insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", type},
                                             {"DS_SHIPMENT_TRANS", id},
                                             {"TRANS_DATE", date},
                                             {"RECEIVER", receiver},
                                             {"DS_SM", "M1"}});
        int counter = 0;
        for (const char* shipment : shipments)
            insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", type},
                                                        {"DS_SHIPMENT_TRANS", id},
                                                        {"COUNTER", std::to_string(++counter)},
                                                        {"DS_SHIPMENT", shipment},
                                                        {"TRANS_DATE", date}});
    }

    // States S1, S2; zones Z1, Z2; places P1 (S2, Z1), P2 (S1, Z2), P3 (S1, Z1); receivers R1,
    // R2 and salesman M1. Shipments of day 1 (place, status, amount): SH1 (P1, "1", 100), SH2
    // (P3, "2", 40, held, its own address), SH3 (P2, "6", 7, its own area), SH4 (P1, "3"), SH5
    // (P1, "1", void). SH1 delivered twice (R1, days 1 and 2), SH3 once (R1, day 1), SH2 once
    // (R2, day 2); a payment receipt of day 2 pays 30 of SH1 and 5 of SH2.
    void places_world() {
        coded("DS_STATE_TBL", "DS_STATE", "S1");
        coded("DS_STATE_TBL", "DS_STATE", "S2");
        coded("DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", "Z1");
        coded("DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", "Z2");
        coded("DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE", "P1",
              {{"DS_STATE", "S2"}, {"DS_SHIPMENT_ZONE", "Z1"}});
        coded("DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE", "P2",
              {{"DS_STATE", "S1"}, {"DS_SHIPMENT_ZONE", "Z2"}});
        coded("DS_SHIPMENT_PLACE_TBL", "DS_SHIPMENT_PLACE", "P3",
              {{"DS_STATE", "S1"}, {"DS_SHIPMENT_ZONE", "Z1"}});
        coded("DS_SHIPMENT_RECEIVER_TBL", "RECEIVER", "R1");
        coded("DS_SHIPMENT_RECEIVER_TBL", "RECEIVER", "R2");
        coded("DS_SM_TBL", "DS_SM", "M1");
        shipment_row("SH1", Day_1, "P1", "1",
                     {{"SHIPMENT_AMOUNT", "100"}, {"NO_OF_PACKING", "2"}, {"RECEIVER", "R1"}});
        shipment_row("SH2", Day_1, "P3", "2",
                     {{"SHIPMENT_AMOUNT", "40"},
                      {"NO_OF_PACKING", "1"},
                      {"HELD", "1"},
                      {"ADDRESS_NOTES", "Street 9"},
                      {"RECEIVER", "R2"},
                      {"DS_SM", "M1"}});
        shipment_row("SH3", Day_1, "P2", "6",
                     {{"SHIPMENT_AMOUNT", "7"}, {"AREA_NOTES", "Harbour"}, {"HELD", "0"}});
        shipment_row("SH4", Day_1, "P1", "3", {{"SHIPMENT_AMOUNT", "1000"}});
        shipment_row("SH5", Day_1, "P1", "1", {{"SHIPMENT_AMOUNT", "2000"}, {"VOID", "1"}});
        ship_trans("DLV", "T1", Day_1, "R1", {"SH1", "SH3"});
        ship_trans("DLV", "T2", Day_2, "R1", {"SH1"});
        ship_trans("DLV", "T3", Day_2, "R2", {"SH2"});
        inv_header("PR", "PR1", "D02", Day_2);
        insert_row("DS_SHIPMENT_PAYMENT_TBL", {{"FLAG_TYPE", "PR"},
                                               {"DOC_ID", "PR1"},
                                               {"COUNTER", "1"},
                                               {"DS_SHIPMENT", "SH1"},
                                               {"AMOUNT", "30"}});
        insert_row("DS_SHIPMENT_PAYMENT_TBL", {{"FLAG_TYPE", "PR"},
                                               {"DOC_ID", "PR1"},
                                               {"COUNTER", "2"},
                                               {"DS_SHIPMENT", "SH2"},
                                               {"AMOUNT", "5"}});
    }

    // To print (places as in places_world): SHP1 of day 1 with the credit invoice CI1 (I14:
    // 10 invoiced, 4 of it issued with the invoice; FEE: 1, nothing issued) and a sales issue
    // of 9 I14 for it, no return; SHP2 of day 2 with the return RI1 of 3 I14; SHP3 of a place
    // that has no row.
    void print_world() {
        places_world();
        if (HasFatalFailure()) return;
        shipment_row("SHP1", Day_1, "P1", "1", {{"INVOICES_TOTAL", "150"}, {"NO_OF_PACKING", "3"}});
        shipment_row("SHP2", Day_2, "P2", "1", {{"RETURN_TOTAL", "30"}});
        shipment_row("SHP3", Day_2, "P9", "1");
        inv_header("CR", "CI1", "D02", Day_1,
                   {{"DS_SHIPMENT", "SHP1"}, {"NET_VAL", "150"}, {"INV_WEIGHT", "2.5"}});
        inv_line("CR", "CI1", "1", "I14", {{"QTY", "10"}, {"ST_QTY", "4"}});
        inv_line("CR", "CI1", "2", "FEE", {{"QTY", "1"}, {"ST_QTY", "0"}});
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", "IS1"},
                                            {"VOU_DATE", Day_2},
                                            {"ORG_VOU", "CI1"},
                                            {"TRNSF_TYPE", "CR"},
                                            {"DS_SHIPMENT", "SHP1"}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", "IS1"},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", "I14"},
                                            {"QTY", "9"}});
        inv_header("RD", "RI1", "D02", Day_2,
                   {{"DS_SHIPMENT", "SHP2"}, {"NET_VAL", "30"}, {"ORG_INV_ID", "CI1"}});
        inv_line("RD", "RI1", "1", "I14", {{"QTY", "3"}, {"ST_QTY", "3"}});
    }
};

}  // namespace qzv::test
