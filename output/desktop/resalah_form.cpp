// The message form of internal mail.
#include "output/desktop/resalah_form.h"

#include <algorithm>
#include <string>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "output/desktop/dict_obj_list_form.h"
#include "output/mailbox.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// Builds the dialog on which a user writes an internal mail message, and saves that message from
// its process button. Design places the controls and hooks Start, DoIt and Close to the form's
// events; Load_resalah makes the message, Resalah2Form copies it to the controls and Form2Resalah
// reads it back just before the save. Receivers and attachments are held twice, as lists in
// F_Resalah and as text in hidden edits. The hidden text is what a send reads, so a change to a
// list must also reach its edit.
constexpr int New_Message_Op = 3;
constexpr int Resalah_Without_Receiver = -1235;

// One date and time pair of a message: the ids of its two controls, their captions in both
// languages, and pointers to the O_Resalah members that hold the values. Design, Resalah2Form and
// Form2Resalah all loop over the table of these, so a row added there is placed, shown and read
// back without other changes.
struct Resalah_Moment {
    const char* date_id;
    const char* time_id;
    const char* a_date;
    const char* l_date;
    const char* a_time;
    const char* l_time;
    std::string O_Resalah::*date;
    std::string O_Resalah::*time;
};
const Resalah_Moment Resalah_Moments[] = {
    {"RESALAH_DATE", "RESALAH_TIME", "التاريخ", "Date", "الوقت", "Time", &O_Resalah::Resalah_Date,
     &O_Resalah::Resalah_Time},
    {"VIEW_DATE", "VIEW_TIME", "تاريخ المشاهدة", "View Date", "وقت المشاهدة", "View Time",
     &O_Resalah::View_Date, &O_Resalah::View_Time},
    {"READ_DATE", "READ_TIME", "تاريخ القراءة", "Read Date", "وقت القراءة", "Read Time",
     &O_Resalah::Read_Date, &O_Resalah::Read_Time},
    {"DELETE_DATE", "DELETE_TIME", "تاريخ الحذف", "Delete Date", "وقت الحذف", "Delete Time",
     &O_Resalah::Delete_Date, &O_Resalah::Delete_Time},
};

}  // namespace

TResalah_Form::TResalah_Form(plat::Component* owner) : O_PForm(owner) {}

// Defined here because the header only forward-declares TDict_Obj_List_Form, which F_Obj_List_Form
// owns; this unit includes the full type.
TResalah_Form::~TResalah_Form() = default;

O_Bareed& TResalah_Form::Bareed() const {
    return F_Bareed != nullptr ? *F_Bareed : Session_Bareed();
}

void TResalah_Form::Design() {
    Set_Dialog_Frame(this, "RESALAH_FORM", 640, 470, "إرسال", "Send");
    O_PFrmProp* prop = Place_Process_Properties(this, "RESALAH_FORM");
    prop->Button_Caption().Assign("إرسال", "Send");
    prop->OnStartForm = [this](plat::Component* s) { Start(s); };
    prop->OnDoIt = [this](plat::Component* s) { DoIt(s); };
    prop->After_Commit = [this](plat::Component*) { Close(); };

    // Running y position of the next row. The rows fall at 40 (to), 66 (from), 92 (attachments),
    // 118 (subject) and 144 (body); the status follows at 302 and the four date rows at 328 to
    // 406, inside the height of 470. The two buttons at the end of Design use the fixed values 40
    // and 92 to line up with their rows, so moving a row means moving its button too.
    int top = 40;
    const auto text_edit = [&](const char* id, const char* a, const char* l, T_Control_Mode mode) {
        auto* edit = plat::Make<O_Text_EDIT>(this);
        Place_Captioned(edit, this, id, 10, top, 500, 100, a, l, mode);
        edit->set_SizeInChar(250);
        top += 26;
        return edit;
    };
    // Holds the stored form of a list or of the sender beside the edit that shows the names. It
    // takes no row, so `top` stays as it is, and its 4000 characters leave room for many more
    // entries than the 250 of a display edit.
    const auto hidden = [&](const char* id) {
        auto* edit = plat::Make<O_EDIT>(this);
        edit->set_SizeInChar(4000);
        edit->set_Case_Sensitive(Logic_True);
        Place_Captioned(edit, this, id, 10, 0, 100, 0, "", "", CONTROL_IS_ALWAYS_HIDDEN);
    };
    text_edit("SEND_TO_DISP", "إلى", "To", CONTROL_IS_DISPLAYED_NON_STOP);
    hidden("SEND_TO");
    text_edit("SENT_FROM_DISP", "من", "From", CONTROL_IS_DISPLAYED_NON_STOP);
    hidden("SENT_FROM");
    O_Text_EDIT* attach =
        text_edit("ATTACH_DISP", "مرفقات", "Attach", CONTROL_IS_DISPLAYED_NON_STOP);
    attach->set_User_Button_Visible(true);
    attach->set_User_Button_Click([this](plat::Component*) { Edit_Obj_List(false); });
    hidden("ATTACH");
    text_edit("SUBJECT", "الموضوع", "Subject", CONTROL_IS_EDITED);
    auto* body = plat::Make<O_MEMO>(this);
    Place_Captioned(body, this, "BODY", 10, top, 500, 100, "المحتوى", "Body", CONTROL_IS_EDITED);
    // Gives the memo its height of 150; the 158 added to `top` below leaves a gap of 8 before the
    // status.
    body->SetBounds(10, top, 500, 150);
    top += 158;
    auto* status = plat::Make<O_ComboBox>(this);
    Place_Captioned(status, this, "RESALAH_STATUS", 10, top, 300, 100, "الحالة", "Status",
                    CONTROL_IS_DISPLAYED_NON_STOP);
    // The buffers hold the stored values and the items the shown texts, matched by position:
    // Resalah2Form sets "2" for status 2 and the box shows "Read". The four lists must keep the
    // same length and order as the count.
    status->set_Items_Count(4);
    status->set_Items_Buffer_Arabic({"0", "1", "2", "3"});
    status->set_Items_Buffer_Latin({"0", "1", "2", "3"});
    status->set_Items_Arabic({"لم يقرأ", "لم يشاهد", "مقروء", "محذوف"});
    status->set_Items_Latin({"Unread", "Viewed", "Read", "Deleted"});
    top += 26;
    for (const Resalah_Moment& moment : Resalah_Moments) {
        auto* date = plat::Make<O_Date_EDIT>(this);
        Place_Captioned(date, this, moment.date_id, 10, top, 260, 100, moment.a_date, moment.l_date,
                        CONTROL_IS_DISPLAYED_NON_STOP);
        auto* time = plat::Make<O_EDIT>(this);
        Place_Captioned(time, this, moment.time_id, 290, top, 260, 100, moment.a_time,
                        moment.l_time, CONTROL_IS_DISPLAYED_NON_STOP);
        top += 26;
    }
    Place_Dialog_Button(this, "CC_Btn", 520, 40, "إلى", "To")
        ->set_OnClick([this](plat::Component*) { Edit_Obj_List(true); });
    Place_Dialog_Button(this, "Attach_Btn", 520, 92, "مرفقات", "Attach")
        ->set_OnClick([this](plat::Component*) { Edit_Obj_List(false); });
}

