// Listening on a serial line (termios): the port is opened, set to raw mode with the given line
// settings, emptied, and what arrives within a waiting time is collected; the port's settings
// are given back on every path.
#pragma once

#include <string>
#include <string_view>

namespace qzv::plat {

// Line settings as numbered by the serial drivers of the system's first platform: parity 0 none,
// 1 odd, 2 even (3 mark and 4 space are refused); stop bits 0 one, 1 one and a half (taken as
// two), 2 two; byte size 5 to 8.
struct Serial_Line {
    int Parity = 0;
    int Stop_Bits = 0;
    int Baud = 9600;
    int Byte_Size = 8;
};

// Reads `port` (a device path, handed to the system unchanged) with `line`, waiting up to
// `wait_ms` milliseconds or until 80 bytes wait, a few milliseconds between looks. True when the
// port was read, the text then possibly empty; false with `error` "<step>:<text>" when a step
// fails, the system's error number and message standing for the step's own when it gives one
// ("1:Unable to open com port", "10:GetCommState function failed", "15:SetCommState function
// failed", "35:Error purging serial port", "40:ClearCommError function failed", "45:Read Data
// failed").
bool Read_Serial_Port_Text(std::string& text, std::string& error, std::string_view port,
                           const Serial_Line& line, int wait_ms);

// The first serial device of this machine: a USB adapter (/dev/ttyUSB0, /dev/ttyACM0) when one
// is plugged in, else the first built-in port /dev/ttyS0.
std::string First_Serial_Device();

}  // namespace qzv::plat
