/*
 * Keeps a scenario's numbers and texts in banks, and writes them to and reads them from an open
 * file. A stored bank is read into a temporary one, which replaces the live values only when it is
 * complete. One template serves both value types; the overloads of writeValues and readValues hold
 * what differs between them. A bad index does not stop the game: the user is told, and register 0
 * is used.
 */
#include "runtime/host/registers.h"

#include <algorithm>

#include "lib/core/files/file.h"
#include "lib/core/system/services.h"
#include "lib/media/image/signature.h"

namespace {

template <class Value>
constexpr const char* kTag = std::is_same_v<Value, int> ? "FCReg" : "FCStrReg";

/// The least that a stored value takes: a number, or a string's length.
constexpr unsigned kSmallestValue = 4;

void writeValues(FCFile& file, const std::vector<int>& values) {
    file.write(values.data(), values.size() * sizeof(int));
}

void writeValues(FCFile& file, const std::vector<FCString>& values) {
    for (const FCString& value : values)
        value.save(file);
}

bool readValues(FCFile& file, std::vector<int>& values) {
    const DWORD bytes = values.size() * sizeof(int);
    return file.read(values.data(), bytes) == bytes;
}

bool readValues(FCFile& file, std::vector<FCString>& values) {
    return std::ranges::all_of(values,
                               [&](FCString& value) { return file.remaining() >= kSmallestValue && value.load(file); });
}

FCString badIndexText(int index, int count) {
    if (count == 0)
        return "レジスタ領域は、まだ create "
               "されていません\n代入時の悪影響をさけるため、１つの要素を持った領域を作成して\n"
               "処理を継続します。";
    return FCString::format(
        "指定されたインデックス%dは\n本レジスタの範囲 0 ～ %dを越えています。\n"
        "０番インデックスが指定されたと仮定して処理を継続します。",
        index, count - 1);
}

}  // namespace

template <class Value>
void RegisterBank<Value>::store(FCFile& file) const {
    if (!file.isOpen())
        return;
    FCSignature(kTag<Value>).write(file);
    file.writeValue(count());
    writeValues(file, values);
}

template <class Value>
void RegisterBank<Value>::restore(FCFile& file) {
    if (!file.isOpen())
        return;
    const DWORD start = file.position();
    int stored = 0;
    // The count is checked against the bytes left before anything is allocated: with 400 bytes
    // left, at most 100 values are possible, so a damaged count of 1000 is refused.
    if (FCSignature(kTag<Value>).verify(file) && file.readValue(stored) && stored > 0 &&
        static_cast<unsigned>(stored) <= file.remaining() / kSmallestValue) {
        RegisterBank loaded;
        loaded.create(stored);
        if (readValues(file, loaded.values)) {
            values.swap(loaded.values);
            return;
        }
    }
    file.seek(FILE_BEGIN, static_cast<LONG>(start));
}

template <class Value>
void RegisterBank<Value>::create(int count) {
    if (count <= 0)
        return;
    try {
        // The new vector is complete before it is assigned, so a failed allocation leaves the old
        // registers untouched.
        values = std::vector<Value>(count);
    } catch (const std::exception&) {
        throw NotEnoughMemoryException(FCString(kTag<Value>) + " - create");
    }
}

template <class Value>
Value& RegisterBank<Value>::item(int index) {
    if (has(index))
        return values[index];
    // The text is made before `create`, which would change the count from 0 to 1 and so select the
    // wrong message.
    const FCString text = badIndexText(index, count());
    if (values.empty())
        create(1);
    messageBox(nullptr, text, FCString(kTag<Value>) + " - item()", kFailureBoxStyle);
    return values.front();
}

// The header declares these two as extern, so their members are generated here; another value type
// would need its own line.
template class RegisterBank<int>;
template class RegisterBank<FCString>;
