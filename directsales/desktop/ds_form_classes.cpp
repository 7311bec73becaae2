// The direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <vector>

#include "directsales/desktop/alt_item_gift_form.h"
#include "directsales/desktop/bonus_adjust_forms.h"
#include "directsales/desktop/cashier_dlv_form.h"
#include "directsales/desktop/chique_title_forms.h"
#include "directsales/desktop/db_op_forms.h"
#include "directsales/desktop/distr_bonuses_form.h"
#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/distr_extra_process_forms.h"
#include "directsales/desktop/distr_form.h"
#include "directsales/desktop/distr_tree_form.h"
#include "directsales/desktop/distr_update_forms.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/ds_search_forms.h"
#include "directsales/desktop/ds_shift_forms.h"
#include "directsales/desktop/ds_ship_params_form.h"
#include "directsales/desktop/ds_sys_params_form.h"
#include "directsales/desktop/ds_user_params_forms.h"
#include "directsales/desktop/icode_correction_form.h"
#include "directsales/desktop/item_master_form.h"
#include "directsales/desktop/item_offer_change_form.h"
#include "directsales/desktop/item_sets_form.h"
#include "directsales/desktop/item_sheet_load_forms.h"
#include "directsales/desktop/item_tax_form.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/desktop/new_distr_del_form.h"
#include "directsales/desktop/payout_code_form.h"
#include "directsales/desktop/range_schedule_forms.h"
#include "directsales/desktop/ship_place_zone_form.h"
#include "directsales/desktop/sponsor_request_forms.h"
#include "directsales/desktop/store_item_max_form.h"
#include "directsales/desktop/tree_maintenance_forms.h"
#include "invoices/desktop/ca_inv_form.h"
#include "invoices/desktop/cash_inv_multi_form.h"
#include "invoices/desktop/change_inv_form.h"
#include "invoices/desktop/change_inv_gift_form.h"
#include "invoices/desktop/compensate_form.h"
#include "invoices/desktop/inv_distr_change_form.h"
#include "invoices/desktop/inv_info_form.h"
#include "invoices/desktop/inv_leaf_forms.h"
#include "invoices/desktop/inv_program_removal_form.h"
#include "invoices/desktop/program_inv_form.h"
#include "invoices/desktop/remove_orders_form.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "shell/desktop/form_classes.h"
#include "shipments/desktop/cash_ship_form.h"
#include "shipments/desktop/delivery_review_form.h"
#include "shipments/desktop/items_review_forms.h"
#include "shipments/desktop/selected_codes_dialog.h"
#include "shipments/desktop/shipment_doc_moves_form.h"
#include "shipments/desktop/shipment_form.h"
#include "shipments/desktop/shipment_info_form.h"
#include "shipments/desktop/shipment_packing_form.h"
#include "shipments/desktop/shipment_payment_form.h"
#include "shipments/desktop/shipment_place_form.h"
#include "shipments/desktop/shipment_prices_form.h"
#include "shipments/desktop/shipment_print_form.h"
#include "shipments/desktop/shipment_print_multi_form.h"
#include "shipments/desktop/shipment_renumber_form.h"
#include "shipments/desktop/shipment_search_form.h"
#include "shipments/desktop/shipment_voiding_form.h"
#include "shipments/desktop/shipment_weight_form.h"
#include "shipments/desktop/status_doc_form.h"
#include "shipments/desktop/status_doc_search_forms.h"
#include "stock/desktop/branch_inv_forms.h"
#include "stock/desktop/branch_issue_form.h"
#include "stock/desktop/branch_receipt_form.h"
#include "stock/desktop/distr_offer_form.h"
#include "stock/desktop/distr_receipt_form.h"
#include "stock/desktop/form_printers_form.h"
#include "stock/desktop/old_items_issue_form.h"
#include "stock/desktop/remove_invoices_form.h"
#include "stock/desktop/sales_issue_form.h"
#include "stock/desktop/sales_order_form.h"
#include "stock/desktop/sales_receive_form.h"
#include "stock/desktop/ship_gl_post_form.h"
#include "stock/desktop/stock_issue_multi_form.h"

