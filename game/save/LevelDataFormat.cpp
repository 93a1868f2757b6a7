/*
 * Turns a LevelData into the binary object-graph stream and back, and into JSON. Encoding writes a
 * fixed sequence of records through Writer: header, library, root object, list, backing array,
 * cubes and end marker, tied together by the id constants. Decoding has two stages:
 * Nrbf::ReadGraph turns the bytes into an untyped graph, then LevelDataReader follows the
 * references from the root and refuses names, types or member counts that differ. Both directions
 * and the JSON loop over kCubeFloats, so the float members are named in one place.
 */
#include "game/save/LevelDataFormat.h"

#include "engine/core/Printable.h"
#include "game/save/Nrbf.h"
#include "game/save/NrbfReader.h"

#include <nlohmann/json.hpp>

#include <array>
#include <bit>
#include <new>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace Korvane {
namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

// Written into each encoded stream but not demanded on reading, where a class only needs some
// library that the stream defines.
constexpr std::string_view kLibraryName = "MosaicCubes, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kLevelDataClass = "Korvane.LevelData";
constexpr std::string_view kCubeDataClass = "Korvane.CubeData";
constexpr std::string_view kCubeArrayClass = "Korvane.CubeData[]";

// The `1 stands for one type parameter, and the second bracket opens the assembly-qualified name
// of that parameter, so a full name has to close with "]]".
constexpr std::string_view kListClassStart = "System.Collections.Generic.List`1[[";

// WriteLevel gives this name as the declared type of cubes and WriteList as the list's own class,
// so both must take it from here.
const std::string& ListClass() {
    static const std::string name =
        std::string(kListClassStart) + std::string(kCubeDataClass) + ", " + std::string(kLibraryName) + "]]";
    return name;
}

// The list's type name carries the library of its cubes, which may have any name.
bool IsCubeListClass(std::string_view name) {
    // The comma ends the class name, so a list of Korvane.CubeData2 does not pass for a list of
    // cubes.
    const std::string start = std::string(kListClassStart) + std::string(kCubeDataClass) + ",";
    // The size test demands at least one character of library name between the comma and the
    // closing brackets.
    return name.starts_with(start) && name.ends_with("]]") && name.size() > start.size() + 2;
}

// Ids as the serializer hands them out, in the order it first meets each object.
constexpr std::int32_t kRootId = 1;
// The library takes its number from the same sequence as the objects, which is why the list goes
// on at 3.
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kListId = 3;
constexpr std::int32_t kArrayId = 4;
// Cube i gets id 5 + i, so three cubes take 5, 6 and 7. This has to stay above the other ids, or a
// cube would collide with one of them.
constexpr std::int32_t kFirstCubeId = 5;

constexpr std::string_view kCubeNumber = "number";

// Pairs a member's name in the stream with the CubeData field that holds its value.
struct CubeFloat {
    std::string_view name;
    float CubeData::*field;
};

// WriteCube takes both the class layout and the values from this order, so they cannot drift
// apart. Reading looks members up by name and does not depend on it. Adding an entry raises the
// member count that ReadCube demands, so streams written with the shorter set would then be
// refused.
constexpr std::array<CubeFloat, 13> kCubeFloats{{
    {"x", &CubeData::x},   {"y", &CubeData::y},   {"z", &CubeData::z},   {"qX", &CubeData::qX}, {"qY", &CubeData::qY},
    {"qZ", &CubeData::qZ}, {"qW", &CubeData::qW}, {"vx", &CubeData::vx}, {"vy", &CubeData::vy}, {"vz", &CubeData::vz},
    {"rx", &CubeData::rx}, {"ry", &CubeData::ry}, {"rz", &CubeData::rz},
}};
// The Int32 number comes ahead of the floats: 1 + 13 = 14.
constexpr std::int32_t kCubeMembers = 1 + static_cast<std::int32_t>(kCubeFloats.size());

// The capacity a list reaches by its usual doubling while cubes are added one by one.
std::int32_t ListCapacity(std::int32_t count) {
    // An empty list has no slots at all; the loop below would give it 4.
    if (count == 0) return 0;
    // A count of 4 stays at 4, 5 gives 8, and 100 gives 128, which leaves 28 slots for nulls.
    std::int64_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return static_cast<std::int32_t>(capacity);
}

