// The database view: the engine of the session's system connection, the session's folder and the
// program file, and a grid of the connections in use (the system connection as module "00",
// company "000", then the data connection of every loaded company); its button empties the
// record-lock table.
#pragma once

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Grid;
class O_Label;

class TView_Run_DB_Form : public O_Form {
protected:
    explicit TView_Run_DB_Form(plat::Component* owner);

public:
    // The two labels, the grid DB_GRID with its columns and the button.
    void Design() override;
    // The labels and the grid's rows filled for the form's session.
    void Fill_View();

    O_Grid* DB_GRID() const { return F_DB_GRID; }
    O_Label* Engine_Label() const { return F_Engine_Label; }
    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_Grid* F_DB_GRID = nullptr;        // owned as a component
    O_Label* F_Engine_Label = nullptr;  // owned as a component
    O_Label* F_Path_Label = nullptr;    // owned as a component
};

}  // namespace qzv
