// The message dialog: building the form from dialog units and showing it modally.
#include "ui/message_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/message_box.h"

namespace qzv {

namespace {

// In pixels and not scaled with the font, unlike the other measures of the dialog; it is also the
// least height of the body, so a one-line message still leaves room for the icon.
constexpr int icon_size = 32;

// The font of message boxes on this desktop.
plat::Font message_font() {
    plat::Font font;
    font.Name = "Tahoma";
    font.Size = 9;
    return font;
}

// One button: its caption in either language and the modal result that pressing it gives to
// ShowModal.
struct Button_Spec {
    const char* first_language;
    const char* second_language;
    int result;
};
constexpr Button_Spec ok_button{"موافق", "OK", plat::modal::ok};
constexpr Button_Spec cancel_button{"إلغاءالأمر", "Cancel", plat::modal::cancel};

}  // namespace

plat::Standard_Icon Box_Icon(int kind) {
    switch (kind) {
        case mbConfirm:
            return plat::Standard_Icon::question;
        case mbInfo:
            return plat::Standard_Icon::information;
        case mbError:
            return plat::Standard_Icon::error;
        default:
            return plat::Standard_Icon::warning;
    }
}

plat::Point Get_Ave_Char_Size(plat::Canvas& canvas) {
    // The divisor below must stay equal to the number of letters here. The division drops the
    // remainder: a width of 340 gives 340 / 52 = 6.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    return plat::Point{canvas.Text_Width(letters) / 52, canvas.Text_Height(letters)};
}

TMessageForm::TMessageForm(plat::Component* owner, T_Language language)
    : plat::Form(owner), L_(language) {}

// The base form is created first, then font and direction are set on it. Create_Message_Form reads
// both back through Font_ and Right_To_Left, so they must be in place before it measures the text.
void TMessageForm::Create() {
    plat::Form::Create();
    set_Font(message_font());
    CreateParams();
}

void TMessageForm::CreateParams() {
    if (Get_Lang_Direction(L_) == 0) set_BiDiMode(plat::BiDi_Mode::right_to_left);
}

plat::Owned<TMessageForm> Create_Message_Form(T_Language language, const std::string& text,
                                              const std::string& title, int kind) {
    using namespace plat;
    Owned<TMessageForm> form(Make<TMessageForm>(nullptr, language));
    form->set_BorderStyle(Border_Style::dialog);
    Canvas canvas;
    // Measuring needs the form's own font, otherwise the label and buttons would be sized for
    // other letters than those shown.
    canvas.font = form->Font_();

    const Point average = Get_Ave_Char_Size(canvas);
    // A horizontal dialog unit is a quarter of the average character width, a vertical one an
    // eighth of its height. With a 6 x 16 character, margin_x is 8 * 6 / 4 = 12, margin_y is 16
    // and a button is 75 x 28.
    const int margin_x = Mul_Div(8, average.X, 4), margin_y = Mul_Div(8, average.Y, 8);
    const int space_x = Mul_Div(10, average.X, 4), space_y = Mul_Div(10, average.Y, 8);
    const int button_w = Mul_Div(50, average.X, 4), button_h = Mul_Div(14, average.Y, 8);
    const int button_gap = Mul_Div(4, average.X, 4);

    // Half the screen is the width at which the text wraps. With calc_rect, Draw_Text paints
    // nothing and puts the needed size into the rectangle; no_prefix keeps an ampersand as a plain
    // character.
    Rect text_rect{0, 0, Screen::Instance().Width() / 2, 0};
    unsigned flags = text_flags::calc_rect | text_flags::word_break | text_flags::expand_tabs |
                     text_flags::no_prefix;
    if (form->Right_To_Left()) flags |= text_flags::rtl_reading;
    canvas.Draw_Text(text_rect, text, flags);
    const int text_w = text_rect.Width(), text_h = text_rect.Height();
    const int body_w = text_w + space_x + icon_size;
    const int body_h = std::max(text_h, icon_size);

    std::vector<Button_Spec> buttons;
    if (kind != 0) buttons.push_back(ok_button);
    if (kind == mbConfirm) buttons.push_back(cancel_button);
    const int count = static_cast<int>(buttons.size());
    // There is one gap fewer than buttons: two of 75 with a gap of 6 take 156. Without the zero
    // case, an empty row would come out as minus one gap.
    const int group_w = count == 0 ? 0 : count * button_w + (count - 1) * button_gap;

    form->set_ClientWidth(std::max(body_w, group_w) + 2 * margin_x);
    form->set_ClientHeight(body_h + button_h + space_y + 2 * margin_y);
    // Centring uses the outer width and height, so it must follow the client size set above.
    form->set_Left(Screen::Instance().Width() / 2 - form->Width() / 2);
    form->set_Top(Screen::Instance().Height() / 2 - form->Height() / 2);
    form->set_Caption(title);

    Image* image = Make<Image>(form.get());
    image->set_Name("Image");
    image->set_Parent(form.get());
    image->set_Picture(Standard_Icon_Bitmap(Box_Icon(kind), icon_size));
    image->SetBounds(margin_x, margin_y, icon_size, icon_size);

    Label* label = Make_Message_Label(form.get(), text, form->Right_To_Left());
    // The left edge reduces to margin_x + icon_size + space_x, for example 12 + 32 + 15 = 59, just
    // past the icon.
    label->SetBounds(body_w - text_w + margin_x, margin_y, text_w, text_h);

    const bool first_language = language == Get_Lang1();
    // The row is centred as a whole; each pass then moves left on by a button and a gap.
    int left = (form->ClientWidth() - group_w) / 2;
    for (const Button_Spec& spec : buttons) {
        Button* button = Make<Button>(form.get());
        button->set_Parent(form.get());
        button->set_Caption(first_language ? spec.first_language : spec.second_language);
        button->set_ModalResult(spec.result);
        button->SetBounds(left, body_h + margin_y + space_y, button_w, button_h);
        if (spec.result == modal::cancel) button->set_TabOrder(0);  // Cancel holds the focus
        left += button_w + button_gap;
    }
    return form;
}

T_Logic Show_Message_Form(T_Language language, const std::string& text, const std::string& title,
                          int kind) {
    // Without the application object there is no desktop to show a window on.
    if (Main_Data().env_type != etdesktop || Messages_Suppressed() == Logic_True ||
        plat::Application::Instance() == nullptr)
        return Logic_False;
    plat::Owned<TMessageForm> form = Create_Message_Form(language, text, title, kind);
    form->set_StayOnTop(true);
    // ShowModal blocks until the dialog closes; any result but OK, such as Cancel, becomes
    // Logic_False.
    T_Logic answer = Bool_To_Logic(form->ShowModal() == plat::modal::ok);
    // Handles the messages still waiting after the dialog closes, before the caller goes on.
    plat::Application::Instance()->Process_Messages();
    return answer;
}

}  // namespace qzv
