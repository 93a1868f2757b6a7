/*
 * Turns a binary object stream into a Graph of classes, objects and libraries in one forward pass,
 * without resolving types or references. After the header, Read takes records until the message
 * end, and objects written inside others are read by recursion through ReadValue and ReadObject.
 * Class descriptions, libraries and finished objects gather in one shared graph, which later
 * records consult by id, so a library or class has to be described before a record names it. A
 * reference stays a plain id, because its object may come later in the stream. The first rule
 * broken throws FormatError, so a caller gets a whole graph or none.
 */
#include "game/save/NrbfReader.h"

#include <limits>
#include <utility>

namespace Korvane::Nrbf {
namespace {

// Inline objects nest by recursion; a hostile file must not be able to exhaust the stack.
constexpr int kMaxDepth = 64;
// Bounds the loops over lengths and lower bounds in ReadBinaryArray before either starts.
constexpr std::int32_t kMaxRank = 32;

// Good for one Read: the cursor is not rewound and the graph is moved out at the end. It views the
// caller's bytes without copying them, so they must outlive it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    Graph Read() {
        if (bytes_.empty()) Fail("empty file");
        ReadHeader();
        for (;;) {
            const std::size_t at = pos_;
            // The position is taken before the type byte, so an error about the record names the
            // byte where it starts. A null or a reference is no object and is refused at this
            // level.
            const std::uint8_t type = Byte();
            if (static_cast<RecordType>(type) == RecordType::MessageEnd) break;
            if (static_cast<RecordType>(type) == RecordType::BinaryLibrary) {
                ReadLibrary();
            } else {
                ReadObject(type, at, 1);
            }
        }
        // The message end must be the last byte; a second stream appended to the first is refused
        // as well.
        if (pos_ != bytes_.size()) Fail("trailing bytes after the message end at byte " + std::to_string(pos_));
        return std::move(graph_);
    }

private:
    [[noreturn]] static void Fail(const std::string& reason) { throw FormatError(reason); }

    // Every move of the cursor is checked here first, so pos_ never passes the end and the
    // subtraction cannot wrap. Adding count to pos_ instead could overflow for a huge count.
    void Need(std::size_t count) const {
        if (count > bytes_.size() - pos_) Fail("truncated at byte " + std::to_string(pos_));
    }

