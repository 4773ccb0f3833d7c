/*
 * Turns a binary scene file back into command lines. readScene opens the file, checks its mark,
 * its record count and that it is unscrambled, and only then moves past the header and has
 * readRecord rebuild one line for each record. A file that fails a check ends in an exception, so
 * the caller gets a whole scene or none.
 */
#include "standins/sc00/scene_data.h"

#include "editor/model/export/scenario_data.h"
#include "lib/core/files/file.h"

namespace {

constexpr std::string_view kMagic{"\0ECS", 4};
constexpr std::size_t kCountOffset = 12;
constexpr unsigned kMostLibraries = 8;

struct RecordHead {
    unsigned type : 16;
    unsigned integers : 8;
    unsigned strings : 4;
    unsigned version : 4;
};

// The integers come first, then the strings, each ended by a zero. The exchange yields an empty
// separator once and `between` from then on, so 3, 5 and "a" become "3,5,a".
UxQuilletEditData readRecord(ByteReader& in) {
    const auto head = in.read<RecordHead>();
    const char* between = head.type == CMD_QUESTION ? "\t" : ",";
    const char* separator = "";
    FCString text;
    for (unsigned i = 0; i < head.integers; ++i)
        text.append(std::exchange(separator, between)).appendInt(in.i32());
    for (unsigned i = 0; i < head.strings; ++i) {
        const std::string_view field = textUpToZero(in.rest());
        text.append(std::exchange(separator, between)).append(field);
        in.skip(field.size() + 1);
    }
    // Where a line's flags choose its layout, the record's version holds them.
    return UxQuilletEditData(static_cast<CommandType>(head.type), text.toInt(), text, {}, head.version, head.version);
}

bool usesSystemKey(const FCString& path) {
    FCString name = FCPathName(path).getBaseName();
    name.toLower();
    return name == "def" || name.startsWith("$");
}

}  // namespace

LineList readScene(const FCString& path) {
    const std::optional<Bytes> bytes = tryReadWholeFile(path);
    if (!bytes)
        throw UnplayableScene(FCString("実行データがありません。\n") + path);
    ByteReader in(*bytes);
    if (!in.accept(kMagic))
        in.fail();
    in.seek(kCountOffset);
    const unsigned count = in.count(sizeof(RecordHead));
    // Scrambling begins at the number of libraries, and leaves no such small number there.
    if (in.u32() > kMostLibraries || usesSystemKey(path))
        throw UnplayableScene(
            FCString("この代替エンジンは、暗号化された実行データを再生できません。\n"
                     "シナリオのキーを 0 にして保存し直して下さい（def と $ で始まるシーンは対象外です）。\n") +
            path);
    in.seek(ScenarioDataHeader::kSize);
    LineList lines;
    // A failed read ends the loop whatever the count says, and the lines gathered so far are
    // dropped by the throw below.
    while (in.ok() && lines.size() < count)
        lines.push_back(readRecord(in));
    if (!in.ok())
        throw UnplayableScene(FCString("実行データが壊れています。\n") + path);
    return lines;
}
