/*
 * Builds and runs the dialog that edits a DrawPicture command, which draws a CG or a plain colour
 * with a transition. Opening a line goes through show, which first writes defaults into the fields
 * and then lays the stored command over them; OK goes through collect, which refuses bad input
 * before it writes to the command. The transition pages share the command with this dialog: their
 * current page enables or disables common fields, and they add their own part at the end of
 * collect. Source area, filters and preview are linked while the dialog is open, so a turn or an
 * aspect tick changes how the area is fitted.
 */
#include <cstdint>

#include "editor/dialogs/layer/draw_transition_pages.h"
#include "editor/dialogs/layer/layer_dialogs.h"
#include "editor/model/commands/value_texts.h"
#include "editor/model/project/definitions.h"
#include "editor/model/project/editor_configuration.h"
#include "editor/widgets/area_items.h"
#include "editor/widgets/boxes.h"
#include "editor/widgets/cg_field.h"
#include "editor/widgets/colour_chooser.h"
#include "editor/widgets/command_dialog.h"
#include "editor/widgets/dialog_fields.h"
#include "lib/core/text/fields.h"

namespace {

class DrawDialog : public CommandDialog<DrawPicture> {
public:
    explicit DrawDialog(CommandEditParam& param)
        : CommandDialog(param, "フルカラーへの描画"), pages_(*this), cg_(*this, {Cg, Browse, Cache, Preview, Facts}) {}

private:
    using P = DrawPicture;
    // These numbers identify the controls. The layout, the flag tables and the help texts all
    // refer to them, so each must stay unique within the dialog, the pages' items included.
    enum Item {
        Cg = 1074,
        Cache = 1621,
        Browse = 1620,
        IsColour = 1143,
        ByRegister = 1083,
        PreparesClip = 1421,
        HasKey = 1223,
        Key = 1222,
        HasTime = 1228,
        Time = 1227,
        IgnoresMask = 1197,
        PreFilters = 1575,
        Monotone = 1425,
        Grey = 1422,
        Sepia = 1429,
        Blurs = 1418,
        Light = 1419,
        Strong = 1420,
        FlipsSourceVertically = 1427,
        FlipsSourceHorizontally = 1426,
        TurnsLeft = 1423,
        TurnsRight = 1428,
        PostFilters = 1574,
        FlipsVertically = 1430,
        FlipsHorizontally = 1424,
        EndsMessage = 1078,
        EndsMusic = 1079,
        EndsAmbient = 1080,
        EndsLoops = 1081,
        Preview = 1077,
        Facts = 1458,
        HasSource = 1042,
        TakeSource = 1435,
        SendSource = 1668,
        PickSource = 1653,
        SaveSource = 1465,
        KeepsAspect = 1011,
        SourceIsClip = 1082,
        HasDestination = 1041,
        PickDestination = 1654,
        SaveDestination = 1466,
    };
    static constexpr RectItems kSource{1743, 1755, 1740, 1698};
    static constexpr RectItems kDestination{1236, 1253, 1229, 1190};
    // Passed to the layout editor buttons as the request id of the source area, the one area of
    // this dialog that goes through that editor.
    static constexpr int kSourceRequest = 0;

    /// The filters that count whether or not their boxes are enabled.
    static constexpr FlagItem kFilters[] = {
        {P::kFlipResultVertically, FlipsVertically},
        {P::kFlipResultHorizontally, FlipsHorizontally},
        {P::kTurnLeft, TurnsLeft},
        {P::kTurnRight, TurnsRight},
        {P::kPreparesClip, PreparesClip},
        {P::kIgnoreMask, IgnoresMask},
    };
    // Kept apart from kFilters because these two count only while their boxes are enabled. On the
    // mask page they are disabled, so a tick left from another page is not stored.
    static constexpr FlagItem kSourceFlips[] = {{P::kFlipSourceVertically, FlipsSourceVertically},
                                                {P::kFlipSourceHorizontally, FlipsSourceHorizontally}};
    // The mask page stores none of these: collect writes 0 there, and show leaves the boxes
    // unticked for a mask line.
    static constexpr FlagItem kCleanUp[] = {{P::kMessage, EndsMessage},
                                            {P::kMusic, EndsMusic},
                                            {P::kAmbientSound, EndsAmbient},
                                            {P::kLoopSound, EndsLoops}};
    /// What the preview shows of the filters.
    static constexpr unsigned kPreviewedFilters =
        P::kFlipResultVertically | P::kFlipResultHorizontally | P::kGrey | P::kSepia | P::kLightBlur | P::kStrongBlur;

