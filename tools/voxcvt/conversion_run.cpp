/*
 * Finds the wave files of a run, works out an output name for each and passes both to the encoder.
 * runConversions picks one of three walks; a pattern and a single folder share flatOutput for the
 * names, while a folder tree uses treeOutput. All walks end in convert, which prints the outcome
 * and notes a failure in failed_ without stopping the run. That flag is never reset, so one
 * failure decides the result of the whole run.
 */
#include "tools/voxcvt/conversion_run.h"

#include <cstdio>

#include "lib/core/files/file_enumeration.h"

namespace {

constexpr int kTreeFigures = 5;
constexpr int kVoicesPerFolder = 1000;
constexpr int kFolderFigures = 2;

// Relies on the file name starting with its number: 12345.wav gives 12345.
int voiceId(const FCPathName& input) {
    return FCString(input.getFileName()).toInt();
}

FCString digits(int number, int figures) {
    return FCString().appendInt(number, 10, figures, '0');
}

// Adds the extension to the stem and replaces nothing, unlike besideInput, which swaps the one
// that is there.
FCPathName voiceFile(const FCString& stem) {
    return FCPathName(stem + "." + kVoiceExtension);
}

FCPathName besideInput(FCPathName input) {
    input.setExtension((FCString(".") + kVoiceExtension).c_str());
    return input;
}

class ConversionRun {
public:
    // An empty folder stays empty and does not go through folderPath, because the naming methods
    // take emptiness to mean beside the input.
    explicit ConversionRun(const RunOptions& options)
        : options_(options),
          outFolder_(options.outFolder.empty() ? FCString() : folderPath(options.outFolder.c_str())) {}

    bool succeeded() const { return !failed_; }

    void convertPattern(const FCString& pattern) {
        // Listed first, so that a pattern cannot match the outputs as they appear.
        std::vector<FCPathName> inputs;
        for (FCFileEnumeration entries(pattern.c_str()); entries.findNext();)
            inputs.emplace_back(entries.foundPath());
        // A wildcard may match nothing, which is no failure; a file that was named must be there.
        if (inputs.empty() && !pattern.contains("*") && !pattern.contains("?"))
            refuseUnreadable(pattern);
        else if (inputs.empty())
            std::printf("%s ... no file matches\n", pattern.c_str());
        for (const FCPathName& input : inputs)
            convert(input, flatOutput(input));
    }

    void convertFolder(const FCString& folder) {
        if (!isFolder(folder))
            return refuseUnreadable(folder);
        convertPattern(folderPath(folder.c_str()) + "*.wav");
    }

    // The check comes first so that a missing folder counts as a failure and not as a tree without
    // wave files.
    void convertFolderTree(const FCString& folder) {
        if (!isFolder(folder))
            return refuseUnreadable(folder);
        convertSubtree(folderPath(folder.c_str()).c_str());
    }

private:
    void refuseUnreadable(const FCString& input) {
        failed_ = true;
        std::printf("%s ... not converted: cannot be read\n", input.c_str());
    }

    // Recurses into entries without a file name, which are folders, and passes over files other
    // than wave files. Each folder is listed in full before its first output is written.
    void convertSubtree(const char* folder) {
        for (const FCPathName& entry : listFolder(folder)) {
            if (!entry.hasFileName()) {
                convertSubtree(entry.c_str());
            } else if (entry.isExtension("wav")) {
                const FCPathName output = treeOutput(entry);
                // With the split by thousands the output may belong in a folder that does not
                // exist yet, so it is made before encoding.
                ensureFolder(output.getFolder().c_str());
                convert(entry, output);
            }
        }
    }

    // The number of figures counts only with an output folder. With 5 figures, 123.wav becomes
    // 00123.v there; with 0 it becomes 123.v. Without an output folder the name stays and only the
    // extension changes.
    FCPathName flatOutput(const FCPathName& input) const {
        if (outFolder_.empty())
            return besideInput(input);
        if (options_.figures > 0)
            return voiceFile(outFolder_ + digits(voiceId(input), options_.figures));
        return besideInput(FCPathName(outFolder_ + input.getFileName()));
    }

    // The subfolders of the input are not repeated in the output folder. With the split, 12345.wav
    // goes to 12\12345.v and 678.wav to 00\00678.v, as ids get five digits unless a number of
    // figures was given. Without an output folder the numbered folders are made beside each input.
    FCPathName treeOutput(const FCPathName& input) const {
        if (!options_.splitByThousands)  // in the output folder, a.wav becomes a.wav.v: callers rely on that
            return outFolder_.empty() ? besideInput(input) : voiceFile(outFolder_ + input.getFileName());
        const int id = voiceId(input);
        const FCString root = outFolder_.empty() ? input.getFolder() : outFolder_;
        return voiceFile(root + digits(id / kVoicesPerFolder, kFolderFigures) + "\\" +
                         digits(id, options_.figures > 0 ? options_.figures : kTreeFigures));
    }

    void convert(const FCPathName& input, const FCPathName& output) {
        if (!tryEncode(input, output)) {
            failed_ = true;
            // An exception may leave no text from the encoder; nothing is printed here then, but
            // the run still counts as failed.
            if (!encoder_.failure().empty())
                std::printf("%s ... not converted: %s\n", input.getFileName(), encoder_.failure().c_str());
            return;
        }
        std::printf("%s -> %s ... converted. ALL: %d, NOSND: %d, NOSNDSAMPLE: %d\n", input.getFileName(),
                    output.getFileName(), encoder_.blocks(), encoder_.silentBlocks(), options_.voice.border);
    }

    // Turns an exception into an ordinary failure, so that one bad file does not end the walk.
    bool tryEncode(const FCPathName& input, const FCPathName& output) {
        try {
            return encoder_.encode(output.c_str(), input.c_str(), options_.voice);
        } catch (const Diagnostic&) {
            return false;  // the cause has been told, as the file class tells it
        }
    }

    // Held by reference, so the options must outlive the run; runConversions keeps both within one
    // call.
    const RunOptions& options_;
    FCString outFolder_;
    // One encoder serves all files. Its block counts and failure text are read straight after each
    // encode, before the next file.
    FCWaveEncoder_V encoder_;
    bool failed_ = false;
};

}  // namespace

bool runConversions(const RunOptions& options) {
    ConversionRun run(options);
    switch (options.walk) {
        case RunOptions::Walk::Pattern: run.convertPattern(options.input); break;
        case RunOptions::Walk::Folder: run.convertFolder(options.input); break;
        case RunOptions::Walk::FolderTree: run.convertFolderTree(options.input); break;
    }
    return run.succeeded();
}
