#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::opengl {

/// Tells of a fault that a frame's checks found.
using FaultReport = std::function<void(const std::string& fault)>;

/// While a report is set, every frame that a rasterizer ends is checked: OpenGL's errors are read, and each of the
/// texture cache's records is checked against what its state stands for, and every fault found is reported. The test
/// programs set one that fails the test that drew the frame; the games set none, as a fault found there could only be
/// logged. An empty report stops the checks. Returns the report set before.
FaultReport CheckFrames(FaultReport report);
bool AreFramesChecked();
/// Tells the report of a fault, if frames are checked.
void ReportFault(const std::string& fault);
/// Reads every error that OpenGL has recorded in the current context since they were last read, and reports each as
/// found `where`, if frames are checked.
void CheckGlErrors(std::string_view where);

}  // namespace engine::opengl
