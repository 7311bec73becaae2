// The catalogue's index and the registration of its declared pairs.
#include "reports/catalogue/desktop/catalogue_forms.h"

#include <memory>
#include <string>

#include "platform/gui/class_registry.h"
#include "reports/catalogue/desktop/bakery_trans_hooks.h"
#include "reports/catalogue/desktop/coded_reports_hooks.h"
#include "reports/catalogue/desktop/compensations_hooks.h"
#include "reports/catalogue/desktop/daily_sales_hooks.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/deleted_issues_hooks.h"
#include "reports/catalogue/desktop/distr_bonus_hooks.h"
#include "reports/catalogue/desktop/distr_money_hooks.h"
#include "reports/catalogue/desktop/ds_item_trans_hooks.h"
#include "reports/catalogue/desktop/inv_tax_hooks.h"
#include "reports/catalogue/desktop/item_delivery_hooks.h"
#include "reports/catalogue/desktop/item_tax_hooks.h"
#include "reports/catalogue/desktop/items_sales_summary_hooks.h"
#include "reports/catalogue/desktop/month_close_hooks.h"
#include "reports/catalogue/desktop/other_branch_hooks.h"
#include "reports/catalogue/desktop/sales_enquiry_base_hooks.h"
#include "reports/catalogue/desktop/sales_level_trans_hooks.h"
#include "reports/catalogue/desktop/sales_obj_analysis_hooks.h"
#include "reports/catalogue/desktop/sales_obj_balances_hooks.h"
#include "reports/catalogue/desktop/sales_obj_sales_hooks.h"
#include "reports/catalogue/desktop/sales_orders_hooks.h"
#include "reports/catalogue/desktop/sales_summary_hooks.h"
#include "reports/catalogue/desktop/sales_transactions_hooks.h"
#include "reports/catalogue/desktop/sales_voucher_base_hooks.h"
#include "reports/catalogue/desktop/sales_voucher_list_hooks.h"
#include "reports/catalogue/desktop/sales_voucher_print_hooks.h"
#include "reports/catalogue/desktop/shipment_enquiry_hooks.h"
#include "reports/catalogue/desktop/shipment_pay_enquiries_hooks.h"
#include "reports/catalogue/desktop/shipment_places_hooks.h"
#include "reports/catalogue/desktop/shipment_print_hooks.h"
#include "reports/catalogue/desktop/shipment_summary_hooks.h"
#include "reports/catalogue/desktop/shipment_trans_hooks.h"
#include "reports/catalogue/desktop/user_sales_summaries_hooks.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

