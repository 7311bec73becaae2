// The sales-by-object world on both engines: items of two groups (I14 of G1, I2 of G2) and a few
// documents of centres 1 and 40 that tell the three ways of figuring sales apart (a foreign
// rate with an invoice discount, a rate of 0 with a header total of 0, a return, a debit note,
// a void sale).
#pragma once

#include <string>

#include "directsales/kernel/ds_master_dicts.h"
#include "dictionary/dictionary_lists.h"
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

    // A document of the centre with one line; the header's net (NET_VAL and
    // INV_NET_AFTER_TAX), total, discount ratio and rate; the line's quantity, price, net
    // total, pack units, cost, free quantity and second quantity.
    struct T_Doc {
        const char* Type = "";
        const char* Id = "";
        const char* Centre = "";
        const char* Item = "";
        const char* Net = "0";
        const char* Total = "0";
        const char* Disc_Ratio = "0";
        const char* Rate = "1";
        const char* Qty = "0";
        const char* Price = "0";
        const char* Line_Net = "0";
        const char* Pack = "1";
        const char* Cost = "0";
        const char* Free = "0";
        const char* Qty2 = "0";
        const char* Void = "0";
    };

    void doc(const T_Doc& d) {
        inv_header(d.Type, d.Id, "D02", Day_1,
                   {{"SL_LOC_ID", d.Centre},
                    {"NET_VAL", d.Net},
                    {"INV_NET_AFTER_TAX", d.Net},
                    {"TOTAL_VAL", d.Total},
                    {"DISC_RATIO", d.Disc_Ratio},
                    {"CURR_RATE", d.Rate},
                    {"VOID", d.Void}});
        inv_line(d.Type, d.Id, "1", d.Item,
                 {{"QTY", d.Qty},
                  {"PRICE", d.Price},
                  {"NET_TOTAL", d.Line_Net},
                  {"PACK_UNITS", d.Pack},
                  {"COST", d.Cost},
                  {"FREE_QTY", d.Free},
                  {"QTY2", d.Qty2}});
    }

    // Of group G1, centre 1: A1 cash at rate 2 (2 × 50, net 90 of 100, discount 10%, cost 30,
    // one free, second quantity 4), C1 a cash return (10, cost 30), N1 a debit note (3 units),
    // V1 a void cash sale; centre 40: B1 credit at rate 0 with a header total of 0 (1 × 20 in
    // packs of 2, cost 5). Of group G2, centre 1: A2 cash (7).
    void sales_obj_world() {
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET IT_GRP_ID = 'G1' WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET IT_GRP_ID = 'G2' WHERE ITEM_ID = 'I2'");
        doc({.Type = "CA", .Id = "A1", .Centre = "1", .Item = "I14", .Net = "90", .Total = "100",
             .Disc_Ratio = "10", .Rate = "2", .Qty = "2", .Price = "50", .Line_Net = "100",
             .Cost = "30", .Free = "1", .Qty2 = "4"});
        doc({.Type = "CR", .Id = "B1", .Centre = "40", .Item = "I14", .Rate = "0", .Qty = "1",
             .Price = "20", .Line_Net = "20", .Pack = "2", .Cost = "5"});
        doc({.Type = "RC", .Id = "C1", .Centre = "1", .Item = "I14", .Net = "10", .Total = "10",
             .Qty = "1", .Price = "10", .Line_Net = "10", .Cost = "30"});
        doc({.Type = "DN", .Id = "N1", .Centre = "1", .Item = "I14", .Net = "3", .Total = "3",
             .Qty = "3", .Price = "1", .Line_Net = "3"});
        doc({.Type = "CA", .Id = "V1", .Centre = "1", .Item = "I14", .Net = "500", .Total = "500",
             .Qty = "5", .Price = "100", .Line_Net = "500", .Void = "1"});
        doc({.Type = "CA", .Id = "A2", .Centre = "1", .Item = "I2", .Net = "7", .Total = "7",
             .Qty = "1", .Price = "7", .Line_Net = "7"});
    }
};

}  // namespace qzv::test
