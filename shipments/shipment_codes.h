// The shipment's codes as the shipment lists show them: the twelve statuses in their list order
// with both texts, the partly-paid status shown (never stored) for a paid shipment not paid in
// full, the preparation codes, the shipment category letter of a shipment type, and the message
// that refuses a document for a shipment in a given status.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace qzv {

struct T_Shipment_Code_Text {
    std::string_view Code, LText, AText;
};

// The twelve statuses in list order ("0" ... "705"), as the status combo boxes, grid columns and
// list boxes show them.
std::span<const T_Shipment_Code_Text> Shipment_Status_List();

// Shown, never stored: a status "4" shipment whose amount is above its paid amount.
inline constexpr std::string_view Shipment_Status_Partly_Paid = "5";
inline constexpr T_Shipment_Code_Text Shipment_Partly_Paid_Text{"5", "Partaily Paid",
                                                                "مسددة جزئيا"};
// The status a list shows: "5" for a status "4" whose amount (rounded to the local amount's
// decimals) is above the paid amount, else the stored code.
std::string Shipment_Shown_Status(std::string_view status, long double amount, long double paid);

// The preparation codes "10" new, "20" ready to review, "30" ready to prepare.
std::span<const T_Shipment_Code_Text> Shipment_Prepare_List();

// Shipment categories: the upper-cased ID_LEVEL of the shipment's type.
inline constexpr std::string_view Ship_Category_Sales_Order = "O";
inline constexpr std::string_view Ship_Category_Supplement = "E";
inline constexpr std::string_view Ship_Category_Stock_Issue = "I";
inline constexpr std::string_view Ship_Category_Catalogues = "C";
inline constexpr std::string_view Ship_Category_Fixed_Invoices = "F";
std::string Shipment_Category(std::string_view type_id_level);

// The message refusing a document for a shipment of the status: 1 gives 20039 (reviewed), 2
// 20038 (counted), 3 20037 (delivered), 4 20036 (paid); any other status 0.
int Shipment_Status_Message(int status);

}  // namespace qzv
