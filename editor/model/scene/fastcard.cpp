/*
 * Reads Fastcard texts into parameters and a body, puts the parameters' values into that body,
 * writes new Fastcards and finds those in the project's and the shared folders. Using one takes
 * two steps: parse fills in the default values, which a caller may change, and expand checks every
 * value before it replaces a single name. Header reading eats lines from the front of the text, so
 * whatever is left after the first line with a leading "." is the body. The gallery builder goes
 * the other way and sets a header without parameters before lines it has made itself.
 */
#include "editor/model/scene/fastcard.h"

#include "editor/model/commands/value_texts.h"
#include "editor/model/scene/picker_rows.h"
#include "lib/core/files/file_enumeration.h"
#include "lib/core/text/fields.h"
#include "lib/core/text/line_values.h"
#include "lib/core/text/shift_jis.h"

namespace {

using Files = std::vector<FastcardGroup::File>;

constexpr char kHeader[] =
    "FASTCARD.100\nPARAM.0\n"
    ";%1./0:なし/1:LID/2:REG/3:block/4:CG/5:DLT/6:MPG/7:charaId/8:charaName/.explain.defaultValue\n"
    ".BODY\n";

bool nextHeaderLine(FCString& text, FCString& line) {
    while (text.getLine(line)) {
        if (!line.startsWith(";"))
            return true;
    }
    return false;
}

// A negative kind number becomes 0, which is Plain. The fourth field is the default and stands in
// `value` until a caller changes it.
FastcardParam readParam(const FCString& line) {
    const Fields fields(line, ".", 4);
    return {fields[0], static_cast<FastcardParam::Kind>(std::max(fields.toInt(1), 0)), fields[2], fields[3]};
}

// The value lands inside a field of a line, where a back-quote would end that field, so it goes in
// with full-width ones.
void substitute(FCString& text, const FastcardParam& param) {
    if (!param.name.empty())
        text.replace(param.name, withoutBackQuotes(param.value));
}

void appendCgModeLine(FCString& body, UxQuilletEditData line) {
    constexpr int kColumn = 15;
    line.setBits(UxQuilletEditData::columnBit(kColumn), true);
    line.extraCount = 1;
    line.toText(body);
}

void appendCgModeEntry(FCString& body, const Fields& entry) {
    constexpr int kPanelItem = 2, kQueryResource = 5, kDrawCgMode = 42;
    constexpr const char* kTags[] = {"CHA：", "EVE：", "DLT：", "NSM：", "MOV："};
    const int panel = entry.toInt(0), layer = entry.toInt(1), kind = entry.toInt(5);

    const FCString item = joinFields(",", "0,1", layer, panel, entry.toInt(2), entry.toInt(3),
                                     FCString("res\\g\\sy\\tn\\") + entry[4], "-2,1,0,-1,-1,,0,0,0,0,0,0,0,0,0,0,0,0");
    const FCString summary = concatenate("パネル, ID：", panel, ", LID：", layer, ", PATTERN：1, FILE：", entry[4]);
    appendCgModeLine(body, UxQuilletEditData(CMD_PREPARESELECTITEM, kPanelItem, item, summary));

    // With layer 100, panel 3 and a query of 7 this is "0,7,0,100,3", and the line's text becomes
    // "100,-1,5,0,7,0,100,3".
    const FCString query = joinFields(",", 0, entry[6], 0, layer, panel);
    appendCgModeLine(body, UxQuilletEditData(CMD_Stagora, layer, joinFields(",", layer, -1, kQueryResource, query),
                                             FCString("戻値なし, リソース問い合わせ＆アイテム無効化, ") + query));

    // A kind outside the table only loses its tag in the summary; its number still goes into the
    // line's text.
    const char* tag = kind >= 0 && kind < std::ssize(kTags) ? kTags[kind] : "";
    appendCgModeLine(body,
                     UxQuilletEditData(CMD_Stagora, kDrawCgMode, joinFields(",", kDrawCgMode, -1, 2, kind, entry[7]),
                                       concatenate("CGMode描画-", tag, entry[7])));
}

Files fastcardFiles(TextView folder) {
    Files files;
    for (const FCPathName& file : listFolder(folder)) {
        if (file.hasFileName() && file.isExtension("zev"))
            files.push_back({file.getBaseName(), file.path()});
    }
    return files;
}

}  // namespace