    // Read from the pages at each call, so conditions built on it follow a change of page without
    // being set up again.
    bool onMaskPage() const { return pages_.current() == DrawTransitionPages::Mask; }
    bool onDltPage() const { return pages_.current() == DrawTransitionPages::Dlt; }

    Layout layout() override {
        // Handed over as a question rather than a value, because the user can toggle the box at
        // any time while the dialog is open.
        cg_.setColourMode([this] { return isChecked(IsColour); });
        cg_.acceptDrops();
        const auto notMask = [this] { return !onMaskPage(); };
        // Runs on changes in the filter fields. It collects the flags exactly as OK would and
        // drops those the preview does not draw, such as the turns and the source flips.
        const auto showFilters = [this] { cg_.setEffects(collectDrawFilterFlags() & kPreviewedFilters); };
        return row(
            column(group("CGID指定", cg_.field(),
                         row(checkBox(IsColour, "単色").on([this] { swapColour(); }), checkBox(ByRegister, "R参照"))),
                   cg_.preview(), optionFields(), filterFields(notMask).on(showFilters),
                   group("同期後始末", row(checkBox(EndsMessage, "メッセージ"), checkBox(EndsMusic, "音楽"),
                                           checkBox(EndsAmbient, "環境音"), checkBox(EndsLoops, "ﾙｰﾌﾟ効果音"))
                                           .enabledIf(notMask))),
            column(pages_.layout(), sourceFields(), destinationFields()));
    }

    // The time is out of reach on the DLT page. Elsewhere its box is free, and the number also
    // needs the box ticked.
    Layout optionFields() {
        return group("option", checkBox(PreparesClip, "クリップ準備(拡大縮小用ワークの準備)"),
                     optionalField(HasKey, "暗号キーを指定", number(Key)),
                     row(checkBox(HasTime, "実行時間を指定").enabledIf([this] { return !onDltPage(); }),
                         number(Time).enabledBy(HasTime).enabledIf([this] { return !onDltPage(); })),
                     checkBox(IgnoresMask, "画像のマスクを無視する"));
    }

    // Builds both filter groups. The radios for tone and blur depend on the tick box in front of
    // them, while the source flips and the turns depend on the page being other than the mask
    // page.
    Layout filterFields(const std::function<bool()>& notMask) {
        return column(
            group(PreFilters, "pre-filter",
                  row(checkBox(Monotone, "モノトーン").on([this] { startMonotone(); }),
                      row(radio(Grey, "グレー"), radio(Sepia, "セピア")).enabledBy(Monotone)),
                  row(checkBox(Blurs, "ぼかし"), row(radio(Light, "弱く"), radio(Strong, "強く")).enabledBy(Blurs)),
                  row(checkBox(FlipsSourceVertically, "上下反転"), checkBox(FlipsSourceHorizontally, "左右反転"))
                      .enabledIf(notMask),
                  row(checkBox(TurnsLeft, "左90度回転"), checkBox(TurnsRight, "右90度回転")).enabledIf(notMask)),
            group(PostFilters, "post-filter",
                  row(checkBox(FlipsVertically, "上下反転"), checkBox(FlipsHorizontally, "左右反転"))));
    }

    // Everything below the first box is enabled by it, including the choice of the current clip.
    // That is why show ticks HasSource even for a line that takes its source from the clip.
    Layout sourceFields() {
        return group("転送元", checkBox(HasSource, "転送元指定"),
                     column(rectFields(kSource).needsNumbers(),
                            row(layoutEditorButtons(
                                    *this, kSource, [this] { return cg_.id(); },
                                    [this](const StoredArea& area) { placeSource(area); },
                                    {.take = TakeSource, .send = SendSource, .requestId = kSourceRequest}),
                                button(PickSource, "参照").on([this] { editRectFields(*this, kSource); }),
                                button(SaveSource, "保存").on([this] {
                                    saveAreaFields(*this, kSource, AreaGroup::Latest,
                                                   "転送元領域を領域参照に保存しました");
                                }),
                                checkBox(KeepsAspect, "VAR保持").on([this] { fitAspect(kSource.width); })),
                            checkBox(SourceIsClip, "転送元に現在のクリップ座標を使う"))
                         .enabledBy(HasSource));
    }

