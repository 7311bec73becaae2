// The distributor form "B_DS_DISTR" ("Distributors Def."): one DS_DISTR_TBL row per
// distributor. Saving a new distributor places him under his sponsor (order, internal code,
// level), marks his join month, gives him an id at the insert of his row when none was typed
// (drawn again when another station stored it first), stores his extra data, checks his id's
// branch prefix, issues his starter kit and writes his registration-fee invoice, all in the
// save's transaction.
#pragma once

#include <string>

#include "directsales/desktop/ds_master_forms.h"

namespace qzv {

class O_Form;
class TC_SA_Params;
class TDS_DISTR_EXTRA_Data;

class TB_DS_DISTR : public TDS_Master_Form {
protected:
    explicit TB_DS_DISTR(plat::Component* owner);

public:
    ~TB_DS_DISTR() override;
    // The master form's controls, the distributor's rules and the record hooks.
    void Design() override;

    // The start: extra data, permissions, fees and tax controls, shipment, identity width, FAX.
    void Start_Form();
    // The form's own parameters, made and loaded on first use.
    TC_SA_Params& Params();
    // The open shift's id and date (today and no id without one).
    const std::string& Shift_Id() const { return F_Shift_Id; }
    const std::string& Shift_Date() const { return F_Shift_Date; }
    // The open form of form id "T_DS_SHIPMENT"; none when none is open.
    O_Form* Shipment_Form() const;
    // The extra-data dialog bound to DISTR_ID.
    TDS_DISTR_EXTRA_Data* Extra_Form() const { return F_Extra; }

    // The record hooks; each failing step answers its message's code.
    int Distr_Before_Save();
    int Distr_After_Save();

private:
    void Add_Rules();
    // The name control beside a code control (AREA_NAME beside AREA_ID, AR_AC_NAME beside
    // AR_AC_ID).
    void Add_Name_Beside(const char* code_id, const char* name_id);
    // The shipment shown by the open shipment form; empty without one.
    std::string Shown_Shipment() const;
    // DS_FEES_TYPE - 1 when it is above 0, else cash; credit whenever a shipment is shown.
    int Initial_Fees_Type();
    void Calc_Fees_Tax();
    void Show_Loaded_Distr();
    // The starter kit of a new distributor, after his row: its voucher named in the row.
    int Issue_Starter_Kit();
    int Write_Fees_Invoice();
    bool Has_Extra_Table();
    std::string Text(const char* id) const;

    plat::Owned<TC_SA_Params> F_Params;
    std::string F_Shift_Id, F_Shift_Date;
    TDS_DISTR_EXTRA_Data* F_Extra = nullptr;  // owned as a component
    bool F_New = false;
    bool F_Id_Drawn = false;  // the save gave the id
};

// Prints a saved distributor's fees invoice on the layout "DISTR_INVOICE" and his registration
// on the form's own layout; a missing layout prints nothing.
void Print_Distr_Fees_Invoice(std::string_view session_id, std::string_view inv_type,
                              std::string_view inv_id, std::string_view fees_item);
void Print_Distr_Registration(TB_DS_DISTR& form);

}  // namespace qzv
