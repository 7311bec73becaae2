// The delivery review's rules: the shipments handed to a courier are scanned label by label (a
// shipment number, with package labels followed by the package's two-character code); a scan
// marks its shipment present and counts a package; the check before save lists the shipments
// not scanned and, when counting is asked for, the packages missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// A listed shipment of the review with what the scans found.
struct T_Review_Row {
    std::string Shipment;
    long double No_Of_Packing = 0;
    bool Exist = false;
    long double Packing_Count = 0;
    std::vector<std::string> Codes{};  // package codes scanned
};

struct T_Review_Scan {
    std::string Shipment;
    std::string Package;
};

// The scan the typed text makes once it has exactly its length: the shipment number's length,
// two more with package labels; none before and none for a longer text.
std::optional<T_Review_Scan> Review_Scan_Text(std::string_view text, std::size_t number_length,
                                              bool packing_barcode);

// Marks the scanned shipment present and counts the package: a package code not scanned yet
// with package labels, else one more package up to the shipment's count. 0 with the row's index
// in `row`; -1225 for a shipment not listed (nothing changes); -1116 for a package code scanned
// twice or a package beyond the count (the shipment stays marked).
int Mark_Review_Scan(std::vector<T_Review_Row>& rows, const T_Review_Scan& scan,
                     bool packing_barcode, int& row);

// The lines of the check before save, empty when the review may be saved: the heading and a rule,
// then per faulty row its line and a rule; a row not scanned, or with `count_review` one with
// packages missing.
std::vector<std::string> Review_Check_Lines(const std::vector<T_Review_Row>& rows,
                                            bool count_review);

}  // namespace qzv
