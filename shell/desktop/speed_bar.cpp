// The speed bar: its buttons' count, scrolling and placing, and the framed control with the
// scroll buttons.
#include "shell/desktop/speed_bar.h"

#include "core/system_params.h"
#include "shell/desktop/run_menu_items.h"
#include "ui/controls/pictures.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

namespace {

// Lays out a row of small menu buttons and scrolls it by whole buttons between two arrow buttons.
// The outer control sizes itself from the screen, places the arrows and passes clicks to the inner
// bar, which keeps the scroll offset and moves its buttons. Both work from the number of buttons
// that fit the client width, so anything that changes the width, count, offset or direction is
// followed by placing the buttons or enabling the arrows again. Right to left, the row starts at
// the right edge and the arrows exchange their roles.
constexpr int speed_button_pitch = 26;
constexpr int speed_button_width = 25;
constexpr plat::Color speed_bar_color = 9795356;

}  // namespace

int Speed_Bar_Visible_Buttons(int client_width) {
    const int count = client_width / speed_button_pitch;
    // The last button needs its 25 pixels but not the gap after it. A width of 129 is 4 * 26 + 25
    // and shows 5 buttons; 128 shows 4.
    return client_width % speed_button_pitch > speed_button_pitch - 2 ? count + 1 : count;
}

// ---- T_SpeedBar

T_SpeedBar::T_SpeedBar(plat::Component* owner, T_Language language)
    : plat::WinControl(owner), F_Lang(language) {}

void T_SpeedBar::AddBtn(O_Menu_Item* entry) {
    auto* button = plat::Make<plat::Speed_Button>(this);
    button->set_Parent(this);
    button->SetBounds(0, 0, speed_button_width, ClientHeight());
    button->set_Caption("..");
    button->OnClick = entry->OnClick;
    button->set_ShowHint(true);
    plat::Bitmap glyph;
    if (Load_Bitmap_Resource(entry->Id(), glyph) == Logic_True) button->set_Glyph(glyph);
    const bool arabic = F_Lang == Get_Lang1();
    button->set_Hint(arabic ? entry->ACaption() : entry->LCaption());
    // The hint holds the caption in the bar's language and F_DualStr the other one, at the same
    // index as the button in F_Btns. Both lists must grow together, because set_Language pairs
    // them by index.
    F_DualStr.push_back(arabic ? entry->LCaption() : entry->ACaption());
    F_Btns.push_back(button);
    Place_Buttons();
}

void T_SpeedBar::set_Language(T_Language language) {
    // The loop below swaps texts, so running it for an unchanged language would show the wrong
    // captions.
    if (language == F_Lang) return;
    F_Lang = language;
    for (std::size_t i = 0; i < F_Btns.size(); ++i) {
        const std::string hint = F_Btns[i]->Hint();
        F_Btns[i]->set_Hint(F_DualStr[i]);
        F_DualStr[i] = hint;
    }
    Place_Buttons();
}

int T_SpeedBar::MaxScroll() const {
    // With 10 buttons and room for 5 the limit is 5; when all fit, the difference is zero or
    // negative and the limit is 0.
    const int rest = Count() - Speed_Bar_Visible_Buttons(ClientWidth());
    return rest > 0 ? rest : 0;
}

void T_SpeedBar::IncScrolled() {
    // Stops once the buttons from the offset on fit the bar, the same limit as MaxScroll: with 10
    // buttons and room for 5, offset 4 still moves to 5, but 5 stays.
    if (Speed_Bar_Visible_Buttons(ClientWidth()) < Count() - F_Scrolled) ++F_Scrolled;
    Place_Buttons();
}

void T_SpeedBar::DecScrolled() {
    if (F_Scrolled > 0) --F_Scrolled;
    Place_Buttons();
}

void T_SpeedBar::SetBounds(int left, int top, int width, int height) {
    // Inside an O_SpeedBar the arguments are ignored, which is why the holder can pass zeros. The
    // 15 pixels at each side leave room for an arrow 12 wide placed 2 from the edge.
    if (auto* holder = dynamic_cast<O_SpeedBar*>(Parent())) {
        const plat::Rect client = holder->ClientRect();
        left = client.Left + 15;
        top = client.Top + 3;
        height = 17;
        width = client.Width() - 30;
    }
    plat::WinControl::SetBounds(left, top, width, height);
    Place_Buttons();
}

void T_SpeedBar::Place_Buttons() {
    const bool left_to_right = Get_Lang_Direction(F_Lang) != 0;
    // At offset 2 the left-to-right row starts at -52, so the third button stands at 0. Right to
    // left in a client 129 wide, offset 0 puts the first button at 104 and the next at 78.
    int left = left_to_right
                   ? -F_Scrolled * speed_button_pitch
                   : ClientRect().Right + F_Scrolled * speed_button_pitch - speed_button_width;
    for (plat::Speed_Button* button : F_Btns) {
        button->SetBounds(left, 0, speed_button_width, ClientHeight());
        left += left_to_right ? speed_button_pitch : -speed_button_pitch;
    }
}

// ---- O_SpeedBar

