// The journal voucher type (dictionary "JVR_TYPE", JVR_TYPE_TBL): its names, the numbering of its
// vouchers, whether they accept foreign currencies, and the cost centre and project its vouchers'
// lines take. Saving a type registers the numbering dictionary "JVR_" + code of its vouchers and
// their menu entry; deleting it removes both, for the session's company only.
#pragma once

#include <string>

#include "dictionary/master_objects.h"

namespace qzv {

class TC_GL_JVR_Type : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override;

public:
    // The short names and the names fill each other when one of a pair is empty.
    void Master_ClassBefore_Save();
    // The numbering dictionary, then the menu entry: '1' when both were written.
    T_Logic Master_ClassAfter_Save();
    // The dictionary rows, then the menu rows of the company: '1' when both deletes succeeded.
    T_Logic Master_ClassAfter_Delete();

    std::string Type_Code() const;
};

}  // namespace qzv
