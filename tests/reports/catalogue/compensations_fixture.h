// The compensation enquiries' world on the catalogue fixture: the four dictionaries they offer
// (items, distributors, compensation documents, shipments), two shipments of D02 and D03, and
// two compensation documents with their lines:
//   C1 (day 1, shipment SH_A of D02): I14 x 2, I105 x 3
//   C2 (day 2, shipment SH_B of D03): I14 x 5
//   C3 (day 3, shipment SH_A of D02): INS x 1
#pragma once

#include <string>

#include "tests/reports/catalogue/catalogue_dicts_fixture.h"

namespace qzv::test {

class Compensations_Test : public Catalogue_Dicts_Test {
protected:
    void SetUp() override {
        Catalogue_Dicts_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("ST_ITEM", "ITEM_ID", "ST_ITEM_TBL", "الصنف", "Item");
        add_dict("DS_DISTR", "DISTR_ID", "DS_DISTR_TBL", "الموزع", "Distributor");
        add_dict("DS_COMPENSATE", "DS_COMPENSATE", "DS_COMPENSATE_TBL", "التعويض", "Compensation");
        add_dict("DS_SHIPMENT", "DS_SHIPMENT", "DS_SHIPMENT_TBL", "البوليصة", "Shipment");
        ship("SH_A", Day_1, "D02", "Ship A");
        ship("SH_B", Day_0, "D03", "Ship B");
        compensate("C1", Day_1, "SH_A", "D02", {{"I14", "2"}, {"I105", "3"}});
        compensate("C2", Day_2, "SH_B", "D03", {{"I14", "5"}});
        compensate("C3", Day_3, "SH_A", "D02", {{"INS", "1"}});
    }
    void ship(const std::string& id, const std::string& date, const std::string& distr,
              const std::string& name) {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DOC_DATE", date},
                                       {"SL_LOC_ID", "1"},
                                       {"DISTR_ID", distr},
                                       {"ANAME", name},
                                       {"LNAME", name}});
    }
    void compensate(const std::string& id, const std::string& date, const std::string& shipment,
                    const std::string& distr,
                    std::initializer_list<std::pair<const char*, const char*>> lines) {
        insert_row("DS_COMPENSATE_TBL", {{"DS_COMPENSATE", id},
                                         {"DOC_DATE", date},
                                         {"DS_SHIPMENT", shipment},
                                         {"DISTR_ID", distr},
                                         {"ANAME", "تعويض " + id},
                                         {"LNAME", "Comp " + id}});
        // The lines' add times follow their order, so that a document's lines sort alike on
        // every engine.
        int counter = 0;
        for (const auto& [item, qty] : lines)
            insert_row("DS_COMPENSATE_DETAIL_TBL",
                       {{"DS_COMPENSATE", id},
                        {"COUNTER", std::to_string(++counter)},
                        {"ADD_DATE", date},
                        {"ADD_TIME", "10:00:0" + std::to_string(counter)},
                        {"ITEM_ID", item},
                        {"QTY", qty},
                        {"BALANCE_QTY", "1"},
                        {"DS_SHIPMENT", shipment},
                        {"DISTR_ID", distr},
                        {"INV_ID", "S1"},
                        {"DOC_DATE", date}});
    }
};

}  // namespace qzv::test
