// Printing a form from its print layouts.
#include "output/form_printing.h"

namespace qzv {

namespace {
// "The print layout of this form is not available yet".
constexpr int No_Print_Layout = -1241;
}  // namespace

int O_PrePrint_List::Execute() {
    // No form has print layouts yet: nothing is sent to the device, and the caller says so.
    F_Print2File_Name_List.clear();
    return No_Print_Layout;
}

T_Logic Print_Form_On_Printer(plat::Component* form) {
    O_PrePrint_List list;
    list.set_Form(form);
    list.set_Print_Device(pdPrinter);
    return Bool_To_Logic(list.Execute() == 0);
}

}  // namespace qzv
