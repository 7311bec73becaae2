// The shipment transactions enquiry's world on the catalogue fixture: the "for" dictionaries it
// needs (distributor, company, place, receiver, zone, type and the delivery documents, a
// transaction dictionary of the status documents' table), and four shipments:
//   SH1 day 0, D02, company K1, receiver R1 (delivered day 2), status 3, amount 100, paid 150
//       (overpaid), deductions 7 and 3, invoice CR9 with a programme line of 2
//   SH2 day 1, D03, company K2, status 4, amount 200, paid 200
//   SH3 day 2, D02, company K1, status 1, amount 50, nothing paid
//   SH4 day 3, D03, company K2, status 3, amount 80, paid 30
// Deliveries: DLV1 (day 2) of SH1, DLV2 (day 3) of SH1 and SH2: SH1 is delivered twice.
#pragma once

#include <string>

#include "tests/reports/catalogue/catalogue_dicts_fixture.h"

namespace qzv::test {

class Shipment_Trans_Test : public Catalogue_Dicts_Test {
protected:
    void SetUp() override {
        Catalogue_Dicts_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("DS_DISTR", "DISTR_ID", "DS_DISTR_TBL", "الموزع", "Distributor");
        add_dict("DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_TBL", "الشركة",
                 "Company");
        add_dict("DS_SHIPMENT_RECEIVER", "RECEIVER", "DS_SHIPMENT_RECEIVER_TBL", "المستلم",
                 "Receiver");
        add_dict("DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE_TBL", "الزون", "Zone");
        O_Dict* dlv = add_dict("DS_SHIPMENT_DLV", "DS_SHIPMENT_TRANS", "DS_SHIPMENT_TRANS_TBL",
                               "التسليم", "Delivery");
        dlv->set_Master_Table_Id("DSSHTR");
        dlv->Init_Value().set_AsText("DLV");
        for (const auto& [id, name] :
             {std::pair<const char*, const char*>{"K1", "Comp One"}, {"K2", "Comp Two"}})
            insert_row("DS_SHIPMENT_COMP_TBL",
                       {{"DS_SHIPMENT_COMP", id}, {"ANAME", name}, {"LNAME", name}});
        insert_row("DS_SHIPMENT_RECEIVER_TBL",
                   {{"RECEIVER", "R1"}, {"ANAME", "Rcv One"}, {"LNAME", "Rcv One"}});
        ship("SH1", Day_0, "D02", "K1", "3", "100",
             {{"PAID_AMOUNT", "150"}, {"RECEIVER", "R1"}, {"DLV_DATE", Day_2}});
        ship("SH2", Day_1, "D03", "K2", "4", "200", {{"PAID_AMOUNT", "200"}});
        ship("SH3", Day_2, "D02", "K1", "1", "50");
        ship("SH4", Day_3, "D03", "K2", "3", "80", {{"PAID_AMOUNT", "30"}});
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_SHIPMENT", "SH1"}, {"PAID_AMOUNT", "7"}});
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_SHIPMENT", "SH1"}, {"NET_VAL", "3"}});
        inv_header("CR", "CR9", "D02", Day_1, {{"DS_SHIPMENT", "SH1"}});
        inv_line("CR", "CR9", "1", "I14", {{"QTY", "4"}});
        inv_line("CR", "CR9", "2", "INS", {{"QTY", "2"}, {"GIFT_TYPE", "8"}});
        delivery("DLV1", Day_2, {"SH1"});
        delivery("DLV2", Day_3, {"SH1", "SH2"});
    }

    void ship(const std::string& id, const std::string& date, const std::string& distr,
              const std::string& comp, const std::string& status, const std::string& amount,
              T_Inv_Rules_Columns more = {}) {
        stored_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", id},
                    {"DOC_DATE", date},
                    {"SL_LOC_ID", "1"},
                    {"DISTR_ID", distr},
                    {"DS_SHIPMENT_COMP", comp},
                    {"SHIPMENT_STATUS", status},
                    {"SHIPMENT_AMOUNT", amount},
                    {"REF_NO", "REF_" + id},
                    {"VOID", "0"}},
                   more);
    }
    void delivery(const std::string& id, const std::string& date,
                  std::initializer_list<const char*> shipments) {
        insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", "DLV"},
                                             {"DS_SHIPMENT_TRANS", id},
                                             {"TRANS_DATE", date},
                                             {"ANAME", "Dlv " + id},
                                             {"LNAME", "Dlv " + id}});
        int counter = 0;
        for (const char* shipment : shipments)
            insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", "DLV"},
                                                        {"DS_SHIPMENT_TRANS", id},
                                                        {"COUNTER", std::to_string(++counter)},
                                                        {"DS_SHIPMENT", shipment},
                                                        {"TRANS_DATE", date}});
    }
};

}  // namespace qzv::test