// Appends the elementary pieces of the stream to a growing buffer. It knows nothing of record
// order, so the Write functions must make their calls in exactly the order the format lays down.
class Writer {
public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Type(BinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Primitive(PrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }

    void Int32(std::int32_t value) {
        // Lowest byte first: 258, or 0x102, goes out as 02 01 00 00.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<std::uint8_t>(bits >> shift));
    }

    // The bit pattern is kept unchanged: 1.0f, or 0x3F800000, goes out as 00 00 80 3F.
    void Single(float value) { Int32(std::bit_cast<std::int32_t>(value)); }

    void String(std::string_view text) {
        // The length counts bytes, not characters, and goes out seven bits at a time, lowest
        // first, with the high bit set while more follow. A length of 300 becomes AC 02.
        auto length = static_cast<std::uint32_t>(text.size());
        for (; length >= 0x80; length >>= 7) Byte(static_cast<std::uint8_t>(length | 0x80));
        Byte(static_cast<std::uint8_t>(length));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    void Reference(std::int32_t id) {
        Record(RecordType::MemberReference);
        Int32(id);
    }

    // Picks the shortest record for the run: one byte for a single null, two for up to 255 and
    // five beyond that. Zero writes nothing, as when the cubes fill the capacity exactly.
    void Nulls(std::int32_t count) {
        if (count == 1) {
            Record(RecordType::ObjectNull);
        } else if (count > 1 && count < 256) {
            Record(RecordType::ObjectNullMultiple256);
            Byte(static_cast<std::uint8_t>(count));
        } else if (count >= 256) {
            Record(RecordType::ObjectNullMultiple);
            Int32(count);
        }
    }

    // Moves the buffer out, so this has to be the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

void WriteLevel(Writer& out, std::int32_t levelScore) {
    out.Record(RecordType::ClassWithMembersAndTypes);
    out.Int32(kRootId);
    out.String(kLevelDataClass);
    out.Int32(2);
    out.String("levelScore");
    out.String("cubes");
    // The type bytes of both members come first, then the extra information of each in member
    // order: Int32 for levelScore, the class name for cubes. ReadClass takes them in the same two
    // passes.
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::SystemClass);
    out.Primitive(PrimitiveType::Int32);
    out.String(ListClass());
    out.Int32(kLibraryId);

    out.Int32(levelScore);
    // Only a reference, since the list follows as a record of its own.
    out.Reference(kListId);
}

void WriteList(Writer& out, std::int32_t count) {
    out.Record(RecordType::SystemClassWithMembersAndTypes);
    out.Int32(kListId);
    out.String(ListClass());
    out.Int32(3);
    out.String("_items");
    out.String("_size");
    out.String("_version");
    out.Type(BinaryType::Class);
    out.Type(BinaryType::Primitive);
    out.Type(BinaryType::Primitive);
    out.String(kCubeArrayClass);
    // Belongs to the type of _items. The list itself is a system class, whose record carries no
    // library id.
    out.Int32(kLibraryId);
    out.Primitive(PrimitiveType::Int32);
    out.Primitive(PrimitiveType::Int32);

    out.Reference(kArrayId);
    // The number of slots in use; the array record states the capacity, which may be larger.
    out.Int32(count);
    out.Int32(count);  // a list filled by appending has changed once per cube
}

// Writes a slot for the whole capacity, not just for the cubes. Five cubes give a capacity of 8:
// references to ids 5 through 9, then one run of three nulls.
void WriteCubeArray(Writer& out, std::int32_t count) {
    const std::int32_t capacity = ListCapacity(count);
    out.Record(RecordType::BinaryArray);
    out.Int32(kArrayId);
    out.Byte(static_cast<std::uint8_t>(Nrbf::BinaryArrayType::Single));
    // The rank, followed by one length per dimension; this array kind has no lower bounds.
    out.Int32(1);
    out.Int32(capacity);
    out.Type(BinaryType::Class);
    out.String(kCubeDataClass);
    out.Int32(kLibraryId);

    for (std::int32_t i = 0; i < count; ++i) out.Reference(kFirstCubeId + i);
    // Without these nulls a reader would take the cube records that follow as the remaining
    // elements.
    out.Nulls(capacity - count);
}

// The first cube carries the class layout; every later one points back at it.
void WriteCube(Writer& out, const CubeData& cube, std::int32_t id) {
    // ClassWithId finds its layout through an earlier record, so the cube with this id must be
    // written before the others.
    if (id == kFirstCubeId) {
        out.Record(RecordType::ClassWithMembersAndTypes);
        out.Int32(id);
        out.String(kCubeDataClass);
        out.Int32(kCubeMembers);
        out.String(kCubeNumber);
        for (const auto& member : kCubeFloats) out.String(member.name);
        for (std::int32_t i = 0; i < kCubeMembers; ++i) out.Type(BinaryType::Primitive);
        out.Primitive(PrimitiveType::Int32);
        for (std::size_t i = 0; i < kCubeFloats.size(); ++i) out.Primitive(PrimitiveType::Single);
        out.Int32(kLibraryId);
    } else {
        out.Record(RecordType::ClassWithId);
        out.Int32(id);
        out.Int32(kFirstCubeId);
    }
    // The values carry no type tags, so they must follow the layout: number first, then the floats
    // in table order.
    out.Int32(cube.number);
    for (const auto& member : kCubeFloats) out.Single(cube.*member.field);
}

// Maps a parsed graph onto LevelData, checking every name and type along the way.
class LevelDataReader {
public:
    explicit LevelDataReader(const Nrbf::Graph& graph) : graph_(graph) {}

    LevelData Read() const {
        const auto& root = Find(graph_.rootId, "root");
        ExpectClass(root, kLevelDataClass, "root", 2);
        LevelData data;
        data.levelScore = Int32Of(Member(root, "levelScore"), "levelScore");

        const auto& list = Resolve(Member(root, "cubes"), "cubes");
        // The kind is tested first because classIndex means something only for a class.
        if (list.kind != Nrbf::Object::Kind::Class || !IsCubeListClass(graph_.classes[list.classIndex].name)) {
            Fail("cubes is " + TypeName(list) + ", not a list of " + std::string(kCubeDataClass));
        }
        // ExpectClass would not do here: it demands a library, and the list is a class of the
        // runtime.
        ExpectMembers(list, "cubes", 3);
        const auto& items = Resolve(Member(list, "_items"), "_items");
        if (items.kind != Nrbf::Object::Kind::Array || !items.isVector) Fail("_items is not a one-dimensional array");
        const std::int32_t size = Int32Of(Member(list, "_size"), "_size");
        // Read only to make sure that it is an Int32; the value is not used.
        Int32Of(Member(list, "_version"), "_version");
        if (size < 0 || size > items.length) {
            Fail("_size " + std::to_string(size) + " does not fit an array of " + std::to_string(items.length));
        }

        for (std::int32_t i = 0; i < size; ++i) {
            const auto what = "cube " + std::to_string(i);
            // The array holds only its non-null elements, so while no slot has been null, entry i
            // has index i. With slots 0 and 2 filled, entry 1 has index 2, and cube 1 is reported
            // as null.
            const bool present = static_cast<std::size_t>(i) < items.elements.size() && items.elements[i].index == i;
            if (!present) Fail(what + " is null");
            data.cubes.push_back(ReadCube(Resolve(items.elements[i].value, what), what));
        }
        return data;
    }

private:
    [[noreturn]] static void Fail(const std::string& reason) { throw Nrbf::FormatError(reason); }

    CubeData ReadCube(const Nrbf::Object& object, const std::string& what) const {
        ExpectClass(object, kCubeDataClass, what, kCubeMembers);
        CubeData cube{.number = Int32Of(Member(object, kCubeNumber), what + " number")};
        for (const auto& member : kCubeFloats) {
            cube.*member.field = SingleOf(Member(object, member.name), what + " " + std::string(member.name));
        }
        return cube;
    }

    const Nrbf::Object& Find(std::int32_t id, const std::string& what) const {
        const auto found = graph_.objects.find(id);
        // ReadGraph leaves references unresolved, so an id that names no object is first noticed
        // here.
        if (found == graph_.objects.end()) Fail(what + " refers to missing object " + std::to_string(id));
        return found->second;
    }

    const Nrbf::Object& Resolve(const Nrbf::Value& value, const std::string& what) const {
        if (value.kind == Nrbf::Value::Kind::Null) Fail(what + " is null");
        if (value.kind != Nrbf::Value::Kind::Reference) Fail(what + " is not an object");
        return Find(value.objectId, what);
    }

    std::string TypeName(const Nrbf::Object& object) const {
        switch (object.kind) {
            case Nrbf::Object::Kind::Class: return graph_.classes[object.classIndex].name;
            case Nrbf::Object::Kind::String: return "System.String";
            case Nrbf::Object::Kind::Array: break;
        }
        return "an array";
    }

    // A class of the game's own: its library may have any name, but it must have one.
    void ExpectClass(const Nrbf::Object& object, std::string_view name, const std::string& what,
                     std::int32_t memberCount) const {
        if (object.kind != Nrbf::Object::Kind::Class || graph_.classes[object.classIndex].name != name) {
            Fail(what + " is " + TypeName(object) + ", not " + std::string(name));
        }
        const auto& info = graph_.classes[object.classIndex];
        // A record of a system class leaves libraryId empty, so one that merely bears the right
        // name is refused.
        if (!info.libraryId || !graph_.libraries.contains(*info.libraryId)) {
            Fail(what + " is a " + std::string(name) + " outside any library");
        }
        ExpectMembers(object, what, memberCount);
    }

    void ExpectMembers(const Nrbf::Object& object, const std::string& what, std::int32_t memberCount) const {
        const auto& info = graph_.classes[object.classIndex];
        // Callers look up as many different names as they demand here, so an extra or repeated
        // member cannot slip through.
        if (std::cmp_not_equal(info.memberNames.size(), memberCount)) {
            Fail(what + " has " + std::to_string(info.memberNames.size()) + " members, not " + std::to_string(memberCount));
        }
    }

    const Nrbf::Value& Member(const Nrbf::Object& object, std::string_view name) const {
        // The object must be a class. Its values lie in the order of the names, so one index
        // serves both.
        const auto& info = graph_.classes[object.classIndex];
        for (std::size_t i = 0; i < info.memberNames.size(); ++i) {
            if (info.memberNames[i] == name) return object.members[i];
        }
        Fail(info.name + " has no member " + std::string(name));
    }

    static std::uint64_t PrimitiveOf(const Nrbf::Value& value, PrimitiveType type, const std::string& what,
                                     const char* typeName) {
        // The type must match exactly: an Int16 is refused where an Int32 is due, not widened.
        if (value.kind != Nrbf::Value::Kind::Primitive || value.primitive != type) Fail(what + " is not " + typeName);
        return value.bits;
    }

    static std::int32_t Int32Of(const Nrbf::Value& value, const std::string& what) {
        // The four bytes sit in the low half of bits, so narrowing loses nothing, and 0xFFFFFFFF
        // comes back as -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(PrimitiveOf(value, PrimitiveType::Int32, what, "an Int32")));
    }

    static float SingleOf(const Nrbf::Value& value, const std::string& what) {
        return std::bit_cast<float>(static_cast<std::uint32_t>(PrimitiveOf(value, PrimitiveType::Single, what, "a Single")));
    }

    // Not owned: the graph must outlive the reader, and the objects that Find and Member return
    // lie inside it.
    const Nrbf::Graph& graph_;
};

}  // namespace

std::vector<std::uint8_t> EncodeLevelData(const LevelData& data) {
    const auto count = static_cast<std::int32_t>(data.cubes.size());
    Writer out;
    out.Record(RecordType::SerializedStreamHeader);
    out.Int32(kRootId);
    out.Int32(-1);  // header id
    out.Int32(1);   // major version
    out.Int32(0);   // minor version
    out.Record(RecordType::BinaryLibrary);
    out.Int32(kLibraryId);
    out.String(kLibraryName);

    // Records follow in the order of their ids. References may point forward, as the root's does
    // to the list.
    WriteLevel(out, data.levelScore);
    WriteList(out, count);
    WriteCubeArray(out, count);
    for (std::int32_t i = 0; i < count; ++i) WriteCube(out, data.cubes[static_cast<std::size_t>(i)], kFirstCubeId + i);
    out.Record(RecordType::MessageEnd);
    return out.Take();
}

std::optional<LevelData> DecodeLevelData(std::span<const std::uint8_t> bytes, std::string* reason) {
    try {
        const Nrbf::Graph graph = Nrbf::ReadGraph(bytes);
        return LevelDataReader(graph).Read();
    } catch (const Nrbf::FormatError& error) {
        if (reason != nullptr) *reason = engine::Printable(error.what());  // it may quote names from the file
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        if (reason != nullptr) *reason = "does not fit in memory";
        return std::nullopt;
    } catch (const std::length_error&) {
        // A container asked for more than its maximum size throws this instead of bad_alloc; for
        // the caller the outcome is the same.
        if (reason != nullptr) *reason = "does not fit in memory";
        return std::nullopt;
    }
}

nlohmann::json LevelDataToJson(const LevelData& data) {
    auto cubes = nlohmann::json::array();
    for (const auto& cube : data.cubes) {
        nlohmann::json entry{{kCubeNumber, cube.number}};
        // nlohmann::json sorts its keys, so printed cubes list them alphabetically and not in
        // table order.
        for (const auto& member : kCubeFloats) entry[member.name] = cube.*member.field;
        cubes.push_back(std::move(entry));
    }
    return {{"levelScore", data.levelScore}, {"cubes", std::move(cubes)}};
}

}  // namespace Korvane
