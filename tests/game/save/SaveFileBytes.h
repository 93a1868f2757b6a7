/*
 * Builds streams in the .NET binary serialization format, one record per function, for the save
 * tests to join with Append. A plain file is Prelude, LevelRecord, ListRecord, ArrayHeader, the
 * array slots, the cubes and a closing 0x0B. The helpers share fixed object ids: 1 for the level,
 * 2 for the library, 3 for the list, 4 for the array, and cubes from 5 on.
 */
#pragma once

// Hand assembly of save-file bytes, written independently of the encoder so tests can state the
// exact layout and build damaged or unusual graphs.

#include "game/save/LevelData.h"

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SaveFileBytes {

inline const std::string kLibrary = "MosaicCubes, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// Repeats the text of kLibrary, so the two have to change together.
inline const std::string kList =
    "System.Collections.Generic.List`1[[Korvane.CubeData, MosaicCubes, Version=0.0.0.0, Culture=neutral, "
    "PublicKeyToken=null]]";
// In the order in which CubeValues writes the fields; only number is an Int32, the rest are
// floats.
inline const std::vector<std::string> kCubeMembers = {"number", "x",  "y",  "z",  "qX", "qY", "qZ",
                                                      "qW",     "vx", "vy", "vz", "rx", "ry", "rz"};

// Each call returns the same object for chaining. In a chain that starts from a temporary, the
// result has to be copied within that expression, since the reference dies with it.
struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& Byte(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& Int32(std::int32_t value) {
        // Lowest byte first: 511 becomes FF 01 00 00. The unsigned cast keeps the shift free of
        // sign bits, so -1 gives four FF bytes.
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
    Bytes& Single(float value) { return Int32(std::bit_cast<std::int32_t>(value)); }
    Bytes& String(std::string_view text) {
        std::size_t length = text.size();
        // The length goes out in groups of seven bits, lowest first, with the high bit set while
        // more follow. 300 becomes AC 02, and anything below 128 takes one byte.
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Append(const Bytes& more) {
        data.insert(data.end(), more.data.begin(), more.data.end());
        return *this;
    }
    Bytes& Reference(std::int32_t id) { return Byte(0x09).Int32(id); }
};

// Stream header (root 1) and the game's library record (id 2).
inline Bytes Prelude(std::int32_t rootId = 1, const std::string& library = kLibrary) {
    // 17 bytes of header and 72 of library record with the default name, 89 in all.
    return Bytes{}.Byte(0x00).Int32(rootId).Int32(-1).Int32(1).Int32(0).Byte(0x0C).Int32(2).String(library);
}

// Member types come before the values: a primitive (0x00) of type Int32 (0x08) and a system class
// (0x03) with its name. Another listId makes cubes point at a different object.
inline Bytes LevelRecord(std::int32_t score, std::int32_t listId = 3) {
    return Bytes{}
        .Byte(0x05).Int32(1).String("Korvane.LevelData").Int32(2).String("levelScore").String("cubes")
        .Byte(0x00).Byte(0x03).Byte(0x08).String(kList).Int32(2)
        .Int32(score).Reference(listId);
}

// Size is written twice, as _size and as _version. The items are a reference to array 4.
inline Bytes ListRecord(std::int32_t size) {
    return Bytes{}
        .Byte(0x04).Int32(3).String(kList).Int32(3).String("_items").String("_size").String("_version")
        .Byte(0x04).Byte(0x00).Byte(0x00).String("Korvane.CubeData[]").Int32(2).Byte(0x08).Byte(0x08)
        .Reference(4).Int32(size).Int32(size);
}

// Only announces the slots; the caller has to add records for exactly length of them.
inline Bytes ArrayHeader(std::int32_t length) {
    return Bytes{}.Byte(0x07).Int32(4).Byte(0x00).Int32(1).Int32(length).Byte(0x04).String("Korvane.CubeData").Int32(2);
}

// ClassWithMembersAndTypes of a cube, up to its values.
inline Bytes CubeClassHeader(std::int32_t id) {
    Bytes bytes;
    bytes.Byte(0x05).Int32(id).String("Korvane.CubeData").Int32(14);
    for (const auto& name : kCubeMembers) bytes.String(name);
    for (int i = 0; i < 14; ++i) bytes.Byte(0x00);
    bytes.Byte(0x08);
    // One type for each member in kCubeMembers: Int32 for number, then thirteen floats.
    for (int i = 0; i < 13; ++i) bytes.Byte(0x0B);
    return bytes.Int32(2);
}

inline Bytes CubeValues(const Korvane::CubeData& c) {
    return Bytes{}.Int32(c.number).Single(c.x).Single(c.y).Single(c.z).Single(c.qX).Single(c.qY).Single(c.qZ)
        .Single(c.qW).Single(c.vx).Single(c.vy).Single(c.vz).Single(c.rx).Single(c.ry).Single(c.rz);
}

// Most fields are fixed, but x, z and vx depend on number, so mixed-up cubes differ: 8 gives 8.5,
// -8 and about 0.8. The -0.0f shows whether the sign of zero is kept in the bytes.
inline Korvane::CubeData SampleCube(int number) {
    const float f = static_cast<float>(number);
    return {number, f + 0.5f, 1.25f, -f, 0.0f, 0.7071068f, 0.0f, 0.7071068f, 0.1f * f, -9.81f, 0.0f, 1e-7f, -0.0f, 3.0f};
}

}  // namespace SaveFileBytes
