#pragma once

// The readers of outside input, each behind one entry that takes any bytes:
// the fuzzers call them, and the tests replay every input that once broke one.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavlo::fuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// A blog's answer to an XML-RPC call.
int XmlRpcResponse(const std::uint8_t* data, std::size_t size);
// A blog's home page, then (after the first zero byte) its RSD document.
int DiscoveryPage(const std::uint8_t* data, std::size_t size);
// Global.ini as the settings read it.
int IniFile(const std::uint8_t* data, std::size_t size);
// tavlo.config as the connection manager reads it.
int TavloConfigFile(const std::uint8_t* data, std::size_t size);
// A date-time as stored in the database.
int StoredDateTime(const std::uint8_t* data, std::size_t size);
// A vCard file, each card read written again and read back.
int VCard(const std::uint8_t* data, std::size_t size);
// A stored file's path (FileUrl) as a database row may hold it, resolved
// below a files folder that holds a sub-folder and links out of it.
int StoredPath(const std::uint8_t* data, std::size_t size);

struct NamedEntry {
    const char* name; // the folder of its inputs under fuzz/corpus and fuzz/regressions
    Entry entry;
};

const std::vector<NamedEntry>& Entries();

} // namespace tavlo::fuzz
