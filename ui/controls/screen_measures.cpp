// Screen measures over the desktop layer's screen and the core's pixels-per-inch settings.
#include "ui/controls/screen_measures.h"

#include <cmath>

#include "core/main_settings.h"
#include "platform/gui/application.h"

namespace qzv {

// Passes the display's size and dots per inch through and derives the design ratios and millimetre
// sizes from the stored pixels per inch. Fill those stored values here first, since the derived
// measures read them and not the display.
void Read_Screen_PPI() {
    Screen_PPI_X() = Screen_DPI_X();
    Screen_PPI_Y() = Screen_DPI_Y();
}

int Screen_Width() { return plat::Screen::Instance().Width(); }
int Screen_Height() { return plat::Screen::Instance().Height(); }
int Screen_DPI_X() { return plat::Screen::Instance().DPI_X(); }
int Screen_DPI_Y() { return plat::Screen::Instance().DPI_Y(); }

// The cast keeps the fraction: 120 over 96 gives 1.25.
double Design_Ratio_X() { return static_cast<double>(Screen_PPI_X()) / Design_PPI_X(); }
double Design_Ratio_Y() { return static_cast<double>(Screen_PPI_Y()) / Design_PPI_Y(); }

int Pixels_Per_MM_X() { return static_cast<int>(std::lround(Screen_PPI_X() / 25.4)); }
int Pixels_Per_MM_Y() { return static_cast<int>(std::lround(Screen_PPI_Y() / 25.4)); }

}  // namespace qzv
