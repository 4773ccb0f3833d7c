// The six rows in which a layer scene, and the command that leaves it, let characters enter or leave.
#pragma once

#include "editor/model/commands/layer/layer_scene.h"
#include "editor/widgets/command_dialog.h"

struct UxQuilletCharacterData;

struct SceneRowItems {
    int enters;
    int leaves;
    int character;
    int body;
    int face;
    int pickBody;
    int position;
    int pickPosition;
    int place;  ///< the position in words
    int dx;
    int dy;
};
using SceneRows = std::array<SceneRowItems, std::tuple_size_v<CharacterPoses>>;

/// A member of the dialog. A row that enters offers all its items; one that leaves, only its character.
class SceneCharacterRows {
public:
    /// `processes` turns the rows on; `sceneOnly` narrows their lists to the characters of the scene.
    SceneCharacterRows(CommandDialogBase& dialog, const SceneRows& rows, int processes, int sceneOnly)
        : dialog_(dialog), rows_(rows), processes_(processes), sceneOnly_(sceneOnly) {}

    /// The box that lists only the scene's characters, with its caption.
    Layout sceneOnlyBox();
    Layout layout(TextView characterHeading, TextView correctionHeading);
    /// A new line offers the scene's characters, an existing one all.
    void show(const CharacterPoses& poses, bool processes);
    /// For a row in use without a defined character, and an entering row whose body its line would read back as
    /// leaving.
    Refusal refusal() const;
    /// False when no row is in use.
    bool collect(CharacterPoses& poses, PoseNames& names) const;

private:
    Layout rowLayout(const SceneRowItems& items);
    void showPose(const SceneRowItems& items, const CharacterPose& pose);
    void offer();
    const UxQuilletCharacterData* definedCharacter(const SceneRowItems& items) const;

    CommandDialogBase& dialog_;
    const SceneRows& rows_;
    int processes_;
    int sceneOnly_;
};
