// The shipment codes as the lists show them.
#include "shipments/shipment_codes.h"

#include <array>

#include "core/text_basics.h"
#include "dictionary/code_services.h"

namespace qzv {

namespace {

// Holds the fixed status and preparation lists and turns a shipment's stored values into the code
// that is shown, the category letter or the refusing message. Both lists live in static storage,
// so the spans handed out stay valid for the whole run, and callers receive the entries in the
// order written here. Status 5 has no entry, because Shipment_Shown_Status derives it for display.
constexpr std::array<T_Shipment_Code_Text, 12> Status_List = {{
    {"0", "Normal", "بدون"},
    {"1", "Calc Discount", "تم حساب الخصم"},
    {"2", "Count the packages", "تم عد الطرود"},
    {"3", "Delievered", "تم التسليم"},
    {"4", "Paid", "تم السداد"},
    {"6", "Ret. Deleiver", "تم إرجاع البوليصة"},
    {"9", "Canceled", "تم إلغاء البوليصة"},
    {"701", "Branch Recieved", "تم تسليم الفرع"},
    {"702", "Branch Receiver", "تم تسليم سائق الفرع"},
    {"703", "Branch Paument", "تم السداد في الفرع"},
    {"704", "ret. Branch Receiver", "تم إرجاع إستلام سائق الفرع"},
    {"705", "Branch Receiver To H. O.", "تم تسليم سائق الفرع للمركز الرئيسي"},
}};

constexpr std::array<T_Shipment_Code_Text, 3> Prepare_List = {{
    {"10", "New", "جديدة"},
    {"20", "ready to review", "جاهز للمراجعة"},
    {"30", "ready to prepare", "جاهز للتحضير"},
}};

}  // namespace

std::span<const T_Shipment_Code_Text> Shipment_Status_List() { return Status_List; }

std::string Shipment_Shown_Status(std::string_view status, long double amount, long double paid) {
    const std::string code = Trim_Text(status);
    // Both sides are rounded first, so a difference below the local decimals does not count as
    // unpaid: 100 against 60 shows 5, 100 against 100 stays 4.
    if (code == "4" && Round_Local_Amount(amount) > Round_Local_Amount(paid))
        return std::string(Shipment_Status_Partly_Paid);
    return code;
}

std::span<const T_Shipment_Code_Text> Shipment_Prepare_List() { return Prepare_List; }

std::string Shipment_Category(std::string_view type_id_level) {
    return Upper_Text(Trim_Text(type_id_level));
}

int Shipment_Status_Message(int status) {
    switch (status) {
        case 1:
            return 20039;
        case 2:
            return 20038;
        case 3:
            return 20037;
        case 4:
            return 20036;
        // Statuses 6, 9 and 701 to 705 land here too, so 0 means no message, not an open shipment.
        default:
            return 0;
    }
}

}  // namespace qzv
