/*
 * Edits the commands that play a DLT animation, initialise one, or put up to six of them in a
 * queue. The run functions at the end start a dialog, which builds its items in layout(), fills
 * them in show() and hands them back in collect(). The stored line uses special values as marks,
 * such as a negative target for the event screen. show() and collect() must therefore agree on
 * them, and collect() refuses some input that would be mistaken for a mark. A change to one of the
 * two usually needs a change to the other.
 */
#include <span>

#include "editor/dialogs/media/animation_fields.h"
#include "editor/dialogs/media/media_dialogs.h"
#include "editor/model/commands/media/animation.h"
#include "editor/model/commands/nullable_field.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/dialog_fields.h"
#include "editor/widgets/layer_picker.h"
#include "editor/widgets/position_link.h"

namespace {

// Many items here depend on others: the output radios decide which of the layer, area and region
// fields count, and Waits decides whether an e-line is needed. Greying a field does not settle
// what is stored; collect() makes that choice itself.
class PlayAnimationDialog : public CommandDialog<PlayAnimation> {
public:
    explicit PlayAnimationDialog(CommandEditParam& param) : CommandDialog(param, "アニメ(DLT)の再生") {}

private:
    enum Item {
        ObjectId = 1539,
        FrameTime = 1276,
        Waits = 1080,
        NoProxy = 1592,
        AutoProxy = 1593,
        ManualProxy = 1594,
        ZeroProxy = 1595,
        OneProxy = 1597,
        ProxyFile = 1279,
        PickProxy = 1648,
        ById = 1590,
        ByFile = 1591,
        DltId = 1271,
        PickDltId = 1625,
        DltFile = 1272,
        PickDltFile = 1636,
        ToScreen = 1586,
        ToLayer = 1587,
        ToAlpha = 1588,
        ToAlpha256 = 1598,
        ToClipper = 1589,
        ToExtension = 1599,
        TargetLabel = 1457,
        Target = 1273,
        PickTarget = 1646,
        FadeIn = 1278,
        EraseLabel = 1737,
        EraseTime = 1277,
        Opacity = 1274,
        Transparent = 1275,
        Additive = 1078,
        AreaGroup = 1730,
        EditArea = 1647,
        RegionFile = 1280,
        PickRegion = 1649,
        RegionIsMask = 1079,
        FromSnapshot = 1081,
        HasLinks = 1794,
        Links = 1795,
    };
    static constexpr RectItems kArea{1236, 1253, 1229, 1190};
    // proxy() switches on the index of the checked radio in this list, so its cases depend on the
    // order: ManualProxy is 2 and OneProxy is 4.
    static constexpr int kProxies[] = {NoProxy, AutoProxy, ManualProxy, ZeroProxy, OneProxy};
    /// What the line holds for each proxy choice but a file.
    struct ProxyMark {
        const char* mark;
        int radio;
    };
    // ManualProxy has no entry, because what the line holds for it is the file name itself.
    // refuseProxyMark() compares a typed name with these marks.
    static constexpr ProxyMark kProxyMarks[] = {{field::nullable<FCString>::kNull, NoProxy},
                                                {PlayAnimation::kNamesake, AutoProxy},
                                                {PlayAnimation::kZeros, ZeroProxy},
                                                {PlayAnimation::kOnes, OneProxy}};
    static constexpr const char* kHintOfWaiting =
        "再生終了後レイヤーは破棄されます。破棄したくない場合は、消去時間に-1を指定するとレイヤーの後始末を行わなくなり"
        "ます。";
    static constexpr const char* kHintOfScreen =
        "イベント画面に表示する場合、現在、開始位置指定は無視され(0,0)が利用されます。";

