// The calculator window: buttons from one table, each sending its key to the machine; the
// layout scales buttons, display and fonts by the ratio.
#include "ui/controls/calculator_form.h"

#include <cmath>
#include <iterator>

#include "core/system_params.h"
#include "platform/gui/colors.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

namespace {

// Decides the look in Layout: commands are red and bold, digits black, confirm buttons blue.
enum class Button_Kind { command, digit, confirm };

// One row of the button table. The row's position counts as well: buttons_ is filled in table
// order, and Layout and set_Language find buttons by index.
struct Calculator_Key {
    const char* name;
    const char* caption;
    char32_t key;
    Button_Kind kind;
};

// Rows of four, top to bottom, then the two buttons of the last row.
constexpr Calculator_Key button_specs[] = {
    {"BtnC", "C", U'C', Button_Kind::command},
    {"BtnBack", "<-", U'\b', Button_Kind::command},
    {"BtnPercent", "%", U'%', Button_Kind::command},
    {"BtnSign", "+/-", U'_', Button_Kind::command},
    {"Btn_7", "7", U'7', Button_Kind::digit},
    {"Btn_8", "8", U'8', Button_Kind::digit},
    {"Btn_9", "9", U'9', Button_Kind::digit},
    {"btnDiv", "/", U'/', Button_Kind::command},
    {"Btn_4", "4", U'4', Button_Kind::digit},
    {"Btn_5", "5", U'5', Button_Kind::digit},
    {"Btn_6", "6", U'6', Button_Kind::digit},
    {"btnMult", "X", U'*', Button_Kind::command},
    {"Btn_1", "1", U'1', Button_Kind::digit},
    {"Btn_2", "2", U'2', Button_Kind::digit},
    {"Btn_3", "3", U'3', Button_Kind::digit},
    {"btnMinus", "-", U'-', Button_Kind::command},
    {"Btn_0", "0", U'0', Button_Kind::digit},
    {"BtnPeriod", ".", U'.', Button_Kind::digit},
    {"BtnEql", "=", U'=', Button_Kind::command},
    {"BtnPlus", "+", U'+', Button_Kind::command},
    {"BtnDone", "ت&م", U'\r', Button_Kind::confirm},
    {"BtnCancel", "إلغ&اء", 27, Button_Kind::confirm},
};
constexpr int grid_buttons = 20;  // the five rows of four
constexpr int done_index = 20, cancel_index = 21;
// These indexes must move with the table. The fifth row starts at 4 * 4 = 16, so the period is 17,
// equals 18 and plus 19; the sign key ends the first row at 3.
constexpr int sign_index = 3, period_index = 17, equal_index = 18, plus_index = 19;

// Cuts the fraction off instead of rounding: a ratio of 1.5 on 35 gives 52.5 and answers 52.
int Scaled(long double ratio, long double size) {
    return static_cast<int>(std::trunc(ratio * size));
}

plat::Color Kind_Color(Button_Kind kind) {
    switch (kind) {
        case Button_Kind::command:
            return plat::color::red;
        case Button_Kind::digit:
            return plat::color::black;
        default:
            return plat::color::blue;
    }
}

}  // namespace

TCalculator_Form::TCalculator_Form(plat::Component* owner) : plat::Form(owner) {
    // The form sees typed keys before a focused control does, which lets KeyPress feed the
    // machine.
    set_KeyPreview(true);
}

void TCalculator_Form::Create() {
    plat::Form::Create();
    set_BorderStyle(plat::Border_Style::single);
    set_BorderIcons(0);
    set_Caption("Calculator");
    auto make_display = [this](const char* name) {
        auto* label = plat::Make<plat::Label>(this);
        label->set_Name(name);
        label->set_Parent(this);
        label->set_AutoSize(false);
        label->set_Transparent(false);
        label->set_Color(0x6A6A6A);
        plat::Font font;
        font.Name = "MS Sans Serif";
        font.set_Height(-16);
        font.Color_ = plat::color::lime;
        label->set_Font(font);
        label->set_Layout(plat::Text_Layout::center);
        return label;
    };
    Operator_lcd_ = make_display("Operator_lcd");
    LCD_ = make_display("LCD");
    LCD_->set_Alignment(plat::Text_Align::right);
    // Starting places only, and they overlap; Layout later puts the operator on the left and moves
    // the number display beside it.
    LCD_->SetBounds(4, 4, 150, 30);
    Operator_lcd_->SetBounds(4, 4, 20, 30);
    for (const Calculator_Key& spec : button_specs) {
        auto* b = plat::Make<plat::Speed_Button>(this);
        b->set_Name(spec.name);
        b->set_Parent(this);
        b->set_Flat(true);
        b->set_Caption(spec.caption);
        const char32_t key = spec.key;
        // The key is captured by value, so it outlives the loop. Clicks and typed keys meet in
        // Button_Click and are handled alike.
        b->OnClick = [this, key](plat::Component*) { Button_Click(key); };
        buttons_.push_back(b);
    }
    Refresh_Display();
}

plat::Speed_Button* TCalculator_Form::Button(const std::string& name) const {
    for (plat::Speed_Button* b : buttons_)
        if (b->Name() == name) return b;
    return nullptr;
}

void TCalculator_Form::set_Ratio(long double r) {
    // An unchanged ratio must not run Layout again, because each pass scales the current fonts
    // once more.
    if (r == FRatio) return;
    FRatio = r;
    Layout();
}

