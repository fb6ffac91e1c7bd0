#pragma once

#include "engine/storage/record.h"

#include <string_view>

// Records as object graphs in the MS-NRBF binary format.
namespace dustmark {

/// `library` is the name under which the stream files the records' classes.
std::string toNrbf(const StoredType& type, const void* record, std::string_view library);
/// Fills a fresh record, matching members by name. A StorageError when the bytes are no graph with such a root.
void fromNrbf(std::string_view bytes, const StoredType& type, void* record);

template <class Record>
Record fromNrbf(std::string_view bytes) {
    Record record;
    fromNrbf(bytes, Record::storedType(), &record);
    return record;
}

} // namespace dustmark
