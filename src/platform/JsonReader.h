#pragma once
// The one reader of JSON that comes from outside: frames, decrypted replies,
// the configuration document, settings and data files. Its depth is bounded, so
// every later walk, copy or print of what it returns is bounded too.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace JsonReader {
// Deepest nesting of arrays and objects accepted.
inline constexpr int kMaxDepth = 64;

// The whole text as one JSON value; false when it is broken, too deep, or not
// valid UTF-8. The same values as the general parser: non-negative whole
// numbers unsigned, negative ones signed, others double; a repeated key keeps
// its first place and its last value.
bool read(std::string_view text, Json& out);
// The JSON string the text starts with, and the offset just past it.
bool leadingString(std::string_view text, std::string& out, std::size_t& end);
// The rest of an event array ["name", data, args...] after its name: `, data,
// args...]` or `]`, and nothing after. The first argument goes into `data`
// (null when none), the others into `args` (null when none), each read afresh.
// False when the text is anything else, with the outputs left in an
// unspecified but valid state.
bool eventArgs(std::string_view text, Json& data, Json& args);
// Empties a value leaves first: the same as letting it go out of scope,
// without the scratch allocation the general destructor makes per container.
void release(Json& value);
}  // namespace JsonReader
