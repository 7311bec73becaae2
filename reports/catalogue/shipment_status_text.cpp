// The shipment status words of the shipment enquiries.
#include "reports/catalogue/shipment_status_text.h"

#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

// Maps the trimmed status code to a word, comparing amounts only for status 4.
std::string Shipment_Status_Text(T_Language side, std::string_view status, long double amount,
                                 long double paid_amount) {
    const std::string code = Trim_Text(status);
    const bool arabic = side == ARABIC;
    if (code == "0" || code == "1" || code == "2") return arabic ? "غير مسلمة" : "Not Deleived";
    if (code == "3") return arabic ? "تم التسليم" : "Deleived";
    if (code == "4") {
        // Rounding both sides keeps tiny remainders from counting as debt: 100.0004 against 100 is
        // paid.
        if (Round_Num(3, amount) > Round_Num(3, paid_amount))
            return arabic ? "مسددة جزئيا" : "Partaily Paid";
        return arabic ? "مسددة" : "Paid";
    }
    // The status goes back as it came, untrimmed.
    return std::string(status);
}

}  // namespace qzv