    Layout layout() override {
        acceptFileNumbers(*this, {DltId}, "dlt");
        acceptFileNames(*this, {DltFile}, "dlt");
        acceptFileNames(*this, {ProxyFile, RegionFile}, "zup");
        // These are functions and not plain values, so that they look at the radios when they are
        // called and not once while the layout is built.
        const auto onLayer = [this] { return toLayer(); };
        const auto onLayerOrClipper = [this] { return toLayer() || isChecked(ToClipper); };
        // The event screen and the clipper ignore a start position, as their hints say, so the
        // area is offered for the layer outputs and the extension area.
        const auto inArea = [this] { return !isChecked(ToScreen) && !isChecked(ToClipper); };
        const auto inExtension = [this] { return isChecked(ToExtension); };
        // One handler serves all six output radios; the id it captures tells chooseOutput() which
        // of them was chosen.
        const auto output = [this](int id, const char* caption) {
            return radio(id, caption).on([this, id] { chooseOutput(id); });
        };
        // The erase time field needs both Waits and a layer output, while its label follows Waits
        // alone.
        return column(
            row(group("objID(0-1)", objectIdField(ObjectId, CMD_VIEWANIMATION)), group("再生速度", number(FrameTime)),
                group("再生方法",
                      checkBox(Waits, "同期再生").on([this] { hint(isChecked(Waits) ? kHintOfWaiting : ""); }))),
            group("スキップ時のプロキシファイル指定",
                  row(radio(NoProxy, "なし"), radio(AutoProxy, "自動設定"), radio(ManualProxy, "手動設定"),
                      radio(ZeroProxy, "0 FILL"), radio(OneProxy, "FF FILL")),
                  fileField(*this, ProxyFile, PickProxy, kImageChoice).enabledBy(ManualProxy)),
            row(group("ソース指定",
                      radio(ById, "DLT-ID").on([this] { hint("I再生されるDLTは、res\\g\\ev\\[４桁ID].dlt です。"); }),
                      radio(ByFile, "ファイル名").on([this] {
                          hint("ファイル名を指定して再生した場合、既見管理を初めとする内部機構は働きません。");
                      })),
                column(group("DLT-ID指定",
                             pickerField(number(DltId), PickDltId, [this] { pickDltIdToItem(*this, DltId); }))
                           .enabledBy(ById),
                       group("ファイル名指定", fileField(*this, DltFile, PickDltFile, kDltChoice)).enabledBy(ByFile))
                    .grow()),
            group("出力先", row(output(ToScreen, "イベント画面"), output(ToLayer, "レイヤー"),
                                output(ToAlpha, "レイヤーのα"), output(ToAlpha256, "レイヤーのα256"),
                                output(ToClipper, "クリッパー"), output(ToExtension, "イベント拡張領域"))),
            row(column(label(TargetLabel, "ClipperID(0-7)"),
                       pickerField(
                           number(Target), PickTarget, [this] { pickLayerToItem(*this, Target, &view()); }, "参照"))
                    .enabledIf(onLayerOrClipper),
                group("表示時間", number(FadeIn)).enabledIf(onLayer),
                column(label(EraseLabel, "消去時間").enabledBy(Waits),
                       number(EraseTime).enabledIf([this] { return isChecked(Waits) && toLayer(); })),
                group("不透明度", number(Opacity)).enabledIf(onLayer),
                group("透明色", number(Transparent)).enabledIf(onLayer),
                group("作成時オプション", checkBox(Additive, "加算合成")).enabledIf(onLayer)),
            group(AreaGroup, "イベントソース上の表示領域(x, y, w, h)",
                  row(rectFields(kArea), button(EditArea, "参照").on([this] { editRectFields(*this, kArea); }),
                      positionButtons(*this, kArea, [this] { ruzedWithDefaultSize(*this, kArea); })))
                .enabledIf(inArea),
            group("領域作成ファイル名指定", fileField(*this, RegionFile, PickRegion, kImageChoice),
                  row(checkBox(RegionIsMask, "maskファイル名とみなす"),
                      checkBox(FromSnapshot, "初期画像をスナップで作成").on([this] {
                          hint(isChecked(FromSnapshot)
                                   ? "領域作成ファイルが指定され、それがマスク指定でない場合、"
                                     "スナップを指定しても初期画像には領域作成ファイルが適用されます"
                                   : "");
                      })))
                .enabledIf(inExtension),
            group("リンクDLT指定(指定はヘルプを参照)", optionalField(HasLinks, "", edit(Links).grow())), eLineRadios());
    }

