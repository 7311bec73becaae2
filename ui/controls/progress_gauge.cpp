// The progress gauge and the global progress functions over the desktop layer's panel, bar
// and label.
#include "ui/controls/progress_gauge.h"

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "platform/gui/application.h"

namespace qzv {

namespace {

// Shows the progress of long work in one shared panel with a bar and a label made of two captions.
// The global functions reach the panel through Get_Gage_Process, which makes it on first use and
// answers null outside the desktop environment, where captions, marquee, language and reset then
// do nothing. Each caption assigned rebuilds the label and moves the bar one step, and
// Show_Caption has it painted at once. Reset_Process empties the panel for the next job, while
// Free_Gage_Process destroys it. Row_Caption_Pacer separately limits how often a row caption is
// shown.
constexpr int bar_height = 15;
constexpr int label_height = 15;

// The caption's text in the first or the second system language.
const std::string& Caption_Text(const O_Text& caption, T_Language language) {
    // A language other than the first gets the second text.
    return language == Get_Lang1() ? caption.AText() : caption.LText();
}

// The global panel. A parent that goes frees it too, so its liveness is checked on each use.
struct Gage_Holder {
    // Use this pointer only while alive has not expired.
    O_Gage_Process* gage = nullptr;
    std::weak_ptr<const int> alive;
};

Gage_Holder& gage_holder() {
    static Gage_Holder holder;
    return holder;
}

bool In_Desktop() { return Main_Data().env_type == etdesktop; }

}  // namespace

void O_Gage_Process::Create() {
    plat::Panel::Create();
    F_Progress_Bar = plat::Make<T_ProgressBar>(this);
    F_Progress_Bar->set_Parent(this);
    F_Progress_Bar->set_Height(bar_height);
    F_Progress_Bar->counter = 0;
    F_Label1 = plat::Make<T_label>(this);
    F_Label1->set_Parent(this);
    F_Label1->set_AutoSize(false);
    F_Label1->set_Height(label_height);
    F_Label1->set_Alignment(plat::Text_Align::center);
    F_Label1->set_Transparent(false);
    F_Cap1.Clear();
    F_Cap2.Clear();
    F_Progress_Align = paOver;
    // A new panel has no parent yet: it keeps ARABIC until a language is set.
    if (Parent() != nullptr) set_Language(Get_Lang1());
}

// The bar moves on every call, even when the text is the same as before.
void O_Gage_Process::Assign_Cap1(std::string_view lang1_text, std::string_view lang2_text) {
    F_Cap1.Assign(lang1_text, lang2_text);
    Refresh_Label();
    Step_By(1);
}

void O_Gage_Process::Assign_Cap2(std::string_view lang1_text, std::string_view lang2_text) {
    F_Cap2.Assign(lang1_text, lang2_text);
    Refresh_Label();
    Step_By(1);
}

// With "Items" and "Row 5" the label reads "Items -- Row 5". With one caption empty the other
// stands alone, and with both empty the label is cleared.
void O_Gage_Process::Refresh_Label() {
    const std::string& cap1 = Caption_Text(F_Cap1, F_Lang);
    const std::string& cap2 = Caption_Text(F_Cap2, F_Lang);
    if (!cap1.empty() && !cap2.empty()) {
        F_Label1->set_Caption(cap1 + " -- " + cap2);
    } else {
        F_Label1->set_Caption(cap1.empty() ? cap2 : cap1);
    }
    F_Label1->Invalidate();
}

void O_Gage_Process::Step_By(int step) {
    // The layer's bar keeps its position within its range, so the wrap is done here.
    int position = F_Progress_Bar->Position() + step;
    // Wraps to 0 and drops any remainder: with a maximum of 100, 99 plus 1 gives 0, and so does 95
    // plus 10. The counter below does not wrap and keeps the total.
    if (position >= F_Progress_Bar->Max()) position = 0;
    F_Progress_Bar->set_Position(position);
    F_Progress_Bar->counter += step;
}

void O_Gage_Process::Reset() {
    F_Cap1.Clear();
    F_Cap2.Clear();
    Refresh_Label();
    // Ends what Begin_Process_Marquee began. Language and alignment are kept.
    F_Progress_Bar->set_Marquee(false);
    F_Progress_Bar->set_Position(0);
    F_Progress_Bar->counter = 0;
}

// Without a parent the request is dropped and F_Lang stays as it was, so set the language after
// the parent.
void O_Gage_Process::set_Language(T_Language language) {
    if (language == F_Lang || Parent() == nullptr) return;
    F_Lang = language;
    // Mirrors the panel within its parent: client width 1000, width 200 and left 30 give 770.
    // Doing it twice would move it back, hence the early return for an unchanged language.
    set_Left(Parent()->ClientWidth() - Width() - Left());
    Refresh_Label();
}

void O_Gage_Process::set_Progress_Align(T_Progress_Align align) {
    F_Progress_Align = align;
    Adjust();
}

void O_Gage_Process::Adjust() {
    // There is nothing to align to without a parent. Whoever gives the panel one must call this or
    // set_Progress_Align afterwards.
    if (Parent() == nullptr) return;
    switch (F_Progress_Align) {
        case paOver:
            set_Align(plat::Align::bottom);
            F_Label1->set_Align(plat::Align::bottom);
            F_Progress_Bar->set_Align(plat::Align::bottom);
            F_Label1->set_AutoSize(false);
            break;
        case paLine: {
            set_Align(plat::Align::none);
            // Leaves one pixel free above and below: a client height of 30 gives a panel height of
            // 28.
            SetBounds(Left(), 1, Width(), Parent()->ClientHeight() - 2);
            const bool left_to_right = !Right_To_Left();
            F_Label1->set_Align(left_to_right ? plat::Align::left : plat::Align::right);
            F_Progress_Bar->set_Align(left_to_right ? plat::Align::right : plat::Align::left);
            Share_Line_Width();
            break;
        }
        case paNone:
            break;
    }
}

void O_Gage_Process::Resize() {
    plat::Panel::Resize();
    // A resize can come before Create has made the label. The bar is made first, so a label means
    // that both exist.
    if (F_Progress_Align == paLine && F_Label1 != nullptr) Share_Line_Width();
}

void O_Gage_Process::Share_Line_Width() {
    // Whole-number division keeps the sum within the panel: a width of 200 gives the label 132 and
    // the bar 66, with 2 left over.
    F_Label1->set_Width(Width() / 3 * 2);
    F_Progress_Bar->set_Width(Width() / 3);
}

O_Gage_Process* Get_Gage_Process() {
    if (!In_Desktop()) return nullptr;
    Gage_Holder& holder = gage_holder();
    // The parent has freed the panel, so the stale pointer is dropped and a new panel is made
    // below.
    if (holder.gage != nullptr && holder.alive.expired()) holder.gage = nullptr;
    if (holder.gage == nullptr) {
        holder.gage = plat::Make<O_Gage_Process>(nullptr);
        holder.alive = holder.gage->Alive_Token();
        holder.gage->Adjust();
    }
    return holder.gage;
}

void Begin_Process() {}

void Begin_Process_Marquee() {
    if (O_Gage_Process* gage = Get_Gage_Process()) gage->Progress_Bar().set_Marquee(true);
}

void Start_Process_Marquee() { Begin_Process_Marquee(); }

namespace {

void Show_Caption(void (O_Gage_Process::*assign)(std::string_view, std::string_view),
                  std::string_view lang1_text, std::string_view lang2_text) {
    O_Gage_Process* gage = Get_Gage_Process();
    if (gage == nullptr) return;
    (gage->*assign)(lang1_text, lang2_text);
    // Refresh_Label only marks the label for repainting; this paints it now, while the caller's
    // work goes on.
    gage->Label1().Update();
    // Event handlers can run inside this call, and one of them may free the panel, so gage is not
    // used after it.
    if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
}

}  // namespace

void Show_Process_Cap1(std::string_view lang1_text, std::string_view lang2_text) {
    Show_Caption(&O_Gage_Process::Assign_Cap1, lang1_text, lang2_text);
}

void Show_Process_Cap2(std::string_view lang1_text, std::string_view lang2_text) {
    Show_Caption(&O_Gage_Process::Assign_Cap2, lang1_text, lang2_text);
}

void Set_Process_Language(T_Language language) {
    if (O_Gage_Process* gage = Get_Gage_Process()) gage->set_Language(language);
}

void Reset_Process() {
    if (O_Gage_Process* gage = Get_Gage_Process()) gage->Reset();
}

void End_Process() { Reset_Process(); }

void Free_Gage_Process() {
    Gage_Holder& holder = gage_holder();
    // A panel already freed with its parent must not be freed again. Clearing the holder lets the
    // next use make a new one.
    if (holder.gage != nullptr && !holder.alive.expired()) holder.gage->Free();
    holder = Gage_Holder{};
}

// Shows at most one row per 100 ms and remembers the latest one held back. After row 1 at 0 ms,
// rows 2 at 40 ms and 3 at 80 ms wait, and row 4 at 120 ms is shown and clears them.
void Row_Caption_Pacer::Show(int row) {
    const auto now = std::chrono::steady_clock::now();
    if (now - shown_at_ < std::chrono::milliseconds(100)) {
        pending_ = row;
        return;
    }
    show_(row);
    shown_at_ = now;
    pending_ = 0;
}

// Call it after the last row, or a row held back stays unseen. Since 0 means nothing is waiting, a
// held-back row 0 is not shown.
void Row_Caption_Pacer::Finish() {
    if (pending_ != 0) show_(pending_);
    pending_ = 0;
}

}  // namespace qzv
