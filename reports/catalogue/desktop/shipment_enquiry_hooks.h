// The code the shipment enquiries share: the service-centre criterion filled with the default
// service centre when the query form starts, and status columns that print the shipment status
// words in place of the numeric status.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/catalogue/desktop/pair_hooks.h"

namespace qzv {

// A column printing a shipment's status words: the column, and the fields of the row holding
// the status, the shipment's amount and its paid amount.
struct T_Shipment_Status_Column {
    std::string Column_Id;
    std::string Status_Field;
    std::string Amount_Field;
    std::string Paid_Field;
};

class T_Shipment_Enquiry_Hooks : public T_Pair_Hooks {
public:
    explicit T_Shipment_Enquiry_Hooks(std::vector<T_Shipment_Status_Column> status_columns = {})
        : F_Status_Columns(std::move(status_columns)) {}

    // SERVICE_CENTER := the default service centre of the shared parameters.
    void Query_Start(TQ_Declared_Pair& form) override;
    // The status columns of the table print the status words of their row.
    void Table_Events(TR_Declared_Pair& form, o_rep_table& table) override;

private:
    std::vector<T_Shipment_Status_Column> F_Status_Columns;
};

// The hooks of the shipment invoice and stock-issue enquiries and of the shipping-company item
// enquiries.
void Register_Shipment_Enquiry_Hooks();

}  // namespace qzv