    // Each entry ties a group of items to one text, so an item added to layout() must also join a
    // group here to be covered.
    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{Waits, FrameTime, ProxyFile, ObjectId, PickProxy},
             paneHelp("【0xFF0000】objID【-1】は再生するオブジェクトの番号です。\n"
                      "【0xFF0000】同期再生【-1】では再生が終わるまで次の行に進みません。非同期ではe-lineが必要です。\n"
                      "【0xFF0000】再生速度【-1】は１ページの表示時間(ms)で、-1はDLTに記録された速度です。\n"
                      "【0xFF0000】プロキシ【-1】はスキップ時に表示する画像です。自動設定では、DLTと同じ番号の画像"
                      "(0400.dlt なら 0400.zup)が使われます。")},
            {{DltId, DltFile, ById, ByFile, PickDltId, PickDltFile},
             paneHelp(
                 "再生するDLTを、IDかファイル名で指定します。\nIDの場合、res\\g\\ev\\ の４桁のファイル名になります。")},
            {{kArea.x,
              kArea.y,
              kArea.width,
              kArea.height,
              Target,
              Opacity,
              Transparent,
              EraseTime,
              FadeIn,
              RegionFile,
              PositionButtons().take,
              PositionButtons().send,
              ToScreen,
              ToLayer,
              ToAlpha,
              ToClipper,
              ToAlpha256,
              ToExtension,
              PickTarget,
              EditArea,
              PickRegion},
             paneHelp("出力先を指定します。レイヤーがない場合は自動的に作られます。\n"
                      "【0xFF0000】消去時間【-1】は同期再生の後でレイヤーを消す時間(ms)で、-1はレイヤーを残します。\n"
                      "【0xFF0000】透明色【-1】は -2 でなし、-1 で左上の色、0～255 でパレット番号です。\n"
                      "イベント拡張領域では、領域作成ファイルで表示領域を作ります。")},
            {{HasLinks, Links},
             paneHelp("リンクするDLTを指定します。\n個数に続けて、リンクごとに「;」とフラグ,DLT-ID,対象ID,x,y,"
                      "プロキシ名(なければNULL)を書きます。\nフラグは出力先のビットに加え、0x4000 でプロキシを0埋め、"
                      "0x8000 でFF埋め、0x10000 でリンクのみ(タイミングはリンク元)です。")},
        };
    }

    // CMD_VIEWANIMATION starts with waiting ticked; any other kind that opens this dialog starts
    // without it.
    PlayAnimation initial() override {
        PlayAnimation command;
        command.waits = param().kind == CMD_VIEWANIMATION;
        return command;
    }

    void show(const PlayAnimation& command) override {
        // Parts of the command are shown only if the version of the stored line has them: the
        // proxy from 2 on and the links from 4 on. A line of version 3 thus shows its proxy but no
        // links. A new line counts as kVersion.
        const int version = isNewLine() ? PlayAnimation::kVersion : param().line.version();
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        check(Waits, command.waits);
        if (command.waits)
            hint(kHintOfWaiting);
        setInt(ObjectId, command.objectId);
        setInt(FrameTime, command.frameTime);
        setInt(EraseTime, command.eraseTime);
        check(Additive, command.options & PlayAnimation::kAdditive);
        // The links begin with their count. A count of 0 is passed on as an empty text, so that
        // the bare "0" of a line without links is not shown as links.
        if (version >= 4)
            showOptional(*this, HasLinks, Links, command.links.toInt() > 0 ? command.links : FCString());
        if (version >= 2)
            showProxy(command.proxy);
        setText(RegionFile, command.regionFile);
        // The mask flag has a meaning only together with a file, so without one the box stays
        // unticked, just as collectOutput() leaves the flag out.
        check(RegionIsMask, (command.options & PlayAnimation::kRegionIsMask) && !command.regionFile.empty());
        check(FromSnapshot, command.options & PlayAnimation::kStartsFromSnapshot);
        // One string holds the source in both cases, a file name or the digits of an id, and
        // byFileName tells which field it belongs to.
        check(command.byFileName ? ByFile : ById);
        setText(command.byFileName ? DltFile : DltId, command.source);
        // A negative target is a mark and not a number for the user, so the field is left empty.
        if (command.target >= 0)
            setInt(Target, command.target);
        setInt(Opacity, command.opacity);
        setInt(Transparent, command.transparentColour);
        setInt(FadeIn, command.fadeInTime);
        kArea.write(*this, command.area);
        // relabel() reads the output radios, so one of them has to be checked first.
        check(outputOf(command));
        relabel();
    }

    // The command is not touched until the last refusal has been passed. Empty required fields are
    // tested before refuseWhatReadsBackOtherwise(), so that they get a message of their own.
    Refusal collect(PlayAnimation& command) override {
        if (!hasText(ObjectId))
            return {"オブジェクトＩＤ（０－１）を入力してください。", ObjectId};
        const bool waits = isChecked(Waits);
        const int eLine = readPositionRadios(*this);
        // A line that waits stores 0 as its e-line whatever the radios say, so only one that does
        // not wait has to name an e-line.
        if (!waits && eLine == kNoELine)
            return "非同期指定の場合は、e-line の設定が必要です。";
        if (!hasText(Target) && toLayer())
            return {"レイヤーＩＤを指定してください。", Target};
        if (!hasText(Target) && isChecked(ToClipper))
            return {"クリッパーＩＤを指定してください。", Target};
        if (Refusal unreadable = refuseWhatReadsBackOtherwise())
            return unreadable;
        const bool onLayer = toLayer();
        command.waits = waits;
        command.eLine = waits ? 0 : eLine;
        command.objectId = textInt(ObjectId);
        command.byFileName = isChecked(ByFile);
        // The id goes through an int, so the line gets a plain number and not the text as typed.
        command.source = command.byFileName ? text(DltFile) : FCString().appendInt(textInt(DltId));
        // Only a layer or a clipper has a target. With the event screen chosen and 3 left over in
        // the greyed field, the line stores -1, from which outputOf() finds the screen again.
        command.target = onLayer || isChecked(ToClipper) ? textInt(Target) : -1;
        // Without a layer the opacity, the fade and the colour get fixed values. They are the same
        // 16, 0 and -2 that chooseOutput() offers for a layer, so a line switched to a layer later
        // starts from those.
        command.opacity = onLayer ? textInt(Opacity) : 16;
        command.fadeInTime = onLayer ? textInt(FadeIn) : 0;
        // Unlike the opacity, the area is stored for every output, even where its fields are
        // greyed.
        command.area = kArea.read(*this);
        command.transparentColour = onLayer ? textInt(Transparent) : -2;
        command.frameTime = textInt(FrameTime);
        command.eraseTime = textInt(EraseTime);
        command.proxy = proxy();
        // "0" is a count of no links, which show() reads back as none.
        command.links = isChecked(HasLinks) ? text(Links) : FCString("0");
        collectOutput(command);
        return {};
    }

    /// Refuses what the line would read back as something else, which the dialog would then show.
    Refusal refuseWhatReadsBackOtherwise() const {
        // A target below 0 is the line's mark of the event screen and the extension area.
        if (const Refusal below = atLeast(Target, 0, toLayer() || isChecked(ToClipper)))
            return below;
        // The links are shown again only when their count, which leads them, is above 0.
        if (isChecked(HasLinks) && text(Links).toInt() <= 0)
            return {"リンクDLT指定は、1 以上のリンクの数で始めて下さい。書き方はヘルプをご覧下さい。", Links};
        if (const Refusal proxy = refuseProxyMark())
            return proxy;
        // This check and the next one refuse only for the extension area. collectOutput() drops
        // the region file for the other outputs, so a name or a tick left over in the greyed
        // fields never reaches the line.
        if (const Refusal region =
                refuseNoFileMark(*this, RegionFile, "領域作成ファイル名", "領域作成ファイルがなければ空にして下さい。");
            region && isChecked(ToExtension))
            return region;
        // Only a region file is taken as a mask: the box would come back unticked without one.
        if (Refusal noFile = requireTickedRow(*this, RegionIsMask, {RegionFile}, "領域作成ファイル名");
            noFile && isChecked(ToExtension))
            return noFile;
        return {};
    }

    /// A proxy file of the author's, while "手動設定" is chosen, can be neither left empty nor named as the line
    /// writes the other choices: the line would read it back as one of them.
    Refusal refuseProxyMark() const {
        // The other choices are stored as constants and ignore the file field, so what it holds
        // does not matter for them.
        if (!isChecked(ManualProxy))
            return {};
        if (!hasText(ProxyFile))
            return {"プロキシファイル名を指定して下さい。プロキシがなければ「なし」を選んで下さい。", ProxyFile};
        const FCString typed = text(ProxyFile);
        for (const ProxyMark& other : kProxyMarks) {
            // The message quotes the caption of the radio that the mark belongs to, so the user
            // learns which choice to make instead: a name equal to kZeros is answered with the
            // caption of ZeroProxy.
            if (typed == other.mark)
                return {FCString::format("プロキシファイル名に %s は使えません。%s は「%s」の印です。", other.mark,
                                         other.mark, text(other.radio).c_str()),
                        ProxyFile};
        }
        return {};
    }

    // Gives the text that the line stores for the checked radio. NoProxy has index 0 and falls to
    // the default, whose empty string showProxy() turns back into NoProxy.
    FCString proxy() const {
        switch (checkedIndex(kProxies)) {
            case 1: return PlayAnimation::kNamesake;
            case 2: return text(ProxyFile);
            case 3: return PlayAnimation::kZeros;
            case 4: return PlayAnimation::kOnes;
            default: return {};
        }
    }

    // The reverse of proxy(). Text that is neither empty nor one of the three constants is taken
    // for a file name, so the manual choice has to come last.
    void showProxy(const FCString& proxy) {
        if (proxy.empty())
            check(NoProxy);
        else if (proxy == PlayAnimation::kOnes)
            check(OneProxy);
        else if (proxy == PlayAnimation::kZeros)
            check(ZeroProxy);
        else if (proxy == PlayAnimation::kNamesake)
            check(AutoProxy);
        else {
            check(ManualProxy);
            setText(ProxyFile, proxy);
        }
    }

    // Packs the output and the creation options into one set of flags, which outputOf() takes
    // apart again. The event screen and the plain layer add no flag, as the target tells them
    // apart. ToAlpha256 sets two flags, kToAlpha and kAlpha256.
    void collectOutput(PlayAnimation& command) const {
        using P = PlayAnimation;
        unsigned options = isChecked(Additive) ? unsigned{P::kAdditive} : 0;
        if (isChecked(ToAlpha))
            options |= P::kToAlpha;
        if (isChecked(ToAlpha256))
            options |= P::kToAlpha | P::kAlpha256;
        if (isChecked(ToClipper))
            options |= P::kToClipper;
        // Emptied first, so that a line moved from the extension area to another output loses its
        // region file.
        command.regionFile = {};
        if (isChecked(ToExtension)) {
            options |= P::kToExtensionArea;
            if (isChecked(FromSnapshot))
                options |= P::kStartsFromSnapshot;
            command.regionFile = text(RegionFile);
            if (isChecked(RegionIsMask) && !command.regionFile.empty())
                options |= P::kRegionIsMask;
        }
        // The flags are replaced as a whole, so none of an earlier output survives.
        command.options = options;
    }

    // The order of the tests matters. The extension area comes before the target, because
    // collect() stores -1 for it as it does for the screen. kAlpha256 comes before kToAlpha,
    // because ToAlpha256 sets both. With target 3 and no clipper or extension flag, both alpha
    // flags give ToAlpha256, kToAlpha alone gives ToAlpha, and neither gives ToLayer.
    static int outputOf(const PlayAnimation& command) {
        using P = PlayAnimation;
        if (command.options & P::kToExtensionArea)
            return ToExtension;
        if (command.target < 0)
            return ToScreen;
        if (command.options & P::kToClipper)
            return ToClipper;
        if (command.options & P::kAlpha256)
            return ToAlpha256;
        return command.options & P::kToAlpha ? ToAlpha : ToLayer;
    }

    // True for the plain layer and its two alpha forms, which all need a layer id and share the
    // opacity, colour and fade fields.
    bool toLayer() const { return isChecked(ToLayer) || isChecked(ToAlpha) || isChecked(ToAlpha256); }

    // The target field holds a clipper id or a layer id depending on the output, and the area
    // changes its meaning too, so both captions follow the radios.
    void relabel() {
        setText(TargetLabel, isChecked(ToClipper) ? "ClipperID(0-7)" : "LayerID");
        setText(AreaGroup,
                isChecked(ToExtension) ? "イベントソース上の表示領域(x, y, w, h)" : "レイヤーの配置設定(x, y, w, h)");
    }

    // Explains the chosen output and offers defaults for it. Only empty fields are filled, so
    // numbers already typed survive a change of output.
    void chooseOutput(int id) {
        relabel();
        const bool waits = isChecked(Waits);
        if (id == ToClipper) {
            hint(
                "クリッパーに表示する場合、開始位置指定は無視され(0,0)が利用されます。DLTのサイズはビューと同じでなけれ"
                "ばなりません。");
            // The erase time is greyed for a clipper, so the user could not enter it: an empty
            // field gets -1 here, and a value already there is kept.
            if (waits && !hasText(EraseTime))
                setInt(EraseTime, -1);
        } else if (id == ToScreen || id == ToExtension) {
            hint(kHintOfScreen);
        } else {
            hint("指定されたレイヤーがない場合は自動的に作られます。その際の大きさはDLTと同じ大きさになります。");
            // Without waiting the erase time is greyed and gets no default.
            if (waits)
                setIntsWhereEmpty(*this, {{EraseTime, 0}});
            setIntsWhereEmpty(*this, {{Opacity, 16}, {Transparent, -2}, {FadeIn, 0}});
        }
    }
};

