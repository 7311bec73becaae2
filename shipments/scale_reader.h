// The weighing scale on a serial line: it sends its reading as text and the system only listens
// (9600 baud, 8 data bits, no parity, one stop bit, up to a second), taking the first decimal
// number of what arrived. The device is the all-users parameter DS_SCALE_SERIAL_DEVICE, else
// the machine's first serial device.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The first number with a decimal point in the scale's text, its digits on both sides of the
// point and no sign ("ST,GS,+ 12.345kg" 12.345, a torn "5.20kg" 5.2); -1 without a point.
long double Parse_Scale_Text(std::string_view text);

// The weight read from the scale on `device`; -1 when the port cannot be read or what arrived
// holds no decimal point.
long double Read_Scale_Weight(std::string_view device);

// The scale's device for the session.
std::string Scale_Device(std::string_view session_id);

}  // namespace qzv
