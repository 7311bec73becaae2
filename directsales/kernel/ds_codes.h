// The direct-selling module's stored codes as texts and SQL conditions, and its small code
// rules: shipment status texts and the tests and conditions over them, distributor tax kinds,
// the branch prefix of document and distributor ids, the mobile-number rule, the no-return mark
// of item codes, the gift type of an offer line, the parameter file's path and the recount of
// an item category's items.
//
// Status codes are texts and compare character by character ("10" sorts before "2"); every test
// below compares the stored code with such a text.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_basics.h"

namespace qzv {

// Shipment status texts ("0" none ... "705"); any other code has an empty text.
std::string Shipment_Status_Arabic_Text(std::string_view code);
std::string Shipment_Status_English_Text(std::string_view code);
// The codes that have a text, in their order.
std::vector<std::string> Shipment_Status_Codes();

// The code sorts before "2": a new shipment or one with its discount calculated.
bool Is_Shipment_Status_Open(std::string_view code);
// The same test, under the name the shipment form's buttons and grids use.
bool Is_Shipment_Status_Open_2(std::string_view code);
// The code sorts before "3".
bool Is_Shipment_Status_Before_Delivered(std::string_view code);
// The code is "6" or "704", or sorts before "3".
bool Is_Shipment_Status_Open_Or_Returned(std::string_view code);
// A preparation status (PREPARE_STATUS) that sorts before "30".
bool Is_Prepare_Status_Before_30(std::string_view code);

// SQL conditions over SHIPMENT_STATUS; `alias` is the table alias with its point ("A.") or
// empty.
std::string Shipment_Status_Open_Filter(std::string_view alias);
std::string Shipment_Status_Packable_Filter(std::string_view alias);
// Open, counted or returned, not void and not held.
std::string Shipment_Status_Changeable_Filter(std::string_view alias);
// The same text, for the credit-return invoice form and the weighing process.
std::string Shipment_Status_Changeable_Filter_2(std::string_view alias);
// Open or returned, not void and not held.
std::string Shipment_Status_Open_Changeable_Filter(std::string_view alias);

// Distributor tax kinds: "FREE", "MERCHANT", anything else (compared exactly) "Normal".
std::string Tax_Kind_Arabic_Text(std::string_view code);
std::string Tax_Kind_English_Text(std::string_view code);

// 20056 when DS_Branch_Prefix() is empty; 0 when the id begins with the prefix (compared
// exactly, case and blanks counting); 20057 otherwise.
int Check_Branch_Prefix(std::string_view id);
// "<column> Like "<prefix>%"" with DS_Branch_Prefix(); empty while the prefix is empty.
std::string Branch_Prefix_Like_Filter(std::string_view column);

// 0 when the trimmed text is empty or exactly eleven digits 0-9; else 20084.
int Check_Mobile_No(std::string_view text);

// '1' when the text holds an upper-case "R" anywhere.
T_Logic Has_No_Return_Mark(std::string_view text);
// Flag '1' on a text without "R": "R" appended; flag '0' on a text with one: its leading run
// of "R" taken away; otherwise the text unchanged.
std::string Set_No_Return_Mark(std::string_view text, T_Logic flag);

// The GIFT_TYPE of the invoice line carrying a BP offer's prize, by the offer's kind: 0..5 give
// 7, 8, 11, 12, 13, 14; any other kind 0.
int Offer_Gift_Type(int offer_kind);

// The session's working folder followed by "INI/DS_PARAMS.INI".
std::string DS_Params_Ini_Path(std::string_view session_id);

// ITEMS_COUNT of the category's DS_ITEM_CATEGORY_TBL row becomes the number of its items in
// ST_ITEM_TBL. Answers the statement's result.
int Update_Category_Items_Count(std::string_view session_id, std::string_view category_id);

}  // namespace qzv