// OnLayer alone decides between the event screen and a layer. Unlike PlayAnimationDialog, this one
// takes the DLT by id only and needs an e-line in every case.
class InitAnimationDialog : public CommandDialog<InitAnimation> {
public:
    explicit InitAnimationDialog(CommandEditParam& param) : CommandDialog(param, "アニメ(DLT)の初期化") {}

private:
    enum Item {
        ObjectId = 1270,
        DltId = 1271,
        PickDltId = 1625,
        FrameTime = 1272,
        Layer = 1273,
        PickLayer = 1636,
        OnLayer = 1078,
        Transparent = 1274,
        EditArea = 1646,
    };
    static constexpr RectItems kArea{1236, 1253, 1229, 1190};

    Layout layout() override {
        // A file that does not yield a DLT number gets a hint instead, and the handler returns
        // true in both cases.
        whenDropped([this](const DroppedFiles& drop) {
            if (!dropFileNumberToItem(*this, drop, DltId, "dlt"))
                hint("dltファイル以外はドロップできません");
            return true;
        });
        return column(
            form("objID(0-1)", number(ObjectId), "DLT-ID",
                 pickerField(number(DltId), PickDltId, [this] { pickDltIdToItem(*this, DltId); }), "再生速度",
                 number(FrameTime)),
            checkBox(OnLayer, "レイヤーに表示する").on([this] { showLayerHint(); }),
            column(form("LayerID",
                        pickerField(
                            number(Layer), PickLayer, [this] { pickLayerToItem(*this, Layer, &view()); }, "参照"),
                        "透明色", number(Transparent)),
                   group("レイヤー配置の設定(x, y, w, h)",
                         row(rectFields(kArea), button(EditArea, "参照").on([this] { editRectFields(*this, kArea); }),
                             positionButtons(*this, kArea, [this] { ruzedWithDefaultSize(*this, kArea); }))))
                .enabledBy(OnLayer),
            eLineRadios());
    }

