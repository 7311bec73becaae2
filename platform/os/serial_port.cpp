// The serial line reader over termios.
#include "platform/os/serial_port.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/os/os_services.h"

namespace qzv::plat {

namespace {

// Enough bytes to hold a whole reading of the scale: the wait ends when they are there.
constexpr int Serial_Enough_Bytes = 80;
constexpr auto Serial_Poll_Pause = std::chrono::milliseconds(4);

// "<number>:<message>" of the system's error when there is one, else the step's own text.
std::string Serial_Error(int step, const char* text, int error_no) {
    if (error_no != 0) return std::to_string(error_no) + ":" + std::strerror(error_no);
    return std::to_string(step) + ":" + text;
}

speed_t Serial_Speed(int baud) {
    switch (baud) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        default:
            return B0;
    }
}

// Raw mode with the line's settings, no flow control of either kind; false when a setting has
// no equivalent here.
bool Serial_Raw_Settings(const Serial_Line& line, termios& tio) {
    const speed_t speed = Serial_Speed(line.Baud);
    if (speed == B0 || line.Byte_Size < 5 || line.Byte_Size > 8 || line.Parity < 0 ||
        line.Parity > 2)
        return false;
    std::memset(&tio, 0, sizeof tio);
    cfmakeraw(&tio);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
    constexpr tcflag_t sizes[] = {CS5, CS6, CS7, CS8};
    tio.c_cflag |= sizes[line.Byte_Size - 5] | CLOCAL | CREAD;
    if (line.Parity != 0) tio.c_cflag |= PARENB | (line.Parity == 1 ? PARODD : 0);
    if (line.Stop_Bits != 0) tio.c_cflag |= CSTOPB;
    // A read answers at once with what has arrived.
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    return cfsetispeed(&tio, speed) == 0 && cfsetospeed(&tio, speed) == 0;
}

// The open port; its saved settings are put back and it is closed when it goes.
class Serial_Port_Guard {
public:
    explicit Serial_Port_Guard(int fd) : fd_(fd) {}
    Serial_Port_Guard(const Serial_Port_Guard&) = delete;
    Serial_Port_Guard& operator=(const Serial_Port_Guard&) = delete;
    ~Serial_Port_Guard() {
        if (saved_) tcsetattr(fd_, TCSANOW, &settings_);
        ioctl(fd_, TIOCNXCL);
        close(fd_);
    }
    bool save() {
        saved_ = tcgetattr(fd_, &settings_) == 0;
        return saved_;
    }

private:
    int fd_;
    bool saved_ = false;
    termios settings_{};
};

}  // namespace

bool Read_Serial_Port_Text(std::string& text, std::string& error, std::string_view port,
                           const Serial_Line& line, int wait_ms) {
    text.clear();
    error.clear();
    const int fd = open(std::string(port).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Serial_Error(1, "Unable to open com port", errno);
        return false;
    }
    Serial_Port_Guard guard(fd);
    // Another program may not read the port meanwhile.
    ioctl(fd, TIOCEXCL);
    if (!guard.save()) {
        error = Serial_Error(10, "GetCommState function failed", errno);
        return false;
    }
    termios raw{};
    if (!Serial_Raw_Settings(line, raw)) {
        error = Serial_Error(15, "SetCommState function failed", 0);
        return false;
    }
    if (tcsetattr(fd, TCSANOW, &raw) != 0) {
        error = Serial_Error(15, "SetCommState function failed", errno);
        return false;
    }
    if (tcflush(fd, TCIOFLUSH) != 0) {
        error = Serial_Error(35, "Error purging serial port", errno);
        return false;
    }
    // A deadline on the steady clock: whole-millisecond ticks could end the window up to 1 ms
    // early.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    int waiting = 0;
    for (;;) {
        if (ioctl(fd, FIONREAD, &waiting) != 0) {
            error = Serial_Error(40, "ClearCommError function failed", errno);
            return false;
        }
        if (waiting >= Serial_Enough_Bytes || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(Serial_Poll_Pause);
    }
    if (waiting <= 0) return true;
    std::vector<char> buffer(static_cast<std::size_t>(waiting));
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got < 0) {
        error = Serial_Error(45, "Read Data failed", errno);
        return false;
    }
    text.assign(buffer.data(), static_cast<std::size_t>(got));
    return true;
}

std::string First_Serial_Device() {
    for (const char* device : {"/dev/ttyUSB0", "/dev/ttyACM0"})
        if (access(device, F_OK) == 0) return device;
    return "/dev/ttyS0";
}

}  // namespace qzv::plat
