// The serial line reader on a pseudo-terminal pair standing for the scale: a stream ends the wait
// once 80 bytes are there, silence gives an empty text after the waiting time, the line
// settings are given back either way, and a device that is not there or a line setting without
// an equivalent fails with its step's text.
#include "platform/os/serial_port.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>

using namespace qzv::plat;

namespace {

class Serial_Port_Test : public ::testing::Test {
protected:
    void SetUp() override {
        char name[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        device_ = name;
        ASSERT_EQ(tcgetattr(slave_, &before_), 0);
    }
    void TearDown() override {
        if (writer_.joinable()) writer_.join();
        close(slave_);
        close(master_);
    }
    // Sends `bytes` from the scale's side after `delay_ms`.
    void send_later(std::string bytes, int delay_ms) {
        writer_ = std::thread([this, bytes = std::move(bytes), delay_ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms));
            ASSERT_EQ(write(master_, bytes.data(), bytes.size()),
                      static_cast<ssize_t>(bytes.size()));
        });
    }
    // Whether the slave's settings are those it had before the read.
    bool settings_kept() const {
        termios after{};
        if (tcgetattr(slave_, &after) != 0) return false;
        return after.c_iflag == before_.c_iflag && after.c_oflag == before_.c_oflag &&
               after.c_cflag == before_.c_cflag && after.c_lflag == before_.c_lflag &&
               std::memcmp(after.c_cc, before_.c_cc, sizeof after.c_cc) == 0;
    }
    // Reads with the scale's line; the milliseconds it took.
    long read(std::string& text, std::string& error, bool& ok, int wait_ms = 1000) {
        const auto start = std::chrono::steady_clock::now();
        ok = Read_Serial_Port_Text(text, error, device_, Serial_Line{}, wait_ms);
        return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - start)
                                     .count());
    }

    int master_ = -1, slave_ = -1;
    std::string device_;
    termios before_{};
    std::thread writer_;
};

TEST_F(Serial_Port_Test, AStreamEndsTheWaitOnceEightyBytesAreThere) {
    const std::string readings = "ST,GS,+ 12.345kg\r\n";
    std::string stream;
    while (stream.size() < 100) stream += readings;
    send_later(stream, 150);
    std::string text, error;
    bool ok = false;
    // A long window: the read ends with the bytes, well before it.
    const long took = read(text, error, ok, 10000);
    EXPECT_TRUE(ok) << error;
    EXPECT_LT(took, 9000);
    EXPECT_GE(text.size(), 80u);
    EXPECT_EQ(text.substr(0, readings.size()), readings);
    EXPECT_TRUE(settings_kept());
}

TEST_F(Serial_Port_Test, SilenceGivesAnEmptyTextAfterTheWaitingTime) {
    std::string text = "left over", error;
    bool ok = false;
    const long took = read(text, error, ok, 300);
    EXPECT_TRUE(ok) << error;
    EXPECT_GE(took, 300);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(settings_kept());

    // What arrived in the window is read though fewer than 80 bytes.
    send_later("0.500 kg", 20);
    read(text, error, ok, 400);
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(text, "0.500 kg");
}

TEST_F(Serial_Port_Test, AMissingDeviceOrAnUnknownSettingFailsWithItsStep) {
    std::string text, error;
    EXPECT_FALSE(Read_Serial_Port_Text(text, error, "/dev/qzv-no-such-port", Serial_Line{}, 100));
    EXPECT_EQ(error, "2:" + std::string(std::strerror(ENOENT)));
    Serial_Line mark;
    mark.Parity = 3;
    EXPECT_FALSE(Read_Serial_Port_Text(text, error, device_, mark, 100));
    EXPECT_EQ(error, "15:SetCommState function failed");
    EXPECT_TRUE(settings_kept());
}

}  // namespace
