// Finding a project's resources must cost about as much as compressing its text, and grow with it in proportion.
#include "bench/sample_project.h"
#include "editor/model/analysis/resource_detection.h"

namespace {

void measureDetection(const std::string& name, const Project& project) {
    measure(name, [&project] {
        Progress progress;
        ResourceList list;
        detectResources(project, kAllResources | kWithOrigins, list, progress);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const SampleProject sample;
    const SampleProject tenth(SampleProject::kScenes / 10);
    sample.measureDeflate("deflate");
    measureDetection("detection", sample.project);
    measureDetection("detection of a tenth", tenth.project);
    expectRatio("detection", "deflate", 5);
    expectRatio("detection", "detection of a tenth", 12);
    return runBenchmarks(argc, argv);
}