plat::Speed_Button* O_SpeedBar::make_scroll_button(const char* glyph) {
    auto* button = plat::Make<plat::Speed_Button>(this);
    button->set_Parent(this);
    button->SetBounds(0, 3, 12, 17);
    button->set_ShowHint(true);
    plat::Bitmap bitmap;
    if (Load_Bitmap_Resource(glyph, bitmap) == Logic_True) {
        button->set_Glyph(bitmap);
        button->set_NumGlyphs(3);
    }
    // Disabled until Enable_Scroll_Buttons finds something to scroll.
    button->set_Enabled(false);
    return button;
}

void O_SpeedBar::Create() {
    O_PreControl::Create();
    set_Color(speed_bar_color);
    F_LBtn = make_scroll_button("LSCROLLBTN");
    F_LBtn->OnClick = [this](plat::Component*) { Left_Click(); };
    F_RBtn = make_scroll_button("RSCROLLBTN");
    F_RBtn->OnClick = [this](plat::Component*) { Right_Click(); };
    Set_Scroll_Hints();
    // Made after both arrows, so a non-null F_Bar also means that the arrows exist; SetBounds and
    // set_Language test only this pointer.
    F_Bar = plat::Make<T_SpeedBar>(this, Language());
    F_Bar->set_Parent(this);
    set_Align(plat::Align::top);
}

void O_SpeedBar::Set_Scroll_Hints() {
    const bool arabic = Language() == ARABIC;
    F_LBtn->set_Hint(arabic ? "أنقر هنا للتزحلق لليسار" : "Click Here To Scroll Left");
    F_RBtn->set_Hint(arabic ? "أنقر هنا للتزحلق لليمين" : "Click Here To Scroll RIGHT");
}

void O_SpeedBar::AddBtn(O_Menu_Item* entry) {
    F_Bar->AddBtn(entry);
    // One more button can raise MaxScroll above the offset and so make an arrow usable.
    Enable_Scroll_Buttons();
}

void O_SpeedBar::SetBounds(int, int, int, int) {
    // Read before the base call changes it, to tell below whether the inner bar must be resized.
    const int old_width = Width();
    // On a screen 1024 wide the control is 772 wide, from 250 to 1022 left to right or from 2 to
    // 774 right to left.
    O_PreControl::SetBounds(Direction() == 1 ? 250 : 2, 3, Screen_Width() - 252, 21);
    if (Parent() == nullptr || F_Bar == nullptr) return;
    F_LBtn->SetBounds(2, F_LBtn->Top(), F_LBtn->Width(), F_LBtn->Height());
    F_RBtn->SetBounds(ClientRect().Right - F_RBtn->Width() - 2, F_RBtn->Top(), F_RBtn->Width(),
                      F_RBtn->Height());
    // The inner bar must have its new width before the arrows are enabled, since MaxScroll is
    // worked out from it.
    if (Width() != old_width) F_Bar->SetBounds(0, 0, 0, 0);
    Enable_Scroll_Buttons();
}

void O_SpeedBar::Enable_Scroll_Buttons() {
    const int scrolled = F_Bar->Scrolled(), most = F_Bar->MaxScroll();
    const int direction = Direction();
    // Left to right, the left arrow goes back and the right one forward; right to left they
    // exchange. At offset 0 of 5, only the forward arrow is enabled. The click handlers must keep
    // the same pairing.
    F_LBtn->set_Enabled((direction == 0 && scrolled < most) || (direction == 1 && scrolled > 0));
    F_RBtn->set_Enabled((direction == 1 && scrolled < most) || (direction == 0 && scrolled > 0));
}

void O_SpeedBar::Left_Click() {
    if (Direction() != 0)
        F_Bar->DecScrolled();
    else
        F_Bar->IncScrolled();
    Enable_Scroll_Buttons();
}

void O_SpeedBar::Right_Click() {
    if (Direction() == 1)
        F_Bar->IncScrolled();
    else
        F_Bar->DecScrolled();
    Enable_Scroll_Buttons();
}

void O_SpeedBar::Paint(plat::Canvas& canvas) {
    plat::Rect rect = ClientRect();
    // The second frame uses the two colours the other way round, and the fill comes last with the
    // rectangle both frames have worked on.
    canvas.Frame_3D(rect, plat::color::btn_highlight, plat::color::btn_shadow, 1);
    canvas.Frame_3D(rect, plat::color::btn_shadow, plat::color::btn_highlight, 1);
    canvas.brush.Style = plat::Brush_Style::solid;
    canvas.brush.Color_ = Color();
    canvas.Fill_Rect(rect);
}

void O_SpeedBar::set_Language(T_Language language) {
    // Taken before the base call, or the comparison below would find no change.
    const T_Language old = Language();
    O_PreControl::set_Language(language);
    if (F_Bar == nullptr) return;
    F_Bar->set_Language(language);
    if (language == old) return;
    Set_Scroll_Hints();
    // The direction may have changed with the language while the offset stayed, so each arrow's
    // state is worked out again.
    Enable_Scroll_Buttons();
}

}  // namespace qzv
