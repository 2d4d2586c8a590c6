#!/bin/sh
# Rebuilds the synthetic pictures in resources/ with the make_pictures tool.
# Run from anywhere: tools/make_pictures.sh [build-folder]
# The build folder (default: $TMPDIR/tevra-tools-build) is configured with a minimal
# top level that only pulls in tools/, so the rest of the program need not build.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${1:-"${TMPDIR:-/tmp}/tevra-tools-build"}
mkdir -p "$build/top"
cat > "$build/top/CMakeLists.txt" <<CMAKE
cmake_minimum_required(VERSION 3.16)
project(TevraTools LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
find_package(Qt6 REQUIRED COMPONENTS Core Gui)
add_subdirectory("$here" tools)
CMAKE
cmake -S "$build/top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_pictures
QT_QPA_PLATFORM=offscreen "$build/tools/make_pictures" "$root/resources"
