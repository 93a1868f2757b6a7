#pragma once

#include "game/save/Nrbf.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Korvane::Nrbf {

// Why a stream was refused, as one line for a person.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A member or element value: a primitive's raw bits, a reference to an object, or null.
// 16 bytes: a file of a million Booleans is a million of these.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive{};
    std::int32_t objectId = 0;
    std::uint64_t bits = 0;  // little-endian bytes of the primitive; 0 for Char and Decimal
};

struct ClassInfo {
    std::string name;
    std::optional<std::int32_t> libraryId;  // none for the runtime's own classes
    std::vector<std::string> memberNames;
    // Per member: the primitive stored inline, or none when the value comes as a record.
    std::vector<std::optional<PrimitiveType>> inlinePrimitives;
};

struct Element {
    std::int32_t index = 0;
    Value value;
};

struct Object {
    enum class Kind : std::uint8_t { Class, Array, String };
    Kind kind = Kind::Class;
    std::size_t classIndex = 0;  // Class: into Graph::classes
    std::vector<Value> members;  // Class: in the order of its class's member names
    std::int32_t length = 0;     // Array: elements over all dimensions
    bool isVector = false;       // Array: one dimension counted from zero, like T[]
    std::vector<Element> elements;  // Array: the non-null elements in index order
};

struct Graph {
    std::int32_t rootId = 0;
    std::unordered_map<std::int32_t, Object> objects;
    std::vector<ClassInfo> classes;
    std::unordered_map<std::int32_t, std::string> libraries;
};

// Reads one whole stream into its object graph, resolving no type. Memory and time stay linear in
// the input; anything that is not exactly one well-formed stream throws FormatError.
Graph ReadGraph(std::span<const std::uint8_t> bytes);

}  // namespace Korvane::Nrbf
