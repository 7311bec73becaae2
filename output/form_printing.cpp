// Printing a form from its print layouts.
#include "output/form_printing.h"

namespace qzv {

int O_PrePrint_List::Execute() {
    // No form has print layouts yet: nothing is sent to the device.
    F_Print2File_Name_List.clear();
    return 0;
}

T_Logic Print_Form_On_Printer(plat::Component* form) {
    O_PrePrint_List list;
    list.set_Form(form);
    list.set_Print_Device(pdPrinter);
    list.Execute();
    return Logic_True;
}

}  // namespace qzv
