// The shipment posting parameters form.
#include "directsales/desktop/ds_ship_params_form.h"

#include <string>

#include "shell/desktop/form_param_values.h"
#include "shipments/desktop/gl_id_controls.h"
#include "shipments/ship_params.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Key is compared by its text with the keys of DS_Ship_Param_Keys; a key with no entry here still
// gets its edit, but no caption is assigned to it.
struct T_Ship_Param_Caption {
    const char* Key;
    const char* ACaption;
    const char* LCaption;
};

constexpr T_Ship_Param_Caption Ship_Param_Captions[] = {
    {"DS_SHIP_CASHBOX_GL_AC", "حساب خزينة تعامل السائقين", "Receiver Cashbox GL AC"},
    {"DS_SHIP_CASHBOX_GL_ID", "رقم تحليلي خزينة تعامل السائقين", "Receiver Cashbox GL ID ID"},
    {"DS_SHIP_CUSTODY_GL_AC", "حساب العهدة ", "Custody GL Ac"},
    {"DS_SHIP_CUSTODY_GL_ID", "رقم تحليلي العهدة ", "Custody GL ID"},
    {"DS_SHIP_EXTRA_CASHBOX_GL_AC", "حساب زيادة الخزينة", "Extra Cashbox GL AC"},
    {"DS_SHIP_REVENUE_EXTRA_GL_AC", "حساب زيادة الإيراد", "Extra Revenue GL AC"},
    {"DS_SHIP_EXTRA_CASHBOX_GL_ID", "رقم تحليلي زيادة الخزينة", "Extra Cashbox GL ID"},
};

}  // namespace

// The edits come from DS_Ship_Param_Keys, so a new key there appears on the form by itself and
// needs only a caption above.
void TP_DS_SHIP_PARAMS::Design() {
    set_Name("P_DS_SHIP_PARAMS");
    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Parent(this);
    prop->set_Id("P_DS_SHIP_PARAMS");
    prop->OnStartForm = [this](plat::Component*) { Load_Form_Values_No_User(*this); };
    prop->OnDoIt = [this](plat::Component*) {
        if (Save_Form_Values_No_User(*this) != Logic_True) set_Op_error(-1059);
    };
    // The reload waits for the commit, because a save could still be rolled back before it and the
    // shared parameters would then hold values that were not kept.
    prop->After_Commit = [this](plat::Component*) {
        Reload_DS_Ship_Params();
        Close();
    };
    // Below the form's tool bar, each analysis id under the account it belongs to.
    int top = 40;
    // Captures top by reference and moves it 30 down on each call, so the order of the calls is
    // the order on the form.
    auto place = [this, &top](const T_Ship_Param_Key& key) {
        const std::string name(key.Key);
        auto* edit = plat::Make<O_EDIT>(this);
        edit->set_Name(name);
        edit->set_Parent(this);
        edit->set_ID(name);
        edit->set_Caption_Width(200);
        edit->SetBounds(16, top, 400, 22);
        edit->set_Dict_ID(key.Dict_Id);
        edit->set_Fld_Name(key.Key);
        edit->set_Saved2Disk(true);
        for (const T_Ship_Param_Caption& caption : Ship_Param_Captions)
            if (key.Key == caption.Key) edit->Caption().Assign(caption.ACaption, caption.LCaption);
        top += 30;
        return edit;
    };
    // Keys that name an account are passed over here and placed by the inner loop: an account at
    // 40 puts its analysis id at 70, and the next account follows at 100.
    for (const T_Ship_Param_Key& key : DS_Ship_Param_Keys()) {
        if (!key.Account_Key.empty()) continue;
        O_EDIT* account = place(key);
        // The analysis id searches and validates against the account above it.
        for (const T_Ship_Param_Key& id : DS_Ship_Param_Keys())
            if (id.Account_Key == key.Key) Bind_GL_ID_To_Account(*place(id), *account);
    }
    // The height follows the number of edits: seven of them bring top to 250 and the form to 270.
    SetBounds(0, 0, 440, top + 20);
}

}  // namespace qzv
