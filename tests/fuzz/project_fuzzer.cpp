// Project files, up to the chart's stored nodes: the chart itself is made of windows' rectangles and points.
#include "editor/model/project/node_records.h"
#include "editor/model/project/project_head.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader reader({data, size});
    ProjectSettings settings;
    if (readProjectHead(reader, settings) == ProjectFileStatus::Ok)
        readNodeRecords(reader);
    ByteWriter writer;
    writeProjectHead(writer, settings);
    ByteReader again(writer.data());
    ProjectSettings reread;
    readProjectHead(again, reread);
    return 0;
}
