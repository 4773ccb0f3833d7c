/*
 * Stores and reads the commands that prepare, show, select, destroy and remove a layout view. The
 * text holds the fields that count, and the summary beside it is built from the same values for
 * display only. Of these commands, only `PrepareView` has a layout that depends on the version.
 */
#include "editor/model/commands/select/layout_view.h"

#include "editor/model/commands/field_io.h"

namespace {

FCString viewText(int viewId) {
    return concatenate("viewId: ", viewId);
}

/// Stored summaries use these words for fading out, too.
FCString fadeText(int time) {
    // Zero and negative times both read as a cut; 300 gives ", F/I: 300".
    return time <= 0 ? FCString(", C/I") : concatenate(", F/I: ", time);
}

}  // namespace

void PrepareView::fields(auto& io, auto& self, int version) {
    io(self.viewId);
    // The flag stands between the id and the file, so reading with the wrong version would take it
    // as part of the file name.
    if (version >= kVersion)
        io(self.isIncluded);
    io(field::rest(self.file));
}

PrepareView PrepareView::read(const UxQuilletEditData& line) {
    return readFields<PrepareView>(line.text, line.version());
}

void PrepareView::write(UxQuilletEditData& line) const {
    const FCString summary = viewText(viewId) + (isIncluded ? " 内包" : "") + ", " + file;
    line.set(kType, -1, writeFields(*this, kVersion), summary, 0, kVersion);
}

ShowView ShowView::read(const UxQuilletEditData& line) {
    return readFields<ShowView>(line.text);
}

void ShowView::write(UxQuilletEditData& line) const {
    const FCString summary = viewText(viewId) + fadeText(fadeTime) + (controlsInput ? " 入力制御あり" : "");
    line.set(kType, -1, writeFields(*this), summary, 0, 0);
}

SelectView SelectView::read(const UxQuilletEditData& line) {
    return readFields<SelectView>(line.text);
}

void SelectView::write(UxQuilletEditData& line) const {
    // The fields and the summary both come from this settled copy, so they cannot disagree, and
    // the command itself stays unchanged.
    const SelectView stored{viewId, input.settled()};
    line.set(kType, -1, writeFields(stored), concatenate("viewId：", viewId, stored.input.summary()), 0, 0);
}

DestroyView DestroyView::read(const UxQuilletEditData& line) {
    return readFields<DestroyView>(line.text);
}

void DestroyView::write(UxQuilletEditData& line) const {
    line.set(kType, -1, writeFields(*this), viewText(viewId) + fadeText(fadeTime), 0, 0);
}

void RemoveView::write(UxQuilletEditData& line) const {
    line.set(kType, -1, FieldWriter()(viewId).text(), viewText(viewId), 0, 0);
}
