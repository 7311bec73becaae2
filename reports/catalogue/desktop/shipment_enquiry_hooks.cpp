// The shipment enquiries' shared hooks and those of the invoice and stock-issue checks.
#include "reports/catalogue/desktop/shipment_enquiry_hooks.h"

#include <memory>
#include <utility>

#include "core/numbers.h"
#include "core/typed_values.h"
#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/shipment_status_text.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "ui/controls/data_control.h"

namespace qzv {

void T_Shipment_Enquiry_Hooks::Query_Start(TQ_Declared_Pair& form) {
    if (O_Control* centre = form.Criteria("SERVICE_CENTER"))
        centre->set_AsText(Get_SA_Params().Text("DEF_SL_LOC"));
}

void T_Shipment_Enquiry_Hooks::Table_Events(TR_Declared_Pair&, o_rep_table& table) {
    for (const T_Shipment_Status_Column& s : F_Status_Columns) {
        O_Rep_Column* column = table.Column(s.Column_Id);
        if (column == nullptr) continue;
        const auto words = [&table, s](T_Language side, O_Value& value) {
            value.set_AsText(Shipment_Status_Text(
                side, table.Current_Field_Text(s.Status_Field),
                Text_To_Num(table.Current_Field_Text(s.Amount_Field)),
                Text_To_Num(table.Current_Field_Text(s.Paid_Field))));
        };
        column->Col_Value_Arabic_Event = [words](O_Rep_Column&, int, O_Value& value) {
            words(ARABIC, value);
        };
        column->Col_Value_Latin_Event = [words](O_Rep_Column&, int, O_Value& value) {
            words(LATIN, value);
        };
    }
}

void Register_Shipment_Check_Hooks() {
    const auto plain = [] { return std::make_unique<T_Shipment_Enquiry_Hooks>(); };
    Register_Pair_Hooks("Q_DS_INV_WITH_NO_SHIPMENT", plain);
    Register_Pair_Hooks("Q_DS_INV_NOT_IN_SHIPMENT_MONTH", plain);
    Register_Pair_Hooks("Q_DS_ST_ISSUE_SHIPMENT", [] {
        return std::make_unique<T_Shipment_Enquiry_Hooks>(std::vector<T_Shipment_Status_Column>{
            {"SHIPMENT_STATUS", "INV_SHIPMENT_STATUS", "INV_SHIPMENT_AMOUNT",
             "INV_SHIPMENT_PAID_AMOUNT"}});
    });
}

}  // namespace qzv
