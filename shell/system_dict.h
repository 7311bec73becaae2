// The system's own dictionary entries (users, groups, report configuration, dictionary types
// and values, close levels, alarms, notifications ...), on one data module registered under
// module "00", so that the login and the user forms find S_USER before any module starts.
#pragma once

#include "dictionary/data_modules.h"

namespace qzv {

class TSystem_Dict : public TDLLModule {
protected:
    explicit TSystem_Dict(plat::Component* owner) : TDLLModule(owner) {}

public:
    // One entry per system object: id, English name, master table and search form.
    void Design() override;
};

// Makes the data module (once) and registers it under module "00". 0.
int System_Dict_Start();
// Frees the data module.
void System_Dict_End();

}  // namespace qzv