namespace {

// Keeps the index of query and report form ids, and makes the declared forms available by class
// name. The index is a fixed table handed out as a view; registration does not read it but walks
// Pair_Declarations, so a pair added to one is not thereby added to the other.
// Register_Catalogue_Forms first registers the hooks, then passes each declaration to
// Register_Declared_Pair, which enters a factory for the query form and, unless the declaration is
// a base, another for the report form. Both factories share one kept copy of the declaration.
constexpr T_Catalogue_Pair catalogue_pairs[] = {
    {"Q_DS_ITEM_TRANS", "R_DS_ITEM_TRANS"},
    {"Q_SL_VOU_LIST", "R_INV_LIST"},
    {"Q_SL_VOU_PRINT", "R_INV_PRINT"},
    {"Q_SA_TRANS", "R_SA_TRANS"},
    {"Q_SALES_TRANS", "R_SL_TRANS"},
    {"Q_SL_ITEMS_TRANS", "R_ITEM_SL_TRANS"},
    {"Q_SALES_ITEMS_SUM", "R_ITEM_SL_SUM"},
    {"Q_SALES_SUMMARY", "R_SL_SUM"},
    {"Q_YEAR_SALES_SUMMARY", "R_YEAR_SL_SUM"},
    {"Q_SA_OBJ_SALES", "R_SA_OBJ_SALES"},
    {"Q_SA_OBJ_BALANCE", "R_SA_OBJ_BALANCE"},
    {"Q_SA_OBJ_PROFIT", "R_SA_OBJ_PROFIT"},
    {"Q_SA_OBJ_ANALYSIS", "R_SA_OBJ_ANALYSIS"},
    {"Q_DS_BAKERY_TRANS", "R_DS_BAKERY_TRANS"},
    {"Q_DS_Money_sets_summary", "R_DS_Money_sets_summary"},
    {"Q_DS_DISTR_ACTIVITY", "R_DS_DISTR_ACTIVITY"},
    {"ITEM_GRP_SALES_SUMMARY", "R_ITEMS_GRP_SALES_SUM"},
    {"Q_DS_SHIPMENT_PLACE_DATA", "R_DS_SHIPMENT_PLACE_DATA"},
    {"Q_DS_SALES_ORDER_TRANS", "R_DS_SALES_ORDER_TRANS"},
    {"Q_DS_SALES_ORDER_ITEMS_SUMMARY", "R_DS_SALES_ORDER_ITEMS_SUMMARY"},
    {"Q_DS_SHIPMENT_RECEIVER_DLV", "R_DS_SHIPMENT_RECEIVER_DLV"},
    {"Q_DS_SHIPMENT_RECEIVE_SUMMARY", "R_DS_SHIPMENT_RECEIVE_SUMMARY"},
    {"Q_DS_SHIPMENT_PRINT", "R_DS_SHIPMENT_PRINT"},
    {"Q_DS_SHIPMENT_TRANS", "R_DS_SHIPMENT_TRANS"},
    {"Q_DS_SHIPMENT_SUMMARY", "R_DS_SHIPMENT_SUMMARY"},
    {"Q_DS_Shipment_Pay_Trans", "R_DS_Shipment_Pay_Trans"},
    {"Q_DS_SHIPMENT_RET_INV", "R_DS_SHIPMENT_RET_INV"},
    {"Q_DS_SHIPMENT_DEDUCT", "R_DS_SHIPMENT_DEDUCT"},
    {"Q_DS_DAILY_SALES", "R_DS_DAILY_SALES"},
    {"Q_DS_SHIPMENT_DAILY_SALES", "R_DS_SHIPMENT_DAILY_SALES"},
    {"Q_DS_INV_WITH_NO_SHIPMENT", "R_DS_INV_WITH_NO_SHIPMENT"},
    {"Q_DS_ST_ISSUE_SHIPMENT", "R_DS_ST_ISSUE_SHIPMENT"},
    {"Q_DS_SHIPMENT_COMP_ITEMS", "R_DS_SHIPMENT_COMP_ITEMS"},
    {"Q_DS_SHIPMENT_COMP_RSV_ITEMS", "R_DS_SHIPMENT_COMP_RSV_ITEMS"},
    {"Q_DS_SHIPMENT_COMP_DLV_ITEMS", "R_DS_SHIPMENT_COMP_DLV_ITEMS"},
    {"Q_DS_SHIPMENT_DISTR_DLV", "R_DS_SHIPMENT_DISTR_DLV"},
    {"Q_DS_NON_INV_SHIPMENTS", "R_DS_NON_INV_SHIPMENTS"},
    {"Q_DS_SHIPMENT_RCV_TRANS", "R_DS_SHIPMENT_RCV_TRANS"},
    {"Q_DS_SHIPMENT_ZONE_SHIPMENTS", "R_DS_SHIPMENT_ZONE_SHIPMENTS"},
    {"Q_DS_ZONE_SUMMARY", "R_DS_ZONE_SUMMARY"},
    {"Q_DS_CHANGE_REQUEST", "R_DS_CHANGE_REQUEST"},
    {"Q_DS_SHIPMENT_ITEMS_REVIEW", "R_DS_SHIPMENT_ITEMS_REVIEW"},
    {"Q_DS_INV_NOT_IN_SHIPMENT_MONTH", "R_DS_INV_NOT_IN_SHIPMENT_MONTH"},
    {"Q_DS_SHIPMENT_VOID", "R_DS_SHIPMENT_VOID"},
    {"Q_DS_SHIPMENT_WEIGHT", "R_DS_SHIPMENT_WEIGHT"},
    {"Q_DS_DISTR_DEDUCTION", "R_DS_DISTR_DEDUCTION"},
    {"Q_DS_DISTR_PAID_TRANS", "R_DS_DISTR_PAID_TRANS"},
    {"Q_DS_DISTR_NON_PAID", "R_DS_DISTR_NON_PAID"},
    {"Q_DS_PAYMENT_ORDER_TRANS", "R_DS_PAYMENT_ORDER_TRANS"},
    {"Q_DS_SHIPMENT_MONEY", "R_DS_SHIPMENT_MONEY"},
    {"Q_DS_Shipment_Payment", "R_DS_Shipment_Payment"},
    {"Q_DS_SHIPMENT_BR_PAYMENT", "R_DS_SHIPMENT_BR_PAYMENT"},
    {"Q_DS_COMPENSATE_TRANS", "R_DS_COMPENSATE_TRANS"},
    {"Q_DS_COMPENSATE_SUMMARY", "R_DS_COMPENSATE_SUMMARY"},
    {"Q_DS_INV_TAX_TRANS", "R_DS_INV_TAX_TRANS"},
    {"Q_DS_INV_TAX_SUMMARY", "R_DS_INV_TAX_SUMMARY"},
    {"Q_DS_DISTR_BONUS", "R_DS_DISTR_BONUS"},
    {"Q_DS_USER_SUMMARY", "R_DS_USER_SUMMARY"},
    {"Q_DS_SALES_SUMMARY", "R_DS_SALES_SUMMARY"},
    {"Q_DS_DAILY_SALES_SUMMARY", "R_DS_DAILY_SALES_SUMMARY"},
    {"Q_DS_NON_DLV_ITEMS", "R_DS_NON_DLV_ITEMS"},
    {"Q_DS_DLV_ITEMS", "R_DS_DLV_ITEMS"},
    {"Q_DS_SHIPMENT_LIST", "R_DS_SHIPMENT_LIST"},
    {"Q_DS_MULTI_DLV_SHIPMENT", "R_DS_MULTI_DLV_SHIPMENT"},
    {"Q_DS_ITEMS_Tax_trans", "R_DS_ITEMS_Tax_trans"},
    {"Q_DS_DEL_SALES_ISSUE", "R_DS_DEL_SALES_ISSUE"},
    {"Q_DS_INV_TAX_PRINT", "R_DS_INV_TAX_PRINT"},
    {"Q_DS_RET_PREV_MONTH", "R_DS_RET_PREV_MONTH"},
    {"Q_DS_Shipment_payment_prev_month", "R_DS_Shipment_payment_prev_month"},
    {"Q_DS_RCV_OTHER_BRANCH", "R_DS_RCV_OTHER_BRANCH"},
    {"Q_DS_ISSUE_OTHER_BRANCH", "R_DS_ISSUE_OTHER_BRANCH"},
};

}  // namespace

