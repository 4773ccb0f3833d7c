/*
 * Keeps a table of text entries and turns them into numbers, rectangles and pairs on each access.
 * A load goes from the file through the unscrambling and the variables to the table. The typed
 * getters all start from getText and the typed setters all end in setText, so the index is joined
 * to the key in the same way on both sides. The read methods try the getter first and fall back to
 * the matching setter when the default is to be stored. The destructor writes the table back
 * through save, as long as the object has a file name and saving is not switched off.
 */
#include "lib/core/text/lyt.h"

#include "lib/core/files/file_utility.h"
#include "lib/core/files/path_name.h"
#include "lib/core/system/geometry.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/shift_jis.h"

namespace {

constexpr std::string_view kHeaderWord = "lyttype";
constexpr int kScrambledType = 1;
// The first line stays readable, because it holds the key that the rest needs.
constexpr int kHeaderLines = 1;
constexpr std::string_view kBlanks = " \t";

// Any negative index leaves the key bare, while 0 counts as an index: "name" with 0 is "name0".
FCString indexedKey(TextView key, int index) {
    FCString full = key;
    if (index >= 0)
        full += index;
    return full;
}

Fields commaParts(const FCString& value, int maxParts = Fields::kUnlimited) {
    return Fields(value, ",", maxParts, kBlanks);
}

/// The key that a header's value asks for; 0 for plain text.
std::uint32_t keyOfHeader(std::string_view word, const FCString& value) {
    if (!sjis::equalsIgnoringCase(word, kHeaderWord))
        return 0;
    const Fields parts = commaParts(value);
    // "lyttype=1,77" gives 77. Another type gives 0, and so does a key of 0, which makes the file
    // plain text.
    return parts.toInt(0) == kScrambledType ? parts.toUInt(1) : 0;
}

// Reads the file as it stands first, since the key is in its own first line. Only a key other than
// 0 leads to the second read.
FCString readPlainText(TextView path) {
    FCString text;
    text.loadFile(path);
    // Without a line break the search gives npos, and the whole text counts as the first line.
    const Fields header(text.view().substr(0, text.view().find_first_of("\r\n")), "=", Fields::kUnlimited, kBlanks);
    if (const std::uint32_t key = keyOfHeader(header.view(0), header[1]))
        text.loadFileWithKey(path, 0, key, kHeaderLines);
    return text;
}

/// A header that asks for scrambling has to stay the first line, wherever its key sorts.
void writeTable(const KeyValueTable& table, TextView path) {
    for (const auto& [key, value] : table.sortedEntries()) {
        if (const std::uint32_t scrambleKey = keyOfHeader(key, value)) {
            // The header is written by hand in front, so it leaves a copy of the table; otherwise
            // it would appear a second time in the body. The caller's table keeps it for the next
            // save.
            KeyValueTable body = table;
            body.remove(key);
            (key + "=" + value + "\n" + body.toText()).saveFile(path, scrambleKey, kHeaderLines);
            return;
        }
    }
    table.toText().saveFile(path);
}

}  // namespace

// An exception that left the destructor would end the program. An object without a file name
// writes nothing, as save returns early.
UxLyt::~UxLyt() {
    try {
        if (saveWhenDestroyed_)
            save();
    } catch (const std::exception&) {
        // The user has seen the failure and given up; the old file is still there.
    }
}

// Leaves the choice of saving on destruction as it was.
void UxLyt::clear() {
    fileName_.clear();
    entries_.clear();
    variables_.clear();
}

bool UxLyt::loadWithVariables(TextView path, TextView variables) {
    // The path may be our own name. It is taken on last, so that a failed read is never written back.
    const FCString name = path;
    const Fields definitions(variables, ";");
    clear();

    FCString text;
    if (fileExists(name))
        text = readPlainText(name);
    for (const std::string_view definition : definitions) {
        // The limit of two parts keeps a dot inside the text from cutting it short.
        const Fields parts(definition, ".", 2);
        if (parts.count() > 0)
            addVariable(parts.toInt(0), parts.view(1));
    }
    // Works on the raw text before it is parsed, so a variable can supply keys and whole lines as
    // well as values. They are put in one after the other: a %2% inside the text of variable 1 is
    // replaced too when 2 is defined later.
    for (const FCIdString& variable : variables_)
        text.replace(FCString::format("%%%d%%", variable.id), variable);

    // The entries are already empty here. Without `keep`, the parse would also switch off saving
    // and drop the variables.
    const bool heldText = parseText(text, true);
    fileName_ = name;
    return heldText;
}

bool UxLyt::parseText(TextView text, bool keep) {
    if (!keep) {
        clear();
        markModified(false);
    }
    entries_.parse(text);
    return !text.empty();
}

// Entries are added to what the object already holds. The ini file is read as plain text, without
// a look for a scrambling header.
bool UxLyt::importSections(TextView path) {
    if (!fileExists(path))
        return false;
    FCString text;
    text.loadFile(path);
    // Only an object without a name takes one from the path, with its own extension, so that a
    // later save goes to a ".configuration" file. A name that is already set stays.
    if (fileName_.empty()) {
        FCPathName name(path);
        name.setExtension(".configuration");
        fileName_ = name.path();
    }

    FCString section;
    for (const std::string_view line : KeyValueTable::contentLines(text)) {
        if (line.starts_with('[')) {
            const std::string_view rest = sjis::trimLeft(line, "[ \t");
            // "[Main]" gives "Main". Without a closing bracket the search gives npos, and the rest
            // of the line is the name.
            section = rest.substr(0, sjis::findChar(rest, ']'));
        } else if (const auto entry = KeyValueTable::parseLine(line)) {
            // "size=3" under "[Main]" becomes "Main.size". Before the first section the name is
            // empty, so the key starts with the dot.
            setText(section + "." + entry->key, entry->value);
        }
    }
    return true;
}

