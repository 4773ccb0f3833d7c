// The checks of clippers, source areas, object ids and saved properties.
#include <algorithm>

#include "editor/model/analysis/scene_checks.h"
#include "editor/model/commands/camera/clip.h"
#include "editor/model/commands/create_clipper.h"
#include "editor/model/commands/flow/run_action.h"
#include "editor/model/commands/layer/draw.h"
#include "editor/model/commands/layer/fade_out.h"
#include "editor/model/commands/layer/layer_scene.h"
#include "editor/model/commands/object_ids.h"
#include "lib/media/image/image_info.h"

namespace {

using Line = UxQuilletEditData;
using Report = std::function<void(const FCString&, ProblemLevel)>;

// Each action number is followed by an enum of the values that the action's first parameter is
// compared with. They count from 0, so the enumerators must keep their order.
constexpr int kControlProperties = 344;
enum ControlMode { SaveControls, RestoreControls, ChangeControls, RestoreControlsKeeping };
constexpr int kLayerProperties = 345;
enum LayerMode { ForgetLayers, SaveLayers, RestoreLayers };

// checkObjectIds reads the text of these commands as an object id.
constexpr CommandType kCommandsWithCheckedIds[] = {
    CMD_ENTERBLUR,     CMD_ENTERMOVE,      CMD_ENTERBLINK,  CMD_ENTERFADE,   CMD_ENTERANIMATION,
    CMD_INITANIMATION, CMD_INITWEATHER,    CMD_QUAKE,       CMD_INITFIRE,    CMD_INITRASTER,
    CMD_INITPARAx2,    CMD_PREPAREPALETTE, CMD_EXECPALETTE, CMD_EXITPALETTE, CMD_INITPALETTE,
};

// Follows which clippers are alive at each point of one scene. Lines must be applied in scene
// order, since a report depends on what was created and destroyed before.
class LiveClippers {
public:
    explicit LiveClippers(Report report) : report_(std::move(report)) {}

    void apply(const Line& line) {
        if (line.type == CMD_CREATECLIPPER)
            create(CreateClipper::read(line).id);
        else if (line.type == CMD_DESTROYCLIPPER)
            destroy(line.text.toInt());
        else if (line.type == CMD_FADEOUTEVENT && (FadeOutReach::read(line).cleanUp & FadeOutScene::kClippers))
            destroy(kAll);
        else if (endsScene(line) && !ids_.empty())
            report_("clipperがPLNをまたぎます ID:" + list(), kMustFix);
    }

private:
    // A destroy line with the text -1 asks for this too, since its number is passed on unchanged.
    static constexpr int kAll = -1;

    // A repeated id is reported but not stored twice: after 3 and 3 again the list is {3}, and one
    // destroy empties it.
    void create(int id) {
        if (std::ranges::count(ids_, id))
            report_(FCString::format("clipperが２重定義されました ID:%d", id), kMustFix);
        else
            ids_.push_back(id);
    }

    // Erases first and judges by the number erased, so a report is made just when nothing matched.
    // For kAll that means that no clipper was alive.
    void destroy(int id) {
        if (std::erase_if(ids_, [id](int live) { return id == kAll || live == id; }) > 0)
            return;
        if (id == kAll)
            report_("全削除が要求されましたがclipperはひとつも定義されていません", kWarning);
        else
            report_(FCString::format("定義されていないclipperが破棄されました ID:%d", id), kMayMatter);
    }

    FCString list() const {
        FCString text;
        for (const int id : ids_)
            text.append(text.empty() ? "" : ",").appendInt(id);
        return text;
    }

    Report report_;
    std::vector<int> ids_;
};

// Remembers the rows of saves that are still waiting for a restore: one row for the control
// properties as a whole, and one for each layer. Like LiveClippers, it needs the lines in scene
// order.
class SavedProperties {
public:
    explicit SavedProperties(Report report) : report_(std::move(report)) {}

    void apply(const Line& line, int row) {
        if (endsScene(line))
            return reportPending(line.type == CMD_TERMINATE ? "PLN終端で、" : "シナリオ終端で、");
        if (line.type != CMD_ACTION)
            return;
        const ActionCall call = RunAction::read(line).call;
        if (call.number == kControlProperties)
            applyToControls(call.parameters[0].toInt(), row);
        else if (call.number == kLayerProperties)
            applyToLayers(call, row);
    }

private:
    // Bounds the work for one range: "0-2000000000" stops after layers 0 to 65535.
    static constexpr std::int64_t kLongestRange = 65536;

