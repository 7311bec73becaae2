// Giving open shipments new numbers: the new number replaces the old one on the shipment and on
// every row that names it (bonus payments and deductions, invoices and returns, stock documents,
// return links, transaction document lines, payment rows, exchanges, compensations, a
// distributor's registration, the print marks and the preparation row).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The shipment is void.
constexpr int DS_Msg_Shipment_Void = 20045;

// A present number: -1225 without a shipment; 20037 unless its status read as a whole number is
// below 2; 20045 when it is void; else 0.
int Check_Renumber_Shipment(std::string_view session_id, std::string_view shipment_id);
// A new number: -1113 when a shipment has it; Check_Branch_Prefix's refusal (20056, 20057);
// else 0.
int Check_New_Shipment_Number(std::string_view session_id, std::string_view new_id);

struct T_Renumber_Row {
    std::string Old_Id, New_Id;
};
// Renumbers the rows with a new number, in order, in one session transaction: each present and
// new number checked again (the shipment locked), then every table's rows moved. The first
// failure is answered and everything rolled back.
int Renumber_Shipments(std::string_view session_id, const std::vector<T_Renumber_Row>& rows);

// The reference change: a shipment that exists and is not void (VOID below "1"): 0, -1225
// without a row, -1108 for a void one.
int Check_Ref_No_Shipment(std::string_view session_id, std::string_view shipment_id);
struct T_Ref_No_Row {
    std::string Shipment_Id, Ref_No;
};
// Each row's REF_NO written on its shipment (audit columns added), in one session transaction;
// rows without a shipment are skipped. The first failure (-1176 for a shipment without a row) is
// answered and everything rolled back.
int Set_Shipment_Ref_Nos(std::string_view session_id, const std::vector<T_Ref_No_Row>& rows);

}  // namespace qzv