    std::vector<ItemHelp> itemHelp() const override {
        return {
            {{OnLayer, Layer, Transparent, PickLayer},
             paneHelp("出力先を指定します。チェックしないとイベント画面に表示されます。\n"
                      "透明色は -2 でなし、-1 で左上の色、0～255 でパレット番号です。")},
            {{kArea.x, kArea.y, kArea.width, kArea.height, EditArea, PositionButtons().take, PositionButtons().send},
             "出力先がレイヤーの時、レイヤーの配置座標を指定します。"},
            {{DltId, FrameTime, PickDltId},
             paneHelp("DLT-IDは res\\g\\ev\\ の４桁のファイル名です。\n再生速度は１ページの表示時間(ms)で、"
                      "-1はDLTに記録された速度です。")},
        };
    }

    void show(const InitAnimation& command) override {
        initPositionRadios(*this, param().line);
        checkPositionRadio(*this, command.eLine);
        setInt(ObjectId, command.objectId);
        // The id of a new line stays empty, and collect() refuses the line until one is given.
        if (!isNewLine())
            setInt(DltId, command.dltId);
        setInt(FrameTime, command.frameTime);
        // Layer 0 is a valid layer, so only a value below 0 leaves the box unticked.
        if (command.layer >= 0) {
            check(OnLayer);
            setInt(Layer, command.layer);
        }
        // The line keeps the placement and the colour for the event screen too, so they are shown, greyed, and kept.
        if (!isNewLine()) {
            // On a new line these stay empty, so that showLayerHint() can fill in its defaults
            // once the box is ticked.
            setInt(Transparent, command.transparentColour);
            kArea.write(*this, command.area);
        }
    }

