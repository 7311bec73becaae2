// A control whose validation answers as told and is counted, for the tests of what a form does
// with its controls' validations.
#pragma once

#include "tests/ui/controls/control_test_support.h"

namespace qzv::test {

class Judged_Control : public Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    T_Logic DoValidate() override {
        ++validations;
        return answer;
    }
    T_Logic answer = Logic_False;
    int validations = 0;
};

}  // namespace qzv::test