namespace qzv {

void Register_DS_Forms() {
    static const std::vector<T_Form_Class> classes = {
        // Distributor extra data and the master-data forms.
        Form_Class<TDS_DISTR_EXTRA_Data>("TDS_DISTR_EXTRA_DATA"),
        DS_Master_Form_Class("TB_DS_DISTR_TYPE"),
        DS_Master_Form_Class("TB_DS_BONUS_UNIT"),
        DS_Master_Form_Class("TB_DS_BONUS_Grp"),
        DS_Master_Form_Class("TB_DS_Qual_Unit"),
        DS_Master_Form_Class("TB_DS_Qual_Grp"),
        DS_Master_Form_Class("TB_DS_PACKAGE_UNIT"),
        DS_Master_Form_Class("TB_AR_SALESAREA"),
        DS_Master_Form_Class("TB_DS_CARTON"),
        DS_Master_Form_Class("TB_DS_ITEM_CATEGORY"),
        // The invoice processes: change of an invoice's distributor, removal of programme and
        // activation lines, the invoice enquiry.
        Form_Class<TP_DS_CHANGE_DISTR>("TP_DS_CHANGE_DISTR"),
        Form_Class<TP_DS_Remove_Programs>("TP_DS_REMOVE_PROGRAMS"),
        Form_Class<TP_DS_INV_INFO>("TP_DS_INV_INFO"),
        // Removal of open sales orders.
        Form_Class<TP_DS_Remove_orders>("TP_DS_Remove_orders"),
        // The invoice forms.
        Form_Class<TD_E_CA_INV>("TD_E_CA_INV"),
        // Tree maintenance: code rebuilds and the removal of inactive distributors.
        Form_Class<TP_ICODE_UPDATE>("TP_ICODE_UPDATE"),
        Form_Class<TP_DS_BUILD_LEVEL_ICODE>("TP_DS_BUILD_LEVEL_ICODE"),
        Form_Class<TP_DS_REMOVE_TERMINATE_DISTR>("TP_DS_REMOVE_TERMINATE_DISTR"),
        // Shipment, location and classification lists.
        DS_Master_Form_Class("TB_DS_SHIPMENT_RECEIVER"),
        DS_Master_Form_Class("TB_DS_SHIPMENT_PLACE"),
        DS_Master_Form_Class("TB_DS_SHIPMENT_COMP"),
        DS_Master_Form_Class("TB_DS_SHIPMENT_ZONE"),
        DS_Master_Form_Class("TB_DS_SHIPMENT_TYPE"),
        DS_Master_Form_Class("TB_DS_STATE"),
        DS_Master_Form_Class("TB_DS_SM"),
        DS_Master_Form_Class("TB_DS_ITEM_CLASSIFY1"),
        DS_Master_Form_Class("TB_DS_ITEM_CLASSIFY2"),
        DS_Master_Form_Class("TB_DS_ITEM_CLASSIFY3"),
        DS_Master_Form_Class("TB_DS_ITEM_CLASSIFY4"),
        DS_Master_Form_Class("TB_DS_BANK"),
        DS_Master_Form_Class("TB_ST_STORE"),
        DS_Master_Form_Class("TB_DS_SERVICE_CENTER"),
        DS_Master_Form_Class("TB_DS_GROUP"),
        DS_Master_Form_Class("TB_DS_TAX_GROUP"),
        Form_Class<TP_DS_SHIP_PARAMS>("TP_DS_SHIP_PARAMS"),
        Form_Class<TP_DS_OPEN_SHIFT>("TP_DS_OPEN_SHIFT"),
        Form_Class<TP_DS_CLOSE_SHIFT>("TP_DS_CLOSE_SHIFT"),
        // The distributor form.
        Form_Class<TB_DS_DISTR>("TB_DS_DISTR"),
        // Items definition and item sets.
        Form_Class<TB_SA_ST_ITEM>("TB_SA_ST_ITEM"),
        Form_Class<TD_E_IT_SETS>("TD_E_IT_SETS"),
        // The parameter forms.
        Form_Class<TDS_SYS_PARAMS>("TDS_SYS_PARAMS"),
        Form_Class<TDS_USER_PARAMS>("TDS_USER_PARAMS"),
        Form_Class<TP_DS_PARAMS_Extra_I>("TP_DS_PARAMS_Extra_I"),
        // The offer forms and the direct-selling search forms.
        DS_Master_Form_Class("TB_DS_OFFER_BP"),
        DS_Master_Form_Class("TB_DS_OFFER_FOR_ITEM"),
        DS_Master_Form_Class("TB_DS_Program_OFFER"),
        DS_Master_Form_Class("TB_DS_BONUS_PROG_OFFER"),
        DS_Master_Form_Class("TB_DS_OFFER_SLICE"),
        // Distributor bonuses over periods, distributor updates, extra data and removal.
        Form_Class<TP_DS_DISTR_BONUSES>("TP_DS_DISTR_BONUSES"),
        Form_Class<TP_DS_DISTR_UPDATE>("TP_DS_DISTR_UPDATE"),
        Form_Class<TP_DS_DISTR_CONTACT_UPDATE>("TP_DS_DISTR_CONTACT_UPDATE"),
        Form_Class<TP_DS_DISTR_EXTRA>("TP_DS_DISTR_EXTRA"),
        Form_Class<TP_DS_DISTR_EXTRA_I>("TP_DS_DISTR_EXTRA_I"),
        Form_Class<TP_DS_NEW_DISTR_DEL>("TP_DS_NEW_DISTR_DEL"),
        // Cheque titles and bonus payout codes.
        Form_Class<TP_DS_CALC_CHIQUE_TITLE>("TP_DS_CALC_CHIQUE_TITLE"),
        Form_Class<TP_DS_CALC_CHIQUE_TITLE_SUGGEST>("TP_DS_CALC_CHIQUE_TITLE_SUGGEST"),
        Form_Class<Tp_ds_otp>("Tp_ds_otp"),
        // Alternative gift items.
        Form_Class<TP_ST_ALTERNATIVE_ITEM_GIFT>("TP_ST_ALTERNATIVE_ITEM_GIFT"),
        // Programme reserve invoices.
        Form_Class<TP_DS_PROGRAM_INV>("TP_DS_PROGRAM_INV"),
        // The credit invoice and the cash and credit returns.
        Form_Class<TD_E_CR_INV>("TD_E_CR_INV"),
        Form_Class<TD_E_RC_INV>("TD_E_RC_INV"),
        Form_Class<TD_E_RT_INV>("TD_E_RT_INV"),
        // Tree maintenance: sponsor change requests and their process, the code correction and
        // the distributor tree view.
        Form_Class<TT_DS_CHANGE_SPONSOR_REQUEST>("TT_DS_CHANGE_SPONSOR_REQUEST"),
        Form_Class<TP_DS_CHANGE_SPONSOR>("TP_DS_CHANGE_SPONSOR"),
        Form_Class<TP_DS_Remove_Icode_Duplicate>("TP_DS_REMOVE_ICODE_DUPLICATE"),
        Form_Class<TDS_Distr_Tree>("TDS_DISTR_TREE"),
        // Cheque title definitions, item offer changes, range schedules and bonus adjustments.
        DS_Master_Form_Class("TB_DS_CHIQUE_TITLE"),
        Form_Class<TP_DS_CHANGE_ITEM_OFFER>("TP_DS_CHANGE_ITEM_OFFER"),
        Range_Schedule_Form_Class("TB_DS_BONUS_SCHEDULE"),
        Range_Schedule_Form_Class("TB_DS_BONUS_Gift"),
        Range_Schedule_Form_Class("TP_DS_BP_DISCOUNT"),
        Range_Schedule_Form_Class("TP_DS_CATALOGS_DISCOUNT"),
        Bonus_Adjust_Form_Class("TP_DS_DISTR_BONUS_ADD"),
        Bonus_Adjust_Form_Class("TP_DS_DISTR_BONUS_MODIFY"),
        Bonus_Adjust_Form_Class("TP_DS_DISTR_BONUS_STOP"),
        Bonus_Adjust_Form_Class("TP_DS_DISTR_BONUS_REMOVE"),
        // Item prices and deliverability from sheets, item taxes and store maxima, money sets
        // and cashier delivery, stored database operations.
        Form_Class<TP_DS_ITEMS_PRICES_LOAD>("TP_DS_ITEMS_PRICES_LOAD"),
        Form_Class<TP_DS_ITEMS_CAN_DLV>("TP_DS_ITEMS_CAN_DLV"),
        Form_Class<TP_DS_ITEM_TAX>("TP_DS_ITEM_TAX"),
        // The shift definition and the zones of shipment places.
        DS_Master_Form_Class("TB_DS_SHIFT"),
        Form_Class<TP_DS_SHIPMENT_PLACE_ZONE>("TP_DS_SHIPMENT_PLACE_ZONE"),
        // The invoice exchange document.
        Form_Class<TT_DS_CHANGE_INV>("TT_DS_CHANGE_INV"),
        // Store maximum quantities and stored database operations.
        Form_Class<TP_DS_STORE_ITEM_MAX_QTY>("TP_DS_STORE_ITEM_MAX_QTY"),
        Form_Class<TP_DS_DB_OP>("TP_DS_DB_OP"),
        // The gift exchange document.
        Form_Class<TT_DS_CHANGE_INV_GIFT>("TT_DS_CHANGE_INV_GIFT"),
        // The cash invoice batch.
        Form_Class<TT_DS_Cash_Inv_multi>("TT_DS_CASH_INV_MULTI"),
        // The definition of stored database operations, money sets and cashier delivery.
        Form_Class<TTO_DB_OP>("TTO_DB_OP"),
        Form_Class<TB_DS_MONEY_SETS>("TB_DS_MONEY_SETS"),
        Form_Class<TP_DS_MONEY_SETS>("TP_DS_MONEY_SETS"),
        Form_Class<TT_DS_CASHIER_DLV>("TT_DS_CASHIER_DLV"),
        // The compensation document.
        Form_Class<TT_DS_COMPENSATE>("TT_DS_COMPENSATE"),
        // The stock receipt of goods another branch issued.
        Form_Class<TT_DS_ST_Rcv_Other_branch>("TT_DS_ST_RCV_OTHER_BRANCH"),
        // The sales order with its stock reservation.
        Form_Class<TT_DS_Sales_Order>("TT_DS_SALES_ORDER"),
        // The printers of a form kept for a user or a machine.
        Form_Class<TP_DS_Form_Printers>("TP_DS_FORM_PRINTERS"),
        // The sales issue voucher of one invoice.
        Form_Class<TT_DS_Sales_Issue>("TT_DS_SALES_ISSUE"),
        // The stock issue of all the open invoices of a distributor.
        Form_Class<TT_DS_Stock_issue_multi>("TT_DS_STOCK_ISSUE_MULTI"),
        // The old-items issue, the return sales receipt and the issue for another branch.
        Form_Class<TT_DS_ST_Issue_Prev>("TT_DS_ST_ISSUE_PREV"),
        Form_Class<TT_DS_Sales_RECEIVE>("TT_DS_SALES_RECEIVE"),
        Form_Class<TT_DS_ST_Issue_Other_branch>("TT_DS_ST_ISSUE_OTHER_BRANCH"),
        // The distributor payment receipt.
        Form_Class<TDS_PAYMENT_RECEIPT>("TDS_PAYMENT_RECEIPT"),
        // The distributor price offer.
        Form_Class<TT_DS_Distr_offer>("TT_DS_DISTR_OFFER"),
        // The branch daily invoices' generation and view.
        Form_Class<TP_DS_GENERATE_BRANCH_INV>("TP_DS_GENERATE_BRANCH_INV"),
        Form_Class<TT_DS_BRANCH_INV>("TT_DS_BRANCH_INV"),
        Form_Class<TP_DS_BRANCH_INV_PRINT>("TP_DS_BRANCH_INV_PRINT"),
        // The removal of a service centre's old invoices.
        Form_Class<TP_DS_REMOVE_INVOICES>("TP_DS_REMOVE_INVOICES"),
    };
    Register_Form_Classes(classes);
    // The direct-selling search forms.
    static const std::vector<T_Form_Class> searches = DS_Search_Form_Classes();
    Register_Form_Classes(searches);
    // The enquiries of the report menus that are declared as query and report pairs.
    Register_Catalogue_Forms();
}

void Register_DS_Ship_Forms() {
    static const std::vector<T_Form_Class> classes = {
        // The shipment search and the shipping prices.
        Form_Class<TS_DS_SHIPMENT>("TS_DS_SHIPMENT"),
        Form_Class<TP_DS_SHIPMENT_PRICES>("TP_DS_SHIPMENT_PRICES"),
        // The shipment payment receipt and the posting of shipment documents to the ledger.
        Form_Class<TT_DS_SHIPMENT_PAYMENT>("TT_DS_SHIPMENT_PAYMENT"),
        Form_Class<TP_DS_SHIP_DLV_POST2GL>("TP_DS_SHIP_DLV_POST2GL"),
        // The shipment processes.
        Form_Class<TP_DS_Shipment_Voiding>("TP_DS_Shipment_Voiding"),
        Form_Class<TP_DS_Shipment_Change>("TP_DS_Shipment_Change"),
        Form_Class<TP_DS_Shipment_REF_NO_Change>("TP_DS_Shipment_REF_NO_Change"),
        Form_Class<TT_DS_Shipment_Add_Packing>("TT_DS_Shipment_Add_Packing"),
        Form_Class<TP_DS_Shipment_Add_Remove>("TP_DS_Shipment_Add_Remove"),
        // The shipment form.
        Form_Class<TT_DS_Shipment>("TT_DS_SHIPMENT"),
        // The weighing of a packed shipment.
        Form_Class<TP_DS_Shipment_Weight>("TP_DS_SHIPMENT_WEIGHT"),
        // The shipment enquiry and its print dialog.
        Form_Class<TP_DS_SHIPMENT_INFO>("TP_DS_SHIPMENT_INFO"),
        Form_Class<TP_DS_SHIPMENT_CHOOSE_PRINT>("TP_DS_SHIPMENT_CHOOSE_PRINT"),
        // The searches of the status-change documents.
        Form_Class<TS_DS_SHIPMENT_DLV>("TS_DS_SHIPMENT_DLV"),
        Form_Class<TS_DS_SHIPMENT_RET_DLV>("TS_DS_SHIPMENT_RET_DLV"),
        Form_Class<TS_DS_Shipment_TRANS>("TS_DS_Shipment_TRANS"),
        // The items review, its launcher and the delivery review.
        Form_Class<TP_DS_SHIPMENT_Items_Review>("TP_DS_SHIPMENT_ITEMS_REVIEW"),
        Form_Class<TDS_REVIEW_SHIPMENT_ITEMS>("TDS_REVIEW_SHIPMENT_ITEMS"),
        Form_Class<TT_DS_SHIPMENT_Review>("TT_DS_SHIPMENT_Review"),
        // The shipment print form.
        Form_Class<TT_DS_Shipment_print>("TT_DS_SHIPMENT_PRINT"),
        // The place change of open shipments.
        Form_Class<TP_DS_SHIPMENT_CHANGE_PLACE>("TP_DS_SHIPMENT_CHANGE_PLACE"),
        // The batch printing of shipments and its code selection dialog.
        Form_Class<TP_DS_SHIPMENT_PRINT_MULTI>("TP_DS_SHIPMENT_PRINT_MULTI"),
        Form_Class<To_selected_codes>("TO_SELECTED_CODES"),
        // The cash shipment form and its search.
        Form_Class<TT_DS_Cash_Ship>("TT_DS_CASH_SHIP"),
        Form_Class<TS_DS_CASH_SHIP>("TS_DS_CASH_SHIP"),
    };
    Register_Form_Classes(classes);
    // The status-change documents, one class per kind.
    static const std::vector<T_Form_Class> status_docs = Status_Doc_Form_Classes();
    Register_Form_Classes(status_docs);
}

}  // namespace qzv
