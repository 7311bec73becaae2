// The screen measures that scale forms and fonts designed at 96 pixels per inch to the running
// screen. The running screen's pixels per inch are read once when the desktop starts
// (Read_Screen_PPI) into the core's Screen_PPI_X/Y; the ratios and millimetre sizes use them.
#pragma once

namespace qzv {

// Fills Screen_PPI_X/Y from the desktop's screen; the desktop's start calls it once.
void Read_Screen_PPI();

int Screen_Width();
int Screen_Height();
// Asked of the display each time.
int Screen_DPI_X();
int Screen_DPI_Y();
// The screen's pixels per inch read at start over the design pixels per inch.
double Design_Ratio_X();
double Design_Ratio_Y();
// The screen's pixels per inch read at start over 25.4, rounded.
int Pixels_Per_MM_X();
int Pixels_Per_MM_Y();

}  // namespace qzv
