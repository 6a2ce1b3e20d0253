/*
 * FuzzInput reads the fuzzer's bytes one at a time through a cursor that only moves forward. Each
 * harness draws its values in a fixed order, so the same bytes always give the same texts. Once
 * the data runs out, every draw still succeeds.
 */
#pragma once
// Turns fuzzer bytes into the texts a user might type: small integers, plain
// decimals, extreme doubles, the "not given" marker, or junk.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  // Past the end this returns 0 instead of failing, so a short input still gives whole values.
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }

  // Copies sizeof(double) bytes in the machine's byte order, so the result can be a NaN, an
  // infinity or a subnormal.
  double Double() {
    double v = 0;
    unsigned char raw[sizeof v] = {};
    for (auto& b : raw) b = Byte();
    std::memcpy(&v, raw, sizeof v);
    return v;
  }

  std::string NumberText() {
    char buffer[64];
    switch (Byte() % 6) {
      case 0: return std::to_string(static_cast<int>(static_cast<std::int8_t>(Byte())));
      case 1:
        // This is a signed 16-bit value divided by 16. That gives steps of 0.0625 between -2048
        // and about 2048: -16 prints as -1.000.
        std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<std::int16_t>(Byte() << 8 | Byte()) / 16.0);
        return buffer;
      case 2: std::snprintf(buffer, sizeof buffer, "%.17g", Double()); return buffer;
      case 3: return "10E+10";
      case 4: return "0";
      default: {
        std::string junk;
        // Up to five raw bytes of any value, zero bytes included.
        for (int n = Byte() % 6; n > 0; --n) junk += static_cast<char>(Byte());
        return junk;
      }
    }
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
