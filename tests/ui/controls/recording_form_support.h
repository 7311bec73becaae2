// Test support for validation and focus: a dictionary-driven form that holds form data and
// records, in one log, every check its controls ask of it and every mark of changed data; a
// control that records its entry-text adjustment and that pre-validates and validates as a test
// tells it.
#pragma once

#include <string>
#include <vector>

#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/form_data.h"
#include "ui/forms/dictionary_form.h"

namespace qzv::test {

class Recording_Form : public O_Form {
protected:
    explicit Recording_Form(plat::Component* owner) : O_Form(owner) {}

public:
    int Valid_Foreign_Id(O_CustomControl*, T_Logic Must_Exist, O_Flds*) override {
        return record("foreign " + std::string(1, Must_Exist));
    }
    int Valid_first_Id(O_CustomControl*, T_Logic Must_Exist) override {
        return record("first " + std::string(1, Must_Exist));
    }
    int Valid_last_Id(O_CustomControl*, T_Logic Must_Exist) override {
        return record("last " + std::string(1, Must_Exist));
    }
    int Valid_Id(O_CustomControl*) override { return record("key"); }
    void set_DataChanged(T_Logic changed) override {
        log.push_back("changed");
        O_Form::set_DataChanged(changed);
    }

    std::vector<std::string> log;
    // The check that fails (with a message number that shows no message).
    std::string failing;

private:
    int record(const std::string& entry) {
        log.push_back(entry);
        return entry.rfind(failing, 0) == 0 && !failing.empty() ? -1 : 0;
    }
};

// A tab stop whose entry and exit a test decides: it refuses entry while `refuse_entry` is set
// and validates while its text is not "bad"; it counts both questions.
class Checked_Control : public Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    void Create() override {
        Test_Control::Create();
        set_TabStop(true);
        set_OnPreValidate([this](O_Control*, T_Logic& ok) {
            ++prevalidations;
            if (refuse_entry) ok = Logic_False;
        });
        set_OnValidate([this](O_Control*, T_Logic& ok) {
            ++validations;
            if (log) log->push_back("event");
            if (AsText() == "bad") ok = Logic_False;
        });
    }
    void Adjust_Entry_Text() override {
        if (log && control_state_is_validate()) log->push_back("adjust");
        Test_Control::Adjust_Entry_Text();
    }

    bool refuse_entry = false;
    int prevalidations = 0;
    int validations = 0;
    std::vector<std::string>* log = nullptr;
};

}  // namespace qzv::test
