// voxcvt: converts wave files to .v voice data.
#include <cstdio>
#include <cstdlib>
#include <span>

#include "tools/voxcvt/conversion_run.h"

/// Keeps the C library from expanding wildcards, which would push the later arguments out of their places.
extern "C" int _dowildcard;
// Reads up to seven positional arguments into RunOptions, starts the conversions and returns their
// outcome as the exit code. main drops the program name, voxcvtMain checks the number of arguments
// and parseArguments gives each its meaning by position. An argument can be left out only if those
// after it are left out too.
int _dowildcard = 0;

namespace {

constexpr char kUsage[] =
    "usage: voxcvt.exe ver.3.06 rev.0\n"
    "---------------------------------------------------------------------------\n"
    "voxcvt in_file [out_folder] [border=128] [mode=0] [enableResampling = 0] [ nFigure = 0] [flgSub = 0]\n"
    "    -------------------------------------------------------------------------\n"
    "       in_file: pcm (.wav 22k/44k mono 16bit)\n"
    "              : ver.2.xx 以前は raw pcm (22k/44k mono 16bit : intel)\n"
    "    out_folder: .v folder\n"
    "        border: 無音として取り扱う音の大きさ(0-32767)。省略すると128\n"
    "          mode: PCM   3:PCM22M 5:PCM44M\n"
    "                ADPCM 0:ADPCM  6:ADPCM44\n"
    "    enableResampling: 0:リサンプリングしない。1:リサンプリングする\n"
    "    本番用のリサンプリングは、専用の音声エディタの利用をお勧めします。\n"
    "        flgSub: 0だと従来通り。10の位がv分割を、1の位がin_fileのサブフォルダ指定を意味する。\n"
    "                下一桁が1:in_fileはフォルダ指定。サブフォルダも処理する\n"
    "                下一桁が2:in_fileはフォルダ指定。サブフォルダは処理しない\n"
    "                10の位が1:out_folderにid/1000のフォルダを掘って格納する\n"
    "    -------------------------------------------------------------------------\n"
    "    ex. voxcvt src_22m.wav .\\ 128 0\n"
    "        src_22m.wav と同じフォルダに、src_22m.v を ADPCM で作成します。\n"
    "    ex. voxcvt src_44m.wav .\\ 128 3 1\n"
    "        src_44m.wav と同じフォルダに、src_44m.v を PCM22M で作成します。\n"
    "        変換前に、44kHz->22kHz のリサンプリングが行われます。\n"
    "    ex. voxcvt src44folder\\ .\\ 128 3 1 5 11\n"
    "        src44folder\\以下にある全てのwavを、PCM22Mで作成し、v分割して格納します。\n"
    "        変換前に、44kHz->22kHz のリサンプリングが行われます。\n"
    "        src44folder以下にある.wavは、音声ID.wav形式でなければなりません。\n"
    "---------------------------------------------------------------------------\n";

// The order is that of the command line, and the values index the arguments directly.
// ArgumentCount has to stay last, as it is the upper limit that voxcvtMain checks.
enum Argument : size_t { InFile, OutFolder, Border, Mode, EnableResampling, Figures, SubFlags, ArgumentCount };

RunOptions parseArguments(std::span<char*> arguments) {
    // A missing argument reads as empty text, so most options need no check of their own.
    const auto text = [&](Argument at) { return FCString(at < arguments.size() ? arguments[at] : ""); };

    RunOptions options;
    options.input = text(InFile);
    options.outFolder = text(OutFolder);
    // Set only when given, since an empty text would otherwise replace the default border of the
    // voice settings.
    if (Border < arguments.size())
        options.voice.border = text(Border).toInt();
    options.voice.mode = text(Mode).toInt();
    options.voice.resample = text(EnableResampling).toInt() != 0;
    options.figures = text(Figures).toInt();

    // The tens digit asks for the split by thousands and the units digit picks the walk. 11 gives
    // a split and a folder tree; 2 gives a single folder without a split.
    const auto [tens, units] = std::div(text(SubFlags).toInt(), 10);
    // The units digit is cast straight to Walk, so the order of that enum is part of the command
    // line: 1 is FolderTree and 2 is Folder. Other digits leave the walk at Pattern.
    if (const auto walk = static_cast<RunOptions::Walk>(units);
        walk == RunOptions::Walk::FolderTree || walk == RunOptions::Walk::Folder)
        options.walk = walk;
    options.splitByThousands = tens != 0;
    return options;
}

// The usage text appears only when there are no arguments, and the exit code is then a failure.
// More than seven arguments also fail, before a file is touched.
int voxcvtMain(std::span<char*> arguments) {
    if (arguments.empty())
        std::fputs(kUsage, stdout);
    if (arguments.empty() || arguments.size() > ArgumentCount)
        return EXIT_FAILURE;
    return runConversions(parseArguments(arguments)) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// The first entry is the program name; without it, index 0 is the input, as Argument expects.
int main(int argc, char** argv) {
    return voxcvtMain(std::span(argv, argc).subspan(1));
}