void TCalculator_Form::set_Language(T_Language language) {
    FLang = language;
    const bool first = language == Get_Lang1();
    set_Caption(first ? "آلة حاسبة" : "Calculator");
    // Replaces the table's captions of the two confirm buttons; they exist only after Create, so
    // the language cannot be set earlier.
    buttons_[done_index]->set_Caption(first ? "&تم" : "&Done");
    buttons_[cancel_index]->set_Caption(first ? "&خروج" : "C&ancel");
    Layout();
}

// The control's top-left corner on the screen places the form; the screen's size keeps it in.
void TCalculator_Form::set_Control(plat::Control* control) {
    // Without a control the form keeps its place and no layout pass runs.
    if (control == nullptr) return;
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    int left = p.X;
    int top = p.Y + control->Height();
    // Pushed back from the right edge: on a 1920 wide screen a form 200 wide at 1800 moves to
    // 1720.
    if (left + Width() > Screen_Width()) left = Screen_Width() - Width();
    // No room below puts the form above the control. With a control at 700 and 20 high, a form 200
    // high and a screen of 768, top is 720, then 720 - 220 = 500, and the form ends at 700 where
    // the control begins.
    if (top + Height() > Screen_Height()) top -= Height() + control->Height();
    SetBounds(left, top, Width(), Height());
    FControl = control;
    Layout();
}

void TCalculator_Form::KeyPress(char32_t& key) {
    Button_Click(key);
    plat::Form::KeyPress(key);
}

void TCalculator_Form::Activate() {
    plat::Form::Activate();
    Drop_Focus();
}

void TCalculator_Form::Button_Click(char32_t key) {
    const Calculator_Machine::Outcome outcome = machine_.Key(key);
    // Shown before a possible close, so the display matches the machine's last state.
    Refresh_Display();
    if (outcome == Calculator_Machine::Outcome::close) Close();
}

void TCalculator_Form::Refresh_Display() {
    LCD_->set_Caption(machine_.LCD_Text());
    Operator_lcd_->set_Caption(machine_.Operator_Text());
}

// Every pass scales the fonts as they are now, as the form has always done.
void TCalculator_Form::Layout() {
    const long double r = FRatio;
    const int display_height = Scaled(r, 30);
    plat::Font font = LCD_->Font_();
    // At ratio 1 a size of 10 becomes 10 / 5 * 4 = 8, and the next pass makes it 6, so the number
    // of Layout calls affects the result.
    font.Size = static_cast<int>(std::trunc(font.Size * r / 5 * 4));
    LCD_->set_Font(font);
    LCD_->set_Height(display_height);
    // Scales the size just computed, so the ratio counts twice for the operator: from 10 at ratio
    // 2 the number display gets 16 and the operator 32.
    font.Size = Scaled(r, font.Size);
    Operator_lcd_->set_Font(font);
    // The width follows the operator's font size, and the number display starts where it ends, so
    // this has to come first.
    Operator_lcd_->SetBounds(4, LCD_->Top(), font.Size + 5, display_height);
    LCD_->set_Left(Operator_lcd_->Left() + Operator_lcd_->Width());

    const int w = Scaled(r, 35), h = Scaled(r, 32);
    int top = LCD_->Top() + LCD_->Height() + 1;
    for (int row = 0; row < grid_buttons / 4; ++row) {
        int left = 4;
        for (int col = 0; col < 4; ++col) {
            buttons_[row * 4 + col]->SetBounds(left, top, w, h);
            // The gaps of 10 across and 1 down are not scaled. At ratio 1 the columns start at 4,
            // 49, 94 and 139.
            left += w + 10;
        }
        top += h + 1;
    }
    const plat::Speed_Button* period = buttons_[period_index];
    const plat::Speed_Button* equal = buttons_[equal_index];
    const plat::Speed_Button* plus = buttons_[plus_index];
    // Done spans the first two columns and Cancel the last two, measured from the last grid row
    // placed above. At ratio 1 Done runs from 4 to 84 and Cancel from 94 to 174, each 80 wide.
    buttons_[done_index]->SetBounds(4, top, period->Left() + period->Width() - 4, h);
    buttons_[cancel_index]->SetBounds(equal->Left(), top,
                                      plus->Left() + plus->Width() - equal->Left(), h);

    for (std::size_t i = 0; i < std::size(button_specs); ++i) {
        plat::Font f = buttons_[i]->Font_();
        // Relies on buttons_ and button_specs having the same order.
        f.Color_ = Kind_Color(button_specs[i].kind);
        f.Set(plat::font_style::bold, button_specs[i].kind == Button_Kind::command);
        f.Size = Scaled(r, f.Size);
        buttons_[i]->set_Font(f);
    }

    const plat::Speed_Button* sign = buttons_[sign_index];
    // The right edge of the fourth column, 139 + 35 = 174 at ratio 1, sets both the client width
    // of 178 and the end of the number display.
    const int right = sign->Left() + sign->Width();
    set_ClientWidth(right + 4);
    const plat::Speed_Button* done = buttons_[done_index];
    set_ClientHeight(done->Top() + done->Height() + 1);
    LCD_->set_Width(right - LCD_->Left());
}

T_Logic Show_Calculator(T_Language language, plat::Control* control, long double& value) {
    // Has no owner component; the Owned holder releases the form on return, so the results must be
    // read before that.
    plat::Owned<TCalculator_Form> form(plat::Make<TCalculator_Form>(nullptr));
    form->set_Language(language);
    form->set_Control(control);
    form->ShowModal();
    const T_Logic ok = form->ok_result();
    // The caller's value is overwritten only on a confirmed result and otherwise stays as passed
    // in.
    if (ok == Logic_True) value = form->result_val();
    return ok;
}

}  // namespace qzv
