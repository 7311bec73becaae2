// What a shipment's print run prints, and which shipments a batch prints. One print run prints
// the shipment's two layouts, each credit invoice once, each plain sales issue voucher once, each
// multi-invoice issue document once (whatever number of its vouchers the shipment holds), each
// return once and the shipment's item list, in that order. A batch lists the prepared shipments
// of a status not yet printed, by period, amount range, company and zones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Data_Table;

// A stock voucher of the shipment and the multi-invoice issue document it belongs to (empty for
// a plain sales issue).
struct T_Ship_Print_Voucher {
    std::string Vou_Id;
    std::string Multi_Issue_Id;
};

// The documents a shipment carries, in the order of its grids (blank ids are passed over).
struct T_Ship_Print_Docs {
    std::vector<std::string> Invoices;
    std::vector<T_Ship_Print_Voucher> Vouchers;
    std::vector<std::string> Returns;
};

enum class T_Ship_Print_Kind {
    Shipment_Layout,  // the shipment form itself by the layout named
    Credit_Invoice,   // the invoice by "CR_STK_INV"
    Sales_Issue,      // the voucher by the sales issue form's own layout
    Multi_Issue,      // the document by the multi-invoice issue form's own layout
    Credit_Return,    // the return by "RET_CR_STK_INV"
};

struct T_Ship_Print_Step {
    T_Ship_Print_Kind Kind;
    // The layout of a shipment step, else the document's number.
    std::string Id;
    bool operator==(const T_Ship_Print_Step&) const = default;
};

// The layouts of the shipment print form and of the documents it prints.
inline constexpr const char* Ship_Print_Short_Layout = "DS_SHIPMENT_SHORT";
inline constexpr const char* Ship_Print_Form_Layout = "T_DS_SHIPMENT_PRINT";
inline constexpr const char* Ship_Print_Items_Layout = "DS_SHIPMENT_ITEMS";
inline constexpr const char* Ship_Print_Invoice_Layout = "CR_STK_INV";
inline constexpr const char* Ship_Print_Return_Layout = "RET_CR_STK_INV";

// The steps of one print run over the documents.
std::vector<T_Ship_Print_Step> Shipment_Print_Steps(const T_Ship_Print_Docs& docs);

// The batch's criteria: amounts of 0 or less and an empty company set no limit; no zone lists
// every zone.
struct T_Ship_Batch_Criteria {
    std::string Status{};
    std::string From_Date{}, To_Date{};
    long double From_Amount = 0, To_Amount = 0;
    std::string Company{};
    std::vector<std::string> Zones{};
};

// The shipments of the criteria whose preparation is done ("30"), neither printed, void nor
// held, in shipment order: DS_SHIPMENT, DOC_DATE, DLV_DATE, DISTR_ID, SHIPMENT_AMOUNT,
// ADDRESS_NOTES and SHIPMENT_STATUS; every value bound. The read's code (no row: 0).
int Read_Batch_Shipments(std::string_view session_id, const T_Ship_Batch_Criteria& criteria,
                         O_Data_Table& table);

// Whether the shipment carries a print mark (a DS_SHIPMENT_PRINT row of the dictionary values).
bool Shipment_Has_Print_Mark(std::string_view session_id, std::string_view shipment_id);

}  // namespace qzv
