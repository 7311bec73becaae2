// The plain message box, built from the layer's own form, label, image and buttons and laid
// out by hand in both writing directions.
#include "platform/gui/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/form.h"

namespace qzv::plat {

namespace {
// One button of the box: its caption in both languages and the modal result it closes with. The
// captions point to string literals, so copies of a spec stay valid.
struct Button_Spec {
    const char* arabic;
    const char* english;
    int result;
};
}  // namespace

Label* Make_Message_Label(Form* form, const std::string& text, bool right_to_left) {
    Label* label = Make<Label>(form);
    label->set_Name("Message");
    // The caller sets the bounds from its own measurement, so the label must not resize itself to
    // the caption.
    label->set_AutoSize(false);
    label->set_WordWrap(true);
    // An "&" in the message is shown as written, which matches the no_prefix flag used when
    // Message_Box measures the text.
    label->set_ShowAccelChar(false);
    label->set_Parent(form);
    if (right_to_left) {
        label->set_BiDiMode(BiDi_Mode::right_to_left);
        label->set_Alignment(Text_Align::right);
    }
    label->set_Caption(text);
    return label;
}

int Message_Box(const std::string& text, const std::string& title, Box_Kind kind,
                Box_Language language) {
    const bool arabic = language == Box_Language::arabic;
    if (kind == Box_Kind::error) Application::Beep();

    Owned<Form> form(Make<Form>(nullptr));
    form->set_BorderStyle(Border_Style::dialog);
    form->set_BorderIcons(border_icon::system_menu);
    form->set_Position(Form_Position::screen_center);
    form->set_StayOnTop(true);
    form->set_Caption(title);
    form->set_KeyPreview(true);
    if (arabic) form->set_BiDiMode(BiDi_Mode::right_to_left);
    Font font;
    font.Name = "Tahoma";
    font.Size = 9;
    form->set_Font(font);

    // Sizes from the average letter, as dialog units.
    Canvas measure;
    // Measured in the form's own font, so the computed text area fits what the label draws.
    measure.font = font;
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // The 52 letters give an average width, kept at 1 or more so that no size collapses to zero.
    // For example, a total of 312 gives cw 6; the traces below take ch as 14.
    const int cw = std::max(1, measure.Text_Width(letters) / 52), ch = measure.Text_Height(letters);
    const int margin_x = 8 * cw / 4, margin_y = 8 * ch / 8, space_x = 10 * cw / 4,
              space_y = 10 * ch / 8;
    // Multiplying before dividing keeps the fraction: 50 * 6 / 4 is 75, where 6 / 4 first would
    // give 50. The height is 14 * 14 / 8, or 24, and the gap 6.
    const int button_w = 50 * cw / 4, button_h = 14 * ch / 8, button_gap = 4 * cw / 4;

    // Half the screen is the widest a line may run before it wraps. calc_rect draws nothing and
    // puts the needed size into text_rect, which the layout reads from here on.
    Rect text_rect{0, 0, Screen::Instance().Width() / 2, 0};
    measure.Draw_Text(text_rect, text,
                      text_flags::word_break | text_flags::expand_tabs | text_flags::no_prefix |
                          text_flags::calc_rect);
    const int icon = 32;
    const int body_w = text_rect.Width() + space_x + icon;
    // A one-line message still leaves room for the icon's height.
    const int body_h = std::max(text_rect.Height(), icon);

    std::vector<Button_Spec> specs;
    // Order matters: the first entry becomes the default button and the last one the cancel
    // button.
    switch (kind) {
        case Box_Kind::question:
            specs = {{"نعم", "Yes", modal::yes}, {"لا", "No", modal::no}};
            break;
        case Box_Kind::confirmation:
            specs = {{"موافق", "OK", modal::ok}, {"إلغاء الأمر", "Cancel", modal::cancel}};
            break;
        default:
            specs = {{"موافق", "OK", modal::ok}};
            break;
    }
    const int count = static_cast<int>(specs.size());
    const int group_w = count * button_w + (count - 1) * button_gap;
    // Text 200 wide makes a body of 200 + 15 + 32 = 247; two buttons need 2 * 75 + 6 = 156. The
    // wider one plus two margins of 12 gives 271.
    const int client_w = std::max(body_w, group_w) + 2 * margin_x;
    const int client_h = body_h + button_h + space_y + 2 * margin_y;
    form->SetBounds(0, 0, client_w, client_h);

    // Left to right: icon at the left, text after it; right to left the mirror image.
    auto place = [&](int left, int width) { return arabic ? client_w - left - width : left; };

    Image* image = Make<Image>(form.get());
    image->set_Parent(form.get());
    Standard_Icon which = kind == Box_Kind::error         ? Standard_Icon::error
                          : kind == Box_Kind::question    ? Standard_Icon::question
                          : kind == Box_Kind::information ? Standard_Icon::information
                                                          : Standard_Icon::warning;
    image->set_Picture(Standard_Icon_Bitmap(which, icon));
    image->SetBounds(place(margin_x, icon), margin_y, icon, icon);

    Label* label = Make_Message_Label(form.get(), text, arabic);
    // Continuing that example, the left edge is 247 - 200 + 12 = 59, just past margin, icon and
    // gap. Mirrored, it is 271 - 59 - 200 = 12, so the text starts at the margin and the icon
    // stands at 227.
    label->SetBounds(place(body_w - text_rect.Width() + margin_x, text_rect.Width()), margin_y,
                     text_rect.Width(), text_rect.Height());

    int left = (client_w - group_w) / 2;
    // Two buttons stand at 57 and 138 left to right. In Arabic place() turns these into 139 and
    // 58, so the first button is the rightmost.
    for (int i = 0; i < count; ++i) {
        Button* b = Make<Button>(form.get());
        b->set_Parent(form.get());
        b->set_Caption(arabic ? specs[i].arabic : specs[i].english);
        b->set_ModalResult(specs[i].result);
        // With a single button both conditions hold, so OK is the default and the cancel button at
        // once.
        b->set_Default(i == 0);
        b->set_Cancel(i == count - 1);
        b->SetBounds(place(left, button_w), body_h + margin_y + space_y, button_w, button_h);
        if (i == count - 1 && count > 1) b->set_TabOrder(0);  // the safe answer holds the focus
        left += button_w + button_gap;
    }
    return form->ShowModal();
}

}  // namespace qzv::plat