void TResalah_Form::Start(plat::Component*) {
    // Made without an owner component, since F_Obj_List_Form owns it. Closing must not release it,
    // because Edit_Obj_List shows this same editor again and again.
    F_Obj_List_Form = plat::Owned<TDict_Obj_List_Form>(plat::Make<TDict_Obj_List_Form>(nullptr));
    F_Obj_List_Form->set_release_On_Close(false);
    F_Obj_List_Form->set_session_id(session_id());
    F_Obj_List_Form->Start_Form(F_Obj_List_Form.get());
    // Comes after the editor is made, so that set_Form_Op passes the operation on to it as well.
    set_Form_Op(New_Message_Op);
    if (O_Basic_ToolBar* bar = Tool_Bar()) bar->Insert_Print_Btn(2);
    Hide_Button("SYS_BTN_CLEAR_FORM");
}

void TResalah_Form::set_Form_Op(int op) {
    F_Form_Op = op;
    if (F_Obj_List_Form) F_Obj_List_Form->set_Form_Op(op);
}

// Only the new-message operation replaces F_Resalah; under another one the message already held is
// shown again, or the form is left cleared when there is none. F_From must be filled beforehand,
// as it is copied here.
void TResalah_Form::Load_resalah() {
    Clear_Form();
    if (F_Form_Op == New_Message_Op) {
        F_Resalah = std::make_unique<O_Resalah>();
        F_Resalah->Sender.Copy_From(F_From);
    }
    if (F_Resalah) Resalah2Form();
    Set_Button_Status("SYS_BTN_PROCESS", Logic_True);
}

// Writes both copies of a list: the text that Form2Resalah parses later goes to the hidden edit,
// and the names in each language to the visible one.
void TResalah_Form::Show_List(const O_Dict_Object_Val_List& list, const char* stored,
                              const char* shown) {
    Get_Control(stored)->set_AsText(list.Get_AsText());
    O_Control* display = Get_Control(shown);
    display->set_AText(list.Get_Arabic_AsText(session_id()));
    display->set_LText(list.Get_Latin_AsText(session_id()));
}

