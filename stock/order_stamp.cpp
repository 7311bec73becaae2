// The order stamp parser.
#include "stock/order_stamp.h"

#include <algorithm>

#include "core/numbers.h"

namespace qzv {

// Splits a stamp at its single slash and dash into the batch's text and two numbers, filling the
// record only once the shape is accepted.
void t_ds_order_stamp_rec::init() { *this = t_ds_order_stamp_rec{}; }

int Parse_Order_Stamp(std::string_view text, t_ds_order_stamp_rec& rec) {
    // The text must not view the record's own strings: they are emptied here, before it is read.
    rec.init();
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos || std::count(text.begin(), text.end(), '/') != 1)
        return -1;
    // Dashes after the slash are not counted.
    const std::string_view batch = text.substr(0, slash);
    const std::size_t dash = batch.find('-');
    if (dash == std::string_view::npos || std::count(batch.begin(), batch.end(), '-') != 1)
        return -1;
    rec.full_stamp = std::string(text);
    rec.order_stamp = std::string(batch.substr(0, dash));
    rec.max_order = Trunc_To_Int(Text_To_Num(batch.substr(dash + 1)));
    rec.order = Trunc_To_Int(Text_To_Num(text.substr(slash + 1)));
    rec.error = 0;
    return 0;
}

}  // namespace qzv