    // The tests come before the row changes, so a second save can name the row of the first. Save
    // at row 10, restore-keeping at 20 and restore at 30 give no report; another restore at 31
    // does, because row 30 cleared the state.
    void applyToControls(int mode, int row) {
        if (mode == SaveControls && controlsRow_)
            report_(
                FCString::format("コントロールプロパティの保存が２重に行われました。直前の保存行：%d", *controlsRow_),
                kNeedsCare);
        if (mode == ChangeControls && !controlsRow_)
            report_("コントロールプロパティを保存しないで操作しようとしています。", kNeedsCare);
        if ((mode == RestoreControls || mode == RestoreControlsKeeping) && !controlsRow_)
            report_("保存されていないコントロールプロパティの復帰が要求されました", kMayMatter);
        if (mode == SaveControls)
            controlsRow_ = row;
        else if (mode == RestoreControls)
            controlsRow_.reset();
    }

    void applyToLayers(const ActionCall& call, int row) {
        switch (call.parameters[0].toInt()) {
            case ForgetLayers:
                // exchange empties the map and returns what it held, so the saves are dropped
                // whether or not a report follows. Restoring does the same for all layers at once.
                if (!std::exchange(layerRows_, {}).empty())
                    report_("明示的に復帰させられていないレイヤーの保存情報が初期化されました", kWarning);
                break;
            case SaveLayers: saveLayers(call.parameters[1].toInt(), call.text, row); break;
            case RestoreLayers:
                if (std::exchange(layerRows_, {}).empty())
                    report_("保存されていないレイヤー情報を復帰しようとしました", kMayMatter);
                break;
        }
    }

    /// The items are "3" or "3-5" in the first form, and "3.x.y..." in the second.
    void saveLayers(int form, const FCString& items, int row) {
        if (form != 0 && form != 1)
            return report_(FCString::format("未知のサブモードです。SubMode:%d", form), kMustFix);
        for (const std::string_view item : Fields(items, ";", Fields::kUnlimited, " \t")) {
            const Fields parts(item, form == 0 ? "-" : ".", Fields::kUnlimited, " \t");
            const std::int64_t first = parts.toInt(0);
            // In the first form "3-5" saves layers 3, 4 and 5, and "3" is a range of one. In the
            // second, "3.120.40" names layer 3 alone.
            const std::int64_t last = form == 0 && parts.has(1) ? parts.toInt(1) : first;
            // An empty item or a backward range such as "5-3" saves nothing. The limit is added in
            // 64 bits, so it cannot overflow for a layer near the top of int.
            for (std::int64_t layer = first; !item.empty() && layer <= std::min(last, first + kLongestRange - 1);
                 ++layer)
                saveLayer(static_cast<int>(layer), row);
        }
    }

    void saveLayer(int layer, int row) {
        // try_emplace leaves an existing entry as it is, so saved->second is the row of an earlier
        // save.
        if (const auto [saved, isNew] = layerRows_.try_emplace(layer, row); !isNew)
            report_(FCString::format("レイヤー %d の保存情報が上書きされました。直前の保存行:%d", layer, saved->second),
                    kNeedsCare);
    }

    // Gives at most two reports, as the layers share one however many are pending. It leaves the
    // state as it is.
    void reportPending(const char* where) const {
        if (controlsRow_)
            report_(FCString::format("%sコントロールプロパティの保存が行われたままになっています。直前の保存行：%d",
                                     where, *controlsRow_),
                    kNeedsCare);
        if (!layerRows_.empty())
            report_(FCString::format("%sレイヤー情報の保存が行われたままになっています。直前の保存行：%d", where,
                                     layerRows_.rbegin()->second),
                    kNeedsCare);
    }

    Report report_;
    std::optional<int> controlsRow_;
    std::map<int, int> layerRows_;
};

/// Whether the action moves and fades with the objects that its last two parameters name.
bool usesObjects(const ActionCall& call) {
    // The range relies on the order of ControlMode: it takes in modes 1 to 3 and leaves out
    // saving, which is 0.
    const int mode = call.parameters[0].toInt();
    return (call.number == kControlProperties && mode >= RestoreControls && mode <= RestoreControlsKeeping) ||
           (call.number == kLayerProperties && mode == RestoreLayers);
}

}  // namespace

void PlnUty::checkClippers() {
    // The tracker lives for one walk, so clippers left alive in one scene do not affect the next.
    LiveClippers clippers(std::bind_front(&PlnUty::report, this));
    walk(kClipperProblem, [&clippers](const Line& line) { clippers.apply(line); });
}

