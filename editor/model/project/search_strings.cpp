/*
 * Keeps the list of search strings in a definition file, as a count followed by the texts, oldest
 * first. Adding one reads the stored list, changes it and writes it back whole.
 */
#include "editor/model/project/search_strings.h"

#include "editor/model/project/stored_text.h"
#include "lib/core/files/file.h"

namespace {

constexpr DefinitionFile kFile{"def.searchStrings.dat"};
constexpr std::size_t kMaxCount = 20;

}  // namespace

std::vector<FCString> loadSearchStrings(const DefinitionFolder& folder) {
    std::vector<FCString> texts;
    const FCString path = folder.locate(kFile);
    if (path.empty())
        return texts;
    const Bytes bytes = readWholeFile(path.c_str());
    ByteReader reader(bytes);
    // The count comes from the file, so the loop also ends when the reader fails.
    for (std::uint32_t left = reader.u32(); left > 0 && reader.ok(); --left) {
        // Checked after the read, so a text that is cut short is not added.
        if (const FCString text = readStoredText(reader); reader.ok())
            texts.push_back(text);
    }
    return texts;
}

DefinitionWrite addSearchString(const DefinitionFolder& folder, const FCString& text) {
    // What another program wrote is read here and kept, so it is no change that the write would lose.
    folder.noteRead(kFile);
    std::vector<FCString> texts = loadSearchStrings(folder);
    // A repeated text moves to the end instead of appearing twice.
    std::erase(texts, text);
    texts.push_back(text);
    if (texts.size() > kMaxCount)
        texts.erase(texts.begin(), texts.end() - kMaxCount);

    ByteWriter writer;
    writer.u32(static_cast<std::uint32_t>(texts.size()));
    for (const FCString& stored : texts)
        writeStoredText(writer, stored);
    return folder.write(kFile, asText(writer.data()));
}
