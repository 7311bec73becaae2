// The key validation the bonus documents share: a document is kept by the service centre that
// wrote it.
#pragma once

#include "core/enumerations.h"

namespace qzv {

class O_Control;
class O_DEForm;
class T_Master_Ctrls;

// The key's dictionary check (its message shown when it refuses), then a stored document of
// another centre than the program's is refused with `wrong_centre` and the form cleared. True
// when the form goes on with a stored document of its own centre.
bool Validate_Centre_Doc_Key(O_DEForm& form, const T_Master_Ctrls& ctrls, O_Control* key,
                             int wrong_centre, T_Logic& ok);

}  // namespace qzv