    Refusal collect(InitAnimation& command) override {
        if (!hasText(ObjectId))
            return {"オブジェクトＩＤ（０－１）を入力してください。", ObjectId};
        if (!hasText(DltId))
            return {"DLT-IDを指定してください。", DltId};
        // -1 is a valid entry and stands for the speed recorded in the DLT, so only an empty field
        // is refused.
        if (!hasText(FrameTime))
            return {"再生速度を入力してください。-1で指定データのデフォルト値になります。", FrameTime};
        const int eLine = readPositionRadios(*this);
        if (eLine == kNoELine)
            return kNoELineMessage;
        const bool onLayer = isChecked(OnLayer);
        if (onLayer && !hasText(Layer))
            return {"レイヤーＩＤを指定してください。", Layer};
        // A layer below 0 is the line's mark of the event screen.
        if (const Refusal below = atLeast(Layer, 0, onLayer))
            return below;
        // The values go in by position, so their order here has to follow InitAnimation. With 2 in
        // the layer field and OnLayer unticked the layer is stored as -1, while the area and the
        // colour are stored as they stand.
        command = {
            textInt(ObjectId),  textInt(DltId), onLayer ? textInt(Layer) : -1, kArea.read(*this), textInt(Transparent),
            textInt(FrameTime), eLine};
        return {};
    }

