// Printing a form from its print layouts: the list of layouts of a form run on a device. The
// layouts themselves come with the report layouts; until a form has any, running the list
// prints nothing and answers -1241 ("not available yet").
#pragma once

#include <string>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "platform/component/component.h"

namespace qzv {

class O_PrePrint_List : public Object {
public:
    O_PrePrint_List() = default;

    // The form whose layouts are printed; not owned.
    plat::Component* Form() const { return F_Form; }
    void set_Form(plat::Component* form) { F_Form = form; }
    T_Printing_Device Print_Device() const { return F_Print_Device; }
    void set_Print_Device(T_Printing_Device device) { F_Print_Device = device; }
    // The files written when the device is a file kind, one a line.
    Text_Lines& Print2File_Name_List() { return F_Print2File_Name_List; }

    // Runs the form's layouts on the device: 0, or the first layout's error (-1241 when the
    // form has none).
    int Execute();

private:
    plat::Component* F_Form = nullptr;
    T_Printing_Device F_Print_Device = pdNone;
    Text_Lines F_Print2File_Name_List;
};

// Runs the form's print layouts on the printer: '1' when they ran, '0' when there are none.
T_Logic Print_Form_On_Printer(plat::Component* form);

}  // namespace qzv