// A view over the constant table, without a copy. The table has static storage, so the span stays
// valid as long as the program runs, and its order is that of the table.
std::span<const T_Catalogue_Pair> Catalogue_Pairs() { return catalogue_pairs; }

// Turns one declaration into registered form classes. The names are built by putting "T" before
// the ids: a Query.Id of Q_DS_DAILY_SALES gives TQ_DS_DAILY_SALES, and a ROForm_Id of
// R_DS_DAILY_SALES gives TR_DS_DAILY_SALES. The ids in a declaration must therefore be written
// without that leading T.
void Register_Declared_Pair(const T_Pair_Declaration& pair) {
    // The factories can run long after this call, when pair may be gone, so the declaration is
    // copied to the heap and held by shared_ptr. Each lambda captures the pointer, which keeps the
    // copy alive as long as a factory remains. It is const because the forms built from it read
    // one common object.
    const auto kept = std::make_shared<const T_Pair_Declaration>(pair);
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    // Registering builds no form. The lambda runs when a form of this name is asked for, and each
    // run makes a new TQ_Declared_Pair from the kept declaration, under the owner given at that
    // time.
    registry.Register("T" + kept->Query.Id, [kept](plat::Component* owner) -> plat::Component* {
        return plat::Make<TQ_Declared_Pair>(owner, kept);
    });
    // A base form runs no report of its own.
    if (kept->Query.Is_Base) return;
    // Reached by declarations that are not a base, so these must fill ROForm_Id; an empty one
    // would be entered under the bare name "T". For a base the field is not read here.
    registry.Register("T" + kept->Query.ROForm_Id,
                      [kept](plat::Component* owner) -> plat::Component* {
                          // The report form gets the same declaration object as the query form, so
                          // the two cannot differ in what the pair declares.
                          return plat::Make<TR_Declared_Pair>(owner, kept);
                      });
}

// Must run before a declared form is created by its class name. Hooks are entered apart from the
// declarations, by query id, as Register_Bakery_Trans_Hooks does with Q_DS_BAKERY_TRANS. A new
// hooks class therefore needs its own call here; adding a declaration alone registers the forms
// but not the code that goes with them.
void Register_Catalogue_Forms() {
    Register_Daily_Sales_Hooks();
    Register_Sales_Voucher_Base_Hooks();
    Register_Sales_Vou_List_Hooks();
    Register_Sales_Vou_Print_Hooks();
    Register_Sales_Enquiry_Base_Hooks();
    Register_Shipment_Places_Hooks();
    Register_Shipment_Print_Hooks();
    Register_Coded_Reports_Hooks();
    Register_Sales_Orders_Hooks();
    Register_Sales_Obj_Sales_Hooks();
    Register_Sales_Obj_Balances_Hooks();
    Register_Sales_Obj_Analysis_Hooks();
    Register_Ds_Item_Trans_Hooks();
    Register_Items_Sales_Summary_Hooks();
    Register_Compensations_Hooks();
    Register_Sales_Trans_Hooks();
    Register_Sl_Trans_Hooks();
    Register_Shipment_Trans_Hooks();
    Register_Shipment_Enquiry_Hooks();
    Register_Shipment_Summary_Hooks();
    Register_Bakery_Trans_Hooks();
    Register_Sales_Summary_Hooks();
    Register_Month_Close_Hooks();
    Register_Distr_Money_Hooks();
    Register_Item_Delivery_Hooks();
    Register_Item_Tax_Hooks();
    Register_Deleted_Issues_Hooks();
    Register_Other_Branch_Hooks();
    Register_Inv_Tax_Hooks();
    Register_User_Sales_Summaries_Hooks();
    Register_Shipment_Pay_Enquiries_Hooks();
    Register_Distr_Bonus_Hooks();
    // Comes last, so that the hooks are in place before a class that may need them can be created.
    // Each declaration is passed by reference and Register_Declared_Pair takes its own copy, so
    // the forms do not depend on the list after the loop.
    for (const T_Pair_Declaration& pair : Pair_Declarations()) Register_Declared_Pair(pair);
}

}  // namespace qzv
