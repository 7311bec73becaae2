// The items review of a shipment: the reviewer scans each unit's barcode (or one with a count)
// against the net quantities the shipment must hold; a complete review raises the shipment's
// review count (SENT, up to 9) with a "DS_SHIP_ITEM_REV" document; a review with gaps lists the
// missing items, whose quantities a compensation takes from the shipment's documents.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

constexpr int Review_Max_Count = 9;

// One item the shipment must hold and what the review counted of it.
struct T_Review_Item {
    std::string Item_Id, AName, LName, Bar_Code;
    long double Qty = 0;
    long double Counted = 0;
    bool Exist = false;
};

// One net item row read for the shipment, with its type ("0" a stock item).
struct T_Review_Net_Item {
    std::string Item_Id, AName, LName, Bar_Code, Item_Type;
    long double Qty = 0;
};

// The review's items: stock items only, one row per item code (trimmed), the shipping bag item
// left out.
std::vector<T_Review_Item> Review_Items(const std::vector<T_Review_Net_Item>& net,
                                        std::string_view bag_item);

// A scan of `count` units: -1225 for an unknown barcode; the item is marked found, then -1116
// when the count would pass its quantity (nothing counted); else 0, counted. `row` is the item's
// index, -1 when unknown.
int Scan_Review_Barcode(std::vector<T_Review_Item>& items, std::string_view barcode,
                        long double count, int& row);

// An item the review found short: units missing of a scanned item (balance above 0), or minus
// the whole quantity of one never scanned.
struct T_Missing_Item {
    std::string Item_Id, AName;
    long double Balance = 0;
};
std::vector<T_Missing_Item> Missing_Review_Items(const std::vector<T_Review_Item>& items);
// The note of a missing item in the missing-items list.
std::string Missing_Item_Note(const T_Missing_Item& item);

// A document line of the shipment holding the item: kind "INV" (an invoice, its kind and
// number) or "ST" (a stock voucher, its transaction type and number), and its quantity.
struct T_Review_Source {
    std::string Kind, Doc_Type, Doc_No;
    long double Qty = 0;
};
struct T_Review_Allocation {
    std::string Doc_Type, Doc_No;
    long double Qty = 0;
    long double Inv_Qty = 0;  // the quantity again for an invoice, else 0
};
// The shipment's documents holding the item: its non-void invoices of any kind with the summed
// ST_QTY of the item's lines, then its stock vouchers with the summed QTY. The read's code.
int Read_Review_Sources(std::string_view session_id, std::string_view shipment,
                        std::string_view item_id, std::vector<T_Review_Source>& sources);
// The missing quantity taken from the sources, invoices before stock vouchers, then by document
// kind, then the higher number first, each as far as its quantity reaches.
std::vector<T_Review_Allocation> Allocate_Missing_Qty(std::vector<T_Review_Source> sources,
                                                      long double missing);

// The review reloaded after a compensation: the items counted before get their counts and found
// marks back, as far as the new quantities hold them.
void Restore_Review_Counts(std::vector<T_Review_Item>& reloaded,
                           const std::vector<T_Review_Item>& before);

// Records a complete review of the shipment whose count was `review_count`: nothing at 9 or
// more (0); else the count raised by one, then a "DS_SHIP_ITEM_REV" document. 0 or the first
// failure's code.
int Record_Items_Review(std::string_view session_id, std::string_view shipment, int review_count);

}  // namespace qzv