    Layout destinationFields() {
        return group("転送先", checkBox(HasDestination, "転送先指定"),
                     column(rectFields(kDestination),
                            row(button(PickDestination, "参照").on([this] { editRectFields(*this, kDestination); }),
                                button(SaveDestination, "保存").on([this] {
                                    saveAreaFields(*this, kDestination, AreaGroup::Latest,
                                                   "転送先領域を領域参照に保存しました");
                                })))
                         .enabledBy(HasDestination));
    }

    std::vector<ItemHelp> itemHelp() const override;
    std::vector<ItemHelp> ownHelp() const;
    Layout closingRow() override { return okCancel("OK", "中止"); }

    // A negative configured time means that none is set, so the command falls back to
    // kDefaultTime; a configured 0 is kept as a real time. The same test is made in show for the
    // time field.
    DrawPicture initial() override {
        DrawPicture command;
        const int drawTime = host().configuration().defaultTimes.draw;
        command.time = drawTime >= 0 ? drawTime : P::kDefaultTime;
        return command;
    }

    void show(const DrawPicture& command) override;
    void showFilters(unsigned filters);
    Refusal collect(DrawPicture& command) override;
    unsigned collectDrawFilterFlags() const;
    // Refreshes the thumbnail of the picture that was just stored. With byRegister set, a number
    // below kFirstPictureCg is left out, as it does not name a picture by itself.
    void onStored(const DrawPicture& command) override {
        if (!(command.byRegister && command.cg < kFirstPictureCg))
            project().definitions().drawCache.makeCgThumbnail(command.cg, true);
    }
    // Fits the area when the user leaves its width or height, not on every keystroke, so a
    // half-typed number does not disturb the other side. The id tells fitAspect which side to
    // keep.
    bool onCommand(int id, int code) override {
        if (code == EN_KILLFOCUS && (id == kSource.width || id == kSource.height))
            fitAspect(id);
        return false;
    }

    /// The box holds an id while 単色 is off and RRGGBB while it is on; each toggle brings back what it held before.
    void swapColour() {
        const bool toColour = isChecked(IsColour);
        // The tick has already changed when this runs, but the text is still in the former
        // notation, so a box that is now a colour is read as a number and the other way round.
        // Example: with 120 remembered and FF0000 in the box, unticking shows 120 and remembers
        // 16711680; ticking again brings back FF0000.
        const int before = std::exchange(swapped_, toColour ? textInt(Cg) : parseHex(text(Cg)));
        if (toColour && before != -1)
            setText(Cg, hexText(before));
        else if (!toColour)
            before == -1 ? setText(Cg, "") : setInt(Cg, before);
        // Needed because the same text now means another picture or a colour.
        cg_.refresh();
    }
    // Ticking the box must lead to a visible tone, so grey is picked when neither radio is set. An
    // earlier choice of sepia is left alone.
    void startMonotone() {
        if (isChecked(Monotone) && !isChecked(Grey) && !isChecked(Sepia))
            check(Grey);
    }
    // Receives the area that comes back from the layout editor. With the aspect kept, the height
    // is taken as it is and the width is recomputed from it.
    void placeSource(const StoredArea& area) {
        kSource.write(*this, area);
        if (isChecked(KeepsAspect))
            fitAspect(kSource.height);
    }
    /// Gives the area the screen's shape, from the side that was just left; turned, the screen stands upright.
    void fitAspect(int changed) {
        if (!isChecked(KeepsAspect))
            return;
        const ProjectSettings& settings = project().settings();
        const bool turned = isChecked(TurnsLeft) || isChecked(TurnsRight);
        // A quarter turn swaps the sides of the screen. The 64-bit type also carries the products
        // below, which could exceed an int before they are divided.
        const std::int64_t width = turned ? settings.viewHeight : settings.viewWidth;
        const std::int64_t height = turned ? settings.viewWidth : settings.viewHeight;
        // Both sides serve as divisors below, so a project without a usable screen size leaves the
        // fields alone.
        if (width <= 0 || height <= 0)
            return;
        // The side named by changed stays and the other one follows. On a 1280x720 screen a width
        // of 640 gives a height of 640 * 720 / 1280 = 360; with a turn ticked, a width of 360
        // gives 360 * 1280 / 720 = 640. The division drops fractions, so a width of 641 also gives
        // 360.
        if (changed == kSource.height)
            setInt(kSource.width, saturatedInt(textInt(kSource.height) * width / height));
        else
            setInt(kSource.height, saturatedInt(textInt(kSource.width) * height / width));
    }

