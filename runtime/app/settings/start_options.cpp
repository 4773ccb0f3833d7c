#include "runtime/app/settings/start_options.h"

#include <algorithm>

#include "lib/core/files/ini_file.h"
#include "lib/core/system/command_line.h"
#include "lib/protocol/runtime_link.h"

namespace {

constexpr int kModeMask = 15;
constexpr int kImeControlMask = 3;
constexpr unsigned kSmallestStackKb = 2048;
constexpr unsigned kLargestStackKb = 32768;

void readViewLength(const FCIniFile& ini, const char* key, int& length) {
    const int stored = ini.getInt(key, length);
    if (stored > 0 && stored <= StartOptions::kLargestView)
        length = stored;
}

void readIni(StartOptions& options) {
    FCIniFile ini;
    ini.open(runtime_link::kRuntimeIniFile);

    ini.setSection("setting");
    options.gameClass = ini.getString("CLASS", "Stagora");
    options.title = ini.getString("TITLE", "Stagora");
    options.userFolder = ini.getString("USER_FOLDER");
    readViewLength(ini, "W_VIEW", options.viewSize.cx);
    readViewLength(ini, "H_VIEW", options.viewSize.cy);
    options.snapDistance = ini.getInt("FIT", 0);
    options.displayPreset = ini.getInt("DPMODE", 0);
    options.quiet = ini.getInt("QUIET", 0) == 1;
    const unsigned stackKb = ini.getInt("SS_SCENARIO", kSmallestStackKb);
    options.scenarioStackBytes = std::clamp(stackKb, kSmallestStackKb, kLargestStackKb) * 1024;

    ini.setSection("copyright");
    options.productTitle = ini.getString("TITLE");
    options.productUrl = ini.getString("URL");
    options.copyright = ini.getString("COPYRIGHT");
    options.copyright.replace("\\n", "\n");

    ini.setSection("release");
    options.debug = ini.getInt("debug", 0) != 0;
    options.scenario = ini.getString("scenario", "hoge");
    options.entry = ini.getString("entry", "hege");

    ini.setSection("option");
    const int imeControl = ini.getInt("IMECtrl", static_cast<int>(options.imeControl));
    options.imeControl = static_cast<StartOptions::ImeControl>(imeControl & kImeControlMask);
    options.remembersMaximized = ini.getInt("recmax", 0) != 0;
    options.resizable = ini.getInt("resize", 0) != 0;
    options.resizeMode = std::max(ini.getInt("resizeMode", 0), 0) & kModeMask;
    options.asksBeforeClosing = ini.getInt("NoAbortCheck", 0) == 0;
}

void applySwitch(StartOptions& options, char letter, const FCString& value) {
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'E': options.layoutMode = value.toInt() & kModeMask; break;
        case 'P': options.editorKind = value.toInt() & kModeMask; break;
        case 'C': options.editorTitle = value; break;
        case 'U': options.userFolder = value; break;
    }
}

/// Every switch, known or not, takes the next token as its value.
void readCommandLine(StartOptions& options, TextView commandLine) {
    const FCCmdParam parameters(commandLine);
    const auto& tokens = parameters.tokens();
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const FCCmdParam::Token& token = tokens[index];
        if (!token.isOption)
            options.editorTitle = token.text;
        else if (++index < tokens.size())
            applySwitch(options, token.text[0], tokens[index].text);
    }
}

}  // namespace

StartOptions StartOptions::read(TextView commandLine) {
    StartOptions options;
    readIni(options);
    readCommandLine(options, commandLine);
    if (!options.userFolder.empty() && !options.userFolder.endsWith("\\"))
        options.userFolder += '\\';
    if (options.isLayoutEditor()) {
        options.title = runtime_link::kLayoutEditorTitle;
        options.entry = options.layoutMode == Layouter ? "layouter" : "_devuv";
        options.asksBeforeClosing = false;
    }
    return options;
}

FCString StartOptions::instanceName() const {
    return runtime_link::instanceName(gameClass, isLayoutEditor());
}

FCString StartOptions::windowClass() const {
    return runtime_link::windowClass(gameClass, isLayoutEditor());
}

FCString StartOptions::configPath() const {
    if (userFolder.empty())
        return {};
    switch (layoutMode) {
        case PositionLayout: return userFolder + "config.ruzed.lyt";
        case Layouter: return userFolder + "config.layouter.lyt";
        default: return userFolder + "config.lyt";
    }
}
