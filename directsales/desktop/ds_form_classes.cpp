// The direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <vector>

#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/desktop/item_master_form.h"
#include "directsales/desktop/item_sets_form.h"
#include "invoices/desktop/inv_distr_change_form.h"
#include "invoices/desktop/inv_info_form.h"
#include "invoices/desktop/inv_program_removal_form.h"
#include "invoices/desktop/remove_orders_form.h"
#include "shell/desktop/form_classes.h"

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
        // Items definition and item sets.
        Form_Class<TB_SA_ST_ITEM>("TB_SA_ST_ITEM"),
        Form_Class<TD_E_IT_SETS>("TD_E_IT_SETS"),
    };
    Register_Form_Classes(classes);
}

void Register_DS_Ship_Forms() {
    static const std::vector<T_Form_Class> classes = {};
    Register_Form_Classes(classes);
}

}  // namespace qzv