    void showLayerHint() {
        if (!isChecked(OnLayer))
            return hint("");
        // Only empty fields are filled: the colour with -2, which means none, and the position
        // with (0,0). Width and height are left to the user.
        setIntsWhereEmpty(*this, {{Transparent, -2}, {kArea.x, 0}, {kArea.y, 0}});
        hint(
            "指定されたレイヤーがない場合は自動的に作られます。その際の大きさはDLTと同じ大きさになり、不透明度は０に設"
            "定"
            "されます。");
    }
};

/// CMD_PREPAREANIMATIONS and CMD_APPENDANIMATIONS: six rows of a DLT and its speed, of which the first is always used.
class AnimationQueueDialog : public CommandDialog<AnimationQueue> {
public:
    explicit AnimationQueueDialog(CommandEditParam& param) : CommandDialog(param, "アニメーション(DLT)の表示準備") {}

private:
    enum Item { ObjectId = 1539, OptionGroup = 1737, SkipsSameBlock = 1078 };
    struct Row {
        int used;
        int dltId;
        int pick;
        int frameTime;
    };
    // Row n edits command.entries[n]. The first row has no check box, and show() and collect()
    // single it out by its index 0 as well, so it has to stay first.
    static constexpr Row kRows[AnimationQueue::kRows] = {{kNoItem, 1478, 1625, 1271}, {1079, 1479, 1636, 1272},
                                                         {1080, 1480, 1646, 1273},    {1081, 1481, 1647, 1274},
                                                         {1082, 1482, 1648, 1275},    {1083, 1483, 1649, 1276}};

    // Both kinds of line share the rows; this tells them apart where the option, the hint and the
    // help differ.
    bool appends() const { return param().kind == CMD_APPENDANIMATIONS; }

    Layout layout() override {
        std::vector<int> ids;
        // The id fields are gathered from kRows, so a row added there takes part in file drops
        // too.
        for (const Row& row : kRows)
            ids.push_back(row.dltId);
        acceptFileNumbers(*this, ItemIds(ids), "dlt");
        // In the first row a blank takes the place of the check box, which keeps the columns in
        // line. The handlers copy the item numbers of the row, as they run after this call has
        // ended.
        const auto makeRow = [this](int index) {
            const Row& r = kRows[index];
            Layout fields = row(pickerField(number(r.dltId), r.pick, [this, r] { pickDltIdToItem(*this, r.dltId); }),
                                number(r.frameTime));
            if (r.used == kNoItem)
                return row(blank(), std::move(fields));
            // Ticking a row puts -1, the standard speed of the data, into an empty speed field; a
            // speed typed earlier stays.
            return row(checkBox(r.used, "").on([this, r] {
                setIntsWhereEmpty(*this, {{r.frameTime, -1}});
            }),
                       std::move(fields).enabledBy(r.used));
        };
        // The option concerns appending only. For the other kind it is greyed, and collect()
        // stores it as false even if it is ticked.
        return column(
            row("objID(0-1)", objectIdField(ObjectId, param().kind)),
            repeatedRows(AnimationQueue::kRows, makeRow, row(blank(), "DLT-ID", "速度ms/p")),
            group(OptionGroup, "option", checkBox(SkipsSameBlock, "同一のループブロックなら設定しない").on([this] {
                hint(
                    "チェックされていると、現在再生されているDLT-IDが、追加するDLTの最後のDLT-IDと等しい"
                    "場合、登録を行いません。");
            })).enabledIf([this] { return appends(); }));
    }

