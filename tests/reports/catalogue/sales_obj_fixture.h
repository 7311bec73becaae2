// The sales-by-object world on both engines: items of two groups (I14 of G1, I2 of G2) and a few
// documents of centres 1 and 40 that tell the three ways of figuring sales apart (a foreign
// rate with an invoice discount, a rate of 0 with a header total of 0, a return, a debit note,
// a void sale).
#pragma once

#include <string>

#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv::test {

class Sales_Obj_Test : public Catalogue_Test {
protected:
    // The sales dictionaries (sales locations, items, stores) are known.
    void SetUp() override {
        Catalogue_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    }
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        DS_Master_Dicts_End();
        Catalogue_Test::TearDown();
    }

    // Of group G1, centre 1: A1 cash at rate 2 (2 × 50, net 90 of 100, discount 10%, cost 30,
    // one free, second quantity 4), C1 a cash return (10, cost 30), N1 a debit note (3 units),
    // V1 a void cash sale; centre 40: B1 credit at rate 0 with a header total of 0 (1 × 20 in
    // packs of 2, cost 5). Of group G2, centre 1: A2 cash (7). One line each; the header's net
    // is both NET_VAL and INV_NET_AFTER_TAX.
    void sales_obj_world() {
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET IT_GRP_ID = 'G1' WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET IT_GRP_ID = 'G2' WHERE ITEM_ID = 'I2'");
        // type, id, centre, item, header net, total, discount ratio, rate, void; line quantity,
        // price, net total, pack units, cost, free quantity, second quantity.
        constexpr const char* docs[][16] = {
            {"CA", "A1", "1", "I14", "90", "100", "10", "2", "0", "2", "50", "100", "1", "30", "1",
             "4"},
            {"CR", "B1", "40", "I14", "0", "0", "0", "0", "0", "1", "20", "20", "2", "5", "0", "0"},
            {"RC", "C1", "1", "I14", "10", "10", "0", "1", "0", "1", "10", "10", "1", "30", "0",
             "0"},
            {"DN", "N1", "1", "I14", "3", "3", "0", "1", "0", "3", "1", "3", "1", "0", "0", "0"},
            {"CA", "V1", "1", "I14", "500", "500", "0", "1", "1", "5", "100", "500", "1", "0", "0",
             "0"},
            {"CA", "A2", "1", "I2", "7", "7", "0", "1", "0", "1", "7", "7", "1", "0", "0", "0"},
        };
        for (const auto& d : docs) {
            inv_header(d[0], d[1], "D02", Day_1,
                       {{"SL_LOC_ID", d[2]},
                        {"NET_VAL", d[4]},
                        {"INV_NET_AFTER_TAX", d[4]},
                        {"TOTAL_VAL", d[5]},
                        {"DISC_RATIO", d[6]},
                        {"CURR_RATE", d[7]},
                        {"VOID", d[8]}});
            inv_line(d[0], d[1], "1", d[3],
                     {{"QTY", d[9]},
                      {"PRICE", d[10]},
                      {"NET_TOTAL", d[11]},
                      {"PACK_UNITS", d[12]},
                      {"COST", d[13]},
                      {"FREE_QTY", d[14]},
                      {"QTY2", d[15]}});
        }
    }
};

}  // namespace qzv::test