bool UxLyt::save(TextView path, bool removeWhenEmpty) {
    const FCString target = path.empty() ? fileName_ : FCString(path);
    if (target.empty())
        return false;
    // An empty table still writes a file unless `removeWhenEmpty` is set; then an existing file is
    // deleted instead.
    if (!entries_.empty() || !removeWhenEmpty)
        writeTable(entries_, target);
    else if (fileExists(target))
        FCFileUty::remove(target, false);
    // The object goes by the new path from here on, and the destructor saves there. A write that
    // throws leaves the old name in place.
    fileName_ = target;
    return true;
}

bool UxLyt::removeKey(TextView key, int index) {
    return entries_.remove(indexedKey(key, index));
}

bool UxLyt::getText(FCString& out, TextView key, int index) const {
    const FCString* value = entries_.find(indexedKey(key, index));
    if (!value)
        return false;
    out = *value;
    out.rewind();
    return true;
}

bool UxLyt::getInt(int& out, TextView key, int index) const {
    FCString value;
    if (!getText(value, key, index))
        return false;
    out = value.toInt();
    return true;
}

bool UxLyt::getRect(FCRect& out, TextView key, int index) const {
    FCString value;
    if (!getText(value, key, index))
        return false;
    const Fields parts = commaParts(value);
    // Adds in 64 bits, because two large values from the file could overflow an int, which is
    // undefined for signed numbers.
    const auto sum = [&parts](int origin, int extent) {
        return static_cast<int>(std::int64_t{parts.toInt(origin)} + parts.toInt(extent));
    };
    // The file holds the extent, the rectangle its edges: "10,20,30,40" gives 10, 20, 40 and 60.
    out = FCRect(parts.toInt(0), parts.toInt(1), sum(0, 2), sum(1, 3));
    return true;
}

bool UxLyt::getPosString(FCPosString& out, TextView key, int index) const {
    FCString value;
    if (!getText(value, key, index))
        return false;
    // The limit of three parts leaves commas in the text alone: "5,6,a,b" has the text "a,b".
    const Fields parts = commaParts(value, 3);
    out = {parts.toInt(0), parts.toInt(1), parts[2]};
    return true;
}

bool UxLyt::getData(UxPair<int>& out, TextView key, int index) const {
    FCString value;
    if (!getText(value, key, index))
        return false;
    const Fields parts = commaParts(value);
    out = {parts.toInt(0), parts.toInt(1)};
    return true;
}

int UxLyt::intOr(TextView key, int fallback, int index) const {
    // A missing key leaves the argument untouched, so the fallback serves as the result as well.
    getInt(fallback, key, index);
    return fallback;
}

FCString UxLyt::textOr(TextView key, TextView fallback, int index) const {
    FCString value;
    return getText(value, key, index) ? value : FCString(fallback);
}

void UxLyt::setText(TextView key, TextView value, int index) {
    entries_.set(indexedKey(key, index), value);
}

void UxLyt::setInt(TextView key, int value, int index) {
    setText(key, FCString().createInt(value), index);
}

// Stores width and height in place of the right and bottom edges, the reverse of getRect: edges
// 10, 20, 40 and 60 become "10,20,30,40".
void UxLyt::setRect(TextView key, const FCRect& rect, int index) {
    setText(key, joinFields(",", rect.left, rect.top, rect.width(), rect.height()), index);
}

void UxLyt::setPosString(TextView key, int x, int y, TextView text, int index) {
    setText(key, joinFields(",", x, y, text), index);
}

void UxLyt::setData(TextView key, const UxPair<int>& pair, int index) {
    setText(key, joinFields(",", pair.first, pair.second), index);
}

// A value that is there is never overwritten by the default. A stored default is only in the table
// at first and reaches the file with the next save. The other read methods follow the same order.
bool UxLyt::readText(FCString& out, TextView key, TextView fallback, int index, bool store) {
    if (getText(out, key, index))
        return true;
    if (store)
        setText(key, fallback, index);
    out = fallback;
    return false;
}

bool UxLyt::readInt(int& out, TextView key, int fallback, int index, bool store) {
    if (getInt(out, key, index))
        return true;
    if (store)
        setInt(key, fallback, index);
    out = fallback;
    return false;
}

bool UxLyt::readRect(FCRect& out, TextView key, const FCRect& fallback, int index, bool store) {
    if (getRect(out, key, index))
        return true;
    if (store)
        setRect(key, fallback, index);
    out = fallback;
    return false;
}

bool UxLyt::readPosString(FCPosString& out, TextView key, const FCPosString& fallback, int index, bool store) {
    if (getPosString(out, key, index))
        return true;
    // The fallback is passed twice over: its coordinates as numbers, and itself as the text.
    if (store)
        setPosString(key, fallback.x, fallback.y, fallback, index);
    out = fallback;
    return false;
}

bool UxLyt::readData(UxPair<int>& out, TextView key, const UxPair<int>& fallback, int index, bool store) {
    if (getData(out, key, index))
        return true;
    if (store)
        setData(key, fallback, index);
    out = fallback;
    return false;
}