    std::vector<ItemHelp> itemHelp() const override {
        // Two texts serve all the rows, and the loop below adds the fields of each row to them.
        ItemHelp speed{{}, "１枚のパターンを表示する時間(ms)です。-1でデータ標準値となります。"};
        ItemHelp queue{{},
                       paneHelp("再生キューに登録するDLTのIDです。上の行から順に再生されます。\n"
                                "チェックした行だけが登録されます。")};
        for (const Row& row : kRows) {
            speed.items.push_back(row.frameTime);
            queue.items.push_back(row.dltId);
            queue.items.push_back(row.pick);
        }
        return {speed, queue, {{ObjectId}, "再生するオブジェクトの番号です。"}};
    }

    AnimationQueue initial() override { return {param().kind}; }

    void show(const AnimationQueue& command) override {
        if (appends()) {
            hint("ヘルプウィンドウをご覧下さい。");
            showHelp(paneHelp(
                "【0xFF0000】次のパートの設定【-1】は、今キューの最後にあるDLTのループを終わらせ、追加した最初のDLTが"
                "始まるまで待ちます。\nループするDLTが常にキューの最後になるように組んでください。そうでないと、"
                "シナリオはいつまでも待ち続けます。"));
        } else {
            hint(
                "本メソッドは、再生実行前に、再生キューにDLTを登録するために使用します。再生中の設定には「DLTの追加」を"
                "利用してください。");
        }
        setInt(ObjectId, command.objectId);
        check(SkipsSameBlock, command.skipsSameBlock);
        for (std::size_t index = 0; index < std::size(kRows); ++index) {
            const Row& row = kRows[index];
            const AnimationQueue::Entry& entry = command.entries[index];
            // A later row with a negative id is not in use and stays unticked and empty. The first
            // row gets past this test whatever its id is.
            if (index > 0 && entry.dltId < 0)
                continue;
            check(row.used);
            // On a new line the first id is left blank, so that the user has to give one, but the
            // speed beside it is filled in.
            if (!isNewLine() || index > 0)
                setInt(row.dltId, entry.dltId);
            setInt(row.frameTime, entry.frameTime);
        }
    }

    Refusal collect(AnimationQueue& command) override {
        if (!hasText(ObjectId))
            return {"オブジェクトＩＤ（０－１）を入力してください。", ObjectId};
        // The first row cannot be switched off, so its id and its speed are both required.
        if (!hasText(kRows[0].dltId))
            return {"登録するDLT-IDを指定してください。", kRows[0].dltId};
        if (!hasText(kRows[0].frameTime))
            return {"速度(ms/page)を入力してください。-1でデータ標準値となります。", kRows[0].frameTime};
        // A DLT id below 0 is the line's mark of a row not in use.
        for (const Row& row : std::span(kRows).subspan(1)) {
            // Unticked rows are passed over, because the loop below stores them as default entries
            // whatever their fields hold.
            if (const Refusal below = atLeast(row.dltId, 0, isChecked(row.used)))
                return below;
        }
        command.type = param().kind;
        command.objectId = textInt(ObjectId);
        command.skipsSameBlock = appends() && isChecked(SkipsSameBlock);
        for (std::size_t index = 0; index < std::size(kRows); ++index) {
            const Row& row = kRows[index];
            const bool used = row.used == kNoItem || isChecked(row.used);
            // Rows keep their places and are not moved up: with the first and third in use,
            // entries[0] and entries[2] are filled and entries[1] is a default entry. That also
            // wipes what an unticked row held before.
            command.entries[index] =
                used ? AnimationQueue::Entry{textInt(row.dltId), textInt(row.frameTime)} : AnimationQueue::Entry{};
        }
        return {};
    }
};

}  // namespace

// Opened for lines that wait and lines that do not; initial() looks at the kind to preset the box.
int runPlayAnimationDialog(CommandEditParam& param) {
    return runDialog<PlayAnimationDialog>(param);
}

int runInitAnimationDialog(CommandEditParam& param) {
    return runDialog<InitAnimationDialog>(param);
}

// Serves both preparing and appending, since the dialog reads the kind from param itself.
int runAnimationQueueDialog(CommandEditParam& param) {
    return runDialog<AnimationQueueDialog>(param);
}
