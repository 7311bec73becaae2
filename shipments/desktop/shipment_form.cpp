// The shipment form.
#include "shipments/desktop/shipment_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/keys.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "shipments/shipment_charges.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

TT_DS_Shipment::TT_DS_Shipment(plat::Component* owner) : TT_DS_Abs_Shipment(owner) {}

void TT_DS_Shipment::Design() {
    TT_DS_Abs_Shipment::Design();
    // Below the first column of the header; Alt+N presses it.
    Save_new_Btn = Place_Dialog_Button(this, "Save_new_Btn", 195, 318, "حفظ &جديد", "Save &New");
    Save_new_Btn->set_OnClick([this](plat::Component*) { Save_New_Shipment(); });
    // A return or issue voucher already listed is refused where a second row would take it.
    for (O_Column* column : {RET_INV_GRID->get_column_by_id("RET_INV_ID"),
                             ST_DOC_GRID->get_column_by_id("ST_DOC_ID")}) {
        const auto base_valid = column->On_Valid;
        column->On_Valid = [base_valid](O_Column* cell, int row, T_Logic& ok) {
            const std::string id = Trim_Text(cell->Get_AsText(row));
            for (int other = 1; other <= cell->Parent_Grid()->Row_Count(); ++other)
                if (other != row && !id.empty() && Trim_Text(cell->Get_AsText(other)) == id) {
                    ok = Logic_False;
                    return;
                }
            if (base_valid) base_valid(cell, row, ok);
        };
    }
    // A changed place or company is stored at once with the charge and totals it gives.
    Ctrl("DS_SHIPMENT_PLACE")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DS_SHIPMENT_PLACE_Validate(sender, ok);
        if (ok == Logic_True) Save_Shipment_Changes();
    });
    Ctrl("DS_SHIPMENT_COMP")->set_OnValidate([this](O_Control*, T_Logic&) {
        Recalc_Shipment();
        Save_Shipment_Changes();
    });
    O_DEFrmProp* prop = Properties();
    const auto base_before_save = prop->Before_Save;
    prop->Before_Save = [this, base_before_save](T_Logic& result) {
        if (Check_Shipment_Category() != 0) {
            result = Logic_False;
            return;
        }
        base_before_save(result);
        if (result != Logic_True) return;
        if (Ctrl_Text("PREPARE_STATUS") == "30" && f_loaded_prepare != "30") {
            if (const int error = Save_Prepare_Receiver(session_id(), Ctrl_Text("DS_SHIPMENT"),
                                                        Get_Session_User_Id(session_id()));
                error != 0) {
                Show_Error_Msg(Language(), error);
                result = Logic_False;
            }
        }
    };
    const auto base_after_save = prop->After_Save;
    prop->After_Save = [this, base_after_save](T_Logic& result) {
        Remove_Shipment_Charge_Stock_Items(session_id(), Ctrl_Text("DS_SHIPMENT"));
        base_after_save(result);
        if (result == Logic_True) f_loaded_prepare = Ctrl_Text("PREPARE_STATUS");
    };
    Add_Credit_Ship_Deduct_Rules(*this);
}

void TT_DS_Shipment::Load_Shipment() {
    TT_DS_Abs_Shipment::Load_Shipment();
    f_loaded_prepare = Ctrl_Text("PREPARE_STATUS");
}

int TT_DS_Shipment::Check_Shipment_Category() {
    if (Upper_Text(Ctrl_Text("SHIPMENT_CATEGORY")) != "F") return 0;
    const long double max = Get_SA_Params().Num("DS_MAX_INV_IN_SHIPMENT");
    if (max <= 0 || max >= Count_Shipment_Invoices()) return 0;
    Show_Message_Box(Language(), "عدد الفواتير اصبح أقصى عدد مسموح به", "Max Invoices Exceeded", 3);
    return -1;
}

void TT_DS_Shipment::set_RecExist(T_Logic exists) {
    TT_DS_Abs_Shipment::set_RecExist(exists);
    if (Save_new_Btn != nullptr) Save_new_Btn->set_Enabled(exists != Logic_True);
}

void TT_DS_Shipment::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                  plat::Shift_State shift) {
    if ((shift & plat::shift::keys) == plat::shift::alt && Save_new_Btn != nullptr &&
        Key_Presses_Button(key, 'N', Save_new_Btn))
        return;
    TT_DS_Abs_Shipment::KeysHandling(sender, key, shift);
}

int TT_DS_Shipment::Save_New_Shipment() {
    if (Shipment_Loaded()) return 0;
    const int result = Write_In_Session_Transaction(session_id(), [this] {
        std::string number;
        int written = New_Shipment_Number(session_id(), "DS_SHIPMENT", number);
        if (written == 0 && number.empty()) written = -1106;
        // A number without the branch prefix could never be saved again: none is written.
        if (written == 0) written = Check_Branch_Prefix(number);
        if (written != 0) return written;
        Ctrl("DS_SHIPMENT")->set_AsText(number);
        Ctrl("PREPARE_STATUS")->set_AsText("10");
        written = Save_Header_Data();
        return written == 0 ? Log_Form_Operation(foSave) : written;
    });
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        Ctrl("DS_SHIPMENT")->set_AsText("");
        return result;
    }
    Ctrl("DS_SHIPMENT")->Force_DoValidate();
    return 0;
}

}  // namespace qzv
