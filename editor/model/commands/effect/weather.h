// The weather effect: a picture whose edges join, scrolled without end over the event screen or a layer.
#pragma once

#include "editor/model/commands/stored_area.h"
#include "editor/model/scene/edit_data.h"

struct InitWeather {
    static constexpr CommandType kType = CMD_INITWEATHER;

    int eLine = -1;
    int objectId = 0;

    static InitWeather read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct PrepareWeather {
    static constexpr CommandType kType = CMD_PREPAREWEATHER;
    /// The `param` of the newest layout: its number of fields.
    static constexpr int kFieldCount = 13;
    static constexpr int kEventScreen = -1;
    /// The layer is made from its area, without a mask, or with one; else from the picture named.
    static constexpr char kAreaWithoutMask[] = "NULL";
    static constexpr char kAreaWithMask[] = "-1";

    int objectId = 0;
    int layer = kEventScreen;
    FCString source;
    int moveX = 0;
    int moveY = 0;
    int unitTime = 120;  ///< ms
    int opacity = 6;
    FCString creation = kAreaWithoutMask;
    StoredArea area;
    int transparentColour = 0;  ///< -2 none, -1 the top-left pixel's, else a palette index

    static PrepareWeather read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
    /// Whether `creation` names a picture. A text that reads as the number -1, or is "NULL", names an area.
    static bool namesPicture(TextView creation);
};

/// CMD_EXECWEATHER, which fades in, and CMD_EXITWEATHER, which fades out.
struct WeatherFade {
    CommandType type = CMD_EXECWEATHER;
    int objectId = 0;
    int time = 0;  ///< ms

    static WeatherFade read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};

struct ControlWeather {
    static constexpr CommandType kType = CMD_CTRLWEATHER;
    static constexpr int kRestartRatio = 100;

    enum class Mode { Pause, Restart, ChangeSpeed, Unknown };

    int objectId = 0;
    int reserved = 0;
    int ratio = 0;  ///< percent
    int time = 0;   ///< ms over which the speed changes

    Mode mode() const;

    static ControlWeather read(const UxQuilletEditData& line);
    void write(UxQuilletEditData& line) const;
};
