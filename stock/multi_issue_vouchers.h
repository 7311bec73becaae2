// The vouchers of a multi-invoice stock issue: the document has no table of its own; it is the
// set of sales issue vouchers ("SL_IS_SLO_O") whose TO_PRJ_ID holds its number, one voucher per
// invoice with that invoice's lines. Its deletion removes them and logs the document and every
// line under one code.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The document's header as every voucher takes it.
struct T_Multi_Issue_Doc {
    std::string Doc_Id;    // TO_PRJ_ID of the vouchers
    std::string Inv_Type;  // "CA" or "CR"
    std::string Distr_Id, Store_Id, Branch_Id, Shipment;
    std::string Date;  // the vouchers' date
    std::string ADescr{}, LDescr{};
};

// An item line of the document.
struct T_Multi_Issue_Line {
    std::string Inv_Id, Item_Id;
    long double Qty = 0;
    int Gift_Type = 0;
    long double Unit_Cost = 0;
    long double Item_Weight = 0;
    std::string Voucher_Id{};  // the voucher the line went into
};

// One voucher per invoice of `invoices`, in their order, with the lines of that invoice (an
// invoice without lines writes none): the document's header, NO_MODIFY '0', the lines' item,
// quantity, gift type and cost, and LABOR the weight of its own lines. Each line learns its
// voucher; the invoices' delivered quantities are computed again. 0 or the first error.
int Write_Multi_Issue_Vouchers(std::string_view session_id, const T_Multi_Issue_Doc& doc,
                               const std::vector<std::string>& invoices,
                               std::vector<T_Multi_Issue_Line>& lines);

// Deletes the lines' vouchers (nothing without one), then logs in DS_ISSUE_DEL_TBL, under one new
// code, the document (COUNTER "0000") and each line (its number as four digits), and computes the
// invoices' delivered quantities again. 0 or the first error.
int Delete_Multi_Issue_Vouchers(std::string_view session_id, const T_Multi_Issue_Doc& doc,
                                const std::vector<T_Multi_Issue_Line>& lines);

}  // namespace qzv
