// The program-wide progress gauge: one panel with a progress bar and a label of up to two
// bilingual captions. Long operations report their progress only through the global progress
// functions below; the main window or the splash window places the panel. Outside the desktop
// program every function does nothing (and Get_Gage_Process answers none).
#pragma once

#include <chrono>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/panel.h"

namespace qzv {

// A progress bar that also counts every step it is given; the counter never wraps.
class T_ProgressBar : public plat::Progress_Bar {
protected:
    explicit T_ProgressBar(plat::Component* owner) : plat::Progress_Bar(owner) {}

public:
    int counter = 0;
};

using T_label = plat::Label;

enum T_Progress_Align { paNone, paOver, paLine };

class O_Gage_Process : public plat::Panel {
protected:
    explicit O_Gage_Process(plat::Component* owner) : plat::Panel(owner) {}

public:
    // Makes the bar and the label (15 pixels high each), empty captions, paOver.
    void Create() override;

    // Set caption 1 or 2 (first-language and second-language text), show the label's new text
    // and advance the bar by one step.
    void Assign_Cap1(std::string_view lang1_text, std::string_view lang2_text);
    void Assign_Cap2(std::string_view lang1_text, std::string_view lang2_text);
    // Lays the panel and its children out by Progress_Align; nothing without a parent.
    void Adjust();

    T_Progress_Align Progress_Align() const { return F_Progress_Align; }
    void set_Progress_Align(T_Progress_Align align);
    T_Language Language() const { return F_Lang; }
    // Nothing when unchanged or without a parent; else mirrors the panel within its parent and
    // shows the captions of the new language.
    void set_Language(T_Language language);

    T_ProgressBar& Progress_Bar() const { return *F_Progress_Bar; }
    T_label& Label1() const { return *F_Label1; }

    // The bar moves on by `step`, back to 0 once it reaches its maximum; the counter grows.
    void Step_By(int step);
    // Both captions blank, position and counter 0, the normal bar style.
    void Reset();
    // The label takes the caption texts of the panel's language and repaints.
    void Refresh_Label();

protected:
    void Resize() override;

private:
    void Share_Line_Width();

    T_Language F_Lang = ARABIC;
    T_ProgressBar* F_Progress_Bar = nullptr;
    T_label* F_Label1 = nullptr;
    O_Text F_Cap1;
    O_Text F_Cap2;
    T_Progress_Align F_Progress_Align = paOver;
};

// The global panel, made without owner or parent and laid out on first use.
O_Gage_Process* Get_Gage_Process();
// Called at the start of long operations; does nothing.
void Begin_Process();
// The bar moves without showing a position.
void Begin_Process_Marquee();
void Start_Process_Marquee();
// Assign_Cap1 / Assign_Cap2, repaint of the label, then pending events run so that the
// windows repaint (timers and user input run too).
void Show_Process_Cap1(std::string_view lang1_text, std::string_view lang2_text);
void Show_Process_Cap2(std::string_view lang1_text, std::string_view lang2_text);
void Set_Process_Language(T_Language language);
void Reset_Process();
void End_Process();
// Frees the global panel; the desktop's end calls it before the application goes.
void Free_Gage_Process();

// The row caption of a pass over many rows. Showing a caption processes the application's
// messages, which costs more than the work on a row, so it is shown at most every 100 ms, the
// first time 100 ms after the pass began (the pass's own caption stands before), and by Finish
// for the last row given when that one was not shown.
class Row_Caption_Pacer {
public:
    using Show_Row = void (*)(int row);
    explicit Row_Caption_Pacer(Show_Row show) : show_(show) {}
    void Show(int row);
    void Finish();

private:
    Show_Row show_;
    int pending_ = 0;
    std::chrono::steady_clock::time_point shown_at_ = std::chrono::steady_clock::now();
};

}  // namespace qzv
