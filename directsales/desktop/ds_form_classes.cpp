// The direct-selling program's form classes.
#include "directsales/desktop/ds_form_classes.h"

#include <vector>

#include "shell/desktop/form_classes.h"

namespace qzv {

void Register_DS_Forms() {
    static const std::vector<T_Form_Class> classes = {};
    Register_Form_Classes(classes);
}

void Register_DS_Ship_Forms() {
    static const std::vector<T_Form_Class> classes = {};
    Register_Form_Classes(classes);
}

}  // namespace qzv
