// The message form of internal mail: a new message with its receivers, sender, attachments,
// subject and body; the receivers and the attachments are picked on the object-list editor,
// and the process button "Send" saves the message, one row per receiver.
#pragma once

#include <memory>
#include <string_view>

#include "core/enumerations.h"
#include "output/mail_messages.h"
#include "platform/component/component.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Bareed;
class TDict_Obj_List_Form;

class TResalah_Form : public O_PForm {
protected:
    explicit TResalah_Form(plat::Component* owner);

public:
    ~TResalah_Form() override;

    // "RESALAH_FORM", caption and process button "إرسال" / "Send", the message's controls.
    void Design() override;

    // The sender of new messages.
    O_Dict_Object_Val F_From;
    // The mailbox to use; none: the program's.
    O_Bareed* F_Bareed = nullptr;
    O_Bareed& Bareed() const;
    O_Resalah* Resalah() const { return F_Resalah.get(); }
    TDict_Obj_List_Form* Obj_List_Form() const { return F_Obj_List_Form.get(); }

    int Form_Op() const { return F_Form_Op; }
    // Stored and passed to the list editor.
    void set_Form_Op(int op);

    // A new message from F_From, shown; the process button on.
    void Load_resalah();
    // The message onto the form and back.
    void Resalah2Form();
    void Form2Resalah();
    // The receivers (true) or the attachments on the list editor, shown modally, then taken
    // back and shown again.
    void Edit_Obj_List(bool receivers);

private:
    void Start(plat::Component* sender);
    void DoIt(plat::Component* sender);
    // The stored and display edits of the list.
    void Show_List(const O_Dict_Object_Val_List& list, const char* stored, const char* shown);

    std::unique_ptr<O_Resalah> F_Resalah;
    plat::Owned<TDict_Obj_List_Form> F_Obj_List_Form;
    int F_Form_Op = 0;
};

// The message form for a new message from the current user with the one attachment (for a
// report: "S_SAVED_REP" and the saved report's id) and no attachment button, shown modally.
void Show_Send_Resalah_Form(std::string_view session_id, T_Language language,
                            std::string_view Dict_Id, std::string_view Dict_Val);

}  // namespace qzv
