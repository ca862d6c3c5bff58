// A colour as red, green, blue and alpha, each from 0 to 255.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "runtime/ZArchive.h"

// Keeps a colour as four bytes in the order red, green, blue, alpha. The constructor clamps each
// component into its byte, and the archive methods move all four at once as one 32-bit integer.
class Z_RGBA_Value {
 public:
  /// Opaque black.
  constexpr Z_RGBA_Value() = default;
  /// A component outside its range stops at the nearer end.
  constexpr Z_RGBA_Value(int red, int green, int blue, int alpha = 255)
      : m_Channels{ToChannel(red), ToChannel(green), ToChannel(blue), ToChannel(alpha)} {}

  constexpr int R() const { return m_Channels[0]; }
  constexpr int G() const { return m_Channels[1]; }
  constexpr int B() const { return m_Channels[2]; }
  constexpr int A() const { return m_Channels[3]; }
  bool operator==(Z_RGBA_Value const&) const = default;

  int ArchiveSize(Z_ArchiveInfo* = nullptr) const { return 4; }
  void StoreToArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) const {
    // The integer has the same bytes in memory as the array, so red is its lowest byte on a
    // little-endian machine.
    archive.StoreInt32(std::bit_cast<std::int32_t>(m_Channels));
  }
  void LoadFromArchive(Z_Archive& archive, Z_ArchiveInfo* = nullptr) {
    // A failed load leaves the colour as it was.
    if (std::int32_t packed = 0; archive.LoadInt32(packed)) m_Channels = std::bit_cast<Channels>(packed);
  }

 private:
  using Channels = std::array<std::uint8_t, 4>;
  // Clamping comes before the narrowing cast, which would otherwise turn 256 into 0.
  static constexpr std::uint8_t ToChannel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

  Channels m_Channels{0, 0, 0, 255};
};
