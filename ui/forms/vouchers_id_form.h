// The voucher numbering form: the administrator sets how the documents of a module's voucher
// dictionaries are numbered (the numbering kind, width, start number, zero padding and the
// system, user or dictionary prefix in front of the number).
#pragma once

#include <string_view>

#include "ui/forms/dict_settings_form.h"

namespace qzv {

class TAbs_ID_Vouchers : public O_Dict_Settings_Form {
protected:
    explicit TAbs_ID_Vouchers(plat::Component* owner);

public:
    // The properties component "ID_VOUCHERS" with the start and process handlers and the
    // controls.
    void Design() override;

    // ---- Handlers.
    // USE_SYSTEM_PREFIX hidden without sites; MODULES filled and the vouchers of its first
    // module listed.
    void FormStart(plat::Component* sender);
    // -1124 when the voucher's table holds documents; else the entry written and -2001. The
    // session's entry takes the settings after the commit.
    void Save_Id(plat::Component* sender);

    // ---- Steps.
    // F_Dict_List: the voucher entries of exactly the module (not "00") that are not always
    // hidden, then the shared voucher entries; DICT_NAME filled from it.
    void Fill_Dict_Names(std::string_view module_id);
    void Select_Dict() override;
    void Dict2Form() override;
    void Form2Dict() override;
    // AUTO_NUMBER follows the kind; automatic numbering pads with zeros.
    void AUTO_TYPE_Change_Value();
    // The prefix dictionary items: the voucher form's text-code controls but the number.
    void Load_Form_Dict_BtnClick();
    // Whether the control of the id may be entered now (the enterability rules).
    bool Can_Enter(std::string_view id) const;
};

}  // namespace qzv