std::optional<FCString> FastcardParam::valueRefusal() const {
    // A back-quote, which ends a field of a line, becomes the full-width one on the way in.
    const FCString shownName = explanation.empty() ? name : explanation;
    return lineValueRefusal(value, {shownName.c_str()});
}

std::optional<Fastcard> Fastcard::parse(TextView source) {
    FCString text = source, line;
    if (!nextHeaderLine(text, line) || Fields(line, ".")[0] != "FASTCARD")
        return std::nullopt;
    Fastcard card;
    if (!nextHeaderLine(text, line))
        return card;
    const int declared = Fields(line, ".").toInt(1);
    while (nextHeaderLine(text, line) && !line.startsWith("."))
        card.params.push_back(readParam(line));
    // A count that differs from the lines read, or is above kMaxParams, leaves the body empty. The
    // parameters read so far stay in the card.
    if (declared == std::ssize(card.params) && declared <= kMaxParams)
        card.body = sjis::trimLeft(text.rest(), "\r\n");
    return card;
}

FCString Fastcard::expand() const {
    for (const FastcardParam& param : params) {
        if (const std::optional<FCString> refusal = param.valueRefusal())
            throw UnstorableValue(*refusal);
    }
    std::vector<FastcardParam> values = params;
    // A value that begins with "(" is an expression over the other parameters: with %1 as "5" and
    // %2 as "(%1*2", evaluateExpression gets "5*2" for %2. The loop changes `values` as it goes,
    // so a parameter sees the results of those before it but the unevaluated text of those after
    // it.
    for (FastcardParam& param : values) {
        if (!param.value.startsWith("("))
            continue;
        FCString expression = param.value;
        for (const FastcardParam& other : values) {
            if (&other != &param)
                substitute(expression, other);
        }
        param.value = FCString().appendInt(evaluateExpression(expression.view().substr(1)));
    }
    FCString text = body;
    for (const FastcardParam& param : values)
        substitute(text, param);
    return text;
}

FCString fastcardText(TextView body) {
    return FCString(kHeader) + body;
}

FCString cgModeFastcardText(TextView list) {
    FCString body;
    for (const std::string_view entry : sjis::splitLines(list)) {
        if (!entry.empty())
            appendCgModeEntry(body, Fields(entry));
    }
    appendTerminatorLine(body);
    return fastcardText(body);
}

std::optional<FCString> findFastcardFile(const ProjectPaths& paths, TextView name) {
    for (const bool shared : {false, true}) {
        if (FCString path = paths.getFastcardFilePath(name, {}, shared); isFile(path))
            return path;
    }
    return std::nullopt;
}

std::vector<FastcardGroup> fastcardGroups(const ProjectPaths& paths) {
    Files standard = fastcardFiles(paths.getFastcardFolder(true));
    // The separator depends on the shared files alone and appears even if the project has none of
    // its own.
    if (!standard.empty())
        standard.push_back({"---- local ----", {}});
    std::ranges::copy(fastcardFiles(paths.getFastcardFolder(false)), std::back_inserter(standard));

    std::vector<FastcardGroup> groups;
    if (!standard.empty())
        groups.push_back({PickerRow::kStandardGroup, standard});
    for (const bool shared : {true, false}) {
        for (const FCPathName& folder : listFolder(paths.getFastcardFolder(shared))) {
            // An entry without a file name is a folder. It becomes a group even when it holds no
            // Fastcard.
            if (!folder.hasFileName()) {
                groups.push_back({FCString(shared ? "glb." : "loc.") + sjis::trimRight(folder.lastComponent(), "\\"),
                                  fastcardFiles(folder)});
            }
        }
    }
    return groups;
}