// Needs a message in F_Resalah, which it reads without a test; Load_resalah checks first.
void TResalah_Form::Resalah2Form() {
    const O_Resalah& m = *F_Resalah;
    Show_List(m.Receivers, "SEND_TO", "SEND_TO_DISP");
    Show_List(m.Attachments, "ATTACH", "ATTACH_DISP");
    Get_Control("SENT_FROM")->set_AsText(m.Sender.Dict_Id + ";" + m.Sender.Dict_Val);
    Get_Control("SENT_FROM_DISP")->set_AText(m.Sender.Dict_Val_AName);
    Get_Control("SENT_FROM_DISP")->set_LText(m.Sender.Dict_Val_LName);
    Get_Control("SUBJECT")->set_AText(m.Subject.Resalah_ASubject);
    Get_Control("SUBJECT")->set_LText(m.Subject.Resalah_LSubject);
    auto* body = dynamic_cast<O_MEMO*>(Get_Control("BODY"));
    // The body is a single text without language variants, so both sides of the memo get the same
    // one.
    body->set_AText(m.Subject.Resalah_Body.text());
    body->set_LText(m.Subject.Resalah_Body.text());
    Get_Control("RESALAH_STATUS")->set_AsText(std::to_string(static_cast<int>(m.Resalah_Status)));
    for (const Resalah_Moment& moment : Resalah_Moments) {
        // The member pointer is taken from the row first and then applied to the message, so the
        // first row reads m.Resalah_Date.
        Get_Control(moment.date_id)->set_AsDate(m.*moment.date);
        Get_Control(moment.time_id)->set_AsText(m.*moment.time);
    }
}

void TResalah_Form::Form2Resalah() {
    O_Resalah& m = *F_Resalah;
    // The sender is the session's user, whatever the hidden edit holds.
    m.Sender.Fill_From_Current_User(session_id());
    // Rebuilds the lists from the hidden edits, replacing what F_Resalah held; a list changed
    // without Show_List would lose the change here.
    m.Receivers.Load_From_Text(Logic_True, Get_Control("SEND_TO")->AsText());
    m.Attachments.Load_From_Text(Logic_True, Get_Control("ATTACH")->AsText());
    m.Subject.Resalah_ASubject = Get_Control("SUBJECT")->AText();
    m.Subject.Resalah_LSubject = Get_Control("SUBJECT")->LText();
    auto* body = dynamic_cast<O_MEMO*>(Get_Control("BODY"));
    // Takes over what is typed on the screen before the text is read.
    body->Read_Screen();
    m.Subject.Resalah_Body.set_text(body->AsText());
    // A negative number from the box, such as -1, is stored as status 0.
    m.Resalah_Status =
        static_cast<T_Resalah_Status>(std::max(0, Get_Control("RESALAH_STATUS")->AsInt()));
    for (const Resalah_Moment& moment : Resalah_Moments) {
        m.*moment.date = Get_Control(moment.date_id)->AsDate();
        m.*moment.time = Get_Control(moment.time_id)->AsText();
    }
}

// The editor works on the message's own list through a pointer, set anew at each call because
// Load_resalah can replace the message. Without a message or an editor nothing happens.
void TResalah_Form::Edit_Obj_List(bool receivers) {
    if (!F_Resalah || !F_Obj_List_Form) return;
    TDict_Obj_List_Form& editor = *F_Obj_List_Form;
    editor.set_session_id(session_id());
    editor.Clear_Form();
    O_Dict_Object_Val_List& list = receivers ? F_Resalah->Receivers : F_Resalah->Attachments;
    editor.Dict_Obj_List = &list;
    editor.Copy_Obj_List2Form();
    editor.set_Language(Language());
    editor.ShowModal();
    // Outside a new message the editor serves for viewing only: its contents are not copied back.
    if (F_Form_Op != New_Message_Op) return;
    editor.Copy_Form2Obj_List();
    if (receivers)
        Show_List(list, "SEND_TO", "SEND_TO_DISP");
    else
        Show_List(list, "ATTACH", "ATTACH_DISP");
}

// Reads the form first, so that the receivers counted are those of the hidden edit. A missing
// receiver or a failed save is reported through the session's error number, not by a return value.
void TResalah_Form::DoIt(plat::Component*) {
    if (!F_Resalah) return;
    Form2Resalah();
    // A message to nobody is not sent: the form stays open to add receivers.
    if (F_Resalah->Receivers.count() == 0) {
        Set_Session_Error_No(session_id(), Resalah_Without_Receiver);
        return;
    }
    if (const int result = F_Resalah->Save(session_id()); result != 0)
        Set_Session_Error_No(session_id(), result);
}

// The order of calls matters. The sender is filled before Load_resalah, which copies it into the
// new message, and the attachment is added after, since that call starts with a fresh message. The
// second Resalah2Form then writes the attachment to the hidden edit; without it, Form2Resalah
// would read an empty list and the message would go out with no attachment.
void Show_Send_Resalah_Form(std::string_view session_id, T_Language language,
                            std::string_view Dict_Id, std::string_view Dict_Val) {
    plat::Owned<TResalah_Form> form = Make_Session_Dialog<TResalah_Form>(session_id);
    form->Start_Form(form.get());
    form->set_Form_Op(New_Message_Op);
    form->F_From.Fill_From_Current_User(session_id);
    form->Load_resalah();
    form->Resalah()->Attachments.Load_From_Text(Logic_True,
                                                std::string(Dict_Id) + ";" + std::string(Dict_Val));
    form->Resalah2Form();
    if (auto* button = dynamic_cast<plat::Control*>(form->Find_Component("Attach_Btn")))
        button->set_Visible(false);
    form->set_Language(language);
    form->ShowModal();
}

}  // namespace qzv
