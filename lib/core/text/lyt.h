// Settings and layout files: typed values under text keys.
#pragma once

#include <vector>

#include "lib/core/containers/range.h"
#include "lib/core/text/key_value_table.h"
#include "lib/core/text/text_records.h"

struct FCRect;

/// An object with a file name writes its entries back when it is destroyed, which records the defaults that reads
/// stored. Whoever only reads a file calls `markModified(false)`.
///
/// An `index` of 0 or more is appended to the key: "name" with 3 is "name3". A first line "lyttype=1,N" says that the
/// rest of the file is scrambled with the key N.
class UxLyt {
public:
    static constexpr int kNoIndex = -1;

    UxLyt() = default;
    explicit UxLyt(TextView path) { load(path); }
    UxLyt(const UxLyt&) = delete;
    UxLyt& operator=(const UxLyt&) = delete;
    ~UxLyt();

    const FCString& fileName() const { return fileName_; }
    void setFileName(TextView path) { fileName_ = path; }
    /// Whether the destructor saves. A new object does; setting values changes nothing about it.
    void markModified(bool saveWhenDestroyed = true) { saveWhenDestroyed_ = saveWhenDestroyed; }
    bool isModified() const { return saveWhenDestroyed_; }
    const KeyValueTable& entries() const { return entries_; }

    /// Forgets the entries, the variables and the file name.
    void clear();
    /// True when the file held text. A missing file names the object all the same; a load that throws does not.
    bool load(TextView path) { return loadWithVariables(path, {}); }
    /// The variables "1.abc;2.x" put abc for every %1% of the file and x for every %2%.
    bool loadWithVariables(TextView path, TextView variables);
    /// Without `keep`, replaces the whole content and will not be saved. False for an empty text.
    bool parseText(TextView text, bool keep = false);
    /// Sets "section.key" for every entry of an ini file. False when the file is missing.
    bool importSections(TextView path);
    /// Without a path, saves under the file name; false when there is none.
    bool save(TextView path = {}, bool removeWhenEmpty = false);
    void appendAll(FCString& text) const { text += entries_.toText(); }
    void addVariable(int id, TextView text) { variables_.emplace_back(id, text); }

    bool hasKey(TextView key) const { return entries_.find(key) != nullptr; }
    bool removeKey(TextView key, int index = kNoIndex);

    // A get is false, with `out` untouched, when the key is missing.

    bool getText(FCString& out, TextView key, int index = kNoIndex) const;
    bool getInt(int& out, TextView key, int index = kNoIndex) const;
    /// Stored as "x,y,width,height".
    bool getRect(FCRect& out, TextView key, int index = kNoIndex) const;
    /// Stored as "x,y,text".
    bool getPosString(FCPosString& out, TextView key, int index = kNoIndex) const;
    /// Stored as "a,b".
    bool getData(UxPair<int>& out, TextView key, int index = kNoIndex) const;

    /// The value, or the fallback when the key is missing.
    int intOr(TextView key, int fallback, int index = kNoIndex) const;
    FCString textOr(TextView key, TextView fallback = {}, int index = kNoIndex) const;

    void setText(TextView key, TextView value, int index = kNoIndex);
    void setInt(TextView key, int value, int index = kNoIndex);
    void setRect(TextView key, const FCRect& rect, int index = kNoIndex);
    void setPosString(TextView key, int x, int y, TextView text, int index = kNoIndex);
    void setData(TextView key, const UxPair<int>& pair, int index = kNoIndex);

    // A read gives the fallback when the key is missing, and with `store` also sets it. True when the key was there.

    bool readText(FCString& out, TextView key, TextView fallback, int index = kNoIndex, bool store = false);
    bool readInt(int& out, TextView key, int fallback, int index = kNoIndex, bool store = false);
    bool readRect(FCRect& out, TextView key, const FCRect& fallback, int index = kNoIndex, bool store = false);
    bool readPosString(FCPosString& out, TextView key, const FCPosString& fallback, int index = kNoIndex,
                       bool store = false);
    bool readData(UxPair<int>& out, TextView key, const UxPair<int>& fallback, int index = kNoIndex,
                  bool store = false);
    bool readText(FCString& out, TextView key, TextView fallback, std::same_as<bool> auto store) {
        return readText(out, key, fallback, kNoIndex, store);
    }
    bool readInt(int& out, TextView key, int fallback, std::same_as<bool> auto store) {
        return readInt(out, key, fallback, kNoIndex, store);
    }

private:
    FCString fileName_;
    KeyValueTable entries_;
    bool saveWhenDestroyed_ = true;
    std::vector<FCIdString> variables_;
};