    // Builds the value from the lowest byte up, whatever the byte order of the machine: bytes 01
    // 02 give 0x0201, or 513. Size must be at most 8, since a larger shift is undefined; size 0
    // reads nothing and gives 0.
    std::uint64_t Raw(std::size_t size) {
        Need(size);
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < size; ++i) bits |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += size;
        return bits;
    }

    std::uint8_t Byte() { return static_cast<std::uint8_t>(Raw(1)); }
    // Going through the unsigned 32-bit type keeps the bit pattern, so FF FF FF FF becomes -1.
    std::int32_t Int32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }

    // Rejects only negative numbers. A count larger than the file can back is caught later, when
    // the reads it calls for run out of bytes.
    std::int32_t Count(const char* what) {
        const std::size_t at = pos_;
        const std::int32_t count = Int32();
        if (count < 0) Fail(std::string("negative ") + what + " at byte " + std::to_string(at));
        return count;
    }

    // Length-prefixed UTF-8 with a 7-bit encoded length of at most five bytes.
    std::string String() {
        const std::size_t at = pos_;
        std::uint32_t length = 0;
        // Seven bits per byte, lowest group first, with the top bit saying that another byte
        // follows. AC 02 gives 0x2C | 2 << 7 = 300.
        for (int shift = 0;; shift += 7) {
            const std::uint8_t part = Byte();
            // The fifth byte may add just three bits, which keeps the length within 31 bits. The
            // same test refuses a continuation bit there, so the loop ends after five bytes at the
            // latest.
            if (shift == 28 && part > 0x07) Fail("bad string length at byte " + std::to_string(at));
            length |= std::uint32_t{part & 0x7Fu} << shift;
            if ((part & 0x80u) == 0) break;
        }
        // Checked before the string is built, so a false length cannot cause a large allocation.
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!IsUtf8(text)) Fail("string that is not UTF-8 at byte " + std::to_string(at));
        pos_ += length;
        return text;
    }

    // Well-formed UTF-8 as the format requires: no overlong forms, surrogates or code points past
    // U+10FFFF.
    static bool IsUtf8(std::string_view text) {
        for (std::size_t i = 0; i < text.size();) {
            const auto lead = static_cast<unsigned char>(text[i]);
            // The number of continuation bytes the lead byte calls for, or -1 for one that cannot
            // start a character: 0x80 to 0xBF are continuation bytes, C0 and C1 could only start
            // overlong forms, and F5 upwards would pass U+10FFFF.
            const int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                                              : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
            if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
            // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or
            // three further bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = U+00E9.
            std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
            for (int k = 1; k <= extra; ++k) {
                const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
                if ((next & 0xC0u) != 0x80u) return false;
                code = (code << 6) | (next & 0x3Fu);
            }
            // The smallest code point that needs each length. E0 80 80 decodes to 0, below 0x800,
            // and is refused as overlong.
            const std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
            if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
            i += static_cast<std::size_t>(extra) + 1;
        }
        return true;
    }

    void ReadHeader() {
        if (static_cast<RecordType>(Byte()) != RecordType::SerializedStreamHeader) Fail("no stream header");
        graph_.rootId = Int32();
        Int32();  // header id: only meaningful to remoting calls
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0) {
            Fail("unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
        }
    }

    void ReadLibrary() {
        // The id is read in a statement of its own because the order in which function arguments
        // are evaluated is not fixed, and the id comes before the name.
        const std::int32_t id = Int32();
        if (!graph_.libraries.emplace(id, String()).second) Fail("library " + std::to_string(id) + " defined twice");
    }

    PrimitiveType ReadPrimitiveType() {
        const std::size_t at = pos_;
        const std::uint8_t type = Byte();
        // ReadPrimitive has no default case and relies on this check: a type it does not list
        // would consume no bytes and put the rest of the stream out of step.
        const bool known = (type >= 1 && type <= 16 && type != 4);
        if (!known) Fail("unknown primitive type " + std::to_string(type) + " at byte " + std::to_string(at));
        return static_cast<PrimitiveType>(type);
    }

    // A Char takes one to four bytes, so the lead byte has to tell how many to pass over: E2
    // shifted right by 4 is 0x0E, hence two more. The character itself is not kept.
    void SkipChar() {
        const std::size_t at = pos_;
        const std::uint8_t lead = Byte();
        std::size_t following = 0;
        if (lead >= 0x80) {
            following = (lead >> 5) == 0x06 ? 1 : (lead >> 4) == 0x0E ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
            if (following == 0) Fail("bad character at byte " + std::to_string(at));
        }
        Raw(following);
    }

    // Consumes exactly the bytes of one value, even where nothing is kept, so that the next read
    // starts in the right place. The bits are not sign-extended: an Int32 of -1 is held as
    // 0x00000000FFFFFFFF.
    Value ReadPrimitive(PrimitiveType type) {
        Value value{.kind = Value::Kind::Primitive, .primitive = type};
        switch (type) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte: value.bits = Raw(1); break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: value.bits = Raw(2); break;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: value.bits = Raw(4); break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime: value.bits = Raw(8); break;
            case PrimitiveType::Char: SkipChar(); break;
            case PrimitiveType::Decimal: String(); break;
        }
        return value;
    }

    // The additional type information that follows a BinaryType; tells whether values are inline.
    std::optional<PrimitiveType> ReadTypeInfo(std::uint8_t type, std::size_t at) {
        // Only Primitive means that values stand inline. A PrimitiveArray also carries a primitive
        // type, but that describes its elements; the array itself comes as a record. Names and ids
        // are read here just to get past them.
        switch (static_cast<BinaryType>(type)) {
            case BinaryType::Primitive: return ReadPrimitiveType();
            case BinaryType::SystemClass: String(); return std::nullopt;
            case BinaryType::Class:
                String();
                Int32();
                return std::nullopt;
            case BinaryType::PrimitiveArray: ReadPrimitiveType(); return std::nullopt;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray: return std::nullopt;
        }
        Fail("unknown member type " + std::to_string(type) + " at byte " + std::to_string(at));
    }

    // Works only for a library already read, so its record must come before the class that names
    // it.
    std::int32_t ReadLibraryId() {
        const std::size_t at = pos_;
        const std::int32_t id = Int32();
        if (!graph_.libraries.contains(id)) Fail("unknown library " + std::to_string(id) + " at byte " + std::to_string(at));
        return id;
    }

    // Reads an object record whose type byte was at `at`, registers it and returns its id.
    std::int32_t ReadObject(std::uint8_t type, std::size_t at, int depth) {
        if (depth > kMaxDepth) Fail("objects nested too deeply at byte " + std::to_string(at));
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: return ReadClassWithId(depth);
            case RecordType::SystemClassWithMembers: return ReadClass(false, false, depth);
            case RecordType::ClassWithMembers: return ReadClass(false, true, depth);
            case RecordType::SystemClassWithMembersAndTypes: return ReadClass(true, false, depth);
            case RecordType::ClassWithMembersAndTypes: return ReadClass(true, true, depth);
            case RecordType::BinaryObjectString: return ReadObjectString();
            case RecordType::BinaryArray: return ReadBinaryArray(depth);
            case RecordType::ArraySinglePrimitive: return ReadSingleArray(true, depth);
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: return ReadSingleArray(false, depth);
            default: Fail("unexpected record type " + std::to_string(type) + " at byte " + std::to_string(at));
        }
    }

    std::int32_t ReadClass(bool withTypes, bool withLibrary, int depth) {
        const std::int32_t id = Int32();
        ClassInfo info;
        info.name = String();
        const std::int32_t count = Count("member count");
        for (std::int32_t i = 0; i < count; ++i) info.memberNames.push_back(String());
        if (withTypes) {
            // Two passes, because the stream lists the type bytes of all members first and the
            // additional information of all members after them.
            std::vector<std::pair<std::uint8_t, std::size_t>> types;  // type and where it was read
            for (std::int32_t i = 0; i < count; ++i) types.emplace_back(Byte(), pos_ - 1);
            for (const auto& [type, at] : types) info.inlinePrimitives.push_back(ReadTypeInfo(type, at));
        } else {
            // Without type information no member is inline, so ReadValue reads them all as
            // records.
            info.inlinePrimitives.assign(info.memberNames.size(), std::nullopt);
        }
        if (withLibrary) info.libraryId = ReadLibraryId();

        // The class is registered before its members are read, since a nested object may already
        // reuse it by this id, as in a list node that holds the next node. If the id is a
        // duplicate, emplace keeps the earlier entry, and Add then refuses the stream.
        graph_.classes.push_back(std::move(info));
        const std::size_t classIndex = graph_.classes.size() - 1;
        classByObject_.emplace(id, classIndex);
        return AddClassObject(id, classIndex, depth);
    }

    // The second number is the id of an earlier object whose record described the class in full.
    // An object read here gets no entry in classByObject_, so its own id cannot serve as such a
    // source.
    std::int32_t ReadClassWithId(int depth) {
        const std::int32_t id = Int32();
        const std::size_t at = pos_;
        const auto metadata = classByObject_.find(Int32());
        if (metadata == classByObject_.end()) Fail("class metadata not found at byte " + std::to_string(at));
        return AddClassObject(id, metadata->second, depth);
    }

    std::int32_t AddClassObject(std::int32_t id, std::size_t classIndex, int depth) {
        Object object;
        object.classIndex = classIndex;
        // Indexed afresh each time: nested records may grow the class table.
        for (std::size_t i = 0; i < graph_.classes[classIndex].inlinePrimitives.size(); ++i) {
            // A copy, not a reference: ReadValue may add classes and move the table's storage. The
            // values are appended in member order, so members[i] belongs to memberNames[i].
            const auto inlinePrimitive = graph_.classes[classIndex].inlinePrimitives[i];
            object.members.push_back(inlinePrimitive ? ReadPrimitive(*inlinePrimitive) : ReadValue(depth));
        }
        return Add(id, std::move(object));
    }

    // The text is checked and dropped; the graph records only that a string with this id exists.
    std::int32_t ReadObjectString() {
        const std::int32_t id = Int32();
        String();
        Object text;
        text.kind = Object::Kind::String;
        return Add(id, std::move(text));
    }

    std::int32_t ReadBinaryArray(int depth) {
        const std::int32_t id = Int32();
        const std::size_t at = pos_;
        const auto shape = static_cast<BinaryArrayType>(Byte());
        // This test and the one for lower bounds below depend on the order of the enumerators,
        // with the offset kinds last.
        if (shape > BinaryArrayType::RectangularOffset) {
            Fail("unknown array kind " + std::to_string(static_cast<int>(shape)) + " at byte " + std::to_string(at));
        }
        const std::int32_t rank = Count("array rank");
        if (rank < 1 || rank > kMaxRank) Fail("bad array rank " + std::to_string(rank));
        std::int64_t length = 1;
        for (std::int32_t i = 0; i < rank; ++i) {
            length *= Count("array length");
            // Testing after each factor keeps the 64-bit product from overflowing, as both factors
            // fit in 31 bits. 70000 by 70000 gives 4,900,000,000 and is refused here, where 32-bit
            // arithmetic would have wrapped.
            if (length > std::numeric_limits<std::int32_t>::max()) Fail("array too large");
        }
        bool zeroBased = true;
        if (shape >= BinaryArrayType::SingleOffset) {  // the offset kinds carry one lower bound per dimension
            // Int32() must stay on the left of the &&: on the right it would be skipped after the
            // first non-zero bound, leaving the remaining bounds unread.
            for (std::int32_t i = 0; i < rank; ++i) zeroBased = Int32() == 0 && zeroBased;
        }
        const std::size_t typeAt = pos_;
        const std::uint8_t elementType = Byte();
        const auto inlinePrimitive = ReadTypeInfo(elementType, typeAt);
        // All dimensions are flattened into one run of elements: a 2 by 3 array has length 6 and
        // is not a vector.
        return AddArray(id, static_cast<std::int32_t>(length), rank == 1 && zeroBased, inlinePrimitive, depth);
    }

    std::int32_t ReadSingleArray(bool primitive, int depth) {
        const std::int32_t id = Int32();
        const std::int32_t length = Count("array length");
        const auto inlinePrimitive = primitive ? std::optional(ReadPrimitiveType()) : std::nullopt;
        return AddArray(id, length, true, inlinePrimitive, depth);
    }

    std::int32_t AddArray(std::int32_t id, std::int32_t length, bool isVector,
                          std::optional<PrimitiveType> inlinePrimitive, int depth) {
        Object array;
        array.kind = Object::Kind::Array;
        array.length = length;
        array.isVector = isVector;
        // Null runs cover many slots in a few bytes, so only the present elements are stored.
        // Inline primitives take at least a byte each: when the file holds that many, room for
        // all of them at once spares the doubling copies of a large array.
        if (inlinePrimitive && std::cmp_less_equal(length, bytes_.size() - pos_)) array.elements.reserve(length);
        // The index advances in the body, by one or by a whole null run. A reference, a run of
        // three nulls and another reference give length 5 with elements stored at 0 and 4.
        for (std::int32_t index = 0; index < length;) {
            if (inlinePrimitive) {
                array.elements.push_back({index++, ReadPrimitive(*inlinePrimitive)});
                continue;
            }
            const std::size_t at = pos_;
            const std::int32_t nulls = ReadNullRun();
            // Comparing with the slots left avoids overflow in index + nulls. With length 10 and
            // index 8, a run of 3 is refused.
            if (nulls > length - index) Fail("null run past the end of the array at byte " + std::to_string(at));
            if (nulls > 0) {
                index += nulls;
                continue;
            }
            const Value value = ReadValue(depth);
            if (value.kind != Value::Kind::Null) array.elements.push_back({index, value});
            ++index;
        }
        return Add(id, std::move(array));
    }

    // Consumes a multiple-null record when one comes next; returns how many slots it covers.
    std::int32_t ReadNullRun() {
        // Only peeks at the type byte; when it is no null run the cursor stays put, and ReadValue
        // reads the same byte again.
        Need(1);
        const auto type = static_cast<RecordType>(bytes_[pos_]);
        if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) return 0;
        const std::size_t at = pos_++;
        const std::int32_t count = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
        // A run covers at least one slot, which leaves 0 free to tell AddArray that there was no
        // run.
        if (count < 1) Fail("bad null count at byte " + std::to_string(at));
        return count;
    }

    // A member or element that is written as a record of its own.
    Value ReadValue(int depth) {
        // A library record yields no value, so the loop goes on to the next record until one does.
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t type = Byte();
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary: ReadLibrary(); continue;  // may precede the object it names
                case RecordType::ObjectNull: return Value{};
                case RecordType::MemberReference: return Reference(Int32());
                case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
                // The nested object goes into the graph under its id and is held here as a
                // reference, just like one written elsewhere. This is the one place where depth
                // grows: a top-level object has 1, an object inside it 2.
                default: return Reference(ReadObject(type, at, depth + 1));
            }
        }
    }

    static Value Reference(std::int32_t id) { return Value{.kind = Value::Kind::Reference, .objectId = id}; }

    // Classes, arrays and strings share one id space. An object is added after its contents, so
    // nested objects enter the graph before the one that holds them.
    std::int32_t Add(std::int32_t id, Object object) {
        if (!graph_.objects.emplace(id, std::move(object)).second) {
            Fail("object " + std::to_string(id) + " defined twice");
        }
        return id;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
    Graph graph_;
    // Object id to index in graph_.classes, for the objects whose records carried a full class
    // description.
    std::unordered_map<std::int32_t, std::size_t> classByObject_;
};

}  // namespace

// The graph owns copies of all it keeps, so the bytes are needed only for the duration of the
// call.
Graph ReadGraph(std::span<const std::uint8_t> bytes) { return Reader(bytes).Read(); }

}  // namespace Korvane::Nrbf
