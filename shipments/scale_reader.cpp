// The weighing scale reader.
#include "shipments/scale_reader.h"

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "platform/os/serial_port.h"

namespace qzv {

namespace {

// In milliseconds, handed to the port read as its longest wait.
constexpr int Scale_Wait_Ms = 1000;

bool Is_Scale_Digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

long double Parse_Scale_Text(std::string_view text) {
    const std::string_view reading = Trim_View(text);
    // Only the first point counts. The number is then grown from it in both directions until
    // something other than a digit is met.
    const std::size_t point = reading.find('.');
    if (point == std::string_view::npos) return -1;
    std::size_t end = point + 1;
    while (end < reading.size() && Is_Scale_Digit(reading[end])) ++end;
    // The walk to the left stops at a sign as at any other character, so "-0.5" reads as 0.5. A
    // parsed weight is thus never negative and cannot be mistaken for the -1 that means no
    // reading.
    std::size_t begin = point;
    while (begin > 0 && Is_Scale_Digit(reading[begin - 1])) --begin;
    return Text_To_Num(Trim_View(reading.substr(begin, end - begin)));
}

long double Read_Scale_Weight(std::string_view device) {
    std::string text, error;
    // Stop_Bits is a code, not a count: 0 stands for one stop bit.
    const plat::Serial_Line line{.Parity = 0, .Stop_Bits = 0, .Baud = 9600, .Byte_Size = 8};
    if (!plat::Read_Serial_Port_Text(text, error, device, line, Scale_Wait_Ms)) return -1;
    return Parse_Scale_Text(text);
}

std::string Scale_Device(std::string_view session_id) {
    std::string device;
    Get_Kept_Param_Text(session_id, "DS_SCALE_SERIAL_DEVICE", device);
    // Trimmed before the test, so a parameter holding only blanks also falls back to the first
    // serial device.
    device = Trim_Text(device);
    return device.empty() ? plat::First_Serial_Device() : device;
}

}  // namespace qzv
