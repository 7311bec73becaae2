// The dictionary entries of the direct-selling master codes (distributor types, bonus and
// qualification units and groups, package units, sales areas, cartons, item categories, shifts,
// the shipment, location and classification lists, banks, customer and tax groups,
// distributors), each with its code format, master table, key and name fields and data-entry
// form, on one data module registered under the sales module "SA".
#pragma once

#include "dictionary/data_modules.h"

namespace qzv {

class TDS_Master_Dicts : public TDLLModule {
protected:
    explicit TDS_Master_Dicts(plat::Component* owner) : TDLLModule(owner) {}

public:
    void Design() override;
};

// Makes the data module (once) and registers it under "SA". 0.
int DS_Master_Dicts_Start();
// Frees the data module.
void DS_Master_Dicts_End();

}  // namespace qzv