    // Its current page decides which shared fields are enabled and whether cleanUp is stored.
    DrawTransitionPages pages_;
    CgField cg_;
    // Holds -1 while nothing is remembered. A line opened as a colour starts that way, so its
    // first untick empties the box.
    int swapped_ = -1;  // what the box held before 単色 was last toggled
};

// Joins the help of the pages and that of the dialog's own items, the pages' entries first.
std::vector<ItemHelp> DrawDialog::itemHelp() const {
    std::vector<ItemHelp> help = pages_.itemHelp();
    const std::vector<ItemHelp> own = ownHelp();
    help.insert(help.end(), own.begin(), own.end());
    return help;
}

// Items on a transition page are addressed through DrawTransitionPages::id, the dialog's own by
// their enum value. One text can serve several items, and the three sound boxes share the closing
// sentence in fadeOut.
std::vector<ItemHelp> DrawDialog::ownHelp() const {
    const FCString fadeOut = "【0xFF0000】フェード時間は画像の表示時間+400ms【-1】です。DLTMASK利用時は800ms固定です。";
    return {
        {{DrawTransitionPages::id(DrawTransitionPages::Recollection, 1636)},
         "フェード系の場合、色をスライダーで選択します。"},
        {{DrawTransitionPages::id(DrawTransitionPages::Recollection, 1624)}, "効果音を一覧から選択します。"},
        {{IDOK}, "各種パラメータを決定して、ダイアログを閉じます。"},
        {{IDCANCEL}, "設定をキャンセルして、ダイアログを閉じます。"},
        {{Cg}, "表示するＣＧのIDを指定します。単色がチェックされている場合はRRGGBB形式です。"},
        {{HasKey}, "ZUPフォーマットの暗号キーを直接指定したい場合にチェックします。"},
        {{Key}, "ZUPフォーマットの暗号キーを直接指定します。通常は指定する必要はありません。"},
        {{HasTime},
         "描画効果にかける時間を指定したい場合にチェックします。指定しない場合は【0xFF0000】500ms【-"
         "1】が利用されます。"},
        {{Time},
         "描画効果にかける時間を【0xFF0000】ms "
         "単位【-1】で指定します。指定しない場合は【0xFF0000】500ms【-1】が利用されます。"},
        {{KeepsAspect},
         "VARは、ViewAspectRatio です。指定領域の縦横比が、必ずゲーム画面と同じになるように補正します。"
         "現在カーソルがある方、または長辺が優先されます。"},
        {{EndsMessage},
         "画像の表示と同時に、メッセージの消去を行います。消去時間は画像の表示時間と同じです。DLTMASK利用時は400ms固定"
         "です。"},
        {{EndsMusic}, concatenate("画像の表示と音楽の停止を行います。", fadeOut)},
        {{EndsAmbient}, concatenate("画像の表示と環境音の停止を行います。", fadeOut)},
        {{EndsLoops}, concatenate("画像の表示とﾙｰﾌﾟ効果音の停止を行います。", fadeOut)},
        {{HasSource},
         "ソース領域の指定を有効にします。【0xFF0000】クリップ準備や90度回転を行うときは必ず有効にしてください【-"
         "1】。"},
        {{HasDestination}, "転送先領域の指定を有効にします。有効にしない場合、ゲーム画面全体が対象になります。"},
        {{Cache}, "表示するＣＧを、最近利用した２０枚のサムネールから選択します。"},
        {{Preview}, "表示するＣＧです。下にその大きさとファイル名が表示されます。"},
        {{SourceIsClip},
         "実行時に、この時点で設定されているクリップ領域を転送元にします。手ぶれカメラの直後にきれいに重ねるときに使い"
         "ます。"
         "転送元の始点と領域は無視されます。"},
        {{PreparesClip}, "ＣＧを、拡大縮小(CLIP)や手ぶれカメラのソースとして準備します。"},
        {{PreFilters}, "pre-filterは、拡大縮小用のワーク画像にも適用されます。"},
        {{PostFilters}, "post-filterは、転送元領域を切り出した後に適用され、拡大縮小用のワークには適用されません。"},
        {{FlipsSourceVertically, FlipsSourceHorizontally, FlipsVertically, FlipsHorizontally},
         "反転した画像を使う効果には、同じフラグを指定しなければなりません。"},
        {{TurnsLeft, TurnsRight},
         "回転した画像を使う効果には、同じフラグを指定しなければなりません。回転には転送元領域が必要です。"},
        {{Blurs}, "post-filterのぼかしには、ぼかしのコマンドを使って下さい。"},
        {{kSource.x, kSource.y, kSource.width, kSource.height, kDestination.x, kDestination.y, kDestination.width,
          kDestination.height},
         "表示する領域です。転送先を指定しない場合は画面全体になり、縦横比が違うときは拡大縮小されます。"
         "クリップ準備には転送元領域が必要です。"},
        {{TakeSource, SendSource, PickSource, SaveSource, PickDestination, SaveDestination},
         "[<LEd]:領域を取得します。[>LEd]:領域を編集します。[参照]:登録された領域から選択します。[保存]:"
         "領域を登録します。"},
    };
}

// Fills the dialog from the command. The defaults are written first and their boxes stay unticked,
// so a user who later ticks source, destination or time starts from usable numbers rather than
// from empty fields.
void DrawDialog::show(const DrawPicture& command) {
    const ProjectSettings& settings = project().settings();
    const StoredArea screen{0, 0, settings.viewWidth, settings.viewHeight};
    kDestination.write(*this, screen);
    kSource.write(*this, screen);
    const int drawTime = host().configuration().defaultTimes.draw;
    setInt(Time, drawTime >= 0 ? drawTime : P::kDefaultTime);
    setInt(Key, 0);
    const FCString& stored = param().line.text;
    const int fieldCount = Fields(stored).count();
    // A recollection is told by its transition in lines of both lengths that were written.
    const bool isRecollectionLine = !isNewLine() && command.isRecollection() && fieldCount >= 15;
    // Comes before the early return for a new line, because the pages need their starting state in
    // that case as well.
    pages_.show(command, !isNewLine(), isRecollectionLine);
    if (isNewLine()) {
        // Only prepares the radio: Monotone stays unticked, so no grey is stored until the user
        // ticks it.
        check(Grey);
        cg_.refresh();
        return;
    }
    check(ByRegister, command.byRegister);
    // The box must be ticked along with the hexadecimal text, since collect decides by the tick
    // how the text is read.
    if (command.isColour()) {
        check(IsColour);
        setText(Cg, hexText(command.cg));
    } else
        setInt(Cg, command.cg);
    showOptional(*this, HasKey, Key, command.key, 0);
    showFilters(command.filters);
    // The clip replaces any stored area, so this is tested first and the area fields are written
    // from an empty area.
    if (command.filters & P::kSourceIsClip) {
        check(HasSource);
        kSource.write(*this, {});
        check(SourceIsClip);
    } else if (command.source.width > 0) {
        check(HasSource);
        kSource.write(*this, command.source);
    }
    // Read back from the fields and not from the command, so that a line without a source is
    // compared by the screen size written above.
    const StoredArea source = kSource.read(*this);
    // Compares the two shapes by cross products, which needs no division and loses no fraction.
    // For 640x360 on a 1280x720 screen both products are 460800, so the box is ticked; a height of
    // 361 would leave it unticked.
    check(KeepsAspect,
          std::int64_t{source.width} * settings.viewHeight == std::int64_t{source.height} * settings.viewWidth);
    // The box is ticked only for a time that differs from the standard one; otherwise the default
    // written at the start stays in the field.
    if (command.transition != P::kDltMask && command.time >= 0 && command.time != P::kDefaultTime) {
        check(HasTime);
        setInt(Time, command.time);
    }
    // A recollection and a mask transition show no destination here. Among the others, a width
    // above 0 tells that one was stored, as collect writes -1 when there is none.
    if (!command.isRecollection() && command.destinationSize.x > 0 && command.transition != P::kMask) {
        check(HasDestination);
        kDestination.write(*this, {command.destination.x, command.destination.y, command.destinationSize.x,
                                   command.destinationSize.y});
    }
    if (command.transition != P::kMask)
        showFlags(*this, kCleanUp, command.cleanUp);
    cg_.refresh();
}

// Spreads the filter word over the boxes. Tone and blur each need two ticks, the box and one
// radio; if a word holds both bits of a pair, light wins over strong and grey over sepia.
void DrawDialog::showFilters(unsigned filters) {
    showFlags(*this, kFilters, filters);
    showFlags(*this, kSourceFlips, filters);
    if (filters & (P::kLightBlur | P::kStrongBlur)) {
        check(Blurs);
        check(filters & P::kLightBlur ? Light : Strong);
    }
    if (filters & (P::kGrey | P::kSepia)) {
        check(Monotone);
        check(filters & P::kGrey ? Grey : Sepia);
    }
    // Passes on the word itself, with no need to read the boxes just set.
    cg_.setEffects(filters & kPreviewedFilters);
}

// The reverse of showFilters, also used live for the preview. kSourceIsClip is not part of the
// result; collect adds it afterwards.
unsigned DrawDialog::collectDrawFilterFlags() const {
    unsigned word = checkedFlags(*this, kFilters);
    for (const FlagItem& flip : kSourceFlips)
        if (isChecked(flip.checkId) && isItemEnabled(flip.checkId))
            word |= flip.bits;
    // The radios keep their state while Monotone is off, so they count only together with it. The
    // blur below works the same way.
    if (isChecked(Monotone))
        word |= (isChecked(Grey) ? P::kGrey : 0u) | (isChecked(Sepia) ? P::kSepia : 0u);
    if (isChecked(Blurs))
        word |= (isChecked(Light) ? P::kLightBlur : 0u) | (isChecked(Strong) ? P::kStrongBlur : 0u);
    return word;
}

// Checks all fields before the first write, so a refusal from here leaves the command as it was.
// Each refusal names the item that caused it.
Refusal DrawDialog::collect(DrawPicture& command) {
    if (!hasText(Cg))
        return Refusal::field(Cg);
    // A line reads a CG id below -1 back as a colour, and a time below 0 as the standard one.
    if (const Refusal below = atLeast(Cg, P::kCurrentScreen, !isChecked(IsColour)))
        return below;
    if (isChecked(IsColour) && !isColourText(text(Cg)))
        return {kColourRefusal, Cg};
    if (Refusal page = pages_.refusal())
        return page;
    // An emptied time would be stored as 0, which is a time.
    if (const Refusal empty = requireTickedText(*this, HasTime, Time))
        return empty;
    if (const Refusal below = atLeast(Time, 0, isEnabledAndChecked(*this, HasTime)))
        return below;
    // The line uses 0 for having no key, and show would bring such a line back with the box
    // unticked.
    if (isChecked(HasKey) && textInt(Key) == 0)
        return {kZeroKey, Key};
    // The line tells a blur by its strength, and a destination or a source by its width.
    if (isChecked(Blurs) && !isChecked(Light) && !isChecked(Strong))
        return {"ぼかしの強さ（弱く・強く）を選んで下さい。", Light};
    if (const Refusal below = atLeast(kDestination.width, 1, isEnabledAndChecked(*this, HasDestination)))
        return below;
    // The clip makes the area fields irrelevant, so their width is not checked when it is chosen.
    if (const Refusal below = atLeast(kSource.width, 1, isChecked(HasSource) && !isChecked(SourceIsClip)))
        return below;
    const ProjectSettings& settings = project().settings();
    command.byRegister = isChecked(ByRegister);
    // A colour is marked by the kPlainColour bits on top of its RRGGBB value. The bits are joined
    // as unsigned and the result is then stored in the signed cg field.
    command.cg = isChecked(IsColour)
                     ? static_cast<int>(static_cast<std::uint32_t>(parseHex(text(Cg))) | P::kPlainColour)
                     : textInt(Cg);
    command.time = isChecked(HasTime) ? textInt(Time) : P::kDefaultTime;
    command.key = optionalInt(*this, HasKey, Key, 0);
    const StoredArea destination = kDestination.read(*this);
    command.destination = isChecked(HasDestination) ? StoredPoint{destination.x, destination.y} : StoredPoint{};
    // The size of -1 by -1 stands for no destination; the point alone could not tell, since 0,0 is
    // a valid corner.
    command.destinationSize =
        isChecked(HasDestination) ? StoredPoint{destination.width, destination.height} : StoredPoint{-1, -1};
    // Has to be set before the source, which looks at kPreparesClip in this word.
    command.filters = collectDrawFilterFlags();
    if (isChecked(HasSource) && isChecked(SourceIsClip)) {
        command.filters |= P::kSourceIsClip;
        command.source = {};
    } else if (isChecked(HasSource))
        command.source = kSource.read(*this);
    else
        command.source = command.filters & P::kPreparesClip ? StoredArea{0, 0, settings.viewWidth, settings.viewHeight}
                                                            : StoredArea{};
    command.cleanUp = onMaskPage() ? 0 : checkedFlags(*this, kCleanUp);
    // Runs last, so whatever the page writes takes precedence over the shared fields set above.
    pages_.collect(command);
    return {};
}

}  // namespace

// The dialog lives only for this call, and the result of run is handed to the caller unchanged.
int runDrawDialog(CommandEditParam& param) {
    return DrawDialog(param).run();
}
