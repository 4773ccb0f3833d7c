// The chart's section of a project file.
#pragma once

#include "editor/model/project/chart.h"
#include "lib/core/files/byte_writer.h"

void writeChart(ByteWriter& writer, const Chart& chart);

/// Replaces `chart`, and returns how many references between nodes had to be dropped. Damage fails the reader.
int readChart(ByteReader& reader, Chart& chart);
