// The part of the MESSAGE dialog that says where the speech balloon stands.
#pragma once

#include "editor/model/commands/message_line.h"
#include "editor/widgets/command_dialog.h"
#include "lib/protocol/position_tool.h"

class BalloonFields {
public:
    enum Item {
        Controlled = 1083,
        Socket = 1712,
        Placement = 1277,
        EventRelative = 1084,
        TakePosition = 1435,
        SendPosition = 1668,
        FromHistory = 1054,
        Details = 1648,
        Discards = 1085,
        DiscardTime = 1273,
    };

    explicit BalloonFields(CommandDialogBase& dialog) : dialog_(dialog) {}

    Layout layout();
    void show(const MessageLine& command);
    Refusal collect(MessageLine& command) const;

private:
    /// Why the event-relative box disagrees with the placement's parent layers, if it does.
    Refusal eventRelativeRefusal() const;
    void showPlacement();
    /// Shows a placement that replaced the one before, with the event-relative box that it stands for.
    void showNewPlacement();
    void switchControl();
    /// For the position tool: the picture of the socket or else of the frame, and nothing about the position.
    position_tool::Request balloonPicture() const;
    void sendPosition();
    void takePosition(bool resetsReferences);
    void takeFromHistory();
    void editDetails();

    CommandDialogBase& dialog_;
    BalloonPlacement placement_;
    int frameType_ = 0;
};
