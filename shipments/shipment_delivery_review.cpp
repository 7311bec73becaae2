// The delivery review's rules.
#include "shipments/shipment_delivery_review.h"

#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// Turns label text into a scan, marks it on the caller's shipment rows and lists the rows still
// faulty before a save. No progress is kept here: Exist, Packing_Count and Codes in each row carry
// it from one scan to the next, so the same rows must be passed to the marking and the check.
constexpr int Review_Not_Listed = -1225;
constexpr int Review_Invalid_Number = -1116;
constexpr std::size_t Review_Package_Code_Length = 2;

const std::string& Review_Rule() {
    static const std::string rule(35, '=');
    return rule;
}

}  // namespace

std::optional<T_Review_Scan> Review_Scan_Text(std::string_view text, std::size_t number_length,
                                              bool packing_barcode) {
    const std::size_t expected = number_length + (packing_barcode ? Review_Package_Code_Length : 0);
    // Length is the only test: with 8-character numbers and package labels 10 is expected, so 9
    // gives no scan.
    if (text.size() != expected) return std::nullopt;
    T_Review_Scan scan{std::string(text.substr(0, number_length)), ""};
    if (packing_barcode) scan.Package = std::string(text.substr(number_length));
    return scan;
}

int Mark_Review_Scan(std::vector<T_Review_Row>& rows, const T_Review_Scan& scan,
                     bool packing_barcode, int& row) {
    row = -1;
    const std::string shipment = Trim_Text(scan.Shipment);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (Trim_Text(rows[i].Shipment) == shipment) {
            row = static_cast<int>(i);
            break;
        }
    if (row < 0) return Review_Not_Listed;
    T_Review_Row& found = rows[static_cast<std::size_t>(row)];
    found.Exist = true;
    if (packing_barcode) {
        // With package labels the count follows the different codes seen; No_Of_Packing is not a
        // limit here.
        for (const std::string& code : found.Codes)
            if (code == scan.Package) return Review_Invalid_Number;
        found.Codes.push_back(scan.Package);
        found.Packing_Count += 1;
        return 0;
    }
    if (found.Packing_Count >= found.No_Of_Packing) return Review_Invalid_Number;
    found.Packing_Count += 1;
    return 0;
}

std::vector<std::string> Review_Check_Lines(const std::vector<T_Review_Row>& rows,
                                            bool count_review) {
    std::vector<std::string> lines;
    for (const T_Review_Row& row : rows) {
        // An unscanned row gets this line alone, not a shortage too. A scanned one with 3 of 5
        // packages reports 2 missing.
        if (!row.Exist)
            lines.push_back(std::string(5, ' ') + row.Shipment + "   غير موجودة");
        else if (count_review && row.Packing_Count < row.No_Of_Packing)
            lines.push_back(std::string(10, ' ') + row.Shipment + "  عدد الكراتين الناقصة =" +
                            Num_To_Text(row.No_Of_Packing - row.Packing_Count));
        else
            continue;
        lines.push_back(Review_Rule());
    }
    if (lines.empty()) return lines;
    // Added last, so a faultless review stays empty; one faulty row gives four lines.
    lines.insert(lines.begin(), {"   بوالص بها أخطاء    ", Review_Rule()});
    return lines;
}

}  // namespace qzv