void PlnUty::checkSavedProperties() {
    SavedProperties saved(std::bind_front(&PlnUty::report, this));
    // The callback is given no row, so it reads the current one from visited_ at each line.
    walk(kOtherProblem, [&](const Line& line) { saved.apply(line, visited_.line); });
}

void PlnUty::checkObjectIds() {
    walk(kObjectIdProblem, [this](const Line& line) {
        if (std::ranges::count(kCommandsWithCheckedIds, line.type) && !isStandardObjectId(line.type, line.text.toInt()))
            report(line.text2, kMustFix);
        if (line.type != CMD_ACTION)
            return;
        const ActionCall call = RunAction::read(line).call;
        // The third parameter is tested as the object of a move and the fourth as that of a fade,
        // so one action can give two reports. A negative id is passed over.
        const std::pair<CommandType, int> objects[] = {{CMD_ENTERMOVE, call.parameters[2].toInt()},
                                                       {CMD_ENTERFADE, call.parameters[3].toInt()}};
        for (const auto& [type, id] : objects) {
            if (usesObjects(call) && id >= 0 && !isStandardObjectId(type, id))
                report(line.text2, kMustFix);
        }
    });
}

std::optional<FCRect> PlnUty::cgSizeRect(int cg) {
    // An empty entry goes in first and is filled if the picture can be read. A failed read is thus
    // remembered too, and the file is not tried again as long as the cache lives.
    const auto [entry, isNew] = cgSizes_.try_emplace(cg);
    if (UxImageInfo picture; isNew && picture.read(project_.paths().getCgPath(cg).c_str()))
        entry->second = FCRect(0, 0, picture.width, picture.height);
    return entry->second;
}

void PlnUty::checkClipAreas() {
    // The area that a clip may take from, handed on from line to line. Empty means that no picture
    // is prepared, as at the start of a scene.
    FCRect source;
    walk(kSourceAreaProblem, [&](const Line& line) { checkClipAreaLine(line, source); });
}

void PlnUty::checkClipAreaLine(const Line& line, FCRect& source) {
    const FCRect screen(0, 0, project_.settings().viewWidth, project_.settings().viewHeight);
    const auto expectInside = [&](const StoredArea& area, const FCRect& picture) {
        if (!picture.contains(area.rect()))
            report(line.text2, kMustFix);
    };
    switch (line.type) {
        case CMD_PREPARECLIP: source = screen; break;
        case CMD_RELEASECLIP:
        case CMD_FADEOUTEVENT: source = {}; break;
        case CMD_CLIP:
        case CMD_ENTERCLIP:
            // An empty area gets a message of its own; otherwise the clip must lie within it. With
            // a source 800 wide, a clip that reaches to 850 is reported.
            source.isEmpty() ? report("画像が準備されていないかもしれません", kMustFix)
                             : expectInside(Clip::read(line).area, source);
            break;
        case CMD_DRAW: {
            const DrawPicture draw = DrawPicture::read(line);
            // A picture whose size cannot be read leaves the previous area in force. A register,
            // or a number below kFirstPictureCg other than the current screen, gives an empty
            // area.
            if (!draw.byRegister && draw.cg >= kFirstPictureCg)
                source = cgSizeRect(draw.cg).value_or(source);
            else
                source = !draw.byRegister && draw.cg == DrawPicture::kCurrentScreen ? screen : FCRect();
            // Must come before the next line, which empties the area unless the drawing prepares a
            // clip.
            expectInside(draw.source, source);
            source = draw.filters & DrawPicture::kPreparesClip ? source : FCRect();
            break;
        }
        case CMD_DRAWZOOM:
            if (const DrawZoom zoom = DrawZoom::read(line);
                line.param < DrawZoom::kFullLayout || !zoom.showsPicture()) {
                source = {};
            } else if (const std::optional<FCRect> picture = cgSizeRect(zoom.cg)) {
                expectInside(zoom.lastArea, *picture);
                // Without the option the earlier area stays, whereas CMD_DRAW empties it. A
                // picture of unknown size does not get here, so it is neither checked nor
                // prepared.
                source = zoom.options & DrawZoom::kPreparesClip ? *picture : source;
            }
            break;
        case CMD_EXITFACEUP:
            if (const ExitLayerScene scene = ExitLayerScene::read(line); scene.options & ExitLayerScene::kSetsPicture) {
                // A negative picture number prepares nothing and so empties the area, as does a
                // missing kPreparesClip. Without kSetsPicture the area is not touched.
                const bool prepares = (scene.options & ExitLayerScene::kPreparesClip) && scene.cg >= 0;
                source = prepares ? cgSizeRect(scene.cg).value_or(source) : FCRect();
            }
            break;
        default: break;
    }
}
