// The order stamp of a sales order: the stamp of its batch of orders, "-", the number of orders
// in the batch, "/" and the order's place in the batch ("ABC-12/3").
#pragma once

#include <string>
#include <string_view>

namespace qzv {

struct t_ds_order_stamp_rec {
    int max_order = 0;        // orders in the batch
    int order = 0;            // this order's place
    std::string order_stamp;  // the batch's stamp
    std::string full_stamp;   // the whole text
    int error = -1;
    // Both numbers 0, both texts empty, error -1.
    void init();
};

// Parses the text into the record (cleared first): exactly one "/", and before it exactly one
// "-". 0 with error 0; any other shape -1, the record left cleared with error -1.
int Parse_Order_Stamp(std::string_view text, t_ds_order_stamp_rec& rec);

}  // namespace qzv
