// The caption dialog: one line of text under which a report output form saves its current
// report configuration and a form its entered contents. The text comes back only when the
// operator accepts.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/form.h"

namespace qzv {

namespace plat {
class Button;
class Edit;
}  // namespace plat

class TRep_Config_Caption : public plat::Form {
protected:
    // Built by plat::Make.
    explicit TRep_Config_Caption(plat::Component* owner) : plat::Form(owner) {}

public:
    // The caption edit (40 characters) and the two buttons on a single-border window of
    // 425 x 133 at the screen centre; not accepted.
    void Create() override;

    // The buttons' captions of the language, laid out in its direction.
    void Set_Language(T_Language language);
    void Accept_BtnClick(plat::Component* sender);
    void Cancel_BtnClick(plat::Component* sender);

    plat::Edit* Rep_Config_Caption_Ctrl = nullptr;  // owned by the form
    plat::Button* Accept_Btn = nullptr;
    plat::Button* Cancel_Btn = nullptr;
    T_Logic Accepted = Logic_False;
};

// The text of the caption edit when the operator accepted the dialog, else an empty text.
std::string Ask_Rep_Config_Caption(std::string_view session_id, T_Language language);

}  // namespace qzv
