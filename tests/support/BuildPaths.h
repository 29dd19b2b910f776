#pragma once
// Where this build's source tree, build folder and helper programs are. The paths live in one
// source that CMake generates per build folder (BuildPaths.cpp.in) instead of in each test's
// compile line, so that every other object is the same in any checkout and the compile cache
// serves a clone in another folder.
namespace buildpaths {
const char* SourceFolder();
const char* BuildFolder();
// The generated cockpit bitmap tree (the build's assets/Bitmaps).
const char* GeneratedBitmaps();
// The record probe program; empty when it is not built.
const char* RecordProbe();
// The flight-control stepping tool; empty when it is not built.
const char* FccStep();
} // namespace buildpaths
