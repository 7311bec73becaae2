// The direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <vector>

#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/distr_form.h"
#include "directsales/desktop/ds_master_forms.h"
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
        // The distributor form.
        Form_Class<TB_DS_DISTR>("TB_DS_DISTR"),
    };
    Register_Form_Classes(classes);
}

void Register_DS_Ship_Forms() {
    static const std::vector<T_Form_Class> classes = {};
    Register_Form_Classes(classes);
}

}  // namespace qzv
