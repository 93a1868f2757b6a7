/*
 * Turns the use of an empty Ref into one message naming its type, logged in NDEBUG builds and
 * printed before an abort in the others.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Readable(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter; the returned
    // string copies the text before that happens, and a failed call falls back to the raw type
    // name.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? name.get() : type.name();
}

}  // namespace

void ReportMissingTarget(const std::type_info& refType, bool destroyed) {
    const std::string message = Readable(refType) + " used " +
                                (destroyed ? "after its target was destroyed" : "with no target set");
#ifdef NDEBUG
    Log::Error(message);
#else
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
#endif
}

}  // namespace engine
