// The dictionary properties form: the administrator changes the properties of the basic and
// voucher dictionaries of the started modules that are not about their code format (caption,
// prefixes, the alternate code, the recording of transactions, secured access) and chooses the
// modules in which a text dictionary is carried as a distribution column (rows of
// S_DICT_MODULE_TBL). It also saves the properties of an entry whose table holds codes.
#pragma once

#include "ui/forms/dict_settings_form.h"

namespace qzv {

class O_Flds;
class O_Grid;

class TO_DICT_Prop_Form : public O_Dict_Settings_Form {
protected:
    explicit TO_DICT_Prop_Form(plat::Component* owner);

public:
    // The properties component "O_DICT_PROP_FORM" with the start, process and after-commit
    // handlers, the controls and MODULES_GRID.
    void Design() override;

    // ---- Handlers.
    // USE_SYSTEM_PREFIX hidden without sites; DICT_NAME filled.
    void FormStart(plat::Component* sender);
    // The entry written, the module rows written anew (the rows with DD_ON "0" removed),
    // -2001.
    void Save_Id(plat::Component* sender);
    // After the committed save: the session's entry takes the settings, and S_ALTERNATE_ID added to
    // the entry's table when the alternate code was switched on (MariaDB commits on ALTER TABLE, so
    // never inside the transaction).
    void FormAfterCommit(plat::Component* sender);

    // ---- Steps.
    // F_Dict_List: the shown basic and voucher entries of the started modules (not "00"), then
    // the shown basic entries of the shared list; DICT_NAME filled from it.
    void Fill_Dict_Names();
    // The chosen entry shown; USE_FOR_DISTRIBUTE only for a text dictionary with a table.
    void Select_Dict() override;
    void Dict2Form() override;
    void Form2Dict() override;
    // The grid read for the entry, then a row for every installed module it lacks.
    void Fill_Modules_Grid();
    // DD_ON '1' on every row.
    void Set_Visible_For_All();

    O_Grid* MODULES_GRID() const { return F_Grid; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    void Design_Grid();
    // Rows of S_DICT_MODULE_TBL of the company and entry deleted, every grid row saved anew under
    // the entry's module, then the rows with DD_ON "0" deleted. The first failure's code.
    int Save_Module_Rows();
    // COMP_ID (the session's company) and DICT_ID (the entry).
    void Module_Rows_Key(O_Flds& keys);

    O_Grid* F_Grid = nullptr;  // owned as a component
    // The saved entry's alternate code went from '0' to '1': its table gets S_ALTERNATE_ID.
    bool f_add_alternate = false;
};

}  // namespace qzv
